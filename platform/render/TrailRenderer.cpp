/*
 * Records where the object has been and draws it as a ribbon whose width and colour change with
 * age. LateUpdate drops the expired points and then adds the current position if the object has
 * moved far enough. Collect walks the points from newest to oldest and rebuilds the ribbon on each
 * call.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

void TrailRenderer::LateUpdate() {
  double now = Time::timeAsDouble();
  auto expired = [&](const Point& p) { return now - p.time > time; };
  if (points_.empty()) {
    inTimeOrder_ = true;
  } else if (inTimeOrder_) {
    // Oldest first: the expired points are the ones at the front.
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));
  } else {
    // Once the clock has gone back, old and new times are mixed, so expired points can sit
    // anywhere and the whole list is searched.
    std::erase_if(points_, expired);
  }
  if (!emitting) return;
  glm::vec3 here = transform().position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
    if (!points_.empty() && !(now >= points_.back().time)) inTimeOrder_ = false;  // the clock went back
    points_.push_back({here, now});
  }
}

void TrailRenderer::Collect(RenderContext& context) {
  if (points_.empty()) return;
  double now = Time::timeAsDouble();
  std::vector<glm::vec3> positions;
  std::vector<float> widths;
  std::vector<glm::vec4> colors;
  // Newest at the object, oldest at the tail.
  positions.push_back(transform().position());
  widths.push_back(startWidth);
  colors.push_back(startColor.vec4());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // Halfway through `time` t is 0.5, so the default widths 0.2 and 0 give 0.1. The clamp also
    // covers points stamped later than now, which count as new.
    float t = time > 0 ? std::clamp(float((now - it->time) / time), 0.0f, 1.0f) : 1.0f;
    positions.push_back(it->position);
    widths.push_back(startWidth + (endWidth - startWidth) * t);
    colors.push_back(Color::Lerp(startColor, endColor, t).vec4());
  }
  uint32_t first = context.vertexCount();
  context.PushRibbon(positions, widths, colors);
  if (context.vertexCount() == first) return;
  DrawItem item = context.DynamicItem(first);
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.kind = DrawKind::Trail;
  item.objectId = gameObject().GetInstanceID();
  context.AddBlended(item, sortingOrder * 1000, transform().position());
}

}  // namespace platform
