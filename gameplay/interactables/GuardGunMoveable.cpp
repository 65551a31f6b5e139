/*
 * Patrols sideways and fires volleys while the run is on, borrowing the interval, volley and
 * patrol code of GuardGun and the hit rules of Guard. Start has to come first, as it adds the
 * listeners that set isPlaying, and that flag gates firing, moving and leaving Idle. FixedUpdate
 * moves the guard by dir, while Update works out state from the position, and state serves only to
 * choose animator triggers.
 */
#include "gameplay/interactables/GuardGunMoveable.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/ProjectileEnemy.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

namespace {
constexpr const char* kLoopFire = "LoopFire";
}

void GuardGunMoveable::Awake() {
  _moveLeft = platform::Animator::StringToHash("MoveLeft");
  _moveRight = platform::Animator::StringToHash("MoveRight");
}

void GuardGunMoveable::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &GuardGunMoveable::OnStartGame, false);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(this, &GuardGunMoveable::OnGamePause, false);
  // Taken before the patrol can begin, since moving waits for isPlaying; Update compares x with it
  // to leave Idle.
  _pos = transform().position();
  projectileTemplate = GuardGun::PrepareShots(projectile.get(), fireRange);
  ADefender::Start();
}

void GuardGunMoveable::OnStartGame() {
  isPlaying = true;
  StartFire(fireRate, damage);
}

void GuardGunMoveable::OnGamePause(EventDefine::OnGamePause e) { isPlaying = !e.isPause; }

void GuardGunMoveable::StartFire(int rate, int dmg) {
  fireRate = rate;
  damage = dmg;
  // A second start replaces the pending volley; otherwise two chains would each rebook themselves
  // and double the rate.
  CancelInvoke(kLoopFire);
  Invoke(kLoopFire, GuardGun::FireInterval(fireRate), [this] { LoopFire(); });
}

void GuardGunMoveable::LoopFire() {
  float interval = GuardGun::IdleInterval;
  if (fireRate > 0 && isPlaying) {
    if (fireShot > 0) GuardGun::FireVolley(shootPoints, projectileTemplate.get(), fireShot, damage);
    interval = GuardGun::FireInterval(fireRate);
  }
  Invoke(kLoopFire, interval, [this] { LoopFire(); });
}

void GuardGunMoveable::StopFire() { CancelInvoke(kLoopFire); }

void GuardGunMoveable::TakeHit(float) { Guard::TakeOneHit(*this); }

void GuardGunMoveable::OnDead() {
  StopFire();
  Guard::Die(*this, mainObj.get(), blastEff.get());
}

void GuardGunMoveable::OnInteract(IInteractable* other) { Guard::Collide(other, collision); }

void GuardGunMoveable::ChangeState(GuardStates next) {
  state = next;
  if (!anim) return;
  // A trigger is a one-time pulse, so Update calls this on a change of state and not on every
  // frame.
  if (state == GuardStates::MoveLeft) anim->SetTrigger(_moveLeft);
  if (state == GuardStates::MoveRight) anim->SetTrigger(_moveRight);
}

void GuardGunMoveable::Update() {
  const float x = transform().position().x;
  switch (state) {
    case GuardStates::Idle:
      if (!isPlaying) break;
      if (x > _pos.x && speed > 0) ChangeState(GuardStates::MoveLeft);
      if (state == GuardStates::Idle && x < _pos.x && speed > 0) ChangeState(GuardStates::MoveRight);
      break;
    case GuardStates::MoveLeft:
      // Patrol lets x pass the bound before it turns, and this strict test depends on that:
      // clamping x to rightX there would leave the state unchanged.
      if (x > rightX) ChangeState(GuardStates::MoveRight);
      break;
    case GuardStates::MoveRight:
      if (x < leftX) ChangeState(GuardStates::MoveLeft);
      break;
  }
}

void GuardGunMoveable::FixedUpdate() {
  // A pause halts the patrol too, unlike the run of GuardGun.
  if (speed > 0 && isPlaying) Move();
}

void GuardGunMoveable::Move() {
  GuardGun::Patrol(transform(), platform::Time::fixedDeltaTime(), speed, dir, leftX, rightX);
}

void GuardGunMoveable::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  mainObj = map.Remap(mainObj);
  blastEff = map.Remap(blastEff);
  for (auto& muzzle : shootPoints) muzzle = map.Remap(muzzle);
  projectile = map.Remap(projectile);
  projectileTemplate = map.Remap(projectileTemplate);
  anim = map.Remap(anim);
}

}  // namespace Brinehold::Skyvolt
