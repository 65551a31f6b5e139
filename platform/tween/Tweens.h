// Tweens: the entry points of the tween library, acting on the current engine's TweenSystem.
//
//   Tweens::To<float>(getter, setter, 1.0f, 0.3f)        any value, through a getter and a setter
//   Tweens::To<float>(image, getter, setter, 0.0f, 0.3f)  the same, tied to an object (dies with it)
//   Tweens::Sequence()                                    a timeline (see Sequence)
//   Tweens::DelayedCall(0.5f, callback)                   a callback later (real time by default)
//   Tweens::Kill(object)                                  stops the object's tweens
//
// A fade or fill of a widget is a one-liner on To: bind the getter and setter to the widget's
// colour alpha or fill amount and tie the tween to the widget. Transform helpers: TransformTweens.h.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

namespace platform {

class Transform;

class Tweens {
 public:
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
  }
  template <class T>
  static Tween To(const detail::ObjectBase& target, std::function<T()> getter, std::function<void(const T&)> setter,
                  const T& end, float duration) {
    Tween t = To<T>(std::move(getter), std::move(setter), end, duration);
    t.SetTarget(target);
    return t;
  }

  static ::platform::Sequence Sequence();
  // Runs `callback` after `delay` seconds: real time unless ignoreTimeScale is false. A call that
  // touches a component must be tied to it (the second form, or SetTarget): it then never runs once
  // the component is gone, e.g. after a scene reload. An untied call outlives scenes.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
  static Tween DelayedCall(const detail::ObjectBase& owner, float delay, std::function<void()> callback,
                           bool ignoreTimeScale = true);

  // Stops every tween tied to `target` (a Transform means its object); with `complete` each first
  // jumps to its end and runs OnComplete. Returns how many.
  static int Kill(const detail::ObjectBase& target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const detail::ObjectBase& target);
  static bool IsTweening(const detail::ObjectBase& target);

  // Hands a new tween to the current engine's TweenSystem (an empty handle, and one error line per
  // engine, when it has none).
  static Tween Add(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace platform
