// DebugLevel: the testers' level picker. Only testers' builds have it: its panel removes itself
// when the framework's cheat switch is off. This class holds the picker's logic; the panel of the
// screens calls Apply with the text of its input field.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Brinehold::Skyvolt {

class DebugLevel {
 public:
  int levelMax = 20;  // highest level the picker stores

  // The text as a decimal 32-bit number: an optional sign, digits, spaces around allowed.
  // Anything else (letters, a fraction, a number past 32 bits, empty text) gives nothing.
  static std::optional<int> ParseLevel(std::string_view text);
  // n above levelMax becomes levelMax; then below 0 becomes 0.
  int ClampLevel(int n) const;
  // Parses `text`; when it is a number, stores the clamped level with `setLevel` (the save's
  // "CurrentLevel") and then reloads the scene with `reloadScene`, which starts the game over at
  // that level. Returns the level stored, or nothing (and calls neither) when the text is no number.
  std::optional<int> Apply(std::string_view text, const std::function<void(int)>& setLevel,
                           const std::function<void()>& reloadScene) const;
};

}  // namespace Brinehold::Skyvolt
