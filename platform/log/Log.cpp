/*
 * Sends each message, under one lock, to the log file if open and then to either the sink or
 * standard error. The settings and the lock share one state object, created on first use.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  // Recursive because Write calls the sink with the lock held: a sink that logs again on the same
  // thread would otherwise deadlock.
  std::recursive_mutex mutex;
  Log::Sink sink;
  std::FILE* file = nullptr;
  bool quiet = false;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: threads may log during exit
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "Warning: ";
    case LogLevel::Error: return "Error: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) {
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    std::fflush(s.file);
  }
  if (s.sink) {
    s.sink(level, message);
    // A sink replaces standard error only; quiet affects neither it nor the file.
    return;
  }
  if (level == LogLevel::Info && s.quiet) return;
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  Sink previous = std::move(s.sink);
  s.sink = std::move(sink);
  return previous;
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  // The old file is already closed here, so a failed open leaves file logging off.
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

}  // namespace platform
