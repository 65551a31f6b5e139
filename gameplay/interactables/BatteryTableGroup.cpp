/*
 * Its interact flag is the lock that BatteryTable::OnCollected checks and then spends before it
 * pays.
 */
#include "gameplay/interactables/BatteryTableGroup.h"

#include "gameplay/interactables/TableGroup.h"

namespace Brinehold::Skyvolt {

void BatteryTableGroup::OnInteract(IInteractable*) { DisableInteract(); }

void BatteryTableGroup::HideOthers(bool disableInteract) { TableGroup::HideMembers(*this, disableInteract, 0.2f); }

}  // namespace Brinehold::Skyvolt
