#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"

namespace platform {

Bounds BoxCollider::WorldBounds() const {
  // The enclosing box of a transformed box: centre through the matrix, half extents through the
  // absolute value of its 3x3 part (exact for any rotation, scale and parent chain).
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  const glm::vec3 h = glm::abs(size) * 0.5f;
  const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
  const glm::vec3 e = a * h;
  return {c - e, c + e};
}

}  // namespace platform
