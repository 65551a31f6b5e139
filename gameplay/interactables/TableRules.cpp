/*
 * Holds the pickup sequence for tables as free functions. A table calls ClaimFromGroup first,
 * applies its own effect only on true, and ends with FinishTaken; the interaction flags of table
 * and group are the shared state that stops a second payout.
 */
#include "gameplay/interactables/TableRules.h"

#include <sstream>

#include "gameplay/SFX.h"
#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/TableGroup.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt::TableRules {

bool ClaimFromGroup(ADefenderGate& table) {
  // A table already taken (say by two collectors touching it in one physics step) gives nothing more.
  if (!table.IsInteractEnable()) return false;
  platform::Transform* parent = table.transform().parent();
  AInteractable* group = parent ? parent->gameObject().GetComponent<AInteractable>() : nullptr;
  // A table outside a group is claimed while still switched on; FinishTaken turns it off.
  if (!group) return true;
  if (!group->IsInteractEnable()) return false;
  // This has to come before HideOthers, which folds each child that is still live and would fold
  // the taken table too.
  table.DisableInteract();
  if (auto* tableGroup = dynamic_cast<TableGroup*>(group))
    tableGroup->HideOthers(true);
  else
    group->DisableInteract();
  return true;
}

void FinishTaken(ADefenderGate& table, const platform::Handle<platform::TextMesh>& stepText) {
  if (stepText) stepText->gameObject().SetActive(false);
  table.DisableInteract();
  table.PlayInteractVfx();
  table.InvokeRemoveSelf(1.0f);
}

std::string StepText(float step) {
  std::ostringstream out;
  // Default stream formatting drops trailing zeros, so 5.0f reads "5".
  out << step;
  return out.str();
}

void ShowStep(const platform::Handle<platform::TextMesh>& text, float step, bool outlineNegative) {
  if (!text) return;
  if (outlineNegative && step < 0) {
    text->outlineColor = platform::Color{1, 0, 0, 1};
    text->outlineWidth = kStepOutlineWidth;
  }
  text->text = StepText(step);
}

void ShakeOnly(ADefenderGate& table) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
  table.PunchTakeHit();
}

void PlayGateSound(float value) {
  SFX* sfx = SFX::Instance();
  if (!sfx) return;
  if (value >= 0)
    sfx->PlayGateUpSound();
  else
    sfx->PlayGateDownSound();
}

}  // namespace Brinehold::Skyvolt::TableRules
