// ProjectileEnemy: a guard's shot, taken from the pool. It flies straight at its motor's speed
// until its lifetime runs out; whatever it touches first breaks it, and when that is a plane the
// plane group loses the shot's damage in years. Enemy shots never damage defenders.
#pragma once

#include <glm/glm.hpp>

#include "core/IPoolable.h"
#include "gameplay/interactables/AAttacker.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class PlaneCtrl;
class RunFowardCtrl;

class ProjectileEnemy : public AAttacker, public Zelk::IPoolable {
 public:
  float lifeTime = 2;                                  // seconds from spawn to recycling; <= 0: never
  platform::Handle<platform::GameObject> bullet;       // the visible shot; set in the template
  platform::Handle<platform::GameObject> breakEffect;  // shown when it breaks; set in the template
  platform::Handle<RunFowardCtrl> _runForward;         // its motor, looked up on first use

  // lifeTime = range / motor speed (no cap). On a shot in flight the removal is rescheduled, still
  // counted from the moment it was spawned. A motionless motor leaves the lifetime as it is.
  void SetFireRange(float range);
  // Aims the motor at a world point.
  void SetTarget(const glm::vec3& point);
  void SetDamage(float dmg, bool isSuper) override;
  // Only breaks the shot: enemy shots do not hurt defenders.
  void Attack(IDenfender* defender) override;
  // A plane (may be null): PlaneCtrl::TakeHit(damage).
  void AttackPlayer(PlaneCtrl* plane);
  // Motor off, interaction off, bullet hidden, break effect shown; the pool takes it back when its
  // lifetime runs out.
  void RunAnim();
  // Back to the pool, only while active and enabled.
  void RemoveSelf() override;
  // Motor and interaction on, bullet shown with its trail cleared, break effect hidden, removal
  // scheduled after lifeTime.
  void OnSpawnCallback() override;
  void OnRecycleCallback() override {}
  // Hits a plane it touches, then breaks, whatever it touched.
  void OnTriggerEnter(platform::Collider& other) override;

  RunFowardCtrl* Motor();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  double spawnedAt_ = 0;  // game time of the last spawn
  bool spawned_ = false;   // out of the pool (flying or broken)
};

}  // namespace Brinehold::Skyvolt
