// LevelLayout: a hand-made level read from the designers' file "Levels/Level_N" (resources folder,
// resources/Levels/Level_N.json): the road objects to place, each a copy of a named object
// template with its position and the values the designer set on it.
//
//   {
//     "objects": [
//       {"template": "Interactables/FireRateTable", "position": [0, 0, 40], "fields": {"health": -3, "step": 1}},
//       {"template": "Interactables/Guard", "position": [2, 0, 55], "fields": {"health": 110, "cash": 36}},
//       {"template": "Interactables/TableGroup", "position": [0, 0, 70], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//        "children": [{"template": "Interactables/YearTable", "position": [0, 0, 0.5], "fields": {"health": 5}}]},
//       {"template": "Interactables/GoalStage", "position": [0, 0, 120]}
//     ]
//   }
//
// position: metres (x across the road, y up, z along it; a child's is local to its parent),
// default (0, 0, 0); rotation: Euler degrees, default none; scale: default (1, 1, 1).
// fields (all optional): "health" (number: a defender's health, a table's value), "cash" (whole
// number >= 0: what a defender drops, or a cash pickup's value), "step" (number: what each hit adds
// to a table), "rowIndex" (whole number >= 0) and "showPercent" (true/false) for pillars.
// A layout must hold a goal stage; pillars are added behind it unless it places its own.
//
// A file that is malformed, names a template that does not exist, sets a field its template
// cannot take or holds no goal stage is refused as a whole (one error line per problem, "Levels/Level_3.json:
// objects[2].fields.step: ..."), and nothing of it is placed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class LevelLayout {
 public:
  struct Placement {
    std::string templatePath;             // object template to copy ("Interactables/Guard")
    std::string where;                    // "objects[2]", "objects[2].children[0]": for messages
    glm::vec3 position{0.0f};             // metres, local to the parent
    std::optional<glm::vec3> rotation;    // Euler degrees
    glm::vec3 scale{1.0f};
    std::optional<float> health;
    std::optional<uint64_t> cash;
    std::optional<float> step;
    std::optional<int> rowIndex;
    std::optional<bool> showPercent;
    std::vector<Placement> children;
  };

  std::vector<Placement> objects;  // in file order

  // "Levels/Level_{n}".
  static std::string ResourcePath(int level);

  // Reads the structure of a layout document; each problem is one "file: field: problem" line.
  // Nothing when any problem was found.
  static std::optional<LevelLayout> Parse(const nlohmann::json& doc, const std::string& file,
                                          std::vector<std::string>& problems);
  // Checks that every named template exists and takes the fields set on it, and that the layout
  // holds a goal stage (without one the run could never end). Builds the templates in the current
  // engine. True when nothing was wrong.
  bool CheckTemplates(const std::string& file, std::vector<std::string>& problems) const;
  // One object placed from the file: the last part of its template's name ("FireRateTable") and the copy.
  struct Placed {
    std::string kind;
    platform::GameObject* object = nullptr;
  };
  // Places every object under a new object `name` (under `parent`, the scene root when null); each
  // copy is added to `placed` (when given) in file order, children after their parent.
  platform::GameObject* Build(const std::string& name, platform::Transform* parent,
                              std::vector<Placed>* placed = nullptr) const;

  // The one set of rules of a layout file, for the game and the data validator alike: the file of
  // `level` under `resourcesRoot`, loaded, parsed and (with `checkTemplates`) checked against the
  // templates of the current engine. No file: nothing and no problem. Any problem: nothing, and the
  // problems appended to `problems`.
  static std::optional<LevelLayout> Read(const std::string& resourcesRoot, int level, bool checkTemplates,
                                         std::vector<std::string>& problems);
  // The same, shared: a file read before with the same bytes gives the layout parsed then (the
  // file is read and compared every time; the templates are checked every time).
  static std::shared_ptr<const LevelLayout> ReadShared(const std::string& resourcesRoot, int level,
                                                       bool checkTemplates, std::vector<std::string>& problems);

  // The whole load for the spawner: Read from the resources root, then built under `parent`.
  // No file: nullptr and no line. A refused file: nullptr, its problems logged as errors, the same
  // lines the data validator prints.
  static platform::GameObject* LoadAndBuild(int level, platform::Transform* parent,
                                            std::vector<Placed>* placed = nullptr);

  // For the data validator: the problems of every layout file 1..lastLevel present under
  // `resourcesRoot`; structure only unless `checkTemplates` (then as the game loads them).
  static std::vector<std::string> Validate(const std::string& resourcesRoot, int lastLevel, bool checkTemplates);
};

}  // namespace Brinehold::Skyvolt
