/*
 * Loads and shows interstitials while keeping no loaded flag of its own: readiness is asked of the
 * SDK by slot id each time. Load answers go to the base handlers.
 */
#include "ads/admob/InterstitialAdmob.h"

namespace Zelk::Api::Ads {

using platform::AdFormat;

InterstitialAdmob::InterstitialAdmob(std::string adSlotId, bool autoRequest, bool enableLog)
    : AdmodSlotBase(std::move(adSlotId), enableLog) {
  if (autoRequest) Request();
}

bool InterstitialAdmob::IsLoaded() {
  auto* sdk = Sdk();
  return sdk && sdk->IsReady(AdFormat::Interstitial, adSlotId());
}

void InterstitialAdmob::DoRequest() {
  Log("Request starting...");
  Destroy();
  auto* sdk = Sdk();
  // A missing SDK is reported as a failed load, so it takes the same retry path.
  if (!sdk) {
    OnAdFailedToLoad(std::nullopt);
    return;
  }
  sdk->Load(AdFormat::Interstitial, adSlotId(), [this](const std::optional<platform::SdkAdError>& error) {
    if (error)
      OnAdFailedToLoad(error);
    else
      OnAdLoaded();
  });
}

void InterstitialAdmob::Show(const std::string& placement, Callback callback) {
  if (IsAvailable()) {
    Log("Show start..");
    // Stored before the SDK call, so a listener that answers at once finds this show's callback.
    onAdClose = std::move(callback);
    Sdk()->Show(AdFormat::Interstitial, adSlotId(), placement, ShowListener());
    return;
  }
  Log("Show failed: ad not ready. Invoke callback.");
  // Drops any callback left from an earlier show.
  onAdClose = nullptr;
  if (callback) callback();
}

void InterstitialAdmob::Destroy() {
  if (auto* sdk = Sdk()) sdk->DestroyAd(AdFormat::Interstitial, adSlotId());
}

}  // namespace Zelk::Api::Ads
