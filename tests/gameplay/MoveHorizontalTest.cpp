/*
 * Steps sideways movers frame by frame to check that they turn at a bound, keep y and z, draw a
 * speed within their range and stand still once autoRun is off.
 */
#include "gameplay/MoveHorizontal.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::MoveHorizontal;

class MoveHorizontalTest : public player_test::PlayerTestWorld {};

TEST_F(MoveHorizontalTest, TurnsOneStepPastEachBoundWithoutPullingBack) {
  auto* o = platform::GameObject::Create("Guard");
  o->transform().SetPosition({2.45f, 1, 30});
  auto& mover = o->AddComponent<MoveHorizontal>();
  // Equal limits fix the drawn speed. A step right from 2.45 ends at 2.55, already past the bound
  // of 2.5.
  mover.speedMin = mover.speedMax = 5;  // 0.1 m per physics step
  Frames(1);
  ASSERT_FLOAT_EQ(mover.speed, 5);

  float maxX = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    maxX = std::max(maxX, o->transform().position().x);
  }
  EXPECT_GT(maxX, 2.5f);          // it overshoots the bound...
  EXPECT_LT(maxX, 2.5f + 0.11f);  // ...by at most one step
  EXPECT_FLOAT_EQ(o->transform().position().y, 1);
  EXPECT_FLOAT_EQ(o->transform().position().z, 30);
}

TEST_F(MoveHorizontalTest, DrawsItsSpeedInItsRangeAndStopsWithoutAutoRun) {
  // One draw could land between 2 and 3 by luck, so twenty movers are tried.
  for (int i = 0; i < 20; ++i) {
    auto* o = platform::GameObject::Create("Mover");
    auto& mover = o->AddComponent<MoveHorizontal>();
    Frames(1);
    EXPECT_GE(mover.speed, 2);
    EXPECT_LE(mover.speed, 3);
    mover.autoRun = false;
    const float x = o->transform().position().x;
    Frames(5);
    EXPECT_FLOAT_EQ(o->transform().position().x, x);
  }
}

}  // namespace
