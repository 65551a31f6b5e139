// TweenCore: what every tween, sequence and delayed call is inside the tween system. Game code holds
// it through a Tween handle; this header is for the kinds of tweens (ValueTween, the transform
// tweens, SequenceCore) that build on it.
//
// Timeline: after `delay`, the tween plays `loops` loops of `duration` seconds (loops < 0: forever).
// Position 0 .. duration * loops is where it is on that timeline; Goto moves there and renders.
// A kind renders through Render(q, loop), where q is the time into the loop in playing direction
// (a backward yoyo loop runs q from duration down to 0) and `loop` is the loop's index.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/EaseCurve.h"

namespace platform {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop carries on from where the last one ended (adds end - start per loop)
};

namespace detail {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // --- settings (fixed once the tween has started)
  float duration = 0;           // seconds of one loop
  float delay = 0;              // seconds before the first loop (not repeated by loops)
  int loops = 1;                // loops to play; < 0 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float easeParameter = EaseCurve::kDefault;  // overshoot / amplitude / flashes
  float easePeriod = 0;
  std::function<float(float)> customEase;     // replaces `ease` when set
  bool ignoreTimeScale = false;  // advances on real time
  bool autoKill = true;          // dies when complete (else stays, can be restarted)
  bool relative = false;         // the end value is added to the start value
  bool isFrom = false;           // plays from the given value to the current one

  // The object the tween belongs to: the tween dies (quietly: no callbacks) once it is destroyed.
  std::shared_ptr<ObjectState> target;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  // The completion as a call on an object that is skipped once the object is gone (set instead of
  // onComplete by Tween::OnComplete(owner): no closure to allocate for a tween made every frame).
  struct OwnedCall {
    std::shared_ptr<ObjectState> owner;
    void (*call)(ObjectBase& owner) = nullptr;
  };
  OwnedCall onCompleteOwned;

  // --- state
  bool killed = false;
  bool playing = true;
  bool started = false;     // Startup ran
  bool complete = false;
  bool inSequence = false;  // driven by a sequence, not by the system
  double delayLeft = 0;
  double position = 0;      // on the timeline, delay excluded
  int completedLoops = 0;

  bool TargetGone() const { return target && !target->object; }
  double FullDuration() const;
  float Eased(float t) const;

  // Advances by `dt` seconds (the system's call for a tween of its own).
  void Advance(double dt);
  // Moves to `pos` on the timeline and renders; with `fire` false no callback runs (a sequence
  // rewinding). Starts the tween first if it has not started.
  void Goto(double pos, bool fire = true);
  // Jumps to the end (firing the completion callbacks once), then kills when `kill`.
  void Finish(bool kill);
  void Kill(bool complete);
  void Restart(bool includeDelay);

 protected:
  // Reads start values; runs once, when the tween first plays.
  virtual void Startup() {}
  virtual void Render(double q, int loop, bool fire) = 0;
  // A Restart / Incremental loop is about to begin after `loop` ended.
  virtual void LoopRestarting(int loop) {}
  // Progress to render: eased time in [0, 1] of loop time q, plus the loop index for incremental
  // loops (so a kind computes start + (end - start) * progress).
  float Progress(double q, int loop) const;

 private:
  // Most tweens have few callbacks: an empty one costs a test here, not a call.
  void Fire(const std::function<void()>& callback, const char* name) {
    if (callback) FireNow(callback, name);
  }
  void FireNow(const std::function<void()>& callback, const char* name);
  void FireCompletion();
};

}  // namespace detail
}  // namespace platform
