/*
 * Passes shots to the base damage rule and shakes the body while the cover survives. The shake is
 * one paused tween, built in Start and replayed until OnDead kills it.
 */
#include "gameplay/interactables/CoverObject.h"

#include "gameplay/interactables/ICollector.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void CoverObject::Start() {
  ADefender::Start();
  if (!objObject) return;
  // Kept after it completes, so every hit can play it again from the start.
  hitAnim = platform::DOPunchPosition(objObject->transform(), glm::vec3(0, 0, 0.15f), 0.2f, 6, 1.0f)
                .SetAutoKill(false);
  hitAnim.Pause();
}

void CoverObject::TakeHit(float dmg) {
  // With 5 health, a hit of 4.5 would leave 0.5, so it deals 5.
  ADefender::TakeHit(WearDown(health, dmg));
  // A death during the base call has already killed the tween.
  if (!Dead) hitAnim.Restart();
}

void CoverObject::OnDead() {
  hitAnim.Kill();
  DisableInteract();
  if (objObject) objObject->SetActive(false);
  if (objVfx) objVfx->SetActive(true);
  InvokeRemoveSelf(2.0f);
}

void CoverObject::OnInteract(IInteractable* other) {
  if (auto* collector = dynamic_cast<ICollector*>(other)) collector->BeDefense();
}

void CoverObject::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  objVfx = map.Remap(objVfx);
  objObject = map.Remap(objObject);
}

}  // namespace Brinehold::Skyvolt
