/*
 * Turns the three trigger callbacks into calls on the defender found on the touched object. Each
 * callback looks the IDenfender up afresh and passes the result on unchecked, so the null test
 * sits in StartAttack, Attacking and EndAttack; an override of one of these has to accept null
 * too.
 */
#include "gameplay/interactables/AAttackerContinuous.h"

#include "gameplay/interactables/IDenfender.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brinehold::Skyvolt {

void AAttackerContinuous::StartAttack(IDenfender* defender) {
  if (defender) defender->StartDefense();
}

void AAttackerContinuous::EndAttack(IDenfender* defender) {
  if (defender) defender->EndDefense();
}

void AAttackerContinuous::Attacking(IDenfender* defender) {
  if (defender) defender->TakeHit(damage);
}

void AAttackerContinuous::OnTriggerEnter(platform::Collider& other) {
  StartAttack(other.gameObject().GetComponent<IDenfender>());
}

void AAttackerContinuous::OnTriggerStay(platform::Collider& other) {
  Attacking(other.gameObject().GetComponent<IDenfender>());
}

void AAttackerContinuous::OnTriggerExit(platform::Collider& other) {
  EndAttack(other.gameObject().GetComponent<IDenfender>());
}

}  // namespace Brinehold::Skyvolt
