// BoxCollider: a box in the object's local space, given by its centre and size.
// Its world box is the axis-aligned box that encloses the local box after the object's full
// transform (position, rotation and lossy scale of the whole parent chain): a rotated box reports
// the bounds of the rotated box, so a box turned 45 degrees about y grows in x and z.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};  // metres, in the object's local space; default (0, 0, 0)
  glm::vec3 size{1.0f};    // metres, in the object's local space; default (1, 1, 1)

  Bounds WorldBounds() const override;

 protected:
  ShapeParts Shape() const override { return {&center, &size}; }
};

}  // namespace platform
