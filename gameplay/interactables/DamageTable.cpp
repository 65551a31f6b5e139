/*
 * Uses health as the reward, so each shot moves it by damageCollected and the collector receives
 * whatever it has reached. The step label is set in Start and handed to FinishTaken at the end.
 */
#include "gameplay/interactables/DamageTable.h"

#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"

namespace Brinehold::Skyvolt {

void DamageTable::Start() {
  TableRules::ShowStep(damageCollectedTxt, damageCollected, true);
  ADefenderGate::Start();
}

void DamageTable::TakeHit(float) { ADefenderGate::TakeHit(damageCollected); }

void DamageTable::OnCollected(ICollector* collector) {
  // A failed claim ends here, before any sound or reward.
  if (!TableRules::ClaimFromGroup(*this)) return;
  const float v = health;
  TableRules::PlayGateSound(v);
  collector->CollectDamage(v);
  TableRules::FinishTaken(*this, damageCollectedTxt);
}

void DamageTable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  damageCollectedTxt = map.Remap(damageCollectedTxt);
}

}  // namespace Brinehold::Skyvolt
