/*
 * Pins down the rules of the event dispatcher: who counts as the same listener, in which order
 * callbacks run, and what happens when they change the registrations or throw during a dispatch.
 * Most tests register Recorder handlers that append to a shared list of strings, raise an event,
 * and compare that list with the expected calls. Events are keyed by payload type or by integer,
 * and the two kinds are kept apart. All tests work on the same dispatcher instance, so whatever
 * they register has to be gone before the next one starts.
 */
#include "core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/ZelkConfig.h"
#include "tests/support/LogCapture.h"

namespace {

using Zelk::EventCallback;
using Zelk::EventDispatcher;

struct OnPing : Zelk::IEventParam {};
struct OnScore : Zelk::IEventParam {
  int value = 0;
  OnScore() = default;
  explicit OnScore(int v) : value(v) {}
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  // RemoveAllListener clears the payload-type table only, so the integer keys used below are
  // removed one by one. A test that registers under another integer key must remove it here too:
  // the handlers point at Recorders on the test's stack, and a leftover registration would call
  // into a dead object.
  void TearDown() override {
    events->RemoveAllListener();
    events->RemoveListener(1);
    events->RemoveListener(2);
  }
  EventDispatcher* events = EventDispatcher::Instance();
};

// Records which of its handlers ran, in order.
struct Recorder {
  // Not owned. The list must outlive each dispatch that reaches this Recorder; null is fine only
  // where no handler runs, as in the ListenerId test.
  std::vector<std::string>* calls;
  std::string label = "ping";
  void Ping() { calls->push_back(label); }
  void Score(OnScore e) { calls->push_back("score " + std::to_string(e.value)); }
  void ScoreRef(const OnScore& e) { calls->push_back("scoreRef " + std::to_string(e.value)); }
  void Mutate(OnScore e) {
    e.value = -1;  // each listener owns its copy
    calls->push_back("mutate " + std::to_string(e.value));
  }
};

// The listener is added and removed again to leave an empty table behind, because the log switch
// applies to a table that already exists. The capture starts after that, so the lines of this
// preparation are not counted.
TEST_F(EventDispatcherTest, RaiseWithoutListenersCallsAndLogsNothing) {
  bool saved = Zelk::ZelkConfig::LogEnable;
  Zelk::ZelkConfig::LogEnable = true;
  std::vector<std::string> calls;
  Recorder r{&calls};
  events->AddListener<OnPing>(&r, &Recorder::Ping);
  events->SetLogEnable(true);
  events->RemoveListener<OnPing>(&r, &Recorder::Ping);
  testing_support::ScopedLogCapture capture;

  events->Dispatch<OnPing>();            // table exists but is empty
  events->Dispatch(OnScore{3});          // no table at all
  events->Dispatch(42);                  // integer key never used

  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(capture.lines().empty());
  events->SetLogEnable(false);
  // LogEnable is a global setting and would otherwise stay on for the tests that follow.
  Zelk::ZelkConfig::LogEnable = saved;
}

TEST_F(EventDispatcherTest, SameCallbackTwiceIsOneRegistration) {
  std::vector<std::string> calls;
  Recorder r{&calls}, other{&calls};
  events->AddListener<OnPing>(&r, &Recorder::Ping);
  events->AddListener<OnPing>(&r, &Recorder::Ping);
  events->AddListener<OnPing>(&other, &Recorder::Ping);  // another object is another listener
  events->Dispatch<OnPing>();
  // Two calls come from two objects, r and other. If the repeated registration of r counted, there
  // would be three.
  EXPECT_EQ(calls, (std::vector<std::string>{"ping", "ping"}));
  EXPECT_EQ(events->ListenerCount<OnPing>(), 2u);
}

TEST_F(EventDispatcherTest, NoArgumentAndPayloadCallbacksOfOneObjectBothHear) {
  std::vector<std::string> calls;
  Recorder r{&calls};
  events->AddListener<OnScore>(&r, &Recorder::Ping);
  events->AddListener<OnScore>(&r, &Recorder::Mutate);
  events->AddListener<OnScore>(&r, &Recorder::Score);
  events->AddListener<OnScore>(&r, &Recorder::ScoreRef);
  events->Dispatch(OnScore{5});
  // Handlers run in the order of registration. Mutate sets its own copy to -1, and the two
  // handlers after it still read 5.
  EXPECT_EQ(calls, (std::vector<std::string>{"ping", "mutate -1", "score 5", "scoreRef 5"}));

  // Raised without a payload, only the callback without arguments hears it.
  calls.clear();
  events->Dispatch<OnScore>();
  EXPECT_EQ(calls, (std::vector<std::string>{"ping"}));
}

TEST_F(EventDispatcherTest, LambdaIdentityIsOwnerPlusExpression) {
  int a = 0, b = 0;
  int ownerA = 0, ownerB = 0;
  // Each lambda expression in the source has its own type, so the registrations go through this
  // one helper to share the same expression. Two lambdas written out separately would differ even
  // with the same text and owner.
  auto add = [&](int* counter, const void* owner) {
    events->AddListener<OnScore>(owner, [counter](const OnScore& e) { *counter += e.value; });
  };
  add(&a, &ownerA);
  add(&a, &ownerA);  // same owner, same expression: replaces
  add(&b, &ownerB);
  events->Dispatch(OnScore{2});
  // One registration adds 2 once; if the second add had not replaced the first, this would be 4.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);

  // A made callback can be kept and removed later.
  int c = 0;
  EventCallback kept = EventCallback::Of<OnPing>(&ownerA, [&c] { ++c; });
  events->AddListener<OnPing>(kept);
  events->Dispatch<OnPing>();
  events->RemoveListener<OnPing>(kept);
  events->Dispatch<OnPing>();
  EXPECT_EQ(c, 1);
}

void FreePing();
int freePings = 0;
void FreePing() { ++freePings; }

TEST_F(EventDispatcherTest, FreeFunctionsRegisterAndRemove) {
  // The counter is a global, so it is reset in case the test runs more than once in one process.
  freePings = 0;
  events->AddListener<OnPing>(&FreePing);
  events->Dispatch<OnPing>();
  events->RemoveListener<OnPing>(&FreePing);
  events->Dispatch<OnPing>();
  EXPECT_EQ(freePings, 1);
}

TEST_F(EventDispatcherTest, DispatchUsesSnapshotOfListeners) {
  std::vector<std::string> calls;
  // Both Recorders must live through the dispatches: the first one still calls second after its
  // registration has been removed.
  Recorder second{&calls, "second"};
  Recorder late{&calls, "late"};
  int owner = 0;
  // The first callback removes the second and adds a third.
  events->AddListener<OnPing>(&owner, [&] {
    calls.push_back("first");
    events->RemoveListener<OnPing>(&second, &Recorder::Ping);
    events->AddListener<OnPing>(&late, &Recorder::Ping);
  });
  events->AddListener<OnPing>(&second, &Recorder::Ping);

  events->Dispatch<OnPing>();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));  // removed one still heard this time

  calls.clear();
  events->Dispatch<OnPing>();  // second is gone, the late one hears from now on
  // The first callback runs again here and repeats its changes: second is no longer there to
  // remove, and adding late again is a duplicate, so late is heard once.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
  EXPECT_FALSE(events->HasListener<OnPing>(EventCallback::Of<OnPing>(&second, &Recorder::Ping)));
}

TEST_F(EventDispatcherTest, CallbackRemovingItselfKeepsRunningSafely) {
  int owner = 0;
  std::string captured = "a string long enough to live on the heap, not in the small buffer";
  std::string seen;
  events->AddListener<OnPing>(&owner, [this, &owner, captured, &seen] {
    // The removal has to come before the captured string is read. The other way round, the test
    // would pass even if the dispatcher destroyed the running callback.
    events->RemoveListener<OnPing>();  // drops this very callback's table
    seen = captured;                   // its captures must still be alive
    (void)owner;
  });
  events->Dispatch<OnPing>();
  EXPECT_EQ(seen, captured);
  EXPECT_EQ(events->ListenerCount<OnPing>(), 0u);
}

// A dispatch from inside a callback is not queued: the inner listeners finish before the outer
// callback continues, so "score 9" lands between the two ping lines.
TEST_F(EventDispatcherTest, NestedDispatchRunsToCompletionInside) {
  std::vector<std::string> calls;
  int owner = 0;
  events->AddListener<OnPing>(&owner, [&] {
    calls.push_back("ping begins");
    events->Dispatch(OnScore{9});
    calls.push_back("ping ends");
  });
  Recorder r{&calls};
  events->AddListener<OnScore>(&r, &Recorder::Score);
  events->Dispatch<OnPing>();
  EXPECT_EQ(calls, (std::vector<std::string>{"ping begins", "score 9", "ping ends"}));
}

TEST_F(EventDispatcherTest, FreedPlaceIsReusedByNextRegistration) {
  std::vector<std::string> order;
  int o1 = 0, o2 = 0, o3 = 0, o4 = 0;
  auto reg = [&](const void* owner, std::string name) {
    // The ids are built by hand and are equal in everything but the owner, so the owner alone
    // tells the four registrations apart.
    events->AddListener<OnPing>(EventCallback(
        {owner, {1, 0}, 3}, [&order, name](const void*) { order.push_back(name); }));
  };
  reg(&o1, "1");
  reg(&o2, "2");
  reg(&o3, "3");
  // Removal compares ids, so the callback given here needs no function to run.
  events->RemoveListener<OnPing>(EventCallback({&o2, {1, 0}, 3}, nullptr));
  reg(&o4, "4");
  events->Dispatch<OnPing>();
  // The places go from 1, 2, 3 to 1, empty, 3 and then 1, 4, 3. Call order therefore follows the
  // places, and a late registration can run before an older one.
  EXPECT_EQ(order, (std::vector<std::string>{"1", "4", "3"}));
}

TEST_F(EventDispatcherTest, ThrowingCallbackStopsOnlyThatDispatch) {
  std::vector<std::string> calls;
  Recorder before{&calls}, after{&calls};
  int owner = 0;
  bool throwNow = true;
  events->AddListener<OnPing>(&before, &Recorder::Ping);
  events->AddListener<OnPing>(&owner, [&] {
    if (throwNow) throw std::runtime_error("listener failed");
  });
  events->AddListener<OnPing>(&after, &Recorder::Ping);

  // The exception reaches the caller of Dispatch; the dispatcher does not swallow it.
  EXPECT_THROW(events->Dispatch<OnPing>(), std::runtime_error);
  EXPECT_EQ(calls.size(), 1u);  // the one after the thrower was not called

  throwNow = false;
  calls.clear();
  events->Dispatch<OnPing>();
  EXPECT_EQ(calls.size(), 2u);  // registrations unchanged
  EXPECT_EQ(events->ListenerCount<OnPing>(), 3u);
}

TEST_F(EventDispatcherTest, RemoveAllOfTypeThenFreshStart) {
  std::vector<std::string> calls;
  Recorder a{&calls}, b{&calls};
  events->AddListener<OnPing>(&a, &Recorder::Ping);
  events->AddListener<OnPing>(&b, &Recorder::Ping);
  events->AddListener<OnScore>(&a, &Recorder::Score);
  // Only the OnPing listeners go. The OnScore registration of the same object a stays, hence the
  // single "score 1".
  events->RemoveListener<OnPing>();
  events->Dispatch<OnPing>();
  events->Dispatch(OnScore{1});
  EXPECT_EQ(calls, (std::vector<std::string>{"score 1"}));

  events->AddListener<OnPing>(&b, &Recorder::Ping);
  calls.clear();
  events->Dispatch<OnPing>();
  EXPECT_EQ(calls, (std::vector<std::string>{"ping"}));
}

TEST_F(EventDispatcherTest, IntegerKeysAreSeparateFromPayloadTypes) {
  std::vector<std::string> calls;
  Recorder r{&calls};
  events->AddListener(1, &r, &Recorder::Ping);
  events->AddListener(2, &r, &Recorder::Ping);
  events->Dispatch(1);
  events->RemoveListener(1, &r, &Recorder::Ping);
  events->Dispatch(1);
  events->RemoveAllListener();  // payload-type table only
  events->Dispatch(2);
  // One call from the first Dispatch(1) and one from Dispatch(2). The second Dispatch(1) finds its
  // listener removed, while key 2 outlives RemoveAllListener.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventDispatcherTest, DebugLinesNameTheKeyAndIdentity) {
  bool saved = Zelk::ZelkConfig::LogEnable;
  Zelk::ZelkConfig::LogEnable = true;
  std::vector<std::string> calls;
  Recorder r{&calls};
  events->AddListener<OnPing>(&r, &Recorder::Ping);  // makes the table so the switch applies
  events->SetLogEnable(true);
  // The code depends on the owner and the method, so the expected text is built from an equal
  // callback instead of a fixed number.
  std::string code = std::to_string(EventCallback::Of<OnScore>(&r, &Recorder::Score).id().Code());
  {
    testing_support::ScopedLogCapture capture;
    events->AddListener<OnScore>(&r, &Recorder::Score);
    events->Dispatch(OnScore{4});
    events->RemoveListener<OnScore>(&r, &Recorder::Score);
    // The listener was already removed on the line before, yet removing the whole key still logs
    // its own line.
    events->RemoveListener<OnScore>();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "[EventDispatcher] Register Key: OnScore - " + code,
                                   "[EventDispatcher] Dispatch total_events=1, key=OnScore, action=[OnScore])",
                                   "[EventDispatcher] UnRegister Key: OnScore - " + code,
                                   "[EventDispatcher] UnRegister All of Key: OnScore",
                               }));
  }
  events->SetLogEnable(false);
  Zelk::ZelkConfig::LogEnable = saved;
}

// The ids are only compared and nothing is dispatched, so the Recorders need no list. Changing
// either the object or the method changes the code.
TEST(ListenerId, EqualCallbacksHaveEqualCodes) {
  Recorder a{nullptr}, b{nullptr};
  auto code = [](auto* obj, auto method) { return EventCallback::Of<OnScore>(obj, method).id().Code(); };
  EXPECT_EQ(code(&a, &Recorder::Score), code(&a, &Recorder::Score));
  EXPECT_NE(code(&a, &Recorder::Score), code(&b, &Recorder::Score));
  EXPECT_NE(code(&a, &Recorder::Score), code(&a, &Recorder::ScoreRef));
}

}  // namespace
