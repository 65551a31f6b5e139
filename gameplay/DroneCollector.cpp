/*
 * Turns drone levels into a live drone: a reward event leads to Setup, which looks up the
 * catalogue record, removes the old drone, clones the new model and hands the record to its
 * DroneCtrl. The run and double flags are kept on the group, not only on the drone, so a drone
 * that arrives late still starts firing and uses both muzzles. Steering tilts the whole group by
 * tweens on its own transform, apart from the drone's entrance and bobbing.
 */
#include "gameplay/DroneCollector.h"

#include <cmath>

#include "core/EventDispatcherExtension.h"
#include "core/Logs.h"
#include "data/GameData.h"
#include "gameplay/DroneCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Templates.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

namespace {
DroneInfo DroneOfLevel(int level) {
  const GameData* data = GameData::Ins();
  return data ? data->DroneData.GetDroneInfo(level) : DroneInfo{};
}
}  // namespace

bool DroneCollector::HasDrone() const { return static_cast<bool>(drone); }

int DroneCollector::ShotDamage(float levelDamage) {
  // Damage 11 gives 2.75, cut to 2; damage 7 gives 1.75, cut to 1; zero or negative damage still
  // gives 1.
  const int quarter = static_cast<int>(std::trunc(levelDamage * 0.25f));
  return quarter < 2 ? 1 : quarter;
}

void DroneCollector::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &DroneCollector::OnStartGame, false);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnDroneCollected>(this, &DroneCollector::OnDroneCollected,
                                                                             true);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnCollectDouble>(
      this, [this] { CollectDouble(); }, true);
}

void DroneCollector::OnStartGame() { _isPlaying = true; }

void DroneCollector::OnDroneCollected(EventDefine::OnDroneCollected e) { Setup(e.droneLevel); }

void DroneCollector::Setup(int level) {
  const DroneInfo info = DroneOfLevel(level);
  if (DroneCtrl* old = drone.get()) {
    // Destroy takes effect at the end of the frame, so the pending volley is cancelled here.
    if (_isPlaying) StopDroneFire();
    platform::Object::Destroy(&old->gameObject());
  }
  // Cleared before the early returns below, so a level without a usable model leaves the group
  // with no drone.
  drone.reset();
  if (info.model.empty()) return;
  platform::GameObject* model = platform::Templates::Load(info.model);
  if (!model) {
    Zelk::Logs::LogError("[DroneCollector] No drone template " + info.model);
    return;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*model, &transform());
  DroneCtrl* ctrl = copy ? copy->GetComponent<DroneCtrl>() : nullptr;
  if (!ctrl) {
    Zelk::Logs::LogError("[DroneCollector] Drone template " + info.model + " has no DroneCtrl");
    if (copy) platform::Object::Destroy(copy);
    return;
  }
  copy->transform().SetLocalPosition(DronePosition);
  copy->transform().SetLocalRotation(platform::QuatFromEuler({0, DroneTurn, 0}));
  drone = ctrl;
  ctrl->Setup(info);
  // Must come before StartDroneFire, which fires the first volley at once; the ctrl->Setup above
  // must too, since it supplies the projectile template.
  if (_isDouble) ctrl->isDouble = true;
  if (_isPlaying) StartDroneFire(level);
}

void DroneCollector::StartDroneFire(int level) {
  DroneCtrl* d = drone.get();
  if (!d) return;
  const DroneInfo info = DroneOfLevel(level);
  // A rate of 3.8 becomes 3; a rate below 1 becomes 0, and the drone then idles without firing.
  d->fireRate = static_cast<int>(std::trunc(info.fireRate));
  d->damage = ShotDamage(info.damage);
  d->LoopFire();
}

void DroneCollector::StopDroneFire() {
  if (DroneCtrl* d = drone.get()) d->StopFire();
}

void DroneCollector::CollectDouble() {
  _isDouble = true;
  if (DroneCtrl* d = drone.get()) d->isDouble = true;
}

void DroneCollector::Tilt(float degrees) {
  platform::Transform& t = transform();
  // Ends a tilt or levelling still under way, which would otherwise pull the same rotation another
  // way.
  platform::DOKill(t);
  platform::DOLocalRotate(t, glm::vec3(0, 0, degrees), TiltTime)
      .SetEase(platform::Ease::OutSine)
      .OnComplete<&DroneCollector::AnimRotateReset>(*this);  // level out again, unless this group is gone
}

void DroneCollector::AnimRotateLeft() { Tilt(TiltAngle); }
void DroneCollector::AnimRotateRight() { Tilt(-TiltAngle); }

void DroneCollector::AnimRotateReset() {
  platform::Transform& t = transform();
  platform::DOKill(t);
  platform::DOLocalRotate(t, glm::vec3(0), TiltResetTime).SetEase(platform::Ease::Linear);
}

void DroneCollector::RemapReferences(const platform::CloneMap& map) {
  ACollector::RemapReferences(map);
  drone = map.Remap(drone);
}

}  // namespace Brinehold::Skyvolt
