#include "platform/physics/BoxCollider.h"

#include "platform/engine/GameObject.h"

namespace platform {

Bounds BoxCollider::BoundsUnder(const Transform& t) const {
  // The enclosing box of a transformed box: centre through the transform, half extents through the
  // absolute value of its 3x3 part (exact for any rotation, scale and parent chain).
  const glm::vec3 center = this->center.value();
  const glm::vec3 h = glm::abs(size.value()) * 0.5f;
  if (!t.parent()) {
    // Most road objects and shots sit at the root, many unrotated: skip the matrix products.
    const glm::vec3 s = t.localScale();
    const glm::quat& q = t.localRotation();
    if (q.w >= 1.0f - 1e-7f) {
      const glm::vec3 c = t.localPosition() + s * center;
      const glm::vec3 e = glm::abs(s) * h;
      return {c - e, c + e};
    }
    const glm::mat3 r = glm::mat3_cast(q);
    const glm::vec3 c = t.localPosition() + r * (s * center);
    const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    const glm::vec3 e = a * (glm::abs(s) * h);
    return {c - e, c + e};
  }
  const glm::mat4 m = t.localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
  const glm::vec3 e = a * h;
  return {c - e, c + e};
}

}  // namespace platform
