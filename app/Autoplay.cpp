// The driver owns the loop while it plays: it needs to see each run end, read the run's figures
// and set up the next level between two frames, which the plain main loop cannot do. Game code
// never reads the wall clock; only this driver does, to report how long each run took to play.
#include "app/Autoplay.h"

#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>

#include "data/DebugLevel.h"
#include "gameplay/LevelStats.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "persistence/UserData.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"
#include "scenes/AutoPilot.h"

namespace skyvolt_app {

namespace {

using Clock = std::chrono::steady_clock;

// One frame: fixed 1/60 s headless; with a window, real time, events first, paced to the target
// frame rate. False when the window was closed.
class Frames {
 public:
  Frames(platform::Engine& engine, platform::InputSystem& input, platform::Window* window)
      : engine_(engine), input_(input), window_(window), last_(Clock::now()) {}

  bool Next() {
    if (!window_) {
      engine_.Step(1.0f / 60.0f);
      return true;
    }
    if (!window_->PumpEvents(engine_, input_)) return false;
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    engine_.Step(dt);
    window_->Swap();
    const int fps = platform::Device::targetFrameRate();
    if (fps > 0 && !window_->offscreen())
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    return true;
  }

 private:
  platform::Engine& engine_;
  platform::InputSystem& input_;
  platform::Window* window_;
  Clock::time_point last_;
};

std::string Number(float v) { return fmt::format("{}", v == 0 ? 0.0f : v); }

}  // namespace

int RunAutoplay(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                const AutoplayOptions& options, std::ostream& out) {
  using Brinehold::Skyvolt::AutoPilot;
  Frames frames(engine, input, window);
  Brinehold::Skyvolt::DebugLevel picker;
  picker.levelMax = INT_MAX;  // the driver may play past the hand-made levels
  bool allWon = true;

  for (int i = 0; i < options.runs; ++i) {
    const int level = options.firstLevel + i;
    const uint64_t seed = options.seed + static_cast<uint64_t>(i);
    const auto wallStart = Clock::now();

    // The next level, as the level picker sets it: store it, reload the scene (at the end of the frame).
    input.CancelAll();
    picker.Apply(std::to_string(level), [](int n) { Zelk::UserData::SetLevel(n); },
                 [&engine] { engine.ReloadActiveScene(); });
    if (!frames.Next()) break;
    platform::Random::InitState(seed);  // before the new scene's first run draws anything
    auto& pilot = platform::GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    platform::Handle<AutoPilot> pilotHandle(&pilot);

    bool closed = false, timedOut = false;
    const double loadTime = engine.clock().time;
    while (pilotHandle && !pilotHandle->record().ended) {
      if (!frames.Next()) {
        closed = true;
        break;
      }
      if (engine.clock().time - loadTime > options.maxGameSeconds) {
        timedOut = true;
        break;
      }
    }
    if (closed) break;
    if (!frames.Next()) break;  // a pillar end reports its row right after the end
    if (!pilotHandle) {
      out << fmt::format(R"({{"run":{},"level":{},"seed":{},"win":false,"end":"lost","error":"the autopilot was removed"}})",
                         i + 1, level, seed)
          << std::endl;
      allWon = false;
      continue;
    }

    const AutoPilot::RunRecord& r = pilotHandle->record();
    float yearEnd = r.yearEnd;
    int modelEnd = r.modelEnd;
    if (timedOut) {
      if (auto* group = engine.FindObjectOfType<Brinehold::Skyvolt::MachineCollector>()) {
        yearEnd = group->TotalYear();
        if (auto* plane = group->planes[0].get()) modelEnd = plane->data.level;
      }
    }
    const auto& stats = Brinehold::Skyvolt::LevelStats::Instance()->EndGameInfo;
    const bool win = !timedOut && r.win;
    allWon = allWon && win;
    const char* end = timedOut ? "timeout" : r.pillarRow ? "pillar" : r.endTrigger ? "endTrigger" : "other";
    const double gameSeconds = (timedOut ? engine.clock().time : r.endTime) - r.startTime;
    const long long wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - wallStart).count();
    out << fmt::format(
               R"({{"run":{},"level":{},"seed":{},"win":{},"end":"{}","row":{},"cash":{},"shots":{},)"
               R"("yearStart":{},"yearEnd":{},"modelStart":{},"modelEnd":{},"gameSeconds":{:.2f},"wallMs":{}}})",
               i + 1, level, seed, win ? "true" : "false", end, r.pillarRow ? std::to_string(*r.pillarRow) : "null",
               stats.CashCollected, stats.TotalBulletSpawn, Number(r.yearStart), Number(yearEnd), r.modelStart,
               modelEnd, r.started ? gameSeconds : 0.0, wallMs)
        << std::endl;
  }
  return allWon ? 0 : 1;
}

}  // namespace skyvolt_app
