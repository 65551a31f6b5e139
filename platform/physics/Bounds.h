// Bounds: an axis-aligned box in world space (metres), given by its two corners.
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct Bounds {
  glm::vec3 min{0.0f};  // lowest corner
  glm::vec3 max{0.0f};  // highest corner

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    glm::vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
  }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  // Boxes that only touch (a shared face, edge or corner) intersect.
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  // The point of the box nearest to `p` (p itself when inside).
  glm::vec3 ClosestPoint(const glm::vec3& p) const { return glm::clamp(p, min, max); }
};

}  // namespace platform
