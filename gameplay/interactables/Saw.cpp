/*
 * Forwards a touch to the linked Trap, which holds the cost and remembers whether it has been
 * paid.
 */
#include "gameplay/interactables/Saw.h"

#include "gameplay/interactables/Trap.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void Saw::OnCollected(ICollector* collector) {
  if (Trap* t = trap.get()) t->OnCollected(collector);
}

void Saw::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  trap = map.Remap(trap);
}

}  // namespace Brinehold::Skyvolt
