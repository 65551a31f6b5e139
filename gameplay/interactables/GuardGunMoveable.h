// GuardGunMoveable: a shooting guard that patrols sideways between leftX and rightX while the run
// is on (it stays at its own z). It fires like GuardGun; hits, death and the collision with the
// collector follow the Guard rules.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "gameplay/EventDefine.h"
#include "gameplay/interactables/ADefender.h"
#include "platform/render/Animator.h"

namespace Brinehold::Skyvolt {

class ProjectileEnemy;

class GuardGunMoveable : public ADefender {
 public:
  enum class GuardStates { Idle = 0, MoveLeft = 1, MoveRight = 2 };

  platform::Handle<platform::GameObject> mainObj;                   // body; hidden at death
  platform::Handle<platform::GameObject> blastEff;                  // death effect
  std::vector<platform::Handle<platform::GameObject>> shootPoints;  // one muzzle each
  platform::Handle<platform::GameObject> projectile;                // the enemy-shot template
  platform::Handle<ProjectileEnemy> projectileTemplate;             // its ProjectileEnemy, taken at first run
  int damage = 0;        // years a shot costs the plane
  int fireRate = 0;      // volleys per FireRateFactor seconds; <= 0 never fires
  int fireRange = 0;     // template range (every shot flies GuardGun::ShotRange)
  float leftX = -2.5f;   // metres: patrol bounds
  float rightX = 2.5f;
  platform::Handle<platform::Animator> anim;  // triggers "MoveLeft" and "MoveRight"
  float speed = 0;       // metres per second of the patrol; 0 = it stands
  int dir = 1;           // sideways direction: 1 right, -1 left
  bool isPlaying = false;  // the run is on and not paused
  bool collision = false;  // it has already hit the collector
  int fireShot = 1;        // shots per muzzle per volley
  glm::vec3 _pos{0.0f};    // its position at first run
  int _moveLeft = 0;       // animator trigger ids
  int _moveRight = 0;
  GuardStates state = GuardStates::Idle;

  void Awake() override;
  // Listens for the start and pause of the run, remembers its position, registers the shot pool.
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void TakeHit(float dmg) override;
  void OnDead() override;
  void OnInteract(IInteractable* other) override;

  void StartFire(int rate, int dmg);
  void LoopFire();
  void StopFire();
  void OnStartGame();
  void OnGamePause(EventDefine::OnGamePause e);
  void ChangeState(GuardStates next);
  void Move();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
