// DroneCtrl: a drone flying beside the plane group. It fires its own shots straight down the road
// (a second one from its other muzzle once the group is doubled) and makes an entrance when it
// first appears. Its fire is started and stopped by its DroneCollector.
#pragma once

#include <vector>

#include "data/DroneData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace Brinehold::Skyvolt {

class Projectile;

class DroneCtrl : public platform::Component {
 public:
  static constexpr int ShotPoolSize = 5;   // idle shots registered per projectile template
  static constexpr float ShotAim = 5;      // metres ahead of the muzzle a shot is aimed at
  static constexpr float IdleInterval = 1; // seconds between checks while it cannot fire

  std::vector<platform::Handle<platform::GameObject>> shootPoints;  // [0] muzzle, [1] second muzzle
  platform::Handle<platform::Animator> animator;
  platform::Handle<platform::TextMesh> levelText;      // shows the level + 1; may be empty
  platform::Handle<platform::GameObject> graphic;      // the visible body
  platform::Handle<platform::ParticleSystem> appearVfx;  // played as it comes into view; may be empty
  DroneInfo data;             // its catalogue record
  int fireRate = 0;           // volleys per FireRateFactor seconds; <= 0 never fires
  int damage = 0;             // damage of each shot
  int fireShot = 1;           // carried, not used by the firing loop
  bool isPlaying = true;      // volleys fire only while true
  bool isDouble = false;      // a second shot from shootPoints[1]
  platform::Handle<Projectile> projectileTemplate;  // the Projectile of data.projectTile

  // Takes the record: level text, projectile template (its range set to the record's) and its pool.
  void Setup(const DroneInfo& info);
  // Fires a volley when it can, then schedules itself again (FireRateFactor / fireRate, or 1 s).
  void LoopFire();
  // Cancels the pending volley.
  void StopFire();

  // The entrance (see IEAppear).
  void Start() override;
  // Gives up its shot pool (when no other drone uses the same projectile).
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  // Level text onto the body, the body grows from nothing with its effect, then bobs forever.
  platform::Routine IEAppear();
  void FireFrom(size_t muzzle);
  void ReleasePool();

  uint64_t pooledTemplate_ = 0;  // instance id of the template whose pool this drone holds
};

}  // namespace Brinehold::Skyvolt
