/*
 * Runs the player's plane group: it builds one or two planes from the catalogue, keeps the run's
 * bonus totals and passes changes on to the planes that exist. The totals live here because a
 * model change replaces the planes; RebuildPlanes makes new ones and Init loads the saved and
 * collected bonuses back into them. Years drive the model: CollectYear leads to CheckUpgradePlane
 * during a run, and the OnInitPlane event to CheckInitPlane, which also moves the save. After such
 * a rebuild the planes spin, and IEEndModelChange decides whether firing starts again.
 */
#include "gameplay/MachineCollector.h"

#include <cmath>
#include <string>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "core/Logs.h"
#include "data/GameData.h"
#include "gameplay/BonusEffect.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/PlaneFeedback.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "services/Tracking.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

using Zelk::EventDispatcherExtension;
using Zelk::UserData;

namespace {

const PlaneData* Catalogue() {
  const GameData* game = GameData::Ins();
  return game ? &game->PlaneData : nullptr;
}

// Without a catalogue the result is a default PlaneInfo, so CheckUpgradePlane tests model3D before
// it tears down the planes in use.
PlaneInfo ModelOfYear(float year) {
  const PlaneData* planes = Catalogue();
  return planes ? planes->GetDataPlaneYear(year) : PlaneInfo{};
}

}  // namespace

void MachineCollector::Start() {
  EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, [this] { _isPlaying = true; }, false);
  EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(
      this, [this](EventDefine::OnGamePause e) { _isPlaying = !e.isPause; }, false);
  EventDispatcherExtension::AddListener<EventDefine::OnBuyFireRate>(this, &MachineCollector::OnFirstBuyFireRate, true);
  EventDispatcherExtension::AddListener<EventDefine::OnBuyYear>(this, &MachineCollector::OnFirstBuyYear, true);
  EventDispatcherExtension::AddListener<EventDefine::OnCollectDouble>(this, &MachineCollector::CollectDouble, true);
  EventDispatcherExtension::AddListener<EventDefine::OnInitPlane>(this, &MachineCollector::CheckInitPlane, true);

  const GameData* game = GameData::Ins();
  if (!game) return;  // the catalogue has logged why it is missing
  int saved = UserData::PlaneLevel();
  PlaneInfo info = game->GetPlane(saved);
  if (info.model3D.empty()) {
    // A damaged or outdated save must not leave the player without a plane: fly the first model.
    Zelk::Logs::LogError("[MachineCollector] Saved plane model " + std::to_string(saved) +
                         " is not in the catalogue; flying the first model");
    info = game->PlaneData.GetDataPlaneYear(0);
  }
  yearUpdate = info.year;
  std::array<platform::Handle<PlaneCtrl>, 2> built;
  built[0] = CreatePlane(info, transform());
  Init(built);
  // yearPlane is the base year of the saved model and moves only when the save does, in
  // CheckInitPlane. yearUpdate also follows the model changes made by years won or lost during the
  // run.
  yearPlane = info.year;
  UpdateYear();
}

// The double plane and the drone offer last for one run. EndGame clears them on a win; this covers
// a scene that is left without one.
void MachineCollector::OnDestroy() {
  UserData::SetPlaneDouble(0);
  UserData::SetDroneOffer(-1);
}

PlaneCtrl* MachineCollector::CreatePlane(const PlaneInfo& info, platform::Transform& parent) {
  platform::GameObject* prefab = platform::Templates::Load(info.model3D);
  // The component is looked for on the template before anything is copied, so a bad model leaves
  // no stray object in the scene, and the copy's own component needs no check below.
  PlaneCtrl* model = prefab ? prefab->GetComponent<PlaneCtrl>() : nullptr;
  if (!model) {
    Zelk::Logs::LogError("[MachineCollector] Plane " + std::to_string(info.level) + ": no plane model \"" +
                         info.model3D + "\"");
    return nullptr;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab, &parent);
  PlaneCtrl* plane = copy->GetComponent<PlaneCtrl>();
  plane->Init(info, false);
  return plane;
}

// Takes over freshly built planes, at the start and after each rebuild. It only overwrites the
// handles, so old planes must have gone through DestroyPlanes first. The saved bonuses are read
// again here, which means a caller that changes the save has to do so before the rebuild.
void MachineCollector::Init(const std::array<platform::Handle<PlaneCtrl>, 2>& newPlanes) {
  planes = newPlanes;
  gameObject().SetActive(true);
  rateAdded = UserData::FireRateAdded();
  dmgAdded = UserData::DamageAdded();
  yearAdded = static_cast<float>(UserData::YearAdded());
  rangeAdded = UserData::FireRangeAdded();
  canShowBulletOffer = true;
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) AddRunBonuses(*plane, true);
}

// Expects a plane that has had no bonuses yet: the full totals are added, so a second call on the
// same plane would count them twice. Init asks for the first-buy amounts, CollectDouble leaves
// them out. The final SetParent moves a plane built in a slot directly under the group and keeps
// it where it stands.
void MachineCollector::AddRunBonuses(PlaneCtrl& plane, bool withFirstBuy) {
  plane.AddFireRate(fireRateCollected + rateAdded + (withFirstBuy ? firstBuyFireRate : 0));
  plane.AddFireRange(rangeAdded + fireRangeCollected);
  plane.AddDamage(dmgAdded + (withFirstBuy ? static_cast<float>(firstBuyDamage) : 0) + damageCollected);
  plane.AddYear(yearAdded + yearCollected);
  plane.transform().SetParent(&transform(), true);
}

void MachineCollector::DestroyPlanes() {
  for (auto& handle : planes) {
    if (PlaneCtrl* plane = handle.get()) {
      plane->StopFire();
      // Off at once, so that the old model takes no more contacts in what is left of this frame.
      plane->gameObject().SetActive(false);
      platform::Object::Destroy(&plane->gameObject());
    }
    handle = nullptr;
  }
}

// Replaces the planes but does not start their fire; that is left to the caller through
// IEEndModelChange. The second plane is made again whenever _isDouble is set, so a double won
// earlier survives a model change.
void MachineCollector::RebuildPlanes(const PlaneInfo& info) {
  DestroyPlanes();
  std::array<platform::Handle<PlaneCtrl>, 2> built;
  built[0] = CreatePlane(info, transform());
  if (_isDouble) {
    // Without a usable first slot the second plane is built under the group itself.
    platform::Transform& slot = !slots.empty() && slots[0] ? slots[0]->transform() : transform();
    if (PlaneCtrl* second = CreatePlane(info, slot)) {
      second->DisableBox();
      second->ApplyDoublePos();
      built[1] = second;
    }
  }
  Init(built);
}

void MachineCollector::StartFireAll() {
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->LoopFire();
  if (DroneCollector* drones = droneFollowing.get()) drones->StartDroneFire(0);
}

void MachineCollector::StopFireAll() {
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->StopFire();
  if (DroneCollector* drones = droneFollowing.get()) drones->StopDroneFire();
}

// The label shows the value rounded down while the full value is what counts: 2.7 shows as 2, and
// a loss of 1.5 shows as -2.
void MachineCollector::ShowBonus(const platform::Handle<BonusEffect>& label, float value) {
  if (label) label->ShowBonusEffect(std::floor(value), {}, 0);
}

// The total is for planes built later, which get it from AddRunBonuses; the planes already flying
// get only the new part. The fire-rate and range versions work the same way.
void MachineCollector::CollectDamage(float value) {
  damageCollected += value;
  ShowBonus(bonusDamageEffect, value);
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddDamage(value);
}

void MachineCollector::CollectFireRate(float value) {
  fireRateCollected += value;
  ShowBonus(bonusFireRateEffect, value);
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddFireRate(value);
}

void MachineCollector::CollectFireRange(float value) {
  fireRangeCollected += value;
  ShowBonus(bonusFireRateEffect, value);  // there is no range label: the fire-rate one shows it
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddFireRange(value);
}

// The value may be negative, as TakeHit passes its damage this way. yearCollected has to be
// updated and clamped before CheckUpgradePlane picks a model from the total.
void MachineCollector::CollectYear(float value) {
  ShowBonus(bonusYearEffect, value);
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddYear(value);
  yearCollected += value;
  UpdateYear();
  CheckUpgradePlane();
}

void MachineCollector::TakeHit(float dmg) {
  CollectYear(-dmg);
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
  // After the year loss, so that a model it brings is the one that wobbles.
  if (auto* feedback = GetComponent<PlaneFeedback>()) feedback->OnPlaneHit(dmg);
}

void MachineCollector::BeDefense() {
  if (beDefenseCallback) beDefenseCallback(HitKnockBack);
}

void MachineCollector::OnFirstBuyFireRate(EventDefine::OnBuyFireRate e) {
  // The total is read from the save instead of adding e.fireRate, so the purchase must be saved
  // before the event is sent. The planes still get just the amount of this purchase.
  // OnFirstBuyYear relies on the same order.
  rateAdded = UserData::FireRateAdded();
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddFireRate(e.fireRate);
}

void MachineCollector::OnFirstBuyYear(EventDefine::OnBuyYear e) {
  yearAdded = static_cast<float>(UserData::YearAdded());
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get()) plane->AddYear(e.year);
}

// Keeps bought and collected years together from falling below zero by limiting the run's part.
// With 3 bought and -8 collected, yearCollected becomes -3 and the sum 0; the bought years are
// left alone.
void MachineCollector::UpdateYear() {
  if (yearAdded + yearCollected < 0) yearCollected = -yearAdded;
}

void MachineCollector::CheckUpgradePlane() {
  yearAdded = static_cast<float>(UserData::YearAdded());
  const float total = TotalYear();
  // The current model stays while total is at least yearUpdate and less than yearUpdate +
  // UpgradeYears. From a base of 1900 with a span of 10, 1909 keeps the model, while 1910 or 1899
  // lets the catalogue's answer replace it.
  const PlaneInfo info = ModelOfYear(total);
  // The 10-year rule counts from the base year of the model last built. A total past the last
  // model (or short of the first) maps to the model already flying: nothing to rebuild then.
  if ((total < yearUpdate || total >= yearUpdate + UpgradeYears) && !info.model3D.empty() &&
      info.year != yearUpdate) {
    // Kept because yearUpdate is overwritten before the sound is chosen, and the old base year
    // tells an upgrade from a downgrade.
    const float previous = yearUpdate;
    RebuildPlanes(info);
    yearUpdate = info.year;
    if (SFX* sfx = SFX::Instance()) {
      if (info.year > previous) sfx->PlayModelUpgradeSound();
      else sfx->PlayModelDowngradeSound();
    }
    AnimInitRotate();
    // A second change during a spin cancels the first wait; otherwise the older routine would
    // start the guns in the middle of the new spin.
    if (modelChange_) StopCoroutine(modelChange_);
    modelChange_ = StartCoroutine(IEEndModelChange(true));
  }
  if (total > static_cast<float>(UserData::HighestNumberYearInGame()))
    UserData::SetHighestNumberYearInGame(static_cast<int32_t>(total));
  UpdateYear();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitPlaneProgression(total, yearUpdate));
}

void MachineCollector::CheckInitPlane() {
  yearAdded = static_cast<float>(UserData::YearAdded());
  const GameData* game = GameData::Ins();
  if (!game) return;
  const float current = game->GetPlane(UserData::PlaneLevel()).year;
  const PlaneInfo info = game->PlaneData.GetDataPlaneYear(TotalYear());
  // The years the player owns, without those collected in the run. The condition below compares
  // the new model with this sum, so a model reached only through collected years is never written
  // to the save.
  const float bought = yearPlane + yearAdded;
  if (current < info.year && info.year <= bought && !info.model3D.empty()) {
    // The save moves to the new model first, so that the rebuild adds the years left over on top
    // of the new base year rather than every year bought on top of it.
    UserData::SetPlaneLevel(info.level);
    // Only the years beyond the new base remain as added ones. From a saved base of 1900 with 12
    // years bought, bought is 1912; if the new model's base is 1910, 2 years stay and 1910 + 2 is
    // still 1912. That is why bought can be used again below.
    UserData::SetYearAdded(static_cast<int32_t>(std::trunc(bought)) - static_cast<int32_t>(std::trunc(info.year)));
    yearPlane = yearUpdate = info.year;
    RebuildPlanes(info);
    yearAdded = static_cast<float>(UserData::YearAdded());
    if (SFX* sfx = SFX::Instance()) sfx->PlayModelUpgradeSound();
    AnimInitRotate();
    if (modelChange_) StopCoroutine(modelChange_);
    // Unlike a change during the run, this one does not start the guns when the spin ends.
    modelChange_ = StartCoroutine(IEEndModelChange(false));
    Zelk::Tracking::SetUserProperty("skin_own", "plane_" + std::to_string(UserData::PlaneLevel()));
  }
  if (bought > static_cast<float>(UserData::HighestNumberYearInGame()))
    UserData::SetHighestNumberYearInGame(static_cast<int32_t>(std::trunc(bought)));
  UpdateYear();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitPlaneProgression(bought, yearUpdate));
}

void MachineCollector::CollectDouble() {
  // The drone group trails the planes, so a double-plane table the planes take never reaches it:
  // it is doubled from here (idempotent; the rewards' event reaches it as well).
  if (DroneCollector* drones = droneFollowing.get()) drones->CollectDouble();
  // A second plane is already flying, so another double adds nothing to the planes.
  if (planes[1]) return;
  // The first plane stops here and StartFireAll restarts it below, so both planes begin their fire
  // loops together.
  if (_isPlaying)
    for (auto& handle : planes)
      if (PlaneCtrl* plane = handle.get()) plane->StopFire();
  // Set before the plane is built, so even if CreatePlane fails here, the next RebuildPlanes tries
  // for a second plane again.
  _isDouble = true;
  yearAdded = static_cast<float>(UserData::YearAdded());
  const PlaneInfo info = ModelOfYear(TotalYear());
  platform::Transform& slot = !slots.empty() && slots[0] ? slots[0]->transform() : transform();
  if (PlaneCtrl* second = CreatePlane(info, slot)) {
    second->DisableBox();  // the second plane neither collects nor is hit
    second->ApplyDoublePos();
    AddRunBonuses(*second, false);
    planes[1] = second;
  }
  if (_isPlaying && !_isWin) StartFireAll();
}

// Handles a win only, and only once: a loss, a repeated call or a burst that is already showing
// returns before anything changes.
void MachineCollector::EndGame(bool win) {
  if (!win || _isWin || (deathVfx && deathVfx->activeSelf())) return;
  // Set before the event goes out, so a listener that calls back into this group finds the run
  // already won: EndGame returns at once and CollectDouble does not restart the guns.
  _isWin = win;
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  if (SFX* sfx = SFX::Instance()) {
    sfx->StopAudio();
    sfx->PlayWinSound();
  }
  if (deathVfx) {
    deathVfx->SetActive(true);
    deathVfx->transform().SetParent(nullptr, true);  // the burst stays where the plane ended
  }
  if (beDefenseCallback) beDefenseCallback(EndKnockBack);
  for (auto& handle : planes) {
    if (DroneCollector* drones = droneFollowing.get()) drones->StopDroneFire();
    if (PlaneCtrl* plane = handle.get()) {
      plane->StopFire();
      plane->ShakeRotation(1.2f, 20, 10, PlaneCtrl::Ease::InBounce);
    }
  }
  UserData::SetPlaneDouble(0);
  UserData::SetDroneOffer(-1);
}

// A positive angle is a left tilt, a negative one a right tilt. Each plane carries its own
// follow-up, and that follow-up levels all planes of the group, so with two planes the same reset
// can be requested twice.
void MachineCollector::Tilt(float angle) {
  for (auto& handle : planes) {
    if (PlaneCtrl* plane = handle.get()) {
      // Once tilted, the planes level out again (unless this group is gone by then).
      plane->RotateTo(glm::vec3(0, 0, angle), TiltTime, PlaneCtrl::Ease::OutSine, false,
                      {platform::Handle<platform::Component>(this),
                       [](platform::Component& self) { static_cast<MachineCollector&>(self).AnimRotateReset(); }});
    }
  }
}

void MachineCollector::AnimRotateLeft() { Tilt(TiltAngle); }
void MachineCollector::AnimRotateRight() { Tilt(-TiltAngle); }

void MachineCollector::AnimRotateReset() {
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get())
      plane->RotateTo(glm::vec3(0), TiltResetTime, PlaneCtrl::Ease::Linear, false);
}

void MachineCollector::AnimInitRotate() {
  // Cleared only by IEEndModelChange, so whoever calls this must start that routine too, as both
  // model changes do.
  _isAnim = true;
  for (auto& handle : planes)
    if (PlaneCtrl* plane = handle.get())
      plane->RotateTo(glm::vec3(0, 360, 0), ModelChangeTime, PlaneCtrl::Ease::Linear, true);
}

platform::Routine MachineCollector::IEEndModelChange(bool startFire) {
  // Waits as long as the spin in AnimInitRotate is set to take, so the two must keep using the
  // same constant.
  co_await platform::WaitForSecondsRealtime(ModelChangeTime);
  // The routine is past its wait, so the next model change must not try to stop it through the old
  // id.
  modelChange_ = 0;
  _isAnim = false;
  // Only a run that is on fires again: a pause or the end during the spin keeps the planes quiet.
  if (startFire && _isPlaying && !_isWin) StartFireAll();
}

void MachineCollector::SetDroneFollowing(DroneCollector* drones) { droneFollowing = drones; }

// Points the references of a cloned group at the matching cloned objects, so that the copy does
// not drive the planes and labels of its source. A new handle field that refers to an object
// inside the group needs a line here as well.
void MachineCollector::RemapReferences(const platform::CloneMap& map) {
  deathVfx = map.Remap(deathVfx);
  bonusFireRateEffect = map.Remap(bonusFireRateEffect);
  bonusDamageEffect = map.Remap(bonusDamageEffect);
  bonusYearEffect = map.Remap(bonusYearEffect);
  requireText = map.Remap(requireText);
  yearInfoObj = map.Remap(yearInfoObj);
  droneFollowing = map.Remap(droneFollowing);
  for (auto& slot : slots) slot = map.Remap(slot);
  for (auto& plane : planes) plane = map.Remap(plane);
}

}  // namespace Brinehold::Skyvolt
