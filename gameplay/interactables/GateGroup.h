// GateGroup: the parent object of gates of which only the first one taken counts. Taking a member
// switches the group off (its other members stay, but can no longer be taken).
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class GateGroup : public AInteractable {
 public:
  // Spends the group when any collector touches its own box.
  void OnInteract(IInteractable* other) override;
  // As TableGroup::HideOthers, folding over 0.1 s. Nothing in the run calls it.
  void HideOthers(bool disableInteract);
};

}  // namespace Brinehold::Skyvolt
