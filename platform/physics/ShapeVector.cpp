/*
 * Stores all three axes of an assigned vector, then notifies the owning collider once.
 */
#include "platform/physics/ShapeVector.h"

#include "platform/physics/Collider.h"

namespace platform {

ShapeVector& ShapeVector::operator=(const glm::vec3& value) {
  x.value_ = value.x;
  y.value_ = value.y;
  z.value_ = value.z;
  // Runs even when the new value equals the old.
  owner_.ShapeChanged();
  return *this;
}

}  // namespace platform
