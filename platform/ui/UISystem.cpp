#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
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

// The pointer handler a component is (null when none): each component type is cast once per
// program, then known by its type_info (a touch asks of every component from the touched widget
// up to its canvas).
PointerHandler* AsHandler(Component& c) {
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;   // of the handler within the component; kNot: not a handler
  };
  static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
  // The interface lives on the game's thread; a thread of its own (tests) learns the types again.
  thread_local std::vector<Known> known;
  const std::type_info& type = typeid(c);
  for (const Known& k : known)
    if (k.type == &type)
      return k.offset == kNot ? nullptr : reinterpret_cast<PointerHandler*>(reinterpret_cast<char*>(&c) + k.offset);
  auto* h = dynamic_cast<PointerHandler*>(&c);
  known.push_back({&type, h ? reinterpret_cast<char*>(h) - reinterpret_cast<char*>(&c) : kNot});
  return h;
}

struct Handler {
  PointerHandler* handler;
  Component* component;
};

// Whether `c` is an enabled pointer handler that handles presses (or drags).
PointerHandler* Handling(Component& c, bool drag) {
  PointerHandler* h = AsHandler(c);
  return h && c.enabled() && (drag ? h->HandlesDrag() : h->HandlesPress()) ? h : nullptr;
}

bool HasHandler(const GameObject* object, bool drag) {
  if (!object || !object->activeInHierarchy()) return false;
  for (const auto& c : object->components())
    if (Handling(*c, drag)) return true;
  return false;
}

// Every enabled pointer handler of `object` that handles presses (or drags), found before any is
// called (a handler may change the object's components).
std::vector<Handler> Handlers(GameObject* object, bool drag) {
  std::vector<Handler> out;
  if (!object || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components())
    if (PointerHandler* h = Handling(*c, drag)) out.push_back({h, c.get()});
  return out;
}

// From the touched object up through its parents: the first with a handler of that kind.
GameObject* FindHandlerObject(GameObject* hit, bool drag) {
  for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (HasHandler(o, drag)) return o;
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
  for (const Handler& h : Handlers(object, drag))
    Engine::SafeCall("pointer event", h.component, [&] { fn(*h.handler); });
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

namespace {
// The graphic a selectable tints (its target, else the graphic on its own object).
const Graphic* TintTarget(const Selectable& s, const RectTransform::Parts& parts) {
  if (const Graphic* g = s.targetGraphic.get()) return g;
  return parts.graphics.empty() ? nullptr : parts.graphics.front();
}
}  // namespace

void UISystem::Walk(GameObject& object, const WalkState& at, UiDrawContext* draw) {
  if (!object.activeInHierarchy()) return;
  WalkState state = at;   // what this object hands down to its children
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
    {
      // Where a later pass starts when this widget changed: its parent when the parent's layout
      // group measures and places it, the outermost slider or scroll view it belongs to.
      uint32_t from = static_cast<uint32_t>(index);
      if (state.arranged && state.parentIndex != kNone) from = state.parentIndex;
      if (state.owner != kNone) from = std::min(from, state.owner);
      Visit v{&object, rect, state, {}, kNone, from, parts.canvas != nullptr,
              parts.selectable ? TintTarget(*parts.selectable, parts) : nullptr};
      if (state.parent) v.parentPlacement = *state.parent;
      if (index == visits_.size()) {
        visits_.push_back(v);
      } else {
        v.end = visits_[index].end;   // set again after the children (kept when only they move)
        visits_[index] = v;
      }
    }
    // What this widget's own parts may rewrite after it was noted: looked at again after the walk.
    const bool fits = parts.layout && parts.layout->enabled() && (parts.layout->fitContentWidth || parts.layout->fitContentHeight);
    if ((parts.safeArea && parts.safeArea->enabled()) || fits) rewritten_.push_back({index, index + 1});
    if (parts.slider && !(Below(parts.slider->fillRect.get(), object) && Below(parts.slider->handleRect.get(), object))) {
      rewritten_.push_back({0, index});   // a fill or handle elsewhere may have been noted before
      partsAlone_ = false;
    }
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
        hitsInto_->push_back(
            {Handle<GameObject>(&object), placement.screenRect(), state.clip, state.clipRect, static_cast<uint32_t>(index)});
    }
    scrolls = rect->parts().scroll != nullptr;
    if (scrolls || rect->parts().mask) {
      Rect own = placement.screenRect();
      state.clipRect = state.clip ? Intersect(state.clipRect, own) : own;
      state.clip = true;
    }
    state.parentIndex = static_cast<uint32_t>(index);
    if (state.owner == kNone && (scrolls || rect->parts().slider)) state.owner = static_cast<uint32_t>(index);
  } else {
    state.parentIndex = kNone;
  }
  state.parent = rect ? &placement : nullptr;
  state.arranged = rect && rect->parts().layout && rect->parts().layout->enabled();
  const Transform& t = object.transform();
  if (movedBelow_ && rect) {
    movedBelow_ = false;
    if (MoveBelow(static_cast<uint32_t>(index), state, placement)) return;
    uint32_t next = static_cast<uint32_t>(index) + 1;
    for (size_t i = 0; i < t.childCount(); ++i) WalkMoved(t.GetChild(i)->gameObject(), state, next);
    if (next != visits_[index].end) redoMismatch_ = true;
    return;   // no scroll view: PassOverParts sees to it
  }
  for (size_t i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), state, draw);
  if (rect) visits_[index].end = static_cast<uint32_t>(record_.nextIndex());
  if (scrolls)
    if (auto* scroll = rect->parts().scroll) {
      if (!scroll->isDragging()) {
        if (!draw) scroll->Glide(gliding_);
        scroll->Clamp();
      }
      rewritten_.push_back({index + 1, record_.nextIndex()});   // the content, noted before it moved
      if (scroll->isDragging() || scroll->velocity() != glm::vec2(0)) scrolling_ = true;
      if (hitsInto_ == &hits_) {   // a pass over everything
        scrolls_.push_back(scroll);
        scrollAt_.push_back(static_cast<uint32_t>(index));
        if (!Below(scroll->content.get(), object)) partsAlone_ = false;
      }
    }
}

// Below a widget that only moved, every value a pass reads is as the last pass left it (the
// widget's size is the same, so are the groups' arrangements, sliders' fills and tints): only the
// places on the screen and the touch areas change. Scroll views are not met here (they keep their
// content in bounds on the screen). A part that changed itself is left out (touch areas too): it is
// laid out next, from the place this walk gives it.
void UISystem::WalkMoved(GameObject& object, const WalkState& at, uint32_t& index) {
  if (!object.activeInHierarchy()) return;
  auto* rect = object.GetComponent<RectTransform>();
  WalkState state = at;
  RectTransform::Placement placement;
  if (rect) {
    const RectTransform::Parts& parts = rect->parts();
    const uint32_t mine = index++;
    if (mine >= visits_.size() || visits_[mine].object != &object) {
      redoMismatch_ = true;
      return;
    }
    Visit& v = visits_[mine];
    v.state = at;
    if (at.parent) v.parentPlacement = *at.parent;
    if (std::binary_search(starts_.begin(), starts_.end(), size_t(mine))) {
      index = v.end;   // changed itself: laid out next, from where this walk places it
      return;
    }
    if (parts.group && parts.group->enabled()) {
      state.alpha *= std::clamp(parts.group->alpha.value(), 0.0f, 1.0f);
      state.blocksRaycasts = state.blocksRaycasts && parts.group->blocksRaycasts;
    }
    placement = at.parent && !(parts.canvas && parts.canvas->isRootCanvas()) ? rect->PlacementUnder(*at.parent)
                                                                             : rect->placement();
    for (const Graphic* graphic : parts.graphics)
      if (graphic->enabled() && graphic->raycastTarget && state.blocksRaycasts)
        hitsInto_->push_back({Handle<GameObject>(&object), placement.screenRect(), state.clip, state.clipRect, mine});
    if (parts.mask) {
      Rect own = placement.screenRect();
      state.clipRect = state.clip ? Intersect(state.clipRect, own) : own;
      state.clip = true;
    }
    state.parentIndex = mine;
    if (state.owner == kNone && parts.slider) state.owner = mine;
  } else {
    state.parentIndex = kNone;
  }
  state.parent = rect ? &placement : nullptr;
  state.arranged = rect && rect->parts().layout && rect->parts().layout->enabled();
  const Transform& t = object.transform();
  for (size_t i = 0; i < t.childCount(); ++i) WalkMoved(t.GetChild(i)->gameObject(), state, index);
}

// WalkMoved without walking the trees: the record lists the widgets below in the order a walk
// meets them, each after the widget it sits under, so each is placed from what its parent hands
// down in this walk.
bool UISystem::MoveBelow(uint32_t index, const WalkState& state, const RectTransform::Placement& placement) {
  const uint32_t end = visits_[index].end;
  // Every widget below must sit right under a widget of the part, as the last walk found it (a
  // widget under an object without a rectangle is placed by WalkMoved).
  for (uint32_t i = index + 1; i < end; ++i) {
    const Visit& v = visits_[i];
    const uint32_t p = v.state.parentIndex;
    const Transform* parent = v.object->transform().parent();
    if (p < index || p >= i || !parent || &parent->gameObject() != visits_[p].object || !v.object->activeInHierarchy())
      return false;
  }
  downs_.resize(end - index);
  downs_[0] = {state, placement};
  for (uint32_t i = index + 1; i < end;) {
    Visit& v = visits_[i];
    const Down& from = downs_[v.state.parentIndex - index];
    v.state = from.state;
    v.state.parent = &from.placement;
    v.parentPlacement = from.placement;
    if (std::binary_search(starts_.begin(), starts_.end(), size_t(i))) {
      i = v.end;   // changed itself: laid out next, from where this walk places it
      continue;
    }
    const RectTransform::Parts& parts = v.rect->parts();
    Down& down = downs_[i - index];
    down.state = v.state;
    if (parts.group && parts.group->enabled()) {
      down.state.alpha *= std::clamp(parts.group->alpha.value(), 0.0f, 1.0f);
      down.state.blocksRaycasts = down.state.blocksRaycasts && parts.group->blocksRaycasts;
    }
    down.placement = parts.canvas && parts.canvas->isRootCanvas() ? v.rect->placement() : v.rect->PlacementUnder(from.placement);
    for (const Graphic* graphic : parts.graphics)
      if (graphic->enabled() && graphic->raycastTarget && down.state.blocksRaycasts)
        hitsInto_->push_back({Handle<GameObject>(v.object), down.placement.screenRect(), down.state.clip, down.state.clipRect, i});
    if (parts.mask) {
      Rect own = down.placement.screenRect();
      down.state.clipRect = down.state.clip ? Intersect(down.state.clipRect, own) : own;
      down.state.clip = true;
    }
    down.state.parentIndex = i;
    if (down.state.owner == kNone && parts.slider) down.state.owner = i;
    down.state.arranged = parts.layout && parts.layout->enabled();
    ++i;
  }
  return true;
}

void UISystem::WalkEverything(UiDrawContext* draw) {
  hits_.clear();
  hitsInto_ = &hits_;
  scrolling_ = false;
  record_.Begin();
  visits_.clear();
  scrolls_.clear();
  scrollAt_.clear();
  rewritten_.clear();
  partsAlone_ = true;
  for (Canvas* c : RootCanvases()) Walk(c->gameObject(), WalkState{}, draw);
  // A graphic two selectables tint takes the tint of the later one: laying out one of them alone
  // would leave the other's.
  std::vector<const Graphic*> tinted;
  for (const Visit& v : visits_)
    if (v.tinted) tinted.push_back(v.tinted);
  std::sort(tinted.begin(), tinted.end());
  if (std::adjacent_find(tinted.begin(), tinted.end()) != tinted.end()) partsAlone_ = false;
}

void UISystem::Pass(UiDrawContext* draw) {
  ++passes_;
  // The count before the walk: a value the pass itself rewrites (a tint, a child a layout group
  // places) leaves the count ahead, and the next look compares once before trusting it again.
  const uint64_t writes = InterfaceWrites::Count();
  const uint64_t changes = SceneChanges::InterfaceCount();
  WalkEverything(draw);
  Seal(changes, writes);
}

void UISystem::Seal(uint64_t changes, uint64_t writes) {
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

bool UISystem::PassOverParts() {
  if (!partsAlone_ || visits_.size() != record_.widgetCount()) return false;
  // Another interface laid out since this one's last full pass: the stamps on its widgets are no
  // longer the latest (InterfaceWrites), and only a pass over everything stamps them all again.
  if (InterfaceWrites::LatestPass() != record_.pass()) return false;
  for (const ScrollRect* s : scrolls_)
    if (s->isDragging() || s->velocity() != glm::vec2(0)) return false;
  // Where to start for each changed widget; a change that reaches further needs everything.
  starts_.clear();
  for (size_t d : differing_) {
    const Visit& v = visits_[d];
    if (v.whole || visits_[v.from].whole) return false;
    const RectTransform::Parts& parts = v.object->GetComponent<RectTransform>()->parts();
    if (parts.selectable && TintTarget(*parts.selectable, parts) != v.tinted) return false;
    if (parts.slider && !(Below(parts.slider->fillRect.get(), *v.object) && Below(parts.slider->handleRect.get(), *v.object)))
      return false;
    if (parts.scroll && !Below(parts.scroll->content.get(), *v.object)) return false;
    // A layout group places its children by their rectangles: a child moved or scaled through its
    // transform alone (a box shaking in a grid) leaves the group's work as it was.
    const bool arrangedOnly = v.from != d && v.from == v.state.parentIndex && v.state.owner == kNone;
    starts_.push_back(arrangedOnly && record_.OnlyMoved(d, true) ? d : v.from);
  }
  std::sort(starts_.begin(), starts_.end());
  starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());

  ++passes_;
  ++partPasses_;
  const uint64_t writes = InterfaceWrites::Count();   // as in Pass
  const uint64_t changes = SceneChanges::InterfaceCount();
  scrolling_ = false;
  rewritten_.clear();
  size_t coveredTo = 0;   // parts lie inside an earlier one up to here
  for (size_t start : starts_) {
    if (start < coveredTo) continue;
    const Visit& v = visits_[start];
    const size_t end = v.end;
    // The part's hits lie together in the list: laid out into a list of their own, then put in
    // their place (later siblings and higher canvases stay on top).
    const auto byWidget = [](const Hit& h, uint32_t i) { return h.widget < i; };
    const size_t lo = std::lower_bound(hits_.begin(), hits_.end(), uint32_t(start), byWidget) - hits_.begin();
    const size_t hi = std::lower_bound(hits_.begin() + lo, hits_.end(), uint32_t(end), byWidget) - hits_.begin();
    WalkState state = v.state;
    const RectTransform::Placement parent = v.parentPlacement;
    if (state.parent) state.parent = &parent;
    GameObject& object = *v.object;
    // A widget that only moved or scaled, with nothing else changed below it and no scroll view
    // there: only it is noted again, and below it only places and touch areas are worked out.
    // Other changed widgets below it are laid out after it as parts of their own (it places
    // them first), unless they need it laid out in full (it arranges them, or is their slider).
    const auto scrollBelow = std::lower_bound(scrollAt_.begin(), scrollAt_.end(), uint32_t(start));
    movedBelow_ = (scrollBelow == scrollAt_.end() || *scrollBelow >= end) &&
                  std::binary_search(differing_.begin(), differing_.end(), start);
    for (auto d = std::upper_bound(differing_.begin(), differing_.end(), start); movedBelow_ && d != differing_.end() && *d < end; ++d)
      movedBelow_ = visits_[*d].from > start;
    movedBelow_ = movedBelow_ && record_.OnlyMoved(start);
    coveredTo = movedBelow_ ? start + 1 : end;
    redoMismatch_ = false;
    partHits_.clear();
    hitsInto_ = &partHits_;
    record_.BeginRedo(start, movedBelow_ ? start + 1 : end);
    Walk(object, state, nullptr);
    hitsInto_ = &hits_;
    movedBelow_ = false;
    if (!record_.EndRedo() || redoMismatch_) {
      // The walk met another tree than the record's (nothing should do that without changing
      // the shape): lay out everything.
      WalkEverything(nullptr);
      Seal(changes, writes);
      return true;
    }
    if (partHits_.size() == hi - lo) {
      std::copy(partHits_.begin(), partHits_.end(), hits_.begin() + lo);
    } else {
      hits_.erase(hits_.begin() + lo, hits_.begin() + hi);
      hits_.insert(hits_.begin() + lo, partHits_.begin(), partHits_.end());
    }
  }
  Seal(changes, writes);
  return true;
}

bool UISystem::LastPassComparable() const {
  if (seen_.frame < 0 || !seen_.settled || seen_.scrolling) return false;
  if (SceneChanges::InterfaceCount() != seen_.sceneChanges) return false;
  const Rect safe = Screen::safeArea();
  return Screen::width() == seen_.width && Screen::height() == seen_.height && matchWidthOrHeight == seen_.match &&
         safe.x == seen_.safeArea.x && safe.y == seen_.safeArea.y && safe.width == seen_.safeArea.width &&
         safe.height == seen_.safeArea.height;
}

bool UISystem::LayOutIfStale() {
  if (!LastPassComparable()) {
    Pass(nullptr);
    return true;
  }
  // Nothing the record read was given a new value since it last matched: it still does.
  // (Only while this interface ran the latest pass: the objects' stamps are its own.)
  const uint64_t writes = InterfaceWrites::Count();
  if (writes == seen_.writes && InterfaceWrites::LatestPass() == record_.pass()) return false;
  ++looks_;
  // Few widgets change at a time (a popup scaling in, a pulsing button): those are found and only
  // what they can affect is laid out again.
  constexpr size_t kMostAlone = 24;
  differing_.clear();
  if (InterfaceWrites::LatestPass() == record_.pass() && record_.WrittenTo(seen_.writes, writes, written_)) {
    // Only the widgets the writes since the record last matched went to can differ.
    ++narrowLooks_;
    if (record_.DifferingAmong(written_, differing_, kMostAlone)) {
      if (differing_.empty()) {
        seen_.writes = writes;   // every value matched at this count
        return false;
      }
      if (PassOverParts()) return true;
    }
    Pass(nullptr);
    return true;
  }
  if (record_.Holds()) {
    seen_.writes = writes;
    return false;
  }
  if (record_.Differing(differing_, kMostAlone) && !differing_.empty() && PassOverParts()) return true;
  Pass(nullptr);
  return true;
}

void UISystem::Layout() {
  gliding_ = 0;
  Pass(nullptr);
}

bool UISystem::Refresh() {
  gliding_ = 0;
  return LayOutIfStale();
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
  // Scroll views glide once a frame, in this pass only.
  gliding_ = Time::unscaledDeltaTime();
  LayOutIfStale();
  gliding_ = 0;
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
