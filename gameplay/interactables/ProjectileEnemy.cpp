#include "gameplay/interactables/ProjectileEnemy.h"

#include <algorithm>

#include "core/PoolManager.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/ShotLooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace Brinehold::Skyvolt {

namespace {
constexpr const char* kRemoveSelf = "RemoveSelf";
}

RunFowardCtrl* ProjectileEnemy::Motor() {
  if (!_runForward) _runForward = GetComponent<RunFowardCtrl>();
  return _runForward.get();
}

void ProjectileEnemy::SetFireRange(float range) {
  RunFowardCtrl* motor = Motor();
  if (!motor || motor->Speed() <= 0) return;
  lifeTime = range / motor->Speed();
  // The guard sets the range right after the pool has handed the shot out and scheduled its
  // removal with the template's lifetime (or none, for a template of range 0): schedule it anew so
  // the new lifetime counts from the spawn.
  if (spawned_) {
    CancelInvoke(kRemoveSelf);
    const float left = lifeTime - static_cast<float>(platform::Time::timeAsDouble() - spawnedAt_);
    if (lifeTime > 0) Invoke(kRemoveSelf, std::max(left, 0.0f), [this] { RemoveSelf(); });
  }
}

void ProjectileEnemy::SetTarget(const glm::vec3& point) {
  RunFowardCtrl* motor = Motor();
  if (!motor) return;
  motor->SetTarget(point);
  if (motor->direction != glm::vec3(0)) transform().LookAt(transform().position() + motor->direction);
}

void ProjectileEnemy::SetDamage(float dmg, bool) { damage = dmg; }

void ProjectileEnemy::Attack(IDenfender*) { RunAnim(); }

void ProjectileEnemy::AttackPlayer(PlaneCtrl* plane) {
  if (plane) plane->TakeHit(damage);
}

void ProjectileEnemy::OnTriggerEnter(platform::Collider& other) {
  // Two contacts on one step (a plane and a table side by side) must not both count.
  if (!IsInteractEnable()) return;
  AttackPlayer(other.gameObject().GetComponent<PlaneCtrl>());
  RunAnim();
}

void ProjectileEnemy::RunAnim() {
  if (RunFowardCtrl* motor = Motor()) motor->SetAutoRun(false);
  DisableInteract();
  ShotLooks::ShowHit(bullet, breakEffect);
}

void ProjectileEnemy::RemoveSelf() {
  if (!gameObject().activeInHierarchy() || !enabled()) return;
  spawned_ = false;
  CancelInvoke(kRemoveSelf);
  Zelk::PoolManager::Instance()->Recycle(&gameObject());
}

void ProjectileEnemy::OnSpawnCallback() {
  CancelInvoke(kRemoveSelf);
  if (RunFowardCtrl* motor = Motor()) motor->SetAutoRun(true);
  EnableInteract();
  ShotLooks::ShowFlying(bullet, breakEffect);
  spawnedAt_ = platform::Time::timeAsDouble();
  spawned_ = true;
  if (lifeTime > 0) Invoke(kRemoveSelf, lifeTime, [this] { RemoveSelf(); });
}

void ProjectileEnemy::RemapReferences(const platform::CloneMap& map) {
  AAttacker::RemapReferences(map);
  bullet = map.Remap(bullet);
  breakEffect = map.Remap(breakEffect);
  _runForward = map.Remap(_runForward);
}

}  // namespace Brinehold::Skyvolt
