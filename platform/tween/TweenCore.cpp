// The timeline driver shared by every kind of tween.
//
// Callbacks run game code that may kill this tween, kill others or start new ones; after each one
// the driver checks `killed` before going on. An exception escaping a callback is logged and the
// tween carries on.
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform::detail {

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(1, loops);
}

float TweenCore::Eased(float t) const {
  if (customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
  return EaseCurve::Evaluate(ease, t, easeParameter, easePeriod);
}

float TweenCore::Progress(double q, int loop) const {
  float t = duration > 0 ? static_cast<float>(q / duration) : 1.0f;
  float e = Eased(t);
  return loopType == LoopType::Incremental ? e + static_cast<float>(loop) : e;
}

void TweenCore::FireNow(const std::function<void()>& callback, const char* name) {
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("[Tween] Exception in {}: {}", name, e.what()));
  } catch (...) {
    Log::Error(fmt::format("[Tween] Exception in {}: unknown exception", name));
  }
}

void TweenCore::FireCompletion() {
  Fire(onComplete, "OnComplete");
  if (!onCompleteOwned.call) return;
  ObjectBase* owner = onCompleteOwned.owner ? onCompleteOwned.owner->object : nullptr;
  if (!owner) return;
  try {
    onCompleteOwned.call(*owner);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("[Tween] Exception in OnComplete: {}", e.what()));
  } catch (...) {
    Log::Error("[Tween] Exception in OnComplete: unknown exception");
  }
}

void TweenCore::Advance(double dt) {
  if (killed || !playing || complete) return;
  if (delayLeft > 0) {
    delayLeft -= dt;
    if (delayLeft > 1e-9) return;
    dt = -delayLeft;
    delayLeft = 0;
  }
  Goto(position + dt);
}

void TweenCore::Goto(double pos, bool fire) {
  if (killed || TargetGone()) return;
  if (!(duration > 0)) duration = 0;  // negative or NaN: nothing to play
  if (pos != pos) pos = 0;
  if (!started) {
    started = true;
    Startup();
    if (fire) Fire(onStart, "OnStart");
    if (killed) return;
  }
  const double full = FullDuration();
  // Within a hair of the end counts as the end (frame steps are floats).
  if (pos >= full - 1e-6) pos = full;
  pos = std::max(0.0, pos);
  if (duration <= 0) {
    // Nothing to play: the end value at once.
    position = full;
    Render(0, std::max(1, loops) - 1, fire);
    completedLoops = std::max(1, loops);
  } else {
    auto loopOf = [&](double p) {
      if (p >= full) return std::max(1, loops) - 1;
      return static_cast<int>(std::floor(p / duration));
    };
    auto inDirection = [&](double local, int loop) {
      bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
      return backwards ? duration - local : local;
    };
    const int from = loopOf(position);
    const int to = loopOf(pos);
    position = pos;
    // Loops ended on the way: finish each (rendered at its end) before the new one begins.
    for (int k = from; k < to; ++k) {
      Render(inDirection(duration, k), k, fire);
      completedLoops = k + 1;
      if (fire) Fire(onStepComplete, "OnStepComplete");
      if (killed) return;
      if (loopType != LoopType::Yoyo) LoopRestarting(k);
      if (to - k > 2 && loops < 0) k = to - 2;  // a huge jump on a forever loop: skip the middle
    }
    if (to < from) completedLoops = to;  // moved backwards (a sequence rewinding)
    const double local = pos >= full ? duration : pos - static_cast<double>(to) * duration;
    Render(inDirection(local, to), to, fire);
  }
  if (killed) return;
  if (fire) Fire(onUpdate, "OnUpdate");
  if (killed) return;
  if (position >= full) {
    if (!complete) {
      complete = true;
      completedLoops = std::max(1, loops);
      if (duration > 0 && fire) Fire(onStepComplete, "OnStepComplete");
      if (killed) return;
      if (fire) FireCompletion();
      if (autoKill && !inSequence && !killed) Kill(false);
    }
  } else {
    complete = false;
  }
}

void TweenCore::Finish(bool kill) {
  if (killed) return;
  if (!complete) {
    if (loops < 0) {
      // A forever loop ends at the end of the loop it is in.
      int current = duration > 0 ? static_cast<int>(std::floor(position / duration)) : 0;
      loops = current + 1;
    }
    delayLeft = 0;
    bool keep = autoKill;
    autoKill = false;  // kill below, after the callbacks, when asked
    Goto(FullDuration());
    autoKill = keep;
  }
  if (kill) Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst && !complete) {
    Finish(false);
    if (killed) return;
  }
  killed = true;
  playing = false;
  if (!TargetGone()) Fire(onKill, "OnKill");
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  if (started) Goto(0, false);
  position = 0;
  complete = false;
  completedLoops = 0;
  delayLeft = includeDelay ? delay : 0;
  playing = true;
}

}  // namespace platform::detail
