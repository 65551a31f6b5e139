// The game sent to the background and back as a phone does it, through SDL's event queue and the
// window's event pump, with the services of a launch (ads, reminders) and the simulated SDKs: in
// a run it comes back paused behind the pause popup, on the home screen it does not; reminders are
// scheduled on the way out and cancelled on the way back; the ad rules of a return run (app-open
// ad, then its capping hands over to an interstitial, a return from a dialog of our own shows
// none); the sound stands still while away and no frame runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "data/GameData.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/RunStateTracker.h"
#include "persistence/PersistenceSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimLocalNotificationsSdk.h"
#include "platform/sdk/SimRemoteConfigSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScenes.h"
#include "tests/scenario/PhoneScreen.h"

namespace {

using Brinehold::Skyvolt::eRunState;
using Zelk::Api::Ads::AdsManager;

nlohmann::json Format() {
  return {{"load", {{"delay", 0.2}}}, {"fillRate", 1}, {"duration", 1}, {"show", {{"delay", 0.05}}}};
}

class PhoneLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    Zelk::Api::Ads::AdmobSettings::Unload();
    Zelk::Api::Ads::MaxSettings::Unload();
    platform::Random::InitState(7);
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    services = platform::InstallEngineServices(engine, nullptr);
    services.input->SetScreenSize(1080, 1920);
    // Every network fills at once and each ad stays a second on screen.
    nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"interstitial", Format()}, {"rewarded", Format()},
                          {"appOpen", Format()},            {"banner", Format()}};
    host = &platform::SdkHost::Install(engine, platform::SdkSettings({{"admob", net}, {"max", net}}, "phone-sdk.json"));
    // The publisher allows both kinds of ad on a return, the app-open one at most every 30 s.
    remoteFile = (std::filesystem::temp_directory_path() /
                  ("skyvolt-phone-remote-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   ".json"))
                     .string();
    std::ofstream(remoteFile) << nlohmann::json{{"ad_aoa_resume", true}, {"ad_inter_resume", true},
                                                {"ad_aoa_capping", 30}, {"ad_inter_capping", 0}}
                                     .dump();
    host->Get<platform::SimRemoteConfigSdk>().SetPublisherFile(remoteFile);
    Brinehold::Skyvolt::RegisterGameScenes(engine);
    Brinehold::Skyvolt::BootWithoutLoading();
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    phone = std::make_unique<scenario::PhoneScreen>(engine, *services.input, 1080, 1920);
    AdsManager::SetPauseInsideApp(false);
  }
  void TearDown() override {
    phone.reset();
    AdsManager::SetPauseInsideApp(false);
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    std::filesystem::remove(remoteFile);
  }

  AdsManager& Ads() { return *AdsManager::Instance(); }
  // The home screen with both ads loaded and the scene's cover gone.
  void UntilHomeWithAds() {
    ASSERT_TRUE(phone->FramesUntil([&] { return Ads().HasAOA() && Ads().HasInterstitial(); }, 10));
    ASSERT_TRUE(phone->FramesUntil([&] { return phone->Reachable("HomeUI/Play"); }, 3));
  }
  size_t Reminders() { return host->Get<platform::SimLocalNotificationsSdk>().held().size(); }
  eRunState State() { return Brinehold::Skyvolt::RunStateTracker::Instance()->runState(); }
  bool Shown(const char* path) { return phone->driver().Find(path) != nullptr; }
  float PlaneZ() { return engine.FindObjectOfType<Brinehold::Skyvolt::PlayerCtrl>()->transform().position().z; }
  bool SoundSuspended() { return services.presentation.audio->suspended(); }
  // The full-screen ad that a return started runs its second and closes.
  bool UntilAdClosed() { return phone->FramesUntil([&] { return !Ads().IsAdShowing(); }, 5); }

  platform::Engine engine;
  platform::EngineServices services;
  platform::SdkHost* host = nullptr;
  std::string remoteFile;
  std::unique_ptr<scenario::PhoneScreen> phone;
};

TEST_F(PhoneLifecycle, ARunSentToTheBackgroundComesBackPausedBehindTheAppOpenAdAndResumesByFinger) {
  UntilHomeWithAds();
  ASSERT_TRUE(phone->Tap("HomeUI/Play"));
  ASSERT_EQ(State(), eRunState::Running);
  phone->Frames(60);
  ASSERT_EQ(Reminders(), 0u);

  phone->GoToBackground();
  EXPECT_EQ(State(), eRunState::Paused);
  EXPECT_TRUE(Shown("SettingPopup/Frame/Resume")) << "the pause popup is not open";
  EXPECT_GT(Reminders(), 0u) << "no reminder scheduled on the way out";
  EXPECT_TRUE(SoundSuspended());
  const long long frameAway = platform::Time::frameCount();
  const float zAway = PlaneZ();
  phone->Frames(120);  // the phone is in the user's pocket
  EXPECT_EQ(platform::Time::frameCount(), frameAway) << "frames ran in the background";

  phone->ComeBack();
  EXPECT_EQ(Reminders(), 0u) << "the reminders were not cancelled on return";
  EXPECT_FALSE(SoundSuspended());
  EXPECT_TRUE(Ads().IsAdShowing()) << "the app-open ad of a return did not start";
  ASSERT_TRUE(UntilAdClosed());
  // Behind the ad the run waited: the plane where it was, the popup waiting for the player.
  EXPECT_EQ(State(), eRunState::Paused);
  EXPECT_FLOAT_EQ(PlaneZ(), zAway);
  ASSERT_TRUE(phone->FramesUntil([&] { return phone->Reachable("SettingPopup/Frame/Resume"); }, 2));
  ASSERT_TRUE(phone->Tap("SettingPopup/Frame/Resume"));
  EXPECT_EQ(State(), eRunState::Running);
  phone->Frames(30);
  EXPECT_GT(PlaneZ(), zAway);
}

TEST_F(PhoneLifecycle, TheHomeScreenComesBackAsItWasAndTheResumeAdRulesRunOnEachReturn) {
  UntilHomeWithAds();
  phone->GoToBackground();
  EXPECT_EQ(State(), eRunState::Home);
  EXPECT_FALSE(Shown("SettingPopup")) << "the home screen has no run to pause";
  EXPECT_GT(Reminders(), 0u);

  // First return: the app-open ad.
  phone->ComeBack();
  EXPECT_EQ(Reminders(), 0u);
  ASSERT_TRUE(Ads().IsAdShowing());
  ASSERT_TRUE(UntilAdClosed());
  const float aoaClosed = Ads().lastAOAShowAtTime;
  EXPECT_NEAR(aoaClosed, platform::Time::time(), 0.1);
  EXPECT_TRUE(phone->FramesUntil([&] { return Ads().HasAOA() && Ads().HasInterstitial(); }, 5));

  // A second return within the app-open ad's capping: an interstitial instead.
  phone->GoToBackground();
  phone->ComeBack();
  ASSERT_TRUE(Ads().IsAdShowing());
  EXPECT_EQ(Ads().currentPlacement, "AppResume");
  ASSERT_TRUE(UntilAdClosed());
  EXPECT_FLOAT_EQ(Ads().lastAOAShowAtTime, aoaClosed);

  // A trip the game sent itself on (the store's review dialog): no ad, and only that once.
  EXPECT_TRUE(phone->FramesUntil([&] { return Ads().HasInterstitial(); }, 5));
  AdsManager::SetPauseInsideApp(true);
  phone->GoToBackground();
  phone->ComeBack();
  EXPECT_FALSE(Ads().IsAdShowing());
  EXPECT_FALSE(AdsManager::PauseInsideApp());
  EXPECT_EQ(State(), eRunState::Home);
  EXPECT_TRUE(phone->Reachable("HomeUI/Play"));
}

}  // namespace
