/*
 * Holds back a reward of years and stars until enough energy has arrived. BatteryUpgrade lowers
 * maskValue through DecreaseMask, and OnCollected pays nothing while it is above 0. Payment also
 * needs two interact flags to be on, the table's own and that of its parent group if it has one,
 * so one table of a group is paid. The icons follow plane progression instead, from Start and from
 * each event.
 */
#include "gameplay/interactables/BatteryTable.h"

#include <fmt/format.h>

#include "core/EventDispatcherExtension.h"
#include "data/GameData.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/render/PictureRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void BatteryTable::Start() {
  ADefenderGate::Start();
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitPlaneProgression>(this, &BatteryTable::UpdateIcon,
                                                                                    true);
  if (const GameData* data = GameData::Ins()) ShowIconOfModelAfter(data->GetPlane(Zelk::UserData::PlaneLevel()).year);
  if (yearRewardTxt) yearRewardTxt->text = fmt::format("{0} Year", yearReward);
}

void BatteryTable::UpdateIcon(EventDefine::OnInitPlaneProgression e) { ShowIconOfModelAfter(e.nextYear); }

// Turns a year into a plane level and takes the next one: a year that belongs to level 4 shows the
// icon of level 5. Without plane data the icons stay as they are.
void BatteryTable::ShowIconOfModelAfter(float year) {
  const GameData* data = GameData::Ins();
  if (!data || data->PlaneData.data.empty()) return;
  const int next = data->PlaneData.GetDataPlaneYear(year).level + 1;
  const PlaneInfo model = data->PlaneData.GetDataPlane(next, Zelk::UserData::PlaneLevel());
  auto sprite = platform::PictureRegistry::Get(model.icon2D);
  for (auto& icon : icons)
    if (icon) icon->sprite = sprite;
}

void BatteryTable::DecreaseMask(int v) {
  // The result is not clamped at 0, because BatteryUpgrade reads the negative rest as overflow: 6
  // less 8 leaves -2, and 2 goes to the next table.
  if (maskValue > 0) maskValue -= v;
  // Checked even when nothing was subtracted, so a mask that starts at 0 opens on the first call.
  // The activeSelf test keeps the swap from running again.
  if (enableMask && !enableMask->activeSelf() && maskValue <= 0) {
    if (disableMask) disableMask->SetActive(false);
    enableMask->SetActive(true);
  }
}

void BatteryTable::TakeHit(float) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
}

void BatteryTable::OnCollected(ICollector* collector) {
  // Two plane boxes touching it on one step must not pay twice.
  if (maskValue > 0 || !IsInteractEnable() || !dynamic_cast<MachineCollector*>(collector)) return;
  if (platform::Transform* parent = transform().parent())
    if (auto* group = parent->gameObject().GetComponent<AInteractable>()) {
      if (!group->IsInteractEnable()) return;  // another table of the group was taken
      // Spending the group before paying shuts out its other tables, even if they are touched on
      // the same step.
      group->DisableInteract();
    }
  if (collectVfx) {
    collectVfx->SetActive(true);
    // Detached in place, so the effect does not depend on the table that is removed 1 s later.
    collectVfx->transform().SetParent(nullptr, true);
    if (enableMask) platform::DOScaleY(enableMask->transform(), 0, 0.2f);
  }
  Zelk::UserData::SetCurrentStar(Zelk::UserData::CurrentStar() + starBonus);
  collector->CollectYear(static_cast<float>(yearReward));
  if (yearRewardTag) yearRewardTag->SetActive(false);
  DisableInteract();
  InvokeRemoveSelf(1.0f);
}

void BatteryTable::RemapReferences(const platform::CloneMap& map) {
  ADefenderGate::RemapReferences(map);
  disableMask = map.Remap(disableMask);
  enableMask = map.Remap(enableMask);
  collectVfx = map.Remap(collectVfx);
  yearRewardTag = map.Remap(yearRewardTag);
  for (auto& icon : icons) icon = map.Remap(icon);
  yearRewardTxt = map.Remap(yearRewardTxt);
}

}  // namespace Brinehold::Skyvolt
