// PunchingBag: a bag hanging over the road. It wears down like a CoverObject (a hit that would
// leave less than 1 health takes all of it), swells and wobbles on every hit, and knocks the plane
// back on every contact until it bursts.
#pragma once

#include "gameplay/interactables/ADefender.h"

namespace Brinehold::Skyvolt {

class PunchingBag : public ADefender {
 public:
  platform::Handle<platform::GameObject> mainObj;   // the bag; hidden on death
  platform::Handle<platform::GameObject> blastEff;  // shown on death

  void TakeHit(float dmg) override;
  // Interaction off; bag hidden, blast shown; "RemoveSelf" after 2 s.
  void OnDead() override;
  // A collector: BeDefense, on every contact.
  void OnInteract(IInteractable* other) override;
  // Stops its animations, scale (1.2, 1.2, 1.2), punch by 0.12 over 0.2 s.
  void RunTakeHitAnim();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
