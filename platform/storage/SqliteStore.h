// SqliteStore: the key-value store kept in one SQLite file in the player's data folder
// (<dataDir>/save.db). One row per key: (key, type, value).
//
// Guarantees: every write is its own committed transaction in a write-ahead log before the call
// returns, so a crash or a killed process loses no write that returned. With `syncEveryWrite` off
// (the default) a power cut may lose the last writes but never corrupts the file; on, each write also
// waits for the disk. Nothing is cached: every read asks the file. Unless opened `shared`, the store
// keeps the file to itself while open: another process trying to open it is told the file is in use.
//
// Missing parent folders of the file are created. Does not: repair or delete a damaged file, or batch
// writes. Main thread only.
//
// Crash tests (scripts/crash-test.sh) set the environment variable SKYVOLT_SAVE_JOURNAL to a file:
// each write then appends "B <I|F|S|D|X> <key in hex> [value]" to it before the commit and "C" once
// the commit returned ("R" when it was refused), by plain write(2) calls that a SIGKILL cannot undo,
// so a checker knows which values each kill must have kept. Values: I decimal, F "%.9g", S "=" and
// the bytes in hex; D deletes the key, X every key.
#pragma once

#include <memory>
#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore : public KeyValueStore {
 public:
  struct Options {
    bool syncEveryWrite = false;  // fsync on every commit (power-cut safe, slower); default off
    // Let other processes open the file while this store has it open. Default off: the store holds
    // the file's lock, which halves the cost of a read (no file lock per read).
    bool shared = false;
    // Only read the file (the save inspector's list and get): works where the folder or the file
    // cannot be written. Writes then fail with StorageError. The file must exist.
    bool readOnly = false;
  };

  // Opens or creates the file. A file that cannot be opened, is not a store, or is damaged gives one
  // error line naming the path and the reason, and nullptr; the file is left as it was. A folder or
  // file that cannot be written is named as read-only (unless `readOnly`, which can read it).
  static std::unique_ptr<SqliteStore> Open(const std::string& path, Options options);
  static std::unique_ptr<SqliteStore> Open(const std::string& path) { return Open(path, Options{}); }
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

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

  const std::string& path() const { return path_; }

 private:
  SqliteStore(sqlite3* db, std::string path);
  // Opens the file's database read-only; `copyDir` receives a scratch folder to remove afterwards
  // when the file had to be read through a copy. nullptr and `error` set when it cannot be opened.
  static sqlite3* OpenForReading(const std::string& path, std::string& copyDir, std::string& error);
  bool Prepare();
  void Fail(std::string_view what, std::string_view key) const;  // logs and throws StorageError
  void ReadFailed(std::string_view key) const;                    // logs only
  // Steps a write statement: on failure Fail; journalled when a journal is set.
  void Commit(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
  void Journal(std::string_view line) const;
  static std::string Hex(std::string_view bytes);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::string copyDir_;  // read-only stores read through a copy: its folder, removed on close
  int journalFd_ = -1;   // SKYVOLT_SAVE_JOURNAL, when set
  // One prepared statement per kind of operation, reused for every call.
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* keys_ = nullptr;
};

}  // namespace platform
