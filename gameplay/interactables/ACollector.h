// ACollector: the plane group and the drone group. Touching an interactable calls its OnInteract
// and then, when it is also collectable, its OnCollected, on the same contact.
// The base collects cash (balance and the run's statistics) and ignores everything else.
#pragma once

#include <cstdint>

#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/ICollector.h"

namespace Brinehold::Skyvolt {

class ACollector : public AInteractable, public ICollector {
 public:
  // Balance = CurrentCash + value (with the counting effect); the run's CashCollected += value.
  void CollectCash(uint64_t value) override;
  // InteractWith(other).
  void OnTriggerEnter(platform::Collider& other) override;
  void CollectBullet(int value) override {}
  void CollectDamage(float value) override {}
  void CollectFireRate(float value) override {}
  void CollectFireRange(float value) override {}
  void CollectYear(float value) override {}
  void CollectDouble() override {}
  void CollectSuperPower() override {}
  void BeDefense() override {}
  void EndGame(bool win) override {}

  // The contact rule: the other object's IInteractable gets OnInteract(this), then, if that same
  // component is an ICollectable, OnCollected(this). Nothing for a null collider or no interactable.
  void InteractWith(platform::Collider* other);
};

}  // namespace Brinehold::Skyvolt
