// BoxCollider: a box in the object's local space, given by its centre and size.
// Its world box is the axis-aligned box that encloses the local box after the object's full
// transform (position, rotation and lossy scale of the whole parent chain): a rotated box reports
// the bounds of the rotated box, so a box turned 45 degrees about y grows in x and z.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/ShapeVector.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  // Same settings.
  BoxCollider(const BoxCollider& other) : Collider(other), center(*this, other.center), size(*this, other.size) {}
  BoxCollider& operator=(const BoxCollider&) = delete;

  // Read them as vectors, assign them whole (see ShapeVector); a change takes effect at the next
  // physics step.
  ShapeVector center{*this, glm::vec3(0.0f)};  // metres, in the object's local space; default (0, 0, 0)
  ShapeVector size{*this, glm::vec3(1.0f)};    // metres, in the object's local space; default (1, 1, 1)

  // Half the size's absolute value: the box's half extents in local space.
  glm::vec3 halfExtents() const { return glm::abs(size.value()) * 0.5f; }

 protected:
  Bounds BoundsUnder(const Transform& t) const override;
};

}  // namespace platform
