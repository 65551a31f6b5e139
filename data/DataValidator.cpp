/*
 * Checks the game's data tables against the rules the game code relies on and turns each breach
 * into one line of text. ValidateResources loads the data, keeps the loader's problems first and
 * appends what Check finds. Check takes the sub-catalogues one block at a time; each block builds
 * its own Lines, which knows where that catalogue came from and appends to the one shared list. A
 * problem does not end the run, so later rows and blocks are still checked. Some rules span two
 * catalogues, such as the inventory's step count, which is worked out from the plane years.
 */
#include "data/DataValidator.h"

#include <algorithm>

#include <climits>
#include <cmath>
#include <set>

namespace Brinehold::Skyvolt {
namespace {

// Forms the problem lines of one sub-catalogue: "<file>: <catalogue path>.<field>: <problem>".
class Lines {
 public:
  // Holds a reference to `out`, so the list must outlive this object; file and path prefix are
  // copied.
  Lines(std::vector<std::string>& out, const std::map<std::string, GameData::Source>& sources,
        const std::string& catalogue)
      : out_(out) {
    auto it = sources.find(catalogue);
    if (it != sources.end()) {
      file_ = it->second.file;
      prefix_ = it->second.path;
    } else {
      // A catalogue without a source entry is reported under the main file with its own name as
      // the path, for example "GameData/GameData.json: PlaneData.MaxYear: must be at least 1 ...".
      file_ = "GameData/GameData.json";
      prefix_ = catalogue;
    }
  }

  void Add(const std::string& field, const std::string& problem) {
    // The dot goes in only between two non-empty parts, so an empty prefix gives the bare field
    // and an empty field gives the bare prefix.
    std::string path = prefix_.empty() ? field : (field.empty() ? prefix_ : prefix_ + "." + field);
    out_.push_back(file_ + ": " + path + ": " + problem);
  }

 private:
  std::vector<std::string>& out_;
  std::string file_;
  std::string prefix_;
};

// At("data", 3, "level") gives "data[3].level"; without a field it gives "data[3]", for problems
// that concern the row as a whole.
std::string At(const char* array, std::size_t i, const char* field = nullptr) {
  std::string path = std::string(array) + "[" + std::to_string(i) + "]";
  if (field) path += std::string(".") + field;
  return path;
}

// Formats a value for a message: 1910.0 becomes "1910", and 2.5 goes from "2.500000" to "2.5". The
// 1e15 limit keeps the cast to long long within range.
std::string Number(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

DataValidator::DataValidator(KnownNames names) : names_(std::move(names)) {}

DataValidator::Report DataValidator::ValidateResources(const std::string& resourcesDir) const {
  GameData::LoadResult loaded = GameData::Load(resourcesDir);
  Report report;
  report.files = loaded.files;
  report.problems = std::move(loaded.problems);
  // With no data there is nothing to check, and the report carries the load problems alone.
  if (loaded.data) {
    std::vector<std::string> more = Check(*loaded.data, loaded.sources);
    report.problems.insert(report.problems.end(), more.begin(), more.end());
  }
  return report;
}

std::vector<std::string> DataValidator::Check(const GameData& data,
                                              const std::map<std::string, GameData::Source>& sources) const {
  std::vector<std::string> out;

  // An empty name is a problem in itself. An unknown name can be told only when the caller
  // supplied isTemplate; without it, non-empty names pass unchecked. checkPicture works the same
  // way with isPicture.
  auto checkTemplate = [this](Lines& lines, const std::string& field, const std::string& name) {
    if (name.empty()) {
      lines.Add(field, "names no object template");
    } else if (names_.isTemplate && !names_.isTemplate(name)) {
      lines.Add(field, "unknown object template \"" + name + "\"");
    }
  };
  auto checkPicture = [this](Lines& lines, const std::string& field, const std::string& name) {
    if (name.empty()) {
      lines.Add(field, "names no picture");
    } else if (names_.isPicture && !names_.isPicture(name)) {
      lines.Add(field, "unknown picture \"" + name + "\"");
    }
  };

  // Plane models: the save's "PlaneLevel" is both a model number and a position in the table, the
  // inventory shows four era rows of four models, and the plane turns into the model of its year.
  {
    const PlaneData& planes = data.PlaneData;
    Lines lines(out, sources, "PlaneData");
    // Written as a negated "above 0" so that NaN, which fails every ordered comparison, is
    // reported too; the stat checks below use the same form.
    if (!(planes.FireRateFactor > 0)) lines.Add("FireRateFactor", "must be above 0");
    const std::pair<const char*, int> bounds[] = {{"MaxFireRate", planes.MaxFireRate},
                                                  {"MaxFireRange", planes.MaxFireRange},
                                                  {"MaxDamage", planes.MaxDamage},
                                                  {"MaxYear", planes.MaxYear}};
    for (const auto& [name, value] : bounds)
      if (value < 1) lines.Add(name, "must be at least 1 (the lower bound of every stat)");
    if (planes.data.size() < 16)
      lines.Add("data", "has " + std::to_string(planes.data.size()) +
                            " plane models; the inventory's four era rows need at least 16");
    for (std::size_t i = 0; i < planes.data.size(); ++i) {
      const PlaneInfo& p = planes.data[i];
      // Rows are looked at by position, so two swapped rows give two lines: levels 0, 2, 1 are
      // reported at data[1] and data[2].
      if (p.level != static_cast<int>(i))
        lines.Add(At("data", i, "level"), "is " + std::to_string(p.level) + "; a model's level is its position " +
                                              std::to_string(i));
      if (p.year != std::floor(p.year)) lines.Add(At("data", i, "year"), "must be a whole year");
      // Years must rise strictly, so an equal year is refused as well. The comparison is with the
      // row just before, not the highest so far: 1900, 1950, 1920, 1930 gives one line, for
      // data[2]. Row 0 has no predecessor and is skipped.
      if (i > 0 && !(p.year > planes.data[i - 1].year))
        lines.Add(At("data", i, "year"), Number(p.year) + " is not above the year of the model before (" +
                                             Number(planes.data[i - 1].year) + ")");
      // A year equal to MaxYear passes.
      if (p.year > static_cast<float>(planes.MaxYear))
        lines.Add(At("data", i, "year"), "is above MaxYear, so no plane can reach it");
      // Ties each stat to its own upper bound from the head of the table, so a single loop can
      // check all three.
      const std::tuple<const char*, float, int> stats[] = {{"damage", p.damage, planes.MaxDamage},
                                                           {"fireRate", p.fireRate, planes.MaxFireRate},
                                                           {"fireRange", p.fireRange, planes.MaxFireRange}};
      for (const auto& [name, value, bound] : stats) {
        // The lower limit is tested first and the upper one only in the else branch, so a stat
        // gets at most one line; a value equal to its bound passes.
        if (!(value > 0)) lines.Add(At("data", i, name), "must be above 0");
        else if (value > static_cast<float>(bound))
          lines.Add(At("data", i, name), Number(value) + " is above its bound " + std::to_string(bound));
      }
      checkPicture(lines, At("data", i, "icon2D"), p.icon2D);
      checkTemplate(lines, At("data", i, "model3D"), p.model3D);
      checkTemplate(lines, At("data", i, "projectTileModel"), p.projectTileModel);
    }
  }

  // Drones: each drone table or offer raises the run's drone level by one from -1.
  {
    Lines lines(out, sources, "DroneData");
    const auto& drones = data.DroneData.data;
    if (drones.empty()) lines.Add("data", "has no drone levels");
    // A run starts at drone level -1, so the first raise lands on 0; that is why the rows must be
    // numbered from 0 without gaps, in table order.
    for (std::size_t i = 0; i < drones.size(); ++i) {
      const DroneInfo& d = drones[i];
      if (d.level != static_cast<int>(i))
        lines.Add(At("data", i, "level"), "is " + std::to_string(d.level) + "; drone levels run 0, 1, 2, ... (expected " +
                                              std::to_string(i) + ")");
      const std::pair<const char*, float> stats[] = {
          {"damage", d.damage}, {"fireRate", d.fireRate}, {"fireRange", d.fireRange}};
      // Unlike the plane stats, these are held only to being positive; the check applies no upper
      // bound.
      for (const auto& [name, value] : stats)
        if (!(value > 0)) lines.Add(At("data", i, name), "must be above 0");
      checkTemplate(lines, At("data", i, "model"), d.model);
      checkPicture(lines, At("data", i, "avatar2D"), d.avatar2D);
      checkTemplate(lines, At("data", i, "projectTile"), d.projectTile);
    }
  }

  // Road objects: the level generator asks for these kinds on every generated level.
  {
    Lines lines(out, sources, "ObjectsData");
    const auto& rows = data.ObjectsData.Datas;
    // A kind listed here must have a row, and that row must name a template. Kinds outside the
    // list may be absent or have an empty name. When the generator starts placing another kind, it
    // has to be added here to be covered.
    const eInteractObject needed[] = {eInteractObject::DamageTable,  eInteractObject::DamageTableMoveable,
                                      eInteractObject::FireRateTable, eInteractObject::FireRateTableMoveable,
                                      eInteractObject::Guard,        eInteractObject::GoalStage,
                                      eInteractObject::EndTrigger,   eInteractObject::Pillar,
                                      eInteractObject::Drone};
    auto isNeeded = [&](eInteractObject kind) { return std::find(std::begin(needed), std::end(needed), kind) != std::end(needed); };
    std::set<eInteractObject> present;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].type == eInteractObject::Count)
        lines.Add(At("Datas", i, "type"), "Count is no kind of road object");
      // The kind counts as present even if its template name turns out bad, so such a row is
      // reported for its name and not a second time as missing. Repeated kinds merge in the set
      // without a line.
      present.insert(rows[i].type);
      // A kind the generator never places may have no object in the game yet: an empty name is fine.
      if (!rows[i].Data.empty() || isNeeded(rows[i].type)) checkTemplate(lines, At("Datas", i, "Data"), rows[i].Data);
    }
    // A missing kind has no row to point at, so the line names the whole "Datas" array.
    for (eInteractObject kind : needed)
      if (present.count(kind) == 0)
        lines.Add("Datas", "no row for " + std::string(InteractObjectName(kind)) +
                               ", which the level generator places");
  }

  // Leaderboard: GetRank walks the board from the top and stops at the first opponent below the
  // player, so the board must ascend; GetLeagueStar takes the first league at or under the stars.
  {
    Lines lines(out, sources, "LeaderboardData");
    const LeaderboardData& board = data.LeaderboardData;
    for (std::size_t i = 0; i < board.Leaderboard.size(); ++i) {
      const RankData& r = board.Leaderboard[i];
      // The part up to the first space is the prefix, and something must follow it. "Bot Ann"
      // passes; "Bot " has its space at 3 and size 4, so 3 + 1 >= 4 and it is reported as having
      // nothing to show.
      std::size_t space = r.Name.find(' ');
      if (space == std::string::npos)
        lines.Add(At("Leaderboard", i, "Name"), "\"" + r.Name + "\" has no space after its prefix");
      else if (space + 1 >= r.Name.size())
        lines.Add(At("Leaderboard", i, "Name"), "\"" + r.Name + "\" has nothing to show after its prefix");
      if (r.Star < 0) lines.Add(At("Leaderboard", i, "Star"), "must not be negative");
      // Equal stars are allowed, only a drop is reported: 10, 30, 20 gives one line, for the third
      // opponent.
      if (i > 0 && r.Star < board.Leaderboard[i - 1].Star)
        lines.Add(At("Leaderboard", i, "Star"), std::to_string(r.Star) + " is below the opponent before (" +
                                                    std::to_string(board.Leaderboard[i - 1].Star) +
                                                    "); opponents go in ascending stars");
    }
    const auto& leagues = board.Leagues;
    if (leagues.empty()) lines.Add("Leagues", "needs at least one league");
    // Together these tests make the leagues cover the star counts from 0 to INT_MAX with no gap or
    // overlap, best first. For example 100 to INT_MAX, then 50 to 99, then 0 to 49 passes. A
    // single league is both first and last, so it must meet both end conditions.
    for (std::size_t i = 0; i < leagues.size(); ++i) {
      const LeagueData& l = leagues[i];
      if (l.MinStar > l.MaxStar) lines.Add(At("Leagues", i), "MinStar is above MaxStar");
      if (i == 0 && l.MaxStar != INT_MAX)
        lines.Add(At("Leagues", i, "MaxStar"), "the best league must reach 2147483647 to cover every star count");
      if (i > 0) {
        const LeagueData& better = leagues[i - 1];
        // Wrong order is reported instead of a gap, not along with it. Otherwise MaxStar + 1 must
        // equal the better league's MinStar: 98 below a league starting at 100 gives 99 and is
        // reported. The sum is done in long long because MaxStar may be INT_MAX, where adding 1 in
        // int would overflow.
        if (l.MinStar >= better.MinStar)
          lines.Add(At("Leagues", i, "MinStar"), "not below the league before; leagues go best first");
        else if (static_cast<long long>(l.MaxStar) + 1 != better.MinStar)
          lines.Add(At("Leagues", i, "MaxStar"), std::to_string(l.MaxStar) + " does not meet the league before, which starts at " +
                                                     std::to_string(better.MinStar));
      }
      if (i + 1 == leagues.size() && l.MinStar > 0)
        lines.Add(At("Leagues", i, "MinStar"), "the last league must start at 0 to cover every star count");
    }
  }

  // Level progression: pictures on the progress strip, offer objects on the road.
  {
    Lines lines(out, sources, "levelProgesstionData");
    const LevelProgesstionData& progression = data.levelProgesstionData;
    std::set<ProgesstionType> linked;
    for (std::size_t i = 0; i < progression.linkData.size(); ++i) {
      const LinkTypeAndImage& link = progression.linkData[i];
      // None is tested first and so stays out of `linked`: two None rows both get the None
      // message, not the one about an earlier row.
      if (link.progessType == ProgesstionType::None)
        lines.Add(At("linkData", i, "progessType"), "None never gets a picture");
      else if (!linked.insert(link.progessType).second)
        lines.Add(At("linkData", i, "progessType"), std::string(ProgesstionTypeName(link.progessType)) +
                                                        " has an earlier row, so this one is never used");
      checkPicture(lines, At("linkData", i, "specialItem"), link.specialItem);
    }
    const auto& pictures = progression.DictData();
    for (std::size_t i = 0; i < progression.data.size(); ++i) {
      const LevelCustomData& e = progression.data[i];
      if (e.level < 1) lines.Add(At("data", i, "level"), "must be at least 1 (levels start at 1)");
      // Only repeating entries need a picture at their level; others may lack one without a line.
      // The e.level >= 1 test keeps a level already reported just above from getting a second line
      // here.
      if (e.SpawnAfterEachLevel && e.level >= 1 && pictures.count(e.level) == 0)
        lines.Add(At("data", i), "repeats every " + std::to_string(e.level) +
                                     " levels but its level has no picture to show");
    }
  }

  // Mystery box: one box per prize, drawn by weight; only cash prizes are paid and shown.
  {
    Lines lines(out, sources, "mysteryBoxData");
    const auto& prizes = data.mysteryBoxData.data;
    if (prizes.empty()) lines.Add("data", "has no prizes, so the mystery box would show no boxes");
    // The tests on a prize are independent, so one row can give up to three lines.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
      const MysterBox& m = prizes[i];
      if (m.type.reward != Reward::Coin)
        lines.Add(At("data", i, "type"), std::string(RewardName(m.type.reward)) +
                                             " prizes are neither paid nor shown; only Coin prizes are");
      if (m.amountReward == 0) lines.Add(At("data", i, "amountReward"), "must be above 0");
      if (!(m.opportunityClaim > 0)) lines.Add(At("data", i, "opportunityClaim"), "must be above 0");
    }
  }

  {
    Lines lines(out, sources, "levelShowPopUp");
    if (data.levelShowPopUp.levelShowMysteryBox <= 0)
      lines.Add("levelShowMysteryBox", "the mystery-box interval must be above 0");
  }

  // Inventory: "Get {0}/{1}" shows adsNumber minus the steps still needed, so a model step must not
  // need more than adsNumber rewarded steps of yearReward years.
  {
    Lines lines(out, sources, "inventoryData");
    // The values sit one level down in the catalogue, hence the "data." in the field names below.
    const InventoryInfo& inventory = data.inventoryData.data;
    if (inventory.yearReward <= 0) lines.Add("data.yearReward", "must be above 0");
    if (inventory.adsNumber <= 0) lines.Add("data.adsNumber", "must be above 0");
    if (inventory.adsCount < 0) lines.Add("data.adsCount", "must not be negative");
    if (inventory.timeAdsCountDown < 0) lines.Add("data.timeAdsCountDown", "must not be negative");
    // Both values must be positive before the steps are worked out: a yearReward of 0 would divide
    // by zero, and an adsNumber of 0 or less has its own line already.
    if (inventory.yearReward > 0 && inventory.adsNumber > 0) {
      const auto& models = data.PlaneData.data;
      for (std::size_t i = 1; i < models.size(); ++i) {
        // A started step counts as a whole one: from 1900 to 1925 with a yearReward of 10 is 2.5,
        // so 3 steps, which an adsNumber of 2 cannot cover. Years out of order give zero or fewer
        // steps and pass here, as the plane block reports them.
        double steps = std::ceil((models[i].year - models[i - 1].year) / inventory.yearReward);
        if (steps > inventory.adsNumber) {
          lines.Add("data.adsNumber", "model " + std::to_string(i) + " needs " + Number(steps) +
                                          " unlock steps of " + std::to_string(inventory.yearReward) +
                                          " years, more than " + std::to_string(inventory.adsNumber));
          // Stops at the first model over the limit, so one low adsNumber gives one line. A later
          // model may need even more steps, which shows only once this one fits.
          break;
        }
      }
    }
  }

  // Item chain: the save's "ItemProgressLevel" starts at 0 and rises by one per claimed item.
  {
    Lines lines(out, sources, "itemProgressionData");
    const auto& items = data.itemProgressionData.data;
    if (items.empty()) lines.Add("data", "has no progression items");
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemProgressionInfo& item = items[i];
      if (item.level != static_cast<int>(i))
        lines.Add(At("data", i, "level"), "is " + std::to_string(item.level) + "; item levels run 0, 1, 2, ... (expected " +
                                              std::to_string(i) + ")");
      if (item.Name.empty()) lines.Add(At("data", i, "Name"), "must not be empty");
      checkPicture(lines, At("data", i, "Avatar"), item.Avatar);
      // The range excludes 0 and includes 100, the value at which a single run fills the whole
      // percentage.
      if (!(item.progressAddValue > 0) || item.progressAddValue > 100)
        lines.Add(At("data", i, "progressAddValue"), "must be above 0 and at most 100 (percent per run)");
      const std::pair<const char*, float> bonuses[] = {{"bonusYear", item.bonusYear},
                                                       {"bonusFireRate", item.bonusFireRate},
                                                       {"bonusRange", item.bonusRange},
                                                       {"bonusDamage", item.bonusDamage}};
      // A bonus of 0 is fine, so an item may raise just some of the stats.
      for (const auto& [name, value] : bonuses)
        if (value < 0) lines.Add(At("data", i, name), "must not be negative");
    }
  }

  {
    Lines lines(out, sources, "progressionRewardData");
    const auto& rewards = data.progressionRewardData.data;
    std::set<int> seen;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      // A negative index is reported and kept out of `seen`, so repeats of it get the same message
      // again. For valid indexes the first row counts: 2, 5, 2 is reported at data[2].
      if (rewards[i].itemIdx < 0) lines.Add(At("data", i, "itemIdx"), "must not be negative");
      else if (!seen.insert(rewards[i].itemIdx).second)
        lines.Add(At("data", i, "itemIdx"), "an earlier reward has the same index, so this one is never used");
      // The picture is optional here; the empty name is filtered out first because checkPicture
      // would report it.
      if (!rewards[i].Avatar.empty()) checkPicture(lines, At("data", i, "Avatar"), rewards[i].Avatar);
    }
  }

  // An empty list means no rule was broken. Lines stand in the order of the blocks above and,
  // within a table, mostly by row.
  return out;
}

}  // namespace Brinehold::Skyvolt
