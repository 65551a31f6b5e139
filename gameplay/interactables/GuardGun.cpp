/*
 * Runs a self-renewing timer that fires volleys of pooled shots, and beside it a short run along
 * the road that a hit sets off. Start registers the listeners and the shot pool; the start event
 * then opens the firing chain, and each LoopFire books the next until StopFire cancels it. Update
 * counts the running time down and sets the animation, while FixedUpdate moves the guard as long
 * as time is left.
 */
#include "gameplay/interactables/GuardGun.h"

#include "core/EventDispatcherExtension.h"
#include "core/Logs.h"
#include "core/PoolManager.h"
#include "data/GameData.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/ProjectileEnemy.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

namespace {
constexpr const char* kLoopFire = "LoopFire";
}

float GuardGun::FireInterval(int rate) {
  const GameData* data = GameData::Ins();
  // Without game data the factor comes from a default-built PlaneData. With a factor of 2, rate 4
  // gives 0.5 s; a rate of 0 or less gives IdleInterval and so never divides by zero.
  const float factor = data ? data->PlaneData.FireRateFactor : ::Brinehold::Skyvolt::PlaneData{}.FireRateFactor;
  return rate > 0 ? factor / static_cast<float>(rate) : IdleInterval;
}

ProjectileEnemy* GuardGun::PrepareShots(platform::GameObject* projectile, int range) {
  ProjectileEnemy* shot = projectile ? projectile->GetComponent<ProjectileEnemy>() : nullptr;
  if (!shot) {
    // The guard still blocks and takes hits; it just never fires.
    Zelk::Logs::LogError(projectile ? "[GuardGun] Shot template " + projectile->name() + " has no ProjectileEnemy"
                                    : std::string("[GuardGun] No shot template: the guard cannot fire"));
    return nullptr;
  }
  shot->SetFireRange(static_cast<float>(range));
  Zelk::PoolManager::Instance()->RegisterPool(&shot->gameObject(), ShotPoolSize);
  return shot;
}

void GuardGun::FireVolley(const std::vector<platform::Handle<platform::GameObject>>& muzzles,
                          ProjectileEnemy* shotTemplate, int shots, int dmg) {
  if (!shotTemplate) return;
  for (const auto& muzzle : muzzles) {
    if (!muzzle) continue;
    const glm::vec3 from = muzzle->transform().position();
    for (int j = 0; j < shots; ++j) {
      ProjectileEnemy* shot = Zelk::PoolManager::Instance()->Spawn<ProjectileEnemy>(
          shotTemplate, nullptr, from, glm::vec3(1), glm::quat(1, 0, 0, 0));
      if (!shot) continue;
      // Replaces the lifetime taken from the template and books the shot's removal anew: at a
      // motor speed of 20, the 10 metres last 0.5 s.
      shot->SetFireRange(ShotRange);
      shot->SetTarget(from + glm::vec3(0, 0, -ShotAim));
      // An odd count keeps its first shot straight, so three shots go sideways by 0, -0.3 and
      // +0.3. An even count fans them all: two go by +0.3 and -0.3.
      const float side = j % 2 == 0 ? ShotFan : -ShotFan;
      if (j > 0 || shots % 2 == 0)
        shot->SetTarget(shot->transform().position() + glm::vec3(side, 0, -ShotAim));
      shot->SetDamage(static_cast<float>(dmg), false);
    }
  }
}

void GuardGun::Patrol(platform::Transform& t, float step, float speed, int& dir, float leftX, float rightX) {
  if (!(leftX > 0 || rightX > 0)) return;
  glm::vec3 p = t.position();
  p.x += step * speed * static_cast<float>(dir);
  // x is not clamped and may pass the bound before dir turns: at speed 2 and a 0.02 s step, 2.48
  // becomes 2.52, then 2.48 again. Testing dir too keeps a guard that is still outside from
  // flipping back and forth.
  if (dir > 0 && p.x > rightX) dir = -1;
  else if (dir < 0 && p.x < leftX) dir = 1;
  t.SetPosition(p);
}

void GuardGun::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &GuardGun::OnStartGame, false);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(this, &GuardGun::OnGamePause, false);
  projectileTemplate = PrepareShots(projectile.get(), fireRange);
  ADefender::Start();
}

void GuardGun::OnStartGame() {
  isPlaying = true;
  StartFire(fireRate, damage);
}

void GuardGun::OnGamePause(EventDefine::OnGamePause e) { isPlaying = !e.isPause; }

void GuardGun::StartFire(int rate, int dmg) {
  fireRate = rate;
  damage = dmg;
  CancelInvoke(kLoopFire);  // one firing chain per guard
  Invoke(kLoopFire, FireInterval(fireRate), [this] { LoopFire(); });
}

void GuardGun::LoopFire() {
  // The chain stays alive when it cannot fire, so a pause or a zero rate is looked at again after
  // 1 s.
  float interval = IdleInterval;
  if (fireRate > 0 && isPlaying) {
    if (fireShot > 0) FireVolley(shootPoints, projectileTemplate.get(), fireShot, damage);
    interval = FireInterval(fireRate);
  }
  Invoke(kLoopFire, interval, [this] { LoopFire(); });
}

void GuardGun::StopFire() { CancelInvoke(kLoopFire); }

void GuardGun::TakeHit(float) {
  // GuardMove reads this flag too, through takeHit().
  _takeHit = true;
  Guard::TakeOneHit(*this);
}

void GuardGun::OnDead() {
  // LoopFire does not look at Dead, so without this the guard would go on shooting until its
  // removal.
  StopFire();
  Guard::Die(*this, mainObj.get(), blastEff.get());
}

void GuardGun::OnInteract(IInteractable* other) { Guard::Collide(other, collision); }

void GuardGun::ChangeState(GuardStates next) {
  state = next;
  if (anim) anim->SetBool("Run", state == GuardStates::Run);
}

void GuardGun::Update() {
  switch (state) {
    case GuardStates::Idle:
      if (_takeHit && timeMove > 0 && speed > 0) ChangeState(GuardStates::Run);
      break;
    case GuardStates::Run:
      if (timeMove > 0) timeMove -= platform::Time::deltaTime();
      if (timeMove <= 0) ChangeState(GuardStates::Idle);
      break;
  }
}

void GuardGun::FixedUpdate() {
  // Running goes on through a pause: only firing stops.
  if (_takeHit && timeMove > 0 && speed > 0) Move();
}

void GuardGun::Move() {
  const float step = platform::Time::fixedDeltaTime();
  platform::Transform& t = transform();
  Patrol(t, step, speed, dir, leftX, rightX);
  // Read again after Patrol, so that its sideways step is not overwritten.
  glm::vec3 p = t.position();
  p.z += speed * step;
  t.SetPosition(p);
}

void GuardGun::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  mainObj = map.Remap(mainObj);
  blastEff = map.Remap(blastEff);
  for (auto& muzzle : shootPoints) muzzle = map.Remap(muzzle);
  projectile = map.Remap(projectile);
  projectileTemplate = map.Remap(projectileTemplate);
  anim = map.Remap(anim);
}

}  // namespace Brinehold::Skyvolt
