// Watched<T>: a widget setting that counts a write of the interface (InterfaceWrites) whenever
// it is given a different value, so the layout can tell at once that nothing it reads changed.
// Giving it the value it has already counts nothing (a part that sets the same anchors every
// frame costs the layout no look). Numbers, flags, colours and vectors are the same when their
// bits are; texts, fonts and object handles when they compare equal.
//
// Read it as a T: it converts to one, `value()` gives one (for templates: `std::max(x.value(),
// 0.0f)`, `color.value().WithAlpha(a)`); texts also answer empty() and size(); handles and shared
// pointers also read through `get()`, `->` and a test for empty. Change it as a whole:
// `group.spacing = 12`, `text.text += "!"`.
//
// Watched<T, true>: counts a write only while the latest layout pass read the value (MarkRead),
// for a value the pass reads of some widgets only (the words of a text a layout group measures).
//
// Watched<glm::vec2>: one axis reads as `rect.sizeDelta.x` but cannot be assigned (that write
// would go unseen): write `rect.sizeDelta = {rect.sizeDelta.x, 40}`.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "platform/engine/InterfaceWrites.h"

namespace platform {

namespace detail {
template <class T>
bool SameSetting(const T& a, const T& b) {
  if constexpr (std::is_trivially_copyable_v<T>)
    return std::memcmp(&a, &b, sizeof(T)) == 0;   // bits, as the layout's record compares them
  else
    return a == b;
}
template <class T>
concept PointerLike = requires(const T& t) { t.get(); };
}  // namespace detail

template <class T, bool Gated = false>
class Watched {
 public:
  Watched() = default;
  Watched(const Watched&) = default;
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Watched> && std::is_constructible_v<T, U &&>)
  Watched(U&& value) : value_(std::forward<U>(value)) {}

  Watched& operator=(const Watched& other) {
    Set(other.value_);
    return *this;
  }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Watched> && std::is_constructible_v<T, U &&>)
  Watched& operator=(U&& value) {
    Set(T(std::forward<U>(value)));
    return *this;
  }
  template <class U>
  Watched& operator+=(const U& v) {
    T next = value_;
    next += v;
    Set(std::move(next));
    return *this;
  }
  template <class U>
  Watched& operator-=(const U& v) {
    T next = value_;
    next -= v;
    Set(std::move(next));
    return *this;
  }
  template <class U>
  Watched& operator*=(const U& v) {
    T next = value_;
    next *= v;
    Set(std::move(next));
    return *this;
  }
  template <class U>
  Watched& operator/=(const U& v) {
    T next = value_;
    next /= v;
    Set(std::move(next));
    return *this;
  }

  const T& value() const { return value_; }
  operator const T&() const { return value_; }

  // The layout pass numbered `pass` read the value (see InterfaceWrites::BeginPass).
  void MarkRead(uint64_t pass) const
    requires Gated
  {
    readIn_ = pass;
  }

  // Texts.
  bool empty() const
    requires std::is_same_v<T, std::string>
  {
    return value_.empty();
  }
  size_t size() const
    requires std::is_same_v<T, std::string>
  {
    return value_.size();
  }

  // Handles and shared pointers.
  auto get() const
    requires detail::PointerLike<T>
  {
    return value_.get();
  }
  auto operator->() const
    requires detail::PointerLike<T>
  {
    return value_.get();
  }
  auto& operator*() const
    requires detail::PointerLike<T>
  {
    return *value_.get();
  }
  explicit operator bool() const
    requires detail::PointerLike<T>
  {
    return static_cast<bool>(value_);
  }

  // Texts, colours, handles (numbers and flags compare as themselves).
  friend bool operator==(const Watched& a, const Watched& b)
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>)
  {
    return a.value_ == b.value_;
  }
  friend bool operator==(const Watched& a, const T& b)
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>)
  {
    return a.value_ == b;
  }
  friend bool operator==(const Watched& a, const char* b)
    requires std::is_same_v<T, std::string>
  {
    return a.value_ == b;
  }
  friend bool operator==(const Watched& a, std::nullptr_t)
    requires detail::PointerLike<T>
  {
    return a.value_.get() == nullptr;
  }
  template <class P>
  friend bool operator==(const Watched& a, const P* b)
    requires detail::PointerLike<T>
  {
    return a.value_.get() == b;
  }

 private:
  void Set(T next) {
    if (detail::SameSetting(value_, next)) return;
    value_ = std::move(next);
    if constexpr (Gated) {
      if (readIn_ != InterfaceWrites::LatestPass()) return;   // no record holds it
    }
    InterfaceWrites::Note(this);
  }
  T value_{};
  struct NoStamp {};
  [[no_unique_address]] mutable std::conditional_t<Gated, uint64_t, NoStamp> readIn_{};
};

template <>
class Watched<glm::vec2, false> {
 public:
  // One axis, read-only: converts to float.
  class Axis {
   public:
    Axis(const Axis&) = default;
    Axis& operator=(const Axis&) = delete;
    operator float() const { return value_; }

   private:
    friend class Watched;
    explicit Axis(float value) : value_(value) {}
    float value_;
  };

  Watched() : x(0), y(0) {}
  Watched(const glm::vec2& value) : x(value.x), y(value.y) {}
  Watched(const Watched& other) = default;

  Watched& operator=(const glm::vec2& value) {
    if (std::memcmp(&x.value_, &value.x, sizeof(float)) == 0 && std::memcmp(&y.value_, &value.y, sizeof(float)) == 0)
      return *this;
    x.value_ = value.x;
    y.value_ = value.y;
    InterfaceWrites::Note(this);
    return *this;
  }
  Watched& operator=(const Watched& other) { return *this = other.value(); }
  Watched& operator+=(const glm::vec2& v) { return *this = value() + v; }
  Watched& operator-=(const glm::vec2& v) { return *this = value() - v; }
  Watched& operator*=(const glm::vec2& v) { return *this = value() * v; }
  Watched& operator*=(float s) { return *this = value() * s; }
  Watched& operator/=(const glm::vec2& v) { return *this = value() / v; }
  Watched& operator/=(float s) { return *this = value() / s; }

  glm::vec2 value() const { return {x.value_, y.value_}; }
  operator glm::vec2() const { return value(); }

  Axis x, y;

  friend glm::vec2 operator-(const Watched& a) { return -a.value(); }
#define SKYVOLT_WATCHED_VEC2_OPERATOR(op)                                                                  \
  friend glm::vec2 operator op(const Watched& a, const Watched& b) { return a.value() op b.value(); } \
  friend glm::vec2 operator op(const Watched& a, const glm::vec2& b) { return a.value() op b; }       \
  friend glm::vec2 operator op(const glm::vec2& a, const Watched& b) { return a op b.value(); }       \
  friend glm::vec2 operator op(const Watched& a, float b) { return a.value() op b; }                  \
  friend glm::vec2 operator op(float a, const Watched& b) { return a op b.value(); }
  SKYVOLT_WATCHED_VEC2_OPERATOR(+)
  SKYVOLT_WATCHED_VEC2_OPERATOR(-)
  SKYVOLT_WATCHED_VEC2_OPERATOR(*)
  SKYVOLT_WATCHED_VEC2_OPERATOR(/)
#undef SKYVOLT_WATCHED_VEC2_OPERATOR
  friend bool operator==(const Watched& a, const Watched& b) { return a.value() == b.value(); }
  friend bool operator==(const Watched& a, const glm::vec2& b) { return a.value() == b; }
  friend bool operator==(const glm::vec2& a, const Watched& b) { return a == b.value(); }
  friend bool operator!=(const Watched& a, const Watched& b) { return !(a == b); }
  friend bool operator!=(const Watched& a, const glm::vec2& b) { return !(a == b); }
  friend bool operator!=(const glm::vec2& a, const Watched& b) { return !(a == b); }
};

}  // namespace platform
