// The high-score marker: waits beside its row, runs along the road at the plane's left once the
// plane comes near, and stops for good at the end of the run.
#include <gtest/gtest.h>

#include "RoadContentKit.h"
#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/ScoreBoard.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RoadTest;

class ScoreBoardTest : public RoadTest {
 public:
  ScoreBoardTest() {
    player = &platform::GameObject::Create("Player")->AddComponent<PlayerCtrl>();
    board = &platform::GameObject::Create("ScoreBoard")->AddComponent<ScoreBoard>();
    board->transform().SetPosition({-4.2f, 1.5f, 50});
    board->speedZ = 10;
    board->speedX = 4;
    board->distanceZ = 20;
  }
  void PlaceplayerAt(float x, float z) { player->transform().SetPosition({x, 0, z}); }

  PlayerCtrl* player;
  ScoreBoard* board;
};

TEST_F(ScoreBoardTest, WaitsUntilThePlaneComesWithinItsDistance) {
  PlaceplayerAt(0, 20);  // 30 m away
  Seconds(1);
  EXPECT_EQ(board->state, ScoreBoard::States::Idle);
  EXPECT_FLOAT_EQ(board->transform().position().z, 50);

  PlaceplayerAt(0, 31);  // 19 m: within 20, seen at the next sampling (at most 0.5 s later)
  Seconds(0.6f);
  EXPECT_EQ(board->state, ScoreBoard::States::Run);
  EXPECT_TRUE(board->move);
  EXPECT_GT(board->transform().position().z, 50);
}

TEST_F(ScoreBoardTest, RunsAlongTheRoadKeepingToThePlanesLeft) {
  PlaceplayerAt(2, 40);
  Seconds(2);
  const glm::vec3 p = board->transform().position();
  EXPECT_NEAR(p.z, 50 + 10 * 2, 10 * 0.1f);  // speedZ for about two seconds
  const float gap = 2 - p.x;
  EXPECT_GE(gap, ScoreBoard::KeepLeftMin - 4 * 0.02f);
  EXPECT_LE(gap, ScoreBoard::KeepLeftMax + 4 * 0.02f);
}

TEST_F(ScoreBoardTest, StopsForGoodAtTheEndOfTheRun) {
  PlaceplayerAt(0, 40);
  Seconds(1);
  ASSERT_TRUE(board->autoRun);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  Frame();
  const glm::vec3 stopped = board->transform().position();
  PlaceplayerAt(0, stopped.z - 5);  // even with the plane close again
  Seconds(2);
  EXPECT_FALSE(board->autoRun);
  EXPECT_EQ(board->transform().position(), stopped);
}

}  // namespace
