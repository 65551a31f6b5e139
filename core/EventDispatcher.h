// EventDispatcher: the game's one typed event bus. A sender raises an event by its payload type;
// every callback registered for that type runs at once, on the calling thread, before Dispatch
// returns.
//
//   auto* events = Zelk::EventDispatcher::Instance();
//   events->AddListener<OnEndGame>(this, &PlayerCtrl::OnEndGame);   // void OnEndGame(OnEndGame e)
//   events->AddListener<OnStartGame>(this, &PlayerCtrl::OnStart);   // void OnStart()
//   events->Dispatch(OnEndGame{true});
//   events->RemoveListener<OnEndGame>(this, &PlayerCtrl::OnEndGame);
//
// What callers may rely on:
// - One registration per (payload type, listener identity); registering again replaces it.
// - A dispatch calls the callbacks registered when it began (a snapshot): one removed by an earlier
//   callback of the same dispatch is still called, one added is first called by the next dispatch.
//   Nested dispatches run to completion inside the callback that raised them.
// - A throwing callback ends that dispatch (the rest are not called) and the exception reaches the
//   raiser; registrations are unchanged.
// - Raising a type nobody listens to is a vector lookup and nothing more.
// - Each listener gets its own copy of the payload when it takes it by value.
// - A callback whose bound object was destroyed is still called: components that register directly
//   remove their callbacks themselves (or use EventDispatcherExtension, which does it for them).
// - Main thread only; other threads go through Excutor::Schedule first.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/EventCallback.h"
#include "core/EventObserver.h"
#include "core/IEventParam.h"
#include "core/Service.h"
#include "core/TypeKey.h"

namespace Zelk {

class EventDispatcher : public Service<EventDispatcher> {
 public:
  EventDispatcher() = default;

  template <class T>
  static EventType KeyOf() {
    return static_cast<EventType>(TypeKey::Id<T>());
  }

  // Registers a callback for payload type T: (object, &Class::Method), (&function), (owner, lambda)
  // or a made EventCallback. The callback takes no argument or a T.
  template <EventParam T, class... Args>
  void AddListener(Args&&... args) {
    ParamObserver().AddByHashCode(KeyOf<T>(), EventCallback::Of<T>(std::forward<Args>(args)...));
  }

  // Removes the registration with that callback's identity, if any.
  template <EventParam T, class... Args>
    requires(sizeof...(Args) > 0)
  void RemoveListener(Args&&... args) {
    if (!_paramEventObserver) return;
    _paramEventObserver->RemoveByHashCode(KeyOf<T>(),
                                          EventCallback::Of<T>(std::forward<Args>(args)...).id());
  }

  // Removes every registration for T; a later AddListener<T> starts afresh.
  template <EventParam T>
  void RemoveListener() {
    if (_paramEventObserver) _paramEventObserver->RemoveByKey(KeyOf<T>());
  }

  // Raises T without a payload: only callbacks without arguments hear it.
  template <EventParam T>
  void Dispatch() {
    if (_paramEventObserver) _paramEventObserver->Dispatch(KeyOf<T>(), nullptr);
  }

  // Raises T with `eventParams`.
  template <EventParam T>
  void Dispatch(const T& eventParams) {
    if (_paramEventObserver)
      _paramEventObserver->Dispatch(KeyOf<T>(), &eventParams, TypeKey::Name<T>());
  }

  // Integer-keyed events (callbacks without arguments only).
  template <class... Args>
  void AddListener(int key, Args&&... args) {
    IntObserver().AddByHashCode(key, EventCallback::Of<void>(std::forward<Args>(args)...));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  void RemoveListener(int key, Args&&... args) {
    if (_intEventObserver)
      _intEventObserver->RemoveByHashCode(key, EventCallback::Of<void>(std::forward<Args>(args)...).id());
  }
  void RemoveListener(int key);
  void Dispatch(int key);

  // Debug lines of the payload-type table, once that table exists (the integer table keeps its own).
  void SetLogEnable(bool enable);
  // Drops every payload-type registration.
  void RemoveAllListener();

  // Inspection, for tests and diagnostics.
  template <EventParam T>
  std::size_t ListenerCount() const {
    return _paramEventObserver ? _paramEventObserver->CountOf(KeyOf<T>()) : 0;
  }
  template <EventParam T>
  bool HasListener(const EventCallback& callback) const {
    return _paramEventObserver && _paramEventObserver->Contains(KeyOf<T>(), callback.id());
  }

 protected:
  void OnDispose() override;

 private:
  ParamEventObserver& ParamObserver();
  IntEventObserver& IntObserver();

  std::unique_ptr<IntEventObserver> _intEventObserver;      // made on first integer-keyed use
  std::unique_ptr<ParamEventObserver> _paramEventObserver;  // made on first payload-type use
};

}  // namespace Zelk
