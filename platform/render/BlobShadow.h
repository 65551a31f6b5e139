// BlobShadow: a soft dark spot on the ground under its object, which anchors what stands or flies
// over the road to it. It lies at `groundHeight` below the object's position, `size` metres wide
// (x) and long (z) times the object's scale, and fades as the object rises (gone at `fadeHeight`
// metres above the ground). Decorative: headless frames leave it out. Every spot of a frame is
// drawn in one item.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Renderable.h"

namespace platform {

class BlobShadow : public Renderable {
 public:
  BlobShadow() { decorative = true; }

  glm::vec2 size{1.5f, 1.5f};        // metres (x, z), at scale 1
  glm::vec2 offset{0, 0};            // metres (x, z) from the object's position, world axes
  float opacity = 0.45f;             // 0..1 at the middle of the spot
  float groundHeight = 0;            // world y of the ground, metres
  float fadeHeight = 12;             // metres above the ground where the spot has faded out

  void Collect(RenderContext& context) override;
  bool BoundingSphere(glm::vec3& centre, float& radius) const override;
};

}  // namespace platform
