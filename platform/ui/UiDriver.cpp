#include "platform/ui/UiDriver.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {
bool PathMatches(GameObject& o, std::string_view path) {
  // Compare the last segments of the object's path with `path`, from the end.
  const Transform* t = &o.transform();
  while (true) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->gameObject().name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    t = t->parent();
  }
}

// Scene order, as Engine::ForEachLoadedObject walks it, but an inactive object's subtree is skipped
// whole (nothing under it is active, and a destroyed object reads inactive), and the cheap name
// test comes before the component lookup: the autoplay driver looks buttons up every frame over a
// road of active objects.
// `last`: the path's last segment, the object's own name.
GameObject* FindUnder(GameObject& o, std::string_view name, std::string_view last) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == last && PathMatches(o, name) && o.GetComponent<RectTransform>()) return &o;
  const Transform& t = o.transform();
  for (size_t i = 0; i < t.childCount(); ++i)
    if (GameObject* found = FindUnder(t.GetChild(i)->gameObject(), name, last)) return found;
  return nullptr;
}
}  // namespace

GameObject* UiDriver::Find(std::string_view name) const {
  const size_t slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  for (Scene* scene : {&engine_.activeScene(), &engine_.keptScene()})
    for (GameObject* root : scene->GetRootGameObjects())
      if (GameObject* found = FindUnder(*root, name, last)) return found;
  return nullptr;
}

bool UiDriver::Press(std::string_view name, int fingerId) {
  GameObject* o = Find(name);
  InputSystem* input = engine_.GetSystem<InputSystem>();
  if (!o || !input) {
    Log::Error(std::string("[UiDriver] ") + (o ? "no input system to press " : "no active widget named ") + std::string(name));
    return false;
  }
  if (UISystem* ui = engine_.GetSystem<UISystem>()) ui->Layout();
  glm::vec2 centre = o->GetComponent<RectTransform>()->screenCenter();
  input->PointerDown(fingerId, centre);
  engine_.StepFrames(1);
  input->PointerUp(fingerId, centre);
  engine_.StepFrames(1);
  return true;
}

bool UiDriver::Click(std::string_view name) {
  GameObject* o = Find(name);
  if (!o) {
    Log::Error("[UiDriver] no active widget named " + std::string(name));
    return false;
  }
  if (auto* b = o->GetComponent<Button>()) {
    b->Click();
    return true;
  }
  if (auto* t = o->GetComponent<Toggle>()) {
    t->Click();
    return true;
  }
  Log::Error("[UiDriver] " + std::string(name) + " is neither a button nor a toggle");
  return false;
}

std::vector<std::string> UiDriver::WidgetNames() const {
  std::vector<std::string> names;
  engine_.ForEachLoadedObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.GetComponent<RectTransform>()) names.push_back(o.name());
    return true;
  });
  return names;
}

}  // namespace platform
