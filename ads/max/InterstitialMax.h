// InterstitialMax: the second network's interstitial slot ("Interstitial").
#pragma once

#include "ads/max/MaxSlotBase.h"

namespace Zelk::Api::Ads {

class InterstitialMax : public MaxSlotBase {
 public:
  InterstitialMax(std::string adSlotId, bool autoRequest, bool enableLog);

  std::string AdType() const override { return "Interstitial"; }
  bool IsLoaded() override;
  void DoRequest() override;
  // As the first network's: with none loaded, "Show failed: ad not ready. Invoke callback." and the
  // callback at once.
  void Show(const std::string& placement, Callback callback);
};

}  // namespace Zelk::Api::Ads
