// EventDispatcherExtension: event registrations tied to a scene component's lifetime.
//
//   EventDispatcherExtension::AddListener<OnEndGame>(this, &UICtrl::OnEndGame, true);
//   EventDispatcherExtension::AddListener<OnStartGame>(this, [this] { running = true; }, false);
//
// untilDisable true: the registration lives while the component's object is enabled; it leaves when
// the object is disabled (or destroyed) and comes back, once, when it is enabled again
// (EvenDisableListener). untilDisable false: it lives until the object is destroyed, disabled or not
// (EventDestroyListener). A lambda's identity is the component plus the lambda expression.
// Main thread only.
#pragma once

#include <type_traits>
#include <utility>

#include "core/EvenDisableListener.h"
#include "core/EventCallback.h"
#include "core/EventDestroyListener.h"
#include "core/EventDispatcher.h"
#include "core/IEventParam.h"
#include "platform/engine/GameObject.h"

namespace Zelk {

class EventDispatcherExtension {
 public:
  // Registers `callback` for T now and ties it to `component`'s object.
  template <EventParam T>
  static void AddListener(platform::Component* component, const EventCallback& callback, bool untilDisable) {
    if (!component || !callback) return;
    EventListenerBase* holder = untilDisable ? static_cast<EventListenerBase*>(Holder<EvenDisableListener>(*component))
                                             : static_cast<EventListenerBase*>(Holder<EventDestroyListener>(*component));
    holder->SetListener<T>(callback);
  }

  // A member function of the component: (this, &Class::Method, untilDisable).
  template <EventParam T, class C, class M>
    requires std::is_member_function_pointer_v<M>
  static void AddListener(C* component, M method, bool untilDisable) {
    AddListener<T>(static_cast<platform::Component*>(component), EventCallback::Of<T>(component, method),
                   untilDisable);
  }

  // A lambda owned by the component.
  template <EventParam T, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, EventCallback>)
  static void AddListener(platform::Component* component, F&& callable, bool untilDisable) {
    AddListener<T>(component,
                   EventCallback::Of<T>(static_cast<const void*>(component), std::forward<F>(callable)),
                   untilDisable);
  }

  // The raising side: the component is not used.
  template <EventParam T>
  static void Dispatch(const platform::Component*) {
    EventDispatcher::Instance()->Dispatch<T>();
  }
  template <EventParam T>
  static void Dispatch(const platform::Component*, const T& para) {
    EventDispatcher::Instance()->Dispatch<T>(para);
  }

 private:
  template <class L>
  static L* Holder(platform::Component& component) {
    platform::GameObject& object = component.gameObject();
    if (L* existing = object.GetComponent<L>()) return existing;
    return &object.AddComponent<L>();
  }
};

}  // namespace Zelk
