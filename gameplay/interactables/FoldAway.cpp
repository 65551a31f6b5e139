#include "gameplay/interactables/FoldAway.h"

#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt::FoldAway {

void Height(platform::Transform& object, float seconds) { platform::DOScaleY(object, 0.0f, seconds); }

void Punch(platform::Transform& object, const glm::vec3& origin) {
  // A new hit restarts the punch from the resting scale, so quick hits never make it grow.
  platform::DOKill(object);
  object.SetLocalScale(origin);
  platform::DOPunchScale(object, glm::vec3(0.1f), 0.2f, 1, 1);
}

void DropTo(platform::Transform& object, const glm::vec3& landing) {
  object.SetLocalScale(glm::vec3(0.0f));
  platform::DOScale(object, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
  platform::DOJump(object, landing, 2.0f, 1, 1.0f).SetEase(platform::Ease::OutBounce);
}

}  // namespace Brinehold::Skyvolt::FoldAway
