/*
 * Counts the shots on a battery as energy and hands the total to the upgrade. The filling shot and
 * a collector's contact both lead to SendOff, which starts the ride once. MoveToConveyor gathers
 * the pieces, then MoveIntoConveyor tweens their shared holder along z, and its callback delivers.
 * The count is read only at delivery, so the battery stays alive during the ride and removes
 * itself last.
 */
#include "gameplay/interactables/BatteryBreak.h"

#include <cmath>

#include "gameplay/Conveyor.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/BatteryUpgrade.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void BatteryBreak::Start() {
  // Once detached, the holder and the pieces in it are not scaled by the punch that each hit gives
  // the battery.
  if (batteryCollected) batteryCollected->transform().SetParent(nullptr, true);
  ADefender::Start();
}

void BatteryBreak::TakeHit(float) {
  if (IsFull()) return;
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBatteryImpactSound();
    sfx->Vibrate(false);
  }
  platform::Transform& t = transform();
  platform::DOKill(t);
  t.SetLocalScale(glm::vec3(1));
  platform::DOPunchScale(t, glm::vec3(0.1f), 0.2f, 10, 1);
  SpawnFragment();
  // The count before this hit is the light's index. With totalCollected 3, the third hit turns off
  // light 2, raises the count to 3 and breaks the battery. If there are fewer lights than cells,
  // later hits still count.
  if (projectileCollected >= 0 && projectileCollected < static_cast<int>(greenBatterys.size()) &&
      greenBatterys[projectileCollected])
    greenBatterys[projectileCollected]->SetActive(false);
  ++projectileCollected;
  if (!IsFull()) return;
  if (batteryObj) batteryObj->SetActive(false);
  if (breakEffect) breakEffect->SetActive(true);
  SendOff();
}

void BatteryBreak::OnCollected(ICollector*) {
  if (!IsInteractEnable()) return;  // already on its way
  SendOff();
}

void BatteryBreak::SendOff() {
  DisableInteract();
  // A second ride would deliver the same energy twice.
  if (sent_) return;
  sent_ = true;
  StartCoroutine(MoveToConveyor());
}

void BatteryBreak::SpawnFragment() {
  if (!batteryFragment) return;
  const glm::vec3 from = transform().position() + glm::vec3(0, 2, 0);
  platform::GameObject* piece = platform::Object::Instantiate(
      *batteryFragment, from, transform().rotation(), batteryCollected ? &batteryCollected->transform() : nullptr);
  if (!piece) return;
  batteryFragments.emplace_back(piece);
  const float dx = platform::Random::Range(-1.8f, 1.8f);
  const float dz = platform::Random::Range(0.8f, 1.8f);
  piece->transform().SetRotation(platform::QuatFromEuler({0, platform::Random::Range(0.0f, 180.0f), 0}));
  // The start point was raised by 2, so a battery at y 1 throws from y 3 and the piece lands at y
  // 1.2.
  platform::DOJump(piece->transform(), {from.x + dx, from.y - 2 + 0.2f, from.z - dz}, 4, 1, 0.3f);
}

platform::Routine BatteryBreak::MoveToConveyor() {
  DisableInteract();
  const glm::vec3 onBelt(Conveyor::BeltX(), 0.2f, transform().position().z + 6);
  for (auto& piece : batteryFragments) {
    if (!piece) continue;
    // The piece from the filling shot may still be in its 0.3 s throw, which would fight the new
    // jump.
    platform::DOKill(piece->transform());
    platform::DOJump(piece->transform(), onBelt, 2, 1, 0.6f).SetEase(platform::Ease::Linear);
  }
  // Outlasts the 0.6 s jumps, so the holder starts moving after the pieces have landed.
  co_await platform::WaitForSeconds(0.7f);
  MoveIntoConveyor();
}

void BatteryBreak::MoveIntoConveyor() {
  platform::Handle<BatteryBreak> self(this);
  auto deliver = [self] {
    if (!self) return;
    if (self->batteryCollected) {
      self->batteryCollected->SetActive(false);
      self->batteryCollected->transform().SetParent(&self->transform(), true);
    }
    // Must come before RemoveSelf, because CollectBattery reads the energy from this battery.
    if (BatteryUpgrade* upgrade = self->batteryUpgrade.get()) upgrade->CollectBattery(self.get());
    self->RemoveSelf();
  };
  if (!batteryCollected || !batteryUpgrade) {
    deliver();
    return;
  }
  const float z = transform().position().z;
  // Stopping 6 short makes up for the 6 added in MoveToConveyor. From z 40 to a StartPos z of 100,
  // the end is 94 and the distance 54; a belt speed of 3 gives 54 / 9 = 6 s.
  const float end = batteryUpgrade->StartPos().z - 6;
  // Fragments ride at three times the belt's speed.
  platform::DOMoveZ(batteryCollected->transform(), end, std::abs(z - end) / (Conveyor::BeltSpeed() * 3))
      .OnComplete(deliver);
}

void BatteryBreak::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  batteryUpgrade = map.Remap(batteryUpgrade);
  batteryObj = map.Remap(batteryObj);
  batteryFragment = map.Remap(batteryFragment);
  batteryCollected = map.Remap(batteryCollected);
  for (auto& g : greenBatterys) g = map.Remap(g);
  breakEffect = map.Remap(breakEffect);
  for (auto& f : batteryFragments) f = map.Remap(f);
}

}  // namespace Brinehold::Skyvolt
