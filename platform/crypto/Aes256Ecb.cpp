#include "platform/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <memory>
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

std::vector<uint8_t> Aes256Ecb::Encrypt(const uint8_t* data, size_t size) const {
  std::vector<uint8_t> out(16 * (size / 16 + 1));
  Ctx ctx(EVP_CIPHER_CTX_new());
  int written = 0, last = 0;
  // With a fixed key and in-range sizes these calls only fail when memory runs out.
  if (!ctx || EVP_EncryptInit_ex2(ctx.get(), Cipher(), key_.data(), nullptr, nullptr) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    throw std::bad_alloc();
  out.resize(static_cast<size_t>(written + last));
  return out;
}

std::optional<std::vector<uint8_t>> Aes256Ecb::Decrypt(const uint8_t* data, size_t size) const {
  if (size == 0 || size % 16 != 0) return std::nullopt;
  std::vector<uint8_t> out(size + 16);
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex2(ctx.get(), Cipher(), key_.data(), nullptr, nullptr) != 1)
    throw std::bad_alloc();
  int written = 0, last = 0;
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) return std::nullopt;
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace platform
