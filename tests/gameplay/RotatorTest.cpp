#include "gameplay/Rotator.h"

#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::Rotator;

class RotatorTest : public player_test::PlayerTestWorld {};

TEST_F(RotatorTest, TurnsAHundredDegreesPerSecondPerSpeedUntilTheRunEnds) {
  auto* o = platform::GameObject::Create("Saw");
  auto& r = o->AddComponent<Rotator>();
  r.direction = {0, 1, 0};
  r.speed = 0.9f;
  Frames(1);  // first run
  const glm::quat start = o->transform().rotation();
  Seconds(0.5f);
  float turned = glm::degrees(glm::angle(glm::inverse(start) * o->transform().rotation()));
  EXPECT_NEAR(turned, 45, 1);

  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  const glm::quat stopped = o->transform().rotation();
  Seconds(0.5f);
  EXPECT_NEAR(glm::angle(glm::inverse(stopped) * o->transform().rotation()), 0, 1e-5);
}

}  // namespace
