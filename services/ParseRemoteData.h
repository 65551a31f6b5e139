// ParseRemoteData: one remote value in the four forms the getters hand out. Built from the service's
// text: booleanValue only for "true"/"false" (any letter case), doubleValue when the whole text is a
// number, longValue when the whole text is a 64-bit integer; a form that does not parse stays
// false / 0 ("1" is no bool, "3.0" is no long).
#pragma once

#include <cstdint>
#include <string>

namespace Zelk {

struct ParseRemoteData {
  std::string stringValue;
  bool booleanValue = false;
  double doubleValue = 0;
  int64_t longValue = 0;

  ParseRemoteData() = default;
  explicit ParseRemoteData(std::string text);
};

}  // namespace Zelk
