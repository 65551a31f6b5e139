// DroneCollector: the drone group, a child of the player's root. It holds at most one drone for
// this run (a new drone replaces the old one) and fires it while the plane group fires. As a
// collector it takes cash and the double-plane reward; every other collect does nothing for it.
#pragma once

#include <glm/glm.hpp>

#include "gameplay/EventDefine.h"
#include "gameplay/interactables/ACollector.h"

namespace Brinehold::Skyvolt {

class DroneCtrl;

class DroneCollector : public ACollector {
 public:
  static constexpr glm::vec3 DronePosition{-1, 1.5f, -0.5f};  // local place of the drone in the group
  static constexpr float DroneTurn = -5;                      // degrees about the vertical axis
  static constexpr float TiltAngle = 15;                      // degrees of the tilt while steering
  static constexpr float TiltTime = 0.3f;                     // seconds to tilt
  static constexpr float TiltResetTime = 0.1f;                // seconds back to level

  platform::Handle<DroneCtrl> drone;  // the current drone, if any
  int fireShot = 1;                   // carried; the drone's volleys do not depend on it
  bool _isPlaying = false;            // the run has started
  bool _isDouble = false;             // the second plane is present

  bool HasDrone() const;

  // Listens for the start of the run, drone rewards and the double-plane reward.
  void Start() override;
  // Replaces the drone by the one of `level` (none when the catalogue has no such level, or it has
  // no model); the new drone fires at once when the run is on.
  void Setup(int level);
  // The drone's stats from drone `level`: fire rate truncated, damage a quarter of the level's
  // (truncated, and 1 when below 2); the first volley fires at once.
  void StartDroneFire(int level);
  void StopDroneFire();
  // The drone fires from both muzzles from now on.
  void CollectDouble() override;
  void OnStartGame();
  void OnDroneCollected(EventDefine::OnDroneCollected e);
  // Tilts while steering: 15 degrees in 0.3 s, then back.
  void AnimRotateLeft();
  void AnimRotateRight();
  void AnimRotateReset();

  // trunc(damage * 0.25), but 1 when that is below 2.
  static int ShotDamage(float levelDamage);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Tilt(float degrees);
};

}  // namespace Brinehold::Skyvolt
