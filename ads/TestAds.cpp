/*
 * Drives the ads by hand from a panel of buttons. Awake takes the panel away unless cheats are
 * enabled; otherwise Start asks the ads manager to preload and ties each button to one Show or
 * Hide method. Those methods look the manager up on every press, so a press while there is no
 * manager does nothing.
 */
#include "ads/TestAds.h"

#include "ads/AdPlacements.h"
#include "ads/AdsManager.h"
#include "core/ZelkConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace Zelk::Api::Ads {

void TestAds::Awake() {
  if (!ZelkConfig::CheatEnable) {
    // Switched off before the destroy, so the panel is hidden whenever the destroy takes effect.
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
  }
}

void TestAds::Start() {
  if (AdsManager* ads = AdsManager::Instance()) ads->Preload();
  platform::Handle<TestAds> self(this);
  // The listener keeps a handle instead of a bare this, so a press that comes after the panel is
  // gone is ignored.
  auto wire = [self](platform::Handle<platform::Button>& button, void (TestAds::*action)()) {
    if (button) button->onClick.AddListener([self, action] {
      if (self) (self.get()->*action)();
    });
  };
  wire(showBannerButton, &TestAds::ShowBanner);
  wire(hideBannerButton, &TestAds::HideBanner);
  wire(interstitialButton, &TestAds::ShowInterstitial);
  wire(aoaButton, &TestAds::ShowAOA);
  wire(rewardVideoButton, &TestAds::ShowRewardVideo);
}

void TestAds::RemapReferences(const platform::CloneMap& map) {
  // A cloned panel has to drive its own buttons, so a new button field needs a line here as well
  // as in Start.
  showBannerButton = map.Remap(showBannerButton);
  hideBannerButton = map.Remap(hideBannerButton);
  interstitialButton = map.Remap(interstitialButton);
  aoaButton = map.Remap(aoaButton);
  rewardVideoButton = map.Remap(rewardVideoButton);
}

void TestAds::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void TestAds::HideBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void TestAds::ShowInterstitial() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowInterstitial(AdPlacements::Test, [] { platform::Log::Info("[Test Ad] Interstitial completed."); }, true);
}

void TestAds::ShowAOA() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAOA([] { platform::Log::Info("[Test Ad] AOA close."); });
}

void TestAds::ShowRewardVideo() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardVideo(
        AdPlacements::Test, [] { platform::Log::Info("[Test Ad] RewardVideoAd earned reward."); },
        [] { platform::Log::Info("[Test Ad] RewardVideoAd close."); }, true);
}

}  // namespace Zelk::Api::Ads
