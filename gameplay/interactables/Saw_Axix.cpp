/*
 * Spins the blade with an endless tween and charges the first collector, with the interaction flag
 * as the once-only latch.
 */
#include "gameplay/interactables/Saw_Axix.h"

#include "gameplay/SFX.h"
#include "gameplay/interactables/ICollector.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void Saw_Axix::Start() {
  if (!saw || rotateSpeed <= 0) return;
  // The value is a duration, so a larger one turns slower: 2 means two seconds per turn.
  platform::DOLocalRotate(saw->transform(), glm::vec3(-360, 0, 0), rotateSpeed, platform::RotateMode::FastBeyond360)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Incremental);
}

void Saw_Axix::OnCollected(ICollector* collector) {
  if (!IsInteractEnable()) return;  // a second collector on the same step
  collector->BeDefense();
  collector->CollectYear(-damage);
  if (SFX* sfx = SFX::Instance()) sfx->PlayObstacleImpactSound();
  DisableInteract();
}

void Saw_Axix::RemapReferences(const platform::CloneMap& map) {
  ACollectable::RemapReferences(map);
  saw = map.Remap(saw);
}

}  // namespace Brinehold::Skyvolt
