// ValueTween<T>: the generic tween of one value, read and written through a getter and a setter.
// T: float, double, int, long long (rounded to the nearest), glm::vec2 / vec3 / vec4 (vectors and
// colours), glm::quat (rotations, along the shortest arc).
//
// The start value is read when the tween first plays (after its delay), so a tween queued behind
// another animation of the same value starts from wherever that one left it.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenCore.h"

namespace platform {

namespace detail {
template <class T>
struct TweenMath {
  static T Offset(const T& start, const T& end, float p) {
    if constexpr (std::is_integral_v<T>)
      return static_cast<T>(std::llround(static_cast<double>(start) + (static_cast<double>(end) - start) * p));
    else if constexpr (std::is_same_v<T, double>)
      return start + (end - start) * static_cast<double>(p);
    else
      return start + (end - start) * p;
  }
  static T Add(const T& a, const T& b) { return a + b; }
};
template <>
struct TweenMath<glm::quat> {
  // Beyond 1 (overshoot, incremental loops) the rotation carries on along the same arc.
  static glm::quat Offset(const glm::quat& start, const glm::quat& end, float p) {
    return glm::normalize(glm::slerp(start, end, p));
  }
  static glm::quat Add(const glm::quat& a, const glm::quat& b) { return b * a; }
};
}  // namespace detail

template <class T>
class ValueTween : public detail::TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), given_(end) {
    duration = seconds;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override {
    T current = getter_ ? getter_() : T{};
    T given = relative ? detail::TweenMath<T>::Add(current, given_) : given_;
    if (isFrom) {
      start_ = given;
      end_ = current;
    } else {
      start_ = current;
      end_ = given;
    }
  }
  void Render(double q, int loop, bool) override {
    if (setter_) setter_(detail::TweenMath<T>::Offset(start_, end_, Progress(q, loop)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  T given_;  // the end value as given (before relative / from)
};

}  // namespace platform
