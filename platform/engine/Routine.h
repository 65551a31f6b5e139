// Routine: a C++20 coroutine that runs on a component across frames, waiting between steps.
//
//   platform::Routine IEBlink(MyComponent* self) {
//     for (;;) {
//       self->Toggle();
//       co_await platform::WaitForSeconds(0.5f);    // game time: stops while the time scale is 0
//     }
//   }
//   StartCoroutine(IEBlink(this));
//
// Awaitables: WaitForSeconds (game time), WaitForSecondsRealtime (real time), WaitUntil(predicate),
// WaitWhile(predicate), NextFrame, WaitForEndOfFrame, WaitForFixedUpdate, and another Routine
// (runs it to completion inside this one, starting at once). A routine started with
// Component::StartCoroutine runs at once up to its first wait, then resumes in the frame's routine
// phase (after every Update) once its wait is over; it never resumes in the frame it suspended in,
// except at the end of that frame for WaitForEndOfFrame. Routines stop (their frames destroyed, no
// code after the wait runs) when their component's object is disabled or destroyed, or on
// StopCoroutine. An exception that escapes a routine ends it and is logged.
//
// Wait objects hold only their parameters, so one object may be shared by many routines
// (each await records its own deadline in the waiting routine).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Component;

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, EndOfFrame, FixedUpdate, Nested };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double deadline = 0;                   // GameTime: Time::time target; RealTime: real time target
  long long frame = 0;                   // the frame in which the routine suspended
  const std::function<bool()>* predicate = nullptr;  // Until: resume when true (points into the awaitable)
  bool invert = false;                   // Until: resume when false instead (WaitWhile)
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> child;         // innermost nested routine being awaited
    std::coroutine_handle<> continuation;              // parent to resume when this one ends
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame (the engine takes it).
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested step of the awaiting routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().continuation = parent;
    parent.promise().wait = WaitState{WaitKind::Nested};
    parent.promise().child = handle_;
    return handle_;
  }
  void await_resume();

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The current frame and clocks, for the awaitables below (defined in Time.cpp).
namespace detail {
long long RoutineFrame();
double RoutineGameTime();
double RoutineRealTime();
}  // namespace detail

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::GameTime, detail::RoutineGameTime() + seconds, detail::RoutineFrame()};
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::RealTime, detail::RoutineRealTime() + seconds, detail::RoutineFrame()};
  }
  void await_resume() const noexcept {}
};

// Resumes on the first routine phase (from the next frame on) in which the predicate is true.
// The predicate is checked once per frame, and the awaitable must outlive the wait (it does when
// written as `co_await WaitUntil(...)`).
struct WaitUntil {
  std::function<bool()> predicate;
  bool invert = false;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    WaitState w{WaitKind::Until, 0, detail::RoutineFrame()};
    w.predicate = &predicate;
    w.invert = invert;
    h.promise().wait = w;
  }
  void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> p) : WaitUntil(std::move(p)) { invert = true; }
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::NextFrame, 0, detail::RoutineFrame()};
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::EndOfFrame, 0, detail::RoutineFrame()};
  }
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitState{WaitKind::FixedUpdate, 0, detail::RoutineFrame()};
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine for StopCoroutine; 0 is "none".
using RoutineId = unsigned long long;

}  // namespace platform
