/*
 * Checks that the goal event turns the running camera's object off and the goal camera's object
 * on, that a listener on an inactive object ignores the event, and that hearing it twice changes
 * nothing more.
 */
#include "gameplay/CameraListener.h"

#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::CameraListener;
using Brinehold::Skyvolt::EventDefine;

class CameraListenerTest : public player_test::PlayerTestWorld {};

TEST_F(CameraListenerTest, TheGoalSwitchesToTheGoalCameraWhileEnabled) {
  auto* running = platform::GameObject::Create("CamRunning");
  auto& runCam = running->AddComponent<platform::VirtualCamera>();
  auto* goal = platform::GameObject::Create("CamGoal");
  auto& goalCam = goal->AddComponent<platform::VirtualCamera>();
  // The goal camera starts off, so finding it active later shows that the listener switched it on.
  goal->SetActive(false);
  auto* rig = platform::GameObject::Create("Rig");
  auto& listener = rig->AddComponent<CameraListener>();
  listener.camRunning = &runCam;
  listener.camGoal = &goalCam;
  Frames(1);

  rig->SetActive(false);  // a listener switched off does not hear the goal
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGoalTriggered{});
  EXPECT_TRUE(running->activeSelf());
  // Switching the rig back on must make the listener hear events again, or the dispatches below
  // would change nothing.
  rig->SetActive(true);
  for (int i = 0; i < 2; ++i) {  // the goal stage raises it for every collector that touches it
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGoalTriggered{});
    EXPECT_FALSE(running->activeSelf());
    EXPECT_TRUE(goal->activeSelf());
  }
}

}  // namespace
