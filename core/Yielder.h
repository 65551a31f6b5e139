// Yielder: shared wait objects for routines, so waiting allocates nothing.
//
//   co_await Zelk::Yielder::Wait(0.5f);   // half a second of game time (stops while timeScale is 0)
//
// Wait(s) returns the same object for the same duration every time; entries are never removed.
// Negative or NaN durations count as 0. Main thread only (routines run there).
#pragma once

#include <cstddef>
#include <map>

#include "platform/engine/Routine.h"

namespace Zelk {

class Yielder {
 public:
  // Waits `seconds` of game time.
  static const platform::WaitForSeconds& Wait(float seconds);
  // Waits `seconds` of real time (goes on while the time scale is 0).
  static const platform::WaitForSecondsRealtime& WaitRealtime(float seconds);
  static const platform::WaitForEndOfFrame& EndOfFrame();
  static const platform::WaitForFixedUpdate& FixedUpdate();

  // Distinct game-time durations handed out so far.
  static std::size_t WaitCount();

 private:
  static float Clean(float seconds);
  static inline std::map<float, platform::WaitForSeconds> waitForSeconds;
  static inline std::map<float, platform::WaitForSecondsRealtime> waitForSecondsRealtime;
};

}  // namespace Zelk
