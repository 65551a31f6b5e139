// The ad service is looked up, not created: start-up makes it, and a scene without it plays on as if
// nothing was loaded.
#include "screens/ScreenAds.h"

#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "screens/panels/NoticeText.h"

namespace Brinehold::Skyvolt {

namespace {

// The registered service (asked for every frame by the rewarded buttons and the autoplay driver, so
// never a search of the scene).
Zelk::Api::Ads::AdsManager* Ads() {
  using Zelk::Api::Ads::AdsManager;
  if (!platform::Engine::HasCurrent() || !AdsManager::Initialized()) return nullptr;
  return AdsManager::Instance();
}

}  // namespace

void ScreenAds::ShowRewardVideo(const std::string& placement, std::function<void()> onSuccess,
                                     std::function<void()> onClosed, bool showMsgAdNotReady) {
  if (auto* ads = Ads()) {
    ads->ShowRewardVideo(placement, std::move(onSuccess), std::move(onClosed), showMsgAdNotReady);
    return;
  }
  if (showMsgAdNotReady)
    if (NoticeText* notice = NoticeText::Instance()) notice->ShowNotice("AD NOT AVAILABLE!", false);
  if (onClosed) onClosed();
}

void ScreenAds::ShowInterstitial(const std::string& placement, std::function<void()> callback, bool capping) {
  if (auto* ads = Ads()) {
    ads->ShowInterstitial(placement, std::move(callback), capping);
    return;
  }
  if (callback) callback();
}

void ScreenAds::RequestInterstitial() {
  if (auto* ads = Ads()) ads->RequestInterstitial();
}

bool ScreenAds::HasAOA() {
  auto* ads = Ads();
  return ads && ads->HasAOA();
}

void ScreenAds::ShowAOA(std::function<void()> callback) {
  if (auto* ads = Ads()) {
    ads->ShowAOA(std::move(callback));
    return;
  }
  if (callback) callback();
}

bool ScreenAds::HasRewardVideo() {
  auto* ads = Ads();
  return ads && ads->HasRewardVideo();
}

void ScreenAds::RefreshBanner() {
  if (auto* ads = Ads()) {
    ads->DestroyBanner();
    ads->ShowBanner();
  }
}

}  // namespace Brinehold::Skyvolt
