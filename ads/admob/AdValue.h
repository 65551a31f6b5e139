// AdValue: what the first network's SDK reports for a paid impression.
#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Api::Ads {

struct AdValue {
  int64_t value = 0;          // micro-units of the currency (1,000,000 = one unit)
  std::string currencyCode;   // ISO 4217, e.g. "USD"
  int precision = 0;          // the SDK's precision type (0 unknown, 1 estimated, 2 publisher, 3 precise)
};

}  // namespace Zelk::Api::Ads
