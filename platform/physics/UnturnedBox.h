// The world box of a local box (centre, half extents) under a root transform without rotation,
// worked out from the transform's local values alone. The box collider uses it for most road
// objects and shots, and the physics world for the moved boxes whose local box it keeps, so both
// give the same box to the bit.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Bounds.h"

namespace platform {

// Whether the box under `t` can be taken so: a root transform without rotation.
inline bool IsUnturnedRoot(const Transform& t) { return !t.parent() && t.localRotation().w >= 1.0f - 1e-7f; }

inline Bounds UnturnedRootBox(const Transform& t, const glm::vec3& center, const glm::vec3& half) {
  const glm::vec3 s = t.localScale();
  const glm::vec3 c = t.localPosition() + s * center;
  const glm::vec3 e = glm::abs(s) * half;
  return {c - e, c + e};
}

}  // namespace platform
