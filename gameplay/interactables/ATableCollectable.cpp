#include "gameplay/interactables/ATableCollectable.h"

#include <cmath>
#include <string>

#include "gameplay/interactables/ICollector.h"
#include "gameplay/interactables/TableRules.h"
#include "persistence/UserData.h"

namespace Brinehold::Skyvolt {

void ATableCollectable::Start() {
  TableRules::ShowStep(damageCollectedTxt, damageCollected, false);
  ADefenderGate::Start();
}

void ATableCollectable::TakeHit(float) { ADefenderGate::TakeHit(damageCollected); }

void ATableCollectable::OnCollected(ICollector* collector) {
  if (!TableRules::ClaimFromGroup(*this)) return;
  const float v = health;
  OnCollect(collector);
  TableRules::PlayGateSound(v);
  TableRules::FinishTaken(*this, damageCollectedTxt);
}

void ATableCollectable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  damageCollectedTxt = map.Remap(damageCollectedTxt);
}

void DayTable::OnCollect(ICollector* collector) { collector->CollectYear(health / 365.0f); }

void MonthTable::OnCollect(ICollector* collector) { collector->CollectYear(health / 12.0f); }

void MoneyTable::UpdateVisual() {
  ADefenderGate::UpdateVisual();
  const long long shown = static_cast<long long>(std::trunc(health));
  const std::string text = (health > 0 && damageCollected > 0) ? "+" + std::to_string(shown) : std::to_string(shown);
  if (healthText) healthText->text = text;
  if (healthTextRed) healthTextRed->text = text;
}

void MoneyTable::OnCollect(ICollector*) {
  const long long delta = static_cast<long long>(std::trunc(health));
  const uint64_t balance = Zelk::UserData::CurrentCash();
  uint64_t next = balance;
  if (delta >= 0)
    next = balance + static_cast<uint64_t>(delta);
  else
    // The balance is unsigned: a loss larger than the balance empties it instead of wrapping
    // round to an enormous number.
    next = static_cast<uint64_t>(-delta) >= balance ? 0 : balance - static_cast<uint64_t>(-delta);
  Zelk::UserData::SetCash(next, true);
  if (moneyIcon) moneyIcon->SetActive(false);
}

void MoneyTable::RemapReferences(const platform::CloneMap& map) {
  ATableCollectable::RemapReferences(map);
  moneyIcon = map.Remap(moneyIcon);
}

}  // namespace Brinehold::Skyvolt
