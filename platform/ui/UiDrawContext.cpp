#include "platform/ui/UiDrawContext.h"

#include <cmath>

namespace platform {

void UiDrawContext::PushTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uva, glm::vec2 uvb, glm::vec2 uvc,
                                 const Color& color) {
  glm::vec4 col = color.vec4();
  col.a *= alpha;
  glm::vec3 n(0, 0, 1);
  frame_.dynamicVertices.push_back({{a, 0}, n, uva, col});
  frame_.dynamicVertices.push_back({{b, 0}, n, uvb, col});
  frame_.dynamicVertices.push_back({{c, 0}, n, uvc, col});
}

void UiDrawContext::PushQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
  PushTriangle(min, {max.x, min.y}, max, uvMin, {uvMax.x, uvMin.y}, uvMax, color);
  PushTriangle(min, max, {min.x, max.y}, uvMin, uvMax, {uvMin.x, uvMax.y}, color);
}

void UiDrawContext::Finish(uint32_t first, std::shared_ptr<const Texture> texture, DrawKind kind) {
  if (vertexCount() == first) return;
  DrawItem item;
  item.firstVertex = first;
  item.vertexCount = vertexCount() - first;
  item.texture = std::move(texture);
  item.lit = false;
  item.blend = true;
  item.depthTest = false;
  item.depthWrite = false;
  item.kind = kind;
  item.objectId = objectId;
  if (clip) {
    // Screen pixels to frame pixels (the frame may be larger than the screen input reports).
    float sx = frame_.width / float(std::max(Screen::width(), 1)), sy = frame_.height / float(std::max(Screen::height(), 1));
    item.clip = true;
    item.clipRect = {int(std::floor(clipRect.x * sx)), int(std::floor(clipRect.y * sy)),
                     int(std::ceil(clipRect.width * sx)), int(std::ceil(clipRect.height * sy))};
  }
  pass_.items.push_back(std::move(item));
}

}  // namespace platform
