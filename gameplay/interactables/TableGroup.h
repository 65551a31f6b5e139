// TableGroup: the parent object of tables of which only the first one taken counts. Taking a member
// (or touching the group's own box) spends the group; the other members fold away.
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class TableGroup : public AInteractable {
 public:
  // Spends the group when any collector touches its own box.
  void OnInteract(IInteractable* other) override;
  // disableInteract: spend the group first. Then every child still live is switched off and folds
  // to height 0 over 0.2 s.
  void HideOthers(bool disableInteract);

  // The shared fold of TableGroup and GateGroup.
  static void HideMembers(AInteractable& group, bool disableInteract, float foldSeconds);
};

}  // namespace Brinehold::Skyvolt
