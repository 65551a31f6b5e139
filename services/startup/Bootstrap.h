// Bootstrap: the first thing the game runs. When created it sets 60 frames per second and a screen
// that never sleeps, starts the network watch (InternetChecking) and the scheduler (Excutor), then
// creates the long-lived services, each kept for the whole process, in this order and each behind
// its switch: remote values, push messaging (the local notifications always come first), cloud
// storage, analytics, ads, the rating popup. The banner's height reaches SafeArea once the ads exist.
// Init() and AwakeApi() run the service preloads again (each preload is harmless a second time).
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class Bootstrap : public platform::Component {
 public:
  bool preloadRemoteConfig = true;
  bool preloadCloudMessaging = true;
  bool preloadCloudStorage = true;
  bool preloadAnalytics = true;
  bool preloadAds = true;
  bool preloadInAppReview = true;

  static constexpr int TargetFrameRate = 60;

  void Awake() override;
  void Init();
  void AwakeApi();

 private:
  void PreloadServices();
  // Gives SafeArea the ads' banner height and its change notification.
  static void ConnectBanner();
};

}  // namespace Brinehold::Skyvolt
