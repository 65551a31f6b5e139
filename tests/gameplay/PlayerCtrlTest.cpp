#include "gameplay/PlayerCtrl.h"

#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelStats.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::LevelStats;

template <class T>
void Raise(const T& e) {
  Zelk::EventDispatcher::Instance()->Dispatch(e);
}

class PlayerCtrlTest : public player_test::PlayerTestWorld {
 protected:
  void SetUp() override {
    PlayerTestWorld::SetUp();
    platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
    p = BuildPlayer(10);
  }
  float Z() const { return p.root->transform().position().z; }
  int Shots() { return LevelStats::Instance()->EndGameInfo.TotalBulletSpawn; }
  Player p;
};

TEST_F(PlayerCtrlTest, StandsAtHomeThenRunsAndFiresFromTheStart) {
  Seconds(1);
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_EQ(Shots(), 0);
  EXPECT_TRUE(p.group->gameObject().activeSelf());

  Raise(EventDefine::OnStartGame{});
  EXPECT_TRUE(p.ctrl->playing);
  EXPECT_TRUE(p.ctrl->dragable);
  EXPECT_EQ(Shots(), 1);  // the first volley leaves at once
  Seconds(1);
  EXPECT_NEAR(Z(), 10, 0.21);  // one physics step either way
}

TEST_F(PlayerCtrlTest, PauseStopsRunAndFireAndResumeRestartsTheFiringInterval) {
  // Model 0 with the save's default bonus: rate 2 + 6 = 8, a volley every 10 / 8 = 1.25 s.
  Raise(EventDefine::OnStartGame{});
  Seconds(1.0f);
  Raise(EventDefine::OnGamePause(true));
  const float stoppedAt = Z();
  Seconds(3);
  EXPECT_FLOAT_EQ(Z(), stoppedAt);
  EXPECT_EQ(Shots(), 1);

  Raise(EventDefine::OnGamePause(false));
  EXPECT_EQ(Shots(), 2);  // a fresh volley at once, not the 0.25 s left of the old interval
  Seconds(1.2f);
  EXPECT_EQ(Shots(), 2);
  Seconds(0.1f);
  EXPECT_EQ(Shots(), 3);
  EXPECT_GT(Z(), stoppedAt);
}

TEST_F(PlayerCtrlTest, PausingDuringADragTakesTheNewFingerAsOriginOnResume) {
  p.drag->smooth = 1;
  Raise(EventDefine::OnStartGame{});
  input->PointerDown(0, {300, 500});
  Frames(1);
  input->PointerMove(0, {400, 500});
  Frames(1);
  ASSERT_FLOAT_EQ(p.root->transform().position().x, 1);

  Raise(EventDefine::OnGamePause(true));
  input->PointerMove(0, {700, 500});  // the finger wanders while the settings are open
  Frames(2);
  Raise(EventDefine::OnGamePause(false));
  Frames(2);
  EXPECT_FLOAT_EQ(p.root->transform().position().x, 1);  // no jump to the finger's new place
  input->PointerMove(0, {800, 500});
  Frames(1);
  EXPECT_FLOAT_EQ(p.root->transform().position().x, 2);
}

TEST_F(PlayerCtrlTest, EndGameStopsControlAndSpeedChangesMultiplyOrDivide) {
  Raise(EventDefine::OnSpeedChanged(2));
  EXPECT_FLOAT_EQ(p.motor->speed, 20);
  Raise(EventDefine::OnSpeedChanged(-4));
  EXPECT_FLOAT_EQ(p.motor->speed, 5);

  Raise(EventDefine::OnStartGame{});
  Raise(EventDefine::OnEndGame(true));
  EXPECT_FALSE(p.ctrl->playing);
  EXPECT_FALSE(p.ctrl->dragable);
  const float z = Z();
  Seconds(1);
  EXPECT_FLOAT_EQ(Z(), z);
}

TEST_F(PlayerCtrlTest, KnockBackJumpsTwoUnitsBackWhileTheRunGoesOn) {
  Raise(EventDefine::OnStartGame{});
  p.root->transform().SetPosition({1, 0.5f, 20});
  p.group->BeDefense();  // the obstacle's knock-back: 1 s
  EXPECT_FALSE(p.ctrl->dragable);
  Seconds(0.5f);
  EXPECT_GT(p.root->transform().position().y, 1);  // in the air
  EXPECT_FALSE(p.ctrl->dragable);
  Seconds(0.55f);
  EXPECT_TRUE(p.ctrl->dragable);
  const glm::vec3 at = p.root->transform().position();
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_NEAR(at.z, 20 - 2 + 10 * 1.05f, 0.25);  // 2 back, on top of the forward run
}

}  // namespace
