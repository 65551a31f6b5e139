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

}  // namespace

platform::GameObject* ScreenFinger::Find(std::string_view path) { return Look(path).object.get(); }

ScreenFinger::Found& ScreenFinger::Look(std::string_view path) {
  const uint64_t shape = platform::SceneChanges::Count();
  auto it = found_.find(path);
  if (it == found_.end()) {
    it = found_.emplace(std::string(path), Found{}).first;
  } else if (it->second.searched && it->second.shape == shape) {
    return it->second;
  }
  Found& f = it->second;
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
    const glm::vec2 centre = o->GetComponent<platform::RectTransform>()->screenCenter();
    f.reachable = false;
    for (platform::GameObject* hit = ui->RaycastTopmost(centre); hit && !f.reachable;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
      f.reachable = hit == o;
    f.reachKnown = true;
    f.reachPass = ui->passCount();
  }
  return f.reachable ? o : nullptr;
}

void ScreenFinger::Press(platform::GameObject& o) {
  at_ = o.GetComponent<platform::RectTransform>()->screenCenter();
  input_.PointerDown(kFinger, at_);
  down_ = true;
}

void ScreenFinger::Lift() {
  if (!down_) return;
  input_.PointerUp(kFinger, at_);
  down_ = false;
}

}  // namespace skyvolt_app
