// Sprite: a rectangle of a texture drawn as a picture (UI images, sprite renderers, icons).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec2 uvMin{0, 0};          // texture coordinates of the bottom-left corner (v up)
  glm::vec2 uvMax{1, 1};          // of the top-right corner
  float pixelsPerUnit = 100;      // texture pixels per metre when drawn by a SpriteRenderer

  // Size in texture pixels.
  glm::vec2 pixelSize() const {
    if (!texture) return {0, 0};
    return {(uvMax.x - uvMin.x) * texture->width(), (uvMax.y - uvMin.y) * texture->height()};
  }
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name : std::move(name);
    s->texture = std::move(texture);
    return s;
  }
};

}  // namespace platform
