#include "gameplay/interactables/FoldAway.h"

namespace Brinehold::Skyvolt::FoldAway {

void Height(platform::Transform& object, float) {
  glm::vec3 s = object.localScale();
  object.SetLocalScale({s.x, 0.0f, s.z});
}

void Punch(platform::Transform& object, const glm::vec3& origin) { object.SetLocalScale(origin); }

void DropTo(platform::Transform& object, const glm::vec3& landing) { object.SetPosition(landing); }

}  // namespace Brinehold::Skyvolt::FoldAway
