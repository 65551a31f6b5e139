/*
 * Draws one triangle computed directly in screen space, from a foot at the rectangle's bottom
 * centre to a tip one rectangle height away along the turned up direction.
 */
#include "screens/DialArrow.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Transform.h"
#include "platform/ui/UiDrawContext.h"

namespace Brinehold::Skyvolt {

void DialArrow::Populate(platform::UiDrawContext& context, const platform::RectTransform::Placement& placement) {
  const platform::Rect r = placement.screenRect();
  const platform::Color c = color * tint;
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  // The rotation is read from the object itself: the interface draws rectangles unturned.
  const float degrees = transform().localEulerAngles().z;
  const float a = degrees * glm::pi<float>() / 180.0f;
  // At 0 degrees this is (0, 1), at 90 degrees (-1, 0).
  const glm::vec2 up(-std::sin(a), std::cos(a));
  const glm::vec2 side(up.y, -up.x);
  const float scale = placement.scale.y;
  const glm::vec2 foot(r.x + r.width * 0.5f, r.y);
  const glm::vec2 tip = foot + up * r.height;
  // The rectangle is already in screen units, but baseWidth is not: 36 at scale 2 gives 36 to each
  // side of the foot.
  const glm::vec2 half = side * (baseWidth * 0.5f * scale);
  const uint32_t first = context.vertexCount();
  context.PushTriangle(foot - half, foot + half, tip, {0, 0}, {1, 0}, {0.5f, 1}, c);
  context.Finish(first, nullptr, platform::DrawKind::UiImage);
}

}  // namespace Brinehold::Skyvolt
