// MemoryStore: the in-memory back-end of the key-value store, for tests and as the store the game
// uses until the app installs the SQLite one. Nothing survives the process.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class MemoryStore : public KeyValueStore {
 public:
  void SetInt(std::string_view key, int32_t value) override;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  void SetFloat(std::string_view key, float value) override;
  float GetFloat(std::string_view key, float defaultValue = 0) const override;
  void SetString(std::string_view key, std::string_view value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;

  // Test aid: while set, every write and delete throws StorageError, as a full disk would.
  // Default false.
  void SetFailWrites(bool fail) { failWrites_ = fail; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void CheckWritable(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  bool failWrites_ = false;
};

}  // namespace platform
