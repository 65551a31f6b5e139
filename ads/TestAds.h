// TestAds: the test-ad panel of development builds (reachable with --cheats): buttons that show and
// hide the banner and show an interstitial, the app-open ad and a rewarded video, each writing what
// happened to the log. Without ZelkConfig::CheatEnable it removes its own object at once.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

namespace Zelk::Api::Ads {

class TestAds : public platform::Component {
 public:
  // The panel's buttons, wired when it first runs (each optional).
  platform::Handle<platform::Button> showBannerButton, hideBannerButton, interstitialButton, aoaButton,
      rewardVideoButton;

  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowAOA();
  void ShowRewardVideo();

  void Awake() override;
  void Start() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Zelk::Api::Ads
