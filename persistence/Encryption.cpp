/*
 * Turns strings and numbers into encrypted Base64 text and back. A number passes through two
 * layers: its little-endian bytes become Base64 text, and that text is encrypted as a string would
 * be; the readers undo the layers in reverse. Both string methods take their cipher from Provider,
 * which compares the cached state with the current settings and rebuilds it on a difference. That
 * state is one static object, so calls must not overlap on several threads.
 */
#include "persistence/Encryption.h"

#include <bit>
#include <cstring>
#include <vector>

#include "persistence/PersistenceSettings.h"
#include "persistence/Utf16.h"
#include "platform/crypto/Base64.h"

namespace Zelk::Core::Data {
namespace {

// The cipher and the settings it was built from; rebuilt when either setting differs.
struct ProviderState {
  std::unique_ptr<platform::Aes256Ecb> provider;
  std::string identifier;
  char pad = 0;
};

ProviderState& State() {
  static ProviderState state;
  return state;
}

// The int32_t 1 becomes bytes 01 00 00 00, then the text "AQAAAA==", and only that text is
// encrypted. T must be 1, 4 or 8 bytes wide, as bit_cast refuses to compile when the sizes differ.
template <typename T>
std::string EncryptNumber(T value) {
  uint8_t bytes[sizeof(T)];
  using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint8_t>>;
  const Bits bits = std::bit_cast<Bits>(value);
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(bits) >> (8 * i));
  return Encryption::EncryptString(platform::Base64::Encode(bytes, sizeof(T)));
}

// The first `size` little-endian bytes of the deciphered number; zero for an empty source.
uint64_t DecryptBits(std::string_view source, size_t size) {
  // An empty source deciphers to empty text, which holds no number and would end in a DecryptError
  // below, so zero has to be returned here.
  if (source.empty()) return 0;
  const std::string inner = Encryption::DecryptString(source);
  std::optional<std::vector<uint8_t>> bytes = platform::Base64::Decode(inner);
  if (!bytes) throw DecryptError("the deciphered value is not Base64");
  if (bytes->size() < size)
    throw DecryptError("the deciphered value has " + std::to_string(bytes->size()) + " bytes, " +
                       std::to_string(size) + " needed");
  uint64_t bits = 0;
  for (size_t i = 0; i < size; ++i) bits |= static_cast<uint64_t>((*bytes)[i]) << (8 * i);
  return bits;
}

}  // namespace

platform::Aes256Ecb::Key Encryption::BuildKey(std::string_view applicationIdentifier, char pad) {
  const std::u16string units = Utf16::FromUtf8(applicationIdentifier);
  // Without the empty test, size() - 1 would wrap round and 31 units would be read from an empty
  // string. Six units give 5 key bytes and 27 pads; 32 or more give 31 and one pad.
  const size_t take = units.empty() ? 0 : std::min<size_t>(units.size() - 1, 31);
  platform::Aes256Ecb::Key key;
  key.fill(static_cast<uint8_t>(pad));
  for (size_t i = 0; i < take; ++i) key[i] = units[i] < 0x80 ? static_cast<uint8_t>(units[i]) : '?';
  return key;
}

void Encryption::SetupProvider() {
  ProviderState& s = State();
  // The key is built from these stored copies, so Provider compares later settings with exactly
  // what the cipher was made from.
  s.identifier = PersistenceSettings::ApplicationIdentifier();
  s.pad = PersistenceSettings::PadCharacter();
  s.provider = std::make_unique<platform::Aes256Ecb>(BuildKey(s.identifier, s.pad));
}

// The reference lasts until the next rebuild, which destroys the cipher it points to; callers use
// it at once instead of keeping it.
const platform::Aes256Ecb& Encryption::Provider() {
  ProviderState& s = State();
  if (!s.provider || s.pad != PersistenceSettings::PadCharacter() ||
      s.identifier != PersistenceSettings::ApplicationIdentifier())
    SetupProvider();
  return *s.provider;
}

std::string Encryption::EncryptString(std::string_view sourceString) {
  if (sourceString.empty()) return {};
  const auto* data = reinterpret_cast<const uint8_t*>(sourceString.data());
  return platform::Base64::Encode(Provider().Encrypt(data, sourceString.size()));
}

std::string Encryption::DecryptString(std::string_view sourceString) {
  if (sourceString.empty()) return {};
  std::optional<std::vector<uint8_t>> cipher = platform::Base64::Decode(sourceString);
  if (!cipher) throw DecryptError("the text is not Base64");
  std::optional<std::vector<uint8_t>> plain = Provider().Decrypt(*cipher);
  if (!plain) throw DecryptError("the cipher text does not decipher (bad padding or another key)");
  std::string text(plain->begin(), plain->end());
  // Another key can, rarely, leave valid padding; what it yields is then almost never UTF-8.
  if (!Utf16::IsValidUtf8(text)) throw DecryptError("the deciphered text is not UTF-8 (another key?)");
  return text;
}

std::string Encryption::EncryptBool(bool value) { return EncryptNumber<uint8_t>(value ? 1 : 0); }
std::string Encryption::EncryptInt(int32_t value) { return EncryptNumber(value); }
std::string Encryption::EncryptUInt(uint32_t value) { return EncryptNumber(value); }
std::string Encryption::EncryptLong(int64_t value) { return EncryptNumber(value); }
std::string Encryption::EncryptULong(uint64_t value) { return EncryptNumber(value); }
std::string Encryption::EncryptFloat(float value) { return EncryptNumber(value); }
std::string Encryption::EncryptDouble(double value) { return EncryptNumber(value); }

bool Encryption::DecryptBool(std::string_view s) { return DecryptBits(s, 1) != 0; }
// Narrowing through uint32_t keeps the bit pattern: bytes FF FF FF FF give 0xFFFFFFFF and so -1.
int32_t Encryption::DecryptInt(std::string_view s) { return static_cast<int32_t>(static_cast<uint32_t>(DecryptBits(s, 4))); }
uint32_t Encryption::DecryptUInt(std::string_view s) { return static_cast<uint32_t>(DecryptBits(s, 4)); }
int64_t Encryption::DecryptLong(std::string_view s) { return static_cast<int64_t>(DecryptBits(s, 8)); }
uint64_t Encryption::DecryptULong(std::string_view s) { return DecryptBits(s, 8); }
float Encryption::DecryptFloat(std::string_view s) {
  return std::bit_cast<float>(static_cast<uint32_t>(DecryptBits(s, 4)));
}
double Encryption::DecryptDouble(std::string_view s) { return std::bit_cast<double>(DecryptBits(s, 8)); }

}  // namespace Zelk::Core::Data
