#include "ads/AdsManager.h"

#include "ads/admob/AdValue.h"
#include "ads/max/MaxAdInfo.h"
#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/engine/Time.h"
#include "platform/storage/Prefs.h"

namespace Zelk::Api::Ads {

const char* MediationName(Mediation mediation) {
  switch (mediation) {
    case Mediation::firstNetwork: return "firstNetwork";
    case Mediation::spareNetwork: return "spareNetwork";
    case Mediation::secondNetwork: return "secondNetwork";
  }
  return "firstNetwork";
}

struct AdsManager::Tokens {};

float AdsManager::Now() { return platform::Time::time(); }

void AdsManager::OnCreate() {
  Logs::LogError(std::string("[Ads] Initializing... log=") + (ZelkConfig::LogEnable ? "True" : "False"));
}

void AdsManager::OnDestroy() { SingletonBehaviourDontDestroy<AdsManager>::OnDestroy(); }

void AdsManager::ShowRewardVideo(const std::string& placement, Callback onSuccess, Callback onClosed,
                                 bool showMsgAdNotReady) {
  lastRewardShowAtTime = Now();
  if (onClosed) onClosed();
}

void AdsManager::ShowInterstitial(const std::string& placement, Callback callback, bool capping) {
  if (callback) callback();
}

void AdsManager::RequestInterstitial() {}
void AdsManager::ShowAOA(Callback callback) {
  if (callback) callback();
}
bool AdsManager::HasAOA() { return false; }
bool AdsManager::HasInterstitial() { return false; }
bool AdsManager::HasRewardVideo() { return false; }
void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}
void AdsManager::DestroyBanner() {}
float AdsManager::GetBannerHeight() { return 0; }
bool AdsManager::InterCappingReady() const { return false; }
void AdsManager::SetLogEnable(bool enable) {}
void AdsManager::OnShowAdStart() {}
void AdsManager::OnShowAdFinished() {}
void AdsManager::OnRewardVideoAvailable() { onRewardVideoAvailable.Invoke(); }
void AdsManager::OnRewardVideoDisplayed() {}
void AdsManager::OnRewardVideoCompleted(const std::string&) {}
void AdsManager::OnRewardFailedToLoad(const std::string&, const std::string&) {}
void AdsManager::OnInterAvailable() {}
void AdsManager::OnInterDisplayed() {}
void AdsManager::OnInterFailedToLoad(const std::string&, const std::string&) {}
void AdsManager::OnAOAAvailable() {}
void AdsManager::OnAOADisplayed() {}
void AdsManager::OnAOAFailedToLoad(const std::string&, const std::string&) {}
void AdsManager::OnAdFailedToShow(const std::string&, const std::string&) {}
void AdsManager::OnBannerHeightChanged() { onBannerHeightChanged.Invoke(); }
void AdsManager::OnAdPaid(const AdValue&, const std::string&) {}
void AdsManager::OnAdPaid(const MaxAdInfo&, const std::string&) {}
void AdsManager::OnApplicationPause(bool) {}
int AdsManager::InterShowCount() { return platform::Prefs::Store().GetInt("AdInterShowCount", 0); }
void AdsManager::SetUpFirstNetwork() {}
void AdsManager::SetUpSecondNetwork() {}
void AdsManager::Unsubscribe() {}

}  // namespace Zelk::Api::Ads
