/*
 * Replaces a shot's damage with the table's own step and pays out the base gate's health as years.
 * The claim comes before the payout, so a spent table or group gives nothing.
 */
#include "gameplay/interactables/YearTable.h"

#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"

namespace Brinehold::Skyvolt {

void YearTable::Start() {
  TableRules::ShowStep(damageCollectedTxt, damageCollected, true);
  ADefenderGate::Start();
}

void YearTable::TakeHit(float) { ADefenderGate::TakeHit(damageCollected); }

void YearTable::OnCollected(ICollector* collector) {
  if (!TableRules::ClaimFromGroup(*this)) return;
  // One copy serves both calls, so the sound matches the amount given.
  const float v = health;
  collector->CollectYear(v);
  TableRules::PlayGateSound(v);
  TableRules::FinishTaken(*this, damageCollectedTxt);
}

void YearTable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  damageCollectedTxt = map.Remap(damageCollectedTxt);
}

}  // namespace Brinehold::Skyvolt
