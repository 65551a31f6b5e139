/*
 * Keeps the tables' box closed until the barrier breaks, then opens it and may move the first
 * child up one level.
 */
#include "gameplay/interactables/TableGroupWood.h"

#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void TableGroupWood::Start() {
  if (tableBox) tableBox->SetEnabled(false);
  if (woodBox) woodBox->SetEnabled(true);
}

void TableGroupWood::SetBox() {
  if (tableBox) tableBox->SetEnabled(true);
  platform::Transform* parent = transform().parent();
  if (!parent || transform().childCount() == 0) return;
  auto* group = parent->gameObject().GetComponent<AInteractable>();
  if (!group || !group->IsInteractEnable()) return;
  // ClaimFromGroup looks only at a table's direct parent, so this move is what ties the table to
  // the outer group.
  transform().GetChild(0)->SetParent(parent, true);
}

void TableGroupWood::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  tableBox = map.Remap(tableBox);
  woodBox = map.Remap(woodBox);
}

}  // namespace Brinehold::Skyvolt
