// EventDispatcherExtension: event registrations tied to a scene component's lifetime.
//
//   EventDispatcherExtension::AddListener<OnEndGame>(this, &UICtrl::OnEndGame, true);
//
// untilDisable true: the registration lives while the component's object is enabled; it leaves when
// the object is disabled (or destroyed) and comes back, once, when it is enabled again.
// untilDisable false: it lives until the object is destroyed, disabled or not.
// The callback is bound to the component (its member function) or is (owner, lambda) as for
// EventDispatcher::AddListener; the component decides which object the registration follows.
#pragma once

#include "core/EventCallback.h"
#include "core/EventDispatcher.h"
#include "core/IEventParam.h"

namespace platform {
class Component;
}

namespace Zelk {

class EventDispatcherExtension {
 public:
  // Registers `callback` for T now and ties it to `component`'s object.
  template <EventParam T>
  static void AddListener(platform::Component* component, const EventCallback& callback, bool untilDisable);

  // Member function of the component itself: (this, &Class::Method, untilDisable).
  template <EventParam T, class C, class M>
    requires std::is_member_function_pointer_v<M>
  static void AddListener(C* component, M method, bool untilDisable) {
    AddListener<T>(component, EventCallback::Of<T>(component, method), untilDisable);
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
};

}  // namespace Zelk
