// ACollectable: a road object handed to the collector that touches it.
#pragma once

#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class ACollectable : public AInteractable, public ICollectable {
 public:
  void OnCollected(ICollector* collector) override = 0;
};

}  // namespace Brinehold::Skyvolt
