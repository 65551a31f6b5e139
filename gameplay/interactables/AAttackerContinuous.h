// AAttackerContinuous: an attacker that hurts for as long as it touches: StartDefense on enter,
// TakeHit(damage) every physics step while inside, EndDefense on exit.
#pragma once

#include "gameplay/interactables/AAttacker.h"

namespace Brinehold::Skyvolt {

class AAttackerContinuous : public AAttacker {
 public:
  virtual void StartAttack(IDenfender* defender);  // defender->StartDefense()
  virtual void EndAttack(IDenfender* defender);    // defender->EndDefense()
  virtual void Attacking(IDenfender* defender);    // defender->TakeHit(damage)

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) final;
  void OnTriggerExit(platform::Collider& other) final;
};

}  // namespace Brinehold::Skyvolt
