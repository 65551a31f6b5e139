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
  BoxCollider();
  // Same settings, its own centre and size.
  BoxCollider(const BoxCollider& other);
  BoxCollider& operator=(const BoxCollider&) = delete;
  ~BoxCollider() override;

  // Use both as plain fields (read, assign, change one axis); a change takes effect at the next
  // physics step. They live in one packed store shared by every box rather than in the component,
  // so that the step can tell which standing boxes changed by reading contiguous memory.
  glm::vec3& center;  // metres, in the object's local space; default (0, 0, 0)
  glm::vec3& size;    // metres, in the object's local space; default (1, 1, 1)

  Bounds WorldBounds() const override;

 protected:
  const glm::vec3* Shape() const override { return &center; }  // size follows it in the store
};

}  // namespace platform
