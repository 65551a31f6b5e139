// The launch as the program runs it, headless: the consent scene (Bootstrap starts every service),
// the loading scene waiting for the simulated app-open ad, then the game scene behind the cover,
// which fades away over the home screen. And the network going away in the middle of a run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "data/GameData.h"
#include "gameplay/PlayerCtrl.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScenes.h"
#include "services/LoadingMask.h"
#include "services/Transition.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::Skyvolt::kConsentScene;
using Brinehold::Skyvolt::kGameScene;
using Brinehold::Skyvolt::kLoadingScene;

// Both ad networks: everything fills, except the first network's app-open ad, which loads in
// `appOpenSeconds` (a share `appOpenFill` of loads find an ad).
nlohmann::json AdSettings(double appOpenSeconds, double appOpenFill) {
  nlohmann::json format = {{"load", {{"delay", 0.3}}}, {"jitter", 0}, {"fillRate", 1}};
  nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"interstitial", format}, {"rewarded", format},
                        {"banner", format}};
  nlohmann::json first = net;
  first["appOpen"] = {{"load", {{"delay", appOpenSeconds}}}, {"jitter", 0}, {"fillRate", appOpenFill}};
  return {{"admob", first}, {"max", net}};
}

// Every key of the save with its value read every way: equal snapshots, an unchanged save.
std::string Snapshot(const platform::KeyValueStore& store) {
  std::string out;
  for (const std::string& key : store.Keys())
    out += key + "=" + std::to_string(store.GetInt(key, -7)) + "|" + std::to_string(store.GetFloat(key, -7)) + "|" +
           store.GetString(key, "?") + "\n";
  return out;
}

class StartupScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    Zelk::Api::Ads::AdmobSettings::Unload();
    Zelk::Api::Ads::MaxSettings::Unload();
    platform::Random::InitState(7);
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    services = platform::InstallEngineServices(engine, nullptr);
    services.input->SetScreenSize(1080, 1920);
  }
  void TearDown() override {
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
    platform::Time::SetTimeScale(1);
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
  }
  // Registers the scenes as the program does and loads the consent scene.
  void Launch(const nlohmann::json& sdk) {
    platform::SdkHost::Install(engine, platform::SdkSettings(sdk, "startup-scenario-sdk.json"));
    Brinehold::Skyvolt::RegisterGameScenes(engine);
    Brinehold::Skyvolt::RegisterStartupScenes(engine);
    engine.LoadSceneImmediate(kConsentScene);
  }
  int Scene() { return engine.activeScene().buildIndex(); }
  // Steps 1/60 s frames until `done` (at most `maxSeconds`); the seconds it took, -1 if never.
  template <class F>
  float SecondsUntil(F done, float maxSeconds) {
    for (int i = 0; i <= static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return i / 60.0f;
      engine.StepFrames(1);
    }
    return -1;
  }
  // From the launch to the game scene: the seconds spent in the loading scene (-1: never reached).
  float LoadingSeconds() {
    if (SecondsUntil([this] { return Scene() == kLoadingScene; }, 2) < 0) return -1;
    return SecondsUntil([this] { return Scene() == kGameScene; }, 10);
  }
  bool MaskShown() { return Zelk::LoadingMask::Initialized() && Zelk::LoadingMask::Instance()->IsShowing(); }
  platform::UiDriver ui() { return platform::UiDriver(engine); }

  platform::Engine engine;
  platform::EngineServices services;
  platform::MemoryStore* store = nullptr;
};

struct LoadingCase {
  const char* what;
  double adSeconds, fill;  // the app-open ad's load time and fill rate
  float seconds;           // how long the loading scene lasts; < 0: 0.1 s after the ad is ready
};

class StartupLoading : public StartupScenario, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(StartupLoading, LastsUntilTheAppOpenAdOrTheTimeOut) {
  const LoadingCase& c = GetParam();
  Launch(AdSettings(c.adSeconds, c.fill));
  ASSERT_GE(SecondsUntil([this] { return Scene() == kLoadingScene; }, 2), 0);
  float adReady = -1, seconds = 0;
  for (; Scene() != kGameScene && seconds < 10; seconds += 1 / 60.0f) {
    if (adReady < 0 && Zelk::Api::Ads::AdsManager::Instance()->HasAOA()) adReady = seconds;
    engine.StepFrames(1);
  }
  ASSERT_EQ(Scene(), kGameScene) << c.what;
  if (c.seconds >= 0) {
    EXPECT_NEAR(seconds, c.seconds, 0.1f) << c.what;
  } else {
    ASSERT_GT(adReady, 2.5f) << "the ad must come after the fixed wait";
    EXPECT_NEAR(seconds, adReady + 0.1f, 0.05f) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, StartupLoading,
    ::testing::Values(LoadingCase{"an ad within a second: the fixed 2 s wait, then the 0.1 s fill", 0.5, 1, 2.1f},
                      LoadingCase{"a slow ad: the bar waits for it, then fills", 3, 1, -1},
                      LoadingCase{"no ad ever fills: the 6 s time-out, then the fill", 0.5, 0, 6.1f}));

TEST_F(StartupScenario, TheGameSceneOpensBehindTheCoverWhichFadesOverTheHomeScreen) {
  Zelk::UserData::FirstSession();  // not the first launch ever: no app-open ad at the home screen
  testing_support::ScopedLogCapture log;
  Launch(AdSettings(0.5, 1));
  ASSERT_GE(LoadingSeconds(), 0);

  // Entered behind the opaque cover with its bar full; the two loading lines came first, in order.
  ASSERT_TRUE(Zelk::Transition::Initialized());
  Zelk::Transition& cover = *Zelk::Transition::Instance();
  ASSERT_TRUE(cover.mainFrame && cover.mainFrame->activeInHierarchy());
  EXPECT_FLOAT_EQ(cover.fadeImages[0]->color.a, 1);
  int loadingEnd = -1, entered = -1;
  for (int i = 0; i < static_cast<int>(log.lines().size()); ++i) {
    if (log.lines()[i].rfind("Loading end", 0) == 0) loadingEnd = i;
    if (log.lines()[i].rfind("First splash loading finished. Enter game scene.", 0) == 0) entered = i;
  }
  EXPECT_GE(loadingEnd, 0);
  EXPECT_GT(entered, loadingEnd);

  // The home screen is under it and the cover fades away in 0.3 s (seen fading, not cut).
  engine.StepFrames(9);
  ASSERT_NE(ui().Find("HomeUI/Play"), nullptr);
  ASSERT_TRUE(cover.mainFrame->activeInHierarchy());
  const float midway = cover.fadeImages[0]->color.a;
  EXPECT_GT(midway, 0.05f);
  EXPECT_LT(midway, 0.95f);
  EXPECT_GE(SecondsUntil([&] { return !cover.mainFrame->activeInHierarchy(); }, 0.3f), 0);
  EXPECT_EQ(ui().Find("TestAd"), nullptr);
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();

  // The run starts from the home screen as a finger starts it.
  engine.StepFrames(30);
  ASSERT_TRUE(ui().Press("HomeUI/Play"));
  engine.StepFrames(30);
  EXPECT_EQ(ui().Find("HomeUI/Play"), nullptr);
}

TEST_F(StartupScenario, OnTheFirstLaunchTheAppOpenAdComesFirstAndTheCoverFadesWhenItCloses) {
  nlohmann::json sdk = AdSettings(0.5, 1);
  sdk["admob"]["appOpen"]["duration"] = 1;
  Launch(sdk);
  ASSERT_GE(LoadingSeconds(), 0);
  Zelk::Transition& cover = *Zelk::Transition::Instance();
  const float adShown = SecondsUntil([this] { return ui().Find("TestAd") != nullptr; }, 1);
  ASSERT_GE(adShown, 0) << "the app-open ad over the cover";
  engine.StepFrames(30);
  EXPECT_TRUE(cover.mainFrame->activeInHierarchy());
  EXPECT_FLOAT_EQ(cover.fadeImages[0]->color.a, 1) << "the cover waits under the ad";
  EXPECT_GE(SecondsUntil([this] { return ui().Find("TestAd") == nullptr; }, 3), 0) << "the ad closes by itself";
  EXPECT_GE(SecondsUntil([&] { return !cover.mainFrame->activeInHierarchy(); }, 0.5f), 0);
}

TEST_F(StartupScenario, ANetworkLostInARunFreezesItBehindTheMaskAndItResumesWhereItWas) {
  Zelk::UserData::FirstSession();  // no app-open ad over the home screen
  Launch(AdSettings(0.5, 1));
  ASSERT_GE(LoadingSeconds(), 0);
  engine.StepFrames(30);
  ASSERT_TRUE(ui().Press("HomeUI/Play"));
  engine.StepFrames(60);
  auto* player = engine.FindObjectOfType<Brinehold::Skyvolt::PlayerCtrl>();
  ASSERT_NE(player, nullptr);
  ASSERT_GT(player->transform().position().z, 1) << "the run is under way";

  testing_support::ScopedLogCapture log;
  platform::Device::SetNetworkMode(platform::NetworkMode::Offline);
  const float seen = SecondsUntil([this] { return MaskShown(); }, 11);
  ASSERT_GE(seen, 0) << "the mask within the 10 s check";
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_NE(Zelk::LoadingMask::Instance()->contentText->text.value().find("NO INTERNET.."), std::string::npos);

  // Frozen: nothing moves and nothing in the save changes, however long it lasts.
  const float frozenZ = player->transform().position().z;
  const std::string saved = Snapshot(*store);
  engine.StepFrames(300);
  EXPECT_EQ(player->transform().position().z, frozenZ);
  EXPECT_EQ(Snapshot(*store), saved);
  EXPECT_TRUE(MaskShown());

  // Back: the mask goes, and the run goes on from where it stopped.
  platform::Device::SetNetworkMode(platform::NetworkMode::Online);
  engine.StepFrames(2);
  EXPECT_FALSE(MaskShown());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  engine.StepFrames(30);
  const float moved = player->transform().position().z - frozenZ;
  // Half a second of running; the 5 frozen seconds would be 10 times as far.
  EXPECT_NEAR(moved, Brinehold::Skyvolt::GameSceneSettings::PlayerSpeed * 0.5f, 0.6f);
  int freezeLines = 0, backLines = 0;
  for (const std::string& line : log.lines()) {
    freezeLines += line.find("NO INTERNET") != std::string::npos;
    backLines += line.find("The network is back") != std::string::npos;
  }
  EXPECT_EQ(freezeLines, 1);
  EXPECT_EQ(backLines, 1);
}

TEST_F(StartupScenario, OfflineAtLaunchHoldsTheGameAtTheConsentScreenBehindTheMask) {
  platform::Device::SetNetworkMode(platform::NetworkMode::Offline);
  Launch(AdSettings(0.5, 1));
  engine.StepFrames(600);
  EXPECT_EQ(Scene(), kConsentScene);
  EXPECT_TRUE(MaskShown());
  EXPECT_NE(Zelk::LoadingMask::Instance()->contentText->text.value().find("--network online"), std::string::npos)
      << "a desktop player is told how to play";

  platform::Device::SetNetworkMode(platform::NetworkMode::Online);
  EXPECT_GE(LoadingSeconds(), 0) << "the launch goes on once the network is back";
}

}  // namespace
