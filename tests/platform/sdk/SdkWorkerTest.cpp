#include "platform/sdk/SdkWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkBehaviour.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkRecord.h"

namespace platform {
namespace {

TEST(SdkWorker, RunsDueJobsOnItsOwnThreadInDueOrderAndKeepsTheRest) {
  SdkWorker worker;
  std::vector<int> ran;
  std::atomic<bool> offMain{true};
  const auto mainId = std::this_thread::get_id();
  auto job = [&](int n) {
    return [&, n] {
      if (std::this_thread::get_id() == mainId) offMain = false;
      ran.push_back(n);
    };
  };
  worker.Post(0.5, job(2));
  worker.Post(0.1, job(1));
  worker.Post(0.5, job(3));  // same time as 2: after it, in posting order
  worker.Post(0.9, job(4));
  EXPECT_EQ(worker.Pump(0.05), 0);  // just short of the first
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(worker.Pump(0.5), 3);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(offMain);
  EXPECT_EQ(worker.pending(), 1u);
  EXPECT_DOUBLE_EQ(worker.nextDue(), 0.9);
}

TEST(SdkWorker, AJobMayPostAnotherThatRunsInTheSamePumpWhenDue) {
  SdkWorker worker;
  std::vector<int> ran;
  worker.Post(0.1, [&] {
    ran.push_back(1);
    worker.Post(0.2, [&] { ran.push_back(2); });  // due by the pump's time
    worker.Post(5.0, [&] { ran.push_back(3); });  // not yet
  });
  worker.Pump(1.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  worker.Pump(5.0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(SdkWorker, AThrowingJobIsContainedAndStopDropsWhatIsLeft) {
  SdkWorker worker;
  int ran = 0;
  worker.Post(0, [] { throw std::runtime_error("boom"); });
  worker.Post(0, [&] { ++ran; });
  worker.Post(10, [&] { ++ran; });
  worker.Pump(0);
  EXPECT_EQ(ran, 1);
  worker.Stop();
  EXPECT_EQ(worker.pending(), 0u);
  EXPECT_EQ(worker.Pump(20), 0);
  EXPECT_EQ(ran, 1);
}

TEST(SdkBehaviour, ReadsEachFailureModeAndReportsBadFields) {
  struct Case {
    const char* json;
    SdkBehaviour::Failure failure;
    int failCount;
    double delay;
    size_t problems;
  } cases[] = {
      {R"({})", SdkBehaviour::Failure::Never, 0, 0.2, 0},
      {R"({"fail":"always","delay":1.5})", SdkBehaviour::Failure::Always, 0, 1.5, 0},
      {R"({"fail":3})", SdkBehaviour::Failure::FirstN, 3, 0.2, 0},
      {R"({"fail":"sometimes","delay":-1})", SdkBehaviour::Failure::Never, 0, 0.2, 2},
      {R"({"fail":-2,"error":7})", SdkBehaviour::Failure::Never, 0, 0.2, 2},
      {R"([1,2])", SdkBehaviour::Failure::Never, 0, 0.2, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    SdkBehaviour b = SdkBehaviour::FromJson(nlohmann::json::parse(c.json), {}, "ads.load", problems);
    EXPECT_EQ(b.failure, c.failure) << c.json;
    EXPECT_EQ(b.failCount, c.failCount) << c.json;
    EXPECT_DOUBLE_EQ(b.delay, c.delay) << c.json;
    EXPECT_EQ(problems.size(), c.problems) << c.json;
    for (const auto& p : problems) EXPECT_EQ(p.rfind("ads.load", 0), 0u) << p;
  }
}

TEST(SdkFailurePlan, TheFirstNCallsFailThenTheRestSucceed) {
  SdkBehaviour b;
  b.failure = SdkBehaviour::Failure::FirstN;
  b.failCount = 2;
  SdkFailurePlan plan(b);
  EXPECT_TRUE(plan.NextCallFails());
  EXPECT_TRUE(plan.NextCallFails());
  EXPECT_FALSE(plan.NextCallFails());
  EXPECT_FALSE(plan.NextCallFails());
  EXPECT_EQ(plan.calls(), 4);
}

TEST(SdkRecord, AppendsLinesAndRollsOverAtItsBound) {
  auto dir = std::filesystem::temp_directory_path() / ("sdkrecord-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string path = (dir / "analytics.jsonl").string();
  {
    SdkRecord record(path, 100);
    for (int i = 0; i < 10; ++i) record.Append({{"event", "e"}, {"n", i}});
    EXPECT_EQ(record.lines().size(), 10u);
    EXPECT_EQ(record.entries().back()["n"], 9);
  }
  ASSERT_TRUE(std::filesystem::exists(path + ".1"));
  EXPECT_LE(std::filesystem::file_size(path), 200u);
  // The older file and the newer one hold every line once, in order, each file only whole lines.
  auto numbers = [](const std::string& file) {
    std::vector<int> n;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) n.push_back(nlohmann::json::parse(line)["n"]);
    return n;
  };
  std::vector<int> older = numbers(path + ".1"), newer = numbers(path);
  EXPECT_EQ(older, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(newer, (std::vector<int>{5, 6, 7, 8, 9}));

  // A long session keeps only a short tail in memory (the file is the record); a record without a
  // file keeps far more, since its memory is all there is.
  SdkRecord withFile((dir / "long.jsonl").string()), memoryOnly("");
  for (int i = 0; i < 1000; ++i) {
    withFile.Append({{"n", i}});
    memoryOnly.Append({{"n", i}});
  }
  EXPECT_EQ(withFile.lines().size(), SdkRecord::kKeptLinesWithFile);
  EXPECT_EQ(withFile.entries().back()["n"], 999);
  EXPECT_EQ(memoryOnly.lines().size(), 1000u);
  std::filesystem::remove_all(dir);
}

// What a developer tailing the record sees: after each frame the file holds every line of it,
// those the game wrote during the frame and those of the SDK thread's answers.
TEST(SdkRecord, TheFileHoldsEveryLineOfAFrameOnceTheFrameIsOver) {
  auto dir = std::filesystem::temp_directory_path() / ("sdkrecord-frames-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "analytics.jsonl").string();
  auto onDisk = [&] {
    std::vector<int> n;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) n.push_back(nlohmann::json::parse(line)["n"]);
    return n;
  };
  {
    Engine engine;
    SdkHost& host = SdkHost::Install(engine, SdkSettings(), dir.string());
    SdkRecord& record = host.Record("analytics.jsonl");
    engine.StepFrames(1);
    record.Append({{"n", 1}});                                          // the game, between frames
    host.Post(0, [&record] { record.Append({{"n", 2}}); });             // an answer, due next frame
    host.Post(1.0, [&record] { record.Append({{"n", 4}}); });           // an answer a second later
    engine.StepFrames(1);
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 2}));
    record.Append({{"n", 3}});
    engine.StepFrames(1);
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 2, 3}));
    engine.StepFrames(60);
    EXPECT_EQ(onDisk(), (std::vector<int>{1, 2, 3, 4}));
    record.Append({{"n", 5}});                                          // the last line, then the end
  }
  EXPECT_EQ(onDisk(), (std::vector<int>{1, 2, 3, 4, 5}));
  std::filesystem::remove_all(dir);
}

TEST(SdkRecord, AMemoryRecordGivenAShortTailKeepsOnlyItsLastLines) {
  // Autoplay keeps no folder and reads nothing back: its records must stay the same size however
  // long the session, and still hold the newest lines in order.
  Engine engine;
  SdkHost& host = SdkHost::Install(engine, SdkSettings(), "", 50);
  SdkRecord& record = host.Record("analytics.jsonl");
  for (int i = 0; i < 500; ++i) record.Append({{"n", i}});
  const std::vector<nlohmann::json> kept = record.entries();
  ASSERT_EQ(kept.size(), 50u);
  EXPECT_EQ(kept.front()["n"], 450);
  EXPECT_EQ(kept.back()["n"], 499);
  EXPECT_EQ(&host.Record("analytics.jsonl"), &record);  // one record per name
}

}  // namespace
}  // namespace platform
