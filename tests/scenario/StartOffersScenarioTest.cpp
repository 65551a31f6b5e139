// The offers that open on the home screen before a level, pressed by a finger: which open at which
// level, one after another, the skip button's delay, and what their videos grant.
#include <gtest/gtest.h>

#include "persistence/UserData.h"
#include "screens/DroneOfferPopup.h"
#include "platform/engine/Transform.h"
#include "screens/OnStartPopupCtrls.h"
#include "tests/scenario/ProgressionScreensWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

constexpr const char* kPlane = "WeaponOfferPopUp/MainFrame";
constexpr const char* kDouble = "DoublePlaneOfferPopup/MainFrame";

class StartOffersScenario : public scenario::ProgressionScreensWorld {
 protected:
  // The game scene at `level` with these offer levels.
  void LoadAt(int level, int weapon, int doublePlane, int special3) {
    auto data = Shipped();
    data->levelShowOfferStartData.weaponOfferLvl = weapon;
    data->levelShowOfferStartData.DoublePlaneLvl = doublePlane;
    data->levelShowOfferStartData.startSpecialOffer3Lvl = special3;
    Use(std::move(data));
    UserData::SetLevel(level);
    Load();
  }
  // The queue, also while the screen controller has its node switched off.
  OnStartPopupCtrls* Queue() const {
    platform::Transform* node = ctrl->Popup->transform().Find("StartOffers");
    return node ? node->gameObject().GetComponent<OnStartPopupCtrls>() : nullptr;
  }
  bool Until(const std::string& name, float seconds = 3) {
    return RunUntil([&] { return Shown(name); }, seconds);
  }
  // Waits for the skip button of `offer` and presses it.
  void Skip(const std::string& offer) {
    ASSERT_TRUE(Until(offer + "/Body/Skip")) << offer;
    Press(offer + "/Body/Skip");
  }
};

TEST_F(StartOffersScenario, OffersDueTogetherOpenOneAfterAnotherThenTheCallback) {
  LoadAt(3, 3, 3, 9);
  ASSERT_TRUE(Shown(kDouble)) << "the scene opens what is due at its start, the last queued first";
  EXPECT_FALSE(Shown(kPlane));
  Skip(kDouble);
  ASSERT_TRUE(Until(kPlane)) << "then the plane offer";
  EXPECT_FALSE(Shown(kDouble));
  Skip(kPlane);
  Seconds(1);
  EXPECT_FALSE(Shown(kPlane));
  EXPECT_FALSE(Queue()->showing());

  // The queue's continuation (the rating popup's turn) runs only once the last offer has closed.
  bool done = false;
  Queue()->ShowOfferStartGame([&] { done = true; });
  ASSERT_TRUE(Shown(kDouble));
  Skip(kDouble);
  ASSERT_TRUE(Until(kPlane));
  EXPECT_FALSE(done);
  Skip(kPlane);
  EXPECT_TRUE(RunUntil([&] { return done; }, 2));
}

TEST_F(StartOffersScenario, NothingOpensAtALevelWithoutADueOffer) {
  struct Case {
    int level, weapon, doublePlane, special3;
    bool weaponStillOffered;
  };
  for (Case c : {Case{2, 3, 6, 10, true},    // between the offer levels
                 Case{0, 0, 0, 0, true},     // a threshold of 0 never matches, not even level 0
                 Case{3, 3, 6, 3, false}}) { // the plane offer was claimed once: never again
    SCOPED_TRACE(c.level);
    TearDown();
    SetUp();
    UserData::SetShowOfferWeapon(c.weaponStillOffered);
    LoadAt(c.level, c.weapon, c.doublePlane, c.special3);
    EXPECT_FALSE(Shown(kPlane));
    EXPECT_FALSE(Shown(kDouble));
    bool done = false;
    Queue()->ShowOfferStartGame([&] { done = true; });
    EXPECT_TRUE(done) << "the continuation runs at once";
    EXPECT_TRUE(Shown("HomeUI/Play"));
  }
}

TEST_F(StartOffersScenario, TheSkipButtonComesItsDelayAfterEachOpeningAlsoOfTheSameOfferAgain) {
  // Two thresholds on one level queue the plane offer twice.
  LoadAt(4, 4, 9, 4);
  const std::string skip = std::string(kPlane) + "/Body/Skip";
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    // The closing offer goes (and comes back in the next frame) when the skip button is off.
    ASSERT_TRUE(RunUntil([&] { return !Shown(skip); }, 1));
    ASSERT_TRUE(Until(kPlane));
    Seconds(1.9f);
    EXPECT_FALSE(Shown(skip));
    Seconds(0.2f);
    ASSERT_TRUE(Shown(skip));
    Press(skip);
  }
  Seconds(1);
  EXPECT_FALSE(Shown(kPlane));
  EXPECT_TRUE(UserData::ShowOfferWeapon()) << "skipping keeps the offer for its next level";
}

TEST_F(StartOffersScenario, ThePlaneOfferGivesTenYearsAndTheNextModelOnTheRoad) {
  WithAds();
  UserData::SetYearCost(12345);
  const int32_t yearLevel = UserData::YearLevel();
  LoadAt(3, 3, 9, 10);
  ASSERT_TRUE(Shown(kPlane));
  EXPECT_EQ(TextOf("WeaponOfferPopUp/MainFrame/Body/FireRate/Old").empty(), false);
  ASSERT_TRUE(VideoReady());
  Press(std::string(kPlane) + "/Body/Claim");
  ASSERT_TRUE(RunUntil([&] { return !Shown(kPlane); }, 20));
  EXPECT_FALSE(UserData::ShowOfferWeapon());
  EXPECT_EQ(UserData::YearLevel(), yearLevel + 10);
  EXPECT_EQ(UserData::YearCost(), 13345) << "1000 more, whatever the price was";
  // 1900 + 10 years is the 1910 model: the plane group moves on and starts the years afresh.
  EXPECT_EQ(UserData::PlaneLevel(), 1);
  EXPECT_EQ(UserData::YearAdded(), 0);
  ASSERT_TRUE(Plane());
  EXPECT_EQ(Plane()->data.level, 1) << "the plane on the road changed model";

  // Its second level finds it claimed.
  UserData::SetLevel(10);
  bool done = false;
  Queue()->ShowOfferStartGame([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(Shown(kPlane));
}

TEST_F(StartOffersScenario, TheDoublePlaneAndDroneVideosGiveTheirHelpForTheComingRun) {
  WithAds();
  LoadAt(6, 3, 6, 10);
  ASSERT_TRUE(Shown(kDouble));
  ASSERT_TRUE(VideoReady());
  Press(std::string(kDouble) + "/Body/Claim");
  ASSERT_TRUE(RunUntil([&] { return !Shown(kDouble); }, 20));
  EXPECT_EQ(UserData::PlaneDouble(), 1);
  EXPECT_TRUE(group->planes[1]) << "the second plane flies along";

  // No level opens the drone offer; a screen of the scene may.
  DroneOfferPopup* drone = Queue()->droneOfferUI.get();
  ASSERT_TRUE(drone);
  EXPECT_EQ(UserData::DroneOffer(), -1);
  drone->gameObject().SetActive(true);
  Frames(2);
  ASSERT_TRUE(VideoReady());
  Press("DroneOfferPopup/MainFrame/Body/Claim");
  ASSERT_TRUE(RunUntil([&] { return !Shown("DroneOfferPopup/MainFrame"); }, 20));
  EXPECT_EQ(UserData::DroneOffer(), 0) << "the level-0 drone for the run";
}

}  // namespace
