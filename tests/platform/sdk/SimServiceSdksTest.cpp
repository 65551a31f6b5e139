/*
 * Drives the simulated attribution and analytics SDKs through a host installed on a fresh engine,
 * with JSON settings choosing delays and failures. Answers arrive only as the engine steps frames,
 * so the tests make their calls, step past the configured delay and then look at the outcome. What
 * an SDK accepted is read back from the host's "analytics.jsonl" record, which both SDKs write to.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimAnalyticsSdk.h"
#include "platform/sdk/SimAttributionSdk.h"

namespace platform {
namespace {

SdkHost& HostWith(Engine& engine, const char* settings) {
  return SdkHost::Install(engine, SdkSettings(nlohmann::json::parse(settings), "sdk.json"));
}

TEST(SimAttributionSdk, HoldsCallsUntilStartedAndDropsThemForGoodWhenTheStartFails) {
  struct Case {
    const char* settings;
    const char* devKey;
    std::size_t written;
    SimAttributionSdk::State state;
  } cases[] = {
      {R"({"attribution": {"start": {"delay": 0.5}}})", "key", 2, SimAttributionSdk::State::Started},
      {R"({"attribution": {"start": {"delay": 0.5, "fail": "always"}}})", "key", 0, SimAttributionSdk::State::Failed},
      {R"({})", "", 0, SimAttributionSdk::State::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Engine engine;
    SdkHost& host = HostWith(engine, c.settings);
    auto& sdk = host.Get<SimAttributionSdk>();
    sdk.SendEvent("before_start", std::nullopt);
    sdk.InitSdk(c.devKey, "");
    sdk.StartSdk();
    sdk.StartAdRevenue();
    sdk.SendEvent("while_starting", AttributionSdk::Values{{"placement", "home"}});
    // The two steps straddle the 0.5 s delay: 20 frames must fall short of it, and 40 in total
    // must pass it.
    engine.StepFrames(20);
    EXPECT_TRUE(host.Record("analytics.jsonl").entries().empty()) << "nothing before the start completes";
    engine.StepFrames(20);
    sdk.SendEvent("after_start", std::nullopt);
    std::vector<nlohmann::json> lines = host.Record("analytics.jsonl").entries();
    EXPECT_EQ(sdk.state(), c.state);
    // A successful start releases the two held calls in sending order, ahead of the later one.
    // After a failed start even the later call leaves no line.
    if (c.state == SimAttributionSdk::State::Started) {
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[0]["event"], "before_start");
      EXPECT_EQ(lines[1]["values"]["placement"], "home");
      EXPECT_EQ(lines[2]["event"], "after_start");
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST(SimAttributionSdk, RefusesAMediationCodeItDoesNotKnow) {
  Engine engine;
  auto& sdk = HostWith(engine, "{}").Get<SimAttributionSdk>();
  sdk.StartAdRevenue();
  // The refusal is thrown by the call itself, with no frame stepped and no StartSdk. Codes 0 and
  // 15 are refused, 3 is taken.
  EXPECT_THROW(sdk.LogAdRevenue("net", 0, 1.0, "USD", {}), std::invalid_argument);
  EXPECT_THROW(sdk.LogAdRevenue("net", 15, 1.0, "USD", {}), std::invalid_argument);
  EXPECT_NO_THROW(sdk.LogAdRevenue("net", 3, 1.0, "USD", {}));
}

TEST(SimAnalyticsSdk, RecordsNothingUntilTheCheckPassedAndCollectionIsOn) {
  Engine engine;
  auto& sdk = HostWith(engine, R"({"analytics": {"dependencyCheck": {"delay": 0.1}}})").Get<SimAnalyticsSdk>();
  int status = -1;
  bool offMain = false;
  const auto mainThread = std::this_thread::get_id();
  // The callback runs off the main thread and writes plain locals, so they are read only once
  // StepFrames has returned.
  sdk.CheckAndFixDependenciesAsync([&](int s) {
    status = s;
    offMain = std::this_thread::get_id() != mainThread;
  });
  sdk.LogEvent("too_early");
  EXPECT_EQ(status, -1) << "never answered inside the call";
  engine.StepFrames(10);
  EXPECT_EQ(status, AnalyticsSdk::kDependencyAvailable);
  EXPECT_TRUE(offMain);
  sdk.LogEvent("collection_off");
  sdk.SetAnalyticsCollectionEnabled(true);
  sdk.LogEvent("level", "lv", int64_t(3));
  sdk.SetUserProperty("skin_own", "plane_1");
  // The two drops are "too_early" and "collection_off". Unlike the attribution SDK's held calls,
  // they are not replayed later, so the record has just the two lines that follow.
  EXPECT_EQ(sdk.dropped(), 2);
  std::vector<nlohmann::json> lines = SdkHost::Current()->Record("analytics.jsonl").entries();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse(R"([{"name":"lv","int":3}])"));
  EXPECT_EQ(lines[1]["userProperty"], "skin_own");
}

}  // namespace
}  // namespace platform
