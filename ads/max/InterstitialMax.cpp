/*
 * Loads and shows interstitials on the second ad network. Readiness is asked of the SDK each time,
 * and load answers go to the MaxSlotBase handlers together with the unit id.
 */
#include "ads/max/InterstitialMax.h"

namespace Zelk::Api::Ads {

using platform::AdFormat;

InterstitialMax::InterstitialMax(std::string adSlotId, bool autoRequest, bool enableLog)
    : MaxSlotBase(std::move(adSlotId), enableLog) {
  if (autoRequest) Request();
}

bool InterstitialMax::IsLoaded() {
  auto* sdk = Sdk();
  return sdk && sdk->IsReady(AdFormat::Interstitial, adSlotId());
}

void InterstitialMax::DoRequest() {
  Log("Request starting...");
  auto* sdk = Sdk();
  // Copied so the load callback can name the unit it was started for.
  const std::string unit = adSlotId();
  if (!sdk) {
    OnAdFailedToLoad(unit, std::nullopt);
    return;
  }
  sdk->Load(AdFormat::Interstitial, unit, [this, unit](const std::optional<platform::SdkAdError>& error) {
    if (error)
      OnAdFailedToLoad(unit, error);
    else
      OnAdLoaded(unit, Info());
  });
}

// The placement is accepted but not passed on to the SDK.
void InterstitialMax::Show(const std::string&, Callback callback) {
  if (IsAvailable()) {
    Log("Show start..");
    // Set before the SDK call, so an immediate answer finds it.
    onAdClose = std::move(callback);
    Sdk()->Show(AdFormat::Interstitial, adSlotId(), "", ShowListener());
    return;
  }
  Log("Show failed: ad not ready. Invoke callback.");
  onAdClose = nullptr;
  if (callback) callback();
}

}  // namespace Zelk::Api::Ads
