// EventDestroyListener: keeps its object's registrations until the object is destroyed, enabled or not.
#pragma once

#include "core/EventListenerBase.h"

namespace Zelk {

class EventDestroyListener : public EventListenerBase {
 public:
  void Awake() override { Switch(true); }
  void OnDestroy() override { Switch(false); }
};

}  // namespace Zelk
