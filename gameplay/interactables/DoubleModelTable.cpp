/*
 * Grants the double only after the claim on the group succeeds. FinishTaken gets an empty handle,
 * as this board has no step label.
 */
#include "gameplay/interactables/DoubleModelTable.h"

#include "gameplay/SFX.h"
#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"

namespace Brinehold::Skyvolt {

void DoubleModelTable::TakeHit(float) { TableRules::ShakeOnly(*this); }

void DoubleModelTable::OnCollected(ICollector* collector) {
  if (!TableRules::ClaimFromGroup(*this)) return;
  collector->CollectDouble();
  TableRules::FinishTaken(*this, {});
}

}  // namespace Brinehold::Skyvolt
