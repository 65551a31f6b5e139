// TestAds: the test-ad panel of development builds (reachable with --cheats): buttons that show and
// hide the banner and show an interstitial, the app-open ad and a rewarded video, each writing what
// happened to the log. Without ZelkConfig::CheatEnable it removes its own object at once.
#pragma once

#include "platform/engine/Component.h"

namespace Zelk::Api::Ads {

class TestAds : public platform::Component {
 public:
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowAOA();
  void ShowRewardVideo();

  void Awake() override;
  void Start() override;
};

}  // namespace Zelk::Api::Ads
