#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform {
namespace {

// Value of one alphabet character, or -1.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64::Encode(const uint8_t* data, size_t size) {
  std::string text(4 * ((size + 2) / 3), '\0');
  if (size == 0) return text;
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  // OpenSSL's block decoder skips whitespace and does not report the fill, so the shape of the text
  // is checked here first and the fill trimmed by hand.
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::vector<uint8_t>();
  size_t fill = 0;
  if (text.back() == '=') fill = text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i < text.size() - fill; ++i)
    if (Sextet(text[i]) < 0) return std::nullopt;
  if (fill > 0) {
    // Bits of the last character that fall past the data must be zero in a canonical text.
    int last = Sextet(text[text.size() - fill - 1]);
    if ((fill == 1 && (last & 0x03) != 0) || (fill == 2 && (last & 0x0F) != 0)) return std::nullopt;
  }
  std::vector<uint8_t> bytes(text.size() / 4 * 3);
  int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (decoded < 0 || static_cast<size_t>(decoded) != bytes.size()) return std::nullopt;
  bytes.resize(bytes.size() - fill);
  return bytes;
}

}  // namespace platform
