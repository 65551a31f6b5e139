// Base64: standard Base64 (RFC 4648 alphabet with + and /, "=" fill, no line breaks) over OpenSSL.
// Decoding is strict: a text that is not exactly what Encode would produce for some bytes (wrong
// length, a character outside the alphabet, misplaced or missing "=", whitespace, non-zero spare
// bits) is reported as invalid, never guessed at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
 public:
  static std::string Encode(const uint8_t* data, size_t size);
  static std::string Encode(const std::vector<uint8_t>& bytes) { return Encode(bytes.data(), bytes.size()); }
  static std::string Encode(std::string_view bytes) {
    return Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  // The decoded bytes, or nullopt when the text is not valid Base64 ("" decodes to no bytes).
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
