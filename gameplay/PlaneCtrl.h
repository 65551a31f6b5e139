// PlaneCtrl: one plane model of the player's group. It holds a copy of its catalogue record with the
// run's bonuses added (each stat clamped to [1, its bound]) and fires volleys of shots from the pool
// of its record's projectile template, every FireRateFactor / fireRate seconds.
//
// Shot pools: every plane registers a pool of 5 for its projectile template. Planes that share a
// template share the pool; the pool is given back (in-flight shots recycled, idle copies destroyed)
// when the last plane using it goes, so a model change within an era keeps every shot alive.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/PlaneData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics/BoxCollider.h"

namespace Brinehold::Skyvolt {

class Projectile;
class MachineCollector;

class PlaneCtrl : public platform::Component {
 public:
  static constexpr int ShotPoolSize = 5;         // idle shots registered per projectile template
  static constexpr float ShotSpread = 0.4f;      // sideways units per ShotAim of a fanned shot
  static constexpr float ShotAim = 5;            // units ahead of the shot point a shot is aimed at
  static constexpr float IdleFireInterval = 1;   // seconds between checks while the plane cannot fire

  platform::Handle<platform::GameObject> shotPoint;      // where shots start; set in the model
  platform::Handle<platform::GameObject> rewardUIPos;    // pose on the reward screen
  platform::Handle<platform::GameObject> inventoryUIPos; // pose in the inventory
  platform::Handle<platform::GameObject> endGamePos;     // pose at the end trigger
  platform::Handle<platform::GameObject> doublePos;      // its local scale is the second plane's scale
  platform::Handle<platform::BoxCollider> boxCollider;   // the plane's hit box (a trigger)
  bool IsEndGameCheckPoint = false;  // set by Init; nothing reads it
  int year = 0;                      // carried; not read
  int fireShot = 1;                  // shots per volley
  PlaneInfo data;                    // the model's record with the run's bonuses added
  bool isPlaying = false;            // set by Init; volleys fire only while true
  platform::Handle<Projectile> projectileTemplate;  // the Projectile of data.projectTileModel

  // Takes the record, makes the hit box a trigger, finds the projectile template (its range set to
  // the record's range plus the saved range bonus) and registers its pool.
  void Init(const PlaneInfo& info, bool isEndGameCheckPoint);

  // Each adds v to the stat and clamps the sum to [1, bound] (MaxFireRate, MaxFireRange, MaxDamage,
  // MaxYear of the catalogue).
  void AddFireRate(float v);
  void AddFireRange(float v);
  void AddDamage(float v);
  void AddYear(float v);

  // Starts a firing chain now: a volley (when it can fire), then the next after the interval.
  // A plane has at most one chain: starting again restarts it.
  void StartFire() { LoopFire(); }
  void LoopFire();
  // Cancels the pending volley.
  void StopFire();
  bool IsFiring() const;

  // An enemy shot on the plane: forwarded to the plane group above it.
  void TakeHit(float dmg);

  void ApplyEndGamePos();
  void ApplyRewardUIPos();
  void ApplyInventoryUIPos();
  void ApplyDoublePos();  // only the local scale of doublePos
  void DisableBox();

  // The plane's own animations (one at a time: a new one replaces the running one).
  enum class Ease { Linear, OutSine, InBounce };
  // What a turn does when it ends: `then` on `owner`, unless the owner is gone by then. A plain
  // function and a handle, not a closure: a tilt starts a new turn every frame of a slide.
  struct AfterTurn {
    platform::Handle<platform::Component> owner;
    void (*then)(platform::Component& owner);  // nullptr: nothing to do
  };
  // Turns the model to local Euler angles `degrees` over `seconds`: by the shortest way, or, with
  // beyond360, through every degree in between (a full spin to (0, 360, 0)). `done` runs at the end.
  void RotateTo(const glm::vec3& degrees, float seconds, Ease ease, bool beyond360, AfterTurn done = {});
  // Shakes the model's rotation around where it is, `strength` degrees at first, fading out.
  void ShakeRotation(float seconds, float strength, int vibrato, Ease ease);
  void StopAnimations();
  bool IsAnimating() const;

  // Hits on the plane's box route to the plane group that carries it.
  void OnTriggerEnter(platform::Collider& other) override;
  void OnDestroy() override;

  // Live planes using the pool of `projectilePrefab` (for tests and diagnostics).
  static int PoolUsers(const platform::GameObject* projectilePrefab);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void FireVolley();
  void ApplyPose(const platform::Handle<platform::GameObject>& pose);
  void ReleasePool();
  platform::Routine IERotate(glm::vec3 degrees, float seconds, Ease ease, bool beyond360, AfterTurn done);
  // QuatFromEuler(degrees), kept for the last angles asked, bit for bit (a tilt asks for the same
  // two again and again).
  glm::quat TurnFor(const glm::vec3& degrees);
  // Whether the turn in animation_ has not moved yet and would be started again exactly as it is:
  // same end, time, ease and end call, from the very same rotation.
  bool SameWaitingTurn(const glm::vec3& degrees, float seconds, Ease ease, bool beyond360, const AfterTurn& done) const;
  platform::Routine IEShake(float seconds, float strength, int vibrato, Ease ease);

  platform::RoutineId animation_ = 0;
  // The turn animation_ runs, while it has not moved yet (it moves from the frame after it starts).
  struct WaitingTurn {
    bool waiting = false;
    glm::vec3 degrees{0};
    float seconds = 0;
    Ease ease = Ease::Linear;
    AfterTurn done{};
    glm::quat from{1, 0, 0, 0};
  } turn_;
  bool hasTurnFor_ = false;
  glm::vec3 turnForDegrees_{0};
  glm::quat turnFor_{1, 0, 0, 0};

  // Instance id of the template whose pool this plane counts in; a copied plane counts in none.
  struct PoolSlot {
    uint64_t id = 0;
    PoolSlot() = default;
    PoolSlot(const PoolSlot&) {}
    PoolSlot& operator=(const PoolSlot&) { return *this; }
  } pooledTemplate_;
};

}  // namespace Brinehold::Skyvolt
