/*
 * Runs the data validator over the shipped JSON, over copies with one fault each, and over a
 * loaded object whose names were changed in memory. The folder check reads the files itself, while
 * the name test passes loaded data and its sources to the check directly. A problem is one line
 * made of file, field path and reason, so these tests also fix the validator's wording. The
 * shipped files are the base of the broken copies too, so an edit to them can shift the indexes
 * and numbers expected here.
 */
#include "data/DataValidator.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/data/TempFolder.h"

namespace Brinehold::Skyvolt {
namespace {

using ::testing::ElementsAre;
using data_tests::ShippedResources;
using data_tests::TempFolder;
using nlohmann::json;

TEST(DataValidator, ShippedDataPasses) {
  DataValidator::Report report = DataValidator().ValidateResources(ShippedResources().string());
  EXPECT_TRUE(report.problems.empty()) << ::testing::PrintToString(report.problems);
  // ElementsAre also fixes the order: the main file first, then the leaderboard.
  EXPECT_THAT(report.files, ElementsAre("GameData/GameData.json", "GameData/Leaderboard.json"));
}

// What the rest of the game counts on from the shipped content, beyond what the validator enforces.
TEST(DataValidator, ShippedContentFillsTheGame) {
  GameData::LoadResult loaded = GameData::Load(ShippedResources().string());
  // Ends the test if loading failed, because everything below reads through this pointer.
  ASSERT_NE(loaded.data, nullptr);
  const GameData& data = *loaded.data;
  const auto& models = data.PlaneData.data;
  ASSERT_GE(models.size(), 16u);
  // The years rise in tens, so model 3 is from 1930 and model 15 from 2050. The unlock rule
  // depends on these gaps, as a wide one needs more steps.
  for (std::size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i].year, 1900 + 10 * i) << i;
  // Every stat of an era's weakest model beats the strongest of the era before.
  for (std::size_t era = 1; era < 4; ++era) {
    // An era has four models: for era 1 this compares model 4 with model 3, the last one of era 0.
    // Comparing these neighbours is enough as long as the stats rise within an era.
    const PlaneInfo& first = models[era * 4];
    const PlaneInfo& last = models[era * 4 - 1];
    EXPECT_GT(first.damage, last.damage) << era;
    EXPECT_GT(first.fireRate, last.fireRate) << era;
    EXPECT_GT(first.fireRange, last.fireRange) << era;
  }
  EXPECT_GE(data.LeaderboardData.Leaderboard.size(), 100u);
  EXPECT_GE(data.DroneData.data.size(), 2u);
  EXPECT_GE(data.mysteryBoxData.data.size(), 3u);
  EXPECT_GE(data.itemProgressionData.data.size(), 2u);
  // Every league has opponents to show on its tab.
  for (const LeagueData& league : data.LeaderboardData.Leagues) {
    int opponents = 0;
    // Both ends of a league's star range count, so an opponent exactly on a bound belongs to it.
    for (const RankData& r : data.LeaderboardData.Leaderboard)
      if (r.Star >= league.MinStar && r.Star <= league.MaxStar) ++opponents;
    EXPECT_GT(opponents, 0) << league.Name;
  }
}

// The shipped files copied into a temp folder, one field broken, checked again.
TEST(DataValidator, BrokenCopyFailsWithTheRightLine) {
  // A case holds a label, an edit to the two parsed files and the start of the expected line. Only
  // the start is compared, so a text may stop before a value that depends on the shipped data, as
  // the one ending in "the opponent before (" does.
  struct Case {
    const char* what;
    std::function<void(json& main, json& board)> breakIt;
    const char* line;
  };
  // Paths count from 0 and the numbers follow from the shipped rows. Erasing model 15 leaves 15
  // models, and an entry pushed onto eleven becomes data[11]. Swapping leagues 1 and 2 puts a top
  // of 449 under a league that starts at 800. With a year reward of 1, model 1, ten years after
  // model 0, needs 10 / 1 = 10 unlock steps, which is over the limit of 5.
  const Case cases[] = {
      {"model out of year order", [](json& m, json&) { m["PlaneData"]["data"][3]["year"] = 1900; },
       "GameData/GameData.json: PlaneData.data[3].year: 1900 is not above the year of the model before (1920)"},
      {"model level is not its position", [](json& m, json&) { m["PlaneData"]["data"][5]["level"] = 6; },
       "GameData/GameData.json: PlaneData.data[5].level: is 6; a model's level is its position 5"},
      {"wrong type", [](json& m, json&) { m["PlaneData"]["data"][0]["damage"] = "high"; },
       "GameData/GameData.json: PlaneData.data[0].damage: expected a number, found a string"},
      {"stat above its bound", [](json& m, json&) { m["PlaneData"]["data"][15]["fireRate"] = 31; },
       "GameData/GameData.json: PlaneData.data[15].fireRate: 31 is above its bound 30"},
      {"too few models", [](json& m, json&) { m["PlaneData"]["data"].erase(15); },
       "GameData/GameData.json: PlaneData.data: has 15 plane models; the inventory's four era rows need at least 16"},
      {"drone levels with a gap", [](json& m, json&) { m["DroneData"]["data"][2]["level"] = 3; },
       "GameData/GameData.json: DroneData.data[2].level: is 3; drone levels run 0, 1, 2, ... (expected 2)"},
      {"opponents out of order", [](json&, json& b) { b["Leaderboard"][60]["Star"] = 0; },
       "GameData/Leaderboard.json: Leaderboard[60].Star: 0 is below the opponent before ("},
      {"opponent name without prefix", [](json&, json& b) { b["Leaderboard"][4]["Name"] = "Maverick"; },
       "GameData/Leaderboard.json: Leaderboard[4].Name: \"Maverick\" has no space after its prefix"},
      {"no leagues", [](json&, json& b) { b["Leagues"] = json::array(); },
       "GameData/Leaderboard.json: Leagues: needs at least one league"},
      {"leagues not best first",
       [](json&, json& b) { std::swap(b["Leagues"][1], b["Leagues"][2]); },
       "GameData/Leaderboard.json: Leagues[1].MaxStar: 449 does not meet the league before, which starts at 800"},
      {"league band with a gap", [](json&, json& b) { b["Leagues"][3]["MaxStar"] = 150; },
       "GameData/Leaderboard.json: Leagues[3].MaxStar: 150 does not meet the league before, which starts at 200"},
      {"lowest league above zero", [](json&, json& b) { b["Leagues"][4]["MinStar"] = 1; },
       "GameData/Leaderboard.json: Leagues[4].MinStar: the last league must start at 0 to cover every star count"},
      {"mystery-box interval of zero", [](json& m, json&) { m["levelShowPopUp"]["levelShowMysteryBox"] = 0; },
       "GameData/GameData.json: levelShowPopUp.levelShowMysteryBox: the mystery-box interval must be above 0"},
      {"prize of no weight", [](json& m, json&) { m["mysteryBoxData"]["data"][2]["opportunityClaim"] = 0; },
       "GameData/GameData.json: mysteryBoxData.data[2].opportunityClaim: must be above 0"},
      {"prize that is not paid", [](json& m, json&) { m["mysteryBoxData"]["data"][0]["type"] = "Gun"; },
       "GameData/GameData.json: mysteryBoxData.data[0].type: Gun prizes are neither paid nor shown; only Coin prizes are"},
      {"kind the generator needs is missing",
       [](json& m, json&) {
         json& rows = m["ObjectsData"]["Datas"];
         // The size is read again on each pass because erasing a row shortens the array.
         for (std::size_t i = 0; i < rows.size(); ++i)
           if (rows[i]["type"] == "Guard") rows.erase(i);
       },
       "GameData/GameData.json: ObjectsData.Datas: no row for Guard, which the level generator places"},
      {"repeating entry without a picture",
       [](json& m, json&) { m["levelProgesstionData"]["data"].push_back({{"level", 7}, {"type", "None"}, {"SpawnAfterEachLevel", true}}); },
       "GameData/GameData.json: levelProgesstionData.data[11]: repeats every 7 levels but its level has no picture to show"},
      {"item chain with a gap", [](json& m, json&) { m["itemProgressionData"]["data"][1]["level"] = 2; },
       "GameData/GameData.json: itemProgressionData.data[1].level: is 2; item levels run 0, 1, 2, ... (expected 1)"},
      {"item that never fills", [](json& m, json&) { m["itemProgressionData"]["data"][0]["progressAddValue"] = 0; },
       "GameData/GameData.json: itemProgressionData.data[0].progressAddValue: must be above 0 and at most 100 (percent per run)"},
      {"unlock steps too small for a model",
       [](json& m, json&) { m["inventoryData"]["data"]["yearReward"] = 1; },
       "GameData/GameData.json: inventoryData.data.adsNumber: model 1 needs 10 unlock steps of 1 years, more than 5"},
      {"kind the generator places without a template",
       [](json& m, json&) {
         // The row stays and only its template name is emptied, so the kind is present but
         // unusable, unlike the earlier case that removes the row. The row is found by kind, while
         // the expected line fixes its place at 12.
         for (json& row : m["ObjectsData"]["Datas"])
           if (row["type"] == "Guard") row["Data"] = "";
       },
       "GameData/GameData.json: ObjectsData.Datas[12].Data: names no object template"},
      {"model without a template", [](json& m, json&) { m["PlaneData"]["data"][2]["model3D"] = ""; },
       "GameData/GameData.json: PlaneData.data[2].model3D: names no object template"},
      {"typo in a field name",
       [](json& m, json&) { m["inventoryData"]["data"]["timeAdsCountdown"] = 30; },
       "GameData/GameData.json: inventoryData.data.timeAdsCountdown: unknown field"},
  };
  // Both files are parsed once and copied for each case, so one case's fault cannot carry over
  // into the next.
  const json shippedMain = data_tests::ReadJson(ShippedResources() / "GameData/GameData.json");
  const json shippedBoard = data_tests::ReadJson(ShippedResources() / "GameData/Leaderboard.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder on each pass means that the validator sees only the two files written for this
    // case.
    TempFolder folder;
    json main = shippedMain;
    json board = shippedBoard;
    c.breakIt(main, board);
    // The untouched file is written as well, since a missing one would be a problem of its own.
    folder.WriteJson("GameData/GameData.json", main);
    folder.WriteJson("GameData/Leaderboard.json", board);
    DataValidator::Report report = DataValidator().ValidateResources(folder.str());
    // One fault may show in more than one rule (a year out of order also leaves a gap too wide to
    // unlock), so the line is looked for among the problems.
    EXPECT_THAT(report.problems, ::testing::Contains(::testing::StartsWith(c.line)));
  }
}

TEST(DataValidator, MissingFolderIsOneProblem) {
  TempFolder folder;
  // The folder is empty, yet only the main file is reported: without it the check stops and does
  // not go on to the leaderboard.
  EXPECT_THAT(DataValidator().ValidateResources(folder.str()).problems,
              ElementsAre("GameData/GameData.json: (file): missing"));
}

TEST(DataValidator, NamesAreCheckedAgainstTheRegistriesGiven) {
  GameData::LoadResult loaded = GameData::Load(ShippedResources().string());
  ASSERT_NE(loaded.data, nullptr);
  GameData& data = *loaded.data;
  // The names are changed after loading, so the check by name is tested on its own and no file has
  // to be written.
  data.PlaneData.data[4].model3D = "Planes/Plane_Gone";
  data.DroneData.data[1].avatar2D = "Icons/Drone_Gone";
  data.levelProgesstionData.linkData[0].specialItem = "Icons/Progress_Gone";

  // A small registry: every name the shipped data uses, less the three broken above.
  std::set<std::string, std::less<>> templates, pictures;
  // Loaded a second time because data has already been changed. Names collected from it would
  // include the three broken ones, and the check would then accept them.
  GameData::LoadResult shippedLoad = GameData::Load(ShippedResources().string());
  const GameData& shipped = *shippedLoad.data;
  // A plane gives two template names and one picture, and so does a drone below. A name left out
  // of these sets would add a line to the exact list expected at the end.
  for (const PlaneInfo& p : shipped.PlaneData.data) {
    templates.insert(p.model3D);
    templates.insert(p.projectTileModel);
    pictures.insert(p.icon2D);
  }
  for (const DroneInfo& d : shipped.DroneData.data) {
    templates.insert(d.model);
    templates.insert(d.projectTile);
    pictures.insert(d.avatar2D);
  }
  // These rows name templates only, while the three tables after them name pictures only, so each
  // goes into one set.
  for (const InteractObjectGroupData& row : shipped.ObjectsData.Datas) templates.insert(row.Data);
  for (const LinkTypeAndImage& link : shipped.levelProgesstionData.linkData) pictures.insert(link.specialItem);
  for (const ItemProgressionInfo& item : shipped.itemProgressionData.data) pictures.insert(item.Avatar);
  for (const ItemRewardPrg& reward : shipped.progressionRewardData.data) pictures.insert(reward.Avatar);

  KnownNames names;
  // The sets compare with std::less<>, so a string_view can be looked up without building a
  // std::string. The lambdas hold references to the sets, which must therefore outlive the
  // validator that uses them.
  names.isTemplate = [&](std::string_view name) { return templates.count(name) > 0; };
  names.isPicture = [&](std::string_view name) { return pictures.count(name) > 0; };
  // Exactly these three lines are accepted, in this order: planes, drones, then level progression.
  // The sources are passed along with the data so that a line can name the file a field came from.
  EXPECT_THAT(DataValidator(names).Check(data, loaded.sources),
              ElementsAre("GameData/GameData.json: PlaneData.data[4].model3D: unknown object template \"Planes/Plane_Gone\"",
                          "GameData/GameData.json: DroneData.data[1].avatar2D: unknown picture \"Icons/Drone_Gone\"",
                          "GameData/GameData.json: levelProgesstionData.linkData[0].specialItem: unknown picture \"Icons/Progress_Gone\""));
  // Without registries only the presence of a name is checked.
  EXPECT_TRUE(DataValidator().Check(data, loaded.sources).empty());
}

}  // namespace
}  // namespace Brinehold::Skyvolt
