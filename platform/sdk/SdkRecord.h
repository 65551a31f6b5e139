// SdkRecord: the readable record a simulated SDK leaves, one JSON object per line ("JSON lines"),
// appended in the order sent, e.g. analytics.jsonl in the data folder, which a developer tails while
// playing. Safe from any thread.
//
// The file is bounded: once it holds `maxBytes` or more, it is renamed to "<name>.1" (replacing the
// previous one) and a new file is started, so at most about twice `maxBytes` stay on disk.
// Without a folder (tests) the record lives in memory only and its last `kKeptLines` lines can be
// read back with lines(). With a file, only the last `kKeptLinesWithFile` stay in memory as well:
// the file is the record, and a long session must not grow by every line it writes.
#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SdkRecord {
 public:
  static constexpr std::size_t kKeptLines = 20000;
  static constexpr std::size_t kKeptLinesWithFile = 200;
  static constexpr std::uintmax_t kDefaultMaxBytes = 8u * 1024u * 1024u;

  // `path` empty: memory only. A file that cannot be opened logs one error line and the record goes
  // on in memory.
  explicit SdkRecord(std::string path, std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~SdkRecord();

  void Append(const nlohmann::json& line);
  std::vector<std::string> lines() const;
  // Every kept line parsed back (for tests and tools).
  std::vector<nlohmann::json> entries() const;
  const std::string& path() const { return path_; }

 private:
  void OpenFile();
  void RollOver();

  mutable std::mutex mutex_;
  std::string path_;
  std::uintmax_t maxBytes_;
  std::uintmax_t written_ = 0;
  std::ofstream out_;
  std::deque<std::string> kept_;
};

}  // namespace platform
