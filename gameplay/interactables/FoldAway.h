// FoldAway: the small animations the road objects share (a taken table folding flat, a hit
// punching a defender's scale, dropped cash popping up and bouncing onto the road).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt::FoldAway {

// Shrinks the object's local height (scale y) to 0 over `seconds`.
void Height(platform::Transform& object, float seconds);
// Stops the object's animations, resets its scale to `origin` and punches it by 0.1 over 0.2 s
// (1 vibration, elasticity 1).
void Punch(platform::Transform& object, const glm::vec3& origin);
// Scale 0 -> 1 over 0.3 s (out-back), while jumping from where it is to `landing` (height 2, one
// jump, 1 s, out-bounce).
void DropTo(platform::Transform& object, const glm::vec3& landing);

}  // namespace Brinehold::Skyvolt::FoldAway
