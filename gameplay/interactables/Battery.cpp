/*
 * Counts hits into cells, then carries the battery to its bin through a chain of tweens. TakeHit
 * and OnCollected both lead to JumpToConveyor, and from there each stage is started when the one
 * before completes: jump, belt ride, pipe, delivery, removal. The callbacks hold a Handle instead
 * of `this` and stop if the battery is gone by then.
 */
#include "gameplay/interactables/Battery.h"

#include <cmath>

#include <fmt/format.h>

#include "gameplay/Conveyor.h"
#include "gameplay/interactables/BatteryBin.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Brinehold::Skyvolt {

void Battery::UpdateVisual() {
  if (valueText) valueText->text = fmt::format("{0}/{1}", projectileCollected, totalCollected);
}

void Battery::TakeHit(float) {
  if (IsFull()) return;
  platform::Transform& t = transform();
  // A punch may still be running from the previous shot. It is stopped and the scale reset first,
  // so that quick hits do not build on a half-punched scale.
  platform::DOKill(t);
  t.SetLocalScale(glm::vec3(1));
  platform::DOPunchScale(t, glm::vec3(0.1f), 0.2f, 10, 1);
  // The count before the increment is the index of the next cell: the first shot lights slot 0,
  // then the count becomes 1. Without a slot for that index the shot still counts, just with
  // nothing to light.
  if (projectileCollected >= 0 && projectileCollected < static_cast<int>(batterySlots.size()) &&
      batterySlots[projectileCollected])
    batterySlots[projectileCollected]->SetActive(true);
  ++projectileCollected;
  UpdateVisual();
  if (IsFull()) JumpToConveyor();
}

void Battery::OnCollected(ICollector*) { JumpToConveyor(); }

void Battery::JumpToConveyor() {
  // The enabled collider doubles as the once-only flag: the filling shot and a contact can both
  // arrive here, and the later one finds it off. A battery without a box collider does not leave
  // at all.
  if (!IsInteractEnable()) return;
  DisableInteract();
  platform::Transform& t = transform();
  platform::DOKill(t);
  const glm::vec3 landing(Conveyor::BeltX(), 0, t.position().z);
  platform::Handle<Battery> self(this);
  platform::DOJump(t, landing, 2, 1, JumpTime).OnComplete([self] {
    if (!self) return;
    self->transform().SetLocalScale(glm::vec3(0.4f));
    self->transform().SetRotation(platform::QuatFromEuler({90, 0, 0}));
    self->StartCoroutine(self->IEDropIntoConveyor());
  });
}

platform::Routine Battery::IEDropIntoConveyor() {
  DropIntoConveyor();
  co_await platform::WaitForSeconds(0.1f);
}

void Battery::DropIntoConveyor() {
  platform::Transform& t = transform();
  const float end = bin ? bin->StartPos().z : t.position().z;
  const glm::vec3 p = t.position();
  platform::DOMoveX(t, Conveyor::BeltX(), 0.1f);
  platform::Handle<Battery> self(this);
  // A battery rides at four times the belt's speed, so the delivery stays short on a long belt.
  const float ride = std::abs(p.z - end) / (Conveyor::BeltSpeed() * 4);
  // The ride along z waits for the height to be reached. With 24 m to cover and a belt speed of 3,
  // it takes 24 / 12 = 2 s.
  platform::DOMoveY(t, 0.5f, p.y / 15).OnComplete([self, end, ride] {
    if (!self) return;
    platform::DOMoveZ(self->transform(), end, ride).OnComplete([self] {
      if (self) self->MoveBatteryInUpgrade();
    });
  });
}

void Battery::MoveBatteryInUpgrade() {
  gameObject().SetActive(false);
  if (bin) transform().SetPosition(bin->MidPos());
  transform().SetRotation(platform::QuatFromEuler({0, 0, -90}));
  platform::Handle<Battery> self(this);
  platform::Tweens::DelayedCall(PipeDelay, [self] {
    if (!self) return;
    self->gameObject().SetActive(true);
    const float exitX = self->bin ? self->bin->EndPos().x : self->transform().position().x;
    platform::DOMoveX(self->transform(), exitX, PipeTime).OnComplete([self] {
      if (!self) return;
      self->gameObject().SetActive(false);
      platform::Tweens::DelayedCall(PipeDelay, [self] {
        if (!self) return;
        // Delivery comes before removal because the bin reads the cell count from this object. If
        // the bin is gone, the battery is removed undelivered.
        if (BatteryBin* b = self->bin.get()) b->CollectBattery(self.get());
        self->RemoveSelf();
      });
    });
  });
}

void Battery::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  valueText = map.Remap(valueText);
  for (auto& slot : batterySlots) slot = map.Remap(slot);
  bin = map.Remap(bin);
}

}  // namespace Brinehold::Skyvolt
