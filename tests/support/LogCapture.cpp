/*
 * Diverts the platform log into memory for the lifetime of an object, then reinstalls the earlier
 * sink. Each message is kept twice, with its level for errors() and as plain text for Contains().
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

ScopedLogCapture::ScopedLogCapture() {
  previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
    lines_.emplace_back(text);
  });
}

// Nested captures must end in reverse order, or an outdated sink is put back.
ScopedLogCapture::~ScopedLogCapture() { platform::Log::SetSink(std::move(previous_)); }

std::vector<std::string> ScopedLogCapture::errors() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_)
    if (e.level == platform::LogLevel::Error) out.push_back(e.text);
  return out;
}

bool ScopedLogCapture::Contains(const std::string& text) const {
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void ScopedLogCapture::Clear() {
  entries_.clear();
  lines_.clear();
}

}  // namespace testing_support
