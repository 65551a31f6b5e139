#include "platform/presentation/ScreenCutouts.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/Input.h"

namespace platform {

namespace {

constexpr float kPi = 3.14159265f;

// A filled shape as a fan of triangles around `centre` through the points of `outline`.
void Fan(std::vector<Vertex>& v, glm::vec2 centre, const std::vector<glm::vec2>& outline, glm::vec4 color) {
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    for (glm::vec2 p : {centre, a, b}) v.push_back(Vertex{glm::vec3(p, 0), glm::vec3(0, 0, 1), glm::vec2(0), color});
  }
}

// A rounded bar from x0 to x1 (its ends half circles), centred on y, `height` tall.
void Pill(std::vector<Vertex>& v, float x0, float x1, float y, float height, glm::vec4 color) {
  const float r = height / 2;
  std::vector<glm::vec2> outline;
  for (int i = 0; i <= 12; ++i) {
    const float a = -kPi / 2 + kPi * i / 12;  // right end, bottom to top
    outline.push_back({x1 - r + r * std::cos(a), y + r * std::sin(a)});
  }
  for (int i = 0; i <= 12; ++i) {
    const float a = kPi / 2 + kPi * i / 12;   // left end, top to bottom
    outline.push_back({x0 + r + r * std::cos(a), y + r * std::sin(a)});
  }
  Fan(v, {(x0 + x1) / 2, y}, outline, color);
}

// The black outside of a rounded corner of radius r at screen corner (cx, cy); (dx, dy) point
// into the screen.
void Corner(std::vector<Vertex>& v, float cx, float cy, float dx, float dy, float r, glm::vec4 color) {
  const glm::vec2 corner(cx, cy), centre(cx + dx * r, cy + dy * r);
  std::vector<glm::vec2> arc;
  for (int i = 0; i <= 8; ++i) {
    const float a = kPi / 2 * i / 8;
    arc.push_back(centre + glm::vec2(-dx * r * std::cos(a), -dy * r * std::sin(a)));
  }
  for (size_t i = 0; i + 1 < arc.size(); ++i)
    for (glm::vec2 p : {corner, arc[i], arc[i + 1]})
      v.push_back(Vertex{glm::vec3(p, 0), glm::vec3(0, 0, 1), glm::vec2(0), color});
}

}  // namespace

void ScreenCutouts::AppendOverlay(FrameData& frame) {
  const float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
  const Rect safe = Screen::safeArea();
  const float top = std::max(h - (safe.y + safe.height), 0.0f), bottom = std::max(safe.y, 0.0f);
  if (top <= 0 && bottom <= 0 && safe.x <= 0 && safe.x + safe.width >= w) return;

  std::vector<Vertex>& v = frame.dynamicVertices;
  const uint32_t first = static_cast<uint32_t>(v.size());
  const glm::vec4 black(0, 0, 0, 1), bar(0.92f, 0.92f, 0.92f, 0.85f);
  if (top > 0) {
    // The notch: a bar hanging from the top edge, most of the inset deep.
    const float depth = top * 0.75f, half = std::min(w * 0.2f, w / 2);
    Pill(v, w / 2 - half, w / 2 + half, h - depth / 2, depth, black);
    std::vector<glm::vec2> band = {{w / 2 - half + depth / 2, h}, {w / 2 - half + depth / 2, h - depth / 2},
                                   {w / 2 + half - depth / 2, h - depth / 2}, {w / 2 + half - depth / 2, h}};
    Fan(v, {w / 2, h - depth / 4}, band, black);
    const float r = std::min(top, w / 8);
    Corner(v, 0, h, 1, -1, r, black);
    Corner(v, w, h, -1, -1, r, black);
  }
  if (bottom > 0) {
    const float r = std::min(bottom, w / 8);
    Corner(v, 0, 0, 1, 1, r, black);
    Corner(v, w, 0, -1, 1, r, black);
    // The gesture bar: a thin light line in the middle of the bottom inset.
    const float thick = std::clamp(bottom * 0.15f, 3.0f, 10.0f);
    Pill(v, w * 0.35f, w * 0.65f, bottom / 2, thick, bar);
  }
  if (v.size() == first) return;

  RenderPass pass;
  pass.projection = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
  pass.clearDepth = true;
  DrawItem item;
  item.firstVertex = first;
  item.vertexCount = static_cast<uint32_t>(v.size()) - first;
  item.lit = false;
  item.blend = true;
  item.depthTest = false;
  item.depthWrite = false;
  item.fog = false;
  item.kind = DrawKind::UiImage;
  pass.items.push_back(std::move(item));
  frame.passes.push_back(std::move(pass));
}

}  // namespace platform
