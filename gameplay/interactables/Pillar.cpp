#include "gameplay/interactables/Pillar.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/FoldAway.h"
#include "gameplay/interactables/ICollector.h"

namespace Brinehold::Skyvolt {

void Pillar::Start() {
  ADefender::Start();
  // A hand-placed pillar sets its own display here. One placed by the spawner was preloaded before
  // its first frame, and the base first run has just redrawn its number: show that display again.
  Preload(showPercent);
}

void Pillar::Preload(bool showPercentDisplay, int, int) {
  showPercent = showPercentDisplay;
  if (showPercent && healthText)
    healthText->text = "100%";
  else
    UpdateVisual();
  if (!cashGroup.empty() && cashGroup.front()) cashGroup.front()->SetActive(true);
}

void Pillar::OnInteract(IInteractable* other) {
  auto* collector = dynamic_cast<ICollector*>(other);
  if (!collector || !IsInteractEnable()) return;
  DisableInteract();
  collector->EndGame(true);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGetHighScore(rowIndex));
}

void Pillar::TakeHit(float dmg) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayPillarImpactSound();
    sfx->Vibrate(false);
  }
  health -= dmg;
  if (health <= 0 && !Dead) {
    health = 0;
    Dead = true;
    OnDead();
    DropCash();
  }
  UpdateVisual();
  RunTakeHitAnim();
}

void Pillar::OnDead() {
  DisableInteract();
  if (block) block->SetActive(false);
  if (breakEffect) breakEffect->SetActive(true);
  InvokeRemoveSelf(2.0f);
}

void Pillar::RunTakeHitAnim() { FoldAway::Punch(transform(), glm::vec3(1.0f)); }

void Pillar::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  block = map.Remap(block);
  breakEffect = map.Remap(breakEffect);
  for (auto& cash : cashGroup) cash = map.Remap(cash);
}

}  // namespace Brinehold::Skyvolt
