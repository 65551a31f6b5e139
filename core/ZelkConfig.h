// ZelkConfig: the framework's global switches and platform flags.
// The switches are atomics so a library callback on its own thread may read them safely.
#pragma once

#include <atomic>

namespace Zelk {

class ZelkConfig {
 public:
  // Development switch read by test ad modes, back-end debug flags and the service environment name.
  // Default false; nothing in the game turns it on (a build or the --cheats flag does).
  static inline std::atomic<bool> CheatEnable{false};
  // Lets Logs::Log print information lines. Default false; errors always print.
  static inline std::atomic<bool> LogEnable{false};

  // Running inside the engine's editor (never: this engine has no editor).
  static bool IsEditor();
  // The Android player (the editor counts for Android on Windows; we have no editor).
  static bool IsAndroid();
  // The iPhone player (or the editor on macOS; we have no editor).
  static bool IsIOS();
};

}  // namespace Zelk
