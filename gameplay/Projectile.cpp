/*
 * Runs a pooled shot through its cycle: OnSpawnCallback arms it, Attack or the lifetime timer ends
 * it, and RemoveSelf recycles it. The flight timer and the break timer share one invoke name, so
 * each stage cancels the pending one before setting its own.
 */
#include "gameplay/Projectile.h"

#include <algorithm>
#include <cmath>

#include "core/PoolManager.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/ShotLooks.h"
#include "gameplay/interactables/IDenfender.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

namespace {
constexpr const char* kRemoveSelf = "RemoveSelf";
}

RunFowardCtrl* Projectile::Motor() {
  if (!_runForward) _runForward = GetComponent<RunFowardCtrl>();
  return _runForward.get();
}

void Projectile::SetFireRange(float range) {
  RunFowardCtrl* motor = Motor();
  float speed = motor ? motor->Speed() : 0;
  // A motionless shot would live forever by the formula; the cap holds it to one second.
  lifeTime = speed > 0 ? std::min(range / speed, MaxLifeTime) : MaxLifeTime;
  // Before a spawn only lifeTime is stored, and OnSpawnCallback uses it. In flight, a new lifetime
  // of 0.75 s on a shot 0.5 s old leaves 0.25 s; one already outlived is clamped to zero.
  if (flying_ && IsInvoking(kRemoveSelf)) {
    CancelInvoke(kRemoveSelf);
    float left = lifeTime - static_cast<float>(platform::Time::timeAsDouble() - spawnedAt_);
    Invoke(kRemoveSelf, std::max(left, 0.0f), [this] { RemoveSelf(); });
  }
}

void Projectile::SetTarget(const glm::vec3& point) {
  RunFowardCtrl* motor = Motor();
  if (!motor) return;
  motor->SetTarget(point);
  // A zero direction gives LookAt nothing to face, so the shot keeps its rotation.
  if (motor->direction != glm::vec3(0)) transform().LookAt(transform().position() + motor->direction);
}

void Projectile::SetDamage(float dmg, bool) { damage = std::trunc(dmg); }

void Projectile::Attack(IDenfender* defender) {
  if (!defender) return;
  AAttacker::Attack(defender);
  RunAnim();
}

void Projectile::RunAnim() {
  flying_ = false;
  if (RunFowardCtrl* motor = Motor()) motor->SetAutoRun(false);
  DisableInteract();
  ShotLooks::ShowHit(bullet, breakEffect);
  // Drops the flight timer, which could otherwise recycle the shot before its break effect has
  // played out.
  CancelInvoke(kRemoveSelf);
  Invoke(kRemoveSelf, BreakEffectTime, [this] { RemoveSelf(); });
}

void Projectile::RemoveSelf() {
  flying_ = false;
  CancelInvoke(kRemoveSelf);
  Zelk::PoolManager::Instance()->Recycle(&gameObject());
}

void Projectile::OnSpawnCallback() {
  // Clears a removal left from an earlier use of the same pooled object.
  CancelInvoke(kRemoveSelf);
  if (RunFowardCtrl* motor = Motor()) motor->SetAutoRun(true);
  EnableInteract();
  ShotLooks::ShowFlying(bullet, breakEffect);
  spawnedAt_ = platform::Time::timeAsDouble();
  flying_ = true;
  if (lifeTime > 0) Invoke(kRemoveSelf, lifeTime, [this] { RemoveSelf(); });
}

void Projectile::RemapReferences(const platform::CloneMap& map) {
  AAttacker::RemapReferences(map);
  bullet = map.Remap(bullet);
  breakEffect = map.Remap(breakEffect);
  _runForward = map.Remap(_runForward);
}

}  // namespace Brinehold::Skyvolt
