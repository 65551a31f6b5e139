// Projectile: a plane's shot. Taken from the pool, it flies straight at its motor's speed for
// lifeTime seconds (at most 1 s whatever its range), hits the first defender it meets (the hit
// hides the bullet, shows the break effect for 2 s) and goes back to the pool. A shot that meets
// no defender flies on.
#pragma once

#include <glm/glm.hpp>

#include "core/IPoolable.h"
#include "gameplay/interactables/AAttacker.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class RunFowardCtrl;

class Projectile : public AAttacker, public Zelk::IPoolable {
 public:
  static constexpr float MaxLifeTime = 1;      // seconds: cap of a shot's lifetime
  static constexpr float BreakEffectTime = 2;  // seconds the break effect shows before recycling

  float lifeTime = 2;                                   // seconds before the shot is taken back
  platform::Handle<platform::GameObject> bullet;        // the visible shot; set in the template
  platform::Handle<platform::GameObject> breakEffect;   // impact effect; set in the template
  platform::Handle<RunFowardCtrl> _runForward;          // its motor, looked up on first use

  // lifeTime = min(range / motor speed, 1). On a shot in flight the removal is rescheduled so that
  // the new lifetime counts from the moment it was spawned.
  void SetFireRange(float range);
  // Aims the motor at a world point.
  void SetTarget(const glm::vec3& point);
  // damage = dmg truncated to an integer.
  void SetDamage(float dmg, bool isSuper) override;
  // A defender: hit it, then break. No defender: nothing, the shot flies on.
  void Attack(IDenfender* defender) override;
  // Motor off, contacts off, bullet hidden, break effect shown, recycled after 2 s.
  void RunAnim();
  // Back to the pool.
  void RemoveSelf() override;

  void OnSpawnCallback() override;
  void OnRecycleCallback() override {}

  RunFowardCtrl* Motor();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  double spawnedAt_ = 0;  // game time of the last spawn
  bool flying_ = false;   // spawned and not yet broken
};

}  // namespace Brinehold::Skyvolt
