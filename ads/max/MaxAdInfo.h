// MaxAdInfo: what the second network's SDK reports about an ad (on load and on a paid impression).
#pragma once

#include <string>

namespace Zelk::Api::Ads {

struct MaxAdInfo {
  std::string adUnitId;
  std::string networkName;    // the network that served the ad
  std::string placement;
  double revenue = 0;         // US dollars for this impression
};

}  // namespace Zelk::Api::Ads
