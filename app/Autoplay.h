// The autoplay driver (`skyvolt --autoplay [--runs N] [--seed S] [--level N] [--career]`): plays runs
// one after another in the game scene, through the game's own screens, and prints one JSON line per
// run:
//
//   {"run":1,"level":1,"seed":1,"win":true,"end":"pillar","row":4,"cash":130,"shots":212,
//    "yearStart":1900,"yearEnd":1917,"modelStart":0,"modelEnd":1,"gameSeconds":31.4,"wallMs":840}
//
// end: "pillar" (row: the pillar row that stopped the plane), "endTrigger" (row: null), "other"
// (the run ended without either) or "timeout" (it did not end within maxGameSeconds; win false).
// gameSeconds: game time from the start of the run to its end. screens: the screens the visit
// met, in order of first sight ("HomeUI", "InGameUI", "MysteryBoxUI", "ItemOfferPopup", ...).
// stuck: present when the screens did not go on within maxScreenSeconds, naming the screen on top
// then; the run counts as lost. wallMs: real milliseconds the scene visit took; the only field
// that differs between two plays with the same seed.
//
// Each scene visit: the home screen's "Play" is pressed (a simulated finger on the InputSystem,
// where a player's finger would go), the AutoPilot steers the run, then the end-of-run screens'
// buttons are pressed as they come (the reward plane's "Claim", the summary's "Next", the offer's
// "Skip", "Retry") until the screens reload the game scene. The offers before a level, the mystery
// box, the reward popup and the item offer are pressed as app/AutoplayScreens.h says. The level moves on through the screen
// controller's bookkeeping; run i is seeded with seed + i.
//
// Career (`--career`): before pressing "Play" and "Skip" the pilot buys what a careful player buys:
// the affordable upgrades of the home screen and of the end-of-run offer, cheapest first, and a
// rewarded offer whenever an ad has filled. The line then also carries
//   "cashStart": cash when the home screen opened, "cashEnd": cash when the scene reloads,
//   "purchases": [{"at":"home","upgrade":"fireRate","pay":"cash","price":100,"cashBefore":150,
//                  "cashAfter":50}, ...]   (in the order they were made; "pay":"ad" costs nothing)
//
// The caller installs the save (in memory unless a career is played in a data folder), registers
// the scenes and loads the game scene (with the random source seeded for run 1).
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace platform {
class Engine;
class InputSystem;
class Window;
}  // namespace platform

namespace skyvolt_app {

// Where the time of an autoplay went (filled when AutoplayOptions::timings is set; reading the
// clocks twice a frame costs about a microsecond, so only measurements ask for it).
struct AutoplayTimings {
  struct Part {
    long long frames = 0;  // engine frames
    double seconds = 0;    // wall seconds inside those frames' engine steps
    double cpuSeconds = 0;  // the same in processor time of the game's thread (steadier under load)
  };
  Part home;     // from the scene's load until the run started (home screen, offers before a level)
  Part run;      // from the run's start to its end
  Part after;    // the screens after the run's end, until they ask for the scene again
  Part reload;   // the frame at whose end the game scene was built again (its step includes the reload)
  double driverSeconds = 0;  // the driver's own work between frames: presses, looks at the screens, lines
  double driverCpuSeconds = 0;
  // Processor time of one reading of both clocks, measured when the autoplay starts: the split
  // reads them between the driver's work and each frame, so every part and the driver carry about
  // one reading a frame of their own.
  double clockReadCpuSeconds = 0;
  // Layout passes the driver's press checks ran between frames (the interface lays out when
  // something it reads changed; a pass the driver ran is one the next frame then leaves out).
  long long driverLayoutPasses = 0;
  std::chrono::steady_clock::time_point started, finished;  // RunAutoplay's entry and return
};

struct AutoplayOptions {
  int runs = 1;                  // runs to play
  uint64_t seed = 1;             // seed of the first run; run i uses seed + i
  bool career = false;           // buy upgrades and take rewarded offers between runs
  float maxGameSeconds = 600;    // a run still going after this much game time is given up
  float maxScreenSeconds = 120;  // the screens around a run must be through within this much game time
  AutoplayTimings* timings = nullptr;  // filled with where the time went, when set
};

// Plays the runs; returns 0 when every run ended as a win, 1 otherwise. With a window, frames take
// real time (one can watch) and closing the window stops after the current line.
int RunAutoplay(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                const AutoplayOptions& options, std::ostream& out);

}  // namespace skyvolt_app
