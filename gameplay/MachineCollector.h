// MachineCollector: the player's plane group. It owns the run's upgrade totals (fire rate, range,
// damage, years), builds the plane model that matches the total year from the catalogue (rebuilding
// it every 10 years up or on a fall below its base year, with a 0.5 s spin during which fire pauses),
// re-applies every bonus on each rebuild, fires all planes, takes every pickup of the road, takes the
// enemy's hits as lost years, and ends the run.
//
// A plane's stats are: catalogue value of its model + permanent bonus (save) + this run's bonus, each
// clamped to [1, bound]. The total year never falls below the base year of the model the run began
// with.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gameplay/EventDefine.h"
#include "gameplay/interactables/ACollector.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/TextMesh.h"

namespace Brinehold::Skyvolt {

class BonusEffect;
class DroneCollector;
class PlaneCtrl;
struct PlaneInfo;

class MachineCollector : public ACollector {
 public:
  static constexpr float UpgradeYears = 10;        // years above the model's base year that bring the next model
  static constexpr float ModelChangeTime = 0.5f;   // seconds of the spin at a model change (fire paused)
  static constexpr float TiltAngle = 15;           // degrees the planes bank while steering
  static constexpr float TiltTime = 0.3f;          // seconds to bank
  static constexpr float TiltResetTime = 0.15f;    // seconds back to level
  static constexpr float HitKnockBack = 1;         // seconds of the knock-back of an obstacle
  static constexpr float EndKnockBack = 0.5f;      // seconds of the last knock-back of the run

  platform::Handle<platform::GameObject> deathVfx;            // end-of-run burst; on = the run has ended
  platform::Handle<BonusEffect> bonusFireRateEffect;          // label of fire-rate and range bonuses
  platform::Handle<BonusEffect> bonusDamageEffect;            // label of damage bonuses
  platform::Handle<BonusEffect> bonusYearEffect;              // label of years
  platform::Handle<platform::TextMesh> requireText;           // not used by the run
  platform::Handle<platform::GameObject> yearInfoObj;         // not used by the run
  std::vector<platform::Handle<platform::GameObject>> slots;  // slots[0]: where the second plane sits
  std::array<platform::Handle<PlaneCtrl>, 2> planes;          // [0] main plane, [1] second plane or empty
  platform::Handle<DroneCollector> droneFollowing;            // the drone group; set by PlayerCtrl (may be empty)
  std::function<void(float)> beDefenseCallback;               // the knock-back (seconds); set by PlayerCtrl
  bool _isPlaying = false;  // the run is on and not paused
  bool _isWin = false;      // the run has ended
  bool _isAnim = false;     // a model change is spinning (steering does not tilt)
  bool _isDouble = false;   // a second plane flies along
  float firstBuyFireRate = 0;  // added into the rate bonus; nothing sets it
  int firstBuyDamage = 0;      // added into the damage bonus; nothing sets it
  float rateAdded = 0, rangeAdded = 0, dmgAdded = 0, yearAdded = 0;  // permanent bonuses from the save
  float yearCollected = 0, damageCollected = 0, fireRateCollected = 0, fireRangeCollected = 0;  // this run's
  float yearPlane = 1900;   // base year of the model the run began with: the floor of the total year
  float yearUpdate = 0;     // base year of the model last built: the reference of the 10-year rule
  bool canShowBulletOffer = false;  // set by Init; nothing reads it

  // Builds the group from the saved model and year.
  void Start() override;
  void OnDestroy() override;

  // Finishes a (re)build: bonuses from the save, every bonus applied to every plane.
  void Init(const std::array<platform::Handle<PlaneCtrl>, 2>& newPlanes);
  // Every plane starts a firing chain at once, and the drone group fires too.
  void StartFireAll();
  void StopFireAll();

  void CollectDamage(float value) override;
  void CollectFireRate(float value) override;
  void CollectFireRange(float value) override;
  void CollectYear(float value) override;
  void CollectDouble() override;
  void BeDefense() override;
  void EndGame(bool win) override;
  // An enemy shot on the plane: costs `dmg` years.
  void TakeHit(float dmg);

  // Rebuilds the model when the total year leaves [yearUpdate, yearUpdate + 10).
  void CheckUpgradePlane();
  // Home screen upgrades: moves the saved model on when the bought years reach a later one.
  void CheckInitPlane();
  void OnFirstBuyFireRate(EventDefine::OnBuyFireRate e);
  void OnFirstBuyYear(EventDefine::OnBuyYear e);
  // Keeps yearAdded + yearCollected from going below zero.
  void UpdateYear();
  float TotalYear() const { return yearPlane + yearAdded + yearCollected; }

  void AnimRotateLeft();
  void AnimRotateRight();
  void AnimRotateReset();
  void AnimInitRotate();
  void SetDroneFollowing(DroneCollector* drones);
  void SetBeDefenseCallback(std::function<void(float)> callback) { beDefenseCallback = std::move(callback); }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  PlaneCtrl* CreatePlane(const PlaneInfo& info, platform::Transform& parent);
  void RebuildPlanes(const PlaneInfo& info);
  void DestroyPlanes();
  void AddRunBonuses(PlaneCtrl& plane, bool withFirstBuy);
  void Tilt(float angle);
  void ShowBonus(const platform::Handle<BonusEffect>& label, float value);
  platform::Routine IEEndModelChange(bool startFire);

  platform::RoutineId modelChange_ = 0;
};

}  // namespace Brinehold::Skyvolt
