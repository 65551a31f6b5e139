#include "screens/panels/DoTweenExtension.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Brinehold::Skyvolt {

platform::Tween DoTweenExtension::DoMoveInTargetLocalSpace(platform::Transform& transform, platform::Transform& target,
                                                           const glm::vec3& targetLocalEndPosition, float duration) {
  platform::Handle<platform::GameObject> mover(&transform.gameObject());
  platform::Handle<platform::GameObject> anchor(&target.gameObject());
  // The value animated is the offset in the target's space; every frame it is placed again from
  // the target's current transform, so the mover follows the target.
  return platform::Tweens::To<glm::vec3>(
      transform.gameObject(),
      [mover, anchor]() -> glm::vec3 {
        if (!mover || !anchor) return glm::vec3(0);
        return anchor->transform().InverseTransformPoint(mover->transform().position());
      },
      [mover, anchor](const glm::vec3& local) {
        if (!mover || !anchor) return;
        mover->transform().SetPosition(anchor->transform().TransformPoint(local));
      },
      targetLocalEndPosition, duration);
}

}  // namespace Brinehold::Skyvolt
