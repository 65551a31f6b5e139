// The autopilot in the game scene: it starts the run as the play button would and steers with a
// simulated finger only, into the board worth taking and around what hurts.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/DragMovementCtrl.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Guard.h"
#include "platform/resources/Templates.h"
#include "scenes/AutoPilot.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/RoadTemplates.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using Brinehold::Skyvolt::AutoPilot;
using Brinehold::Skyvolt::eRunState;

class AutoplayPilot : public scenario::GameSceneWorld {
 protected:
  // A copy of the road template at `path`, standing on the road at (x, 0, z).
  platform::GameObject& Put(const char* path, float x, float z) {
    platform::GameObject* prefab = platform::Templates::Load(path);
    EXPECT_TRUE(prefab) << path;
    platform::GameObject* copy = platform::Object::Instantiate(*prefab, nullptr);
    copy->transform().SetPosition(glm::vec3(x, 0, z));
    return *copy;
  }
  AutoPilot& AddPilot() { return platform::GameObject::Create("AutoPilot")->AddComponent<AutoPilot>(); }
};

TEST_F(AutoplayPilot, StartsTheRunOnceAfterTheHomeFrames) {
  LoadGameScene();
  AutoPilot& pilot = AddPilot();
  Frames(pilot.startDelayFrames);
  EXPECT_EQ(State(), eRunState::Home);
  Frames(2);
  EXPECT_EQ(State(), eRunState::Running);
  Frames(30);
  EXPECT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "start"), 1);
  EXPECT_TRUE(pilot.record().started);
  EXPECT_EQ(pilot.record().yearStart, group->TotalYear());
  // It steers as a player does: the drag is the finger's.
  EXPECT_TRUE(player->dragCtrl->IsDragging());
  EXPECT_EQ(input->touches().size(), 1u);
}

// A guard stands where the plane flies; a fire-rate board waits in another lane.
struct Lanes {
  float guardX, boardX;
};

class AutoplayPilotLanes : public AutoplayPilot, public ::testing::WithParamInterface<Lanes> {};

TEST_P(AutoplayPilotLanes, TakesTheBoardAndFliesRoundTheGuard) {
  const Lanes c = GetParam();
  LoadGameScene();
  ClearRoad();
  auto* guard = Put(Brinehold::Skyvolt::kGuardStandingPath, c.guardX, 22).GetComponent<Brinehold::Skyvolt::Guard>();
  auto* board = Put(Brinehold::Skyvolt::kFireRateTablePath, c.boardX, 30).GetComponent<Brinehold::Skyvolt::FireRateTable>();
  ASSERT_TRUE(guard && board);
  board->SetHealth(3);
  AddPilot();
  ASSERT_TRUE(RunUntil([&] { return PlayerAt().z > 34; }, 10));
  EXPECT_FALSE(guard->collision);
  EXPECT_GT(group->fireRateCollected, 0) << "the plane at x " << PlayerAt().x;
}

INSTANTIATE_TEST_SUITE_P(GuardAndBoard, AutoplayPilotLanes,
                         ::testing::Values(Lanes{0, -2}, Lanes{0, 2}, Lanes{-2, 2}, Lanes{2, -2}));

TEST_F(AutoplayPilot, HoldsItsLaneWhenNothingIsAhead) {
  LoadGameScene();
  ClearRoad();
  AutoPilot& pilot = AddPilot();
  ASSERT_TRUE(RunUntil([&] { return PlayerAt().z > 20; }, 10));
  EXPECT_EQ(pilot.targetX(), 0);
  EXPECT_NEAR(PlayerAt().x, 0, 1e-3);
}

}  // namespace
