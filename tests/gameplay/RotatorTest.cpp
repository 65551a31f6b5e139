#include "gameplay/Rotator.h"

#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "gameplay/CameraListener.h"
#include "gameplay/EventDefine.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::CameraListener;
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

class CameraListenerTest : public player_test::PlayerTestWorld {};

TEST_F(CameraListenerTest, TheGoalSwitchesToTheGoalCameraWhileEnabled) {
  auto* running = platform::GameObject::Create("CamRunning");
  auto& runCam = running->AddComponent<platform::VirtualCamera>();
  auto* goal = platform::GameObject::Create("CamGoal");
  auto& goalCam = goal->AddComponent<platform::VirtualCamera>();
  goal->SetActive(false);
  auto* rig = platform::GameObject::Create("Rig");
  auto& listener = rig->AddComponent<CameraListener>();
  listener.camRunning = &runCam;
  listener.camGoal = &goalCam;
  Frames(1);

  rig->SetActive(false);  // a listener switched off does not hear the goal
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGoalTriggered{});
  EXPECT_TRUE(running->activeSelf());
  rig->SetActive(true);
  for (int i = 0; i < 2; ++i) {  // the goal stage raises it for every collector that touches it
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGoalTriggered{});
    EXPECT_FALSE(running->activeSelf());
    EXPECT_TRUE(goal->activeSelf());
  }
}

}  // namespace
