/*
 * Checks an object that idles until the player comes within distanceZ of it, runs along z until
 * the player passes, and then never wakes again. The fixture builds the runner, while each test
 * moves the player by hand and lets simulated time pass. Waits of 0.6 s outlast the half second
 * that may lie between two samples of the player's position.
 */
#include "gameplay/MoveDirection.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::MoveDirection;

class MoveDirectionTest : public player_test::PlayerTestWorld {
 protected:
  MoveDirection& Mover(float z, float distance, float speed) {
    auto* o = platform::GameObject::Create("Runner");
    o->transform().SetPosition({0, 0, z});
    auto& m = o->AddComponent<MoveDirection>();
    m.distanceZ = distance;
    m.speed = speed;
    m.leftX = m.rightX = 0;  // straight ahead only
    return m;
  }
};

TEST_F(MoveDirectionTest, WakesWhenThePlayerComesNearRunsUntilCaughtAndNeverAgain) {
  Player p = BuildPlayer(10);
  MoveDirection& m = Mover(50, 20, 2);
  Seconds(1);
  EXPECT_EQ(m.state, MoveDirection::States::Idle);
  EXPECT_FLOAT_EQ(m.transform().position().z, 50);

  p.root->transform().SetPosition({0, 0, 31});  // 19 m behind it
  Seconds(0.6f);                               // the next sample sees it
  EXPECT_EQ(m.state, MoveDirection::States::Run);
  const float woke = m.transform().position().z;
  Seconds(1);
  EXPECT_NEAR(m.transform().position().z, woke + 2, 0.05);

  p.root->transform().SetPosition({0, 0, 80});  // the player passes it
  Seconds(0.6f);
  EXPECT_EQ(m.state, MoveDirection::States::Idle);
  EXPECT_TRUE(m.move);
  const float stopped = m.transform().position().z;
  // Five metres is well inside the 20 m wake distance, so only the finished run can keep it idle.
  p.root->transform().SetPosition({0, 0, stopped - 5});
  Seconds(1);
  EXPECT_EQ(m.state, MoveDirection::States::Idle);
  EXPECT_FLOAT_EQ(m.transform().position().z, stopped);
}

TEST_F(MoveDirectionTest, SamplesThePlayerAtMostTwiceASecond) {
  Player p = BuildPlayer(10);
  MoveDirection& m = Mover(50, 20, 2);
  // These frames take the first sample at z 0, so the half second is already running when the
  // player jumps to 10 m away.
  Frames(2);
  p.root->transform().SetPosition({0, 0, 40});
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.playerPos.z, 0);  // the old sample stands
  EXPECT_EQ(m.state, MoveDirection::States::Idle);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(m.playerPos.z, 40);
  EXPECT_EQ(m.state, MoveDirection::States::Run);
}

}  // namespace
