// PlayerPrefX: extended preferences on top of the engine's key-value store (platform::Prefs):
// booleans, 64-bit integers, vectors, quaternions, colours and typed arrays, each kept as one or two
// ordinary entries. The stored encodings are part of the save format and read back by every later
// version of the game:
//   bool        int entry K: 1 or 0
//   64-bit      int entries K + "_lowBits" and K + "_highBits" (bit patterns of the halves)
//   vectors     a Float array of their components (x, y[, z[, w]] / r, g, b, a)
//   numeric []  string entry K: Base64 of [type byte][4 little-endian bytes per component...]
//   bool []     string entry K: Base64 of [2][count, 4 bytes LE][bits, element i at bit i % 8 of byte i / 8]
//   string []   string entry K: Base64([3][length of each string in UTF-16 units]) + "|" + the strings
//
// Refusals log one error line (texts below) and read as empty, zero or identity; the stored entry is
// never touched by a read. Main thread only: the conversion cursor is shared static state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Zelk::Core::Data {

class PlayerPrefX {
 public:
  // The first byte of every array block. Names appear in log lines exactly as spelled here.
  enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };
  using Color = glm::vec4;  // r, g, b, a

  static const char* ArrayTypeName(ArrayType type);

  // Scalars. Writers that return bool report false when the store refused the write.
  static bool SetBool(std::string_view name, bool value);
  static bool GetBool(std::string_view name);  // true exactly when the stored int is 1
  static bool GetBool(std::string_view name, bool defaultValue);
  static void SetLong(std::string_view key, int64_t value);  // a store error reaches the caller
  static int64_t GetLong(std::string_view key);              // a missing half reads as 0
  static int64_t GetLong(std::string_view key, int64_t defaultValue);  // ... as defaultValue's half
  static void SplitLong(int64_t input, int32_t& lowBits, int32_t& highBits);

  static bool SetVector2(std::string_view key, glm::vec2 value);
  static bool SetVector3(std::string_view key, glm::vec3 value);
  static bool SetQuaternion(std::string_view key, glm::quat value);
  static bool SetColor(std::string_view key, Color value);
  // Too few stored components give (0, 0), (0, 0, 0), identity (0, 0, 0, 1) and (0, 0, 0, 0).
  static glm::vec2 GetVector2(std::string_view key);
  static glm::vec3 GetVector3(std::string_view key);
  static glm::quat GetQuaternion(std::string_view key);
  static Color GetColor(std::string_view key);
  // With a default: the one-argument read when the key exists (even if it fails), else the default.
  static glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue);
  static glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue);
  static glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue);
  static Color GetColor(std::string_view key, Color defaultValue);

  // Arrays. Writers: false when the store refused the write (string arrays: also on a refusal).
  static bool SetIntArray(std::string_view key, std::span<const int32_t> array);
  static bool SetFloatArray(std::string_view key, std::span<const float> array);
  static bool SetVector2Array(std::string_view key, std::span<const glm::vec2> array);
  static bool SetVector3Array(std::string_view key, std::span<const glm::vec3> array);
  static bool SetQuaternionArray(std::string_view key, std::span<const glm::quat> array);
  static bool SetColorArray(std::string_view key, std::span<const Color> array);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& array);
  // Each string at most 255 UTF-16 code units; a null entry (nullopt) or a longer string writes nothing.
  static bool SetStringArray(std::string_view key, std::span<const std::optional<std::string>> array);
  static bool SetStringArray(std::string_view key, std::span<const std::string> array);

  // Empty when the key is missing or the entry is refused.
  static std::vector<int32_t> GetIntArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<glm::vec2> GetVector2Array(std::string_view key);
  static std::vector<glm::vec3> GetVector3Array(std::string_view key);
  static std::vector<glm::quat> GetQuaternionArray(std::string_view key);
  static std::vector<Color> GetColorArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key);
  // The one-argument read when the key exists (even if it fails), else defaultSize copies of defaultValue.
  static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
  static std::vector<glm::vec2> GetVector2Array(std::string_view key, glm::vec2 defaultValue, int defaultSize);
  static std::vector<glm::vec3> GetVector3Array(std::string_view key, glm::vec3 defaultValue, int defaultSize);
  static std::vector<glm::quat> GetQuaternionArray(std::string_view key, glm::quat defaultValue, int defaultSize);
  static std::vector<Color> GetColorArray(std::string_view key, Color defaultValue, int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, int defaultSize);

  // Logs (information) key + " is a " + type name + " array" when the entry holds a block.
  static void ShowArrayType(std::string_view key);

 private:
  using Bytes = std::vector<uint8_t>;
  template <typename T>
  using ConvertFrom = void (*)(std::span<const T> array, Bytes& bytes, size_t index);
  template <typename T>
  using ConvertTo = void (*)(std::vector<T>& list, const Bytes& bytes);

  template <typename T>
  static bool SetValue(std::string_view key, std::span<const T> array, ArrayType arrayType, int vectorNumber,
                       ConvertFrom<T> convert);
  template <typename T>
  static void GetValue(std::string_view key, std::vector<T>& list, ArrayType arrayType, int vectorNumber,
                       ConvertTo<T> convert);
  // The entry's block; nullopt (with the corrupt line logged) when the text is not Base64.
  static std::optional<Bytes> DecodeEntry(std::string_view key, std::string_view text);

  static void ConvertFromInt(std::span<const int32_t> array, Bytes& bytes, size_t index);
  static void ConvertFromFloat(std::span<const float> array, Bytes& bytes, size_t index);
  static void ConvertFromVector2(std::span<const glm::vec2> array, Bytes& bytes, size_t index);
  static void ConvertFromVector3(std::span<const glm::vec3> array, Bytes& bytes, size_t index);
  static void ConvertFromQuaternion(std::span<const glm::quat> array, Bytes& bytes, size_t index);
  static void ConvertFromColor(std::span<const Color> array, Bytes& bytes, size_t index);
  static void ConvertToInt(std::vector<int32_t>& list, const Bytes& bytes);
  static void ConvertToFloat(std::vector<float>& list, const Bytes& bytes);
  static void ConvertToVector2(std::vector<glm::vec2>& list, const Bytes& bytes);
  static void ConvertToVector3(std::vector<glm::vec3>& list, const Bytes& bytes);
  static void ConvertToQuaternion(std::vector<glm::quat>& list, const Bytes& bytes);
  static void ConvertToColor(std::vector<Color>& list, const Bytes& bytes);

  static void Initialize();
  static bool SaveBytes(std::string_view key, const Bytes& bytes);
  static void ConvertInt32ToBytes(int32_t value, Bytes& bytes);
  static int32_t ConvertBytesToInt32(const Bytes& bytes);
  static void ConvertFloatToBytes(float value, Bytes& bytes);
  static float ConvertBytesToFloat(const Bytes& bytes);
  static void ConvertTo4Bytes(Bytes& bytes);          // scratch buffer -> block at the cursor
  static void ConvertFrom4Bytes(const Bytes& bytes);  // block at the cursor -> scratch buffer

  // Conversion state shared by all calls, reset by Initialize at the start of each array conversion.
  static int endianDiff1;     // byte-swap offset, always 0: the stored order is little-endian
  static int endianDiff2;     // byte-swap offset, always 0
  static size_t idx;          // cursor into the block being written or read; 1 after Initialize
  static uint8_t byteBlock[4];  // the 4 bytes of one value, least significant first
};

}  // namespace Zelk::Core::Data
