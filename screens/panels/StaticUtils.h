// StaticUtils: small helpers the screens share.
//   SafeFormat("Level {0}", 3) -> "Level 3"; a format that does not fit its values ("{2}" with one
//     value, an unclosed brace) logs the formatting error and gives the key back unchanged.
//   Clear(transform) destroys every child object (at the end of the frame) and returns transform.
//   Ordinal(21) -> "21st": "st", "nd", "rd" for numbers ending in 1, 2, 3 except when the last two
//     digits are 11, 12, 13; every other number, and every negative number, takes "th".
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/Transform.h"

namespace Brinehold::Skyvolt {

class StaticUtils {
 public:
  template <class... Args>
  static std::string SafeFormat(std::string_view key, const Args&... objs) {
    try {
      return fmt::vformat(key, fmt::make_format_args(objs...));
    } catch (const std::exception& e) {
      LogFormatError(key, e.what());
      return std::string(key);
    }
  }
  static platform::Transform& Clear(platform::Transform& transform);
  static std::string Ordinal(long long number);

 private:
  static void LogFormatError(std::string_view key, const char* what);
};

}  // namespace Brinehold::Skyvolt
