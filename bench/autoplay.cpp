// Autoplay benchmark: the program's own headless autoplay, `skyvolt --headless --autoplay --runs 30
// --seed 1`, played in this process exactly as the command runs it (start-up checks, services, the
// game scene, the screens pressed between runs, the autopilot steering every run). One iteration is
// the whole command.
//
// Figures (from the command's own JSON lines):
//   speed_x        game seconds of the runs (start to end, the lines' gameSeconds) per wall second of
//                  the whole command: the home and end-of-run screens, scene reloads and start-up
//                  all count as wall time but add no game seconds, so this is the strict figure.
//   visit_speed_x  the same game seconds per wall second of the scene visits (the lines' wallMs:
//                  from one run's home screen to the next; start-up left out).
//   cpu_speed_x    the same game seconds per second of processor time the whole process used (all
//                  its threads): the figure to read on a shared, oversubscribed machine.
//   wins           runs won (all 30 on the shipped levels).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/log/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Played {
  int status = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;
  std::vector<nlohmann::json> lines;
};

Played Play(int runs, int seed) {
  const std::string dataDir =
      (std::filesystem::temp_directory_path() / ("skyvolt-bench-autoplay-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dataDir);
  std::vector<std::string> args = {"skyvolt", "--headless", "--autoplay", "--runs", std::to_string(runs),
                                   "--seed", std::to_string(seed), "--data-dir", dataDir};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());

  std::ostringstream captured;
  std::streambuf* was = std::cout.rdbuf(captured.rdbuf());
  const Clock::time_point t0 = Clock::now();
  const std::clock_t c0 = std::clock();
  Played p;
  p.status = skyvolt_app::RunApp(static_cast<int>(argv.size()), argv.data());
  p.wallSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
  p.cpuSeconds = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  std::cout.rdbuf(was);
  std::filesystem::remove_all(dataDir);

  std::istringstream in(captured.str());
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') p.lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return p;
}

void BM_HeadlessAutoplay30Runs(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  double gameSeconds = 0, wallSeconds = 0, visitSeconds = 0, cpuSeconds = 0;
  int wins = 0, runs = 0;
  for (auto _ : state) {
    Played p = Play(30, 1);
    if (p.lines.size() != 30) {
      state.SkipWithError("the command did not print 30 lines");
      return;
    }
    wallSeconds += p.wallSeconds;
    cpuSeconds += p.cpuSeconds;
    for (const nlohmann::json& line : p.lines) {
      if (line.is_discarded()) continue;
      gameSeconds += line.value("gameSeconds", 0.0);
      visitSeconds += line.value("wallMs", 0) / 1000.0;
      wins += line.value("win", false) ? 1 : 0;
      ++runs;
    }
  }
  state.counters["speed_x"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["cpu_speed_x"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
  state.counters["visit_speed_x"] = visitSeconds > 0 ? gameSeconds / visitSeconds : 0;
  state.counters["game_s_per_run"] = runs ? gameSeconds / runs : 0;
  state.counters["wins"] = runs ? static_cast<double>(wins) / (runs / 30.0) : 0;
}
BENCHMARK(BM_HeadlessAutoplay30Runs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
