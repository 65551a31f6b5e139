/*
 * Spreads each delivered battery's energy over three displays that run at their own pace.
 * CollectBattery changes the table masks at once, while the boxes light after the pipe run and the
 * curtain closes step by step in a coroutine. The callbacks hold a handle to this object and stop
 * if it is gone. Start must run before the first delivery, because curtainStep depends on the full
 * masks.
 */
#include "gameplay/interactables/BatteryUpgrade.h"

#include <algorithm>

#include "gameplay/interactables/BatteryBreak.h"
#include "gameplay/interactables/BatteryTable.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Brinehold::Skyvolt {

void BatteryUpgrade::Start() {
  if (platform::BoxCollider* box = BoxCollider()) SetColliderSize({box->size.x, box->size.y, 1});
  // Two tables with masks of 6 give a total of 12 and a step of 1/12. With no energy to collect,
  // the step stays 0.
  int total = 0;
  for (auto& t : batteryTables)
    if (t) total += t->maskValue;
  if (total > 0) curtainStep = 1.0f / static_cast<float>(total);
}

glm::vec3 BatteryUpgrade::StartPos() const {
  return upgradePos ? upgradePos->transform().position() : transform().position();
}

BatteryTable* BatteryUpgrade::Table(int index) const {
  if (index < 0 || index >= static_cast<int>(batteryTables.size())) return nullptr;
  return batteryTables[index].get();
}

void BatteryUpgrade::CollectBattery(BatteryBreak* battery) {
  if (!battery) return;
  const int energy = battery->energyCollected();
  BatteryMoveAnim(energy);
  batteryCollected += energy;
  if (BatteryTable* t = Table(currentBatteryTable)) {
    t->DecreaseMask(batteryCollected);
    if (t->maskValue <= 0) {
      // A mask of 6 that receives 8 ends at -2, so 2 passes on and a next mask of 6 drops to 4.
      const int overflow = -t->maskValue;
      // The index stops at the last table. Overflow from that table returns to it and changes
      // nothing, since its mask is no longer above 0.
      currentBatteryTable = std::min(currentBatteryTable + 1, static_cast<int>(batteryTables.size()) - 1);
      if (BatteryTable* next = Table(currentBatteryTable)) next->DecreaseMask(overflow);
    }
  }
  batteryCollected = 0;
  if (curtainScale > 0 && energy > 0) StartCoroutine(IECurtainAnim(energy));
}

void BatteryUpgrade::BatteryMoveAnim(int energy) {
  pipeNuclearAnim.Restart();
  platform::Handle<BatteryUpgrade> self(this);
  // The energy is copied into the callback because the battery removes itself right after
  // delivery, before the boxes light.
  auto light = [self, energy] {
    if (!self) return;
    self->currentBatteryBox += energy;
    self->LightBoxes();
  };
  if (!batteryMove) {
    // Without a moving battery there is no 0.5 s run to wait for, only the short delay.
    platform::Tweens::DelayedCall(0.2f, light);
    return;
  }
  platform::Transform& mover = batteryMove->transform();
  platform::DOKill(mover);
  batteryMove->SetActive(true);
  const float endX = batteryEndPos ? batteryEndPos->transform().position().x : mover.position().x;
  platform::DOMoveX(mover, endX, 0.5f).OnComplete([self, light] {
    if (!self || !self->batteryMove) return;
    self->batteryMove->SetActive(false);
    // Put back at the start while hidden, ready for the next delivery.
    if (self->batteryStartPos) self->batteryMove->transform().SetPosition(self->batteryStartPos->transform().position());
    platform::Tweens::DelayedCall(0.2f, light);
  });
}

// Sets every box from the running total, so a total of 3 lights indexes 0 to 2 and energy beyond
// the last box does no harm.
void BatteryUpgrade::LightBoxes() {
  for (auto* list : {&batterys, &batterysLight})
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i]) (*list)[i]->SetActive(static_cast<int>(i) < currentBatteryBox);
}

platform::Routine BatteryUpgrade::IECurtainAnim(int energy) {
  // Two deliveries may close the curtain at once, and more energy may come than the tables hold:
  // the curtain stops shut, never past it (a negative scale draws it mirrored).
  while (energy > 0 && curtainScale > 0) {
    // The scale is lowered before its tween starts, so overlapping coroutines continue from one
    // shared value. With a step of 1/12, 3 units take it from 1 to 0.75.
    curtainScale = std::max(0.0f, curtainScale - curtainStep);
    // Steps of 1 / total mask in floats leave a crumb after the last unit: that is shut too.
    if (curtainScale < curtainStep * 0.5f) curtainScale = 0;
    --energy;
    if (curtain) {
      platform::Transform& c = curtain->transform();
      // Another delivery's step may still be running on the same curtain.
      platform::DOKill(c);
      platform::Handle<BatteryUpgrade> self(this);
      platform::DOScaleX(c, curtainScale, CurtainStepTime).OnUpdate([self] {
        if (self && self->curtainDrager && self->curtainDragerSlot)
          self->curtainDrager->transform().SetPosition(self->curtainDragerSlot->transform().position());
      });
    }
    co_await platform::WaitForSeconds(CurtainStepWait);
  }
}

void BatteryUpgrade::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  upgradePos = map.Remap(upgradePos);
  for (auto& t : batteryTables) t = map.Remap(t);
  for (auto* list : {&batterys, &batterysLight})
    for (auto& b : *list) b = map.Remap(b);
  batteryMove = map.Remap(batteryMove);
  curtain = map.Remap(curtain);
  curtainDrager = map.Remap(curtainDrager);
  curtainDragerSlot = map.Remap(curtainDragerSlot);
  batteryStartPos = map.Remap(batteryStartPos);
  batteryEndPos = map.Remap(batteryEndPos);
}

}  // namespace Brinehold::Skyvolt
