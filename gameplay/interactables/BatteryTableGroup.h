// BatteryTableGroup: the parent of the battery tables of one bin; only the first table taken counts.
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class BatteryTableGroup : public AInteractable {
 public:
  // Any collector touching the group's own box spends it.
  void OnInteract(IInteractable* other) override;
  // As TableGroup::HideOthers: the group spent first when asked, then every live member folds away.
  void HideOthers(bool disableInteract);
};

}  // namespace Brinehold::Skyvolt
