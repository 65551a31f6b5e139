// Utf16: moves text between the UTF-8 the game keeps and the UTF-16 code units that the save format
// counts (string array lengths, the cipher key's characters). Invalid UTF-8 bytes and unpaired
// surrogates become U+FFFD, so conversion never fails.
#pragma once

#include <string>
#include <string_view>

namespace Zelk::Core::Data {

class Utf16 {
 public:
  static std::u16string FromUtf8(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
  // Number of UTF-16 code units of the text (a character beyond U+FFFF counts 2).
  static size_t Length(std::string_view utf8) { return FromUtf8(utf8).size(); }
  // Whether the bytes are well-formed UTF-8.
  static bool IsValidUtf8(std::string_view bytes);
};

}  // namespace Zelk::Core::Data
