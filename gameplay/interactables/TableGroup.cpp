/*
 * Spends a group and folds its remaining members, in a static form that works on the children of
 * whichever interactable is passed in.
 */
#include "gameplay/interactables/TableGroup.h"

#include "gameplay/interactables/FoldAway.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void TableGroup::OnInteract(IInteractable*) { DisableInteract(); }

void TableGroup::HideOthers(bool disableInteract) { HideMembers(*this, disableInteract, 0.2f); }

void TableGroup::HideMembers(AInteractable& group, bool disableInteract, float foldSeconds) {
  if (disableInteract) group.DisableInteract();
  platform::Transform& self = group.transform();
  for (size_t i = 0; i < self.childCount(); ++i) {
    platform::GameObject& child = self.GetChild(i)->gameObject();
    auto* member = child.GetComponent<AInteractable>();
    // Members already off are skipped, among them the table being taken, which ClaimFromGroup
    // disables before it calls HideOthers.
    if (!member || !member->IsInteractEnable()) continue;
    member->DisableInteract();
    FoldAway::Height(child.transform(), foldSeconds);
  }
}

}  // namespace Brinehold::Skyvolt
