#include "app/MainLoop.h"

#include <chrono>
#include <thread>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

namespace skyvolt_app {

long long RunMainLoop(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                      const LoopOptions& options) {
  using Clock = std::chrono::steady_clock;
  long long frames = 0;
  auto last = Clock::now();
  while (options.frames < 0 || frames < options.frames) {
    if (!window) {
      engine.Step(1.0f / 60.0f);
      ++frames;
      if (options.until && options.until()) break;
      continue;
    }
    if (!window->PumpEvents(engine, input)) break;
    if (window->suspended()) {
      // In the background the game gets no frames and its clocks stand still; the first frame back
      // is an ordinary one, not the whole time away.
      window->WaitForEvents(100);
      last = Clock::now();
      continue;
    }
    auto now = Clock::now();
    float dt = options.fixedStep ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(dt);
    window->Swap();
    ++frames;
    if (options.until && options.until()) break;
    // Pace to the target frame rate when vsync did not (offscreen driver, vsync refused).
    int fps = platform::Device::targetFrameRate();
    if (fps > 0) {
      auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      auto after = Clock::now();
      if (after < frameEnd && !window->offscreen()) std::this_thread::sleep_until(frameEnd);
    }
  }
  return frames;
}

}  // namespace skyvolt_app
