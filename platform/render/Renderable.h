// Renderable: base of every component that draws in the world (mesh, text, sprite, particles,
// trail, line). The Renderer asks each enabled one on an active object whose layer the camera
// sees to add its items for the frame.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/RenderContext.h"

namespace platform {

class Renderable : public Component {
 public:
  // Among blended items: lower draws first (drawing layers). Default 0.
  int sortingOrder = 0;
  // Only looks (scenery, shadows): left out when the back-end draws no pixels (headless), so a
  // run without a screen never pays for them. Default false.
  bool decorative = false;
  virtual void Collect(RenderContext& context) = 0;
  // A world-space sphere around everything it draws, for leaving out what the camera cannot see;
  // false when it has none (always drawn).
  virtual bool BoundingSphere(glm::vec3& centre, float& radius) const { return false; }
};

}  // namespace platform
