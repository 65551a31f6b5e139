/*
 * Loads and shows rewarded videos, sending load results and show events to the base handlers. The
 * reward is a separate event from the close, so Show() stores one callback for each.
 */
#include "ads/max/RewardedVideoMax.h"

namespace Zelk::Api::Ads {

using platform::AdFormat;

// Requested here because virtual calls made in a base constructor would not reach this class's
// DoRequest().
RewardedVideoMax::RewardedVideoMax(std::string adSlotId, bool enableLog) : MaxSlotBase(std::move(adSlotId), enableLog) {
  Request();
}

bool RewardedVideoMax::IsLoaded() {
  auto* sdk = Sdk();
  return sdk && sdk->IsReady(AdFormat::Rewarded, adSlotId());
}

void RewardedVideoMax::DoRequest() {
  auto* sdk = Sdk();
  const std::string unit = adSlotId();
  // A missing SDK takes the same path as a failed load, with "UNKNOW" as its error text.
  if (!sdk) {
    OnAdFailedToLoad(unit, std::nullopt);
    return;
  }
  sdk->Load(AdFormat::Rewarded, unit, [this, unit](const std::optional<platform::SdkAdError>& error) {
    if (error)
      OnAdFailedToLoad(unit, error);
    else
      OnAdLoaded(unit, Info());
  });
}

void RewardedVideoMax::Show(const std::string& placement, Callback success, Callback closed) {
  if (IsAvailable()) {
    onRewardSuccess = std::move(success);
    onAdClose = std::move(closed);
    Log("Show start...");
    platform::AdShowListener listener = ShowListener();
    listener.rewarded = [this] { OnEarnedReward(); };
    Sdk()->Show(AdFormat::Rewarded, adSlotId(), placement, std::move(listener));
    return;
  }
  Log("Show failed: ad not ready. Invoke onClosed callback.");
  // Drops callbacks left from an earlier show. The caller's closed callback runs directly, and
  // success is not called.
  onRewardSuccess = nullptr;
  onAdClose = nullptr;
  if (closed) closed();
}

void RewardedVideoMax::OnEarnedReward() {
  Log("OnEarnedReward successfully.");
  SafeCallback([this] {
    // Moved out and cleared before the call, so a second reward event pays nothing and a callback
    // stored during the call is not wiped.
    Callback reward = std::move(onRewardSuccess);
    onRewardSuccess = nullptr;
    if (reward) reward();
  });
}

}  // namespace Zelk::Api::Ads
