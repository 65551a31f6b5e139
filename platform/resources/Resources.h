// Resources: the game's designer data on disk. A resources path is a name such as "GameData/GameData"
// or "Levels/Level_3"; the file is <root>/<name>.json. Names never leave the root: ".." segments,
// absolute paths, backslashes and empty segments are refused with an error line.
// Object templates are loaded elsewhere (platform/resources/Templates.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Resources {
 public:
  // The resources folder (the app sets it from --resources). Default: "resources".
  static void SetRoot(std::string dir);
  static const std::string& Root();

  // "GameData/GameData" -> <root>/GameData/GameData.json.
  // Missing file: std::nullopt and no log line.
  // Malformed JSON: std::nullopt and one error line naming the file and the line and column.
  // A number too large for a double (1e400): std::nullopt and one error line naming the file, the
  // field that holds it ("objects[2].position[0]"), the line and the column.
  // Refused name: std::nullopt and one error line naming it.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);

  // Why a load gave nothing.
  struct LoadError {
    enum class Kind { None, Missing, Refused, Unreadable, Malformed, OutOfRange };
    Kind kind = Kind::None;
    std::string file;         // "GameData/GameData.json" (the name as given when refused)
    std::size_t line = 0;     // Malformed, OutOfRange: where the JSON breaks, 1-based
    std::size_t column = 0;   //   column in characters, 1-based
    std::string field;        // OutOfRange: the field holding the number ("PlaneData.data[3].year";
                              //   "(top)" for a document that is only the number)
    std::string explanation;  // Malformed: what the parser expected there; OutOfRange: what is wrong
    std::string message;      // the one line LoadJson logs ("" when Missing)

    // The problem as a designer-data line, "<file>: <field>: <problem>" ("(file)" as the field when
    // the whole file is at fault); "" when Missing or None.
    std::string Line() const;
  };

  // The same load from an explicit root, without logging; `error` (when given) says why nothing came.
  static std::optional<nlohmann::json> LoadJsonFrom(const std::string& root, std::string_view path,
                                                    LoadError* error);
  // The same, giving only the one-line message (empty when the file is missing).
  static std::optional<nlohmann::json> LoadJsonFrom(const std::string& root, std::string_view path,
                                                    std::string* error);

  // True when `path` is a resources name that stays inside the root.
  static bool IsValidPath(std::string_view path);

  // The file name shown in messages for a resources name: "GameData/GameData.json".
  static std::string FileName(std::string_view path);
};

}  // namespace platform
