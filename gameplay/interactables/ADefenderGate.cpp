/*
 * Reuses a defender's health as a signed counter that hits raise, shown on a red or a green look.
 * UpdateVisual switches the looks by the sign of health. PlayInteractVfx then asks which look is
 * active instead of testing the sign, so it follows what was last drawn.
 */
#include "gameplay/interactables/ADefenderGate.h"

#include <cmath>
#include <string>

#include "gameplay/SFX.h"
#include "gameplay/interactables/FoldAway.h"

namespace Brinehold::Skyvolt {

// The sign is tested before truncation: 2.7 reads "+2", -2.7 reads "-2" and 0 reads "0".
std::string ADefenderGate::ValueText(float value) {
  const long long shown = WholePart(value);
  return value > 0 ? "+" + std::to_string(shown) : std::to_string(shown);
}

void ADefenderGate::UpdateVisual() {
  if (redTable) redTable->SetActive(health < 0);
  if (greenTable) greenTable->SetActive(health >= 0);
  const std::string text = ValueText(health);
  if (healthText) healthText->text = text;
  if (healthTextRed) healthTextRed->text = text;
}

void ADefenderGate::TakeHit(float dmg) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
  health += dmg;
  // A table at -3 hit by 3 lands on 0 and is stored as 1, so it turns green with "+1".
  if (health == 0) health = 1;
  UpdateVisual();
  PunchTakeHit();
}

void ADefenderGate::PlayInteractVfx() {
  platform::GameObject* look = nullptr;
  platform::GameObject* vfx = nullptr;
  if (redTable && redTable->activeSelf()) {
    look = redTable.get();
    vfx = redVfx.get();
  } else if (greenTable && greenTable->activeSelf()) {
    look = greenTable.get();
    vfx = greenVfx.get();
  }
  if (!look) return;
  FoldAway::Height(look->transform(), 0.2f);
  if (vfx) vfx->SetActive(true);
}

void ADefenderGate::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  redTable = map.Remap(redTable);
  greenTable = map.Remap(greenTable);
  redVfx = map.Remap(redVfx);
  greenVfx = map.Remap(greenVfx);
  healthTextRed = map.Remap(healthTextRed);
}

}  // namespace Brinehold::Skyvolt
