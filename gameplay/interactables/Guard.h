// Guard: a guard standing on the road. It only blocks: every plane shot takes exactly 1 health,
// whatever the shot's damage, and its death drops its cash. Flying into it costs the plane 1 year
// and a knock-back, once. The shooting guards (GuardGun, GuardGunMoveable) share these rules.
#pragma once

#include "gameplay/interactables/ADefender.h"

namespace Brinehold::Skyvolt {

class Guard : public ADefender {
 public:
  static constexpr float RemoveDelay = 2;  // seconds from death to removal (the blast plays)

  platform::Handle<platform::GameObject> mainObj;   // the guard's body; hidden at death
  platform::Handle<platform::GameObject> blastEff;  // death effect; shown at death
  bool collision = false;                           // it has already hit the collector

  // One health per shot (dmg ignored).
  void TakeHit(float dmg) override;
  // Interaction off, body hidden, blast shown, "RemoveSelf" after 2 s.
  void OnDead() override;
  // A collector, the first time only: CollectYear(-1) and BeDefense on it, obstacle-impact sound.
  void OnInteract(IInteractable* other) override;

  // --- the rules all three guards share
  // Guard-impact sound, plain vibration, health -= 1; the first fall to 0 or below clamps it to 0,
  // marks it dead, runs OnDead and DropCash once; then redraw and punch.
  static void TakeOneHit(ADefender& guard);
  // The body goes, the blast shows, the interaction goes off and removal is scheduled.
  static void Die(ADefender& guard, platform::GameObject* body, platform::GameObject* blast);
  // The collision rule: only for a collector and only while `collision` is false, which it sets.
  static void Collide(IInteractable* other, bool& collision);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
