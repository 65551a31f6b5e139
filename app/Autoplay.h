// The autoplay driver (`skyvolt --autoplay [--runs N] [--seed S]`): plays runs one after another in
// the game scene with the AutoPilot steering, and prints one JSON line per run:
//
//   {"run":1,"level":1,"seed":1,"win":true,"end":"pillar","row":4,"cash":130,"shots":212,
//    "yearStart":1900,"yearEnd":1917,"modelStart":0,"modelEnd":1,"gameSeconds":31.4,"wallMs":840}
//
// end: "pillar" (row: the pillar row that stopped the plane), "endTrigger" (row: null), "other"
// (the run ended without either) or "timeout" (it did not end within maxGameSeconds; win false). gameSeconds: game time from the
// start of the run to its end. wallMs: real milliseconds the run took to play; the only field that
// differs between two plays with the same seed.
//
// Run i (from 0) plays level firstLevel + i with the random source seeded with seed + i; each next
// level goes through the level picker's path (store the level, reload the scene). The caller
// installs the save (a fresh one for repeatable lines) and registers the scenes.
#pragma once

#include <cstdint>
#include <ostream>

namespace platform {
class Engine;
class InputSystem;
class Window;
}  // namespace platform

namespace skyvolt_app {

struct AutoplayOptions {
  int runs = 1;                  // runs to play
  uint64_t seed = 1;             // seed of the first run; run i uses seed + i
  int firstLevel = 1;            // level of the first run
  float maxGameSeconds = 600;    // a run still going after this much game time is given up
};

// Plays the runs; returns 0 when every run ended as a win, 1 otherwise. With a window, frames take
// real time (one can watch) and closing the window stops after the current line.
int RunAutoplay(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                const AutoplayOptions& options, std::ostream& out);

}  // namespace skyvolt_app
