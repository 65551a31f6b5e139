#include "services/startup/Bootstrap.h"

#include <algorithm>

#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Scene.h"
#include "services/CloudMessaging.h"
#include "services/CloudStorage.h"
#include "services/PushNotifications.h"
#include "services/RemoteConfig.h"
#include "services/SafeArea.h"
#include "services/Tracking.h"
#include "services/rating/RatePopup.h"
#include "platform/resources/Templates.h"
#include "tests/startup/StartupWorld.h"

namespace {

using Brinehold::Skyvolt::Bootstrap;

class BootstrapTest : public startup_test::StartupWorld {
 protected:
  // Builds scene 0 with a Bootstrap whose switches `configure` sets before it wakes.
  void SetUp() override {
    StartupWorld::SetUp();
    // The rating popup's look is the scenes' business; a bare one is enough here.
    platform::Templates::Register("RatePopup/RatePopup",
                                  [](platform::GameObject& root) { root.AddComponent<Zelk::RatePopup>(); });
  }
  void TearDown() override {
    platform::Templates::Unregister("RatePopup/RatePopup");
    Brinehold::Skyvolt::SafeArea::ClearBannerSource();
    StartupWorld::TearDown();
  }
  template <class F>
  void Boot(F configure) {
    Scene(0, [configure] {
      platform::GameObject* o = platform::GameObject::Create("Bootstrap");
      o->SetActive(false);
      configure(o->AddComponent<Bootstrap>());
      o->SetActive(true);
    });
    Scene(1, [] {});
    engine.LoadSceneImmediate(0);
  }
};

TEST_F(BootstrapTest, SetsTheFrameRateAndTheScreenAndKeepsTheServicesAcrossScenes) {
  platform::Device::SetTargetFrameRate(30);
  platform::Device::SetNeverSleep(false);
  Boot([](Bootstrap&) {});
  EXPECT_EQ(platform::Device::targetFrameRate(), 60);
  EXPECT_TRUE(platform::Device::neverSleep());
  ASSERT_TRUE(Zelk::Excutor::Initialized());
  ASSERT_TRUE(Zelk::RemoteConfig::Initialized());
  ASSERT_TRUE(Zelk::Tracking::Initialized());
  Zelk::RemoteConfig* remote = Zelk::RemoteConfig::Instance();
  engine.LoadScene(1);
  Frames(2);
  EXPECT_EQ(Zelk::RemoteConfig::Instance(), remote);
  EXPECT_TRUE(Zelk::Excutor::Initialized());
}

// The services made by the preloads, in the order they were made (each is an object of its own
// in the kept scene, named after its type).
std::vector<std::string> ServicesInOrder(platform::Engine& engine) {
  static const std::vector<std::string> known = {"InternetChecking", "Excutor",       "RemoteConfig", "PushNotifications",
                                                 "CloudMessaging", "CloudStorage", "Tracking", "AdsManager", "RatePopup"};
  std::vector<std::string> out;
  for (platform::GameObject* o : engine.keptScene().GetRootGameObjects())
    if (std::find(known.begin(), known.end(), o->name()) != known.end()) out.push_back(o->name());
  return out;
}

TEST_F(BootstrapTest, TheServicesAreMadeInTheirOrder) {
  Boot([](Bootstrap&) {});
  EXPECT_EQ(ServicesInOrder(engine), (std::vector<std::string>{"InternetChecking", "Excutor", "RemoteConfig", "PushNotifications",
                                                                "CloudMessaging", "CloudStorage", "Tracking",
                                                                "AdsManager", "RatePopup"}));
}

TEST_F(BootstrapTest, AServiceWhoseSwitchIsOffIsNotCreated) {
  Boot([](Bootstrap& b) {
    b.preloadRemoteConfig = false;
    b.preloadCloudMessaging = false;
    b.preloadCloudStorage = false;
    b.preloadAnalytics = false;
    b.preloadAds = false;
    b.preloadInAppReview = false;
  });
  // The network watch, the scheduler and the local notifications are never behind a switch.
  EXPECT_EQ(ServicesInOrder(engine), (std::vector<std::string>{"InternetChecking", "Excutor", "PushNotifications"}));
}

}  // namespace
