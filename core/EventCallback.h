// EventCallback: a listener of the EventDispatcher, i.e. a callable plus its identity.
//
// Identity: the object a callback is bound to and the function it calls. Registering a callback
// with the same identity for the same event again replaces the earlier registration, and removing
// needs only the identity. Ways to make one:
//   EventCallback::Of<OnEndGame>(this, &PlayerCtrl::OnEndGame)   member function, () or (OnEndGame)
//   EventCallback::Of<OnEndGame>(&FreeFunction)                  free function, () or (OnEndGame)
//   EventCallback::Of<OnEndGame>(owner, [](const OnEndGame&){})  lambda with an explicit owner;
//       its identity is the owner plus the lambda expression (its type), not the captured values.
// Member and argument functions may take the payload by value or by const reference; a callback
// taking the payload is skipped when the event is raised without one. For integer keys use
// Of<void>: only callbacks without arguments.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Zelk {

struct ListenerId {
  const void* owner = nullptr;             // bound object; nullptr for free functions
  std::array<uintptr_t, 2> function{};     // member-function pointer bits, function address or lambda tag
  uint32_t kind = 0;                       // 1 member, 2 free function, 3 owned lambda

  // The 32-bit code of this identity, as logged. Equal identities give equal codes.
  uint32_t Code() const;
  bool operator==(const ListenerId&) const = default;
};

class EventCallback {
 public:
  // Receives the payload (a const T*), or nullptr when the event was raised without one.
  using Invoker = std::function<void(const void*)>;

  EventCallback() = default;
  EventCallback(ListenerId id, Invoker invoke) : id_(id) {
    if (invoke) {
      invoke_ = std::make_shared<const Invoker>(std::move(invoke));
      thunk_ = &CallInvoker;
    }
  }

  const ListenerId& id() const { return id_; }
  explicit operator bool() const { return thunk_ != nullptr; }
  void operator()(const void* payload) const { thunk_(*this, payload); }

  // --- member functions ---------------------------------------------------------------------
  // Called straight from the identity's object and member-function bits: no wrapper, no allocation.
  template <class T, class C, class M>
    requires std::is_member_function_pointer_v<M>
  static EventCallback Of(C* object, M method) {
    EventCallback c;
    c.id_.owner = static_cast<const void*>(object);
    c.id_.kind = 1;
    static_assert(sizeof(M) <= sizeof(c.id_.function), "member-function pointer too large");
    std::memcpy(c.id_.function.data(), &method, sizeof(M));
    if constexpr (std::is_invocable_v<M, C*>) {
      c.thunk_ = &CallMember<T, C, M, false>;
    } else {
      static_assert(std::is_void_v<T> == false, "integer-keyed callbacks take no arguments");
      static_assert(std::is_invocable_v<M, C*, const T&>,
                    "a listener takes no argument or the payload (by value or const reference)");
      c.thunk_ = &CallMember<T, C, M, true>;
    }
    return c;
  }

  // --- free functions -----------------------------------------------------------------------
  template <class T>
  static EventCallback Of(void (*function)()) {
    ListenerId id;
    id.kind = 2;
    id.function[0] = reinterpret_cast<uintptr_t>(function);
    return EventCallback(id, [function](const void*) { function(); });
  }
  template <class T, class A>
    requires(!std::is_void_v<T> && std::is_invocable_v<void (*)(A), const T&>)
  static EventCallback Of(void (*function)(A)) {
    ListenerId id;
    id.kind = 2;
    id.function[0] = reinterpret_cast<uintptr_t>(function);
    return EventCallback(id, [function](const void* p) {
      if (p) function(*static_cast<const T*>(p));
    });
  }

  // --- lambdas and other callables, with the owner that identifies them ----------------------
  template <class T, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, EventCallback>)
  static EventCallback Of(const void* owner, F&& callable) {
    using Fn = std::decay_t<F>;
    ListenerId id;
    id.owner = owner;
    id.kind = 3;
    id.function[0] = reinterpret_cast<uintptr_t>(&tag<Fn>);
    if constexpr (std::is_invocable_v<Fn&>) {
      return EventCallback(id, [fn = Fn(std::forward<F>(callable))](const void*) mutable { fn(); });
    } else {
      static_assert(!std::is_void_v<T>, "integer-keyed callbacks take no arguments");
      static_assert(std::is_invocable_v<Fn&, const T&>,
                    "a listener takes no argument or the payload (by value or const reference)");
      return EventCallback(id, [fn = Fn(std::forward<F>(callable))](const void* p) mutable {
        if (p) fn(*static_cast<const T*>(p));
      });
    }
  }

  // An already-made callback passes through unchanged.
  template <class T>
  static EventCallback Of(const EventCallback& callback) {
    return callback;
  }

 private:
  using Thunk = void (*)(const EventCallback& self, const void* payload);

  template <class T, class C, class M, bool TakesPayload>
  static void CallMember(const EventCallback& self, const void* payload) {
    M method;
    std::memcpy(&method, self.id_.function.data(), sizeof(M));
    C* object = static_cast<C*>(const_cast<void*>(self.id_.owner));
    if constexpr (TakesPayload) {
      if (payload) (object->*method)(*static_cast<const T*>(payload));
    } else {
      (object->*method)();
    }
  }
  static void CallInvoker(const EventCallback& self, const void* payload) { (*self.invoke_)(payload); }

  template <class Fn>
  static inline const char tag = 0;  // one address per callable type

  ListenerId id_;
  Thunk thunk_ = nullptr;
  std::shared_ptr<const Invoker> invoke_;  // lambdas and free functions; shared by copies
};

}  // namespace Zelk
