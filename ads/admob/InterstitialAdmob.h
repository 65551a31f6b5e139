// InterstitialAdmob: the first network's interstitial slot ("Interstitial").
#pragma once

#include "ads/admob/AdmodSlotBase.h"

namespace Zelk::Api::Ads {

class InterstitialAdmob : public AdmodSlotBase {
 public:
  // Requests at once when `autoRequest`.
  InterstitialAdmob(std::string adSlotId, bool autoRequest, bool enableLog);

  std::string AdType() const override { return "Interstitial"; }
  bool IsLoaded() override;
  void DoRequest() override;
  // Shows the loaded ad and runs `callback` when it ends (closed or failed); with none loaded, logs
  // "Show failed: ad not ready. Invoke callback." and runs it at once.
  void Show(const std::string& placement, Callback callback);
  void Destroy() override;
};

}  // namespace Zelk::Api::Ads
