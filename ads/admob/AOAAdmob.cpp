/*
 * Loads and shows one app-open ad through the network's SDK, keyed by slot ID, and passes each
 * load result to the base class.
 */
#include "ads/admob/AOAAdmob.h"

namespace Zelk::Api::Ads {

using platform::AdFormat;

bool AOAAdmob::IsLoaded() {
  auto* sdk = Sdk();
  return sdk && sdk->IsReady(AdFormat::AppOpen, adSlotId());
}

void AOAAdmob::DoRequest() {
  Log("Request starting...");
  auto* sdk = Sdk();
  if (!sdk) {
    // With no SDK the request still ends as a failed load, with no error details.
    OnAdFailedToLoad(std::nullopt);
    return;
  }
  sdk->DestroyAd(AdFormat::AppOpen, adSlotId());
  sdk->Load(AdFormat::AppOpen, adSlotId(), [this](const std::optional<platform::SdkAdError>& error) {
    if (error)
      OnAdFailedToLoad(error);
    else
      OnAdLoaded();
  });
}

void AOAAdmob::Show(Callback close) {
  if (!IsAvailable()) {
    if (close) close();
    return;
  }
  // Stored before Show, so a close reported during the call already finds it.
  onAdClose = std::move(close);
  Sdk()->Show(AdFormat::AppOpen, adSlotId(), "", ShowListener());
}

void AOAAdmob::Destroy() {
  if (auto* sdk = Sdk()) sdk->DestroyAd(AdFormat::AppOpen, adSlotId());
}

}  // namespace Zelk::Api::Ads
