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
//
// BM_HeadlessAutoplay30RunsWhereTimeGoes plays the same command once more with the driver timing
// each frame (two clock reads a frame, so its total is not the figure above) and splits its time:
//   start_ms, teardown_ms   the command's start until the first run's visit (the data check,
//                           services, the first game scene); after the last line until it returns
//   home_*, run_*, after_*, reload_*   for each kind of frame its count, wall and processor
//                           milliseconds and processor microseconds a frame (read these on a loaded
//                           machine): home screen until the run starts, the run, the screens after
//                           it until they ask for the scene again, the frame that builds it again
//   driver_ms, driver_cpu_ms   the driver's presses and looks between frames, wall and processor
//                           time of the game's thread; driver_cpu_us_per_frame over every frame
//   clock_read_cpu_us       processor time of one reading of the split's two clocks: every part
//                           and the driver carry about one reading a frame of the split's own;
//                           driver_cpu_ms_less_reads is driver_cpu_ms less one reading a frame
//   driver_layout_passes    the interface's layout passes the driver's press checks ran (each one
//                           a pass the next frame then leaves out: the work moved, it was not added)
//   simulated_s             all the game time the command simulated, the screens between runs
//                           included (its frames at 1/60 s); ~596 s of it are the runs (seed 1)
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Autoplay.h"
#include "platform/log/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Played {
  int status = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double startSeconds = 0, teardownSeconds = 0;  // with timings
  std::vector<nlohmann::json> lines;
};

Played Play(int runs, int seed, skyvolt_app::AutoplayTimings* timings = nullptr) {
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
  p.status = skyvolt_app::RunApp(static_cast<int>(argv.size()), argv.data(), timings);
  const Clock::time_point t1 = Clock::now();
  p.wallSeconds = std::chrono::duration<double>(t1 - t0).count();
  if (timings) {
    p.startSeconds = std::chrono::duration<double>(timings->started - t0).count();
    p.teardownSeconds = std::chrono::duration<double>(t1 - timings->finished).count();
  }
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

void BM_HeadlessAutoplay30RunsWhereTimeGoes(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  for (auto _ : state) {
    skyvolt_app::AutoplayTimings t;
    Played p = Play(30, 1, &t);
    if (p.lines.size() != 30) {
      state.SkipWithError("the command did not print 30 lines");
      return;
    }
    state.counters["start_ms"] = p.startSeconds * 1000;
    state.counters["teardown_ms"] = p.teardownSeconds * 1000;
    state.counters["driver_ms"] = t.driverSeconds * 1000;
    state.counters["driver_cpu_ms"] = t.driverCpuSeconds * 1000;
    const long long frames = t.home.frames + t.run.frames + t.after.frames + t.reload.frames;
    state.counters["driver_cpu_us_per_frame"] = frames ? t.driverCpuSeconds * 1e6 / static_cast<double>(frames) : 0;
    // Every frame is 1/60 s of game time, on the screens as in the runs.
    state.counters["simulated_s"] = static_cast<double>(frames) / 60.0;
    state.counters["clock_read_cpu_us"] = t.clockReadCpuSeconds * 1e6;
    state.counters["driver_layout_passes"] = static_cast<double>(t.driverLayoutPasses);
    // The driver's own work: its processor time less one reading of the clocks a frame (an
    // estimate, from the reading's cost when measured back to back).
    state.counters["driver_cpu_ms_less_reads"] =
        std::max(0.0, t.driverCpuSeconds - static_cast<double>(frames) * t.clockReadCpuSeconds) * 1000;
    const std::pair<const char*, const skyvolt_app::AutoplayTimings::Part*> parts[] = {
        {"home", &t.home}, {"run", &t.run}, {"after", &t.after}, {"reload", &t.reload}};
    for (const auto& [name, part] : parts) {
      state.counters[std::string(name) + "_frames"] = static_cast<double>(part->frames);
      state.counters[std::string(name) + "_ms"] = part->seconds * 1000;
      state.counters[std::string(name) + "_cpu_ms"] = part->cpuSeconds * 1000;
      state.counters[std::string(name) + "_cpu_us_per_frame"] = part->frames ? part->cpuSeconds * 1e6 / part->frames : 0;
    }
  }
}
BENCHMARK(BM_HeadlessAutoplay30RunsWhereTimeGoes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
