/*
 * Fires a plane's volleys, animates its model and passes its hits up to the MachineCollector above
 * it. Init comes first: it fills data, sets isPlaying and finds the projectile template, without
 * which FireVolley does nothing. LoopFire then reschedules itself and reads data afresh each time,
 * so a bonus added in between counts from the next volley. Turns and shakes share the one routine
 * id animation_, so starting either goes through StopAnimations. A table shared by all planes
 * counts the users of each shot pool, and ReleasePool takes this plane out of it.
 */
#include "gameplay/PlaneCtrl.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <unordered_map>

#include "core/Logs.h"
#include "core/PoolManager.h"
#include "data/GameData.h"
#include "gameplay/LevelStats.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/Projectile.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

namespace {

constexpr const char* kLoopFire = "LoopFire";

// Live planes per projectile template (by the template's instance id, unique in the process).
std::unordered_map<uint64_t, int>& PoolUsersTable() {
  static std::unordered_map<uint64_t, int> users;
  return users;
}

// Falls back to a default-built PlaneData while there is no GameData, so the bounds can be read at
// any time.
const PlaneData& Bounds() {
  static const PlaneData defaults;
  const GameData* game = GameData::Ins();
  return game ? game->PlaneData : defaults;
}

// Maps progress 0..1 to eased progress that starts at 0 and ends at 1. OutSine is fast first: t
// 0.5 already gives about 0.71.
float Eased(PlaneCtrl::Ease ease, float t) {
  switch (ease) {
    case PlaneCtrl::Ease::Linear:
      return t;
    case PlaneCtrl::Ease::OutSine:
      return std::sin(t * 1.5707964f);
    case PlaneCtrl::Ease::InBounce: {
      // In-bounce is the out-bounce curve run backwards.
      float u = 1 - t, b;
      constexpr float n = 7.5625f, d = 2.75f;
      if (u < 1 / d) b = n * u * u;
      else if (u < 2 / d) { u -= 1.5f / d; b = n * u * u + 0.75f; }
      else if (u < 2.5f / d) { u -= 2.25f / d; b = n * u * u + 0.9375f; }
      else { u -= 2.625f / d; b = n * u * u + 0.984375f; }
      // At t 0, u is 1 and the last branch makes b 1, so the result is 0; at t 1, u and b are 0
      // and the result is 1.
      return 1 - b;
    }
  }
  return t;
}

// std::clamp needs its upper limit to be no lower than its lower one, so a bound under 1 is raised
// to 1, and the stat is then 1.
float Clamp1(float value, float bound) { return std::clamp(value, 1.0f, std::max(bound, 1.0f)); }

}  // namespace

void PlaneCtrl::Init(const PlaneInfo& info, bool isEndGameCheckPoint) {
  IsEndGameCheckPoint = isEndGameCheckPoint;
  data = info;
  if (boxCollider) boxCollider->isTrigger = true;
  isPlaying = true;

  Projectile* shot = nullptr;
  if (platform::GameObject* prefab = platform::Templates::Load(info.projectTileModel))
    shot = prefab->GetComponent<Projectile>();
  if (!shot) {
    Zelk::Logs::LogError("[PlaneCtrl] Plane " + std::to_string(info.level) + ": no projectile template \"" +
                         info.projectTileModel + "\"; it cannot fire");
    // ReleasePool reaches the pool through projectileTemplate, so here it has to run before the
    // handle is cleared.
    ReleasePool();
    projectileTemplate = nullptr;
    return;
  }
  projectileTemplate = shot;
  // This sets the range on the shared template itself; FireVolley later gives each spawned shot
  // the plane's own data.fireRange.
  shot->SetFireRange(data.fireRange + Zelk::UserData::FireRangeAdded());
  uint64_t id = shot->gameObject().GetInstanceID();
  // A repeated Init with the same template must not count this plane twice, or the count would
  // never come back to zero.
  if (pooledTemplate_.id != id) {
    ReleasePool();
    pooledTemplate_.id = id;
    ++PoolUsersTable()[id];
  }
  Zelk::PoolManager::Instance()->RegisterPool(&shot->gameObject(), ShotPoolSize);
}

// The sum is clamped on each call, so what goes over the bound is lost: with a bound of 10, 9 + 3
// gives 10, and a later -2 gives 8, not 10.
void PlaneCtrl::AddFireRate(float v) { data.fireRate = Clamp1(data.fireRate + v, Bounds().MaxFireRate); }
void PlaneCtrl::AddFireRange(float v) { data.fireRange = Clamp1(data.fireRange + v, Bounds().MaxFireRange); }
void PlaneCtrl::AddDamage(float v) { data.damage = Clamp1(data.damage + v, Bounds().MaxDamage); }
void PlaneCtrl::AddYear(float v) {
  data.year = Clamp1(data.year + v, static_cast<float>(Bounds().MaxYear));
}

void PlaneCtrl::LoopFire() {
  // One chain per plane: a fresh start replaces the pending volley instead of adding a second chain.
  CancelInvoke(kLoopFire);
  // A plane that cannot fire keeps its chain alive and looks again after this interval, so firing
  // resumes without a new StartFire.
  float interval = IdleFireInterval;
  if (data.fireRate > 0 && isPlaying) {
    FireVolley();
    // A FireRateFactor of 60 and a fireRate of 120 would give 0.5 s. The division is reached only
    // with a rate above 0.
    interval = Bounds().FireRateFactor / data.fireRate;
  }
  Invoke(kLoopFire, interval, [this] { LoopFire(); });
}

void PlaneCtrl::StopFire() { CancelInvoke(kLoopFire); }

bool PlaneCtrl::IsFiring() const { return IsInvoking(kLoopFire); }

void PlaneCtrl::FireVolley() {
  Projectile* prefab = projectileTemplate.get();
  if (!prefab) return;
  // Without a shotPoint the shots start at the plane's own position.
  const platform::Transform& from = shotPoint ? shotPoint->transform() : transform();
  const glm::vec3 origin = from.position();
  const glm::vec3 ahead(0, 0, ShotAim);
  const platform::Transform& shape = prefab->transform();
  for (int i = 0; i < fireShot; ++i) {
    Projectile* shot = Zelk::PoolManager::Instance()->Spawn<Projectile>(prefab, nullptr, origin, shape.localScale(),
                                                                         shape.localRotation());
    if (!shot) continue;
    shot->SetFireRange(data.fireRange);
    shot->SetTarget(origin + ahead);
    // Odd volleys keep one straight shot in the middle; the others fan out in pairs.
    float side = i % 2 == 0 ? ShotSpread : -ShotSpread;
    // With 3 shots, shot 0 flies straight, shot 1 aims at x -0.4 and shot 2 at +0.4, each over 5
    // units ahead. With 2 shots, shot 0 takes +0.4 and shot 1 -0.4, with none in the middle.
    if (i > 0 || fireShot % 2 == 0) shot->SetTarget(shot->transform().position() + glm::vec3(side, 0, ShotAim));
    shot->SetDamage(data.damage, false);
    if (LevelStats* stats = LevelStats::Instance()) stats->EndGameInfo.TotalBulletSpawn += 1;
  }
}

void PlaneCtrl::RotateTo(const glm::vec3& degrees, float seconds, Ease ease, bool beyond360, AfterTurn done) {
  // Steering asks for the same tilt every frame of a slide, before the turn ever moves: starting
  // it again would give the very same turn, one frame later. The one running waits a frame more.
  if (SameWaitingTurn(degrees, seconds, ease, beyond360, done) && RenewNextFrameWait(animation_)) return;
  StopAnimations();
  const glm::quat from = transform().localRotation();
  // The end call is moved into the routine below, so a copy is kept for SameWaitingTurn to compare
  // with.
  AfterTurn kept = done;
  animation_ = StartCoroutine(IERotate(degrees, seconds, ease, beyond360, std::move(done)));
  // Spins past 360 are not recorded, so asking for one again always restarts it.
  if (animation_ && !beyond360) turn_ = WaitingTurn{true, degrees, seconds, ease, std::move(kept), from};
}

bool PlaneCtrl::SameWaitingTurn(const glm::vec3& degrees, float seconds, Ease ease, bool beyond360,
                                const AfterTurn& done) const {
  if (!turn_.waiting || !animation_ || beyond360) return false;
  // Bit for bit: a turn from -0 is not quite a turn from +0.
  const glm::quat now = transform().localRotation();
  // The == on degrees treats -0 and +0 as equal; the memcmp after it tells them apart. Comparing
  // the rotation gives a fresh turn to a plane whose pose was changed since the request.
  return degrees == turn_.degrees && seconds == turn_.seconds && ease == turn_.ease &&
         done.then == turn_.done.then && done.owner == turn_.done.owner &&
         std::memcmp(&now, &turn_.from, sizeof now) == 0 &&
         std::memcmp(&degrees, &turn_.degrees, sizeof degrees) == 0;
}

glm::quat PlaneCtrl::TurnFor(const glm::vec3& degrees) {
  if (!hasTurnFor_ || std::memcmp(&degrees, &turnForDegrees_, sizeof degrees) != 0) {  // -0 is not +0 here
    turnForDegrees_ = degrees;
    turnFor_ = platform::QuatFromEuler(degrees);
    hasTurnFor_ = true;
  }
  return turnFor_;
}

void PlaneCtrl::ShakeRotation(float seconds, float strength, int vibrato, Ease ease) {
  StopAnimations();
  animation_ = StartCoroutine(IEShake(seconds, strength, vibrato, ease));
}

// The end call of a turn stopped here does not run. Clearing waiting keeps a later request from
// being matched with a turn that no longer exists.
void PlaneCtrl::StopAnimations() {
  if (animation_) StopCoroutine(animation_);
  animation_ = 0;
  turn_.waiting = false;
}

bool PlaneCtrl::IsAnimating() const { return animation_ && IsRunning(animation_); }

platform::Routine PlaneCtrl::IERotate(glm::vec3 degrees, float seconds, Ease ease, bool beyond360, AfterTurn done) {
  platform::Transform& t = transform();
  const glm::quat fromQ = t.localRotation();
  const glm::quat toQ = TurnFor(degrees);
  // A spin blends Euler angles because 0 and 360 degrees are the same orientation, and slerp would
  // see nothing to turn. From y 0 to 360, a linear half-way point is y 180.
  const glm::vec3 fromE = beyond360 ? t.localEulerAngles() : glm::vec3(0);  // only a spin past 360 uses it
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await platform::NextFrame();
    turn_.waiting = false;  // moving now
    elapsed += platform::Time::deltaTime();
    // The cap matters on the last frame: 0.32 s elapsed of 0.3 s would otherwise overshoot the
    // end. The loop is not entered with seconds at 0, so nothing is divided by zero and the model
    // snaps to the end.
    float k = Eased(ease, std::min(elapsed / seconds, 1.0f));
    if (beyond360) t.SetLocalEulerAngles(fromE + (degrees - fromE) * k);
    else t.SetLocalRotation(glm::slerp(fromQ, toQ, k));
  }
  t.SetLocalRotation(toQ);
  // Cleared before the end call, which may start another animation on this plane: clearing it
  // afterwards would wipe the new routine's id.
  animation_ = 0;
  if (done.then)
    if (platform::Component* owner = done.owner.get()) done.then(*owner);
}

platform::Routine PlaneCtrl::IEShake(float seconds, float strength, int vibrato, Ease ease) {
  platform::Transform& t = transform();
  // Rest is the rotation at the start of the shake, so one that cuts off a tilt settles back to
  // that partly tilted pose.
  const glm::quat rest = t.localRotation();
  // A new random direction `vibrato` times a second, its size fading from `strength` to nothing.
  const float hop = 1.0f / static_cast<float>(std::max(vibrato, 1));
  float elapsed = 0, nextHop = 0;
  glm::vec3 offset(0);
  while (elapsed < seconds) {
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
    float k = std::min(elapsed / seconds, 1.0f);
    // nextHop starts at 0, so the first frame picks a direction at once; a vibrato of 10 then
    // brings a new one about every 0.1 s, at most one per frame.
    if (elapsed >= nextHop) {
      nextHop += hop;
      offset = glm::vec3(platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                         platform::Random::Range(-1.0f, 1.0f));
    }
    // Each frame starts from rest again, so offsets do not add up. With strength 10 and linear
    // easing, half-way through leaves at most 5 degrees per axis.
    t.SetLocalRotation(rest * platform::QuatFromEuler(offset * strength * (1 - Eased(ease, k))));
  }
  t.SetLocalRotation(rest);
  animation_ = 0;
}

void PlaneCtrl::TakeHit(float dmg) {
  if (MachineCollector* group = GetComponentInParent<MachineCollector>()) group->TakeHit(dmg);
}

// Copies local values, so the plane sits under its own parent as the marker sits under its parent.
// An empty handle leaves the pose unchanged.
void PlaneCtrl::ApplyPose(const platform::Handle<platform::GameObject>& pose) {
  if (!pose) return;
  const platform::Transform& p = pose->transform();
  platform::Transform& t = transform();
  t.SetLocalPosition(p.localPosition());
  t.SetLocalRotation(p.localRotation());
  t.SetLocalScale(p.localScale());
}

void PlaneCtrl::ApplyEndGamePos() { ApplyPose(endGamePos); }
void PlaneCtrl::ApplyRewardUIPos() { ApplyPose(rewardUIPos); }
void PlaneCtrl::ApplyInventoryUIPos() { ApplyPose(inventoryUIPos); }
void PlaneCtrl::ApplyDoublePos() {
  if (doublePos) transform().SetLocalScale(doublePos->transform().localScale());
}

void PlaneCtrl::DisableBox() {
  if (boxCollider) boxCollider->SetEnabled(false);
}

void PlaneCtrl::OnTriggerEnter(platform::Collider& other) {
  // A plane without a box, or with one switched off by DisableBox, passes no contacts on to the
  // group.
  if (!boxCollider || !boxCollider->isActiveAndEnabled()) return;
  if (MachineCollector* group = GetComponentInParent<MachineCollector>()) group->InteractWith(&other);
}

void PlaneCtrl::ReleasePool() {
  // An id of 0 means this plane counts in no pool, so a second release, such as OnDestroy after a
  // failed Init, does nothing.
  if (!pooledTemplate_.id) return;
  auto& users = PoolUsersTable();
  auto it = users.find(pooledTemplate_.id);
  // With two planes on a template, the first release takes the count from 2 to 1 and the pool
  // stays; the second takes it to 0, which drops the entry and makes this the last user.
  bool last = it == users.end() || --it->second <= 0;
  if (it != users.end() && it->second <= 0) users.erase(it);
  pooledTemplate_.id = 0;
  if (last && projectileTemplate && Zelk::PoolManager::Instance())
    Zelk::PoolManager::Instance()->UnRegisterPool(&projectileTemplate->gameObject());
}

void PlaneCtrl::OnDestroy() {
  StopFire();
  ReleasePool();
}

int PlaneCtrl::PoolUsers(const platform::GameObject* projectilePrefab) {
  if (!projectilePrefab) return 0;
  auto it = PoolUsersTable().find(projectilePrefab->GetInstanceID());
  return it == PoolUsersTable().end() ? 0 : it->second;
}

// A cloned plane's handles are mapped to the clone's own parts. The projectile template is not one
// of them, and the clone counts in no pool until its own Init.
void PlaneCtrl::RemapReferences(const platform::CloneMap& map) {
  shotPoint = map.Remap(shotPoint);
  rewardUIPos = map.Remap(rewardUIPos);
  inventoryUIPos = map.Remap(inventoryUIPos);
  endGamePos = map.Remap(endGamePos);
  doublePos = map.Remap(doublePos);
  boxCollider = map.Remap(boxCollider);
}

}  // namespace Brinehold::Skyvolt
