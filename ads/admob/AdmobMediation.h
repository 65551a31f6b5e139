// AdmobMediation: the first ad network's adapter. It gathers consent through the consent SDK,
// starts the network's SDK, creates one self-reloading slot per format that AdmobSettings uses
// (app-open at once, the others 2 s after the SDK is up) and republishes the slots' events through
// the static lists below, to which AdsManager subscribes. Kept across scenes; main thread only.
//
// What callers may rely on:
// - Every list is raised on the main thread (the SDK's answers are handed over through Excutor).
// - Until consent is gathered and the SDK has started its slots (or for good after a consent error,
//   a refusal to allow ad requests, or missing settings) the Has* checks read false and the Show
//   calls run their fallback at once (ShowAOA: not at all, see below).
// - ShowAOA without an app-open slot does nothing and does not run the callback (AdsManager checks
//   HasAOA first).
#pragma once

#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "ads/admob/AOAAdmob.h"
#include "ads/admob/AdValue.h"
#include "ads/admob/BannerAdmob.h"
#include "ads/admob/InterstitialAdmob.h"
#include "ads/admob/RewardedVideoAdmob.h"
#include "core/SingletonBehaviourDontDestroy.h"

namespace Zelk::Api::Ads {

class AdmobMediation : public SingletonBehaviourDontDestroy<AdmobMediation> {
 public:
  using Callback = std::function<void()>;
  using FailEvent = AdEvent<const std::string&, const std::string&>;

  static inline AdEvent<> onBannerChanged;
  static inline AdEvent<> onRewardVideoLoaded, onInterLoaded, onAOALoaded;
  static inline AdEvent<> onRewardVideoDisplayed, onInterDisplayed, onAOADisplayed;
  static inline FailEvent onRewardFailedToLoad, onInterFailedToLoad, onAOAFailedToLoad;
  static inline FailEvent onAdFailedToShow;
  static inline AdEvent<const AdValue&, const std::string&> onAdPaid;

  std::shared_ptr<BannerAdmob> banner;
  std::shared_ptr<InterstitialAdmob> interstitial;
  std::shared_ptr<RewardedVideoAdmob> rewardVideo;
  std::shared_ptr<AOAAdmob> aoa;

  bool HasAOA();
  bool HasInterstitial();
  bool HasRewardVideo();
  void ShowAOA(Callback callback);
  void ShowInterstitial(const std::string& placement, Callback onAdClosed);
  void RequestInterstitial();
  void ShowRewardVideo(const std::string& placement, Callback onGetRewardSuccess, Callback onAdClosed);
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  float BannerHeight() const;
  void HideInterstitial();
  void DestroyInterstitial();
  void HideRewardVideo();
  void DestroyRewardVideo();
  void SetLogEnable(bool enable);

  // The consent step's outcome so far: "gathering", "failed", "refused" (ads not allowed), "started".
  const std::string& consentState() const { return consentState_; }

  void OnCreate() override;
  void OnDestroy() override;

  // Slot creation (each does nothing when its format is off in the settings).
  void StartRequestAds();
  void InitAOA();
  void InitInterstitialAd();
  void InitRewardedVideoAd();
  void InitBannerAd();

 private:
  void GatherConsent();
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void OnConsentFormDismissed(const std::optional<std::string>& error);
  static void LogInfo(const std::string& message);
  static void LogErr(const std::string& message);

  std::string consentState_ = "idle";
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zelk::Api::Ads
