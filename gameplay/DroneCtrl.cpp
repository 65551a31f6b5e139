/*
 * Runs one drone: Setup stores the record and registers a shot pool, LoopFire spawns shots from
 * that pool and reschedules itself, and IEAppear plays the entrance. Setup has to come before
 * LoopFire, because without a projectile template FireFrom does nothing. Pools are counted per
 * template across all drones through PoolUsers, and OnDestroy stops the fire and gives up this
 * drone's share.
 */
#include "gameplay/DroneCtrl.h"

#include <unordered_map>

#include "core/PoolManager.h"
#include "data/GameData.h"
#include "gameplay/Projectile.h"
#include "gameplay/SFX.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Templates.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

namespace {
// Invoke and CancelInvoke find the pending volley by this key, so both must use the same one.
constexpr const char* kLoopFire = "LoopFire";

// Drones sharing a projectile template share its pool: a replaced drone is destroyed at the end of
// the frame in which its successor registered the same pool, so the pool is given up only by its
// last user (otherwise the new drone's first volley would be recycled in flight).
std::unordered_map<uint64_t, int>& PoolUsers() {
  static std::unordered_map<uint64_t, int> users;
  return users;
}

float FireRateFactor() {
  const GameData* data = GameData::Ins();
  return data ? data->PlaneData.FireRateFactor : ::Brinehold::Skyvolt::PlaneData{}.FireRateFactor;
}
}  // namespace

void DroneCtrl::Setup(const DroneInfo& info) {
  data = info;
  if (levelText) levelText->text = std::to_string(info.level + 1);
  if (info.projectTile.empty()) return;
  platform::GameObject* shot = platform::Templates::Load(info.projectTile);
  Projectile* proto = shot ? shot->GetComponent<Projectile>() : nullptr;
  if (!proto) {
    Zelk::Logs::LogError("[DroneCtrl] No projectile template " + info.projectTile);
    return;
  }
  projectileTemplate = proto;
  proto->SetFireRange(info.fireRange);
  ReleasePool();
  Zelk::PoolManager::Instance()->RegisterPool(shot, ShotPoolSize);
  pooledTemplate_ = shot->GetInstanceID();
  // When a drone replaces one with the same projectile, the count goes from 1 to 2, and the old
  // drone's OnDestroy brings it back to 1, so the pool stays.
  ++PoolUsers()[pooledTemplate_];
}

void DroneCtrl::ReleasePool() {
  if (!pooledTemplate_) return;
  auto& users = PoolUsers();
  const uint64_t id = pooledTemplate_;
  // Zero means no pool is held; clearing it first keeps a second call from lowering the count
  // twice.
  pooledTemplate_ = 0;
  if (--users[id] > 0) return;
  users.erase(id);
  if (Projectile* proto = projectileTemplate.get())
    if (Zelk::PoolManager::Initialized()) Zelk::PoolManager::Instance()->UnRegisterPool(&proto->gameObject());
}

void DroneCtrl::OnDestroy() {
  StopFire();
  ReleasePool();
}

void DroneCtrl::FireFrom(size_t muzzle) {
  // A doubled drone with only one shoot point gets past this check for muzzle 0 alone and keeps
  // firing single shots.
  if (muzzle >= shootPoints.size() || !shootPoints[muzzle] || !projectileTemplate) return;
  const glm::vec3 from = shootPoints[muzzle]->transform().position();
  Projectile* shot = Zelk::PoolManager::Instance()->Spawn<Projectile>(projectileTemplate.get(), nullptr, from,
                                                                      glm::vec3(1), glm::quat(1, 0, 0, 0));
  if (!shot) return;
  // Set on every spawn, because pooled shots are reused and the template's range may since have
  // been changed by another drone.
  shot->SetFireRange(data.fireRange);
  shot->SetTarget(from + glm::vec3(0, 0, ShotAim));
  shot->SetDamage(static_cast<float>(damage), false);
}

void DroneCtrl::LoopFire() {
  // While the drone cannot fire the chain stays alive at this interval, so firing resumes within a
  // second of isPlaying or fireRate allowing it.
  float interval = IdleInterval;
  if (fireRate > 0 && isPlaying) {
    if (SFX* sfx = SFX::Instance()) sfx->PlayDroneShootingSound();
    FireFrom(0);
    if (isDouble) FireFrom(1);
    // With a factor of 10 and a fire rate of 4 the next volley comes after 2.5 s; the check above
    // keeps the divisor above zero.
    interval = FireRateFactor() / static_cast<float>(fireRate);
  }
  CancelInvoke(kLoopFire);  // one firing chain per drone
  Invoke(kLoopFire, interval, [this] { LoopFire(); });
}

void DroneCtrl::StopFire() { CancelInvoke(kLoopFire); }

void DroneCtrl::Start() { StartCoroutine(IEAppear()); }

platform::Routine DroneCtrl::IEAppear() {
  if (!graphic) co_return;
  // Attached before the body shrinks to nothing, so the text grows along with it.
  if (levelText) levelText->transform().SetParent(&graphic->transform(), true);
  if (appearVfx) {
    appearVfx->gameObject().SetActive(true);
    appearVfx->Play();
  }
  platform::Transform& body = graphic->transform();
  body.SetLocalScale(glm::vec3(0));
  platform::DOKill(body);
  co_await platform::WaitForSeconds(0.2f);
  // The body may have been destroyed during the wait.
  if (!graphic) co_return;
  // Read before the bob starts: a body resting at height 1 swings between 1 and 1.2.
  const float y = body.localPosition().y + 0.2f;
  platform::DOLocalRotate(body, glm::vec3(0, 360, 0), 2);
  platform::Handle<DroneCtrl> self(this);
  platform::DOScale(body, glm::vec3(1), 0.3f).SetEase(platform::Ease::OutBack).OnComplete([self, y] {
    if (!self || !self->graphic) return;
    if (self->appearVfx) self->appearVfx->gameObject().SetActive(false);
    platform::DOLocalMoveY(self->graphic->transform(), y, 1)
        .SetEase(platform::Ease::OutBack)
        .SetLoops(-1, platform::LoopType::Yoyo);
  });
}

void DroneCtrl::RemapReferences(const platform::CloneMap& map) {
  for (auto& p : shootPoints) p = map.Remap(p);
  animator = map.Remap(animator);
  levelText = map.Remap(levelText);
  graphic = map.Remap(graphic);
  appearVfx = map.Remap(appearVfx);
  projectileTemplate = map.Remap(projectileTemplate);
}

}  // namespace Brinehold::Skyvolt
