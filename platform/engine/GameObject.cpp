#include "platform/engine/GameObject.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneChanges.h"

namespace platform {

GameObject::GameObject(std::string name) : ObjectBase(std::move(name)), transform_(*this) {
  SceneChanges::Note(false);  // in no tree yet: its parent or its parts tell the interface later
  if (Engine::HasCurrent()) Engine::Current().ObjectCreated();
}

GameObject::~GameObject() {
  // Children first (they are owned by the transform), then components.
  transform_.children_.clear();
  lookups_.clear();
  components_.clear();
  if (Engine::HasCurrent()) Engine::Current().ObjectDeleted();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    GameObject& p = parent->gameObject();
    raw->transform_.parent_ = parent;
    parent->children_.push_back(std::move(object));
    raw->scene_ = p.scene_;
    raw->isTemplate_ = p.isTemplate_;
    raw->activeInHierarchy_ = p.activeInHierarchy_;
    if (raw->InInterface()) SceneChanges::Note();  // made inside the interface's trees
  } else {
    Scene& scene = Engine::Current().activeScene();
    scene.AddRoot(std::move(object));
    raw->scene_ = &scene;
    raw->activeInHierarchy_ = true;
  }
  return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : transform_.children_) {
    child->isTemplate_ = isTemplate_;
    child->SetSceneRecursive(scene);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  const uint8_t triggerHooks = triggerHooks_ | (c->hooks_ & detail::kHookTriggers);
  if (triggerHooks != triggerHooks_) {
    triggerHooks_ = triggerHooks;
    TellWatcher();
  }
  if (c->hooks_ & detail::kInterfacePart) interfaceNode_ = true;
  components_.push_back(std::move(component));
  ForgetLookups();
  SceneChanges::Note(InInterface());
  if (activeInHierarchy_) Engine::Current().ActivateComponent(*c);
}

bool GameObject::InInterface() const {
  for (const GameObject* o = this; o; o = o->transform_.parent_ ? &o->transform_.parent_->gameObject() : nullptr)
    if (o->interfaceNode_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  bool parentActive = transform_.parent_ ? transform_.parent_->gameObject().activeInHierarchy_
                                         : (scene_ != nullptr && !isTemplate_);
  RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  SceneChanges::Note(InInterface());
  Engine& engine = Engine::Current();
  // Components may add components or children from their calls: walk by index and by handle.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (now) engine.ActivateComponent(*c);
    else engine.DeactivateComponent(*c, /*objectDeactivated=*/true);
    if (activeInHierarchy_ != now) return;  // a call switched us back; that call did the rest
  }
  // The children as they are now, held by handle: a call may destroy one or move it elsewhere.
  // Most objects have a few, kept on the stack (this runs for every object of a scene's teardown).
  const size_t count = transform_.children_.size();
  if (count == 0) return;
  // Room on the stack for a few handles; only as many as there are children are made.
  constexpr size_t kOnStack = 16;
  struct Few {
    alignas(Handle<GameObject>) unsigned char room[kOnStack * sizeof(Handle<GameObject>)];
    size_t made = 0;
    Handle<GameObject>* at() { return reinterpret_cast<Handle<GameObject>*>(room); }
    ~Few() {
      for (size_t i = 0; i < made; ++i) at()[i].~Handle<GameObject>();
    }
  } few;
  std::vector<Handle<GameObject>> many;
  Handle<GameObject>* children = few.at();
  if (count > kOnStack) {
    many.reserve(count);
    for (auto& child : transform_.children_) many.emplace_back(child.get());
    children = many.data();
  } else {
    for (; few.made < count; ++few.made) new (&children[few.made]) Handle<GameObject>(transform_.children_[few.made].get());
  }
  for (size_t i = 0; i < count; ++i)
    if (GameObject* child = children[i].get())
      if (&child->transform().parent()->gameObject() == this) child->RefreshActive(activeInHierarchy_);
}

void GameObject::SendTrigger(TriggerPhase phase, Collider& other) {
  // Components that keep the empty default hook are skipped.
  const uint8_t hook = TriggerHook(phase);
  if (!(triggerHooks_ & hook)) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !c->awoken_ || !(c->hooks_ & hook)) continue;
    try {
      switch (phase) {
        case TriggerPhase::Enter: c->OnTriggerEnter(other); break;
        case TriggerPhase::Stay: c->OnTriggerStay(other); break;
        case TriggerPhase::Exit: c->OnTriggerExit(other); break;
      }
    } catch (const std::exception& e) {
      Engine::LogException("OnTrigger", c, e.what());
    } catch (...) {
      Engine::LogException("OnTrigger", c, "unknown exception");
    }
  }
}

detail::ObjectBase* CloneMap::Find(const detail::ObjectBase* original) const {
  auto before = [](const Entry& a, const Entry& b) { return std::less<const detail::ObjectBase*>()(a.original, b.original); };
  if (!sorted_) {
    // A copied template is a few dozen objects and components: an insertion sort (stable, as
    // the last Add must win) sorts that in place, where stable_sort would first allocate a buffer.
    if (entries_.size() <= kInsertionSortMax) {
      for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        size_t j = i;
        for (; j > 0 && before(e, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
        entries_[j] = e;
      }
    } else {
      std::stable_sort(entries_.begin(), entries_.end(), before);
    }
    sorted_ = true;
  }
  auto it = std::upper_bound(entries_.begin(), entries_.end(), Entry{original, nullptr}, before);
  if (it == entries_.begin() || std::prev(it)->original != original) return nullptr;
  return std::prev(it)->copy;  // the last one added
}

void CloneMap::RemapAll(GameObject& copyRoot) const {
  for (auto& c : copyRoot.components_) c->RemapReferences(*this);
  for (auto& child : copyRoot.transform().children_) RemapAll(*child);
}

}  // namespace platform
