// Reading a layout is done in two passes so that a bad file places nothing: Parse and
// CheckTemplates find every problem first (all of them, so a designer fixes a file in one go), and
// only a clean layout is built.
#include "gameplay/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Logs.h"
#include "gameplay/GoalStage.h"
#include "gameplay/interactables/ADefender.h"
#include "gameplay/interactables/ATableCollectable.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/FireRangeTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Pillar.h"
#include "gameplay/interactables/YearTable.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

namespace {

using nlohmann::json;

struct Reader {
  const std::string& file;
  std::vector<std::string>& problems;
  void Problem(const std::string& where, const std::string& what) { problems.push_back(file + ": " + where + ": " + what); }

  // Positions and values are kept as floats: a number beyond a float's range cannot be placed.
  static bool FitsFloat(const json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
  }

  std::optional<glm::vec3> Vec3(const json& o, const char* name, const std::string& where) {
    auto it = o.find(name);
    if (it == o.end()) return std::nullopt;
    if (!it->is_array() || it->size() != 3 ||
        !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
      Problem(where + "." + name, "expected three numbers [x, y, z]");
      return std::nullopt;
    }
    if (!std::all_of(it->begin(), it->end(), FitsFloat)) {
      Problem(where + "." + name, "out of range (each number at most 3.4e38 either way)");
      return std::nullopt;
    }
    return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
  }

  bool Number(const json& v, const std::string& where) {
    if (!v.is_number()) {
      Problem(where, "expected a number");
      return false;
    }
    if (!FitsFloat(v)) {
      Problem(where, "out of range (at most 3.4e38 either way)");
      return false;
    }
    return true;
  }
  bool WholeAtLeastZero(const json& v, const std::string& where) {
    if (v.is_number_unsigned() || (v.is_number_integer() && v.get<int64_t>() >= 0)) return true;
    Problem(where, "expected a whole number of 0 or more");
    return false;
  }

  void Fields(const json& fields, LevelLayout::Placement& p, const std::string& where) {
    if (!fields.is_object()) {
      Problem(where, "expected an object of field values");
      return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const std::string at = where + "." + it.key();
      const json& v = it.value();
      if (it.key() == "health") {
        if (Number(v, at)) p.health = v.get<float>();
      } else if (it.key() == "step") {
        if (Number(v, at)) p.step = v.get<float>();
      } else if (it.key() == "cash") {
        if (WholeAtLeastZero(v, at)) p.cash = v.get<uint64_t>();
      } else if (it.key() == "rowIndex") {
        if (WholeAtLeastZero(v, at)) {
          if (v.get<uint64_t>() <= 1000000)
            p.rowIndex = v.get<int>();
          else
            Problem(at, "too large for a row (at most 1000000)");
        }
      } else if (it.key() == "showPercent") {
        if (v.is_boolean())
          p.showPercent = v.get<bool>();
        else
          Problem(at, "expected true or false");
      } else {
        Problem(at, "unknown field (known: health, cash, step, rowIndex, showPercent)");
      }
    }
  }

  void Objects(const json& list, const std::string& where, std::vector<LevelLayout::Placement>& out) {
    if (!list.is_array()) {
      Problem(where, "expected a list of objects");
      return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      const json& o = list[i];
      if (!o.is_object()) {
        Problem(at, "expected an object");
        continue;
      }
      LevelLayout::Placement p;
      p.where = at;
      auto t = o.find("template");
      if (t == o.end() || !t->is_string() || t->get_ref<const std::string&>().empty())
        Problem(at + ".template", "missing: the name of the object template to place");
      else
        p.templatePath = t->get<std::string>();
      if (auto v = Vec3(o, "position", at)) p.position = *v;
      p.rotation = Vec3(o, "rotation", at);
      if (auto v = Vec3(o, "scale", at)) p.scale = *v;
      if (auto f = o.find("fields"); f != o.end()) Fields(*f, p, at + ".fields");
      if (auto c = o.find("children"); c != o.end()) Objects(*c, at + ".children", p.children);
      for (auto it = o.begin(); it != o.end(); ++it) {
        static const char* kKnown[] = {"template", "position", "rotation", "scale", "fields", "children"};
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }) ==
            std::end(kKnown))
          Problem(at + "." + it.key(), "unknown key (known: template, position, rotation, scale, fields, children)");
      }
      out.push_back(std::move(p));
    }
  }
};

// The value tables carry their step in the same field of unrelated classes.
float* StepOf(platform::GameObject& o) {
  if (auto* t = o.GetComponent<DamageTable>()) return &t->damageCollected;
  if (auto* t = o.GetComponent<FireRateTable>()) return &t->damageCollected;
  if (auto* t = o.GetComponent<FireRangeTable>()) return &t->damageCollected;
  if (auto* t = o.GetComponent<YearTable>()) return &t->damageCollected;
  if (auto* t = o.GetComponent<ATableCollectable>()) return &t->damageCollected;
  return nullptr;
}

void CheckPlacement(const LevelLayout::Placement& p, const std::string& file, std::vector<std::string>& problems,
                    bool& goal) {
  if (!p.templatePath.empty()) {
    platform::GameObject* prefab = platform::Templates::Load(p.templatePath);
    if (!goal && prefab && prefab->GetComponentInChildren<GoalStage>(true)) goal = true;
    if (!prefab) {
      problems.push_back(file + ": " + p.where + ".template: no object template named \"" + p.templatePath + "\"");
    } else {
      auto refuse = [&](const char* field, const char* what) {
        problems.push_back(file + ": " + p.where + ".fields." + field + ": \"" + p.templatePath + "\" has no " + what);
      };
      if (p.health && !prefab->GetComponent<ADefender>()) refuse("health", "health (it is no defender)");
      if (p.cash && !prefab->GetComponent<ADefender>() && !prefab->GetComponent<Cash>())
        refuse("cash", "cash (it is neither a defender nor a cash pickup)");
      if (p.step && !StepOf(*prefab)) refuse("step", "step (it is no value table)");
      if (p.rowIndex && !prefab->GetComponent<Pillar>()) refuse("rowIndex", "row (it is no pillar)");
      if (p.showPercent && !prefab->GetComponent<Pillar>()) refuse("showPercent", "percent display (it is no pillar)");
    }
  }
  for (const auto& c : p.children) CheckPlacement(c, file, problems, goal);
}

void Place(const LevelLayout::Placement& p, platform::Transform& parent, std::vector<LevelLayout::Placed>* placed) {
  platform::GameObject* prefab = platform::Templates::Load(p.templatePath);
  if (!prefab) return;
  platform::GameObject* copy = platform::Object::Instantiate(*prefab, &parent);
  if (!copy) return;
  if (placed) {
    const size_t slash = p.templatePath.find_last_of('/');
    placed->push_back({slash == std::string::npos ? p.templatePath : p.templatePath.substr(slash + 1), copy});
  }
  platform::Transform& t = copy->transform();
  t.SetLocalPosition(p.position);
  if (p.rotation) t.SetLocalEulerAngles(*p.rotation);
  t.SetLocalScale(p.scale);
  // Only the parts a set field goes to are looked for: a look-up that finds nothing casts every
  // component of the copy.
  if (p.health || p.cash) {
    if (auto* defender = copy->GetComponent<ADefender>()) {
      if (p.health) defender->SetHealth(*p.health);
      if (p.cash) defender->SetCashBonus(*p.cash);
    } else if (p.cash) {
      if (auto* cash = copy->GetComponent<Cash>()) cash->SetValue(*p.cash);
    }
  }
  if (p.step)
    if (float* step = StepOf(*copy)) *step = *p.step;
  if (p.rowIndex || p.showPercent)
    if (auto* pillar = copy->GetComponent<Pillar>()) {
      if (p.rowIndex) pillar->GetRowIndex(*p.rowIndex);
      if (p.showPercent) pillar->showPercent = *p.showPercent;
    }
  for (const auto& c : p.children) Place(c, t, placed);
}

// The level files as last read and what they held. Every run builds its road from the same file
// again, and parsing it was most of that load; the file is still read each time and compared byte
// for byte, so an edit on disk is seen by the next load. Only files that parsed cleanly are kept:
// a broken file goes through the full load each time, which says what is wrong with it.
class ParsedFiles {
 public:
  std::shared_ptr<const LevelLayout> Find(const std::string& file, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(file);
    if (it == files_.end() || it->second.bytes != bytes) return nullptr;
    return it->second.layout;
  }
  void Keep(const std::string& file, std::string bytes, std::shared_ptr<const LevelLayout> layout) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (files_.size() >= kMaxFiles && !files_.count(file)) files_.clear();  // a long test run's many folders
    files_[file] = {std::move(bytes), std::move(layout)};
  }

 private:
  struct Entry {
    std::string bytes;
    std::shared_ptr<const LevelLayout> layout;
  };
  static constexpr size_t kMaxFiles = 256;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> files_;
};

ParsedFiles& Parsed() {
  static ParsedFiles files;
  return files;
}

// The whole file, when it is a regular file that reads to its end. Plain reads into the string:
// a file stream would allocate (and the allocator tidy up) a buffer larger than a level file at
// every load.
bool ReadWhole(const std::string& file, std::string& bytes) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.resize(static_cast<size_t>(info.st_size) + 1);  // one more: a file that grew is still read whole
  size_t used = 0;
  bool ok = true;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(used);
  return ok;
}

}  // namespace

std::string LevelLayout::ResourcePath(int level) { return "Levels/Level_" + std::to_string(level); }

std::optional<LevelLayout> LevelLayout::Parse(const json& doc, const std::string& file, std::vector<std::string>& problems) {
  const size_t before = problems.size();
  Reader r{file, problems};
  LevelLayout layout;
  if (!doc.is_object()) {
    r.Problem("(top)", "expected an object with \"objects\"");
    return std::nullopt;
  }
  auto list = doc.find("objects");
  if (list == doc.end())
    r.Problem("objects", "missing: the list of objects to place");
  else
    r.Objects(*list, "objects", layout.objects);
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects") r.Problem(it.key(), "unknown key (known: objects)");
  if (problems.size() != before) return std::nullopt;
  return layout;
}

bool LevelLayout::CheckTemplates(const std::string& file, std::vector<std::string>& problems) const {
  const size_t before = problems.size();
  bool goal = false;
  for (const auto& p : objects) CheckPlacement(p, file, problems, goal);
  // The run ends behind the goal stage (pillars, end trigger): a layout without one never ends.
  if (!goal)
    problems.push_back(file + ": objects: no goal stage (such as \"Interactables/GoalStage\"); the run could never end");
  return problems.size() == before;
}

platform::GameObject* LevelLayout::Build(const std::string& name, platform::Transform* parent,
                                         std::vector<Placed>* placed) const {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  for (const auto& p : objects) Place(p, root->transform(), placed);
  return root;
}

std::shared_ptr<const LevelLayout> LevelLayout::ReadShared(const std::string& resourcesRoot, int level,
                                                          bool checkTemplates, std::vector<std::string>& problems) {
  const std::string path = ResourcePath(level);
  const std::string file = platform::Resources::FileName(path);
  std::shared_ptr<const LevelLayout> layout;
  if (platform::Resources::IsValidPath(path)) {
    const std::string full = (std::filesystem::path(resourcesRoot) / file).string();
    // Read into a buffer kept from the last load: most loads only compare it with what was kept.
    thread_local std::string bytes;
    if (ReadWhole(full, bytes)) {
      layout = Parsed().Find(full, bytes);
      if (!layout) {
        // The same parser the resources loader uses; when it refuses the text, the loader below
        // reads the file again and words the error.
        std::optional<json> doc;
        try {
          doc = json::parse(bytes);
        } catch (const json::exception&) {
        }
        if (doc) {
          std::optional<LevelLayout> parsed = Parse(*doc, file, problems);
          if (!parsed) return nullptr;
          layout = std::make_shared<const LevelLayout>(std::move(*parsed));
          Parsed().Keep(full, bytes, layout);
        }
      }
    }
  }
  if (!layout) {
    platform::Resources::LoadError error;
    std::optional<json> doc = platform::Resources::LoadJsonFrom(resourcesRoot, path, &error);
    if (!doc) {
      if (error.kind != platform::Resources::LoadError::Kind::Missing) problems.push_back(error.Line());
      return nullptr;
    }
    std::optional<LevelLayout> parsed = Parse(*doc, file, problems);
    if (!parsed) return nullptr;
    layout = std::make_shared<const LevelLayout>(std::move(*parsed));
  }
  if (checkTemplates && !layout->CheckTemplates(file, problems)) return nullptr;
  return layout;
}

std::optional<LevelLayout> LevelLayout::Read(const std::string& resourcesRoot, int level, bool checkTemplates,
                                             std::vector<std::string>& problems) {
  std::shared_ptr<const LevelLayout> layout = ReadShared(resourcesRoot, level, checkTemplates, problems);
  if (!layout) return std::nullopt;
  return *layout;
}

platform::GameObject* LevelLayout::LoadAndBuild(int level, platform::Transform* parent, std::vector<Placed>* placed) {
  std::vector<std::string> problems;
  std::shared_ptr<const LevelLayout> layout = ReadShared(platform::Resources::Root(), level, true, problems);
  for (const auto& line : problems) Zelk::Logs::LogError(line);
  if (!layout) return nullptr;
  return layout->Build("Level_" + std::to_string(level), parent, placed);
}

std::vector<std::string> LevelLayout::Validate(const std::string& resourcesRoot, int lastLevel, bool checkTemplates) {
  std::vector<std::string> problems;
  for (int level = 1; level <= lastLevel; ++level) ReadShared(resourcesRoot, level, checkTemplates, problems);
  return problems;
}

}  // namespace Brinehold::Skyvolt
