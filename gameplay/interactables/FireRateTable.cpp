/*
 * Works as a counter that shots move by damageCollected and a collector cashes in as fire rate.
 * The count lives in health, so the base gate's hit handling does the adding.
 */
#include "gameplay/interactables/FireRateTable.h"

#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"

namespace Brinehold::Skyvolt {

void FireRateTable::Start() {
  TableRules::ShowStep(damageCollectedTxt, damageCollected, true);
  ADefenderGate::Start();
}

void FireRateTable::TakeHit(float) { ADefenderGate::TakeHit(damageCollected); }

void FireRateTable::OnCollected(ICollector* collector) {
  // Only a successful claim may pay, which keeps repeated contacts from adding the rate again.
  if (!TableRules::ClaimFromGroup(*this)) return;
  const float v = health;
  collector->CollectFireRate(v);
  TableRules::PlayGateSound(v);
  TableRules::FinishTaken(*this, damageCollectedTxt);
}

void FireRateTable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  damageCollectedTxt = map.Remap(damageCollectedTxt);
}

}  // namespace Brinehold::Skyvolt
