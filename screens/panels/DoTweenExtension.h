// DoTweenExtension: tweens the value-animation library does not have on its own.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace Brinehold::Skyvolt {

class DoTweenExtension {
 public:
  // Moves `transform` so that its position in `target`'s local space (metres, the target's axes and
  // scale) goes from where it is now to `targetLocalEndPosition` over `duration` seconds of game
  // time, following the target while it moves. The tween is bound to `transform` (it dies with it);
  // once the target is gone the transform stays where it was last put.
  static platform::Tween DoMoveInTargetLocalSpace(platform::Transform& transform, platform::Transform& target,
                                                  const glm::vec3& targetLocalEndPosition, float duration);
};

}  // namespace Brinehold::Skyvolt
