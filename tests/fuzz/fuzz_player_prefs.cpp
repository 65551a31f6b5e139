// The extended preferences' getters on any stored entries. Rules: a read never changes a stored
// entry, and a value read back writes back the same (reading what was written gives it again).
//
// Input: byte 0 chooses which entries exist under the key "k" (bit 0: a text entry of the rest,
// bit 1: an int entry, bit 2: a float entry, bit 3/4: the int halves "k_lowBits"/"k_highBits",
// bit 5: the text entry is the Base64 of the rest, so that the block format itself is explored).
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "persistence/PlayerPrefX.h"
#include "platform/crypto/Base64.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

using Zelk::Core::Data::PlayerPrefX;

namespace {

int32_t IntFrom(const uint8_t* data, size_t size, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && at + i < size; ++i) v |= static_cast<uint32_t>(data[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}

template <typename T>
bool SameList(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!fuzz::SameBits(a[i], b[i])) return false;
  return true;
}

// Reads an array under "k"; when the read gave something, writes it under "w" and reads it back.
template <typename T, typename Set>
void RoundTrip(const char* what, std::vector<T> (*get)(std::string_view), Set set) {
  const std::vector<T> read = get("k");
  if (read.empty()) return;
  if (!set("w", std::span<const T>(read))) return;
  FUZZ_RULE(SameList(get("w"), read), "%s array: read %zu elements, wrote them, read back others", what, read.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::LogLines quiet;
  auto owned = std::make_unique<platform::MemoryStore>();
  platform::MemoryStore& store = *owned;
  platform::Prefs::Install(std::move(owned));

  const uint8_t flags = data[0];
  const uint8_t* rest = data + 1;
  const size_t restSize = size - 1;
  const std::string text(reinterpret_cast<const char*>(rest), restSize);
  if (flags & 1) store.SetString("k", (flags & 32) ? platform::Base64::Encode(rest, restSize) : text);
  if (flags & 2) store.SetInt("k", IntFrom(rest, restSize, 0));
  if (flags & 4) {
    float f;
    const int32_t bits = IntFrom(rest, restSize, 0);
    std::memcpy(&f, &bits, 4);
    store.SetFloat("k", f);
  }
  if (flags & 8) store.SetInt("k_lowBits", IntFrom(rest, restSize, 4));
  if (flags & 16) store.SetInt("k_highBits", IntFrom(rest, restSize, 8));
  const auto before = fuzz::Snapshot(store);

  // Scalars and vectors.
  const int64_t longValue = PlayerPrefX::GetLong("k");
  PlayerPrefX::GetLong("k", -7);
  PlayerPrefX::GetBool("k");
  PlayerPrefX::GetBool("k", true);
  const glm::vec2 v2 = PlayerPrefX::GetVector2("k");
  const glm::vec3 v3 = PlayerPrefX::GetVector3("k");
  const glm::quat q = PlayerPrefX::GetQuaternion("k");
  const PlayerPrefX::Color c = PlayerPrefX::GetColor("k");
  PlayerPrefX::GetVector3("k", glm::vec3(1, 2, 3));
  PlayerPrefX::GetColor("k", PlayerPrefX::Color(1));
  PlayerPrefX::ShowArrayType("k");

  // Arrays, plain and with defaults.
  PlayerPrefX::GetIntArray("k", 3, 4);
  PlayerPrefX::GetFloatArray("k", 0.5f, 2);
  PlayerPrefX::GetBoolArray("k", true, 3);
  PlayerPrefX::GetStringArray("k", "x", 2);
  PlayerPrefX::GetVector2Array("k", glm::vec2(1), 2);
  PlayerPrefX::GetQuaternionArray("k", glm::quat(1, 0, 0, 0), 2);
  const std::vector<bool> bools = PlayerPrefX::GetBoolArray("k");
  const std::vector<std::string> strings = PlayerPrefX::GetStringArray("k");

  FUZZ_RULE(fuzz::Snapshot(store) == before, "a read changed the stored entries");

  // What was read writes back the same.
  RoundTrip<int32_t>("int", PlayerPrefX::GetIntArray,
                     [](std::string_view k, std::span<const int32_t> a) { return PlayerPrefX::SetIntArray(k, a); });
  RoundTrip<float>("float", PlayerPrefX::GetFloatArray,
                   [](std::string_view k, std::span<const float> a) { return PlayerPrefX::SetFloatArray(k, a); });
  RoundTrip<glm::vec2>("Vector2", PlayerPrefX::GetVector2Array,
                       [](std::string_view k, std::span<const glm::vec2> a) { return PlayerPrefX::SetVector2Array(k, a); });
  RoundTrip<glm::vec3>("Vector3", PlayerPrefX::GetVector3Array,
                       [](std::string_view k, std::span<const glm::vec3> a) { return PlayerPrefX::SetVector3Array(k, a); });
  RoundTrip<glm::quat>("Quaternion", PlayerPrefX::GetQuaternionArray, [](std::string_view k, std::span<const glm::quat> a) {
    return PlayerPrefX::SetQuaternionArray(k, a);
  });
  RoundTrip<PlayerPrefX::Color>("Color", PlayerPrefX::GetColorArray,
                                [](std::string_view k, std::span<const PlayerPrefX::Color> a) {
                                  return PlayerPrefX::SetColorArray(k, a);
                                });
  PlayerPrefX::SetLong("w", longValue);
  FUZZ_RULE(PlayerPrefX::GetLong("w") == longValue, "64-bit value %lld did not come back", static_cast<long long>(longValue));
  if (PlayerPrefX::SetVector2("w2", v2)) FUZZ_RULE(fuzz::SameBits(PlayerPrefX::GetVector2("w2"), v2), "Vector2");
  if (PlayerPrefX::SetVector3("w3", v3)) FUZZ_RULE(fuzz::SameBits(PlayerPrefX::GetVector3("w3"), v3), "Vector3");
  if (PlayerPrefX::SetQuaternion("wq", q)) FUZZ_RULE(fuzz::SameBits(PlayerPrefX::GetQuaternion("wq"), q), "Quaternion");
  if (PlayerPrefX::SetColor("wc", c)) FUZZ_RULE(fuzz::SameBits(PlayerPrefX::GetColor("wc"), c), "Color");
  if (!bools.empty() && PlayerPrefX::SetBoolArray("wb", bools))
    FUZZ_RULE(PlayerPrefX::GetBoolArray("wb") == bools, "bool array of %zu", bools.size());
  if (!strings.empty() && PlayerPrefX::SetStringArray("ws", std::span<const std::string>(strings)))
    FUZZ_RULE(PlayerPrefX::GetStringArray("ws") == strings, "string array of %zu", strings.size());

  platform::Prefs::Install(nullptr);
  return 0;
}
