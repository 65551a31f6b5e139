#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Writes the vertex in place: building it on the stack first and copying it over costs more than
// the rest of a widget's drawing (texts push dozens of quads each).
inline void Put(Vertex& v, glm::vec2 p, glm::vec2 uv, const glm::vec4& color) {
  v.position = glm::vec3(p.x, p.y, 0);
  v.normal = glm::vec3(0, 0, 1);
  v.uv = uv;
  v.color = color;
}
}  // namespace

Vertex* UiDrawContext::Grow(size_t count) {
  auto& v = frame_.dynamicVertices;
  const size_t at = v.size();
  if (v.capacity() < at + count) v.reserve(std::max(at + count, v.capacity() * 2));
  v.resize(at + count);
  return v.data() + at;
}

void UiDrawContext::PushTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uva, glm::vec2 uvb, glm::vec2 uvc,
                                 const Color& color) {
  const glm::vec4 col(color.r, color.g, color.b, color.a * alpha);
  Vertex* v = Grow(3);
  Put(v[0], a, uva, col);
  Put(v[1], b, uvb, col);
  Put(v[2], c, uvc, col);
}

void UiDrawContext::PushQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
  // The two triangles PushTriangle would make: (min, max.x min.y, max) and (min, max, min.x max.y).
  const glm::vec4 col(color.r, color.g, color.b, color.a * alpha);
  Vertex* v = Grow(6);
  Put(v[0], min, uvMin, col);
  Put(v[1], {max.x, min.y}, {uvMax.x, uvMin.y}, col);
  Put(v[2], max, uvMax, col);
  Put(v[3], min, uvMin, col);
  Put(v[4], max, uvMax, col);
  Put(v[5], {min.x, max.y}, {uvMin.x, uvMax.y}, col);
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
