// The run's states as its events arrive, with stand-ins for the components that react to them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "gameplay/GameEvents.h"
#include "gameplay/GameManager.h"
#include "gameplay/RunStateTracker.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Brinehold::Skyvolt;
using platform::Engine;
using platform::GameObject;
using Zelk::EventDispatcher;
using Zelk::EventDispatcherExtension;

// Stands in for the plane group: runs and fires only between start and end, not while paused.
class StandInPlane : public platform::Component {
 public:
  bool running = false;
  bool ended = false;
  // Start_ and End take no argument while Pause takes the event, because only Pause needs to read
  // a field from it.
  void Awake() override {
    EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &StandInPlane::Start_, false);
    EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(this, &StandInPlane::Pause, false);
    EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &StandInPlane::End, false);
  }
  void Start_() { running = true; }
  // A resume that arrives after the end must not set the plane going again: with isPause false and
  // ended true the result is still false.
  void Pause(EventDefine::OnGamePause e) { running = !e.isPause && !ended; }
  void End() {
    ended = true;
    running = false;
  }
};

// Stands in for the collector: EndGame raises OnEndGame(true) once, then the pillar's high score.
class StandInCollector : public platform::Component {
 public:
  bool isEnd = false;
  // The flag is set before the dispatch, so a listener that calls back into EndGame returns at
  // once instead of raising the event a second time.
  void EndGame(bool win) {
    if (isEnd) return;
    isEnd = true;
    EventDispatcherExtension::Dispatch(this, EventDefine::OnEndGame(win));
  }
  // Ends the run first and reports the row afterwards, so listeners get the score when the run is
  // already over. A further touch sends the score again but not the end.
  void TouchPillar(int row) {
    EndGame(true);
    EventDispatcherExtension::Dispatch(this, EventDefine::OnGetHighScore(row));
  }
};

class RunFlowTest : public ::testing::Test {
 public:
  // The scene builder runs on each load of scene 0, so a reload makes a new tracker, plane and
  // collector and points the fixture's members at them. Pointers saved by a test before a reload
  // are stale after it.
  void SetUp() override {
    engine.RegisterScene(0, "Game", [this](platform::Scene&) {
      GameObject* flow = GameObject::Create("RunState");
      RunStateTracker& t = flow->AddComponent<RunStateTracker>();
      t.onStateChanged = [this](eRunState from, eRunState to) {
        journal.push_back(std::string(RunStateName(from)) + "->" + std::string(RunStateName(to)));
      };
      plane = &GameObject::Create("PlaneGroup")->AddComponent<StandInPlane>();
      collector = &plane->gameObject().AddComponent<StandInCollector>();
    });
    engine.LoadSceneImmediate(0);
  }
  // The dispatcher is a singleton that outlives the fixture, so listeners left in it would be
  // called in later tests with objects that are gone.
  void TearDown() override { EventDispatcher::Instance()->RemoveAllListener(); }

  // Looks the tracker up on each call, since a scene load replaces it.
  eRunState State() { return RunStateTracker::Instance()->runState(); }
  template <class T, class... A>
  void Raise(A... a) {
    EventDispatcher::Instance()->Dispatch(T(a...));
  }

  Engine engine;
  StandInPlane* plane = nullptr;
  StandInCollector* collector = nullptr;
  std::vector<std::string> journal;
};

// Nine events give seven journal entries: the second goal event and the high score change no
// state. The pause in the goal stretch shows that a resume returns to the state that was paused,
// not to a fixed one.
TEST_F(RunFlowTest, ARunGoesHomeRunningPausedGoalEnded) {
  EXPECT_EQ(State(), eRunState::Home);
  Raise<EventDefine::OnStartGame>();
  EXPECT_TRUE(plane->running);
  Raise<EventDefine::OnGamePause>(true);
  EXPECT_FALSE(plane->running);
  Raise<EventDefine::OnGamePause>(false);
  Raise<EventDefine::OnGoalTriggered>();
  Raise<EventDefine::OnGoalTriggered>();  // each touch raises it again
  Raise<EventDefine::OnGamePause>(true);
  Raise<EventDefine::OnGamePause>(false);  // back to the goal stretch, not to Running
  collector->TouchPillar(7);
  EXPECT_FALSE(plane->running);
  EXPECT_EQ(journal, (std::vector<std::string>{"Home->Running", "Running->Paused", "Paused->Running",
                                               "Running->GoalStretch", "GoalStretch->Paused",
                                               "Paused->GoalStretch", "GoalStretch->Ended"}));
}

// Each case brings a fresh run to a state and then raises an event that must be ignored there.
// Both the final state and the journal length are checked, so a change that goes away and comes
// back is caught too.
TEST_F(RunFlowTest, EventsThatDoNotFitTheStateChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(RunFlowTest&)> before;  // brings the run to its state
    std::function<void(RunFlowTest&)> event;
    eRunState expected;
  };
  auto start = [](RunFlowTest& t) { t.Raise<EventDefine::OnStartGame>(); };
  auto none = [](RunFlowTest&) {};
  std::vector<Case> cases = {
      {"pause at home", none, [](RunFlowTest& t) { t.Raise<EventDefine::OnGamePause>(true); }, eRunState::Home},
      {"resume while running", start, [](RunFlowTest& t) { t.Raise<EventDefine::OnGamePause>(false); },
       eRunState::Running},
      {"lost end", start, [](RunFlowTest& t) { t.Raise<EventDefine::OnEndGame>(false); }, eRunState::Running},
      {"goal at home", none, [](RunFlowTest& t) { t.Raise<EventDefine::OnGoalTriggered>(); }, eRunState::Home},
      {"start twice", start, [](RunFlowTest& t) { t.Raise<EventDefine::OnStartGame>(); }, eRunState::Running},
      {"pause after end",
       [](RunFlowTest& t) {
         t.Raise<EventDefine::OnStartGame>();
         t.collector->EndGame(true);
       },
       [](RunFlowTest& t) { t.Raise<EventDefine::OnGamePause>(true); }, eRunState::Ended},
  };
  for (const Case& c : cases) {
    engine.LoadSceneImmediate(0);  // a fresh run
    // The journal belongs to the fixture and survives the reload, so the entries of the previous
    // case have to be dropped.
    journal.clear();
    c.before(*this);
    // Counted after `before`, so only what the event itself causes matters. For "pause after end"
    // the count is 2, Home->Running and Running->Ended, and it must stay 2.
    size_t changes = journal.size();
    c.event(*this);
    EXPECT_EQ(State(), c.expected) << c.name;
    EXPECT_EQ(journal.size(), changes) << c.name;
  }
}

TEST_F(RunFlowTest, EndGameRaisesOnEndGameOncePerRun) {
  int ends = 0;
  int owner = 0;
  // The address of `owner` serves only as the listener's key. The lambda refers to locals of this
  // test, so it must not be called once the body has ended, and TearDown removes it.
  EventDispatcher::Instance()->AddListener<EventDefine::OnEndGame>(&owner, [&](EventDefine::OnEndGame e) {
    EXPECT_TRUE(e.isWin);
    ++ends;
  });
  Raise<EventDefine::OnStartGame>();
  collector->EndGame(true);
  collector->EndGame(true);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(State(), eRunState::Ended);
}

TEST_F(RunFlowTest, ANewSceneLoadStartsANewRunAtHomeAndGameManagerStays) {
  // The scene builder creates no GameManager, yet an instance must exist, and it must be the same
  // one after the reload.
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  Raise<EventDefine::OnStartGame>();
  collector->EndGame(true);
  engine.LoadSceneImmediate(0);
  EXPECT_EQ(State(), eRunState::Home);
  EXPECT_EQ(GameManager::Instance(), manager);
  // The old scene's listeners left with their objects.
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<EventDefine::OnStartGame>(), 2u);
}

// Needs no engine or scene. The unset callbacks must be skipped because calling an empty
// std::function throws.
TEST(GameEvents, TriggerCallsOnlyASetCallback) {
  std::function<void()> none;
  std::function<void(int, std::string)> two;
  GameEvents::Trigger(none);
  GameEvents::Trigger(two, 1, std::string("x"));  // unset: nothing happens
  int seen = 0;
  std::string text;
  std::function<void(int)> one = [&](int v) { seen = v; };
  two = [&](int v, std::string s) { seen += v, text = s; };
  // The first call sets `seen` to 4 and the second adds 3, which makes the 7 below, so a skipped
  // or repeated call would show in the sum.
  GameEvents::Trigger(one, 4);
  GameEvents::Trigger(two, 3, std::string("ok"));
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(text, "ok");
}

}  // namespace
