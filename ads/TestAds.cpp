#include "ads/TestAds.h"

#include "ads/AdsManager.h"
#include "core/ZelkConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace Zelk::Api::Ads {

void TestAds::Awake() {
  if (!ZelkConfig::CheatEnable) {
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
  }
}

void TestAds::Start() {
  if (AdsManager* ads = AdsManager::Instance()) ads->Preload();
}

void TestAds::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void TestAds::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void TestAds::ShowInterstitial() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitial("test", [] { platform::Log::Info("[Test Ad] Interstitial completed."); }, true);
}

void TestAds::ShowAOA() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAOA([] { platform::Log::Info("[Test Ad] AOA close."); });
}

void TestAds::ShowRewardVideo() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardVideo(
        "test", [] { platform::Log::Info("[Test Ad] RewardVideoAd earned reward."); },
        [] { platform::Log::Info("[Test Ad] RewardVideoAd close."); }, true);
}

}  // namespace Zelk::Api::Ads
