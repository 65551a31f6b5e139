#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> steps;
};

Routine WaitGame(Host* h, float s) {
  h->steps.push_back("begin");
  co_await WaitForSeconds(s);
  h->steps.push_back("end");
}

Routine WaitReal(Host* h, float s) {
  co_await WaitForSecondsRealtime(s);
  h->steps.push_back("real");
}

Routine Inner(Host* h) {
  h->steps.push_back("inner");
  co_await NextFrame{};
  h->steps.push_back("inner2");
}

Routine Outer(Host* h) {
  co_await Inner(h);
  h->steps.push_back("outer");
}

Routine Throws(Host* h) {
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

Routine EveryFrame(std::vector<std::string>* log, const char* who) {
  for (;;) {
    log->push_back(who);
    co_await NextFrame{};
  }
}

Routine Forever(Host* h) {
  for (;;) {
    h->steps.push_back("tick");
    co_await NextFrame{};
  }
}

}  // namespace

TEST(Routines, GameTimeWaitStopsWhileTimeScaleIsZero) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  h.StartCoroutine(WaitGame(&h, 1.0f));
  EXPECT_EQ(h.steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  engine.Advance(0.95f);
  EXPECT_EQ(h.steps.size(), 1u) << "stops short of the second";
  Time::SetTimeScale(0);
  engine.Advance(5.0f);
  EXPECT_EQ(h.steps.size(), 1u) << "no game time passes at time scale 0";
  Time::SetTimeScale(1);
  engine.Advance(0.1f);
  EXPECT_EQ(h.steps.back(), "end");
}

TEST(Routines, RealTimeWaitIgnoresTimeScale) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  Time::SetTimeScale(0);
  h.StartCoroutine(WaitReal(&h, 0.5f));
  engine.Advance(0.45f);
  EXPECT_TRUE(h.steps.empty());
  engine.Advance(0.1f);
  EXPECT_EQ(h.steps, (std::vector<std::string>{"real"}));
}

TEST(Routines, NestedRoutineRunsInsideItsParent) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  h.StartCoroutine(Outer(&h));
  EXPECT_EQ(h.steps, (std::vector<std::string>{"inner"}));
  engine.Step(1 / 60.0f);
  EXPECT_EQ(h.steps, (std::vector<std::string>{"inner", "inner2", "outer"}));
}

TEST(Routines, StopWithObjectDisableOrDestroy) {
  Engine engine;
  GameObject* o = GameObject::Create("h");
  Host& h = o->AddComponent<Host>();
  h.StartCoroutine(Forever(&h));
  engine.StepFrames(2);
  EXPECT_EQ(h.steps.size(), 3u);
  o->SetActive(false);
  engine.StepFrames(2);
  o->SetActive(true);
  engine.StepFrames(2);
  EXPECT_EQ(h.steps.size(), 3u) << "a disabled object's routines are gone for good";

  RoutineId id = h.StartCoroutine(Forever(&h));
  EXPECT_TRUE(h.IsRunning(id));
  h.StopCoroutine(id);
  engine.StepFrames(2);
  EXPECT_EQ(h.steps.size(), 4u);
}

TEST(Routines, ExceptionEndsTheRoutineAndIsLogged) {
  Engine engine;
  testing_support::ScopedLogCapture log;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  RoutineId id = h.StartCoroutine(Throws(&h));
  engine.StepFrames(3);
  EXPECT_FALSE(h.IsRunning(id));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("routine failed"), std::string::npos);
}

TEST(Routines, StartingOnInactiveObjectFails) {
  Engine engine;
  testing_support::ScopedLogCapture log;
  GameObject* o = GameObject::Create("h");
  Host& h = o->AddComponent<Host>();
  o->SetActive(false);
  EXPECT_EQ(h.StartCoroutine(Forever(&h)), 0u);
  EXPECT_TRUE(h.steps.empty());
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Routines, WaitUntilChecksOncePerFrame) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  bool ready = false;
  h.StartCoroutine([](Host* host, bool* flag) -> Routine {
    co_await WaitUntil([flag] { return *flag; });
    host->steps.push_back("ready");
  }(&h, &ready));
  engine.StepFrames(3);
  EXPECT_TRUE(h.steps.empty());
  ready = true;
  engine.Step(1 / 60.0f);
  EXPECT_EQ(h.steps, (std::vector<std::string>{"ready"}));
}

namespace {
// Notes the last frame whose LateUpdate ran, so a routine can tell it resumed after it.
class LateMark : public Component {
 public:
  long long frame = -1;
  void LateUpdate() override { frame = Engine::Current().clock().frameCount; }
};

struct PhaseLog {
  std::vector<std::string> marks;
  const LateMark* late = nullptr;
  void Fixed(const char* what) {
    const auto& clock = Engine::Current().clock();
    marks.push_back(std::string(what) + (clock.inFixedStep ? "" : " outside the physics step"));
  }
  void EndOfFrame(const char* what) {
    const auto& clock = Engine::Current().clock();
    marks.push_back(std::string(what) + (late->frame == clock.frameCount ? "" : " before LateUpdate"));
  }
};

Routine FixedChild(PhaseLog* log) {
  co_await WaitForFixedUpdate{};
  log->Fixed("child fixed");
}

Routine Phases(PhaseLog* log) {
  co_await WaitForEndOfFrame{};
  log->EndOfFrame("eof 1");
  for (int i = 0; i < 20; ++i) co_await NextFrame{};  // frames in which nothing waits for either phase
  co_await WaitForFixedUpdate{};
  log->Fixed("fixed 1");
  co_await WaitForFixedUpdate{};
  log->Fixed("fixed 2");
  co_await WaitForEndOfFrame{};
  log->EndOfFrame("eof 2");
  co_await FixedChild(log);
  co_await NextFrame{};
  co_await WaitForEndOfFrame{};
  log->EndOfFrame("eof 3");
}

// Started from an Update: its first wait for the end of the frame ends in that same frame.
class Starter : public Component {
 public:
  PhaseLog* log = nullptr;
  long long at = -1;
  void Update() override {
    if (Engine::Current().clock().frameCount != at) return;
    StartCoroutine([](PhaseLog* l) -> Routine {
      co_await WaitForEndOfFrame{};
      l->EndOfFrame("eof from update");
      co_await FixedChild(l);
    }(log));
  }
};
}  // namespace

// Routines waiting for the physics step or the end of the frame resume in those phases, also
// after stretches of frames in which no routine waited for them, from inside a nested routine,
// and when started during the frame.
TEST(Routines, PhysicsStepAndEndOfFrameWaitsResumeInTheirPhases) {
  Engine engine;
  GameObject* o = GameObject::Create("h");
  PhaseLog log;
  log.late = &o->AddComponent<LateMark>();
  Host& h = o->AddComponent<Host>();
  engine.StepFrames(1);
  h.StartCoroutine(Phases(&log));
  engine.StepFrames(40);
  EXPECT_EQ(log.marks, (std::vector<std::string>{"eof 1", "fixed 1", "fixed 2", "eof 2", "child fixed", "eof 3"}));

  log.marks.clear();
  Starter& starter = o->AddComponent<Starter>();
  starter.log = &log;
  engine.StepFrames(10);
  starter.at = engine.clock().frameCount + 1;
  engine.StepFrames(5);
  EXPECT_EQ(log.marks, (std::vector<std::string>{"eof from update", "child fixed"}));
}

TEST(DelayedCalls, RunAfterDelayAndCanBeCancelled) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  int a = 0, b = 0;
  h.Invoke("A", 1.0f, [&] { ++a; });
  h.Invoke("B", 1.0f, [&] { ++b; });
  EXPECT_TRUE(h.IsInvoking("A"));
  engine.Advance(0.5f);
  h.CancelInvoke("B");
  EXPECT_FALSE(h.IsInvoking("B"));
  engine.Advance(0.45f);
  EXPECT_EQ(a, 0);
  engine.Advance(0.1f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(h.IsInvoking("A"));
}

TEST(DelayedCalls, RepeatingKeepsGoingUntilCancelled) {
  Engine engine;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  int n = 0;
  h.InvokeRepeating("Tick", 0.5f, 0.5f, [&] { ++n; });
  engine.Advance(2.01f);
  EXPECT_EQ(n, 4);
  h.CancelInvoke();
  engine.Advance(2.0f);
  EXPECT_EQ(n, 4);
}

// A call that schedules more calls on its own component (moving the list under it) runs to its
// end with what it captured, once; the calls it scheduled run in their turn, and a repeating one
// keeps its own captures across its turns.
TEST(DelayedCalls, CallsThatScheduleCallsRunWithTheirOwnCaptures) {
  Engine engine;
  testing_support::ScopedLogCapture log;
  Host& h = GameObject::Create("h")->AddComponent<Host>();
  const std::string words = "a capture too long to be kept inside the call itself";
  std::vector<std::string> once, ticks;
  int later = 0;
  h.Invoke("Once", 0.1f, [&h, &once, &later, words] {
    for (int i = 0; i < 40; ++i) h.Invoke("Later", 0.2f, [&later] { ++later; });
    once.push_back(words);
  });
  h.InvokeRepeating("Tick", 0.1f, 0.1f, [&h, &ticks, words] {
    if (ticks.size() < 2) h.Invoke("FromTick", 1.0f, [] {});
    ticks.push_back(words);
  });
  engine.Advance(0.15f);
  EXPECT_EQ(once, std::vector<std::string>{words});
  EXPECT_EQ(ticks, std::vector<std::string>{words});
  EXPECT_EQ(later, 0);
  engine.Advance(0.3f);
  EXPECT_EQ(once.size(), 1u);
  EXPECT_EQ(ticks, std::vector<std::string>(4, words));
  EXPECT_EQ(later, 40);
  EXPECT_FALSE(h.IsInvoking("Once"));
  EXPECT_FALSE(h.IsInvoking("Later"));
  EXPECT_TRUE(h.IsInvoking("Tick"));
  EXPECT_TRUE(log.errors().empty());
}

// Every delayed call runs on the first frame at or past its time however it was made (from game
// code between frames, from another delayed call, repeated), while a far one is pending.
TEST(DelayedCalls, EachCallRunsOnItsFrameWhileAFarOneWaits) {
  Engine engine;
  Host& a = GameObject::Create("a")->AddComponent<Host>();
  Host& b = GameObject::Create("b")->AddComponent<Host>();
  struct Ran {
    std::string name;
    double due, at;
  };
  std::vector<Ran> ran;
  auto later = [&](Host& h, const std::string& name, float delay, std::function<void()> then = {}) {
    const double due = engine.clock().time + delay;
    h.Invoke(name, delay, [&ran, &engine, name, due, then] {
      ran.push_back({name, due, engine.clock().time});
      if (then) then();
    });
  };
  later(a, "far", 5.0f);
  engine.Advance(0.5f);
  later(b, "soon", 0.1f, [&] { later(a, "chained", 0.0f, [&] { later(b, "chained again", 0.2f); }); });
  const double tickStart = engine.clock().time + 1.0;
  int ticks = 0;
  b.InvokeRepeating("tick", 1.0f, 0.25f, [&] {
    ran.push_back({"tick", tickStart + 0.25 * ticks++, engine.clock().time});
  });
  engine.Advance(4.9f);
  b.CancelInvoke("tick");

  std::vector<std::string> names;
  for (const Ran& r : ran) {
    names.push_back(r.name);
    EXPECT_GE(r.at, r.due - 1e-6) << r.name;
    EXPECT_LT(r.at, r.due + 1.0 / 60.0 + 1e-6) << r.name << " ran late";
  }
  EXPECT_EQ(std::count(names.begin(), names.end(), "tick"), 16);  // 1.5 s to 5.25 s, every 0.25 s
  for (const char* name : {"soon", "chained", "chained again", "far"})
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

// A cancelled call is dropped on the next frame, so its component leaves the list of components
// with work pending: when it schedules again it takes its turn after those that stayed.
TEST(DelayedCalls, ACancelledCallsComponentTakesItsTurnAnew) {
  Engine engine;
  Host& a = GameObject::Create("a")->AddComponent<Host>();
  Host& b = GameObject::Create("b")->AddComponent<Host>();
  std::vector<std::string> order;
  a.Invoke("x", 10.0f, [] {});
  b.Invoke("y", 10.0f, [] {});
  engine.Advance(0.1f);
  a.CancelInvoke("x");
  engine.Advance(0.1f);
  a.Invoke("z", 0.05f, [&] { order.push_back("a"); });
  b.Invoke("w", 0.05f, [&] { order.push_back("b"); });
  engine.Advance(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int x = a.Range(-3, 4);
    EXPECT_EQ(x, b.Range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    float f = a.Range(1.5f, 2.5f);
    EXPECT_EQ(f, b.Range(1.5f, 2.5f));
    EXPECT_GE(f, 1.5f);
    EXPECT_LE(f, 2.5f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

// A component whose routines and delayed calls are all over leaves the list of components with
// work pending on the next frame, however its work ended: a routine it starts later resumes after
// those of components that kept theirs.
TEST(Routines, AComponentWhoseWorkEndedTakesItsTurnAnew) {
  struct Case {
    const char* how;
    std::function<void(Host&)> begin;      // gives `a` some work
    std::function<void(Host&)> end;        // ends it (may be nothing: it ends by itself)
  };
  auto once = [](Host* h) -> Routine { co_await NextFrame{}; };
  RoutineId forever = 0;
  const Case cases[] = {
      {"its routine ended", [&](Host& a) { a.StartCoroutine(once(&a)); }, [](Host&) {}},
      {"its routine was stopped", [&](Host& a) { forever = a.StartCoroutine(Forever(&a)); },
       [&](Host& a) { a.StopCoroutine(forever); }},
      {"its object was switched off and on", [&](Host& a) { a.StartCoroutine(Forever(&a)); },
       [](Host& a) {
         a.gameObject().SetActive(false);
         a.gameObject().SetActive(true);
       }},
      {"its delayed call ran", [](Host& a) { a.Invoke("x", 0.01f, [] {}); }, [](Host&) {}},
      {"its delayed call was cancelled", [](Host& a) { a.Invoke("x", 10.0f, [] {}); },
       [](Host& a) { a.CancelInvoke("x"); }},
  };
  for (const Case& c : cases) {
    Engine engine;
    Host& a = GameObject::Create("a")->AddComponent<Host>();
    Host& b = GameObject::Create("b")->AddComponent<Host>();
    std::vector<std::string> order;
    c.begin(a);
    b.StartCoroutine(EveryFrame(&order, "b"));
    engine.StepFrames(2);
    c.end(a);
    engine.StepFrames(2);
    a.StartCoroutine(EveryFrame(&order, "a"));
    order.clear();
    engine.StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a"})) << c.how;
  }
}
