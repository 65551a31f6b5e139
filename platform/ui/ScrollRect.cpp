#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// The content's extent relative to the viewport, canvas units: how far it may move per axis.
struct Range {
  glm::vec2 low, high;
};
}  // namespace

RectTransform* ScrollRect::ContentRect() const {
  GameObject* c = content.get();
  return c ? c->GetComponent<RectTransform>() : nullptr;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = glm::vec2(0);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = ContentRect();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return;
  // Pixels to the content's parent units.
  glm::vec2 scale = view->placement().scale;
  glm::vec2 d = e.delta / glm::max(glm::abs(scale), glm::vec2(1e-6f));
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  glm::vec2 before = c->anchoredPosition;
  c->anchoredPosition += d;
  Clamp();
  // Speed of the drag, smoothed over a few frames.
  float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
  glm::vec2 now = (c->anchoredPosition - before) / dt;
  velocity_ = glm::mix(velocity_, now, 0.5f);
}

void ScrollRect::Glide(float dt) {
  if (dragging_ || !inertia || dt <= 0) {
    if (!inertia) velocity_ = glm::vec2(0);
    return;
  }
  RectTransform* c = ContentRect();
  if (!c || glm::length(velocity_) < 1) {
    velocity_ = glm::vec2(0);
    return;
  }
  glm::vec2 before = c->anchoredPosition;
  c->anchoredPosition += velocity_ * dt;
  Clamp();
  glm::vec2 moved = c->anchoredPosition - before;
  // Stopped by a bound on an axis: no more speed on it.
  if (std::abs(moved.x) < std::abs(velocity_.x * dt) * 0.5f) velocity_.x = 0;
  if (std::abs(moved.y) < std::abs(velocity_.y * dt) * 0.5f) velocity_.y = 0;
  velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
}

// Bounds: with the content's rectangle expressed in the viewport's local space, the content's
// left edge may not move right of the viewport's left edge, nor its right edge left of the
// viewport's right edge (and the same for top and bottom); smaller content sticks to the start.
void ScrollRect::Clamp() {
  RectTransform* c = ContentRect();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return;
  Rect v = view->screenRect(), r = c->screenRect();
  glm::vec2 scale = glm::max(glm::abs(view->placement().scale), glm::vec2(1e-6f));
  glm::vec2 shift(0);
  if (r.width <= v.width) shift.x = v.x - r.x;                       // left aligned
  else if (r.x > v.x) shift.x = v.x - r.x;
  else if (r.x + r.width < v.x + v.width) shift.x = (v.x + v.width) - (r.x + r.width);
  if (r.height <= v.height) shift.y = (v.y + v.height) - (r.y + r.height);   // top aligned
  else if (r.y + r.height < v.y + v.height) shift.y = (v.y + v.height) - (r.y + r.height);
  else if (r.y > v.y) shift.y = v.y - r.y;
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  c->anchoredPosition += shift / scale;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = ContentRect();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return {0, 1};
  Rect v = view->screenRect(), r = c->screenRect();
  glm::vec2 out(0, 1);
  if (r.width > v.width) out.x = std::clamp((v.x - r.x) / (r.width - v.width), 0.0f, 1.0f);
  if (r.height > v.height) out.y = std::clamp((v.y - r.y) / (r.height - v.height), 0.0f, 1.0f);
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  RectTransform* c = ContentRect();
  auto* view = GetComponent<RectTransform>();
  if (!c || !view) return;
  Rect v = view->screenRect(), r = c->screenRect();
  glm::vec2 scale = glm::max(glm::abs(view->placement().scale), glm::vec2(1e-6f));
  glm::vec2 shift(0);
  if (horizontal && r.width > v.width) shift.x = (v.x - std::clamp(p.x, 0.0f, 1.0f) * (r.width - v.width)) - r.x;
  if (vertical && r.height > v.height) shift.y = (v.y - std::clamp(p.y, 0.0f, 1.0f) * (r.height - v.height)) - r.y;
  c->anchoredPosition += shift / scale;
}

}  // namespace platform
