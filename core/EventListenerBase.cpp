#include "core/EventListenerBase.h"

namespace Zelk {

EventListenerBase::~EventListenerBase() {
  if (!registered_) return;
  try {
    Switch(false);
  } catch (...) {
    // Removing registrations does not throw; a destructor must not either.
  }
}

void EventListenerBase::Switch(bool on) {
  registered_ = on;
  if (listener.empty()) return;
  // A switch may register further callbacks through this component; run the ones there are now.
  std::vector<Entry> current = listener;
  for (const Entry& e : current) e.toggle(on);
}

}  // namespace Zelk
