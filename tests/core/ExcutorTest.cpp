/*
 * Checks the scheduler that takes work from any thread and runs it on the main thread, inside the
 * engine's frames. Work is a callback or a coroutine, optionally held back by a delay in game
 * time, by a wait for the network, or by both. Nothing runs until the test steps the engine, so
 * each test schedules, steps a known stretch and then looks at what ran. The last test covers the
 * shared wait objects that the coroutines use.
 */
#include "core/Excutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Networker.h"
#include "core/Yielder.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::Engine;
using platform::NetworkMode;
using platform::Time;
using Zelk::Excutor;

// The body does not run when Note is called, only once the scheduler starts the routine, so order
// must still be alive then.
platform::Routine Note(std::vector<std::string>* order, const char* what) {
  order->push_back(what);
  co_return;
}

class ExcutorTest : public ::testing::Test {
 protected:
  // A forced network mode keeps the results independent of the machine's real connection. TearDown
  // hands the choice back to the system.
  void SetUp() override {
    platform::Device::SetNetworkMode(NetworkMode::Online);
    excutor = Excutor::Instance();
    ASSERT_NE(excutor, nullptr);
  }
  void TearDown() override { platform::Device::SetNetworkMode(NetworkMode::System); }

  // Steps frames until `seconds` of game time have passed since the engine started.
  void RunUntilGameTime(double seconds) {
    while (Time::timeAsDouble() < seconds) engine.Step(1.0f / 60.0f);
  }

  // Built before SetUp, which asks for the scheduler, and still alive during TearDown.
  Engine engine;
  Excutor* excutor = nullptr;
};

TEST_F(ExcutorTest, CallbacksFromAnotherThreadRunOnePerFrameInOrderOnTheMainThread) {
  std::vector<std::pair<int, long long>> runs;  // (which, frame)
  std::vector<std::thread::id> threads;
  // The loop index is captured by value because the callbacks run long after the loop has ended.
  std::thread library([&] {
    for (int i = 0; i < 3; ++i)
      Excutor::Schedule([&, i] {
        runs.emplace_back(i, Time::frameCount());
        threads.push_back(std::this_thread::get_id());
      });
  });
  library.join();
  EXPECT_TRUE(runs.empty()) << "nothing runs inside Schedule";

  engine.StepFrames(5);
  // Asserted, not just expected, because the loop below indexes three entries.
  ASSERT_EQ(runs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(runs[i].first, i);
    EXPECT_EQ(runs[i].second, runs[0].second + i) << "consecutive frames";
    EXPECT_EQ(threads[i], std::this_thread::get_id());
  }
}

TEST_F(ExcutorTest, ManyThreadsSchedulingAtOnceLoseNothing) {
  std::atomic<int> scheduled{0};
  // A plain int is enough: the callbacks that raise it all run on the main thread, whereas
  // scheduled is raised by four threads at once.
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        Excutor::Schedule([&ran] { ++ran; });
        // Counted after Schedule returns, so a value of 100 (4 threads of 25) means that all
        // callbacks are queued.
        ++scheduled;
      }
    });
  // The main thread drains while the others are still adding, then until every callback had its frame.
  while (scheduled < 100) engine.Step(1.0f / 60.0f);
  for (auto& t : threads) t.join();
  // With one callback per frame, 100 frames are enough even if none ran during the loop above.
  engine.StepFrames(100);
  EXPECT_EQ(ran, 100);
}

TEST_F(ExcutorTest, DelayCountsGameTime) {
  bool ran = false;
  Excutor::Schedule([&] { ran = true; }, 2, false);
  // The checks at 1.95 and 2.15 leave room around the 2-second mark for steps of 1/60 second.
  RunUntilGameTime(1.95);
  EXPECT_FALSE(ran);
  RunUntilGameTime(2.15);
  EXPECT_TRUE(ran);
}

TEST_F(ExcutorTest, NetworkWaitRunsOnlyOnceOnline) {
  platform::Device::SetNetworkMode(NetworkMode::Offline);
  ASSERT_FALSE(Zelk::Networker::IsInternetAvaiable());
  bool ran = false;
  Excutor::Schedule([&] { ran = true; }, 0, true);
  engine.StepFrames(120);
  EXPECT_FALSE(ran);

  platform::Device::SetNetworkMode(NetworkMode::Online);
  engine.StepFrames(3);
  EXPECT_TRUE(ran);
}

// The conditions are released one at a time: first the clock is frozen, then the delay passes
// while offline, and only the return of the network lets the callback run.
TEST_F(ExcutorTest, DelayedNetworkWaitNeedsBothTimeScaleAndNetwork) {
  platform::Device::SetNetworkMode(NetworkMode::Offline);
  Time::SetTimeScale(0);
  bool ran = false;
  Excutor::Schedule([&] { ran = true; }, 1, true);
  engine.Advance(3);  // three real seconds, no game time
  EXPECT_FALSE(ran);

  Time::SetTimeScale(1);
  engine.Advance(2);  // the delay is over, still offline
  EXPECT_FALSE(ran);

  platform::Device::SetNetworkMode(NetworkMode::Online);
  engine.StepFrames(4);
  EXPECT_TRUE(ran);
}

TEST_F(ExcutorTest, AbsentWorkQueuesNothing) {
  Excutor::Schedule(Excutor::Callback());
  Excutor::Schedule(platform::Routine());
  Excutor::Schedule(Excutor::Callback(), 1, true);
  // Read without stepping a frame, so the zeros show that nothing was queued, not that it was
  // already worked off.
  EXPECT_EQ(excutor->PendingTasks(), 0u);
  EXPECT_EQ(excutor->PendingRoutines(), 0u);
}

TEST_F(ExcutorTest, ThrowingCallbackIsLoggedAndTheNextFrameGoesOn) {
  engine.Step(1.0f / 60.0f);  // the scheduler has started
  std::vector<std::string> order;
  Excutor::Schedule([] { throw std::runtime_error("ad callback failed"); });
  Excutor::Schedule([&] { order.push_back("second"); });
  Excutor::Schedule(Note(&order, "routine"));
  testing_support::ScopedLogCapture log;
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(log.Contains("ad callback failed"));
  EXPECT_TRUE(order.empty()) << "the failing frame starts no routine";
  engine.Step(1.0f / 60.0f);
  // A frame without a failure runs one callback and then starts a routine, so both entries come
  // from this single step.
  EXPECT_EQ(order, (std::vector<std::string>{"second", "routine"}));
  engine.StepFrames(3);
  EXPECT_EQ(order.size(), 2u) << "the failed callback is not retried";
}

platform::Routine Blink(std::vector<double>* times) {
  times->push_back(Time::timeAsDouble());
  co_await Zelk::Yielder::Wait(0.5f);
  times->push_back(Time::timeAsDouble());
}

TEST_F(ExcutorTest, DelayedRoutineStartsAfterTheDelayAndRunsOnTheScheduler) {
  std::vector<double> times;
  Excutor::Schedule(Blink(&times), 1, false);
  RunUntilGameTime(0.95);
  EXPECT_TRUE(times.empty());
  RunUntilGameTime(2.0);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_GE(times[0], 1.0);
  EXPECT_NEAR(times[1] - times[0], 0.5, 0.05);
}

TEST_F(ExcutorTest, ValueIsCapturedWhenScheduled) {
  int value = 1;
  int seen = 0;
  Excutor::Schedule([&seen](int v) { seen = v; }, value, 0, false);
  value = 2;
  engine.StepFrames(2);
  // The argument was copied at the Schedule call, so the later change to 2 is not seen.
  EXPECT_EQ(seen, 1);
}

// Wait returns a reference to an object kept per duration, so the addresses are compared. Negative
// durations count as zero and share its object.
TEST(Yielder, SameDurationSameWaitObject) {
  const auto& a = Zelk::Yielder::Wait(0.5f);
  const auto& b = Zelk::Yielder::Wait(0.5f);
  const auto& c = Zelk::Yielder::Wait(0.25f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &c);
  EXPECT_FLOAT_EQ(c.seconds, 0.25f);
  EXPECT_EQ(&Zelk::Yielder::Wait(-1.0f), &Zelk::Yielder::Wait(0.0f));
}

}  // namespace
