// GameEvents: calls an optional callback, doing nothing when it is unset.
//
//   GameEvents::Trigger(onClosed);              // std::function<void()>
//   GameEvents::Trigger(onReward, amount);      // std::function<void(int)>
#pragma once

#include <utility>

namespace Brinehold::Skyvolt {

class GameEvents {
 public:
  template <class F>
  static void Trigger(const F& callback) {
    if (callback) callback();
  }
  template <class F, class A>
  static void Trigger(const F& callback, A&& a) {
    if (callback) callback(std::forward<A>(a));
  }
  template <class F, class A, class B>
  static void Trigger(const F& callback, A&& a, B&& b) {
    if (callback) callback(std::forward<A>(a), std::forward<B>(b));
  }
};

}  // namespace Brinehold::Skyvolt
