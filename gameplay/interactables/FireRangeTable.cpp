/*
 * Lets shots build up a fire range reward in health, one damageCollected at a time, whatever
 * damage they carry. A negative step lowers it instead.
 */
#include "gameplay/interactables/FireRangeTable.h"

#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"

namespace Brinehold::Skyvolt {

void FireRangeTable::Start() {
  TableRules::ShowStep(damageCollectedTxt, damageCollected, true);
  ADefenderGate::Start();
}

void FireRangeTable::TakeHit(float) { ADefenderGate::TakeHit(damageCollected); }

void FireRangeTable::OnCollected(ICollector* collector) {
  if (!TableRules::ClaimFromGroup(*this)) return;
  // Read before FinishTaken, so the reward and the sound use the same value.
  const float v = health;
  collector->CollectFireRange(v);
  TableRules::PlayGateSound(v);
  TableRules::FinishTaken(*this, damageCollectedTxt);
}

void FireRangeTable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  damageCollectedTxt = map.Remap(damageCollectedTxt);
}

}  // namespace Brinehold::Skyvolt
