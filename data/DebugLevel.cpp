/*
 * Turns typed text into a stored level: Apply parses the text, clamps the number, stores it
 * through one callback and only then reloads through the other.
 */
#include "data/DebugLevel.h"

#include <cctype>
#include <charconv>

namespace Brinehold::Skyvolt {

std::optional<int> DebugLevel::ParseLevel(std::string_view text) {
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but not a plus; a tester may type either.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // A second sign has to fail here, because from_chars would accept the minus and read "+-5" as
    // -5.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // Parsing must reach the end of the text, or "12abc" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int DebugLevel::ClampLevel(int n) const {
  // The upper limit goes first so that 0 wins: with levelMax -1, n = 5 becomes -1 and then 0.
  if (n > levelMax) n = levelMax;
  if (n < 0) n = 0;
  return n;
}

std::optional<int> DebugLevel::Apply(std::string_view text, const std::function<void(int)>& setLevel,
                                     const std::function<void()>& reloadScene) const {
  std::optional<int> parsed = ParseLevel(text);
  if (!parsed) return std::nullopt;
  const int level = ClampLevel(*parsed);
  if (setLevel) setLevel(level);
  if (reloadScene) reloadScene();
  return level;
}

}  // namespace Brinehold::Skyvolt
