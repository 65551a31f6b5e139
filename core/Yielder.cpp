/*
 * Keeps one wait object per distinct duration, in one map for game time and one for real time, and
 * hands out references. Elements of a std::map do not move, so these references stay valid while
 * later durations are added.
 */
#include "core/Yielder.h"

#include <cmath>

namespace Zelk {

// NaN must not become a map key: it compares false with everything, which breaks the ordering
// std::map relies on.
float Yielder::Clean(float seconds) { return std::isnan(seconds) || seconds < 0 ? 0.0f : seconds; }

const platform::WaitForSeconds& Yielder::Wait(float seconds) {
  seconds = Clean(seconds);
  auto it = waitForSeconds.find(seconds);
  if (it == waitForSeconds.end()) it = waitForSeconds.emplace(seconds, platform::WaitForSeconds(seconds)).first;
  return it->second;
}

const platform::WaitForSecondsRealtime& Yielder::WaitRealtime(float seconds) {
  seconds = Clean(seconds);
  auto it = waitForSecondsRealtime.find(seconds);
  if (it == waitForSecondsRealtime.end())
    it = waitForSecondsRealtime.emplace(seconds, platform::WaitForSecondsRealtime(seconds)).first;
  return it->second;
}

const platform::WaitForEndOfFrame& Yielder::EndOfFrame() {
  static const platform::WaitForEndOfFrame wait;
  return wait;
}

const platform::WaitForFixedUpdate& Yielder::FixedUpdate() {
  static const platform::WaitForFixedUpdate wait;
  return wait;
}

std::size_t Yielder::WaitCount() { return waitForSeconds.size(); }

}  // namespace Zelk
