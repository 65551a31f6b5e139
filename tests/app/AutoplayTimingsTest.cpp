// The autoplay's time split, played in this process as the benchmark plays it: every frame lands in
// the one part the visit was in, so the parts agree with the lines the runs print.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/Autoplay.h"
#include "platform/log/Log.h"

namespace {

TEST(AutoplayTimings, EachFrameCountsOnceInThePartTheVisitWasIn) {
  constexpr int kRuns = 2;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skyvolt-autoplay-timings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::string> args = {"skyvolt", "--headless", "--autoplay", "--runs", std::to_string(kRuns),
                                   "--seed", "1", "--data-dir", dir.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());

  platform::Log::SetQuiet(true);
  std::ostringstream out;
  std::streambuf* was = std::cout.rdbuf(out.rdbuf());
  skyvolt_app::AutoplayTimings t;
  const int status = skyvolt_app::RunApp(static_cast<int>(argv.size()), argv.data(), &t);
  std::cout.rdbuf(was);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(status, 0) << out.str();

  double gameSeconds = 0;
  int lines = 0;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != '{') continue;
    gameSeconds += nlohmann::json::parse(line).at("gameSeconds").get<double>();
    ++lines;
  }
  ASSERT_EQ(lines, kRuns) << out.str();

  // One scene build per visit, at the frame the screens asked for it.
  EXPECT_EQ(t.reload.frames, kRuns);
  // The run's frames are its game time at 1/60 s a frame (a frame either side per run: the start
  // and the end fall inside a frame).
  EXPECT_NEAR(static_cast<double>(t.run.frames), gameSeconds * 60, 2.0 * kRuns);
  // The home screen takes a few frames before "Play" is pressed; the end-of-run screens wait longer.
  EXPECT_GE(t.home.frames, 3 * kRuns);
  EXPECT_GT(t.after.frames, t.home.frames);
  for (const auto* part : {&t.home, &t.run, &t.after, &t.reload}) {
    EXPECT_GT(part->seconds, 0);
    EXPECT_GE(part->cpuSeconds, 0);
  }
  EXPECT_GT(t.driverSeconds, 0);
  EXPECT_LT(t.started, t.finished);
  const double parts = t.home.seconds + t.run.seconds + t.after.seconds + t.reload.seconds + t.driverSeconds;
  EXPECT_NEAR(parts, std::chrono::duration<double>(t.finished - t.started).count(), 1e-3);
}

}  // namespace
