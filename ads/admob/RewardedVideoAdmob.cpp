/*
 * Loads and shows rewarded ads, with two callbacks per show: one for the reward and one for the
 * close. Load answers and the close run through the base handlers; the reward has its own path
 * through OnEarnedReward.
 */
#include "ads/admob/RewardedVideoAdmob.h"

namespace Zelk::Api::Ads {

using platform::AdFormat;

RewardedVideoAdmob::RewardedVideoAdmob(std::string adSlotId, bool enableLog)
    : AdmodSlotBase(std::move(adSlotId), enableLog) {}

bool RewardedVideoAdmob::IsLoaded() {
  auto* sdk = Sdk();
  return sdk && sdk->IsReady(AdFormat::Rewarded, adSlotId());
}

void RewardedVideoAdmob::DoRequest() {
  auto* sdk = Sdk();
  if (!sdk) {
    OnAdFailedToLoad(std::nullopt);
    return;
  }
  sdk->DestroyAd(AdFormat::Rewarded, adSlotId());
  sdk->Load(AdFormat::Rewarded, adSlotId(), [this](const std::optional<platform::SdkAdError>& error) {
    if (error)
      OnAdFailedToLoad(error);
    else
      OnAdLoaded();
  });
}

void RewardedVideoAdmob::Show(const std::string& placement, Callback success, Callback closed) {
  if (IsAvailable()) {
    onRewardSuccess = std::move(success);
    onAdClose = std::move(closed);
    Log("Show start...");
    // The base listener covers opening, closing, failure and payment; only the reward handler is
    // added here.
    platform::AdShowListener listener = ShowListener();
    listener.rewarded = [this] { OnEarnedReward(); };
    Sdk()->Show(AdFormat::Rewarded, adSlotId(), placement, std::move(listener));
    return;
  }
  Log("Show failed: ad not ready. Invoke onClosed callback.");
  onRewardSuccess = nullptr;
  onAdClose = nullptr;
  if (closed) closed();
}

void RewardedVideoAdmob::OnEarnedReward() {
  Log("OnEarnedReward successfully.");
  SafeCallback([this] {
    // Consumed: a reward is paid once per show, whatever the SDK reports.
    Callback reward = std::move(onRewardSuccess);
    // Emptied explicitly, since a move need not leave the source empty, and before the call, so a
    // Show started inside reward keeps the callback it stores.
    onRewardSuccess = nullptr;
    if (reward) reward();
  });
}

}  // namespace Zelk::Api::Ads
