/*
 * Takes the first ad network from consent to running ads. OnCreate starts a chain in which each
 * step begins the next from its callback: consent info, consent form, SDK start, then the slots;
 * an error in either consent step ends it. The follow-up steps go through Excutor and check
 * alive_, so a step due after OnDestroy is dropped. Once a slot exists, its events are raised
 * again on the static lists and the public calls are passed on to it; without one those calls do
 * nothing, or report false or 0.
 */
#include "ads/admob/AdmobMediation.h"

#include <fmt/format.h>

#include "ads/AdRemoteOverrides.h"
#include "ads/admob/AdmobSettings.h"
#include "core/Excutor.h"
#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/sdk/ConsentSdk.h"
#include "services/RemoteConfig.h"

namespace Zelk::Api::Ads {

namespace {
constexpr const char* kPrefix = "[Ads.Admob] ";

std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

void AdmobMediation::LogInfo(const std::string& message) { Logs::Log(kPrefix + message); }
void AdmobMediation::LogErr(const std::string& message) { Logs::LogError(kPrefix + message); }

void AdmobMediation::OnCreate() {
  Excutor::Instance();  // the SDK's answers are handed over through it: it must exist first
  // Registers a getter, not a pointer: Instance() is asked each time the getter runs, so it also
  // finds settings that load later or are loaded again after Unload().
  AdRemoteOverrides::Register([]() -> IAdSettings* { return AdmobSettings::Instance(); });
  GatherConsent();
}

void AdmobMediation::OnDestroy() {
  *alive_ = false;
  SingletonBehaviourDontDestroy<AdmobMediation>::OnDestroy();
}

// --- consent, then the SDK

void AdmobMediation::GatherConsent() {
  platform::ConsentSdk* consent = platform::ConsentSdk::Current();
  if (!consent) {
    // The chain stops here. GatherConsent is called only from OnCreate, so this adapter makes no
    // second attempt.
    consentState_ = "failed";
    LogErr("no consent SDK: the first ad network stays off");
    return;
  }
  // Test builds ask again at every launch.
  if (ZelkConfig::CheatEnable) consent->Reset();
  LogInfo("Consent gathering starts");
  consentState_ = "gathering";
  // The callbacks hold the flag weakly: after OnDestroy it reads false, and once the adapter is
  // freed lock() returns null. Either way a late answer is dropped before this is touched.
  std::weak_ptr<bool> alive = alive_;
  consent->RequestInfoUpdate([this, alive](const std::optional<std::string>& error) {
    Excutor::Schedule([this, alive, error] {
      if (auto t = alive.lock(); t && *t) OnConsentInfoUpdated(error);
    });
  });
}

void AdmobMediation::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    consentState_ = "failed";
    LogErr(*error);
    return;
  }
  platform::ConsentSdk* consent = platform::ConsentSdk::Current();
  if (!consent) return;
  std::weak_ptr<bool> alive = alive_;
  consent->LoadAndShowFormIfRequired([this, alive](const std::optional<std::string>& formError) {
    Excutor::Schedule([this, alive, formError] {
      if (auto t = alive.lock(); t && *t) OnConsentFormDismissed(formError);
    });
  });
}

void AdmobMediation::OnConsentFormDismissed(const std::optional<std::string>& error) {
  if (error) {
    consentState_ = "failed";
    LogErr(*error);
    return;
  }
  LogInfo("Consent has been gathered");
  platform::ConsentSdk* consent = platform::ConsentSdk::Current();
  // A form closed without an error doesn't mean that ads are allowed, so the SDK is asked as well.
  // No error but CanRequestAds() false gives "refused", not "failed".
  if (consent && consent->CanRequestAds()) {
    consentState_ = "started";
    StartRequestAds();
  } else {
    consentState_ = "refused";
  }
}

void AdmobMediation::StartRequestAds() {
  AdmobSettings* s = AdmobSettings::Instance();
  platform::AdNetworkSdk* sdk = platform::AdNetworkSdk::First();
  // The state "started" means that consent was passed; without settings or an SDK the run ends
  // here with no slots.
  if (!s || !sdk) return;
  LogInfo(fmt::format("SDK Initializing useTest={}", Bool(s->UseTestAd)));
  LogInfo(fmt::format("Start Initializing: appID = {0}, useAOA={1}, useNative={2}, useBanner={3}, useInterstitial={4}, "
                      "useRewardVideo={5}",
                      s->AppID(), Bool(s->useAOAAd), Bool(s->useNativeAd), Bool(s->useBannerAd),
                      Bool(s->useInterstitialAd), Bool(s->useRewardVideoAd)));
  std::vector<std::string> devices{"SIMULATOR"};
  if (!s->TestDevice_android.empty()) devices.push_back(s->TestDevice_android);
  sdk->SetTestDevices(devices);
  std::weak_ptr<bool> alive = alive_;
  sdk->Initialize([this, alive](const platform::AdNetworkSdk::AdapterStates& states) {
    // The adapter states are only logged: the slots are scheduled even when an adapter is not
    // ready.
    for (const auto& [name, ready] : states) {
      if (ready)
        LogInfo("Adapter: " + name + " initialized.");
      else
        LogErr("Adapter: " + name + " not ready.");
    }
    // Wraps a member function for Excutor. The alive check is made when the step runs, not when it
    // is queued, since the wait leaves time for OnDestroy.
    auto guarded = [this, alive](void (AdmobMediation::*step)()) {
      return [this, alive, step] {
        if (auto t = alive.lock(); t && *t) (this->*step)();
      };
    };
    Excutor::Schedule(guarded(&AdmobMediation::InitAOA));
    // Each step reads the settings when it runs, so a format switched off during the 2 s wait gets
    // no slot.
    Excutor::Schedule(guarded(&AdmobMediation::InitInterstitialAd), 2, false);
    Excutor::Schedule(guarded(&AdmobMediation::InitRewardedVideoAd), 2, false);
    Excutor::Schedule(guarded(&AdmobMediation::InitBannerAd), 2, false);
  });
}

// --- slots

void AdmobMediation::InitAOA() {
  AdmobSettings* s = AdmobSettings::Instance();
  // An existing slot is kept, so a repeated call neither replaces it nor loses its ad. The same
  // test guards the other three Init methods.
  if (!s || !s->useAOAAd || aoa) return;
  aoa = std::make_shared<AOAAdmob>(s->AOAId(), s->EnableLog);
  // The handlers capture nothing because the event lists are static, so they don't depend on this
  // adapter's lifetime.
  aoa->onAdLoaded = [] { onAOALoaded.Invoke(); };
  aoa->Request();
  aoa->onAdFailedToLoad = [](const std::string& t, const std::string& e) { onAOAFailedToLoad.Invoke(t, e); };
  aoa->onAdFailedToShow = [](const std::string& t, const std::string& e) { onAdFailedToShow.Invoke(t, e); };
  aoa->onAdDisplayed = [] { onAOADisplayed.Invoke(); };
  aoa->onAdPaid = [](const AdValue& v, const std::string& t) { onAdPaid.Invoke(v, t); };
}

void AdmobMediation::InitInterstitialAd() {
  AdmobSettings* s = AdmobSettings::Instance();
  if (!s || !s->useInterstitialAd || interstitial) return;
  // There is no Request() here, unlike for the app-open and rewarded slots: InterAutoRequest goes
  // to the constructor, and with it off a load can be started through RequestInterstitial().
  interstitial = std::make_shared<InterstitialAdmob>(s->InterstitialID(), s->InterAutoRequest, s->EnableLog);
  interstitial->onAdLoaded = [] { onInterLoaded.Invoke(); };
  interstitial->onAdFailedToLoad = [](const std::string& t, const std::string& e) { onInterFailedToLoad.Invoke(t, e); };
  interstitial->onAdFailedToShow = [](const std::string& t, const std::string& e) { onAdFailedToShow.Invoke(t, e); };
  interstitial->onAdDisplayed = [] { onInterDisplayed.Invoke(); };
  interstitial->onAdPaid = [](const AdValue& v, const std::string& t) { onAdPaid.Invoke(v, t); };
}

void AdmobMediation::InitRewardedVideoAd() {
  AdmobSettings* s = AdmobSettings::Instance();
  if (!s || !s->useRewardVideoAd || rewardVideo) return;
  rewardVideo = std::make_shared<RewardedVideoAdmob>(s->RewardID(), s->EnableLog);
  rewardVideo->onAdLoaded = [] { onRewardVideoLoaded.Invoke(); };
  rewardVideo->Request();
  rewardVideo->onAdFailedToLoad = [](const std::string& t, const std::string& e) { onRewardFailedToLoad.Invoke(t, e); };
  rewardVideo->onAdFailedToShow = [](const std::string& t, const std::string& e) { onAdFailedToShow.Invoke(t, e); };
  rewardVideo->onAdDisplayed = [] { onRewardVideoDisplayed.Invoke(); };
  rewardVideo->onAdPaid = [](const AdValue& v, const std::string& t) { onAdPaid.Invoke(v, t); };
}

void AdmobMediation::InitBannerAd() {
  AdmobSettings* s = AdmobSettings::Instance();
  if (!s || !s->useBannerAd || banner) return;
  // The change callback is a constructor argument, so the slot has it from its creation on, before
  // an automatic first banner.
  banner = std::make_shared<BannerAdmob>(s->BannerID(), s->bannerSize, s->bannerCollapsible, s->showBannerOnBottom,
                                         s->autoShowBanner, s->bannerFirstShowDelay, s->EnableLog,
                                         [] { onBannerChanged.Invoke(); });
  banner->onAdPaid = [](const AdValue& v, const std::string& t) { onAdPaid.Invoke(v, t); };
  // The remote answer may come late, so it holds the slot weakly and is ignored once the banner is
  // gone. Until it comes, the asset's bannerCollapsible applies.
  std::weak_ptr<BannerAdmob> slot = banner;
  RemoteConfig::GetBoolAsync("banner_collapsible", [slot](bool collapsible) {
    if (auto b = slot.lock()) b->SetCollapsible(collapsible);
  });
}

// --- operations

bool AdmobMediation::HasAOA() { return aoa && aoa->IsAvailable(); }
bool AdmobMediation::HasInterstitial() { return interstitial && interstitial->IsAvailable(); }
bool AdmobMediation::HasRewardVideo() { return rewardVideo && rewardVideo->IsAvailable(); }

void AdmobMediation::ShowAOA(Callback callback) {
  if (aoa) aoa->Show(std::move(callback));
}

void AdmobMediation::ShowInterstitial(const std::string& placement, Callback onAdClosed) {
  // Without a slot nothing runs, not even onAdClosed, so a caller that waits for it must check
  // HasInterstitial() first.
  if (interstitial) interstitial->Show(placement, std::move(onAdClosed));
}

void AdmobMediation::RequestInterstitial() {
  if (interstitial) interstitial->Request();
}

void AdmobMediation::ShowRewardVideo(const std::string& placement, Callback success, Callback closed) {
  // As with the interstitial, neither callback runs when there is no slot.
  if (rewardVideo) rewardVideo->Show(placement, std::move(success), std::move(closed));
}

void AdmobMediation::ShowBanner() {
  if (banner) banner->Show();
}
void AdmobMediation::HideBanner() {
  if (banner) banner->Hide();
}
void AdmobMediation::DestroyBanner() {
  // The slot object itself stays: later calls still reach it, and InitBannerAd() won't create a
  // second one.
  if (banner) banner->Destroy();
}
float AdmobMediation::BannerHeight() const { return banner ? banner->BannerHeight() : 0; }
void AdmobMediation::HideInterstitial() {
  if (interstitial) interstitial->Hide();
}
void AdmobMediation::DestroyInterstitial() {
  if (interstitial) interstitial->Destroy();
}
void AdmobMediation::HideRewardVideo() {
  if (rewardVideo) rewardVideo->Hide();
}
void AdmobMediation::DestroyRewardVideo() {
  if (rewardVideo) rewardVideo->Destroy();
}

void AdmobMediation::SetLogEnable(bool enable) {
  // Reaches only the slots that exist now. One created later takes EnableLog from the settings, so
  // a call during the 2 s wait can change only the app-open slot.
  if (aoa) aoa->SetLogEnable(enable);
  if (interstitial) interstitial->SetLogEnable(enable);
  if (rewardVideo) rewardVideo->SetLogEnable(enable);
  if (banner) banner->SetLogEnable(enable);
}

}  // namespace Zelk::Api::Ads
