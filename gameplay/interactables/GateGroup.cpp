/*
 * Any contact switches off the group's own interaction, while hiding the members is left to
 * TableGroup.
 */
#include "gameplay/interactables/GateGroup.h"

#include "gameplay/interactables/TableGroup.h"

namespace Brinehold::Skyvolt {

void GateGroup::OnInteract(IInteractable*) { DisableInteract(); }

void GateGroup::HideOthers(bool disableInteract) { TableGroup::HideMembers(*this, disableInteract, 0.1f); }

}  // namespace Brinehold::Skyvolt
