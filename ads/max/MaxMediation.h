// MaxMediation: the second ad network's adapter: interstitials, rewarded videos and a banner, no
// app-open and no native ads, no consent step of its own. It starts the SDK when created and makes
// its slots 2 s after the SDK reports initialised; the slots' events are republished through the
// static lists below, always on the main thread. Kept across scenes; main thread only.
#pragma once

#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "ads/max/BannerMax.h"
#include "ads/max/InterstitialMax.h"
#include "ads/max/MaxAdInfo.h"
#include "ads/max/RewardedVideoMax.h"
#include "core/SingletonBehaviourDontDestroy.h"

namespace Zelk::Api::Ads {

class MaxMediation : public SingletonBehaviourDontDestroy<MaxMediation> {
 public:
  using Callback = std::function<void()>;
  using FailEvent = AdEvent<const std::string&, const std::string&>;

  static inline AdEvent<> onBannerChanged;
  static inline AdEvent<> onRewardVideoLoaded, onInterLoaded;
  static inline AdEvent<> onRewardVideoDisplayed, onInterDisplayed;
  static inline FailEvent onRewardFailedToLoad, onInterFailedToLoad, onAdFailedToShow;
  static inline AdEvent<const MaxAdInfo&, const std::string&> onAdPaid;

  std::shared_ptr<BannerMax> banner;
  std::shared_ptr<InterstitialMax> interstitial;
  std::shared_ptr<RewardedVideoMax> rewardVideo;

  bool HasInterstitial();
  void RequestInterstitial();
  void ShowInterstitial(const std::string& placement, Callback onAdClosed);
  void HideInterstitial();
  void DestroyInterstitial();
  bool HasRewardVideo();
  void ShowRewardVideo(const std::string& placement, Callback onGetRewardSuccess, Callback onAdClosed);
  void HideRewardVideo();
  void DestroyRewardVideo();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  float BannerHeight() const;
  void SetLogEnable(bool enable);

  void OnCreate() override;
  void OnDestroy() override;

  void InitInterstitialAd();
  void InitRewardedVideoAd();
  void InitBannerAd();

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zelk::Api::Ads
