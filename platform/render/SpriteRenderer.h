// SpriteRenderer: a picture on a quad in its object's x-y plane, sprite pixels / pixelsPerUnit
// metres wide and high (times the object's scale), blended, ordered by sortingOrder.
#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  bool billboard = false;                        // face the camera instead (default false)

  glm::vec2 size() const;                        // metres, before the object's scale
  void Collect(RenderContext& context) override;
};

}  // namespace platform
