// Encryption: turns save texts into AES-256-ECB cipher text in Base64 and back, and numbers into
// text first (Base64 of their little-endian bytes), for the secure store.
//
// Key: the application identifier's first min(L - 1, 31) UTF-16 characters, padded on the right to
// 32 with the pad character, as ASCII bytes (a non-ASCII character becomes '?'); both come from
// PersistenceSettings and are read again on every call, so a changed setting takes effect at once.
// The same input always gives the same text.
//
// An empty string stands for "no text": encrypting or decrypting it gives "", decrypting it as a
// number gives 0 or false. Any other text that cannot be deciphered throws DecryptError.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Ecb.h"

namespace Zelk::Core::Data {

// Why a stored text could not be deciphered ("not Base64", "bad padding or wrong key", ...).
class DecryptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Encryption {
 public:
  // Builds the cipher from the current settings (done on first use and whenever a setting changed).
  static void SetupProvider();
  static platform::Aes256Ecb::Key BuildKey(std::string_view applicationIdentifier, char pad);

  static std::string EncryptString(std::string_view sourceString);
  static std::string DecryptString(std::string_view sourceString);

  static std::string EncryptBool(bool value);
  static std::string EncryptInt(int32_t value);
  static std::string EncryptUInt(uint32_t value);
  static std::string EncryptLong(int64_t value);
  static std::string EncryptULong(uint64_t value);
  static std::string EncryptFloat(float value);
  static std::string EncryptDouble(double value);

  // Read from the start of the deciphered bytes: longer values give their low bytes, shorter ones
  // throw. A boolean is true when its byte is not 0.
  static bool DecryptBool(std::string_view sourceString);
  static int32_t DecryptInt(std::string_view sourceString);
  static uint32_t DecryptUInt(std::string_view sourceString);
  static int64_t DecryptLong(std::string_view sourceString);
  static uint64_t DecryptULong(std::string_view sourceString);
  static float DecryptFloat(std::string_view sourceString);
  static double DecryptDouble(std::string_view sourceString);

 private:
  static const platform::Aes256Ecb& Provider();
};

}  // namespace Zelk::Core::Data
