// CoverObject: a cover on the road (a wall, a chained board). Shots wear it down by the base rule,
// except that a hit that would leave less than 1 health takes all of it; it then bursts and drops
// its cash. Every contact with the collector knocks the plane back, until the cover is gone.
#pragma once

#include "gameplay/interactables/ADefender.h"
#include "platform/tween/Tween.h"

namespace Brinehold::Skyvolt {

class CoverObject : public ADefender {
 public:
  platform::Handle<platform::GameObject> objVfx;     // shown on death
  platform::Handle<platform::GameObject> objObject;  // the cover's body; hidden on death
  platform::Tween hitAnim;                           // the body's shake, set up at first run, restarted per hit

  // Base first run, then sets up hitAnim on the body.
  void Start() override;
  // The base rule with all of the health when dmg would leave less than 1; then hitAnim restarts.
  void TakeHit(float dmg) override;
  // hitAnim stops; interaction off; body hidden, effect shown; "RemoveSelf" after 2 s.
  void OnDead() override;
  // A collector: BeDefense, on every contact.
  void OnInteract(IInteractable* other) override;

  // The damage a hit really deals: all of `health` when `health - dmg` < 1, else `dmg`.
  static float WearDown(float health, float dmg) { return health - dmg < 1 ? health : dmg; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
