#include "gameplay/interactables/ATableCollectable.h"

#include <cmath>
#include <limits>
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
  const long long shown = WholePart(health);
  const std::string text = (health > 0 && damageCollected > 0) ? "+" + std::to_string(shown) : std::to_string(shown);
  if (healthText) healthText->text = text;
  if (healthTextRed) healthTextRed->text = text;
}

void MoneyTable::OnCollect(ICollector*) {
  const long long delta = WholePart(health);
  const uint64_t balance = Zelk::UserData::CurrentCash();
  uint64_t next = balance;
  if (delta >= 0) {
    // A gain stops at the largest balance instead of wrapping round to a small one.
    const uint64_t gain = static_cast<uint64_t>(delta);
    next = gain > std::numeric_limits<uint64_t>::max() - balance ? std::numeric_limits<uint64_t>::max()
                                                                  : balance + gain;
  } else {
    // The balance is unsigned: a loss larger than the balance empties it instead of wrapping
    // round to an enormous number. (The loss is worked out unsigned: -delta overflows at the
    // smallest delta.)
    const uint64_t loss = 0 - static_cast<uint64_t>(delta);
    next = loss >= balance ? 0 : balance - loss;
  }
  Zelk::UserData::SetCash(next, true);
  if (moneyIcon) moneyIcon->SetActive(false);
}

void MoneyTable::RemapReferences(const platform::CloneMap& map) {
  ATableCollectable::RemapReferences(map);
  moneyIcon = map.Remap(moneyIcon);
}

}  // namespace Brinehold::Skyvolt
