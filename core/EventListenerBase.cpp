#include "core/EventListenerBase.h"

namespace Zelk {

void EventListenerBase::Switch(bool on) {
  if (listener.empty()) return;
  // A switch may register further callbacks through this component; run the ones there are now.
  std::vector<Entry> current = listener;
  for (const Entry& e : current) e.toggle(on);
}

}  // namespace Zelk
