// SdkRecord: the readable record a simulated SDK leaves, one JSON object per line ("JSON lines"),
// appended in the order sent, e.g. analytics.jsonl in the data folder, which a developer tails while
// playing. Safe from any thread.
//
// The file is bounded: once it holds `maxBytes` or more, it is renamed to "<name>.1" (replacing the
// previous one) and a new file is started, so at most about twice `maxBytes` stay on disk.
// Without a folder (tests) the record lives in memory only and its last `kKeptLines` lines can be
// read back with lines(). With a file, only the last `kKeptLinesWithFile` stay in memory as well:
// the file is the record, and a long session must not grow by every line it writes. A caller that
// keeps no folder and reads nothing back (autoplay on a fresh save) gives a short `keptLines` so
// that its session stays flat too.
//
// Lines reach the file whole, in one write per Flush(): the SDK host flushes every record after the
// SDK thread's answers of a frame and again at the frame's end, so the file is complete after each
// frame (and when the record goes); a crash loses at most the lines of the frame it happened in.
#pragma once

#include <atomic>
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
  // For a memory-only record that nobody reads back (autoplay on a fresh save).
  static constexpr std::size_t kKeptLinesUnread = 20;
  static constexpr std::uintmax_t kDefaultMaxBytes = 8u * 1024u * 1024u;

  // `path` empty: memory only. A file that cannot be opened logs one error line and the record goes
  // on in memory. `keptLines` 0: the default above for the record's kind (with a file or not).
  explicit SdkRecord(std::string path, std::uintmax_t maxBytes = kDefaultMaxBytes, std::size_t keptLines = 0);
  ~SdkRecord();

  void Append(const nlohmann::json& line);
  // Writes the lines appended since the last flush to the file.
  void Flush();
  // Whether lines wait for Flush() (a look without the lock, for the host's frame end).
  bool HasPending() const { return hasPending_.load(std::memory_order_acquire); }
  std::vector<std::string> lines() const;
  // Every kept line parsed back (for tests and tools).
  std::vector<nlohmann::json> entries() const;
  const std::string& path() const { return path_; }

 private:
  void OpenFile();
  void RollOver();
  void WritePending();  // under mutex_

  mutable std::mutex mutex_;
  std::string path_;
  std::uintmax_t maxBytes_;
  std::size_t keptLines_;  // 0: by kind
  std::uintmax_t written_ = 0;
  std::ofstream out_;
  std::string pending_;  // whole lines for the file, not yet written
  std::atomic<bool> hasPending_{false};
  std::deque<std::string> kept_;
};

}  // namespace platform
