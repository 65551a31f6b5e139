// The ad layer in the game scene, driven as a player drives it: the development panel's buttons
// pressed by a finger (--cheats), the simulated networks answering from their thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/ZelkConfig.h"
#include "data/GameData.h"
#include "persistence/PersistenceSettings.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimRemoteConfigSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "scenes/GameScenes.h"
#include "screens/panels/NoticeText.h"
#include "services/LoadingMask.h"
#include "tests/support/LogCapture.h"

namespace {

using Zelk::Api::Ads::AdsManager;

// Simulator settings for one ad format. The tests pass a fill of 1 for a format that should load,
// and 0 for one whose requests must come back empty.
nlohmann::json Format(double fill) {
  return {{"load", {{"delay", 0.3}}}, {"fillRate", fill}, {"duration", 2}, {"show", {{"delay", 0.05}}}};
}

// SetUp() prepares what both tests share. Each test then calls Load() once with its own network
// settings and remote values, because the scene starts asking for ads as soon as it runs.
class AdsScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store, the loaded settings, the game data and the random seed are process-wide, so each
    // is set afresh or an earlier test's values would carry over into this one.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    Zelk::Api::Ads::AdmobSettings::Unload();
    Zelk::Api::Ads::MaxSettings::Unload();
    platform::Random::InitState(7);
    // Fixed to online so that the result does not depend on the connection of the machine;
    // TearDown() gives the choice back to the system.
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    Zelk::ZelkConfig::CheatEnable = true;
    services = platform::InstallEngineServices(engine, nullptr);
    services.input->SetScreenSize(1080, 1920);
  }
  void TearDown() override {
    Zelk::ZelkConfig::CheatEnable = false;
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    // The name is still empty when a test ended before Load() chose one.
    if (!remoteFile.empty()) std::filesystem::remove(remoteFile);
  }
  // The order matters: the SDK host and its remote values must be in place before the scene loads,
  // since the first frames already use them.
  void Load(const nlohmann::json& sdk, const nlohmann::json& remote) {
    host = &platform::SdkHost::Install(engine, platform::SdkSettings(sdk, "scenario-sdk.json"));
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test processes running side by side from overwriting
    // each other's file.
    remoteFile = (std::filesystem::temp_directory_path() /
                  ("skyvolt-ads-scenario-" + std::to_string(::getpid()) + "-" + test->name() + ".json"))
                     .string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its path is handed on.
    std::ofstream(remoteFile) << remote.dump();
    host->Get<platform::SimRemoteConfigSdk>().SetPublisherFile(remoteFile);
    Brinehold::Skyvolt::RegisterGameScenes(engine);
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    engine.StepFrames(2);  // the panel's first frame preloads the ads
  }
  // Counts 60 steps to a second, so 8 seconds allow at most 480 steps. The condition is tested
  // before each step and once more after the last, and no step is made if it already holds.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine.StepFrames(1);
    }
    return done();
  }
  // TestAd is the ad's overlay; the similar TestAds is the panel with the buttons.
  bool OverlayShown() { return ui().Find("TestAd") != nullptr; }
  // Initialized() is asked first, so the answer is simply false while there is no mask.
  bool MaskShown() {
    return Zelk::LoadingMask::Initialized() && Zelk::LoadingMask::Instance()->IsShowing();
  }
  platform::UiDriver ui() { return platform::UiDriver(engine); }

  platform::Engine engine;
  platform::EngineServices services;
  platform::SdkHost* host = nullptr;
  std::string remoteFile;
};

TEST_F(AdsScenarioTest, AnEmptyRewardedRequestSaysSoStampsTheTimeAndHoldsTheNextInterstitialForTheAfterRewardCapping) {
  // No network ever fills a rewarded video; interstitials fill, so the capping is what holds them.
  nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"interstitial", Format(1)}, {"rewarded", Format(0)},
                        {"appOpen", Format(1)},           {"banner", Format(1)}};
  // The ordinary capping is 0, which leaves the 8 seconds after a rewarded attempt as the one
  // limit under test.
  Load({{"admob", net}, {"max", net}}, {{"ad_inter_capping", 0}, {"ad_inter_after_reward_capping", 8}});
  AdsManager& ads = *AdsManager::Instance();
  // An interstitial must be ready first, otherwise the refusal below could come from a missing ad
  // instead of the capping.
  ASSERT_TRUE(RunUntil([&] { return ads.HasInterstitial(); }, 8));
  ASSERT_FALSE(ads.HasRewardVideo());

  testing_support::ScopedLogCapture log;
  ASSERT_TRUE(ui().Press("TestAds/Reward"));
  // The attempt is stamped although no video was shown, and the waiting time below is counted from
  // this stamp.
  const float askedAt = ads.lastRewardShowAtTime;
  EXPECT_NEAR(askedAt, platform::Time::time(), 0.1);
  auto* notice = Brinehold::Skyvolt::NoticeText::Instance();
  ASSERT_TRUE(notice && notice->noticeText);
  EXPECT_EQ(notice->noticeText->text, "AD NOT AVAILABLE!");
  EXPECT_TRUE(log.Contains("[Test Ad] RewardVideoAd close."));
  EXPECT_FALSE(log.Contains("[Test Ad] RewardVideoAd earned reward."));
  EXPECT_FALSE(MaskShown());
  EXPECT_FALSE(OverlayShown());

  engine.Advance(3);
  log.Clear();
  ASSERT_TRUE(ui().Press("TestAds/Interstitial"));
  EXPECT_TRUE(log.Contains("[Test Ad] Interstitial completed.")) << "held back: the callback ran at once";
  EXPECT_FALSE(OverlayShown());

  // If the attempt was at 10 s, the press at 13 s was held back and this one comes at 18.05 s,
  // three frames past the limit.
  ASSERT_TRUE(RunUntil([&] { return platform::Time::time() - askedAt >= 8.05f; }, 8));
  log.Clear();
  ASSERT_TRUE(ui().Press("TestAds/Interstitial"));
  EXPECT_TRUE(OverlayShown()) << "8 s after the rewarded attempt the interstitial shows";
  EXPECT_TRUE(MaskShown());
  EXPECT_FALSE(log.Contains("[Test Ad] Interstitial completed."));
  // This ad is closed by hand, and its completion is logged only afterwards, unlike the held-back
  // press that completed at once.
  ASSERT_TRUE(ui().Press("TestAd/Close"));
  ASSERT_TRUE(RunUntil([&] { return log.Contains("[Test Ad] Interstitial completed."); }, 2));
  EXPECT_FALSE(MaskShown());
}

TEST_F(AdsScenarioTest, ABannerFromThePanelIsAStripAtTheBottomAndTheMaskTakesTouchesWhileAnAdShows) {
  nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"interstitial", Format(1)}, {"rewarded", Format(1)},
                        {"appOpen", Format(1)},           {"banner", Format(1)}};
  // An explicit empty object, because plain braces would make a JSON null and the file would not
  // hold an object.
  Load({{"admob", net}, {"max", net}}, nlohmann::json::object());
  AdsManager& ads = *AdsManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return ads.GetBannerHeight() > 0; }, 8)) << "the first network loads its banner";
  platform::GameObject* strip = nullptr;
  // The strip is looked up by a part of its name, as the full widget name is not fixed here.
  for (const auto& name : ui().WidgetNames())
    if (name.find("Banner_admob") != std::string::npos) strip = ui().Find(name);
  ASSERT_NE(strip, nullptr);
  const platform::Rect r = strip->GetComponent<platform::RectTransform>()->screenRect();
  EXPECT_NEAR(r.y, 0, 0.5) << "at the bottom edge";
  EXPECT_NEAR(r.height, ads.GetBannerHeight(), 1) << "of its real height in pixels";
  ASSERT_TRUE(ui().Press("TestAds/HideBanner"));
  engine.StepFrames(2);
  EXPECT_EQ(ads.GetBannerHeight(), 0);

  ASSERT_TRUE(RunUntil([&] { return ads.HasRewardVideo(); }, 5));
  ASSERT_TRUE(ui().Press("TestAds/Reward"));
  ASSERT_TRUE(MaskShown());
  // While the ad shows, nothing under the overlay can be pressed.
  testing_support::ScopedLogCapture log;
  // Press() reports success even though the overlay takes the touch, so only the log below can
  // show that the button was not reached.
  ASSERT_TRUE(ui().Press("TestAds/Interstitial"));
  // Nobody presses close here: the ad runs out by itself after its duration of 2, well within the
  // 5 seconds allowed.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("[Test Ad] RewardVideoAd close."); }, 5));
  EXPECT_TRUE(log.Contains("[Test Ad] RewardVideoAd earned reward.")) << "headless: watched to its end";
  EXPECT_FALSE(log.Contains("[Test Ad] Interstitial")) << "the press under the ad reached nothing";
  EXPECT_FALSE(MaskShown());
}

}  // namespace
