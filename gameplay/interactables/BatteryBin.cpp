/*
 * Supplies the points a battery travels through and spreads its energy over a row of tables.
 * CollectBattery works on the table at currentBatteryTable, and Advance moves that index on only
 * when the mask there has fallen below 1, so a partly filled table stays current for the next
 * delivery.
 */
#include "gameplay/interactables/BatteryBin.h"

#include <algorithm>

#include "gameplay/interactables/Battery.h"
#include "gameplay/interactables/BatteryTable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

namespace {
glm::vec3 PositionOf(const platform::Handle<platform::GameObject>& point, const platform::Transform& fallback) {
  return point ? point->transform().position() : fallback.position();
}
}  // namespace

void BatteryBin::Start() {
  // Going through SetColliderSize keeps halfSize in step: its z becomes 0.5.
  if (platform::BoxCollider* box = BoxCollider()) SetColliderSize({box->size.x, box->size.y, 1});
}

glm::vec3 BatteryBin::StartPos() const { return PositionOf(pipeStartPos, transform()); }
glm::vec3 BatteryBin::MidPos() const { return PositionOf(pipePos, transform()); }
glm::vec3 BatteryBin::EndPos() const { return PositionOf(pipeEndPos, transform()); }

// Null for an index out of range or an empty entry; CollectBattery then stops and the rest of that
// delivery is dropped.
BatteryTable* BatteryBin::Table(int index) const {
  if (index < 0 || index >= static_cast<int>(batteryTables.size())) return nullptr;
  return batteryTables[index].get();
}

void BatteryBin::Light(int index) {
  if (index >= 0 && index < static_cast<int>(batterys.size()) && batterys[index]) batterys[index]->SetActive(true);
}

// An opened table lights its mark and the next table becomes the current one (the last stays).
void BatteryBin::Advance() {
  BatteryTable* t = Table(currentBatteryTable);
  if (!t || t->maskValue >= 1) return;
  Light(currentBatteryTable);
  currentBatteryTable = std::min(currentBatteryTable + 1, static_cast<int>(batteryTables.size()) - 1);
}

void BatteryBin::CollectBattery(Battery* battery) {
  if (!battery || batteryTables.empty()) return;
  const int energy = battery->energyCollected();
  // The overflow counts are this delivery's own: a battery that does not overflow carries
  // nothing into the next table, whatever an earlier battery left over.
  batteryEnergyCount1 = batteryEnergyCount2 = 0;
  BatteryTable* t = Table(currentBatteryTable);
  if (!t) return;
  // Worked out before DecreaseMask, which changes the mask. With masks 3, 4 and 5 and an energy of
  // 9, the first overflow is 9 - 3 = 6, the second 6 - 4 = 2, and the third table gets 2.
  batteryEnergyCount1 = std::max(energy - t->maskValue, 0);
  t->DecreaseMask(energy);
  Advance();
  if (batteryEnergyCount1 > 0) {
    // Fetched again because Advance may have moved the index; at the last table it is the same
    // one, with its mask already lowered.
    t = Table(currentBatteryTable);
    if (!t) return;
    batteryEnergyCount2 = std::max(batteryEnergyCount1 - t->maskValue, 0);
    t->DecreaseMask(batteryEnergyCount1);
    Advance();
  }
  if (batteryEnergyCount2 > 0) {
    t = Table(currentBatteryTable);
    if (!t) return;
    t->DecreaseMask(batteryEnergyCount2);
    // The index is not moved here, so the next delivery starts at this table even if it has just
    // opened.
    if (t->maskValue < 1) Light(currentBatteryTable);
  }
}

void BatteryBin::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  pipeStartPos = map.Remap(pipeStartPos);
  pipePos = map.Remap(pipePos);
  pipeEndPos = map.Remap(pipeEndPos);
  for (auto& t : batteryTables) t = map.Remap(t);
  for (auto& b : batterys) b = map.Remap(b);
}

}  // namespace Brinehold::Skyvolt
