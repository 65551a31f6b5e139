// Aes256Ecb: AES with a 256-bit key in electronic code book mode with PKCS#7 padding, over OpenSSL's
// EVP interface. Each 16-byte block is enciphered on its own with no initialisation vector, so the
// same bytes always give the same cipher text: this hides save values from casual reading and
// editing, it does not protect them from someone who has the key.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Aes256Ecb {
 public:
  using Key = std::array<uint8_t, 32>;

  explicit Aes256Ecb(const Key& key);
  ~Aes256Ecb();
  Aes256Ecb(const Aes256Ecb&) = delete;
  Aes256Ecb& operator=(const Aes256Ecb&) = delete;

  // Safe from any thread (calls on one object take turns). Always 16 x (floor(size / 16) + 1) bytes: the padding adds 1 to 16 bytes.
  std::vector<uint8_t> Encrypt(const uint8_t* data, size_t size) const;
  std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& plain) const { return Encrypt(plain.data(), plain.size()); }
  // The plain bytes, or nullopt when the input is not a whole number of blocks or its padding is
  // bad (the usual sign of a wrong key or edited cipher text).
  std::optional<std::vector<uint8_t>> Decrypt(const uint8_t* data, size_t size) const;
  std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& cipher) const {
    return Decrypt(cipher.data(), cipher.size());
  }

 private:
  struct Contexts;
  // The key schedule is expanded once per direction and reused for every call.
  std::unique_ptr<Contexts> contexts_;
  mutable std::mutex mutex_;
};

}  // namespace platform
