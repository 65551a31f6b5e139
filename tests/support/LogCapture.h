// Collects the engine's log lines while in scope, for tests that check a message.
#pragma once

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace testing_support {

class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> errors() const;
  // True when some line contains `text`.
  bool Contains(const std::string& text) const;
  void Clear();

 private:
  struct Entry {
    platform::LogLevel level;
    std::string text;
  };
  std::vector<Entry> entries_;
  std::vector<std::string> lines_;
  platform::Log::Sink previous_;
};

}  // namespace testing_support
