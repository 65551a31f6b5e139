// Saw: the touchable part of a saw obstacle; touching it hands the collector to its Trap.
#pragma once

#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class Trap;

class Saw : public AInteractable, public ICollectable {
 public:
  platform::Handle<Trap> trap;  // the trap it belongs to; may be empty (then nothing happens)

  // trap.OnCollected(collector).
  void OnCollected(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
