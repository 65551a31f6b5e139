#include "platform/storage/SqliteStore.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"

// Schema: entries(key TEXT PRIMARY KEY, type INTEGER, value). The type column tells which Get may
// read a row; value holds an INTEGER, a REAL (NULL for a NaN float: SQLite stores NaN as NULL) or
// TEXT. Keys and strings are bound with their byte length, so quotes, NULs and any UTF-8 pass
// through untouched; no SQL text is ever built from a key or a value.

namespace platform {
namespace {

enum RowType : int { kInt = 1, kFloat = 2, kString = 3 };

// Resets a reused statement whatever way the call leaves.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// Runs a one-row pragma and returns its first column as text ("" when it fails).
bool PragmaText(sqlite3* db, const char* sql, std::string& result, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
  } else if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Options options) {
  sqlite3* db = nullptr;
  auto fail = [&](std::string_view reason) {
    std::string why(reason);
    if (db && (sqlite3_errcode(db) == SQLITE_BUSY || sqlite3_errcode(db) == SQLITE_LOCKED))
      why = "the file is in use by another process (is the game running?)";
    Log::Error("[Storage] cannot open save file " + path + ": " + why);
    return nullptr;
  };

  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::exists(parent, ec) && !options.readOnly)
    std::filesystem::create_directories(parent, ec);
  if (std::filesystem::is_directory(path, ec)) return fail("it is a folder");
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const bool exists = std::filesystem::exists(path, ec);
  if (options.readOnly && !exists) return fail("there is no such file");

  std::string copyDir;
  if (options.readOnly) {
    std::string reason;
    db = OpenForReading(path, copyDir, reason);
    if (!db) return fail(reason);
  } else {
    // The write-ahead log and its index live beside the file: SQLite says only "disk I/O error"
    // when it cannot make them, so a folder or file that cannot be written is named first.
    if (::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      return fail("the folder " + folder + " is read-only");
    if (exists && ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      return fail("the file is read-only");
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      sqlite3_close(db);
      db = nullptr;
      return fail(reason);
    }
  }
  // From here the store owns the handle (and the copy), so every early return closes it.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, path));
  store->copyDir_ = copyDir;
  sqlite3_busy_timeout(db, 500);  // a shared file may be briefly locked by the other process

  std::string error, mode, check;
  if (options.readOnly) {
    // The first statement reads the file's header: a file that is not a database fails here.
    if (!PragmaText(db, "PRAGMA quick_check", check, error)) return fail(error);
    if (check != "ok") return fail("the file is damaged (" + check + ")");
    if (!store->Prepare()) return fail(sqlite3_errmsg(db));
    return store;
  }
  if (!options.shared && !Exec(db, "PRAGMA locking_mode=EXCLUSIVE", error)) return fail(error);
  // The first statement reads the file's header: a file that is not a database fails here.
  if (!PragmaText(db, "PRAGMA journal_mode=WAL", mode, error)) return fail(error);
  if (mode != "wal") return fail("the write-ahead log cannot be turned on (journal mode " + mode + ")");
  if (!Exec(db, options.syncEveryWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", error))
    return fail(error);
  if (!PragmaText(db, "PRAGMA quick_check", check, error)) return fail(error);
  if (check != "ok") return fail("the file is damaged (" + check + ")");
  if (!Exec(db,
            "CREATE TABLE IF NOT EXISTS entries("
            "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
            error))
    return fail(error);
  if (!store->Prepare()) return fail(sqlite3_errmsg(db));
  if (const char* journal = std::getenv("SKYVOLT_SAVE_JOURNAL"); journal && *journal) {
    store->journalFd_ = ::open(journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (store->journalFd_ < 0) return fail(std::string("cannot open the write journal ") + journal);
  }
  return store;
}

sqlite3* SqliteStore::OpenForReading(const std::string& path, std::string& copyDir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(path);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const fs::path wal = path + "-wal";
  const bool walHasWrites = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
  std::string uri;
  auto escape = [](const std::string& p) {
    std::string out;
    for (char c : p) {
      if (c == '%' || c == '?' || c == '#') {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned char>(c));
        out += buffer;
      } else {
        out += c;
      }
    }
    return out;
  };
  const std::string absolute = fs::absolute(file, ec).string();
  if (::access(folder.c_str(), W_OK) == 0) {
    // SQLite can make the log's index beside the file and read the log as the game left it.
    uri = "file:" + escape(absolute) + "?mode=ro";
  } else if (!walHasWrites) {
    // Nothing can change a file in a read-only folder, and no log holds writes to merge: read it as is.
    uri = "file:" + escape(absolute) + "?mode=ro&immutable=1";
  } else {
    // Writes of a game that was stopped still sit in the log, which SQLite can only merge where it
    // can write: read a copy of both in a scratch folder.
    std::string pattern = (fs::temp_directory_path(ec) / "skyvolt-save-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      error = "the folder is read-only and no scratch folder can be made to read it";
      return nullptr;
    }
    copyDir = pattern;
    const fs::path copy = fs::path(copyDir) / "save.db";
    fs::copy_file(file, copy, ec);
    if (!ec) fs::copy_file(wal, fs::path(copyDir) / "save.db-wal", ec);
    if (ec) {
      error = "the folder is read-only and the file cannot be copied to read it: " + ec.message();
      fs::remove_all(copyDir, ec);
      copyDir.clear();
      return nullptr;
    }
    uri = "file:" + escape(copy.string());
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_URI | (copyDir.empty() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  const int rc = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if (!copyDir.empty()) fs::remove_all(copyDir, ec);
    copyDir.clear();
    return nullptr;
  }
  // A copy is only read as well.
  if (!copyDir.empty()) sqlite3_exec(db, "PRAGMA query_only=ON", nullptr, nullptr, nullptr);
  return db;
}

SqliteStore::SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
  for (sqlite3_stmt* stmt : {get_, has_, set_, delete_, deleteAll_, keys_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
  if (journalFd_ >= 0) ::close(journalFd_);
  if (!copyDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(copyDir_, ec);
  }
}

bool SqliteStore::Prepare() {
  auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  return prepare("SELECT type, value FROM entries WHERE key = ?1", &get_) &&
         prepare("SELECT 1 FROM entries WHERE key = ?1", &has_) &&
         prepare("INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 &set_) &&
         prepare("DELETE FROM entries WHERE key = ?1", &delete_) &&
         prepare("DELETE FROM entries", &deleteAll_) &&
         prepare("SELECT key FROM entries ORDER BY key", &keys_);
}

void SqliteStore::Fail(std::string_view what, std::string_view key) const {
  std::string message = "[Storage] cannot " + std::string(what) + " \"" + std::string(key) + "\" in " +
                        path_ + ": " + sqlite3_errmsg(db_);
  Log::Error(message);
  throw StorageError(message);
}

void SqliteStore::Commit(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    if (journalFd_ >= 0) Journal("R\n");
    Fail(what, key);
  }
  if (journalFd_ >= 0) Journal("C\n");
}

void SqliteStore::Journal(std::string_view line) const { (void)!::write(journalFd_, line.data(), line.size()); }

std::string SqliteStore::Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

void SqliteStore::ReadFailed(std::string_view key) const {
  Log::Error("[Storage] cannot read \"" + std::string(key) + "\" from " + path_ + ": " +
             sqlite3_errmsg(db_));
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
  StatementUse use(set_);
  BindKey(set_, key);
  sqlite3_bind_int(set_, 2, kInt);
  sqlite3_bind_int(set_, 3, value);
  if (journalFd_ >= 0) Journal("B I " + Hex(key) + " " + std::to_string(value) + "\n");
  Commit(set_, "write", key);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  StatementUse use(set_);
  BindKey(set_, key);
  sqlite3_bind_int(set_, 2, kFloat);
  sqlite3_bind_double(set_, 3, static_cast<double>(value));
  if (journalFd_ >= 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    Journal("B F " + Hex(key) + " " + text + "\n");
  }
  Commit(set_, "write", key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  StatementUse use(set_);
  BindKey(set_, key);
  sqlite3_bind_int(set_, 2, kString);
  sqlite3_bind_text(set_, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (journalFd_ >= 0) Journal("B S " + Hex(key) + " =" + Hex(value) + "\n");
  Commit(set_, "write", key);
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
  StatementUse use(get_);
  BindKey(get_, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == kInt) return sqlite3_column_int(get_, 1);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReadFailed(key);
  return defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
  StatementUse use(get_);
  BindKey(get_, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == kFloat) {
    if (sqlite3_column_type(get_, 1) == SQLITE_NULL) return std::nanf("");
    return static_cast<float>(sqlite3_column_double(get_, 1));
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReadFailed(key);
  return defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
  StatementUse use(get_);
  BindKey(get_, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == kString) {
    const unsigned char* text = sqlite3_column_text(get_, 1);
    int bytes = sqlite3_column_bytes(get_, 1);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReadFailed(key);
  return std::string(defaultValue);
}

bool SqliteStore::HasKey(std::string_view key) const {
  StatementUse use(has_);
  BindKey(has_, key);
  int rc = sqlite3_step(has_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReadFailed(key);
  return rc == SQLITE_ROW;
}

void SqliteStore::DeleteKey(std::string_view key) {
  StatementUse use(delete_);
  BindKey(delete_, key);
  if (journalFd_ >= 0) Journal("B D " + Hex(key) + "\n");
  Commit(delete_, "delete", key);
}

void SqliteStore::DeleteAll() {
  StatementUse use(deleteAll_);
  if (journalFd_ >= 0) Journal("B X\n");
  Commit(deleteAll_, "delete", "*");
}

std::vector<std::string> SqliteStore::Keys() const {
  std::vector<std::string> keys;
  StatementUse use(keys_);
  int rc;
  while ((rc = sqlite3_step(keys_)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(keys_, 0);
    int bytes = sqlite3_column_bytes(keys_, 0);
    keys.emplace_back(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
  }
  if (rc != SQLITE_DONE) ReadFailed("*");
  return keys;
}

}  // namespace platform
