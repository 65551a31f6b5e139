// The run's statistics, the high-score rule and the end of the road, with the real plane group
// flying into the goal stage, a pillar row or the end trigger.
#include "tests/gameplay/PlayerTestWorld.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/EndTrigger.h"
#include "gameplay/GoalStage.h"
#include "gameplay/LevelStats.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/Pillar.h"
#include "persistence/UserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/TweenSystem.h"

namespace {

using namespace Brinehold::Skyvolt;

// Stands in for the end-of-run screen and writes down the order of the run's last events.
class EndScreenProbe : public platform::Component, public LevelStats::EndGameInfoReceiver {
 public:
  // Borrowed from the fixture. The listeners read it only when an event arrives, so it may be set
  // after they are registered but must be set before the first event.
  std::vector<std::string>* events = nullptr;
  uint64_t cash = 0;
  // Starts at -1 so that a count that was never handed over cannot pass for a run without shots.
  int32_t shots = -1;
  int received = 0;

  void Awake() override {
    Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitRewardModelUI>(
        this, [this] { events->push_back("OnInitRewardModelUI"); }, false);
    Zelk::EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(
        this, [this](EventDefine::OnEndGame e) { events->push_back(e.isWin ? "OnEndGame" : "OnEndGame(lost)"); },
        false);
    Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGoalTriggered>(
        this, [this] { events->push_back("OnGoalTriggered"); }, false);
  }
  // Receives the figures, despite its name: LevelStats passes them in, and the probe keeps the
  // last ones and counts the calls.
  void GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn) override {
    cash = cashCollected;
    shots = totalBulletSpawn;
    ++received;
  }
};

class LevelStatsTest : public player_test::PlayerTestWorld {
 protected:
  void SetUp() override {
    PlayerTestWorld::SetUp();
    engine.AddSystem<platform::TweenSystem>();
    engine.AddSystem<platform::AudioSystem>(false);
    auto* screen = platform::GameObject::Create("EndGameUI");
    probe = &screen->AddComponent<EndScreenProbe>();
    probe->events = &events;
    screen->SetActive(false);  // the end-of-run screen waits hidden; LevelStats must still find it
    stats = &platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
  }

  // Builds an object with a trigger box at a place on the road and then adds T, so the collider is
  // already there when T arrives. The default box is 8 m wide, so the plane group meets it without
  // steering.
  template <class T>
  T& RoadObject(const char* name, glm::vec3 at, glm::vec3 size = glm::vec3(8, 4, 1)) {
    auto* o = platform::GameObject::Create(name);
    o->transform().SetPosition(at);
    auto& box = o->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o->AddComponent<T>();
  }
  // Compares whole names, so a lost end, written down as "OnEndGame(lost)", is not counted as
  // "OnEndGame".
  int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

  std::vector<std::string> events;
  EndScreenProbe* probe = nullptr;
  LevelStats* stats = nullptr;
};

// The purse starts at 10 and the run collects 40. The end screen must be told 40, the run's share
// alone, while the saved cash becomes 50.
TEST_F(LevelStatsTest, PassingEveryRowEndsAtTheEndTriggerWithTheRewardScreenFirst) {
  Zelk::UserData::SetCash(10, false);
  Cash& cash = RoadObject<Cash>("Cash", {0, 0, 8}, glm::vec3(1));
  cash.SetValue(40);
  RoadObject<GoalStage>("Goal", {0, 0, 15});
  RoadObject<EndTrigger>("End", {0, 0, 30});
  Player p = BuildPlayer(20);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame{});
  Seconds(2.5f);

  EXPECT_EQ(events, (std::vector<std::string>{"OnGoalTriggered", "OnInitRewardModelUI", "OnEndGame"}));
  ASSERT_EQ(probe->received, 1);
  EXPECT_EQ(probe->cash, 40u);
  EXPECT_EQ(probe->shots, stats->EndGameInfo.TotalBulletSpawn);
  EXPECT_GT(probe->shots, 0) << "the planes fired on the way";
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 50u);
  EXPECT_EQ(Zelk::UserData::GetHighScore(), 0) << "no pillar, no score";
}

// The end trigger stands behind the pillar. If the planes got past the pillar, the reward event
// would show up in the list, so a lone "OnEndGame" proves that the pillar stopped them.
TEST_F(LevelStatsTest, AStandingPillarEndsTheRunAndItsRowIsStoredOnlyWhenHigher) {
  const struct {
    int stored;
    int row;
    int expected;
  } cases[] = {{0, 0, 0}, {1, 2, 2}, {2, 2, 2}, {3, 1, 3}};
  for (const auto& c : cases) {
    // The event list, the statistics and the stored score outlive a pass, so they are set back by
    // hand. Without clearing the flag, a high score from one case would block or falsify the next.
    events.clear();
    Zelk::UserData::SaveHighScore(c.stored);
    stats->isGetHighScore = false;
    Pillar& pillar = RoadObject<Pillar>("Pillar", {0, 0, 10}, glm::vec3(1.5f, 4, 1));
    // Far more health than the shots fired on the way can take, so the pillar is still standing on
    // contact.
    pillar.SetHealth(1e6f);
    // Hands the row to the pillar, despite its name; this is the row later stored as the score.
    pillar.GetRowIndex(c.row);
    auto* end = &RoadObject<EndTrigger>("End", {0, 0, 20});
    Player p = BuildPlayer(20);
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame{});
    Seconds(1.5f);
    EXPECT_EQ(events, std::vector<std::string>{"OnEndGame"}) << "stored " << c.stored << " row " << c.row;
    EXPECT_EQ(Zelk::UserData::GetHighScore(), c.expected) << "stored " << c.stored << " row " << c.row;
    EXPECT_EQ(stats->isGetHighScore, c.row > c.stored) << "an equal row is no new high score";
    EXPECT_FALSE(pillar.IsInteractEnable());
    platform::Object::Destroy(p.root);
    platform::Object::Destroy(&pillar.gameObject());
    platform::Object::Destroy(&end->gameObject());
    Frames(1);
  }
}

// After 3 is stored, 5 is ignored although it is higher, because the flag set by the first score
// closes the run for further ones.
TEST_F(LevelStatsTest, OneRunStoresAtMostOneHighScore) {
  Frames(1);
  // This name hides the fixture's list of events; here it is the dispatcher.
  auto& events = *Zelk::EventDispatcher::Instance();
  events.Dispatch(EventDefine::OnGetHighScore(3));
  events.Dispatch(EventDefine::OnGetHighScore(5));
  EXPECT_EQ(Zelk::UserData::GetHighScore(), 3);
  EXPECT_TRUE(stats->isGetHighScore);
}

// The win sent afterwards still passes on 7, so the lost end neither reported the collected cash
// nor used it up.
TEST_F(LevelStatsTest, ALostEndPassesNothing) {
  Frames(1);
  stats->EndGameInfo.CashCollected = 7;
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(false));
  EXPECT_EQ(probe->received, 0);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  EXPECT_EQ(probe->received, 1);
  EXPECT_EQ(probe->cash, 7u);
}

// A collector that only counts how often it is told to end the run.
class CountingCollector : public ACollector {
 public:
  int endGames = 0;
  void EndGame(bool) override { ++endGames; }
};

// Contacts are made by calling InteractWith directly, so both groups touch the trigger with no
// frame in between. The goal stays enabled and reports both. The end trigger must shut itself
// during the first contact, otherwise the second would show the reward screen again.
TEST_F(LevelStatsTest, TheGoalTriggersForEveryCollectorButTheEndTriggerOnlyOnce) {
  Frames(1);
  GoalStage& goal = RoadObject<GoalStage>("Goal", {0, 0, 15});
  EndTrigger& end = RoadObject<EndTrigger>("End", {0, 0, 30});
  auto* a = platform::GameObject::Create("PlaneGroup");
  auto& plane = a->AddComponent<CountingCollector>();
  auto* b = platform::GameObject::Create("DroneGroup");
  auto& drones = b->AddComponent<CountingCollector>();
  plane.InteractWith(goal.BoxCollider());
  drones.InteractWith(goal.BoxCollider());
  EXPECT_EQ(Count("OnGoalTriggered"), 2);
  EXPECT_TRUE(goal.IsInteractEnable());

  end.OnInteract(nullptr);  // not a collector: nothing
  EXPECT_TRUE(end.IsInteractEnable());
  plane.InteractWith(end.BoxCollider());
  drones.InteractWith(end.BoxCollider());  // the same physics step
  EXPECT_EQ(Count("OnInitRewardModelUI"), 1);
  // The sum is checked, so only one of the two groups is told to end the run.
  EXPECT_EQ(plane.endGames + drones.endGames, 1);
}

}  // namespace
