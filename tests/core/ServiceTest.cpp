/*
 * Follows a lazily made service through its life: the first request creates, initializes and logs
 * it, later requests return the same pointer, and disposal is final. The counters and the service
 * are process-wide, so the first test relies on nothing having requested the service before it.
 */
#include "core/Service.h"

#include <gtest/gtest.h>

#include "core/ZelkConfig.h"
#include "tests/support/LogCapture.h"

namespace {

int initializeCalls = 0;
int disposeCalls = 0;

class CounterService : public Zelk::Service<CounterService> {
 public:
  void Initialize() override { ++initializeCalls; }
  void OnDispose() override { ++disposeCalls; }
  int value = 7;
};

class UntouchedService : public Zelk::Service<UntouchedService> {};

TEST(Service, InstanceCreatesOnceInitializesAndLogs) {
  // The creation line is a plain log line, which prints only while the switch is on, so the switch
  // is forced on first.
  bool saved = Zelk::ZelkConfig::LogEnable;
  Zelk::ZelkConfig::LogEnable = true;
  testing_support::ScopedLogCapture capture;

  EXPECT_FALSE(CounterService::Initialized());
  CounterService* first = CounterService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CounterService::Instance(), first);
  EXPECT_TRUE(CounterService::Initialized());
  EXPECT_EQ(initializeCalls, 1);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[Service][CounterService] Initialized"}));
  Zelk::ZelkConfig::LogEnable = saved;

  // Dispose ends the service for good; a second Dispose does nothing.
  first->Dispose();
  first->Dispose();
  EXPECT_EQ(disposeCalls, 1);
  EXPECT_EQ(CounterService::Instance(), nullptr);
  EXPECT_FALSE(CounterService::Initialized());
  EXPECT_EQ(first->value, 7);  // a held pointer still reads the disposed object safely
}

TEST(Service, InitializedNeverCreates) {
  EXPECT_FALSE(UntouchedService::Initialized());
  // This second query would return true if the first had created the service.
  EXPECT_FALSE(UntouchedService::Initialized());
}

}  // namespace
