/*
 * Counts a mask down and swaps two looks when it is used up.
 */
#include "gameplay/interactables/UpgradeGateItem.h"

namespace Brinehold::Skyvolt {

void UpgradeGateItem::DecreaseMask(int value) {
  // The last step may overshoot: 2 less 5 leaves -3, and later calls keep that value.
  if (maskValue > 0) maskValue -= value;
  if (maskValue <= 0) {
    if (disableMask) disableMask->SetActive(false);
    if (enableMask) enableMask->SetActive(true);
  }
}

void UpgradeGateItem::RemapReferences(const platform::CloneMap& map) {
  ACollectable::RemapReferences(map);
  disableMask = map.Remap(disableMask);
  enableMask = map.Remap(enableMask);
  for (auto& icon : icons) icon = map.Remap(icon);
}

}  // namespace Brinehold::Skyvolt
