/*
 * Carries the region's four object handles over to a clone, after the base class has remapped its
 * own.
 */
#include "gameplay/interactables/UpgradeRegion.h"

namespace Brinehold::Skyvolt {

void UpgradeRegion::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  binContainer = map.Remap(binContainer);
  curtain = map.Remap(curtain);
  curtainDrager = map.Remap(curtainDrager);
  curtainDragerSlot = map.Remap(curtainDragerSlot);
}

}  // namespace Brinehold::Skyvolt
