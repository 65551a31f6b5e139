/*
 * Works out where widgets lie from their anchors, pivot, size and position. Rectangles are
 * computed anew on each call by recursing up the parents until a root canvas or a missing parent
 * widget ends the chain, so a changed ancestor shows at once, at a cost that grows with depth.
 * Offsets and sizes are set by converting them back into the stored fields. Separately, an
 * object's components are sorted by kind into a cache, which is refilled when the object's
 * component version moves on.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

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
// The box is in the parent's pivot-centred space. A 200 x 100 parent with a centred pivot is
// {-100, -50, 200, 100}; anchors (0, 0) and (0.5, 1) then give the box from (-100, -50) to (0,
// 50).
AnchorBox Anchors(const RectTransform& r, const Rect& parent) {
  glm::vec2 pmin(parent.x, parent.y), psize(parent.width, parent.height);
  return {pmin + r.anchorMin * psize, pmin + r.anchorMax * psize};
}
Rect ParentLocal(const RectTransform& r) {
  RectTransform* p = r.parentRect();
  if (p) return p->rect();
  // With no parent widget, the area starts at 0, 0 and takes its size from a canvas on this same
  // object, else from the screen in pixels.
  Canvas* c = r.GetComponent<Canvas>();
  glm::vec2 s = c ? c->canvasSize() : glm::vec2(Screen::width(), Screen::height());
  return {0, 0, s.x, s.y};
}
}  // namespace

// Looks one level up only: a parent object without a RectTransform gives null, even when a widget
// lies higher. A root canvas ends the chain whatever it hangs under.
RectTransform* RectTransform::parentRect() const {
  if (GetComponent<Canvas>() && GetComponent<Canvas>()->isRootCanvas()) return nullptr;
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Goes on to the top instead of stopping at the first canvas, so the outermost one wins over
  // nested ones.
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
  // With anchors 0 to 1 in a parent 400 wide, a sizeDelta of -40 gives a width of 360, and a
  // centred pivot puts the left edge at -180.
  glm::vec2 size = box.max - box.min + sizeDelta;
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

// Measured before the transform's own position and scale, so a moving or scaling tween does not
// change the offsets.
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
  // Keeps the opposite corner still. With pivot 0.5 and a delta of 10, the size shrinks by 10 and
  // the pivot moves by 5: the left edge moves by 5 + 5, the right by 5 - 5.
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
  // Read before the anchors change, since the size depends on them. Once they meet, the box is
  // empty and sizeDelta alone is the size.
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
  // A negative scale swaps the corners; sorting them keeps width and height from going negative.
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
    // For a canvas 1080 wide with a centred pivot at scale 0.5, local.x is -540 and the origin
    // 270, so the left edge lands on 270 - 270 = 0.
    out.origin = -glm::vec2(out.local.x, out.local.y) * s;   // the canvas covers the screen from 0, 0
    return out;
  }
  RectTransform* parent = parentRect();
  Placement p;
  Rect parentLocal = ParentLocal(*this);
  // Without a parent widget, p keeps origin 0 and scale 1, so local units count as pixels.
  if (parent) p = parent->placement();
  AnchorBox box = Anchors(*this, parentLocal);
  glm::vec3 lp = transform().localPosition();
  glm::vec2 pivotPoint = box.min + (box.max - box.min) * pivot + anchoredPosition + glm::vec2(lp.x, lp.y);
  out.origin = p.ToScreen(pivotPoint);
  out.scale = p.scale * glm::vec2(ls.x, ls.y);
  out.local = rect();
  return out;
}

// Must give the same result as placement() for a child, so change the two formulas together. It
// has no root canvas case: a walk has to get that widget's placement from placement().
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
  // Edges count as inside, so a point on a border shared by two widgets is in both.
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

namespace {

// What a component is to a widget, by its type: each type is cast once per program, then known by
// its type_info (the parts are found again whenever an object's components change: at every screen
// build, thousands of times a reload).
enum PartKind : uint16_t {
  // Separate bits, because one component can be several kinds at once through its base classes.
  kCanvasPart = 1 << 0,
  kSafeAreaPart = 1 << 1,
  kGroupPart = 1 << 2,
  kLayoutPart = 1 << 3,
  kElementPart = 1 << 4,
  kSliderPart = 1 << 5,
  kSelectablePart = 1 << 6,
  kScrollPart = 1 << 7,
  kMaskPart = 1 << 8,
  kTextPart = 1 << 9,
  kGraphicPart = 1 << 10,
};

// The casts depend only on the object's dynamic type, so one answer serves every component of that
// type. Types of no kind are remembered too, as 0. A new kind needs its cast here and its line in
// FindParts().
uint16_t KindsOf(const Component& c) {
  struct Known {
    const std::type_info* type;
    uint16_t kinds;
  };
  // The interface lives on the game's thread; a thread of its own (tests) learns the types again.
  thread_local std::vector<Known> known;
  const std::type_info& type = typeid(c);
  for (const Known& k : known)
    if (k.type == &type) return k.kinds;
  uint16_t kinds = 0;
  if (dynamic_cast<const Canvas*>(&c)) kinds |= kCanvasPart;
  if (dynamic_cast<const SafeArea*>(&c)) kinds |= kSafeAreaPart;
  if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= kGroupPart;
  if (dynamic_cast<const LayoutGroup*>(&c)) kinds |= kLayoutPart;
  if (dynamic_cast<const LayoutElement*>(&c)) kinds |= kElementPart;
  if (dynamic_cast<const Slider*>(&c)) kinds |= kSliderPart;
  if (dynamic_cast<const Selectable*>(&c)) kinds |= kSelectablePart;
  if (dynamic_cast<const ScrollRect*>(&c)) kinds |= kScrollPart;
  if (dynamic_cast<const RectMask*>(&c)) kinds |= kMaskPart;
  if (dynamic_cast<const Text*>(&c)) kinds |= kTextPart;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= kGraphicPart;
  known.push_back({&type, kinds});
  return kinds;
}

// The first component of a kind, as GetComponent finds it (the kind says the cast holds).
template <class T>
void First(T*& slot, Component& c, uint16_t kinds, uint16_t kind) {
  // The cast is unchecked: `kind` must be the bit that KindsOf() sets for T. A filled slot is left
  // alone, so the first component visited wins.
  if ((kinds & kind) && !slot) slot = static_cast<T*>(&c);
}

}  // namespace

const RectTransform::Parts& RectTransform::FindParts() const {
  const GameObject& o = gameObject();
  Parts& p = parts_.parts;
  std::vector<Graphic*> graphics = std::move(p.graphics);   // kept for its room
  graphics.clear();
  // Clears every slot first; First() would otherwise keep a pointer to a component since removed.
  p = Parts{};
  p.graphics = std::move(graphics);
  o.ForEachComponent([&p](Component& c) {
    const uint16_t kinds = KindsOf(c);
    if (!kinds) return;
    First(p.canvas, c, kinds, kCanvasPart);
    First(p.safeArea, c, kinds, kSafeAreaPart);
    First(p.group, c, kinds, kGroupPart);
    First(p.layout, c, kinds, kLayoutPart);
    First(p.element, c, kinds, kElementPart);
    First(p.slider, c, kinds, kSliderPart);
    First(p.selectable, c, kinds, kSelectablePart);
    First(p.scroll, c, kinds, kScrollPart);
    First(p.text, c, kinds, kTextPart);
    if (kinds & kMaskPart) p.mask = true;
    if (kinds & kGraphicPart) p.graphics.push_back(static_cast<Graphic*>(&c));
  });
  // Marks the cache as current for parts(). The returned reference is to the cache itself, so the
  // next search rewrites what it shows.
  parts_.version = o.componentsVersion();
  return p;
}

}  // namespace platform
