// Component: a piece of behaviour attached to a GameObject. The engine calls its lifecycle hooks:
//
//   Awake       once, when the component first exists on an object that is active in the hierarchy
//               (at AddComponent / Instantiate, or later at the object's first activation)
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake the first time)
//   Start       once, at the beginning of the next frame, before its first Update
//   FixedUpdate every physics step (0.02 s of game time)          } only while enabled and active,
//   Update      every frame                                      } and only after Start has run
//   LateUpdate  every frame, after every Update, routine and tween }
//   OnDisable   each time it stops being enabled and active (also just before OnDestroy)
//   OnDestroy   once, when the component or its object is destroyed (only if Awake ran)
//   OnTriggerEnter / Stay / Exit   contacts of this object's colliders (physics)
//   OnApplicationPause / OnApplicationFocus   the app went to or came back from the background
//
// Overrides of these hooks must be public. A component added with AddComponent<T> is registered for
// Update / FixedUpdate / LateUpdate only if T (or a base between T and Component) overrides them, so
// components without those hooks cost nothing per frame.
//
// An exception escaping any hook is logged by the engine, which carries on with the next call.
//
// Copies: templates are copied with Instantiate, which copy-constructs each component. A component
// whose fields refer to objects inside its own template (handles to its children, say) overrides
// RemapReferences to point them at the copy's objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {

class Collider;
class GameObject;
class Transform;
class CloneMap;
class Engine;

class Component : public detail::ObjectBase {
 public:
  Component();
  Component(const Component& other);
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  // Enabling or disabling runs OnEnable / OnDisable at once when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lifecycle hooks (see the table above).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}

  // Routines. Starting one on an inactive object logs an error and returns 0.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;
  // For a routine suspended at NextFrame (and not being resumed): its wait begins again in this
  // frame, so it next resumes one frame later than it would have. False, changing nothing, for
  // any other routine. Lets a component that would stop a routine and start the very same one
  // again (same values, nothing run yet) keep the one it has.
  bool RenewNextFrameWait(RoutineId id);

  // Delayed calls by name, on game time. They keep running while the object is inactive and end
  // with the component. Scheduling a name that is pending adds a second call (as engines do).
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

 protected:
  // Points handles that refer into the copied template at the corresponding objects of the copy.
  virtual void RemapReferences(const CloneMap& map) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class CloneMap;

  struct RoutineSlot {
    Routine::Handle handle;
    RoutineId id;
    bool running = false;   // being resumed right now (cannot be destroyed until it suspends)
    bool stopped = false;
  };
  struct Invocation {
    std::string name;
    double dueTime;
    float repeat;           // <= 0: once
    std::function<void()> call;
    bool cancelled = false;
  };

  using CloneFn = Component* (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  CloneFn clone_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool startQueued_ = false;
  bool tickQueued_ = false;     // registered with the engine for routines / invocations
  uint8_t hooks_ = 0;           // which per-frame and trigger hooks the type overrides
  int updateIndex_ = -1, fixedIndex_ = -1, lateIndex_ = -1;
  std::vector<RoutineSlot> routines_;
  std::vector<Invocation> invocations_;
};

namespace detail {
// Moves whenever something the engine's routine pass drops may have appeared: a routine ended or
// was stopped, a component's delayed calls all went, a component with routines or delayed calls
// was freed. While it stands still, that pass has nothing to drop. Main thread only.
inline uint64_t tickerEdits = 0;
inline void NoteTickerEdit() { ++tickerEdits; }
// Components that hold routine slots (running or waiting to be dropped). None: the routine pass
// has nothing to resume. Main thread only.
inline uint64_t routineHolders = 0;

enum HookBits : uint8_t {
  kHookUpdate = 1,
  kHookFixed = 2,
  kHookLate = 4,
  kHookTriggerEnter = 8,
  kHookTriggerStay = 16,
  kHookTriggerExit = 32,
  kHookTriggers = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit,
  kInterfacePart = 64,  // the type declares `static constexpr bool kInterfacePart = true`
};

template <class T>
constexpr uint8_t HooksOf() {
  uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kHookFixed;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kHookLate;
  using TriggerHook = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook>) bits |= kHookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook>) bits |= kHookTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) bits |= kHookTriggerExit;
  if constexpr (requires { T::kInterfacePart; }) bits |= kInterfacePart;
  return bits;
}
}  // namespace detail

}  // namespace platform
