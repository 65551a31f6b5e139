#include "platform/ui/UISystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/InterfaceWrites.h"
#include "platform/engine/SceneChanges.h"
#include "platform/engine/Time.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Inside(const Rect& r, glm::vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

// Every enabled pointer handler of `object` that handles presses (or drags).
std::vector<PointerHandler*> Handlers(GameObject* object, bool drag) {
  std::vector<PointerHandler*> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->enabled() && (drag ? h->HandlesDrag() : h->HandlesPress())) out.push_back(h);
  }
  return out;
}

// From the touched object up through its parents: the first with a handler of that kind.
GameObject* FindHandlerObject(GameObject* hit, bool drag) {
  for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (!Handlers(o, drag).empty()) return o;
    if (auto* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
  }
  return nullptr;
}

// Whether `o` is `root` or lies below it (an empty one counts as below).
bool Below(const GameObject* o, const GameObject& root) {
  if (!o) return true;
  for (const Transform* t = &o->transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

template <class Fn>
void Send(GameObject* object, bool drag, Fn&& fn) {
  for (PointerHandler* h : Handlers(object, drag)) {
    auto* component = dynamic_cast<Component*>(h);
    Engine::SafeCall("pointer event", component, [&] { fn(*h); });
  }
}
}  // namespace

std::vector<Canvas*> UISystem::RootCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : EnabledList<Canvas>::Items())
    if (c->isRootCanvas()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void UISystem::Walk(GameObject& object, WalkState state, UiDrawContext* draw) {
  if (!object.activeInHierarchy()) return;
  auto* rect = object.GetComponent<RectTransform>();
  RectTransform::Placement placement;
  bool scrolls = false;
  size_t index = 0;   // in the record
  if (rect) {
    const RectTransform::Parts& parts = rect->parts();
    // The tint first: nothing else in the pass reads it, so the record notes the tint this pass
    // leaves. Everything else is noted as found, before the widget's own parts rewrite it.
    if (parts.selectable) parts.selectable->UpdateTint();
    index = record_.Note(*rect, &parts, state.arranged);
    // What this widget's own parts may rewrite after it was noted: looked at again after the walk.
    const bool fits = parts.layout && parts.layout->enabled() && (parts.layout->fitContentWidth || parts.layout->fitContentHeight);
    if ((parts.safeArea && parts.safeArea->enabled()) || fits) rewritten_.push_back({index, index + 1});
    if (parts.slider && !(Below(parts.slider->fillRect.get(), object) && Below(parts.slider->handleRect.get(), object)))
      rewritten_.push_back({0, index});   // a fill or handle elsewhere may have been noted before
    if (parts.safeArea && parts.safeArea->enabled()) parts.safeArea->Apply();
    if (parts.group && parts.group->enabled()) {
      state.alpha *= std::clamp(parts.group->alpha.value(), 0.0f, 1.0f);
      state.blocksRaycasts = state.blocksRaycasts && parts.group->blocksRaycasts;
    }
    if (parts.layout && parts.layout->enabled()) parts.layout->Arrange();
    if (parts.slider) parts.slider->UpdateVisuals();
    placement = state.parent && !(parts.canvas && parts.canvas->isRootCanvas()) ? rect->PlacementUnder(*state.parent)
                                                                               : rect->placement();
    // By index and asked again each time: a graphic's drawing may change the object's components.
    for (size_t i = 0; i < rect->parts().graphics.size(); ++i) {
      Graphic* graphic = rect->parts().graphics[i];
      if (!graphic->enabled()) continue;
      if (draw) {
        draw->clip = state.clip;
        draw->clipRect = state.clipRect;
        draw->alpha = state.alpha;
        draw->objectId = object.GetInstanceID();
        graphic->Populate(*draw, placement);
      }
      if (graphic->raycastTarget && state.blocksRaycasts)
        hits_.push_back({Handle<GameObject>(&object), placement.screenRect(), state.clip, state.clipRect});
    }
    scrolls = rect->parts().scroll != nullptr;
    if (scrolls || rect->parts().mask) {
      Rect own = placement.screenRect();
      state.clipRect = state.clip ? Intersect(state.clipRect, own) : own;
      state.clip = true;
    }
  }
  state.parent = rect ? &placement : nullptr;
  state.arranged = rect && rect->parts().layout && rect->parts().layout->enabled();
  const Transform& t = object.transform();
  for (size_t i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), state, draw);
  if (scrolls)
    if (auto* scroll = rect->parts().scroll) {
      if (!scroll->isDragging()) {
        if (!draw) scroll->Glide(gliding_);
        scroll->Clamp();
      }
      rewritten_.push_back({index + 1, record_.widgetCount()});   // the content, noted before it moved
      if (scroll->isDragging() || scroll->velocity() != glm::vec2(0)) scrolling_ = true;
    }
}

void UISystem::Pass(UiDrawContext* draw) {
  ++passes_;
  hits_.clear();
  scrolling_ = false;
  // The count before the walk: a value the pass itself rewrites (a tint, a child a layout group
  // places) leaves the count ahead, and the next look compares once before trusting it again.
  const uint64_t writes = InterfaceWrites::Count();
  record_.Begin();
  rewritten_.clear();
  const uint64_t changes = SceneChanges::InterfaceCount();
  for (Canvas* c : RootCanvases()) Walk(c->gameObject(), WalkState{}, draw);
  seen_.frame = Engine::HasCurrent() ? Engine::Current().clock().frameCount : -1;
  seen_.sceneChanges = changes;
  seen_.writes = writes;
  seen_.width = Screen::width();
  seen_.height = Screen::height();
  seen_.safeArea = Screen::safeArea();
  seen_.match = matchWidthOrHeight;
  seen_.scrolling = scrolling_;
  // Settled when the pass's own work left every value it read as it found it (a layout group
  // that sized itself to its content, a safe area that fitted itself: the next pass could place
  // things differently). Only widgets noted before the pass could rewrite them are looked at
  // (a parent's layout group places its children before they are noted). The record's pointers
  // are only read while the shape is the same.
  seen_.settled = SceneChanges::InterfaceCount() == changes;
  for (size_t i = 0; i < rewritten_.size() && seen_.settled; ++i)
    seen_.settled = record_.Holds(rewritten_[i].first, rewritten_[i].second);
}

bool UISystem::LastPassHolds() {
  if (seen_.frame < 0 || !seen_.settled || seen_.scrolling) return false;
  if (SceneChanges::InterfaceCount() != seen_.sceneChanges) return false;
  const Rect safe = Screen::safeArea();
  if (Screen::width() != seen_.width || Screen::height() != seen_.height || matchWidthOrHeight != seen_.match ||
      safe.x != seen_.safeArea.x || safe.y != seen_.safeArea.y || safe.width != seen_.safeArea.width ||
      safe.height != seen_.safeArea.height)
    return false;
  // Nothing the record read was given a new value since it last matched: it still does.
  // (Only while this interface ran the latest pass: the objects' stamps are its own.)
  const uint64_t writes = InterfaceWrites::Count();
  if (writes == seen_.writes && InterfaceWrites::LatestPass() == record_.pass()) return true;
  ++looks_;
  if (!record_.Holds()) return false;
  seen_.writes = writes;   // every value matched at this count
  return true;
}

void UISystem::Layout() {
  gliding_ = 0;
  Pass(nullptr);
}

bool UISystem::Refresh() {
  if (LastPassHolds()) return false;
  Layout();
  return true;
}

void UISystem::AppendOverlay(FrameData& frame) {
  RenderPass pass;
  pass.projection = glm::ortho(0.0f, float(std::max(Screen::width(), 1)), 0.0f, float(std::max(Screen::height(), 1)), -1.0f, 1.0f);
  pass.clearDepth = true;
  UiDrawContext context(frame, pass);
  Pass(&context);
  if (!pass.items.empty()) frame.passes.push_back(std::move(pass));
}

GameObject* UISystem::RaycastTopmost(glm::vec2 p) const {
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    GameObject* o = it->object.get();
    if (!o || !o->activeInHierarchy()) continue;
    if (!Inside(it->rect, p)) continue;
    if (it->clip && !Inside(it->clipRect, p)) continue;
    return o;
  }
  return nullptr;
}

void UISystem::BeginFrame() {
  InputSystem* input = Engine::Current().GetSystem<InputSystem>();
  if (!LastPassHolds()) {
    // Scroll views glide once a frame, in this pass only.
    gliding_ = Time::unscaledDeltaTime();
    Pass(nullptr);
    gliding_ = 0;
  }
  if (input && !input->touches().empty()) HandleTouches(*input);
}

void UISystem::HandleTouches(const InputSystem& input) {
  for (const Touch& t : input.touches()) {
    PointerEventData e;
    e.fingerId = t.fingerId;
    e.position = t.position;
    switch (t.phase) {
      case TouchPhase::Began: {
        Pointer p;
        GameObject* hit = RaycastTopmost(t.position);
        p.press = FindHandlerObject(hit, false);
        p.drag = FindHandlerObject(hit, true);
        p.pressPosition = p.lastPosition = t.position;
        pointers_[t.fingerId] = p;
        e.pressPosition = t.position;
        Send(p.press.get(), false, [&](PointerHandler& h) { h.OnPointerDown(e); });
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) break;
        Pointer& p = it->second;
        e.pressPosition = p.pressPosition;
        e.delta = t.position - p.lastPosition;
        p.lastPosition = t.position;
        GameObject* drag = p.drag.get();
        if (drag && !p.dragging && glm::distance(t.position, p.pressPosition) >= dragThreshold) {
          p.dragging = true;
          Send(drag, true, [&](PointerHandler& h) { h.OnBeginDrag(e); });
          if (GameObject* press = p.press.get(); press && press != drag) {
            Send(press, false, [&](PointerHandler& h) { h.OnPointerUp(e); });
            p.press.reset();
          }
          if (p.press.get() != drag) p.eligibleForClick = false;
        }
        if (p.dragging && drag && e.delta != glm::vec2(0)) Send(drag, true, [&](PointerHandler& h) { h.OnDrag(e); });
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) break;
        Pointer p = it->second;
        pointers_.erase(it);
        e.pressPosition = p.pressPosition;
        e.delta = t.position - p.lastPosition;
        GameObject* press = p.press.get();
        Send(press, false, [&](PointerHandler& h) { h.OnPointerUp(e); });
        if (press && t.phase == TouchPhase::Ended && p.eligibleForClick && !p.dragging &&
            FindHandlerObject(RaycastTopmost(t.position), false) == press)
          Send(press, false, [&](PointerHandler& h) { h.OnPointerClick(e); });
        if (p.dragging) Send(p.drag.get(), true, [&](PointerHandler& h) { h.OnEndDrag(e); });
        break;
      }
    }
  }
}

}  // namespace platform
