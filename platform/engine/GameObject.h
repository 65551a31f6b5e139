// GameObject: a named node of a scene with a Transform and components.
// Active flags: activeSelf is the object's own switch; activeInHierarchy is true when it and every
// parent are active. Only objects active in the hierarchy get their components' calls.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;
class Engine;

namespace detail {
// One address per type: the key under which GameObject remembers GetComponent<T>'s answer.
template <class T>
struct ComponentKey {
  static inline const char id = 0;
};
// The last componentsVersion handed out.
inline std::atomic<uint64_t> componentsVersions{0};
inline uint64_t NextComponentsVersion() { return componentsVersions.fetch_add(1, std::memory_order_relaxed) + 1; }
}  // namespace detail

class GameObject : public detail::ObjectBase {
 public:
  // Creates an active object at the root of the active scene (or under `parent`).
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  explicit GameObject(std::string name);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable (and a first Awake) of the subtree's components at once.
  void SetActive(bool active);

  int layer() const { return layer_; }        // 0..31, default 0
  // A change is told to the transform's watcher (the physics world reads the layer again).
  void SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    TellWatcher();
  }
  const std::string& tag() const { return tag_; }  // default "Untagged"
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // The scene the object belongs to (nullptr for templates).
  Scene* scene() const { return scene_; }

  // Adds a component, constructed from `args`. Awake and OnEnable run at once if the object is
  // active in the hierarchy. T must be copy-constructible (templates are copied).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->clone_ = [](const Component& c) -> Component* { return new T(static_cast<const T&>(c)); };
    component->hooks_ = detail::HooksOf<T>();
    Attach(std::move(component));
    return ref;
  }

  // The first component that is a T (nullptr when none). Answers are remembered per type until a
  // component is added to or removed from the object, so asking every frame costs a short scan
  // of pointers instead of a type cast per component (a failed cast compares type names).
  template <class T>
  T* GetComponent() const {
    const void* key = &detail::ComponentKey<T>::id;
    for (const LookupEntry& e : lookups_)
      if (e.key == key) return static_cast<T*>(e.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          found = t;
          break;
        }
    if (lookups_.size() < kMaxLookups) lookups_.push_back({key, found});
    return found;
  }
  // Calls `visit(Component&)` for each component not marked destroyed, in order (what a system that
  // sorts an object's components by kind in one pass uses instead of one look-up per kind).
  template <class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (const auto& c : components_)
      if (!c->destroyed_) visit(*c);
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : transform_.children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& child : transform_.children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed (or marked destroyed), and is never the same
  // for two objects: what a system that keeps its own per-object view of the components compares.
  uint64_t componentsVersion() const { return componentsVersion_; }

  // Sends a trigger notification to every component of this object whose type overrides that
  // hook (exceptions are logged).
  enum class TriggerPhase { Enter, Stay, Exit };
  void SendTrigger(TriggerPhase phase, Collider& other);
  // Whether a component overriding that hook was ever added to this object (still true after the
  // component went), so that the physics step can skip notices nobody hears.
  // Whether this object or one above it holds an interface part: a change here may move what the
  // interface shows or where it catches touches.
  bool InInterface() const;
  // Stamped by each interface layout pass that notes this object (see InterfaceWrites).
  void MarkLaidOut(uint64_t pass) { laidOutIn_ = pass; }
  bool HearsTrigger(TriggerPhase phase) const { return triggerHooks_ & TriggerHook(phase); }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class CloneMap;

  void Attach(std::unique_ptr<Component> component);
  // What a watcher of the transform keeps of the object (its layer, its trigger listeners) changed.
  void TellWatcher() {
    if (Transform::Watcher* w = transform_.watcher()) w->ObjectChanged(transform_, transform_.watchTag());
  }
  static uint8_t TriggerHook(TriggerPhase phase) {
    return phase == TriggerPhase::Enter  ? detail::kHookTriggerEnter
           : phase == TriggerPhase::Stay ? detail::kHookTriggerStay
                                         : detail::kHookTriggerExit;
  }
  // Forgets the remembered GetComponent answers (the component list or a destroyed mark changed).
  void ForgetLookups() const {
    lookups_.clear();
    componentsVersion_ = detail::NextComponentsVersion();
  }
  // Recomputes activeInHierarchy below this object, running the components' calls.
  void RefreshActive(bool parentActive);
  void SetSceneRecursive(Scene* scene);

  struct LookupEntry {
    const void* key;   // detail::ComponentKey<T>::id of the type asked for
    void* found;       // the T* answered (nullptr: none)
  };
  static constexpr size_t kMaxLookups = 32;   // types remembered per object; more are scanned each time

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<LookupEntry> lookups_;
  mutable uint64_t componentsVersion_ = detail::NextComponentsVersion();
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  int layer_ = 0;
  bool interfaceNode_ = false;  // holds an interface part (see SceneChanges)
  uint64_t laidOutIn_ = 0;      // the layout pass that last noted it (InterfaceWrites)
  uint8_t triggerHooks_ = 0;  // trigger hooks (detail::HookBits) of the components ever added
  std::string tag_ = "Untagged";
  bool isTemplate_ = false;
  bool destroyed_ = false;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// Maps objects of a template (or any copied tree) to their copies, for RemapReferences.
class CloneMap {
 public:
  // The copy of `original`, or `original` itself when it lies outside the copied tree.
  template <class T>
  Handle<T> Remap(const Handle<T>& original) const {
    T* o = original.get();
    if (!o) return {};
    detail::ObjectBase* copy = Find(static_cast<const detail::ObjectBase*>(o));
    return copy ? Handle<T>(static_cast<T*>(copy)) : original;
  }
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    detail::ObjectBase* copy = Find(static_cast<const detail::ObjectBase*>(original));
    return copy ? static_cast<T*>(copy) : original;
  }
  // A second Add for the same original replaces the first.
  void Add(const detail::ObjectBase* original, detail::ObjectBase* copy) {
    entries_.push_back({original, copy});
    sorted_ = false;
  }
  void Reserve(size_t entries) { entries_.reserve(entries); }
  void RemapAll(GameObject& copyRoot) const;

 private:
  // The copy of `original`, nullptr when it has none. Sorts the entries on the first search after
  // an Add (a copy is filled first, then searched).
  detail::ObjectBase* Find(const detail::ObjectBase* original) const;

  struct Entry {
    const detail::ObjectBase* original;
    detail::ObjectBase* copy;
  };
  static constexpr size_t kInsertionSortMax = 48;  // entries sorted in place; more go to stable_sort
  mutable std::vector<Entry> entries_;   // by original once sorted; equal originals in Add order
  mutable bool sorted_ = true;
};

}  // namespace platform
