// EvenDisableListener: keeps its object's registrations while the object is enabled. Enabling
// registers them again, disabling (which also happens just before destruction) removes them.
#pragma once

#include "core/EventListenerBase.h"

namespace Zelk {

class EvenDisableListener : public EventListenerBase {
 public:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
};

}  // namespace Zelk
