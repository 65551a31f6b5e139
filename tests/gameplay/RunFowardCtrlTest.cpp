/*
 * Checks a component that moves its object along a stored direction. SetTarget fixes that
 * direction, physics steps apply the speed to it while auto run is on, and RunForward applies one
 * step on demand. SetSpeed scales the speed by a whole number.
 */
#include "gameplay/RunFowardCtrl.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::RunFowardCtrl;

class RunFowardCtrlTest : public player_test::PlayerTestWorld {};

TEST_F(RunFowardCtrlTest, AimsAtATargetAndMovesSpeedTimesThePhysicsStep) {
  auto* shot = platform::GameObject::Create("Shot");
  shot->transform().SetPosition({1, 0, 0});
  auto& motor = shot->AddComponent<RunFowardCtrl>();
  motor.speed = 30;
  motor.SetTarget({1, 0, 5});
  EXPECT_FLOAT_EQ(motor.direction.z, 1);

  Seconds(0.5f);  // 25 physics steps of 0.02 s
  // A step covers 30 * 0.02 = 0.6, so 25 steps give 15. The object runs past the target at z = 5
  // because the target only sets the direction.
  EXPECT_NEAR(shot->transform().position().z, 15, 1e-3);
  EXPECT_FLOAT_EQ(shot->transform().position().x, 1);
}

TEST_F(RunFowardCtrlTest, ATargetOnTheObjectStopsItAndAutoRunOffLeavesItToItsDriver) {
  auto* shot = platform::GameObject::Create("Shot");
  auto& motor = shot->AddComponent<RunFowardCtrl>();
  // At 5e-6 from the object the offset is too short to give a direction, so the result must be
  // exactly zero.
  motor.SetTarget({0, 0, 5e-6f});
  EXPECT_EQ(motor.direction, glm::vec3(0));

  motor.direction = {0, 0, 1};
  motor.SetAutoRun(false);
  Frames(30);
  EXPECT_FLOAT_EQ(shot->transform().position().z, 0);
  motor.RunForward();  // one step on demand
  EXPECT_FLOAT_EQ(shot->transform().position().z, 0.02f);
}

TEST_F(RunFowardCtrlTest, SetSpeedMultipliesOrDivides) {
  struct Case {
    float speed;
    int perc;
    bool multiple;
    float expected;
  };
  // A factor of 0 with division leaves the speed at 10 instead of dividing by zero.
  for (const Case& c : {Case{10, 2, true, 20}, Case{10, 2, false, 5}, Case{9, 3, false, 3}, Case{10, 0, false, 10}}) {
    auto* o = platform::GameObject::Create("Mover");
    auto& motor = o->AddComponent<RunFowardCtrl>();
    motor.speed = c.speed;
    motor.SetSpeed(c.perc, c.multiple);
    EXPECT_FLOAT_EQ(motor.Speed(), c.expected) << c.speed << (c.multiple ? " * " : " / ") << c.perc;
  }
}

}  // namespace
