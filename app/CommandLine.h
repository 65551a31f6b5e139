// The program's flags. Parse never exits: it returns an error text that main prints as one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyvolt_app {

struct Options {
  bool help = false;
  bool headless = false;            // no window, no GPU, no audio device; fixed 1/60 s frames
  uint64_t seed = 1;                // random source seed
  bool seedGiven = false;
  std::string dataDir;              // saves and logs; empty: the user's data folder
  std::string resourcesDir;         // designer data; empty: the built-in default
  int frames = -1;                  // stop after this many frames; -1: run until quit
  std::string screenshot;           // PNG written after the last frame (needs --frames)
  std::string network = "system";  // online | offline | system
  bool networkGiven = false;
  std::string sdkConfig;            // simulated SDKs' settings file; empty: the default in resources/
  std::string remoteConfig;         // publisher's remote values; empty: remote-config.json in the data folder
  bool gles = false;                // draw with OpenGL ES 3.0, as a phone does (default: OpenGL 3.3 core)
  // --safe-area: the pixels a notched phone covers at the top, bottom, left and right edges.
  int safeTop = 0, safeBottom = 0, safeLeft = 0, safeRight = 0;
  bool safeAreaGiven = false;
  bool cheats = false;              // development aids
  bool log = false;                 // information lines on, and a log file in the data folder
  bool validateData = false;        // check the designer data and exit
  int dumpLevel = -1;               // print what the spawner places for this level and exit
  bool start = false;               // start the run as soon as the game scene has loaded
  int level = -1;                   // level to play (stored as the next level); -1: the saved one
  bool autoplay = false;            // play runs with the autopilot, one JSON line per run
  int runs = 1;                     // runs to play with --autoplay
  bool runsGiven = false;
  bool career = false;              // --autoplay: one save for all runs, upgrades bought between them
  bool notificationsCommand = false;  // `skyvolt notifications`: print the scheduled reminders
  // `skyvolt save ...`: the save inspector's words.
  bool saveCommand = false;
  std::vector<std::string> saveArgs;
};

struct ParseResult {
  Options options;
  std::optional<std::string> error;  // one line, without the program name
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace skyvolt_app
