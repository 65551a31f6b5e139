// MaxSlotBase: a slot of the second ad network (interstitial, rewarded, banner): the shared slot
// logic of AdSlotBase with this SDK's answers. The SDK's events are global per format and carry the
// ad unit, so every handler first drops events of other ad units. Error texts are "<code name>_<message>",
// or "UNKNOW" without an error object.
#pragma once

#include <optional>

#include "ads/AdSlotBase.h"
#include "ads/max/MaxAdInfo.h"
#include "platform/sdk/AdNetworkSdk.h"

namespace Zelk::Api::Ads {

class MaxSlotBase : public AdSlotBase {
 public:
  using PaidCallback = std::function<void(const MaxAdInfo& info, const std::string& adType)>;
  MaxSlotBase(std::string adSlotId, bool enableLog) : AdSlotBase(std::move(adSlotId), enableLog) {}

  PaidCallback onAdPaid;
  std::string sponsor = "Max";

  std::string AdSponsor() const override { return sponsor; }

  // SDK events (any thread).
  virtual void OnAdLoaded(const std::string& adUnitId, const MaxAdInfo& ad);
  virtual void OnAdFailedToLoad(const std::string& adUnitId, const std::optional<platform::SdkAdError>& err);
  virtual void OnAdFullScreenContentOpened(const std::string& adUnitId, const MaxAdInfo& ad);
  virtual void OnAdFullScreenContentClosed(const std::string& adUnitId, const MaxAdInfo& ad);
  virtual void OnAdPaid(const std::string& adUnitId, const MaxAdInfo& ad);
  void OnAdFullScreenContentFailed(const std::string& adUnitId, const std::optional<platform::SdkAdError>& error,
                                   const MaxAdInfo& ad);

  static std::string ErrorText(const std::optional<platform::SdkAdError>& error);

 protected:
  bool Mine(const std::string& adUnitId) const { return adUnitId == adSlotId(); }
  MaxAdInfo Info(const platform::SdkPaidEvent* paid = nullptr) const;
  platform::AdShowListener ShowListener();
  static platform::AdNetworkSdk* Sdk() { return platform::AdNetworkSdk::Second(); }
};

}  // namespace Zelk::Api::Ads
