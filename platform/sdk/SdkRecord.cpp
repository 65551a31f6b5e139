/*
 * Turns each JSON line into text once and keeps it in up to two places: a bounded queue in memory
 * and, while a file is open, a buffer that a flush writes out in one piece. One mutex guards
 * buffer, queue and stream, and an atomic flag mirrors whether the buffer holds anything. The file
 * size is counted as lines are buffered, not as they are written.
 */
#include "platform/sdk/SdkRecord.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/log/Log.h"

namespace platform {

SdkRecord::SdkRecord(std::string path, std::uintmax_t maxBytes, std::size_t keptLines)
    : path_(std::move(path)), maxBytes_(maxBytes), keptLines_(keptLines) {
  if (!path_.empty()) OpenFile();
}

SdkRecord::~SdkRecord() {
  std::lock_guard<std::mutex> lock(mutex_);
  WritePending();
}

void SdkRecord::Flush() {
  std::lock_guard<std::mutex> lock(mutex_);
  WritePending();
}

void SdkRecord::WritePending() {
  if (pending_.empty()) return;
  if (out_.is_open()) {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    out_.flush();
  }
  pending_.clear();
  hasPending_.store(false, std::memory_order_release);
}

void SdkRecord::OpenFile() {
  std::error_code ec;
  // An existing file is continued, so what it already holds counts towards the bound.
  written_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
  if (ec) written_ = 0;
  out_.open(path_, std::ios::app | std::ios::binary);
  if (!out_) Log::Error(fmt::format("{}: cannot write the SDK record; it is kept in memory only", path_));
}

void SdkRecord::RollOver() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  if (ec) Log::Error(fmt::format("{}: cannot roll the record over ({}); it starts again", path_, ec.message()));
  out_.open(path_, std::ios::trunc | std::ios::binary);
  written_ = 0;
}

void SdkRecord::Append(const nlohmann::json& line) {
  // Invalid UTF-8 in a text is replaced rather than thrown: a record line must never stop the game.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard<std::mutex> lock(mutex_);
  if (out_.is_open()) {
    // Checked before the line is added, so a file may pass the bound by one line: with a bound of
    // 100 and 90 written, a 30-byte line still goes in and the next one rolls over.
    if (written_ >= maxBytes_) {
      WritePending();  // the lines before the bound stay in the old file
      RollOver();
    }
    pending_ += text;
    pending_ += '\n';
    hasPending_.store(true, std::memory_order_release);
    written_ += text.size() + 1;
  }
  kept_.push_back(std::move(text));
  const std::size_t keep = keptLines_ ? keptLines_ : out_.is_open() ? kKeptLinesWithFile : kKeptLines;
  while (kept_.size() > keep) kept_.pop_front();
}

std::vector<std::string> SdkRecord::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {kept_.begin(), kept_.end()};
}

std::vector<nlohmann::json> SdkRecord::entries() const {
  std::vector<nlohmann::json> out;
  // With exceptions off, a line that does not parse gives a discarded value instead of a throw.
  for (const std::string& l : lines()) out.push_back(nlohmann::json::parse(l, nullptr, false));
  return out;
}

}  // namespace platform
