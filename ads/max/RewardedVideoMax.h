// RewardedVideoMax: the second network's rewarded slot ("RewardedVideo"). Requests when created.
#pragma once

#include "ads/max/MaxSlotBase.h"

namespace Zelk::Api::Ads {

class RewardedVideoMax : public MaxSlotBase {
 public:
  RewardedVideoMax(std::string adSlotId, bool enableLog);

  std::string AdType() const override { return "RewardedVideo"; }
  bool IsLoaded() override;
  void DoRequest() override;
  // As the first network's; the placement goes to the SDK.
  void Show(const std::string& placement, Callback onRewardSuccess, Callback onAdClosed);
  // The reward-received event (any thread; no ad-unit check).
  void OnEarnedReward();

 private:
  Callback onRewardSuccess;
};

}  // namespace Zelk::Api::Ads
