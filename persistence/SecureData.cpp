/*
 * Turns typed values into enciphered text rows of the platform store and back. A setter has
 * Encryption encipher the value, then SaveKey joins the type code to it and writes the row under
 * the name EncryptedKey computes. A getter goes through Read, which takes the row from
 * GetEncryptedValue, returns the default for an empty one and otherwise deciphers it. Dates and
 * durations are formatted to text first and travel the string path. The store is the only shared
 * state, so each call stands on its own.
 */
#include "persistence/SecureData.h"

#include "platform/storage/Prefs.h"

namespace Zelk::Core::Data {
namespace {

platform::KeyValueStore& Store() { return platform::Prefs::Store(); }

}  // namespace

// The name is computed afresh on each access, so lookups work only while EncryptString gives the
// same output for the same key. A changing result would leave saved rows unreachable.
std::string SecureData::EncryptedKey(std::string_view key) {
  return std::string(KeyPrefix) + Encryption::EncryptString(key);
}

// Tests the prefix alone: a plain name that happens to start with "QV-" also passes, and
// DecryptKey then tries to decipher its rest.
bool SecureData::IsEncryptedKey(std::string_view storedName) { return storedName.starts_with(KeyPrefix); }

std::string SecureData::DecryptKey(std::string_view storedName) {
  if (!IsEncryptedKey(storedName)) return std::string(storedName);
  try {
    return Encryption::DecryptString(storedName.substr(KeyPrefix.size()));
  } catch (const DecryptError& e) {
    // The logical key is unknown at this point, so the error carries the stored name in its place.
    throw SecureDataError(std::string(storedName), std::string("the name does not decipher: ") + e.what());
  }
}

bool SecureData::HasKey(std::string_view key) { return Store().HasKey(EncryptedKey(key)); }

void SecureData::DeleteKey(std::string_view key) { Store().DeleteKey(EncryptedKey(key)); }

// The views are read only during the call, so setters can pass temporaries. The name does not
// depend on the type: SetInt after SetString on one key replaces the text row.
void SecureData::SaveKey(std::string_view key, std::string_view valuePrefix, std::string_view encryptedValue) {
  std::string value;
  value.reserve(valuePrefix.size() + encryptedValue.size());
  value.append(valuePrefix).append(encryptedValue);
  Store().SetString(EncryptedKey(key), value);
}

std::string SecureData::GetEncryptedValue(std::string_view key) {
  const std::string name = EncryptedKey(key);
  std::string value = Store().GetString(name);
  if (!value.empty()) {
    // Relies on every prefix being exactly one character: "1abc" gives "abc", and a lone "7" gives
    // an empty string, which Read turns into the default.
    value.erase(0, 1);  // the type code, not compared with the type asked for
    return value;
  }
  // The store answers the default for a row of another type: a secure entry kept as a number is
  // damaged, not missing. A text row gives its own value whatever the default, so a second default
  // tells the two apart.
  if (Store().GetString(name, "?") == "?" && Store().HasKey(name))
    throw SecureDataError(std::string(key), "the entry is not text");
  // Reached by a missing row, where the second read gives "?" but HasKey is false, and by an empty
  // text row, where it gives "".
  return value;
}

// Each setter must keep the prefix and cipher call of its own type, and the getter used later must
// match it.
void SecureData::SetBool(std::string_view key, bool v) { SaveKey(key, BoolPrefix, Encryption::EncryptBool(v)); }
void SecureData::SetInt(std::string_view key, int32_t v) { SaveKey(key, IntPrefix, Encryption::EncryptInt(v)); }
void SecureData::SetUInt(std::string_view key, uint32_t v) { SaveKey(key, UIntPrefix, Encryption::EncryptUInt(v)); }
void SecureData::SetLong(std::string_view key, int64_t v) { SaveKey(key, LongPrefix, Encryption::EncryptLong(v)); }
void SecureData::SetULong(std::string_view key, uint64_t v) { SaveKey(key, ULongPrefix, Encryption::EncryptULong(v)); }
void SecureData::SetFloat(std::string_view key, float v) { SaveKey(key, FloatPrefix, Encryption::EncryptFloat(v)); }
void SecureData::SetDouble(std::string_view key, double v) {
  SaveKey(key, DoublePrefix, Encryption::EncryptDouble(v));
}
void SecureData::SetString(std::string_view key, std::string_view v) {
  SaveKey(key, StringPrefix, Encryption::EncryptString(v));
}

// Read wraps only a DecryptError from the lambda; a SecureDataError from GetEncryptedValue passes
// through as it is.
bool SecureData::GetBool(std::string_view key, bool d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptBool(v); });
}
int32_t SecureData::GetInt(std::string_view key, int32_t d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptInt(v); });
}
uint32_t SecureData::GetUInt(std::string_view key, uint32_t d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptUInt(v); });
}
int64_t SecureData::GetLong(std::string_view key, int64_t d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptLong(v); });
}
uint64_t SecureData::GetULong(std::string_view key, uint64_t d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptULong(v); });
}
float SecureData::GetFloat(std::string_view key, float d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptFloat(v); });
}
double SecureData::GetDouble(std::string_view key, double d) {
  return Read(key, d, [](const std::string& v) { return Encryption::DecryptDouble(v); });
}
std::string SecureData::GetString(std::string_view key, std::string_view d) {
  // The default is copied because Read takes its return type from it: with a string_view the
  // result would point into a deciphered string already destroyed.
  return Read(key, std::string(d), [](const std::string& v) { return Encryption::DecryptString(v); });
}

void SecureData::SetDateTime(std::string_view key, const DateTime& value) {
  SetString(key, DateTimeText::FormatRoundTrip(value));
}

DateTime SecureData::GetDateTime(std::string_view key, const DateTime& defaultValue) {
  // The empty default marks a missing entry, so the parser sees only text that was really stored.
  const std::string text = GetString(key, "");
  if (text.empty()) return defaultValue;
  std::optional<DateTime> value = DateTimeText::ParseRoundTrip(text);
  if (!value) throw SecureDataError(std::string(key), "\"" + text + "\" is not a date");
  return *value;
}

void SecureData::SetTimeSpan(std::string_view key, TimeSpan value) { SetString(key, DateTimeText::FormatConstant(value)); }

TimeSpan SecureData::GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
  const std::string text = GetString(key, "");
  if (text.empty()) return defaultValue;
  std::optional<TimeSpan> value = DateTimeText::ParseConstant(text);
  // Text that deciphers but does not parse raises the same error type as a bad cipher, so callers
  // need one handler.
  if (!value) throw SecureDataError(std::string(key), "\"" + text + "\" is not a duration");
  return *value;
}

}  // namespace Zelk::Core::Data
