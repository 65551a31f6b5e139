// EventListenerBase: the part of a scene object that switches its event registrations on and off.
// EventDispatcherExtension attaches one of the two kinds (EvenDisableListener, EventDestroyListener)
// to a listening component's object and hands it each registration through SetListener.
//
// `listener` is a multicast switch: Switch(true) registers every callback again (re-registration
// replaces, so nothing doubles), Switch(false) removes them. A registration handed over twice (the
// same payload type and callback identity) keeps one switch.
// Copies made from a template start with no switches: the template's callbacks belong to the template.
// Whatever happens, nothing stays registered once the component is gone.
#pragma once

#include <functional>
#include <vector>

#include "core/EventCallback.h"
#include "core/EventDispatcher.h"
#include "core/EventObserver.h"
#include "core/IEventParam.h"
#include "platform/engine/Component.h"

namespace Zelk {

class EventListenerBase : public platform::Component {
 public:
  EventListenerBase() = default;
  EventListenerBase(const EventListenerBase& other) : platform::Component(other) {}
  // Registrations still on when the component goes (its object was destroyed without ever being
  // awake, so no OnDisable or OnDestroy ran) are removed here: no callback outlives its object.
  ~EventListenerBase() override;

  // Registers `callback` for T now, and adds its switch.
  template <EventParam T>
  void SetListener(const EventCallback& callback) {
    EventDispatcher::Instance()->AddListener<T>(callback);
    registered_ = true;
    const EventType key = EventDispatcher::KeyOf<T>();
    for (const Entry& e : listener)
      if (e.key == key && e.id == callback.id()) return;
    listener.push_back(Entry{key, callback.id(), [callback](bool on) {
                               if (on) EventDispatcher::Instance()->AddListener<T>(callback);
                               else EventDispatcher::Instance()->RemoveListener<T>(callback);
                             }});
  }

  // Number of registrations this component switches.
  std::size_t SwitchCount() const { return listener.size(); }

 protected:
  // Runs every switch with `on`; nothing while there is none.
  void Switch(bool on);

  struct Entry {
    EventType key;
    ListenerId id;
    std::function<void(bool)> toggle;
  };
  std::vector<Entry> listener;
  bool registered_ = false;  // the switches were last turned on
};

}  // namespace Zelk
