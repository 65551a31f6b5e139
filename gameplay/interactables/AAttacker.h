// AAttacker: a shot. When another collider enters its trigger it attacks that object's defender
// (none: the shot passes on, e.g. through cash or a group's box).
#pragma once

#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/IAttacker.h"

namespace Brinehold::Skyvolt {

class AAttacker : public AInteractable, public IAttacker {
 public:
  float damage = 0;  // damage per hit; default 0

  float Damage() const override { return damage; }
  void SetDamage(float dmg, bool isSuper) override;
  // Base: defender->TakeHit(damage) when there is one.
  void Attack(IDenfender* defender) override;
  // Attack(the other object's IDenfender, possibly none).
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Brinehold::Skyvolt
