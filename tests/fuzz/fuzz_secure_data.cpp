// The secure store's reads on any stored entry. Rules: a read gives a value or SecureDataError (no
// other exception, no crash), never changes a stored entry, and a value read back writes back the
// same (read, write under another key, read again: the same value).
//
// Input: byte 0 chooses how the entry under the key "k" is kept (0: the rest as the stored text,
// 1: byte 1 as the type code followed by the rest enciphered, which reaches the value decoders;
// 2: an int entry; 3: a float entry).
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "persistence/Encryption.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/SecureData.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

namespace data = Zelk::Core::Data;
using data::SecureData;
using data::SecureDataError;

namespace {

enum class Colour { Red, Green, Blue };
constexpr std::pair<Colour, std::string_view> kColours[] = {{Colour::Red, "Red"}, {Colour::Green, "Green"}, {Colour::Blue, "Blue"}};

// A read under "k"; when it gives a value, that value written under "w" must read back the same.
template <typename T, typename Get, typename Set, typename Same>
void Check(const char* what, Get get, Set set, Same same) {
  T value;
  try {
    value = get("k");
  } catch (const SecureDataError&) {
    return;
  }
  set("w", value);
  T back = get("w");
  FUZZ_RULE(same(back, value), "%s: the value read did not come back after writing it", what);
}

template <typename T>
bool Bits(const T& a, const T& b) { return fuzz::SameBits(a, b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  fuzz::LogLines quiet;
  static const bool settings = (data::PersistenceSettings::Reset(), true);
  (void)settings;
  auto owned = std::make_unique<platform::MemoryStore>();
  platform::MemoryStore& store = *owned;
  platform::Prefs::Install(std::move(owned));

  const std::string name = SecureData::EncryptedKey("k");
  const std::string rest(reinterpret_cast<const char*>(bytes + 2), size - 2);
  switch (bytes[0] % 4) {
    case 0: store.SetString(name, std::string(1, static_cast<char>(bytes[1])) + rest); break;
    case 1: store.SetString(name, std::string(1, static_cast<char>(bytes[1])) + data::Encryption::EncryptString(rest)); break;
    case 2: store.SetInt(name, static_cast<int32_t>(size)); break;
    default: store.SetFloat(name, static_cast<float>(bytes[1])); break;
  }
  const auto before = fuzz::Snapshot(store);

  Check<bool>("bool", [](auto k) { return SecureData::GetBool(k, false); }, SecureData::SetBool, Bits<bool>);
  Check<int32_t>("int", [](auto k) { return SecureData::GetInt(k, 0); }, SecureData::SetInt, Bits<int32_t>);
  Check<uint32_t>("uint", [](auto k) { return SecureData::GetUInt(k, 0); }, SecureData::SetUInt, Bits<uint32_t>);
  Check<int64_t>("long", [](auto k) { return SecureData::GetLong(k, 0); }, SecureData::SetLong, Bits<int64_t>);
  Check<uint64_t>("ulong", [](auto k) { return SecureData::GetULong(k, 0); }, SecureData::SetULong, Bits<uint64_t>);
  Check<float>("float", [](auto k) { return SecureData::GetFloat(k, 0); }, SecureData::SetFloat, Bits<float>);
  Check<double>("double", [](auto k) { return SecureData::GetDouble(k, 0); }, SecureData::SetDouble, Bits<double>);
  Check<std::string>("string", [](auto k) { return SecureData::GetString(k, ""); }, SecureData::SetString,
                     [](const std::string& a, const std::string& b) { return a == b; });
  Check<data::DateTime>("date", [](auto k) { return SecureData::GetDateTime(k, data::DateTime{}); }, SecureData::SetDateTime,
                        [](const data::DateTime& a, const data::DateTime& b) { return a == b; });
  Check<data::TimeSpan>("duration", [](auto k) { return SecureData::GetTimeSpan(k, data::TimeSpan(0)); },
                        SecureData::SetTimeSpan, [](data::TimeSpan a, data::TimeSpan b) { return a == b; });
  Check<Colour>(
      "enumeration", [](auto k) { return SecureData::GetEnum(k, Colour::Red, SecureData::EnumNames<Colour>(kColours)); },
      [](auto k, Colour c) { SecureData::SetEnum(k, c, SecureData::EnumNames<Colour>(kColours)); },
      [](Colour a, Colour b) { return a == b; });

  store.DeleteKey(SecureData::EncryptedKey("w"));
  FUZZ_RULE(fuzz::Snapshot(store) == before, "a read changed the stored entries");
  platform::Prefs::Install(nullptr);
  return 0;
}
