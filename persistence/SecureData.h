// SecureData: typed values kept in the engine's key-value store (platform::Prefs) so that neither
// entry names nor values read or edit as plain text.
//
// Stored form of value V under the logical key K:
//   name   "QV-" + EncryptString(K)
//   value  one type code character + the enciphered value: EncryptString(Base64(little-endian bytes
//          of V)) for numbers and booleans (1 byte bool; 4 int, uint, float; 8 long, ulong, double),
//          EncryptString(V) for text; enumerations, dates and durations are kept as text.
// The type code is not checked on reading: an 8-byte value read as a 4-byte one gives its low half.
//
// Reads: a missing entry, or one holding only its type code, gives the caller's default. Any other
// defect (not text, not Base64, another key, bad padding, too short for the type, a name or date
// that does not parse) throws SecureDataError naming the key; the entry is neither logged, repaired nor deleted
// here, so callers decide (UserData logs it and uses the default). Writes throw
// platform::StorageError when the store refuses them. Main thread only; nothing is cached.
#pragma once

#include <charconv>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "persistence/DateTimeText.h"
#include "persistence/Encryption.h"

namespace Zelk::Core::Data {

// A stored secure entry that cannot be read. what(): "entry \"<key>\": <reason>".
class SecureDataError : public std::runtime_error {
 public:
  SecureDataError(std::string key, std::string reason)
      : std::runtime_error("entry \"" + key + "\": " + reason), key_(std::move(key)), reason_(std::move(reason)) {}
  const std::string& key() const { return key_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string key_;
  std::string reason_;
};

class SecureData {
 public:
  static constexpr std::string_view KeyPrefix = "QV-";
  static constexpr std::string_view BoolPrefix = "0";
  static constexpr std::string_view IntPrefix = "1";
  static constexpr std::string_view UIntPrefix = "2";
  static constexpr std::string_view LongPrefix = "3";
  static constexpr std::string_view ULongPrefix = "4";
  static constexpr std::string_view FloatPrefix = "5";
  static constexpr std::string_view DoublePrefix = "6";
  static constexpr std::string_view StringPrefix = "7";

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static void SetBool(std::string_view key, bool value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetUInt(std::string_view key, uint32_t value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetULong(std::string_view key, uint64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
  static void SetString(std::string_view key, std::string_view value);  // "" stores the type code alone

  static bool GetBool(std::string_view key, bool defaultValue);
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static uint32_t GetUInt(std::string_view key, uint32_t defaultValue);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static uint64_t GetULong(std::string_view key, uint64_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static double GetDouble(std::string_view key, double defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  // Enumerations are kept by name; `names` pairs each value with its name. Reading accepts a
  // decimal number too; a name that is not listed throws SecureDataError.
  template <typename E>
  using EnumNames = std::span<const std::pair<E, std::string_view>>;
  template <typename E>
  static void SetEnum(std::string_view key, E value, EnumNames<E> names);
  template <typename E>
  static E GetEnum(std::string_view key, E defaultValue, EnumNames<E> names);

  static void SetDateTime(std::string_view key, const DateTime& value);
  static DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);
  static void SetTimeSpan(std::string_view key, TimeSpan value);
  static TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue);

  // The stored entry name of a logical key.
  static std::string EncryptedKey(std::string_view key);
  static bool IsEncryptedKey(std::string_view storedName);
  // The logical key of a stored name; a name without the prefix comes back unchanged. Throws
  // SecureDataError when the part after the prefix does not decipher.
  static std::string DecryptKey(std::string_view storedName);

 protected:
  SecureData() = default;  // only a facade such as UserData derives from it

 private:
  static void SaveKey(std::string_view key, std::string_view valuePrefix, std::string_view encryptedValue);
  // The entry without its type code; empty when missing, empty, or only a type code.
  static std::string GetEncryptedValue(std::string_view key);
  template <typename T, typename Decrypt>
  static T Read(std::string_view key, T defaultValue, Decrypt decrypt);
};

// ---- templates

template <typename T, typename Decrypt>
T SecureData::Read(std::string_view key, T defaultValue, Decrypt decrypt) {
  const std::string value = GetEncryptedValue(key);
  if (value.empty()) return defaultValue;
  try {
    return decrypt(value);
  } catch (const DecryptError& e) {
    throw SecureDataError(std::string(key), e.what());
  }
}

template <typename E>
void SecureData::SetEnum(std::string_view key, E value, EnumNames<E> names) {
  for (const auto& [v, name] : names)
    if (v == value) return SetString(key, name);
  SetString(key, std::to_string(static_cast<long long>(value)));  // an unnamed value keeps its number
}

template <typename E>
E SecureData::GetEnum(std::string_view key, E defaultValue, EnumNames<E> names) {
  const std::string text = GetString(key, "");
  if (text.empty()) return defaultValue;
  for (const auto& [v, name] : names)
    if (name == text) return v;
  long long number = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data() + (text[0] == '+' ? 1 : 0), end, number);
  if (ec == std::errc() && ptr == end) return static_cast<E>(number);
  throw SecureDataError(std::string(key), "\"" + text + "\" is not a value of the enumeration");
}

}  // namespace Zelk::Core::Data
