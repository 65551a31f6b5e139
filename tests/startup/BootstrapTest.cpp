#include "services/startup/Bootstrap.h"

#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Scene.h"
#include "services/RemoteConfig.h"
#include "services/Tracking.h"
#include "tests/startup/StartupWorld.h"

namespace {

using Brinehold::Skyvolt::Bootstrap;

class BootstrapTest : public startup_test::StartupWorld {
 protected:
  // Builds scene 0 with a Bootstrap whose switches `configure` sets before it wakes.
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

TEST_F(BootstrapTest, AServiceWhoseSwitchIsOffIsNotCreated) {
  Boot([](Bootstrap& b) {
    b.preloadRemoteConfig = false;
    b.preloadAnalytics = false;
  });
  EXPECT_TRUE(Zelk::Excutor::Initialized());  // never behind a switch
  EXPECT_FALSE(Zelk::RemoteConfig::Initialized());
  EXPECT_FALSE(Zelk::Tracking::Initialized());
}

}  // namespace
