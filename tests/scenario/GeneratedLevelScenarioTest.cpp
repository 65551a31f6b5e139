// A whole run on the level the spawner generates, with no steering: the plane flies down the middle
// of the road, shoots and takes what is in its lane, switches to the goal camera at the goal stage
// and is stopped by a standing pillar or reaches the end trigger. Either way the run ends once.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/CameraListener.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using Brinehold::Skyvolt::eRunState;

class GeneratedLevelScenario : public scenario::GameSceneWorld {};

TEST_F(GeneratedLevelScenario, ARunWithoutSteeringEndsOnceAfterTheGoal) {
  LoadGameScene();
  auto* cameras = engine.FindObjectOfType<Brinehold::Skyvolt::CameraListener>();
  ASSERT_TRUE(cameras);
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return State() == eRunState::Ended; }, 120)) << "at z = " << PlayerAt().z;
  Seconds(2);

  const std::vector<std::string>& lines = journal->lines;
  ASSERT_EQ(std::count(lines.begin(), lines.end(), "end win"), 1);
  auto end = std::find(lines.begin(), lines.end(), "end win");
  auto goal = std::find(lines.begin(), lines.end(), "goal");
  ASSERT_NE(goal, lines.end());
  EXPECT_LT(goal, end);
  auto reward = std::find(lines.begin(), lines.end(), "reward screen");
  auto score = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("score", 0) == 0; });
  // A pillar end reports its row after the end; an end-trigger end opens the reward screen first.
  EXPECT_TRUE((reward != lines.end() && reward + 1 == end && score == lines.end()) ||
              (reward == lines.end() && score == end + 1))
      << ::testing::PrintToString(lines);
  EXPECT_FALSE(cameras->camRunning->gameObject().activeSelf());
  EXPECT_TRUE(cameras->camGoal->gameObject().activeSelf());
  EXPECT_GT(ShotsFired(), 10) << ::testing::PrintToString(lines) << " at z " << PlayerAt().z;
  EXPECT_FALSE(Plane()->IsFiring());
}

}  // namespace
