/*
 * Turns a sprite into one unlit, blended quad for the render context, sized from texture pixels to
 * metres and placed by the object's transform or turned to the camera.
 */
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"

namespace platform {

glm::vec2 SpriteRenderer::size() const {
  // A zero size also tells Collect to draw nothing. A 200 x 100 pixel sprite at 100 pixels per
  // unit gives 2 x 1 metres.
  if (!sprite || !sprite->texture || sprite->pixelsPerUnit <= 0) return {0, 0};
  return sprite->pixelSize() / sprite->pixelsPerUnit;
}

void SpriteRenderer::Collect(RenderContext& context) {
  glm::vec2 s = size();
  if (s.x <= 0 || s.y <= 0) return;
  glm::mat4 world;
  if (billboard) {
    // The camera's rotation replaces the object's own; position and scale still come from the
    // object.
    world = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(context.cameraRotation) *
            glm::scale(glm::mat4(1), transform().lossyScale());
  } else {
    world = transform().localToWorldMatrix();
  }
  DrawItem item;
  item.mesh = Mesh::Primitive(PrimitiveShape::Quad);
  item.model = world * glm::scale(glm::mat4(1), glm::vec3(s.x * (flipX ? -1 : 1), s.y * (flipY ? -1 : 1), 1));
  item.color = color;
  item.texture = sprite->texture;
  item.tiling = sprite->uvMax - sprite->uvMin;
  item.offset = sprite->uvMin;
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.kind = DrawKind::Sprite;
  item.objectId = gameObject().GetInstanceID();
  context.AddBlended(item, sortingOrder * 1000, transform().position());
}

}  // namespace platform
