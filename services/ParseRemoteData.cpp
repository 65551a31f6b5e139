/*
 * Tries each form of a remote value separately on construction, so one text can fill several: "3"
 * gives both 3.0 and 3.
 */
#include "services/ParseRemoteData.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace Zelk {

ParseRemoteData::ParseRemoteData(std::string text) : stringValue(std::move(text)) {
  const std::string& s = stringValue;
  if (strcasecmp(s.c_str(), "true") == 0) booleanValue = true;
  else if (strcasecmp(s.c_str(), "false") == 0) booleanValue = false;
  // Numbers as the invariant culture writes them: surrounding spaces allowed, nothing else around.
  std::size_t b = s.find_first_not_of(" \t");
  std::size_t e = s.find_last_not_of(" \t");
  if (b == std::string::npos) return;
  const char* first = s.data() + b;
  const char* last = s.data() + e + 1;
  // from_chars takes no leading plus sign.
  if (*first == '+') ++first;
  double d = 0;
  // "inf" parses but is not finite, so it stays 0.
  if (auto [p, ec] = std::from_chars(first, last, d); ec == std::errc() && p == last && std::isfinite(d)) doubleValue = d;
  // Parsed from the text, not from the double, which would lose digits above 2^53.
  int64_t l = 0;
  if (auto [p, ec] = std::from_chars(first, last, l); ec == std::errc() && p == last) longValue = l;
}

}  // namespace Zelk
