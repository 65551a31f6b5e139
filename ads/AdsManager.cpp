#include "ads/AdsManager.h"

#include <algorithm>
#include <cctype>

#include "ads/AdPlacements.h"
#include "ads/admob/AdValue.h"
#include "ads/admob/AdmobMediation.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxAdInfo.h"
#include "ads/max/MaxMediation.h"
#include "ads/max/MaxSettings.h"
#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "screens/panels/NoticeText.h"
#include "services/LoadingMask.h"
#include "services/Tracking.h"

namespace Zelk::Api::Ads {

namespace {

constexpr const char* kInterShowCountKey = "AdInterShowCount";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

void ShowNotAvailable() {
  if (auto* notice = Brinehold::Skyvolt::NoticeText::Instance()) notice->ShowNotice("AD NOT AVAILABLE!", false);
}

}  // namespace

// The subscriptions to the adapters' static lists, so that they can be undone exactly.
struct AdsManager::Tokens {
  struct Admob {
    AdEvent<>::Token banner = 0, aoaLoaded = 0, aoaDisplayed = 0, interLoaded = 0, interDisplayed = 0,
                     rewardLoaded = 0, rewardDisplayed = 0;
    AdmobMediation::FailEvent::Token failedToShow = 0, aoaFailed = 0, interFailed = 0, rewardFailed = 0;
    int paid = 0;
    bool subscribed = false;
  } admob;
  struct Max {
    AdEvent<>::Token banner = 0, interLoaded = 0, interDisplayed = 0, rewardLoaded = 0, rewardDisplayed = 0;
    MaxMediation::FailEvent::Token failedToShow = 0, interFailed = 0, rewardFailed = 0;
    int paid = 0;
    bool subscribed = false;
  } max;
};

float AdsManager::Now() { return platform::Time::time(); }

int AdsManager::InterShowCount() { return platform::Prefs::Store().GetInt(kInterShowCountKey, 0); }

// --- set-up

void AdsManager::OnCreate() {
  tokens_ = std::make_shared<Tokens>();
  SetUpFirstNetwork();
  SetUpSecondNetwork();
  // Always written: the one line that says the ads are up, and whether their info lines will show.
  platform::Log::Info(std::string("[Ads] Initializing... log=") + (ZelkConfig::LogEnable ? "True" : "False"));
}

void AdsManager::SetUpFirstNetwork() {
  AdmobSettings* s = AdmobSettings::Instance();
  if (!s) return;
  if (s->useInterstitialAd) {
    lastRewardShowAtTime = -100;
    lastInterShowAtTime = -100;
  }
  if (s->useAOAAd) lastAOAShowAtTime = -100;
  auto& t = tokens_->admob;
  t.paid = AdmobMediation::onAdPaid.Add([this](const AdValue& v, const std::string& type) { OnAdPaid(v, type); });
  t.banner = AdmobMediation::onBannerChanged.Add([this] { OnBannerHeightChanged(); });
  t.failedToShow = AdmobMediation::onAdFailedToShow.Add(
      [this](const std::string& type, const std::string& e) { OnAdFailedToShow(type, e); });
  t.aoaLoaded = AdmobMediation::onAOALoaded.Add([this] { OnAOAAvailable(); });
  t.aoaFailed = AdmobMediation::onAOAFailedToLoad.Add(
      [this](const std::string& type, const std::string& e) { OnAOAFailedToLoad(type, e); });
  t.aoaDisplayed = AdmobMediation::onAOADisplayed.Add([this] { OnAOADisplayed(); });
  t.interLoaded = AdmobMediation::onInterLoaded.Add([this] { OnInterAvailable(); });
  t.interFailed = AdmobMediation::onInterFailedToLoad.Add(
      [this](const std::string& type, const std::string& e) { OnInterFailedToLoad(type, e); });
  t.interDisplayed = AdmobMediation::onInterDisplayed.Add([this] { OnInterDisplayed(); });
  t.rewardLoaded = AdmobMediation::onRewardVideoLoaded.Add([this] { OnRewardVideoAvailable(); });
  t.rewardFailed = AdmobMediation::onRewardFailedToLoad.Add(
      [this](const std::string& type, const std::string& e) { OnRewardFailedToLoad(type, e); });
  t.rewardDisplayed = AdmobMediation::onRewardVideoDisplayed.Add([this] { OnRewardVideoDisplayed(); });
  t.subscribed = true;
  AdmobMediation* adapter = AdmobMediation::Instance();
  if (adapter) adapter->Preload();
}

void AdsManager::SetUpSecondNetwork() {
  MaxSettings* s = MaxSettings::Instance();
  if (!s) return;
  if (s->useInterstitialAd) {
    lastRewardShowAtTime = -100;
    lastInterShowAtTime = -100;
  }
  auto& t = tokens_->max;
  t.paid = MaxMediation::onAdPaid.Add([this](const MaxAdInfo& i, const std::string& type) { OnAdPaid(i, type); });
  t.banner = MaxMediation::onBannerChanged.Add([this] { OnBannerHeightChanged(); });
  t.failedToShow = MaxMediation::onAdFailedToShow.Add(
      [this](const std::string& type, const std::string& e) { OnAdFailedToShow(type, e); });
  t.interLoaded = MaxMediation::onInterLoaded.Add([this] { OnInterAvailable(); });
  t.interFailed = MaxMediation::onInterFailedToLoad.Add(
      [this](const std::string& type, const std::string& e) { OnInterFailedToLoad(type, e); });
  t.interDisplayed = MaxMediation::onInterDisplayed.Add([this] { OnInterDisplayed(); });
  t.rewardLoaded = MaxMediation::onRewardVideoLoaded.Add([this] { OnRewardVideoAvailable(); });
  t.rewardFailed = MaxMediation::onRewardFailedToLoad.Add(
      [this](const std::string& type, const std::string& e) { OnRewardFailedToLoad(type, e); });
  t.rewardDisplayed = MaxMediation::onRewardVideoDisplayed.Add([this] { OnRewardVideoDisplayed(); });
  t.subscribed = true;
  MaxMediation* adapter = MaxMediation::Instance();
  if (adapter) adapter->Preload();
}

void AdsManager::Unsubscribe() {
  if (!tokens_) return;
  auto& a = tokens_->admob;
  if (a.subscribed) {
    AdmobMediation::onAdPaid.Remove(a.paid);
    AdmobMediation::onBannerChanged.Remove(a.banner);
    AdmobMediation::onAdFailedToShow.Remove(a.failedToShow);
    AdmobMediation::onAOALoaded.Remove(a.aoaLoaded);
    AdmobMediation::onAOAFailedToLoad.Remove(a.aoaFailed);
    AdmobMediation::onAOADisplayed.Remove(a.aoaDisplayed);
    AdmobMediation::onInterLoaded.Remove(a.interLoaded);
    AdmobMediation::onInterFailedToLoad.Remove(a.interFailed);
    AdmobMediation::onInterDisplayed.Remove(a.interDisplayed);
    AdmobMediation::onRewardVideoLoaded.Remove(a.rewardLoaded);
    AdmobMediation::onRewardFailedToLoad.Remove(a.rewardFailed);
    AdmobMediation::onRewardVideoDisplayed.Remove(a.rewardDisplayed);
    a.subscribed = false;
  }
  auto& m = tokens_->max;
  if (m.subscribed) {
    MaxMediation::onAdPaid.Remove(m.paid);
    MaxMediation::onBannerChanged.Remove(m.banner);
    MaxMediation::onAdFailedToShow.Remove(m.failedToShow);
    MaxMediation::onInterLoaded.Remove(m.interLoaded);
    MaxMediation::onInterFailedToLoad.Remove(m.interFailed);
    MaxMediation::onInterDisplayed.Remove(m.interDisplayed);
    MaxMediation::onRewardVideoLoaded.Remove(m.rewardLoaded);
    MaxMediation::onRewardFailedToLoad.Remove(m.rewardFailed);
    MaxMediation::onRewardVideoDisplayed.Remove(m.rewardDisplayed);
    m.subscribed = false;
  }
}

void AdsManager::OnDestroy() {
  Unsubscribe();
  SingletonBehaviourDontDestroy<AdsManager>::OnDestroy();
}

namespace {
// The adapters exist only for a network whose settings loaded (the set-ups above made them).
AdmobMediation* Admob() { return AdmobSettings::Instance() && AdmobMediation::Initialized() ? AdmobMediation::Instance() : nullptr; }
MaxMediation* Max() { return MaxSettings::Instance() && MaxMediation::Initialized() ? MaxMediation::Instance() : nullptr; }
}  // namespace

// --- start and finish of a full-screen ad

void AdsManager::OnShowAdStart() {
  isAdShowing_ = true;
  if (LoadingMask* mask = LoadingMask::Instance()) {
    mask->SetContent("ADS");
    mask->Show();
  }
  Logs::Log("[AdsManager]: OnShowAdStart");
}

void AdsManager::OnShowAdFinished() {
  if (!isAdShowing_) return;
  isAdShowing_ = false;
  if (LoadingMask* mask = LoadingMask::Instance()) mask->Hide();
  Logs::Log("[AdsManager]: OnShowAdFinished");
}

// --- policy

bool AdsManager::InterCappingReady() const {
  const float now = Now();
  auto ready = [&](const IAdSettings& s) {
    return now - lastInterShowAtTime >= static_cast<float>(s.InterCapping()) &&
           now - lastRewardShowAtTime >= static_cast<float>(s.InterAfterRewardCapping());
  };
  if (MaxSettings* max = MaxSettings::Instance(); max && max->useInterstitialAd) return ready(*max);
  if (AdmobSettings* admob = AdmobSettings::Instance(); admob && admob->useInterstitialAd) return ready(*admob);
  return false;
}

void AdsManager::ShowInterstitial(const std::string& placement, Callback callback, bool capping) {
  Tracking::LogAdInterEligible(placement);
  if (capping && !InterCappingReady()) {
    if (callback) callback();
    return;
  }
  currentPlacement = placement;
  OnShowAdStart();
  Callback done = [this, callback] {
    if (callback) callback();
    OnShowAdFinished();
  };
  Callback closed = [this, done] {
    done();
    lastInterShowAtTime = Now();
  };
  if (MaxMediation* max = Max(); max && max->HasInterstitial()) {
    max->ShowInterstitial(placement, closed);
    return;
  }
  if (AdmobMediation* admob = Admob(); admob && admob->HasInterstitial()) {
    admob->ShowInterstitial(placement, closed);
    return;
  }
  done();
}

void AdsManager::ShowRewardVideo(const std::string& placement, Callback onSuccess, Callback onClosed,
                                 bool showMsgAdNotReady) {
  Tracking::LogAdRewardEligible(placement);
  if (ZelkConfig::IsEditor()) {
    if (onSuccess) onSuccess();
    if (onClosed) onClosed();
    return;
  }
  currentPlacement = placement;
  OnShowAdStart();
  Callback closed = [this, onClosed] {
    if (onClosed) onClosed();
    lastRewardShowAtTime = Now();
    OnShowAdFinished();
  };
  Callback success = [this, onSuccess, placement] {
    if (onSuccess) onSuccess();
    OnShowAdFinished();
    OnRewardVideoCompleted(placement);
  };
  if (MaxMediation* max = Max(); max && max->HasRewardVideo()) {
    max->ShowRewardVideo(placement, success, closed);
    return;
  }
  if (AdmobMediation* admob = Admob(); admob && admob->HasRewardVideo()) {
    admob->ShowRewardVideo(placement, success, closed);
    return;
  }
  if (showMsgAdNotReady) ShowNotAvailable();
  closed();
}

void AdsManager::RequestInterstitial() {
  if (MaxSettings* max = MaxSettings::Instance(); max && max->useInterstitialAd) {
    if (MaxMediation* adapter = Max()) adapter->RequestInterstitial();
    return;
  }
  if (AdmobSettings* admob = AdmobSettings::Instance(); admob && admob->useInterstitialAd)
    if (AdmobMediation* adapter = Admob()) adapter->RequestInterstitial();
}

void AdsManager::ShowAOA(Callback callback) {
  if (!isAdShowing_ && HasAOA()) {
    OnShowAdStart();
    Admob()->ShowAOA([this, callback] {
      OnShowAdFinished();
      lastAOAShowAtTime = Now();
      if (callback) callback();
    });
    return;
  }
  if (callback) callback();
}

bool AdsManager::HasAOA() {
  AdmobMediation* admob = Admob();
  return admob && admob->HasAOA();
}

bool AdsManager::HasInterstitial() {
  if (MaxMediation* max = Max(); max && max->HasInterstitial()) return true;
  AdmobMediation* admob = Admob();
  return admob && admob->HasInterstitial();
}

bool AdsManager::HasRewardVideo() {
  if (MaxMediation* max = Max(); max && max->HasRewardVideo()) return true;
  AdmobMediation* admob = Admob();
  return admob && admob->HasRewardVideo();
}

namespace {
bool FirstServesBanners() {
  AdmobSettings* s = AdmobSettings::Instance();
  return s && s->useBannerAd;
}
}  // namespace

void AdsManager::ShowBanner() {
  if (FirstServesBanners()) {
    if (AdmobMediation* admob = Admob()) admob->ShowBanner();
    return;
  }
  if (MaxMediation* max = Max()) max->ShowBanner();
}

void AdsManager::HideBanner() {
  if (AdmobMediation* admob = Admob()) admob->HideBanner();
  if (MaxMediation* max = Max()) max->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (AdmobMediation* admob = Admob()) admob->DestroyBanner();
  if (MaxMediation* max = Max()) max->DestroyBanner();
}

float AdsManager::GetBannerHeight() {
  if (FirstServesBanners()) {
    AdmobMediation* admob = Admob();
    return admob ? admob->BannerHeight() : 0;
  }
  MaxMediation* max = Max();
  return max ? max->BannerHeight() : 0;
}

void AdsManager::SetLogEnable(bool enable) {
  if (AdmobMediation::Initialized())
    if (AdmobMediation* admob = AdmobMediation::Instance()) admob->SetLogEnable(enable);
}

// --- return from the background

void AdsManager::OnApplicationPause(bool pause) {
  if (pause || isAdShowing_) return;
  if (pauseInsideApp_) {
    pauseInsideApp_ = false;
    return;
  }
  AdmobSettings* admob = AdmobSettings::Instance();
  if (admob && admob->AoaResumeEnable() && HasAOA() &&
      Now() - lastAOAShowAtTime >= static_cast<float>(admob->aoaResumeCapping)) {
    ShowAOA(nullptr);
    return;
  }
  MaxSettings* max = MaxSettings::Instance();
  const bool interOnResume = (admob && admob->InterResumeEnable()) || (max && max->InterResumeEnable());
  if (interOnResume && HasInterstitial()) ShowInterstitial(AdPlacements::AppResume, nullptr, true);
}

// --- adapter callbacks

void AdsManager::OnRewardVideoAvailable() {
  onRewardVideoAvailable.Invoke();
  Tracking::LogAdRewardAvailable();
}

void AdsManager::OnRewardVideoDisplayed() { Tracking::LogAdRewardDisplayed(currentPlacement); }

void AdsManager::OnRewardVideoCompleted(const std::string& placement) { Tracking::LogAdRewardCompleted(placement); }

void AdsManager::OnRewardFailedToLoad(const std::string& adType, const std::string& error) {
  if (AdmobSettings* s = AdmobSettings::Instance(); s && s->useRewardVideoAd)
    if (AdmobMediation* admob = Admob()) admob->HasRewardVideo();
  Tracking::LogAdFailedToLoad(adType, error);
}

void AdsManager::OnInterAvailable() { Tracking::LogAdInterAvailable(); }

void AdsManager::OnInterDisplayed() {
  Tracking::LogAdInterDisplayed(currentPlacement);
  const int count = InterShowCount() + 1;
  platform::Prefs::Store().SetInt(kInterShowCountKey, count);
  Tracking::LogAdInterShowCount(currentPlacement, count);
}

void AdsManager::OnInterFailedToLoad(const std::string& adType, const std::string& error) {
  if (AdmobSettings* s = AdmobSettings::Instance(); s && s->useInterstitialAd)
    if (AdmobMediation* admob = Admob()) admob->HasInterstitial();
  Tracking::LogAdFailedToLoad(adType, error);
}

void AdsManager::OnAOAAvailable() { Tracking::LogAdAOAAvailable(); }
void AdsManager::OnAOADisplayed() { Tracking::LogAdAOADisplayed(); }
void AdsManager::OnAOAFailedToLoad(const std::string& adType, const std::string& error) {
  Tracking::LogAdFailedToLoad(adType, error);
}
void AdsManager::OnAdFailedToShow(const std::string& adType, const std::string& error) {
  Tracking::LogAdFailedToShow(adType, error);
}
void AdsManager::OnBannerHeightChanged() { onBannerHeightChanged.Invoke(); }

void AdsManager::OnAdPaid(const AdValue& value, const std::string& adType) {
  Tracking::LogAdImpression(Mediation::firstNetwork, std::string(MediationName(Mediation::firstNetwork)), Lower(adType),
                            Upper(adType), value.currencyCode, static_cast<double>(value.value));
}

void AdsManager::OnAdPaid(const MaxAdInfo& info, const std::string& adType) {
  Tracking::LogAdImpression(Mediation::secondNetwork, info.networkName, Lower(adType), Upper(adType), "USD",
                            info.revenue);
}

}  // namespace Zelk::Api::Ads
