// GuardGun: a guard that shoots back at the approaching plane. From the start of the run it fires a
// volley every FireRateFactor / fireRate seconds from each muzzle, back along the road. Once hit it
// may run off along the road for timeMove seconds (zig-zagging between leftX and rightX). Hits,
// death and the collision with the collector follow the Guard rules.
#pragma once

#include <vector>

#include "gameplay/EventDefine.h"
#include "gameplay/interactables/ADefender.h"
#include "platform/render/Animator.h"

namespace Brinehold::Skyvolt {

class ProjectileEnemy;

class GuardGun : public ADefender {
 public:
  enum class GuardStates { Idle = 0, Run = 1 };

  static constexpr int ShotPoolSize = 5;      // idle enemy shots registered per template
  static constexpr float ShotRange = 10;      // metres every enemy shot flies
  static constexpr float ShotAim = 5;         // metres back along the road a shot is aimed at
  static constexpr float ShotFan = 0.3f;      // sideways metres per ShotAim of the fanned shots
  static constexpr float IdleInterval = 1;    // seconds between checks while it cannot fire

  platform::Handle<platform::GameObject> mainObj;                 // body; hidden at death
  platform::Handle<platform::GameObject> blastEff;                // death effect
  std::vector<platform::Handle<platform::GameObject>> shootPoints;  // one muzzle each
  platform::Handle<platform::GameObject> projectile;              // the enemy-shot template
  platform::Handle<ProjectileEnemy> projectileTemplate;           // its ProjectileEnemy, taken at first run
  int damage = 0;        // years a shot costs the plane
  int fireRate = 0;      // volleys per FireRateFactor seconds; <= 0 never fires
  int fireRange = 0;     // template range (every shot flies ShotRange)
  float leftX = -2.5f;   // metres: sideways bounds while running
  float rightX = 2.5f;
  platform::Handle<platform::Animator> anim;  // bool "Run"
  float timeMove = 0;    // seconds it may run after being hit; 0 = it stands
  float speed = 0;       // metres per second while running
  int dir = 1;           // sideways direction: 1 right, -1 left
  bool isPlaying = false;  // the run is on and not paused
  bool collision = false;  // it has already hit the collector
  int fireShot = 1;        // shots per muzzle per volley
  GuardStates state = GuardStates::Idle;

  bool takeHit() const { return _takeHit; }

  // Listens for the start and pause of the run, registers the shot pool, then the base first run.
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // One health per shot (dmg ignored); the first hit lets it run.
  void TakeHit(float dmg) override;
  // Stops firing; body hidden, blast shown, "RemoveSelf" after 2 s.
  void OnDead() override;
  void OnInteract(IInteractable* other) override;

  // Stores the stats and schedules the first volley after one interval.
  void StartFire(int rate, int dmg);
  // Fires a volley when it can, then schedules itself again (FireRateFactor / fireRate, or 1 s).
  void LoopFire();
  void StopFire();
  void OnStartGame();
  void OnGamePause(EventDefine::OnGamePause e);
  void ChangeState(GuardStates next);
  // One physics step of running: sideways between the bounds and away along the road.
  void Move();

  // --- shared with GuardGunMoveable
  // Seconds between volleys for `rate` (FireRateFactor of the catalogue / rate).
  static float FireInterval(int rate);
  // From every muzzle, `shots` shots aimed back along the road (fanned ±0.3 per 5 m after the first,
  // or from the first when the count is even), each with range ShotRange and `dmg` damage.
  static void FireVolley(const std::vector<platform::Handle<platform::GameObject>>& muzzles,
                         ProjectileEnemy* shotTemplate, int shots, int dmg);
  // Takes the ProjectileEnemy of `projectile`, sets its range and registers its pool.
  static ProjectileEnemy* PrepareShots(platform::GameObject* projectile, int range);
  // x += step * speed * dir within [leftX, rightX] (dir reverses at a bound), when either bound is
  // above 0.
  static void Patrol(platform::Transform& t, float step, float speed, int& dir, float leftX, float rightX);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool _takeHit = false;  // it has been hit at least once
};

}  // namespace Brinehold::Skyvolt
