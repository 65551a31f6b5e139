#include "app/AutoplayFinger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/input/Input.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace skyvolt_app {

namespace {

// Whether the last parts of the object's path are `path`, compared from the end.
bool PathMatches(const platform::GameObject& o, std::string_view path) {
  const platform::Transform* t = &o.transform();
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->gameObject().name() != part) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

// The first widget matching `path` in the active subtree of `o`, in scene order; `last` is the
// path's last part, the widget's own name (the cheap test comes first).
platform::GameObject* FindUnder(platform::GameObject& o, std::string_view path, std::string_view last) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == last && PathMatches(o, path) && o.GetComponent<platform::RectTransform>()) return &o;
  const platform::Transform& t = o.transform();
  for (size_t i = 0; i < t.childCount(); ++i)
    if (platform::GameObject* found = FindUnder(t.GetChild(i)->gameObject(), path, last)) return found;
  return nullptr;
}

// The centre of `o` on the screen as the interface's walk places it: the top of its chain of
// widgets (a root canvas, or a widget under a plain object) placed on its own, each one below
// under its parent's placement, so each level is worked out once.
glm::vec2 CentreAsLaidOut(const platform::GameObject& o) {
  const platform::RectTransform* chain[64];
  size_t n = 0;
  for (const platform::Transform* t = &o.transform(); t && n < 64; t = t->parent()) {
    const auto* rect = t->gameObject().GetComponent<platform::RectTransform>();
    if (!rect) break;
    chain[n++] = rect;
    if (const platform::Canvas* canvas = rect->parts().canvas; canvas && canvas->isRootCanvas()) break;
  }
  if (n == 0) return glm::vec2(0);
  if (n == 64) return o.GetComponent<platform::RectTransform>()->screenCenter();  // deeper than any screen
  platform::RectTransform::Placement p = chain[n - 1]->placement();
  for (size_t i = n - 1; i-- > 0;) p = chain[i]->PlacementUnder(p);
  const platform::Rect r = p.screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

platform::GameObject* ScreenFinger::Find(std::string_view path) { return Look(path).object.get(); }

ScreenFinger::Found& ScreenFinger::Look(std::string_view path) {
  const uint64_t shape = platform::SceneChanges::Count();
  Recent& recent = recent_[(reinterpret_cast<uintptr_t>(path.data()) >> 3) % kRecent];
  Found* known = nullptr;
  if (recent.data == path.data() && recent.path && *recent.path == path) {
    known = recent.found;
  } else {
    auto it = found_.find(path);
    if (it == found_.end()) it = found_.emplace(std::string(path), Found{}).first;
    recent = {path.data(), &it->first, &it->second};
    known = &it->second;
  }
  if (known->searched && known->shape == shape) return *known;
  Found& f = *known;
  f.object = Search(path);
  f.shape = shape;
  f.searched = true;
  f.reachKnown = false;
  return f;
}

platform::GameObject* ScreenFinger::Search(std::string_view path) {
  const uint64_t shape = platform::SceneChanges::Count();
  if (!canvasesTaken_ || canvasesShape_ != shape) {
    canvases_.clear();
    for (platform::Canvas* c : platform::EnabledList<platform::Canvas>::Items())
      if (c->isRootCanvas()) canvases_.push_back(&c->gameObject());
    canvasesShape_ = shape;
    canvasesTaken_ = true;
  }
  const size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (platform::GameObject* root : canvases_)
    if (platform::GameObject* found = FindUnder(*root, path, last)) return found;
  return nullptr;
}

platform::GameObject* ScreenFinger::Pressable(std::string_view path) {
  Found& f = Look(path);
  platform::GameObject* o = f.object.get();
  if (!o) return nullptr;
  auto* button = o->GetComponent<platform::Button>();
  if (button && !button->IsInteractable()) return nullptr;
  auto* ui = engine_.GetSystem<platform::UISystem>();
  if (!ui) return nullptr;
  // The layout the next frame's touch will meet: a pass only when something the interface reads
  // changed since its last one (which the next frame then leaves out), asked once between frames.
  if (laidOutFrame_ != engine_.clock().frameCount) {
    ui->Refresh();
    laidOutFrame_ = engine_.clock().frameCount;
  }
  // Whether a tap at its centre reaches it follows from the places and the touch targets alone:
  // with no pass since the last answer (and the same object), that answer stands.
  if (!f.reachKnown || f.reachPass != ui->passCount()) {
    f.centre = CentreAsLaidOut(*o);
    f.reachable = false;
    for (platform::GameObject* hit = ui->RaycastTopmost(f.centre); hit && !f.reachable;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
      f.reachable = hit == o;
    f.reachKnown = true;
    f.reachPass = ui->passCount();
  }
  return f.reachable ? o : nullptr;
}

void ScreenFinger::Press(platform::GameObject& o) {
  at_ = CentreAsLaidOut(o);
  input_.PointerDown(kFinger, at_);
  down_ = true;
}

void ScreenFinger::Lift() {
  if (!down_) return;
  input_.PointerUp(kFinger, at_);
  down_ = false;
}

}  // namespace skyvolt_app
