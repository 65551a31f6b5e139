/*
 * Encodes typed values and arrays into entries of the key-value store and decodes them again.
 * Numeric array writers go through SetValue, which puts down a type byte and lets a converter
 * append each element; readers mirror this through GetValue, which checks the block before
 * converting. Single vectors, quaternions and colours are stored as Float arrays and share that
 * path, while boolean and string arrays lay out their own blocks. The converters take their
 * position from the static cursor idx, so Initialize must run before each conversion and two
 * conversions must not interleave.
 */
#include "persistence/PlayerPrefX.h"

#include <bit>
#include <exception>

#include "persistence/Utf16.h"
#include "platform/crypto/Base64.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"

// Every multi-byte number is written least significant byte first whatever the host, by shifting
// rather than copying memory, so the swap offsets of the format stay 0 on every platform.

namespace Zelk::Core::Data {

int PlayerPrefX::endianDiff1 = 0;
int PlayerPrefX::endianDiff2 = 0;
// Starts at 1 because byte 0 of a block holds the array type.
size_t PlayerPrefX::idx = 1;
uint8_t PlayerPrefX::byteBlock[4] = {0, 0, 0, 0};

namespace {

platform::KeyValueStore& Store() { return platform::Prefs::Store(); }

void LogCorrupt(std::string_view key) { platform::Log::Error("Corrupt preference file for " + std::string(key)); }

std::string Str(std::string_view s) { return std::string(s); }

}  // namespace

// The switch has no default, so a compiler can warn about an enumerator without a case. The return
// after it serves stored bytes outside the enum, which ShowArrayType casts as they come.
const char* PlayerPrefX::ArrayTypeName(ArrayType type) {
  switch (type) {
    case ArrayType::Float: return "Float";
    case ArrayType::Int32: return "Int32";
    case ArrayType::Bool: return "Bool";
    case ArrayType::String: return "String";
    case ArrayType::Vector2: return "Vector2";
    case ArrayType::Vector3: return "Vector3";
    case ArrayType::Quaternion: return "Quaternion";
    case ArrayType::Color: return "Color";
  }
  return "Unknown";
}

// ---- scalars

bool PlayerPrefX::SetBool(std::string_view name, bool value) {
  // Store errors derived from std::exception become false here; anything else thrown still reaches
  // the caller.
  try {
    Store().SetInt(name, value ? 1 : 0);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool PlayerPrefX::GetBool(std::string_view name) { return Store().GetInt(name) == 1; }

bool PlayerPrefX::GetBool(std::string_view name, bool defaultValue) {
  return Store().GetInt(name, defaultValue ? 1 : 0) == 1;
}

// Works on the unsigned pattern, so no sign bits are smeared by the shift. 4294967301 (2^32 + 5)
// splits into low 5 and high 1; -2 splits into low -2 and high -1.
void PlayerPrefX::SplitLong(int64_t input, int32_t& lowBits, int32_t& highBits) {
  const uint64_t bits = static_cast<uint64_t>(input);
  lowBits = static_cast<int32_t>(static_cast<uint32_t>(bits));
  highBits = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

void PlayerPrefX::SetLong(std::string_view key, int64_t value) {
  int32_t low, high;
  SplitLong(value, low, high);
  Store().SetInt(Str(key) + "_lowBits", low);
  Store().SetInt(Str(key) + "_highBits", high);
}

int64_t PlayerPrefX::GetLong(std::string_view key) { return GetLong(key, 0); }

int64_t PlayerPrefX::GetLong(std::string_view key, int64_t defaultValue) {
  int32_t lowDefault, highDefault;
  // Each half falls back on its own half of the default, so a key with neither entry yields
  // exactly defaultValue.
  SplitLong(defaultValue, lowDefault, highDefault);
  const int32_t low = Store().GetInt(Str(key) + "_lowBits", lowDefault);
  const int32_t high = Store().GetInt(Str(key) + "_highBits", highDefault);
  // The low half must pass through uint32_t: sign-extended, a low of -2 would fill the upper 32
  // bits with ones. With high 0 it correctly gives 4294967294.
  const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
  return static_cast<int64_t>(bits);
}

// ---- vectors, quaternions, colours: Float arrays of their components

bool PlayerPrefX::SetVector2(std::string_view key, glm::vec2 v) {
  const float c[] = {v.x, v.y};
  return SetFloatArray(key, c);
}
bool PlayerPrefX::SetVector3(std::string_view key, glm::vec3 v) {
  const float c[] = {v.x, v.y, v.z};
  return SetFloatArray(key, c);
}
bool PlayerPrefX::SetQuaternion(std::string_view key, glm::quat q) {
  // Spelled out by component, so the stored order stays x, y, z, w however glm lays out a
  // quaternion in memory; GetQuaternion relies on w being the fourth float.
  const float c[] = {q.x, q.y, q.z, q.w};
  return SetFloatArray(key, c);
}
bool PlayerPrefX::SetColor(std::string_view key, Color c) {
  const float v[] = {c.r, c.g, c.b, c.a};
  return SetFloatArray(key, v);
}

glm::vec2 PlayerPrefX::GetVector2(std::string_view key) {
  std::vector<float> f = GetFloatArray(key);
  // GetFloatArray returns an empty list for a missing, damaged or differently typed entry, so this
  // one size test covers them all. Components beyond the second are ignored. An entry written by
  // SetVector2Array carries another type byte and therefore reads as zero here.
  return f.size() < 2 ? glm::vec2(0) : glm::vec2(f[0], f[1]);
}
glm::vec3 PlayerPrefX::GetVector3(std::string_view key) {
  std::vector<float> f = GetFloatArray(key);
  return f.size() < 3 ? glm::vec3(0) : glm::vec3(f[0], f[1], f[2]);
}
glm::quat PlayerPrefX::GetQuaternion(std::string_view key) {
  std::vector<float> f = GetFloatArray(key);
  // glm's quaternion constructor takes w first.
  return f.size() < 4 ? glm::quat(1, 0, 0, 0) : glm::quat(f[3], f[0], f[1], f[2]);
}
PlayerPrefX::Color PlayerPrefX::GetColor(std::string_view key) {
  std::vector<float> f = GetFloatArray(key);
  return f.size() < 4 ? Color(0) : Color(f[0], f[1], f[2], f[3]);
}

glm::vec2 PlayerPrefX::GetVector2(std::string_view key, glm::vec2 d) { return Store().HasKey(key) ? GetVector2(key) : d; }
glm::vec3 PlayerPrefX::GetVector3(std::string_view key, glm::vec3 d) { return Store().HasKey(key) ? GetVector3(key) : d; }
glm::quat PlayerPrefX::GetQuaternion(std::string_view key, glm::quat d) {
  return Store().HasKey(key) ? GetQuaternion(key) : d;
}
PlayerPrefX::Color PlayerPrefX::GetColor(std::string_view key, Color d) { return Store().HasKey(key) ? GetColor(key) : d; }

// ---- the cursor and the scratch buffer

void PlayerPrefX::Initialize() {
  endianDiff1 = 0;
  endianDiff2 = 0;
  idx = 1;
}

// Writes at the cursor and moves it on by 4, so successive calls fill the block in order; the
// caller must have sized the block beforehand. 258 (0x102) is stored as 02 01 00 00.
void PlayerPrefX::ConvertInt32ToBytes(int32_t value, Bytes& bytes) {
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) byteBlock[i] = static_cast<uint8_t>(bits >> (8 * i));
  ConvertTo4Bytes(bytes);
}

// Mirror of ConvertInt32ToBytes. The block must hold 4 more bytes from the cursor on; the readers
// make sure of that from the block's size before the first call.
int32_t PlayerPrefX::ConvertBytesToInt32(const Bytes& bytes) {
  ConvertFrom4Bytes(bytes);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(byteBlock[i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

// Stores the exact bit pattern rather than a converted number: 1.0f is 0x3F800000 and becomes 00
// 00 80 3F.
void PlayerPrefX::ConvertFloatToBytes(float value, Bytes& bytes) {
  ConvertInt32ToBytes(static_cast<int32_t>(std::bit_cast<uint32_t>(value)), bytes);
}

float PlayerPrefX::ConvertBytesToFloat(const Bytes& bytes) {
  return std::bit_cast<float>(static_cast<uint32_t>(ConvertBytesToInt32(bytes)));
}

void PlayerPrefX::ConvertTo4Bytes(Bytes& bytes) {
  for (int i = 0; i < 4; ++i) bytes[idx + i] = byteBlock[i];
  idx += 4;
}

// Moves the same cursor as the writing side, which is why reading and writing cannot be mixed
// within one conversion.
void PlayerPrefX::ConvertFrom4Bytes(const Bytes& bytes) {
  for (int i = 0; i < 4; ++i) byteBlock[i] = bytes[idx + i];
  idx += 4;
}

bool PlayerPrefX::SaveBytes(std::string_view key, const Bytes& bytes) {
  try {
    Store().SetString(key, platform::Base64::Encode(bytes));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Logs the failure itself, so callers just return on nullopt and the one-line-per-refusal rule
// holds.
std::optional<PlayerPrefX::Bytes> PlayerPrefX::DecodeEntry(std::string_view key, std::string_view text) {
  std::optional<Bytes> bytes = platform::Base64::Decode(text);
  if (!bytes) LogCorrupt(key);
  return bytes;
}

// ---- numeric arrays

template <typename T>
bool PlayerPrefX::SetValue(std::string_view key, std::span<const T> array, ArrayType arrayType, int vectorNumber,
                           ConvertFrom<T> convert) {
  // One type byte plus 4 bytes per component: three Vector2 take 1 + 2 * 3 * 4 = 25 bytes. An
  // empty array still stores its type byte and reads back as an empty list.
  Bytes bytes(1 + static_cast<size_t>(vectorNumber) * array.size() * 4);
  bytes[0] = static_cast<uint8_t>(arrayType);
  // Without this reset the cursor would carry on from the previous conversion and write past the
  // end of the block.
  Initialize();
  for (size_t i = 0; i < array.size(); ++i) convert(array, bytes, i);
  return SaveBytes(key, bytes);
}

// Appends to list only after every check has passed, so a refused entry leaves it as it was. A
// missing key returns without a log line; the other refusals log one.
template <typename T>
void PlayerPrefX::GetValue(std::string_view key, std::vector<T>& list, ArrayType arrayType, int vectorNumber,
                           ConvertTo<T> convert) {
  if (!Store().HasKey(key)) return;
  std::optional<Bytes> bytes = DecodeEntry(key, Store().GetString(key));
  if (!bytes) return;
  const size_t elementBytes = static_cast<size_t>(vectorNumber) * 4;
  // The empty test has to come first, since size() - 1 would wrap round on an empty block. For
  // Vector3 an element is 12 bytes: a 25-byte block holds two, while 27 bytes leave a remainder of
  // 2 and are refused.
  if (bytes->empty() || (bytes->size() - 1) % elementBytes != 0) {
    LogCorrupt(key);
    return;
  }
  // Runs after the size check, which decides the message for a wrong type. Read as Vector3, a
  // block of three Vector2 (24 data bytes) gets this line, but a block of one (8 data bytes) is
  // already reported as corrupt.
  if ((*bytes)[0] != static_cast<uint8_t>(arrayType)) {
    platform::Log::Error(Str(key) + " is not a " + ArrayTypeName(arrayType) + " array");
    return;
  }
  Initialize();
  // No count is stored for numeric arrays; it follows from the block's length.
  const size_t count = (bytes->size() - 1) / elementBytes;
  list.reserve(list.size() + count);
  for (size_t i = 0; i < count; ++i) convert(list, *bytes);
}

// The index i selects the source element only; the target position comes from the cursor. Each
// converter must write exactly as many components as the vectorNumber its setter passes, or the
// block would overflow or end in unused zeros.
void PlayerPrefX::ConvertFromInt(std::span<const int32_t> a, Bytes& b, size_t i) { ConvertInt32ToBytes(a[i], b); }
void PlayerPrefX::ConvertFromFloat(std::span<const float> a, Bytes& b, size_t i) { ConvertFloatToBytes(a[i], b); }
void PlayerPrefX::ConvertFromVector2(std::span<const glm::vec2> a, Bytes& b, size_t i) {
  ConvertFloatToBytes(a[i].x, b);
  ConvertFloatToBytes(a[i].y, b);
}
void PlayerPrefX::ConvertFromVector3(std::span<const glm::vec3> a, Bytes& b, size_t i) {
  ConvertFloatToBytes(a[i].x, b);
  ConvertFloatToBytes(a[i].y, b);
  ConvertFloatToBytes(a[i].z, b);
}
void PlayerPrefX::ConvertFromQuaternion(std::span<const glm::quat> a, Bytes& b, size_t i) {
  ConvertFloatToBytes(a[i].x, b);
  ConvertFloatToBytes(a[i].y, b);
  ConvertFloatToBytes(a[i].z, b);
  ConvertFloatToBytes(a[i].w, b);
}
void PlayerPrefX::ConvertFromColor(std::span<const Color> a, Bytes& b, size_t i) {
  ConvertFloatToBytes(a[i].r, b);
  ConvertFloatToBytes(a[i].g, b);
  ConvertFloatToBytes(a[i].b, b);
  ConvertFloatToBytes(a[i].a, b);
}

void PlayerPrefX::ConvertToInt(std::vector<int32_t>& l, const Bytes& b) { l.push_back(ConvertBytesToInt32(b)); }
void PlayerPrefX::ConvertToFloat(std::vector<float>& l, const Bytes& b) { l.push_back(ConvertBytesToFloat(b)); }
void PlayerPrefX::ConvertToVector2(std::vector<glm::vec2>& l, const Bytes& b) {
  // Named locals fix the reading order. Each call moves the cursor, and the order in which
  // function arguments are evaluated is unspecified, so passing the calls straight to emplace_back
  // could swap x and y.
  const float x = ConvertBytesToFloat(b);
  const float y = ConvertBytesToFloat(b);
  l.emplace_back(x, y);
}
void PlayerPrefX::ConvertToVector3(std::vector<glm::vec3>& l, const Bytes& b) {
  const float x = ConvertBytesToFloat(b);
  const float y = ConvertBytesToFloat(b);
  const float z = ConvertBytesToFloat(b);
  l.emplace_back(x, y, z);
}
void PlayerPrefX::ConvertToQuaternion(std::vector<glm::quat>& l, const Bytes& b) {
  const float x = ConvertBytesToFloat(b);
  const float y = ConvertBytesToFloat(b);
  const float z = ConvertBytesToFloat(b);
  const float w = ConvertBytesToFloat(b);
  // Read last but passed first, because glm's constructor expects w in front.
  l.emplace_back(w, x, y, z);
}
void PlayerPrefX::ConvertToColor(std::vector<Color>& l, const Bytes& b) {
  const float r = ConvertBytesToFloat(b);
  const float g = ConvertBytesToFloat(b);
  const float bl = ConvertBytesToFloat(b);
  const float a = ConvertBytesToFloat(b);
  l.emplace_back(r, g, bl, a);
}

// The type, the component count and the converter belong together here and must match those in the
// getter of the same type, or stored entries would be refused or misread.
bool PlayerPrefX::SetIntArray(std::string_view key, std::span<const int32_t> a) {
  return SetValue<int32_t>(key, a, ArrayType::Int32, 1, ConvertFromInt);
}
bool PlayerPrefX::SetFloatArray(std::string_view key, std::span<const float> a) {
  return SetValue<float>(key, a, ArrayType::Float, 1, ConvertFromFloat);
}
bool PlayerPrefX::SetVector2Array(std::string_view key, std::span<const glm::vec2> a) {
  return SetValue<glm::vec2>(key, a, ArrayType::Vector2, 2, ConvertFromVector2);
}
bool PlayerPrefX::SetVector3Array(std::string_view key, std::span<const glm::vec3> a) {
  return SetValue<glm::vec3>(key, a, ArrayType::Vector3, 3, ConvertFromVector3);
}
bool PlayerPrefX::SetQuaternionArray(std::string_view key, std::span<const glm::quat> a) {
  return SetValue<glm::quat>(key, a, ArrayType::Quaternion, 4, ConvertFromQuaternion);
}
bool PlayerPrefX::SetColorArray(std::string_view key, std::span<const Color> a) {
  return SetValue<Color>(key, a, ArrayType::Color, 4, ConvertFromColor);
}

std::vector<int32_t> PlayerPrefX::GetIntArray(std::string_view key) {
  std::vector<int32_t> l;
  GetValue<int32_t>(key, l, ArrayType::Int32, 1, ConvertToInt);
  return l;
}
std::vector<float> PlayerPrefX::GetFloatArray(std::string_view key) {
  std::vector<float> l;
  GetValue<float>(key, l, ArrayType::Float, 1, ConvertToFloat);
  return l;
}
std::vector<glm::vec2> PlayerPrefX::GetVector2Array(std::string_view key) {
  std::vector<glm::vec2> l;
  GetValue<glm::vec2>(key, l, ArrayType::Vector2, 2, ConvertToVector2);
  return l;
}
std::vector<glm::vec3> PlayerPrefX::GetVector3Array(std::string_view key) {
  std::vector<glm::vec3> l;
  GetValue<glm::vec3>(key, l, ArrayType::Vector3, 3, ConvertToVector3);
  return l;
}
std::vector<glm::quat> PlayerPrefX::GetQuaternionArray(std::string_view key) {
  std::vector<glm::quat> l;
  GetValue<glm::quat>(key, l, ArrayType::Quaternion, 4, ConvertToQuaternion);
  return l;
}
std::vector<PlayerPrefX::Color> PlayerPrefX::GetColorArray(std::string_view key) {
  std::vector<Color> l;
  GetValue<Color>(key, l, ArrayType::Color, 4, ConvertToColor);
  return l;
}

namespace {

// HasKey alone decides: an entry that exists but is refused gives the reader's empty list, not the
// defaults. T is named by each caller, and read is the matching one-argument getter.
template <typename T, typename Read>
std::vector<T> OrDefault(std::string_view key, const T& defaultValue, int defaultSize, Read read) {
  if (platform::Prefs::Store().HasKey(key)) return read(key);
  // A negative size is treated as 0; cast directly to size_t it would become a huge element count.
  return std::vector<T>(defaultSize > 0 ? static_cast<size_t>(defaultSize) : 0, defaultValue);
}

}  // namespace

std::vector<int32_t> PlayerPrefX::GetIntArray(std::string_view key, int32_t d, int n) {
  // The lambda picks the one-argument overload; the bare name GetIntArray is overloaded and could
  // not be deduced as Read.
  return OrDefault<int32_t>(key, d, n, [](std::string_view k) { return GetIntArray(k); });
}
std::vector<float> PlayerPrefX::GetFloatArray(std::string_view key, float d, int n) {
  return OrDefault<float>(key, d, n, [](std::string_view k) { return GetFloatArray(k); });
}
std::vector<glm::vec2> PlayerPrefX::GetVector2Array(std::string_view key, glm::vec2 d, int n) {
  return OrDefault<glm::vec2>(key, d, n, [](std::string_view k) { return GetVector2Array(k); });
}
std::vector<glm::vec3> PlayerPrefX::GetVector3Array(std::string_view key, glm::vec3 d, int n) {
  return OrDefault<glm::vec3>(key, d, n, [](std::string_view k) { return GetVector3Array(k); });
}
std::vector<glm::quat> PlayerPrefX::GetQuaternionArray(std::string_view key, glm::quat d, int n) {
  return OrDefault<glm::quat>(key, d, n, [](std::string_view k) { return GetQuaternionArray(k); });
}
std::vector<PlayerPrefX::Color> PlayerPrefX::GetColorArray(std::string_view key, Color d, int n) {
  return OrDefault<Color>(key, d, n, [](std::string_view k) { return GetColorArray(k); });
}
std::vector<bool> PlayerPrefX::GetBoolArray(std::string_view key, bool d, int n) {
  return OrDefault<bool>(key, d, n, [](std::string_view k) { return GetBoolArray(k); });
}
std::vector<std::string> PlayerPrefX::GetStringArray(std::string_view key, std::string_view d, int n) {
  return OrDefault<std::string>(key, std::string(d), n, [](std::string_view k) { return GetStringArray(k); });
}

// ---- boolean arrays

bool PlayerPrefX::SetBoolArray(std::string_view key, const std::vector<bool>& array) {
  // Rounds the bits up to whole bytes after the 5 header bytes: 10 elements take (10 + 7) / 8 + 5
  // = 7 bytes, none take 5. The vector starts zeroed, so only true elements need a bit set;
  // element 9 is bit 1 of byte 6.
  Bytes bytes((array.size() + 7) / 8 + 5);
  bytes[0] = static_cast<uint8_t>(ArrayType::Bool);
  for (size_t i = 0; i < array.size(); ++i)
    if (array[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  // Puts the cursor at 1, so the count lands in bytes 1 to 4, between the type byte and the bits.
  Initialize();
  ConvertInt32ToBytes(static_cast<int32_t>(array.size()), bytes);
  return SaveBytes(key, bytes);
}

std::vector<bool> PlayerPrefX::GetBoolArray(std::string_view key) {
  if (!Store().HasKey(key)) return {};
  std::optional<Bytes> bytes = DecodeEntry(key, Store().GetString(key));
  if (!bytes) return {};
  // Type byte and count need 5 bytes; the count read and the size() - 5 below depend on this.
  if (bytes->size() < 5) {
    LogCorrupt(key);
    return {};
  }
  if ((*bytes)[0] != static_cast<uint8_t>(ArrayType::Bool)) {
    platform::Log::Error(Str(key) + " is not a boolean array");
    return {};
  }
  Initialize();
  const int32_t count = ConvertBytesToInt32(*bytes);
  // Our writer always stores every bit of the count; a count that is negative or larger than the
  // stored bits comes from a damaged entry and would otherwise allocate up to 2^31 elements.
  if (count < 0 || static_cast<size_t>(count) > (bytes->size() - 5) * 8) {
    LogCorrupt(key);
    return {};
  }
  // Sized by the count and not by the stored bytes, so the spare bits of the last byte never
  // become elements.
  std::vector<bool> out(static_cast<size_t>(count));
  for (size_t i = 0; i < out.size(); ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8)) & 1;
  return out;
}

// ---- string arrays

bool PlayerPrefX::SetStringArray(std::string_view key, std::span<const std::optional<std::string>> array) {
  // One type byte and one length byte per string. For "ab" and "c" the block is 03 02 01, and the
  // entry becomes "AwIB|abc".
  Bytes bytes(array.size() + 1);
  bytes[0] = static_cast<uint8_t>(ArrayType::String);
  Initialize();
  std::string joined;
  // All strings are checked before the store is touched, so a refusal leaves the earlier entry in
  // place.
  for (const std::optional<std::string>& entry : array) {
    if (!entry) {
      platform::Log::Error("Can't save null entries in the string array when setting " + Str(key));
      return false;
    }
    // Counted in UTF-16 units, not UTF-8 bytes, and held to 255 because the length must fit one
    // byte.
    const size_t length = Utf16::Length(*entry);
    if (length > 255) {
      platform::Log::Error("Strings cannot be longer than 255 characters when setting " + Str(key));
      return false;
    }
    bytes[idx++] = static_cast<uint8_t>(length);
    joined += *entry;
  }
  try {
    // The Base64 alphabet has no '|', so the first bar is the separator even when the strings
    // contain bars themselves.
    Store().SetString(key, platform::Base64::Encode(bytes) + "|" + joined);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Copies the strings into optionals to share the checks above; none of these entries can be null.
bool PlayerPrefX::SetStringArray(std::string_view key, std::span<const std::string> array) {
  std::vector<std::optional<std::string>> entries(array.begin(), array.end());
  return SetStringArray(key, std::span<const std::optional<std::string>>(entries));
}

std::vector<std::string> PlayerPrefX::GetStringArray(std::string_view key) {
  if (!Store().HasKey(key)) return {};
  const std::string text = Store().GetString(key);
  const size_t bar = text.find('|');
  // Even an empty array has its type byte, which takes a full Base64 group of 4 characters, so a
  // bar any earlier cannot belong to a valid entry.
  if (bar == std::string::npos || bar < 4) {
    LogCorrupt(key);
    return {};
  }
  std::optional<Bytes> bytes = DecodeEntry(key, std::string_view(text).substr(0, bar));
  if (!bytes) return {};
  if (bytes->empty() || (*bytes)[0] != static_cast<uint8_t>(ArrayType::String)) {
    platform::Log::Error(Str(key) + " is not a string array");
    return {};
  }
  Initialize();
  // The stored lengths count UTF-16 units, so the text is cut in that form; cutting the UTF-8
  // bytes by them would split or shift non-ASCII characters.
  const std::u16string units = Utf16::FromUtf8(std::string_view(text).substr(bar + 1));
  std::vector<std::string> out;
  out.reserve(bytes->size() - 1);
  size_t position = 0;
  for (size_t i = 1; i < bytes->size(); ++i) {
    // The cursor and i both start at 1 and advance together, one length byte per string.
    const size_t length = (*bytes)[idx++];
    // Tested before the cut, so a length reaching past the text refuses the whole entry, and
    // strings already collected are dropped. Text left over after the last length is ignored.
    if (position + length > units.size()) {
      LogCorrupt(key);
      return {};
    }
    out.push_back(Utf16::ToUtf8(std::u16string_view(units).substr(position, length)));
    position += length;
  }
  return out;
}

// ---- diagnostics

void PlayerPrefX::ShowArrayType(std::string_view key) {
  std::string text = Store().GetString(key);
  const size_t bar = text.find('|');
  if (bar != std::string::npos) text.resize(bar);  // a string array's block sits before the bar
  std::optional<Bytes> bytes = DecodeEntry(key, text);
  // Bad Base64 has already been logged by DecodeEntry; an empty block has no type byte to report
  // and ends quietly.
  if (!bytes || bytes->empty()) return;
  platform::Log::Info(Str(key) + " is a " + ArrayTypeName(static_cast<ArrayType>((*bytes)[0])) + " array");
}

}  // namespace Zelk::Core::Data
