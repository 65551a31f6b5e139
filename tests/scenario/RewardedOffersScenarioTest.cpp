// The home screen's and the in-run panel's rewarded buttons with the simulated ad networks filling:
// each video's reward, given once, and the buttons that go with it.
#include "core/EventDispatcherExtension.h"
#include "persistence/UserData.h"
#include "screens/HomeUI.h"
#include "tests/scenario/ProgressionScreensWorld.h"

namespace scenario {
namespace {

using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::HomeUI;
using Zelk::UserData;

// Presses the rewarded buttons at home and during a run, and checks that each video changes the
// save and is announced exactly once. LoadWithVideo brings the scene up at a chosen level with a
// video loaded. Listen then adds a component that records reward events; it hears only what is
// raised after it is added, so it comes before the press. The tests wait for the saved value to
// change, then compare it with the recorded events and the buttons.
class RewardedOffersScenario : public ProgressionScreensWorld {
 protected:
  // What the rewards announce to the plane group and the drones.
  struct Announcements : platform::Component {
    void Awake() override {
      Zelk::EventDispatcherExtension::AddListener<EventDefine::OnDroneCollected>(
          this, [this](const EventDefine::OnDroneCollected& e) { drones.push_back(e.droneLevel); }, false);
      Zelk::EventDispatcherExtension::AddListener<EventDefine::OnCollectDouble>(this, [this] { ++doubles; }, false);
      Zelk::EventDispatcherExtension::AddListener<EventDefine::OnBuyFireRate>(
          this, [this](const EventDefine::OnBuyFireRate&) { ++fireRates; }, false);
    }
    // Keeps each announced level instead of a count, so comparing with {0} checks both the level
    // and that it came once.
    std::vector<int> drones;
    int doubles = 0, fireRates = 0;
  };
  Announcements& Listen() { return platform::GameObject::Create("Announcements")->AddComponent<Announcements>(); }

  // The scene at `level` with the ads on, its cover gone and a video loaded.
  void LoadWithVideo(int level) {
    WithAds();
    // Saved before Load, because Load already runs the scene's first frame.
    UserData::SetLevel(level);
    Load();
    Seconds(1);
    ASSERT_TRUE(VideoReady());
  }
};

TEST_F(RewardedOffersScenario, AVideoFireRateUpgradeRaisesTheCashPriceTooAndTheNextOpeningShowsIt) {
  UserData::SetCash(0, false);
  LoadWithVideo(2);
  Announcements& heard = Listen();
  Press("FireRateAdButton");
  ASSERT_TRUE(RunUntil([] { return UserData::FireRateLevel() == 1; }, 20)) << "the video's reward";
  // The wait above stops as soon as the level is saved; this extra second lets a repeated reward
  // show up in the count.
  Seconds(1);
  EXPECT_EQ(heard.fireRates, 1);
  EXPECT_EQ(UserData::CurrentCash(), 0u) << "the video paid";
  EXPECT_EQ(UserData::FireRateCost(), 125) << "yet the cash price rose";
  // The label is the saved level plus one: 1 is saved, "Level 2" is shown.
  EXPECT_EQ(TextOf("FireRateAdButton/Level"), "Level 2");

  // A fresh home screen has to take its price and level from the save, not from the button updated
  // above.
  engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  Seconds(1);
  EXPECT_EQ(engine.FindObjectOfType<HomeUI>()->fireRateCostTxt->text, "$125");
  EXPECT_EQ(TextOf("FireRateAdButton/Level"), "Level 2");
}

TEST_F(RewardedOffersScenario, TheHomeOffersGiveASecondPlaneAndTheFirstDroneOnceAndHide) {
  LoadWithVideo(7);
  Announcements& heard = Listen();
  Press("DoublePlaneSlot/DoublePlane");
  ASSERT_TRUE(RunUntil([] { return UserData::PlaneDouble() == 1; }, 20));
  EXPECT_EQ(heard.doubles, 1);
  EXPECT_FALSE(Shown("DoublePlaneSlot/DoublePlane"));

  // The first video has been watched, so the drone's button needs another one loaded.
  ASSERT_TRUE(VideoReady());
  Press("DroneSlot/Drone");
  ASSERT_TRUE(RunUntil([] { return UserData::DroneOffer() == 0; }, 20)) << "no drone set for the run: -1 to 0";
  Seconds(1);
  EXPECT_EQ(heard.drones, std::vector<int>{0});
  EXPECT_FALSE(Shown("DroneSlot/Drone"));
  // The drone's video must not announce the second plane again.
  EXPECT_EQ(heard.doubles, 1);
}

TEST_F(RewardedOffersScenario, TheInRunDroneOfferGivesLevelZeroOnceAndTheDoubleFollowsItsLevel) {
  LoadWithVideo(5);
  Press("HomeUI/Play");
  Frames(2);
  EXPECT_FALSE(Shown("InGameUI/DoublePlane")) << "a second plane is offered from level 7";
  Announcements& heard = Listen();
  Press("InGameUI/Drone");
  ASSERT_TRUE(RunUntil([] { return UserData::DroneOffer() == 0; }, 20));
  Seconds(1);
  EXPECT_EQ(heard.drones, std::vector<int>{0});
  EXPECT_FALSE(Shown("InGameUI/Drone")) << "claimed: hidden for the rest of the run";
}

}  // namespace
}  // namespace scenario
