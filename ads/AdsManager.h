// AdsManager: the one service the game asks for advertisements: rewarded videos under a placement
// name, interstitials between screens, the banner and the app-open ad. It owns the showing policy
// (interstitial time capping, the pause after a rewarded video, what a return from the background
// shows), covers the screen with the loading mask while a full-screen ad runs, and reports every ad
// life-cycle event of the two network adapters to analytics. Kept across scenes; main thread only.
//
//   AdsManager::Instance()->ShowRewardVideo("permanent_firerate", [] { GiveUpgrade(); }, nullptr, true);
//   AdsManager::Instance()->ShowInterstitial("EndGame", [] { ReloadGameScene(); }, true);
//
// What callers may rely on (every callback argument may be empty):
// - ShowRewardVideo: onSuccess runs only when the reward was earned, at most once per request;
//   onClosed runs exactly once when the attempt ends, after onSuccess when there was a reward, and
//   also when no ad could be shown. With nothing available and showMsgAdNotReady, the player sees
//   "AD NOT AVAILABLE!" and onClosed runs inside the call.
// - ShowInterstitial and ShowAOA: the callback runs exactly once, whether or not an ad was shown;
//   when nothing can be shown it runs at once, inside the call.
// - HasAOA / HasInterstitial / HasRewardVideo: asking also starts a load on an idle slot.
// - DestroyBanner followed by ShowBanner loads a fresh banner, shown as soon as it has loaded.
// - onRewardVideoAvailable is raised each time a network reports a rewarded video loaded;
//   onBannerHeightChanged each time a banner is shown, removed or replaced.
// - While a full-screen ad runs (IsAdShowing) the loading mask ("ADS") takes every touch; it always
//   comes down when the ad ends, fails to show or turns out not ready.
// - Until a network is configured and has loaded something, every request behaves as "nothing
//   loaded": the Has* checks are false, the callbacks run at once, GetBannerHeight is 0.
//
// Placements: see AdPlacements.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "core/SingletonBehaviourDontDestroy.h"
#include "services/Mediation.h"

namespace Zelk::Api::Ads {

class AdmobMediation;
class MaxMediation;
struct AdValue;
struct MaxAdInfo;

class AdsManager : public SingletonBehaviourDontDestroy<AdsManager> {
 public:
  using Callback = std::function<void()>;

  // Raised whenever either network reports a rewarded video loaded.
  AdEvent<> onRewardVideoAvailable;
  // Raised whenever either network reports that the banner appeared, disappeared or was replaced.
  AdEvent<> onBannerHeightChanged;

  // Game-time stamps (seconds since start, the engine clock). 0 until set-up, where each network
  // whose settings use the format moves them to -100 (the previous ad "100 s before launch").
  float lastRewardShowAtTime = 0;  // when the last rewarded-video attempt ended (shown or not)
  float lastInterShowAtTime = 0;   // when the last interstitial was closed
  float lastAOAShowAtTime = 0;     // when the last app-open ad was closed
  std::string currentPlacement;    // placement of the full-screen ad started last

  // --- requests (Part of the game's contract; see above)
  void ShowRewardVideo(const std::string& placement, Callback onSuccess, Callback onClosed,
                       bool showMsgAdNotReady);
  void ShowInterstitial(const std::string& placement, Callback callback, bool capping);
  // Starts loading an interstitial on the network whose settings use them (the second first).
  void RequestInterstitial();
  void ShowAOA(Callback callback);
  bool HasAOA();
  bool HasInterstitial();
  bool HasRewardVideo();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  // Pixels, from the serving adapter (the first network when its settings use banners, else the
  // second); 0 when that adapter has no banner.
  float GetBannerHeight();

  // Subscriptions; keep the token to unsubscribe.
  AdEvent<>::Token SubscribeRewardVideoAvailable(Callback callback) { return onRewardVideoAvailable.Add(std::move(callback)); }
  void UnsubscribeRewardVideoAvailable(AdEvent<>::Token token) { onRewardVideoAvailable.Remove(token); }
  AdEvent<>::Token SubscribeBannerHeightChanged(Callback callback) { return onBannerHeightChanged.Add(std::move(callback)); }
  void UnsubscribeBannerHeightChanged(AdEvent<>::Token token) { onBannerHeightChanged.Remove(token); }

  // --- policy
  // Whether a capped interstitial may show now: the second network's capping values when its
  // settings use interstitials, else the first's; false when neither does.
  bool InterCappingReady() const;
  // A full-screen ad was started and has not finished.
  bool IsAdShowing() const { return isAdShowing_; }
  void SetIsAdShowing(bool showing) { isAdShowing_ = showing; }
  // Set just before opening something that sends the app to the background (the review flow), so
  // that the next return shows no ad. One-shot: the next return clears it.
  static bool PauseInsideApp() { return pauseInsideApp_; }
  static void SetPauseInsideApp(bool pause) { pauseInsideApp_ = pause; }
  // Also switches the first adapter's per-slot log lines.
  void SetLogEnable(bool enable);

  // Start and finish of a full-screen ad (mask, IsAdShowing). Finish acts once per start.
  void OnShowAdStart();
  void OnShowAdFinished();

  // --- adapter callbacks (main thread)
  void OnRewardVideoAvailable();
  void OnRewardVideoDisplayed();
  void OnRewardVideoCompleted(const std::string& placement);
  void OnRewardFailedToLoad(const std::string& adType, const std::string& error);
  void OnInterAvailable();
  void OnInterDisplayed();
  void OnInterFailedToLoad(const std::string& adType, const std::string& error);
  void OnAOAAvailable();
  void OnAOADisplayed();
  void OnAOAFailedToLoad(const std::string& adType, const std::string& error);
  void OnAdFailedToShow(const std::string& adType, const std::string& error);
  void OnBannerHeightChanged();
  void OnAdPaid(const AdValue& value, const std::string& adType);
  void OnAdPaid(const MaxAdInfo& info, const std::string& adType);

  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool pause) override;

  void OnCreate() override;
  void OnDestroy() override;

  // The persisted count of interstitials ever displayed ("AdInterShowCount").
  static int InterShowCount();

 private:
  void SetUpFirstNetwork();
  void SetUpSecondNetwork();
  void Unsubscribe();
  static float Now();

  bool isAdShowing_ = false;
  static inline bool pauseInsideApp_ = false;
  AdmobMediation* admob_ = nullptr;  // live while subscribed (both are kept across scenes)
  MaxMediation* max_ = nullptr;
  struct Tokens;
  std::shared_ptr<Tokens> tokens_;
};

}  // namespace Zelk::Api::Ads
