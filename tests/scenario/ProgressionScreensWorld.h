// The game scene with the screens that come between runs (mystery box, item badge and offer,
// start-of-level offers, inventory), headless, pressed by name. A test may replace parts of the
// shipped catalogue before loading, and may switch on the simulated ad networks (every rewarded
// video fills and is watched to its end) for the rewards that take a video.
#pragma once

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "platform/sdk/SdkHost.h"
#include "scenes/GameScenes.h"
#include "screens/UICtrl.h"
#include "tests/scenario/HomeScreensWorld.h"

namespace scenario {

class ProgressionScreensWorld : public HomeScreensWorld {
 protected:
  // The shipped catalogue, to be changed by a test and installed with Use.
  static std::unique_ptr<Brinehold::Skyvolt::GameData> Shipped() {
    auto loaded = Brinehold::Skyvolt::GameData::Load(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    EXPECT_TRUE(loaded.data);
    return std::move(loaded.data);
  }
  static void Use(std::unique_ptr<Brinehold::Skyvolt::GameData> data) {
    Brinehold::Skyvolt::GameData::SetInstance(std::move(data));
  }

  // The simulated ad networks with their defaults (everything fills after short delays).
  void WithAds() {
    platform::SdkHost::Install(engine);
    ads = Zelk::Api::Ads::AdsManager::Instance();
    ASSERT_TRUE(ads);
    ads->Preload();
  }
  bool VideoReady(float seconds = 20) {
    return RunUntil([this] { return ads && ads->HasRewardVideo(); }, seconds);
  }

  // Builds the game scene and runs its first frame.
  void Load() {
    Brinehold::Skyvolt::RegisterGameScenes(engine);
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    ctrl = engine.FindObjectOfType<Brinehold::Skyvolt::UICtrl>();
    ASSERT_TRUE(ctrl);
    engine.StepFrames(1);
    player = engine.FindObjectOfType<Brinehold::Skyvolt::PlayerCtrl>();
    group = engine.FindObjectOfType<Brinehold::Skyvolt::MachineCollector>();
    ASSERT_TRUE(group);
  }

  // Ends the run as won and waits until the end-of-run screen is in.
  void WinRun() {
    Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnEndGame(true));
    Seconds(3.2f);
  }

  Brinehold::Skyvolt::UICtrl* ctrl = nullptr;
  Zelk::Api::Ads::AdsManager* ads = nullptr;
};

}  // namespace scenario
