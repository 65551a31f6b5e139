// RewardedVideoAdmob: the first network's rewarded slot ("RewardedVideo"). Requests when created.
#pragma once

#include "ads/admob/AdmodSlotBase.h"

namespace Zelk::Api::Ads {

class RewardedVideoAdmob : public AdmodSlotBase {
 public:
  RewardedVideoAdmob(std::string adSlotId, bool enableLog);

  std::string AdType() const override { return "RewardedVideo"; }
  bool IsLoaded() override;
  void DoRequest() override;
  // Shows the loaded ad: onRewardSuccess runs (main thread, at most once) when the SDK pays the
  // reward, onAdClosed when the ad ends, after the reward. With none loaded, logs "Show failed: ad
  // not ready. Invoke onClosed callback." and runs onAdClosed at once.
  void Show(const std::string& placement, Callback onRewardSuccess, Callback onAdClosed);
  // The SDK paid the reward (any thread).
  void OnEarnedReward();

 private:
  Callback onRewardSuccess;
};

}  // namespace Zelk::Api::Ads
