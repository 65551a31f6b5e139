/*
 * Brings up the second ad network and owns its interstitial, rewarded and banner slots. OnCreate
 * configures the SDK and starts it; once the SDK answers, each slot is built by its own scheduled
 * step, provided the settings enable it. Slot callbacks are raised again as static events, so
 * listeners need no access to the slots. Calls made while a slot does not exist do nothing, or
 * answer false or 0.
 */
#include "ads/max/MaxMediation.h"

#include <fmt/format.h>

#include "ads/AdRemoteOverrides.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "core/Logs.h"

namespace Zelk::Api::Ads {

namespace {
constexpr const char* kPrefix = "[Ads.Max] ";
std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

void MaxMediation::OnCreate() {
  // The result is dropped: the call is there to have the Excutor in place before the SDK's answer
  // schedules work on it.
  Excutor::Instance();
  MaxSettings* s = MaxSettings::Instance();
  platform::AdNetworkSdk* sdk = platform::AdNetworkSdk::Second();
  if (!s) return;
  Logs::Log(kPrefix + fmt::format("SDK Initializing log={}", Bool(s->EnableLog)));
  Logs::Log(kPrefix + fmt::format("Start Initializing: appID = {0}, useBanner={1}, useInterstitial={2}, useRewardVideo={3}",
                                  s->AppID(), Bool(s->useBannerAd), Bool(s->useInterstitialAd),
                                  Bool(s->useRewardVideoAd)));
  // Registers a getter instead of the pointer, so the settings are looked up when they are needed.
  // This comes before the SDK check, so the registration happens even when the network stays off.
  AdRemoteOverrides::Register([]() -> IAdSettings* { return MaxSettings::Instance(); });
  if (!sdk) {
    Logs::LogError(std::string(kPrefix) + "no SDK: the second ad network stays off");
    return;
  }
  // Logging and key are set before Initialize, so that start-up already runs with them.
  sdk->SetVerboseLogging(s->EnableLog);
  sdk->SetSdkKey(s->maxSDKKey);
  // Guards the time until the last scheduled step. The pointer no longer locks once this object is
  // freed, and the flag is false once OnDestroy has run; either one stops a step before it touches
  // this.
  std::weak_ptr<bool> alive = alive_;
  sdk->Initialize([this, alive](const platform::AdNetworkSdk::AdapterStates&) {
    Logs::Log(std::string(kPrefix) + "SDK initialized");
    // Binds a member function to the alive check. The check is made when the step runs, not when
    // it is scheduled, because the object may be destroyed during the 2 s wait.
    auto guarded = [this, alive](void (MaxMediation::*step)()) {
      return [this, alive, step] {
        if (auto t = alive.lock(); t && *t) (this->*step)();
      };
    };
    Excutor::Schedule(guarded(&MaxMediation::InitInterstitialAd), 2, false);
    Excutor::Schedule(guarded(&MaxMediation::InitRewardedVideoAd), 2, false);
    Excutor::Schedule(guarded(&MaxMediation::InitBannerAd), 2, false);
  });
}

// Clears the flag before the base class teardown, so steps still waiting in Excutor end without
// effect.
void MaxMediation::OnDestroy() {
  *alive_ = false;
  SingletonBehaviourDontDestroy<MaxMediation>::OnDestroy();
}

void MaxMediation::InitInterstitialAd() {
  MaxSettings* s = MaxSettings::Instance();
  // The settings are read here, not kept from OnCreate, so changes made in the meantime count. The
  // last test keeps an existing slot if the step runs again.
  if (!s || !s->useInterstitialAd || interstitial) return;
  interstitial = std::make_shared<InterstitialMax>(s->InterstitialID(), s->InterAutoRequest, s->EnableLog);
  // The handlers capture nothing, since they raise static events, and so do not depend on this
  // object's lifetime.
  interstitial->onAdLoaded = [] { onInterLoaded.Invoke(); };
  interstitial->onAdFailedToLoad = [](const std::string& t, const std::string& e) { onInterFailedToLoad.Invoke(t, e); };
  // Shared with the rewarded slot, whereas load failures have a separate event for each of the two
  // formats.
  interstitial->onAdFailedToShow = [](const std::string& t, const std::string& e) { onAdFailedToShow.Invoke(t, e); };
  interstitial->onAdDisplayed = [] { onInterDisplayed.Invoke(); };
  interstitial->onAdPaid = [](const MaxAdInfo& i, const std::string& t) { onAdPaid.Invoke(i, t); };
}

void MaxMediation::InitRewardedVideoAd() {
  MaxSettings* s = MaxSettings::Instance();
  if (!s || !s->useRewardVideoAd || rewardVideo) return;
  rewardVideo = std::make_shared<RewardedVideoMax>(s->RewardID(), s->EnableLog);
  rewardVideo->onAdLoaded = [] { onRewardVideoLoaded.Invoke(); };
  rewardVideo->onAdFailedToLoad = [](const std::string& t, const std::string& e) { onRewardFailedToLoad.Invoke(t, e); };
  rewardVideo->onAdFailedToShow = [](const std::string& t, const std::string& e) { onAdFailedToShow.Invoke(t, e); };
  rewardVideo->onAdDisplayed = [] { onRewardVideoDisplayed.Invoke(); };
  // All three slots raise this one event; the string passed along with the ad info comes from the
  // slot.
  rewardVideo->onAdPaid = [](const MaxAdInfo& i, const std::string& t) { onAdPaid.Invoke(i, t); };
}

void MaxMediation::InitBannerAd() {
  MaxSettings* s = MaxSettings::Instance();
  if (!s || !s->useBannerAd || banner) return;
  // The height callback goes in through the constructor because that is where the view is created.
  // Apart from onAdPaid no other handler is attached, so the banner's load and show results raise
  // no event of their own here.
  banner = std::make_shared<BannerMax>(s->BannerID(), s->bannerSize, s->showBannerOnBottom, s->autoShowBanner,
                                       s->bannerDelayFirstShow, s->autoRefreshBanner, s->EnableLog,
                                       [] { onBannerChanged.Invoke(); });
  banner->onAdPaid = [](const MaxAdInfo& i, const std::string& t) { onAdPaid.Invoke(i, t); };
}

bool MaxMediation::HasInterstitial() { return interstitial && interstitial->IsAvailable(); }
void MaxMediation::RequestInterstitial() {
  if (interstitial) interstitial->Request();
}
void MaxMediation::ShowInterstitial(const std::string& placement, Callback closed) {
  // The callback is moved into the slot, which decides whether to run it at once or when the ad
  // ends.
  if (interstitial) interstitial->Show(placement, std::move(closed));
}
void MaxMediation::HideInterstitial() {
  if (interstitial) interstitial->Hide();
}
void MaxMediation::DestroyInterstitial() {
  if (interstitial) interstitial->Destroy();
}
bool MaxMediation::HasRewardVideo() { return rewardVideo && rewardVideo->IsAvailable(); }
void MaxMediation::ShowRewardVideo(const std::string& placement, Callback success, Callback closed) {
  if (rewardVideo) rewardVideo->Show(placement, std::move(success), std::move(closed));
}
void MaxMediation::HideRewardVideo() {
  if (rewardVideo) rewardVideo->Hide();
}
void MaxMediation::DestroyRewardVideo() {
  if (rewardVideo) rewardVideo->Destroy();
}
void MaxMediation::ShowBanner() {
  if (banner) banner->Show();
}
void MaxMediation::HideBanner() {
  if (banner) banner->Hide();
}
void MaxMediation::DestroyBanner() {
  if (banner) banner->Destroy();
}
float MaxMediation::BannerHeight() const { return banner ? banner->BannerHeight() : 0; }
// Reaches only slots that are already built. One built later takes its flag from MaxSettings, so a
// change meant for both has to be made there as well.
void MaxMediation::SetLogEnable(bool enable) {
  if (interstitial) interstitial->SetLogEnable(enable);
  if (rewardVideo) rewardVideo->SetLogEnable(enable);
  if (banner) banner->SetLogEnable(enable);
}

}  // namespace Zelk::Api::Ads
