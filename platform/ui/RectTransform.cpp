#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// The anchor box in the parent's local space, and the parent's size.
struct AnchorBox {
  glm::vec2 min, max;
};
AnchorBox Anchors(const RectTransform& r, const Rect& parent) {
  glm::vec2 pmin(parent.x, parent.y), psize(parent.width, parent.height);
  return {pmin + r.anchorMin * psize, pmin + r.anchorMax * psize};
}
Rect ParentLocal(const RectTransform& r) {
  RectTransform* p = r.parentRect();
  if (p) return p->rect();
  Canvas* c = r.GetComponent<Canvas>();
  glm::vec2 s = c ? c->canvasSize() : glm::vec2(Screen::width(), Screen::height());
  return {0, 0, s.x, s.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
  if (GetComponent<Canvas>() && GetComponent<Canvas>()->isRootCanvas()) return nullptr;
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

Rect RectTransform::rect() const {
  if (auto* c = GetComponent<Canvas>(); c && c->isRootCanvas()) {
    glm::vec2 s = c->canvasSize();
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
  }
  AnchorBox box = Anchors(*this, ParentLocal(*this));
  glm::vec2 size = box.max - box.min + sizeDelta;
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

glm::vec2 RectTransform::offsetMin() const {
  Rect parent = ParentLocal(*this);
  AnchorBox box = Anchors(*this, parent);
  Rect r = rect();
  glm::vec2 pivotPoint = box.min + (box.max - box.min) * pivot + anchoredPosition;
  return pivotPoint + glm::vec2(r.x, r.y) - box.min;
}

glm::vec2 RectTransform::offsetMax() const {
  Rect parent = ParentLocal(*this);
  AnchorBox box = Anchors(*this, parent);
  Rect r = rect();
  glm::vec2 pivotPoint = box.min + (box.max - box.min) * pivot + anchoredPosition;
  return pivotPoint + glm::vec2(r.x + r.width, r.y + r.height) - box.max;
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  glm::vec2 delta = v - offsetMin();
  sizeDelta -= delta;
  anchoredPosition += delta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 delta = v - offsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::SetAnchor(glm::vec2 point) {
  glm::vec2 s = size();
  anchorMin = anchorMax = pivot = point;
  sizeDelta = s;
}

void RectTransform::SetSize(glm::vec2 size) {
  Rect parent = ParentLocal(*this);
  AnchorBox box = Anchors(*this, parent);
  sizeDelta = size - (box.max - box.min);
}

Rect RectTransform::Placement::screenRect() const {
  glm::vec2 a = ToScreen({local.x, local.y}), b = ToScreen({local.x + local.width, local.y + local.height});
  glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectTransform::Placement RectTransform::placement() const {
  Placement out;
  glm::vec3 ls = transform().localScale();
  if (auto* c = GetComponent<Canvas>(); c && c->isRootCanvas()) {
    float s = c->scaleFactor();
    out.scale = glm::vec2(s);
    out.local = rect();
    out.origin = -glm::vec2(out.local.x, out.local.y) * s;   // the canvas covers the screen from 0, 0
    return out;
  }
  RectTransform* parent = parentRect();
  Placement p;
  Rect parentLocal = ParentLocal(*this);
  if (parent) p = parent->placement();
  AnchorBox box = Anchors(*this, parentLocal);
  glm::vec3 lp = transform().localPosition();
  glm::vec2 pivotPoint = box.min + (box.max - box.min) * pivot + anchoredPosition + glm::vec2(lp.x, lp.y);
  out.origin = p.ToScreen(pivotPoint);
  out.scale = p.scale * glm::vec2(ls.x, ls.y);
  out.local = rect();
  return out;
}

RectTransform::Placement RectTransform::PlacementUnder(const Placement& parent) const {
  // placement() with the parent's placement given: its local rectangle is the parent's rect().
  Placement out;
  AnchorBox box = Anchors(*this, parent.local);
  glm::vec2 size = box.max - box.min + sizeDelta;
  out.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  glm::vec3 lp = transform().localPosition(), ls = transform().localScale();
  glm::vec2 pivotPoint = box.min + (box.max - box.min) * pivot + anchoredPosition + glm::vec2(lp.x, lp.y);
  out.origin = parent.ToScreen(pivotPoint);
  out.scale = parent.scale * glm::vec2(ls.x, ls.y);
  return out;
}

glm::vec2 RectTransform::screenCenter() const {
  Rect r = screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) const {
  Rect r = screenRect();
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

const RectTransform::Parts& RectTransform::parts() const {
  const GameObject& o = gameObject();
  if (parts_.version == o.componentsVersion()) return parts_.parts;
  Parts& p = parts_.parts;
  p.canvas = o.GetComponent<Canvas>();
  p.safeArea = o.GetComponent<SafeArea>();
  p.group = o.GetComponent<CanvasGroup>();
  p.layout = o.GetComponent<LayoutGroup>();
  p.element = o.GetComponent<LayoutElement>();
  p.slider = o.GetComponent<Slider>();
  p.selectable = o.GetComponent<Selectable>();
  p.scroll = o.GetComponent<ScrollRect>();
  p.mask = o.GetComponent<RectMask>() != nullptr;
  p.text = o.GetComponent<Text>();
  p.graphics.clear();
  o.GetComponents(p.graphics);
  parts_.version = o.componentsVersion();
  return p;
}

}  // namespace platform
