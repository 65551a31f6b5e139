/*
 * Keeps each key's value in a sorted map as a variant that also remembers its type. Writes and
 * deletes pass CheckWritable before they touch the map, so a refused one leaves the contents as
 * they were. Reads skip that check and go on working while writes are refused.
 */
#include "platform/storage/MemoryStore.h"

#include "platform/log/Log.h"

namespace platform {

void MemoryStore::CheckWritable(std::string_view key) const {
  if (!failWrites_) return;
  std::string message = "[Storage] cannot write \"" + std::string(key) + "\": the store refuses writes";
  Log::Error(message);
  throw StorageError(message);
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
  CheckWritable(key);
  // Replaces the type along with the value, so a key that held a string becomes an integer.
  values_.insert_or_assign(std::string(key), Value(value));
}

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

void MemoryStore::SetFloat(std::string_view key, float value) {
  CheckWritable(key);
  values_.insert_or_assign(std::string(key), Value(value));
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // No conversion between types: after SetInt("a", 3), GetFloat("a", 1) returns 1, not 3.
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
  CheckWritable(key);
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
  // Checked before the lookup, so while writes are refused even deleting an absent key throws;
  // otherwise that does nothing.
  CheckWritable(key);
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() {
  // The "*" only fills the key's place in the error message.
  CheckWritable("*");
  values_.clear();
}

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;  // std::map keeps byte order (char_traits<char> compares as unsigned char)
}

}  // namespace platform
