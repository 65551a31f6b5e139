// The plane in the game scene: steering by drag, a model change on the road, the shots' lifetime,
// and the two ways a run ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/ChangeMoveSpeed.h"
#include "gameplay/EndTrigger.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/Projectile.h"
#include "gameplay/interactables/Pillar.h"
#include "gameplay/interactables/YearTable.h"
#include "persistence/UserData.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/ContentTemplates.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using Brinehold::Skyvolt::ChangeMoveSpeed;
using Brinehold::Skyvolt::EndTrigger;
using Brinehold::Skyvolt::eRunState;
using Brinehold::Skyvolt::Pillar;
using Brinehold::Skyvolt::Projectile;
using Brinehold::Skyvolt::YearTable;

class PlayerRunScenario : public scenario::GameSceneWorld {
 protected:
  // The game scene on an empty road (save values the scene reads are set before).
  void Begin() {
    LoadGameScene();
    ClearRoad();
  }
};

TEST_F(PlayerRunScenario, ADragMovesThePlaneOneUnitPerHundredPixelsAndStopsAtTheRoadsEdge) {
  Begin();
  StartRun();
  input->PointerDown(0, {540, 400});
  Frames(1);
  input->PointerMove(0, {640, 400});  // 100 px on a 1080-px screen
  Seconds(2);
  EXPECT_NEAR(PlayerAt().x, 1, 1e-3);

  float widest = 0;
  input->PointerMove(0, {540 + 1500, 400});  // far off to the right
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    widest = std::max(widest, PlayerAt().x);
  }
  EXPECT_LE(widest, 4);
  EXPECT_NEAR(PlayerAt().x, 4, 1e-3);

  input->PointerUp(0, {540 + 1500, 400});
  Frames(2);
  input->PointerDown(0, {100, 400});  // a new finger far left: nothing moves until it moves
  Seconds(0.5f);
  EXPECT_NEAR(PlayerAt().x, 4, 1e-3);
  input->PointerMove(0, {100 - 20000, 400});
  Seconds(3);
  EXPECT_NEAR(PlayerAt().x, -4, 1e-3);
  EXPECT_GT(PlayerAt().z, 50);  // and it ran forward all along
}

TEST_F(PlayerRunScenario, APlusTenYearTableRebuildsTheModelWithAHalfSecondSpinAndFireResumes) {
  Begin();
  YearTable& table = Place<YearTable>("YearTable", {0, 0, 25});
  table.damageCollected = 0;  // shots leave its value alone
  table.SetHealth(10);
  StartRun();
  ASSERT_EQ(Plane()->data.level, 0);
  ASSERT_TRUE(RunUntil([&] { return Plane() && Plane()->data.level != 0; }, 5));

  EXPECT_EQ(Plane()->data.level, 1);
  EXPECT_FLOAT_EQ(group->TotalYear(), 1910);
  EXPECT_TRUE(group->_isAnim);
  const int fired = ShotsFired();
  Seconds(0.45f);
  EXPECT_TRUE(group->_isAnim);
  EXPECT_EQ(ShotsFired(), fired);  // fire is paused during the spin
  EXPECT_GT(std::abs(Plane()->transform().localEulerAngles().y), 1);
  Seconds(0.1f);
  EXPECT_FALSE(group->_isAnim);
  EXPECT_EQ(ShotsFired(), fired + 1);  // and resumes at its end
  EXPECT_NEAR(glm::angle(Plane()->transform().localRotation()), 0, 1e-3);
  EXPECT_FALSE(table.IsInteractEnable());  // taken once
}

TEST_F(PlayerRunScenario, AShotLivesAtMostOneSecondWhateverTheRange) {
  Zelk::UserData::SetFireRangeAdded(80);  // 20 + 80 = 100 m at 30 m/s would be 3.3 s of flight
  Begin();
  ASSERT_FLOAT_EQ(Plane()->data.fireRange, 100);

  StartRun();
  std::vector<Projectile*> shots = platform::Object::FindObjectsOfType<Projectile>();
  ASSERT_EQ(shots.size(), 1u);
  Projectile* shot = shots[0];
  EXPECT_FLOAT_EQ(shot->lifeTime, 1);
  const float fromZ = shot->transform().position().z;
  Seconds(0.95f);
  ASSERT_TRUE(shot->gameObject().activeInHierarchy());
  EXPECT_NEAR(shot->transform().position().z - fromZ, 30 * 0.95f, 0.7f);
  Seconds(0.1f);
  EXPECT_FALSE(shot->gameObject().activeInHierarchy());  // back in the pool after 1 s, not 3.3 s
}

TEST_F(PlayerRunScenario, AStandingPillarEndsTheRunOnce) {
  Begin();
  Pillar& pillar = Place<Pillar>("Pillar", {0, 0, 20}, {2, 3, 1});
  pillar.health = 1e6f;  // the shots cannot bring it down
  pillar.GetRowIndex(3);
  Pillar& behind = Place<Pillar>("Pillar", {0, 0, 24}, {2, 3, 1});
  behind.health = 1e6f;
  behind.GetRowIndex(4);
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return State() == eRunState::Ended; }, 5));
  const float stoppedZ = PlayerAt().z;
  EXPECT_LT(stoppedZ, 20);

  Seconds(3);
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"start", "end win", "score 3"}));
  EXPECT_EQ(Zelk::UserData::GetHighScore(), 3);
  EXPECT_FALSE(pillar.IsInteractEnable());
  EXPECT_TRUE(behind.IsInteractEnable());
  EXPECT_LE(PlayerAt().z, stoppedZ);  // no forward run after the end (only the last knock-back)
  EXPECT_FALSE(Plane()->IsFiring());
  const int fired = ShotsFired();
  Seconds(2);
  EXPECT_EQ(ShotsFired(), fired);
}

TEST_F(PlayerRunScenario, PassingEveryRowEndsAtTheEndTriggerWithTheRewardScreenFirst) {
  Begin();
  Place<EndTrigger>("EndTrigger", {0, 0, 15}, {10, 4, 1});
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return State() == eRunState::Ended; }, 5));
  Seconds(1);
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"start", "reward screen", "end win"}));
  EXPECT_EQ(Zelk::UserData::PlaneDouble(), 0);
  EXPECT_EQ(Zelk::UserData::DroneOffer(), -1);
}

// Shots in flight, the drone's or all of them.
int LiveShots(bool droneOnly) {
  const platform::GameObject* droneShot = platform::Templates::Load(Brinehold::Skyvolt::kDroneShotPath);
  int n = 0;
  for (Projectile* shot : platform::Object::FindObjectsOfType<Projectile>())
    if (!droneOnly || (droneShot && shot->gameObject().name() == droneShot->name())) ++n;
  return n;
}

TEST_F(PlayerRunScenario, TheDroneFiresWithThePlanesStopsAtAPauseAndAtTheEnd) {
  Begin();
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnDroneCollected(0));
  Seconds(0.5f);
  EXPECT_EQ(LiveShots(false), 0);  // nothing fires at Home
  StartRun();
  Frames(1);
  EXPECT_EQ(LiveShots(true), 1);  // the drone's first volley leaves with the plane's

  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnGamePause(true));
  Seconds(4);  // longer than the drone's interval (10 / 3 s)
  EXPECT_EQ(LiveShots(false), 0);
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnGamePause(false));
  Frames(1);
  EXPECT_EQ(LiveShots(true), 1);

  group->EndGame(true);
  Seconds(4);
  EXPECT_EQ(LiveShots(false), 0);
}

TEST_F(PlayerRunScenario, SpeedZonesOnTheRoadSpeedUpForTheirTimeAndSlowDownUntilLeft) {
  Begin();
  ChangeMoveSpeed& fast = Place<ChangeMoveSpeed>("SpeedUp", {0, 0, 10}, {8, 2, 2});
  fast.Speed = 2;
  fast.affectTime = 1;
  ChangeMoveSpeed& slow = Place<ChangeMoveSpeed>("SlowDown", {0, 0, 50}, {8, 2, 10});
  slow.Speed = -2;
  const float base = player->runForwardCtrl->speed;
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return fast.isTriggered; }, 3));
  EXPECT_FLOAT_EQ(player->runForwardCtrl->speed, 2 * base);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(player->runForwardCtrl->speed, 2 * base);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(player->runForwardCtrl->speed, base);

  ASSERT_TRUE(RunUntil([&] { return slow.isTriggered; }, 5));
  EXPECT_FLOAT_EQ(player->runForwardCtrl->speed, base / 2);
  EXPECT_TRUE(group->IsInteractEnable());  // the group's own box watches for the way out
  ASSERT_TRUE(RunUntil([&] { return player->runForwardCtrl->speed == base; }, 5));
  EXPECT_GT(PlayerAt().z, 55);  // back to speed only once out of the zone
  EXPECT_FALSE(group->IsInteractEnable());
}

TEST_F(PlayerRunScenario, StartOnLoadPlaysARunWithoutTheHomeScreen) {
  Brinehold::Skyvolt::GameSceneOptions options;
  options.startOnLoad = true;
  LoadGameScene(options);
  Frames(1);
  EXPECT_EQ(State(), eRunState::Running);
  EXPECT_EQ(journal->lines, std::vector<std::string>{"start"});
  EXPECT_GE(ShotsFired(), 1);
  Seconds(1);
  EXPECT_GT(PlayerAt().z, 9);
  EXPECT_EQ(journal->lines.size(), 1u);  // raised once
}

}  // namespace
