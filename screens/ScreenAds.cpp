// The ad service is looked up, not created: start-up makes it, and a scene without it plays on as if
// nothing was loaded.
#include "screens/ScreenAds.h"

#include "ads/AdsManager.h"
#include "platform/engine/Engine.h"
#include "screens/panels/NoticeText.h"

namespace Brinehold::Skyvolt {

namespace {

Zelk::Api::Ads::AdsManager* Ads() {
  if (!platform::Engine::HasCurrent()) return nullptr;
  return platform::Engine::Current().FindObjectOfType<Zelk::Api::Ads::AdsManager>();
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
