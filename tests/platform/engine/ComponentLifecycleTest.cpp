/*
 * Pins down when the engine calls a component's hooks and in what order. Test components write
 * their calls into a shared journal or count them; a test changes objects, steps the engine by
 * chosen frame lengths and compares what was noted since the last look. Frame length matters:
 * physics runs in 0.02 s steps, so shorter frames may hold no FixedUpdate. Destruction is deferred
 * to the end of a frame, which is why tests step once more before they check that something is
 * gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

// Points at the running test's list, or is null between tests, when hooks write nothing. It is
// global because AddComponent builds the recorders without being handed a list.
std::vector<std::string>* journal = nullptr;

// Writes every call it gets into the journal, prefixed with its object's name.
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(gameObject().name() + "." + what);
  }
};

// Counts before it throws, so the count shows that the call was made even though it failed.
class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &calls; }
  // Must run before the fixture's members are destroyed: calls goes before engine, so a hook fired
  // by the engine's own teardown would otherwise write into a dead vector.
  void TearDown() override { journal = nullptr; }
  // Hands over the calls and leaves the list empty, so each check sees only what happened since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  Engine engine;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(LifecycleTest, CallsComeInOrderAcrossFrames) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  // On an active object both hooks run inside AddComponent; Start waits for the next frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  engine.Step(0.02f);  // exactly one physics step
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  Object::Destroy(a);
  EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
  // Half a physics step, so no FixedUpdate is expected. The doomed object still gets its full
  // frame before the two ending hooks.
  engine.Step(0.01f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* a = GameObject::Create("a");
  // Switched off before the component is added; the other way round, Awake and OnEnable would run
  // at once.
  a->SetActive(false);
  a->AddComponent<Recorder>();
  engine.StepFrames(2);
  EXPECT_TRUE(Take().empty());

  a->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  a->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  // Awake runs once in a component's life, so a second activation brings only OnEnable.
  a->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable"}));
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyCall) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  a->AddComponent<Recorder>();
  Object::Destroy(a);
  engine.Step(1 / 60.0f);
  // OnDisable and OnDestroy answer earlier calls: a component that was never awoken gets neither.
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->AddComponent<Recorder>();
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set; only the combined state, which takes in its parents, turns
  // false.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(Take().empty()) << "an inactive child gets no Start or Update";
}

TEST_F(LifecycleTest, DestroyingATreeDisablesThenDestroysParentsBeforeChildren) {
  GameObject* root = GameObject::Create("r");
  GameObject* first = GameObject::Create("c1", &root->transform());
  GameObject* grandchild = GameObject::Create("g1", &first->transform());
  GameObject* second = GameObject::Create("c2", &root->transform());
  for (GameObject* o : {root, first, grandchild, second}) o->AddComponent<Recorder>();
  engine.Step(0.01f);
  Take();
  Object::Destroy(root);
  engine.Step(0.01f);
  std::vector<std::string> ends;
  // The last frame still runs updates before the destruction, so only the ending hooks are kept
  // for the comparison.
  for (const std::string& call : Take())
    if (call.find("OnDisable") != std::string::npos || call.find("OnDestroy") != std::string::npos) ends.push_back(call);
  // The tree is walked depth first, g1 before its uncle c2, and it is walked twice: every
  // OnDisable comes before the first OnDestroy.
  EXPECT_EQ(ends, (std::vector<std::string>{"r.OnDisable", "c1.OnDisable", "g1.OnDisable", "c2.OnDisable",
                                            "r.OnDestroy", "c1.OnDestroy", "g1.OnDestroy", "c2.OnDestroy"}));
}

// While a parent is switched off, the first child's OnDisable moves the last child away: the move
// wins (the moved child stays on under its new parent), for a few children and for many.
TEST_F(LifecycleTest, ChildMovedAwayDuringItsParentsDeactivationStaysOn) {
  class MovesAway : public Component {
   public:
    Transform* moved = nullptr;
    Transform* to = nullptr;
    void OnDisable() override {
      if (moved) moved->SetParent(to);
    }
  };
  for (int children : {3, 40}) {
    SCOPED_TRACE(children);
    GameObject* parent = GameObject::Create("p");
    GameObject* elsewhere = GameObject::Create("elsewhere");
    std::vector<GameObject*> kids;
    for (int i = 0; i < children; ++i) kids.push_back(GameObject::Create("c" + std::to_string(i), &parent->transform()));
    for (GameObject* kid : kids) kid->AddComponent<Recorder>();
    // Sits on the first child, so the move happens while the parent is still working through its
    // list of children.
    MovesAway& mover = kids.front()->AddComponent<MovesAway>();
    mover.moved = &kids.back()->transform();
    mover.to = &elsewhere->transform();
    Take();
    parent->SetActive(false);
    std::vector<std::string> expected;
    // The last child is left out, since it must not be disabled: with 3 children only c0 and c1
    // are expected.
    for (int i = 0; i + 1 < children; ++i) expected.push_back("c" + std::to_string(i) + ".OnDisable");
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(kids.back()->activeInHierarchy());
    for (int i = 0; i + 1 < children; ++i) EXPECT_FALSE(kids[i]->activeInHierarchy()) << i;
    // Clears both trees and drops their ending calls, so the next round starts with an empty
    // journal.
    Object::Destroy(parent);
    Object::Destroy(elsewhere);
    engine.Step(0.01f);
    Take();
  }
}

TEST_F(LifecycleTest, HandleReadsEmptyOnceObjectIsGone) {
  GameObject* a = GameObject::Create("a");
  Counter& counter = a->AddComponent<Counter>();
  Handle<GameObject> object(a);
  Handle<Counter> component(&counter);
  Object::Destroy(a);
  EXPECT_TRUE(object) << "still there until the end of the frame";
  // From here on the raw pointers dangle; only the handles may still be asked.
  engine.Step(1 / 60.0f);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* a = GameObject::Create("a");
  Counter& counter = a->AddComponent<Counter>();
  Handle<Counter> h(&counter);
  Object::Destroy(&counter);
  engine.Step(1 / 60.0f);
  EXPECT_FALSE(h);
  EXPECT_EQ(a->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(engine.FindByName("a"), a);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> h(a);
  Object::Destroy(a, 0.5f);
  // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and past it.
  engine.Advance(0.45f);
  EXPECT_TRUE(h);
  engine.Advance(0.1f);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ThrowingComponentIsLoggedAndOthersRun) {
  testing_support::ScopedLogCapture log;
  GameObject* a = GameObject::Create("a");
  Thrower& thrower = a->AddComponent<Thrower>();
  // Added after the thrower, so its count also shows that the exception did not cut the rest of
  // the frame short.
  Counter& counter = a->AddComponent<Counter>();
  engine.StepFrames(3);
  EXPECT_EQ(thrower.updates, 3) << "the engine keeps calling it on the next frames";
  EXPECT_EQ(counter.updates, 3);
  ASSERT_EQ(log.errors().size(), 3u);
  EXPECT_NE(log.errors()[0].find("boom"), std::string::npos);
  EXPECT_NE(log.errors()[0].find("Update"), std::string::npos);
}

// Throws from the one hook named in `throwIn` after noting the call; every hook is noted.
const char* throwIn = "";
class HookThrower : public Component {
 public:
  void Awake() override { Hook("Awake"); }
  void OnEnable() override { Hook("OnEnable"); }
  void Start() override {
    // Scheduled before Start is noted, because that line may throw; the delayed call must come in
    // that round as well.
    Invoke("late", 0.01f, [this] { Hook("a delayed call"); });
    Hook("Start");
  }
  void OnDisable() override { Hook("OnDisable"); }
  void OnDestroy() override { Hook("OnDestroy"); }

 private:
  // The call is noted before the throw, so a throwing run leaves the same journal as a calm one.
  void Hook(const std::string& what) {
    if (journal) journal->push_back("thrower." + what);
    if (what == throwIn) throw std::runtime_error("boom in " + what);
  }
};

TEST_F(LifecycleTest, ThrowingLifecycleHookIsLoggedAndTheLifecycleGoesOn) {
  // One object's whole life: woken, started, a delayed call, switched off and on, destroyed.
  auto live = [&] {
    GameObject* a = GameObject::Create("a");
    // The thrower is added ahead of the recorder, so its exception comes up before the neighbour's
    // turn.
    a->AddComponent<HookThrower>();
    a->AddComponent<Recorder>();
    // Start runs in the first step and sets the 0.01 s delay; the second step leaves ample time
    // for it to run out.
    engine.Step(0.02f);
    engine.Step(0.02f);
    a->SetActive(false);
    a->SetActive(true);
    Object::Destroy(a);
    engine.Step(0.01f);
    // The per-frame calls depend on where the physics clock stands; the lifecycle's do not.
    std::vector<std::string> lifecycle;
    for (std::string& call : Take())
      if (call.find("Update") == std::string::npos) lifecycle.push_back(std::move(call));
    return lifecycle;
  };
  const size_t objectsBefore = engine.liveObjectCount();
  throwIn = "";
  // A run in which nothing throws is the yardstick for all the throwing ones.
  const std::vector<std::string> calm = live();
  for (const char* hook : {"Awake", "OnEnable", "Start", "a delayed call", "OnDisable", "OnDestroy"}) {
    SCOPED_TRACE(hook);
    // Makes sure the hook occurs in the calm run at all; a misspelt name would never throw.
    ASSERT_NE(std::find(calm.begin(), calm.end(), std::string("thrower.") + hook), calm.end());
    testing_support::ScopedLogCapture log;
    throwIn = hook;
    EXPECT_EQ(live(), calm) << "a throwing hook stops neither its own lifecycle nor its neighbours'";
    throwIn = "";
    // One life enables twice, on adding and on switching back on, and disables twice, on switching
    // off and on destruction. The others run once.
    const size_t times = std::string(hook) == "OnEnable" || std::string(hook) == "OnDisable" ? 2u : 1u;
    ASSERT_EQ(log.errors().size(), times);
    for (const std::string& e : log.errors()) {
      EXPECT_NE(e.find(std::string("Exception in ") + hook), std::string::npos) << e;
      EXPECT_NE(e.find(std::string("boom in ") + hook), std::string::npos) << e;
      EXPECT_NE(e.find("'a'"), std::string::npos) << e;
    }
  }
  // No round may leave an object behind, even when its ending hooks threw.
  EXPECT_EQ(engine.liveObjectCount(), objectsBefore);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Component {
   public:
    bool spawned = false;
    void Update() override {
      // One spawn only; a second would add its own Awake and OnEnable to the next frame's calls.
      if (spawned) return;
      spawned = true;
      GameObject::Create("late")->AddComponent<Recorder>();
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  engine.Step(0.005f);  // frames too short for a physics step
  // The new object wakes inside the spawner's Update but gets no LateUpdate in that frame, as it
  // has not started yet.
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  engine.Step(0.005f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsSkippedUntilEnabledAgain) {
  GameObject* a = GameObject::Create("a");
  Counter& counter = a->AddComponent<Counter>();
  engine.Step(0.01f);
  counter.SetEnabled(false);
  engine.StepFrames(2, 0.01f);
  EXPECT_EQ(counter.updates, 1);
  counter.SetEnabled(true);
  engine.Step(0.01f);
  EXPECT_EQ(counter.updates, 2);
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTimeAt50Hz) {
  class Stepper : public Component {
   public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Stepper& s = GameObject::Create("s")->AddComponent<Stepper>();
  engine.StepFrames(60);  // one second at 60 fps
  // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50 steps. At time scale 0 game time stands still,
  // so 60 more frames add none.
  EXPECT_EQ(s.steps, 50);
  Time::SetTimeScale(0);
  engine.StepFrames(60);
  EXPECT_EQ(s.steps, 50);
}
