// Log: the engine's console. One line per message, to standard error and, when a log file is set,
// to that file as well. Thread-safe: outside libraries may log from their own threads.
// Tests swap the sink to capture lines (see ScopedLogCapture in tests/support).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces where lines go; an empty sink restores the console. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Also appends every line to this file (created if missing); empty path stops it.
  static bool SetFile(const std::string& path);
  // Drops information lines (errors and warnings still print). Default: false.
  static void SetQuiet(bool quiet);
};

}  // namespace platform
