#include "platform/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <new>

namespace platform {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Fetched once: an implicit fetch on every init costs more than the cipher itself for short texts.
const EVP_CIPHER* Cipher() {
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
  return cipher;
}

}  // namespace

// One context per direction, keyed once. Each call re-initialises its context with no cipher and no
// key, which keeps the expanded key and clears what the previous call left (a partial block, a
// failed padding check).
struct Aes256Ecb::Contexts {
  Ctx encrypt{EVP_CIPHER_CTX_new()};
  Ctx decrypt{EVP_CIPHER_CTX_new()};
};

Aes256Ecb::Aes256Ecb(const Key& key) : contexts_(std::make_unique<Contexts>()) {
  // With a fixed 32-byte key these calls only fail when memory runs out.
  if (!Cipher() || !contexts_->encrypt || !contexts_->decrypt ||
      EVP_EncryptInit_ex2(contexts_->encrypt.get(), Cipher(), key.data(), nullptr, nullptr) != 1 ||
      EVP_DecryptInit_ex2(contexts_->decrypt.get(), Cipher(), key.data(), nullptr, nullptr) != 1)
    throw std::bad_alloc();
}

Aes256Ecb::~Aes256Ecb() = default;

std::vector<uint8_t> Aes256Ecb::Encrypt(const uint8_t* data, size_t size) const {
  std::vector<uint8_t> out(16 * (size / 16 + 1));
  std::lock_guard lock(mutex_);
  EVP_CIPHER_CTX* ctx = contexts_->encrypt.get();
  int written = 0, last = 0;
  if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, nullptr, nullptr) != 1 ||
      EVP_EncryptUpdate(ctx, out.data(), &written, data, static_cast<int>(size)) != 1 ||
      EVP_EncryptFinal_ex(ctx, out.data() + written, &last) != 1)
    throw std::bad_alloc();
  out.resize(static_cast<size_t>(written + last));
  return out;
}

std::optional<std::vector<uint8_t>> Aes256Ecb::Decrypt(const uint8_t* data, size_t size) const {
  if (size == 0 || size % 16 != 0) return std::nullopt;
  std::vector<uint8_t> out(size + 16);
  std::lock_guard lock(mutex_);
  EVP_CIPHER_CTX* ctx = contexts_->decrypt.get();
  int written = 0, last = 0;
  if (EVP_DecryptInit_ex2(ctx, nullptr, nullptr, nullptr, nullptr) != 1) throw std::bad_alloc();
  if (EVP_DecryptUpdate(ctx, out.data(), &written, data, static_cast<int>(size)) != 1) return std::nullopt;
  if (EVP_DecryptFinal_ex(ctx, out.data() + written, &last) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace platform
