#include "gameplay/interactables/Pillar.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/ICollector.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void Pillar::Start() {
  ADefender::Start();
  // The base first run has just redrawn the number. A hand-placed pillar sets its display here; one
  // placed by the spawner was preloaded before its first frame, so its display is put back too
  // (otherwise the last row's "100%" would never be seen).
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
  // A pillar already broken or already touched (two collectors on one step) does nothing.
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
  ApplyDamage(dmg);
  RunTakeHitAnim();
}

void Pillar::OnDead() {
  DisableInteract();
  if (block) block->SetActive(false);
  if (breakEffect) breakEffect->SetActive(true);
  InvokeRemoveSelf(2.0f);
}

void Pillar::RunTakeHitAnim() {
  platform::Transform& t = transform();
  platform::DOKill(t);
  t.SetLocalScale(glm::vec3(1.0f));
  platform::DOPunchScale(t, glm::vec3(0.1f), 0.2f, 1, 1.0f);
}

void Pillar::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  block = map.Remap(block);
  breakEffect = map.Remap(breakEffect);
  for (auto& cash : cashGroup) cash = map.Remap(cash);
}

}  // namespace Brinehold::Skyvolt
