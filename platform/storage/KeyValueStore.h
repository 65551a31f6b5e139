// KeyValueStore: the engine's persisted preferences. Every saved value of the game goes through one.
// Keys are arbitrary UTF-8 strings (any bytes, quotes and NULs included); values are 32-bit integers,
// floats or strings. Each key holds one value of one type: a Get under another type than the one
// stored returns the caller's default, as an engine's preferences do.
//
// Errors: a write that the back-end cannot carry out logs one error line and throws StorageError, so
// that a caller that reports success (the extended preferences' bool writers) can report false
// instead. Reads never throw: an unreadable value gives the default and one error line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raised by a write that did not reach the store; what() names the key and the back-end's reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every key, sorted by byte order (for the save inspector).
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
