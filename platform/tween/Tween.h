// Tween: a handle to a running value animation (a tween, a sequence or a delayed call), returned by
// the DO... helpers, Tweens::To and friends. Settings chain:
//
//   DOMove(transform, {0, 0, 10}, 0.5f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(done);
//
// Settings take effect if made in the frame the tween was created (before it starts playing); change
// a tween's settings before adding it to a sequence. Defaults: ease OutQuad (punch and shake: Linear),
// 1 loop, no delay, game time, killed when complete.
//
// Lifetime: the tween system owns the tween; the handle only refers to it. Once the tween is killed
// (completed with auto-kill, Kill, Tweens::Kill of its target, or its target destroyed) every call on
// the handle does nothing and IsActive() is false. A tween whose target is destroyed dies quietly:
// none of its callbacks run any more, not even OnKill.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace platform {

class Transform;

class Tween {
 public:
  Tween() = default;  // an empty handle: every call does nothing
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // --- settings
  Tween& SetEase(Ease ease);
  // Overshoot (back), amplitude (elastic) or number of flashes (flash); period for elastic.
  Tween& SetEase(Ease ease, float parameter, float period = 0.0f);
  // A curve of our own: progress in [0, 1] to eased progress (0 -> 0 and 1 -> 1 expected).
  Tween& SetEase(std::function<float(float)> curve);
  // loops < 0: forever. Default 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: real time, unaffected by the time scale (runs at time scale 0). Default false.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The end value is an offset from the start value. Default false.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end value to the current value (the target jumps there when it starts).
  Tween& From();
  // false: stays when complete (Restart plays it again) until killed. Default true.
  Tween& SetAutoKill(bool autoKill);
  // Ties the tween to an object: it dies with it, and Tweens::Kill(object) finds it. The DO helpers
  // set this to the animated object.
  Tween& SetTarget(const detail::ObjectBase& object);
  Tween& SetTarget(const Transform& transform);  // the transform's object

  // --- callbacks (exceptions escaping them are logged)
  Tween& OnStart(std::function<void()> callback);         // when it first plays, after the delay
  Tween& OnUpdate(std::function<void()> callback);        // after every update that moved it
  Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
  Tween& OnComplete(std::function<void()> callback);      // at the end of the last loop
  // OnComplete as `(owner.*Method)()`, skipped once `owner` is gone: no closure is made, for a
  // tween started again every frame. Either form replaces the other.
  template <auto Method, class T>
  Tween& OnComplete(T& owner) {
    return OnCompleteOwned(owner, [](detail::ObjectBase& o) { (static_cast<T&>(o).*Method)(); });
  }
  Tween& OnKill(std::function<void()> callback);          // when it dies (not when its target died)

  // --- control
  // Stops it for good; with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end: OnComplete runs; a forever loop ends with the loop it is in.
  void Complete();
  void Pause();
  void Play();
  // From the start again (the start values read when it first played), with or without its delay.
  void Restart(bool includeDelay = true);

  // --- state
  bool IsActive() const;    // not killed
  bool IsPlaying() const;   // active, not paused, not complete
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;  // seconds, delay excluded; < 0 for forever
  float Elapsed(bool includeLoops = true) const;   // seconds played, delay excluded
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  Tween& OnCompleteOwned(const detail::ObjectBase& owner, void (*call)(detail::ObjectBase&));
  detail::TweenCore* live() const { return core_ && !core_->killed ? core_.get() : nullptr; }
  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace platform
