// The main loop: one engine frame per iteration. Headless: fixed 1/60 s frames without sleeping.
// Window: the real time of each frame, events pumped first, the frame shown after it is drawn, and
// paced to the device's target frame rate when the display does not pace it.
#pragma once

#include <functional>

namespace platform {
class Engine;
class InputSystem;
class Window;
}  // namespace platform

namespace skyvolt_app {

struct LoopOptions {
  int frames = -1;  // stop after this many frames; -1: until quit
  // Window: every frame advances 1/60 s of game time whatever it took (a fixed moment for pictures).
  bool fixedStep = false;
  // Checked after each frame: true stops the loop there (the frames run so far count).
  std::function<bool()> until;
};

// Returns the number of frames run.
long long RunMainLoop(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                      const LoopOptions& options);

}  // namespace skyvolt_app
