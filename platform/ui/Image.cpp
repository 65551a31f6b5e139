/*
 * Turns the image's rectangle, sprite and fill settings into quads or a fan of triangles for the
 * draw context. Populate first settles the drawn rectangle and its texture coordinates, then picks
 * one of three shapes: the whole quad, a quad cut along one axis, or a radial fan.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/engine/GameObject.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount_ = amount >= 0 ? std::min(amount, 1.0f) : 0.0f; }   // NaN -> 0

void Image::Populate(UiDrawContext& context, const RectTransform::Placement& placement) {
  Rect r = placement.screenRect();
  glm::vec2 min(r.x, r.y), max(r.x + r.width, r.y + r.height);
  glm::vec2 uvMin(0, 0), uvMax(1, 1);
  if (sprite) {
    uvMin = sprite->uvMin;
    uvMax = sprite->uvMax;
    if (preserveAspect) {
      glm::vec2 px = sprite->pixelSize();
      if (px.x > 0 && px.y > 0 && r.width > 0 && r.height > 0) {
        // The smaller ratio makes the whole picture fit: a 200 x 100 sprite in a 300 x 300
        // rectangle gets k = 1.5 and is drawn 300 x 150, centred.
        float k = std::min(r.width / px.x, r.height / px.y);
        glm::vec2 size = px * k, centre = (min + max) * 0.5f;
        min = centre - size * 0.5f;
        max = centre + size * 0.5f;
      }
    }
  }
  Color c = color * tint;
  // Leaving on an empty rectangle also keeps uvAt from dividing by zero.
  if (c.a <= 0 || max.x <= min.x || max.y <= min.y) return;
  uint32_t first = context.vertexCount();
  // Maps a point of the drawn rectangle to the sprite's part of the texture, so a partial fill
  // cuts the picture instead of squeezing it.
  auto uvAt = [&](glm::vec2 p) { return uvMin + (uvMax - uvMin) * (p - min) / (max - min); };

  if (type == Type::Simple || fillAmount_ >= 1) {
    context.PushQuad(min, max, uvMin, uvMax, c);
  } else if (fillAmount_ > 0 && fillMethod != FillMethod::Radial360) {
    glm::vec2 a = min, b = max;
    if (fillMethod == FillMethod::Horizontal) {
      float w = (max.x - min.x) * fillAmount_;
      if (fillOrigin == 1) a.x = max.x - w; else b.x = min.x + w;
    } else {
      float h = (max.y - min.y) * fillAmount_;
      if (fillOrigin == 1) a.y = max.y - h; else b.y = min.y + h;
    }
    context.PushQuad(a, b, uvAt(a), uvAt(b), c);
  } else if (fillAmount_ > 0) {
    // Radial: a fan from the centre, each edge point where a ray meets the rectangle's border.
    glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    static const float startAngles[] = {-glm::half_pi<float>(), 0, glm::half_pi<float>(), glm::pi<float>()};
    float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    float sweep = glm::two_pi<float>() * fillAmount_ * (fillClockwise ? -1.0f : 1.0f);
    // Steps of at most about 6 degrees, and no fewer than four: a fill of 0.05 sweeps 18 degrees,
    // which needs three but gets four.
    int steps = std::max(4, int(std::ceil(std::abs(sweep) / glm::radians(6.0f))));
    auto edge = [&](float angle) {
      glm::vec2 d(std::cos(angle), std::sin(angle));
      // The ray leaves through whichever side it meets first, hence the smaller distance; 1e9
      // rules out a side the ray runs parallel to.
      float k = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                         std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
      return centre + d * k;
    };
    glm::vec2 prev = edge(start);
    for (int i = 1; i <= steps; ++i) {
      glm::vec2 next = edge(start + sweep * i / steps);
      context.PushTriangle(centre, prev, next, uvAt(centre), uvAt(prev), uvAt(next), c);
      prev = next;
    }
  }
  context.Finish(first, sprite ? sprite->texture : nullptr, DrawKind::UiImage);
}

}  // namespace platform
