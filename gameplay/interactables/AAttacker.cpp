/*
 * Hands the shot's stored damage to the defender on the object that enters its trigger; Attack
 * ignores a missing defender.
 */
#include "gameplay/interactables/AAttacker.h"

#include "gameplay/interactables/IDenfender.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brinehold::Skyvolt {

// The base ignores the second argument and stores the amount unchanged.
void AAttacker::SetDamage(float dmg, bool) { damage = dmg; }

void AAttacker::Attack(IDenfender* defender) {
  if (defender) defender->TakeHit(damage);
}

void AAttacker::OnTriggerEnter(platform::Collider& other) { Attack(other.gameObject().GetComponent<IDenfender>()); }

}  // namespace Brinehold::Skyvolt
