// AdmodSlotBase: a slot of the first ad network (app-open, interstitial, rewarded, banner): the
// shared slot logic of AdSlotBase with this SDK's answers. Error texts are "<code>_<message>", or
// "UNKNOW" when the SDK gave no error object.
#pragma once

#include <optional>

#include "ads/AdSlotBase.h"
#include "ads/admob/AdValue.h"
#include "platform/sdk/AdNetworkSdk.h"

namespace Zelk::Api::Ads {

class AdmodSlotBase : public AdSlotBase {
 public:
  using PaidCallback = std::function<void(const AdValue& value, const std::string& adType)>;
  using AdSlotBase::AdSlotBase;

  PaidCallback onAdPaid;

  std::string AdSponsor() const override { return "Admob"; }

  // SDK answers (any thread).
  virtual void OnAdLoaded();
  virtual void OnAdFailedToLoad(const std::optional<platform::SdkAdError>& error);
  virtual void OnAdFullScreenContentOpened();
  virtual void OnAdFullScreenContentClosed();
  virtual void OnAdPaid(const AdValue& value);
  void OnAdFullScreenContentFailed(const std::optional<platform::SdkAdError>& error);

  static std::string ErrorText(const std::optional<platform::SdkAdError>& error);

 protected:
  // The SDK's listener for a full-screen show of this slot.
  platform::AdShowListener ShowListener();
  static platform::AdNetworkSdk* Sdk() { return platform::AdNetworkSdk::First(); }
};

}  // namespace Zelk::Api::Ads
