/*
 * Turns a list of points into one unlit, blended ribbon, tapering width and colour from start to
 * end.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/GameObject.h"

namespace platform {

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < positionCount()) positions[index] = p;
}

void LineRenderer::Collect(RenderContext& context) {
  const size_t n = positions.size();
  if (n < 2) return;
  std::vector<glm::vec3> world(n);
  std::vector<float> widths(n);
  std::vector<glm::vec4> colors(n);
  for (size_t i = 0; i < n; ++i) {
    // Goes by index, not distance: with 5 points, index 1 gives 0.25 however they are spaced. The
    // early return keeps the divisor above zero.
    float t = float(i) / float(n - 1);
    world[i] = useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
    widths[i] = startWidth + (endWidth - startWidth) * t;
    colors[i] = Color::Lerp(startColor, endColor, t).vec4();
  }
  // Read before PushRibbon adds vertices, so the item begins at this ribbon's own.
  uint32_t first = context.vertexCount();
  context.PushRibbon(world, widths, colors);
  DrawItem item = context.DynamicItem(first);
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.kind = DrawKind::Line;
  item.objectId = gameObject().GetInstanceID();
  context.AddBlended(item, sortingOrder * 1000, world[n / 2]);
}

}  // namespace platform
