// ClickGuard: lets a button's action through at most once per frame, and not while the screen is
// busy (a fade or an opening animation), so a double tap or a tap during a fade gives one effect.
#pragma once

#include <functional>

#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

class ClickGuard {
 public:
  // True when the action may run now: the first call of this frame while `busy` (when given) is
  // false. A refused call changes nothing.
  bool Allow(const std::function<bool()>& busy = {}) {
    long long frame = platform::Time::frameCount();
    if (frame == lastFrame_) return false;
    if (busy && busy()) return false;
    lastFrame_ = frame;
    return true;
  }

 private:
  long long lastFrame_ = -1;   // frame of the last action let through
};

}  // namespace Brinehold::Skyvolt
