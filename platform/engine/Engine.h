// Engine: the world that owns the scenes and their objects, the clocks, and the frame loop.
// Exactly one Engine is current at a time (the one most recently created and not yet destroyed);
// the static facades (Time, SceneManager, Object::Destroy...) act on it.
//
// One frame, Step(dt):
//   1. clocks advance (dt real seconds, dt * timeScale game seconds); frameCount + 1
//   2. systems' BeginFrame (input)
//   3. Start of every component enabled since the last frame
//   4. physics steps from an accumulator at 50 Hz (at most maxPhysicsStepsPerFrame): FixedUpdate,
//      systems' PhysicsStep (triggers), routines waiting for the physics step
//   5. Update
//   6. routines and delayed calls
//   7. systems' Update (tweens)
//   8. LateUpdate, then systems' LateUpdate (camera rig)
//   9. systems' Render
//  10. routines waiting for the end of the frame
//  11. pending destroys, then a pending scene load
//
// Systems are the engine's own services (physics, tweens, input, renderer, audio, UI): each is an
// EngineSystem added with AddSystem and found with GetSystem<T>.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace platform {

namespace detail {
// One address per system type: the key GetSystem<T> looks for.
template <class T>
struct SystemKey {
  static inline const char id = 0;
};
}  // namespace detail

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeginFrame() {}
  virtual void PhysicsStep(float step) {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void Render() {}
  // Before the objects of an unloading scene are destroyed (also for both scenes when the engine
  // ends), and after a new scene was built.
  virtual void SceneUnloading(Scene& scene) {}
  virtual void SceneLoaded(Scene& scene) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine. Calling it with none alive is a programming error (aborts with a message).
  static Engine& Current() {
    if (!current_) NoEngine();
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }
  // A number unique to this engine for the life of the process (never reused, unlike an address),
  // so per-world state kept in statics can tell a new engine from the old one.
  uint64_t serial() const { return serial_; }

  // Runs one frame of `realSeconds` (clamped to maximumDeltaTime).
  void Step(float realSeconds);
  // Runs `frames` frames of 1/60 s (tests and headless mode).
  void StepFrames(int frames, float realSeconds = 1.0f / 60.0f);
  // Advances whole frames of 1/60 s until `seconds` of real time have passed.
  void Advance(float seconds);

  // --- systems
  // Adding a second system of the same type keeps both running; GetSystem then finds the newer.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    IndexSystem(&detail::SystemKey<T>::id, s.get());
    // Each frame phase calls only the systems whose type has that hook of its own, in the order
    // they were added (a call to an empty hook would do nothing).
    using Plain = void (EngineSystem::*)();
    if constexpr (!std::is_same_v<decltype(&T::BeginFrame), Plain>) phases_.beginFrame.push_back(s.get());
    if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), void (EngineSystem::*)(float)>)
      phases_.physicsStep.push_back(s.get());
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) phases_.update.push_back(s.get());
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) phases_.lateUpdate.push_back(s.get());
    if constexpr (!std::is_same_v<decltype(&T::Render), Plain>) phases_.render.push_back(s.get());
    systems_.push_back(std::move(s));
    return ref;
  }
  // The system added as exactly T (nullptr when none). Cheap enough to ask every frame: a short
  // scan of one entry per system type.
  template <class T>
  T* GetSystem() const {
    const void* key = &detail::SystemKey<T>::id;
    for (const SystemEntry& e : systemIndex_)
      if (e.key == key) return static_cast<T*>(e.system);
    return nullptr;
  }

  // --- scenes
  using SceneBuilder = std::function<void(Scene&)>;
  // Registers a scene under its build index. Building runs with the new scene active, so objects
  // created by the builder belong to it.
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  // Replaces the active scene with `buildIndex` at the end of this frame. Unknown index: error line.
  void LoadScene(int buildIndex);
  void ReloadActiveScene();
  // Loads in the background (see AsyncOperation); nullptr for an unknown index.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Builds a scene now, replacing the active one (start-up and tests; never from inside a frame).
  void LoadSceneImmediate(int buildIndex);
  Scene& activeScene() { return *activeScene_; }
  Scene& keptScene() { return *keptScene_; }
  int sceneCount() const { return static_cast<int>(registered_.size()); }
  // Frames a background load takes before it reaches 0.9. Default 3.
  int asyncLoadFrames = 3;

  // --- objects
  // Kept across scene loads (the root of `object` is moved to the kept scene).
  void DontDestroyOnLoad(GameObject& object);
  // Destroys at the end of the frame (or after `delaySeconds` of game time).
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component, float delaySeconds = 0);
  // Copies `original` (a template or a live object) under `parent` (scene root when nullptr).
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  // Object templates: inactive trees kept outside every scene. The returned object is where the
  // template is built (add children and components to it); it stays until the engine ends.
  GameObject& CreateTemplate(std::string name);

  // Every component of type T on active objects of the loaded scenes (kept scene included).
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachLoadedObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachLoadedObject([&](GameObject& o) {
      if (o.activeInHierarchy()) o.GetComponents<T>(out);
      return true;
    });
    return out;
  }
  GameObject* FindByName(std::string_view name) const;
  // Visits every object of the loaded scenes, depth first; stop by returning false.
  void ForEachLoadedObject(const std::function<bool(GameObject&)>& visit) const;

  // --- application events, sent to every component of the loaded scenes
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // --- clocks (Time reads these)
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxPhysicsStepsPerFrame = 8;
    double physicsAccumulator = 0;
  };
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  // Runs `call` and logs an exception escaping it (the engine's call boundary).
  static void SafeCall(const char* where, const Component* component, const std::function<void()>& call);
  static void LogException(const char* where, const Component* component, const char* what);

  // Counts for tests and benchmarks.
  size_t liveObjectCount() const { return liveObjects_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // Registration of enabled components in the per-frame lists.
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c, bool objectDeactivated);
  void RegisterLists(Component& c);
  void UnregisterLists(Component& c);
  void QueueTick(Component& c);
  void ResumeRoutine(Component& c, size_t slot);
  bool RoutineReady(const WaitState& wait, WaitKind phase) const;
  void ObjectCreated() { ++liveObjects_; }
  void ObjectDeleted() { --liveObjects_; }

  [[noreturn]] static void NoEngine();
  void NoteWait(WaitKind kind);

  void RunStarts();
  void RunPhysics();
  void RunList(std::vector<Component*>& list, int Component::*index, void (Component::*hook)(), const char* where);
  void CompactList(std::vector<Component*>& list, int Component::*index);
  void RunRoutines(WaitKind phase);
  void RunInvocations();
  void ProcessDestroys();
  void ProcessDelayedDestroys();
  void ProcessSceneLoad();
  void SwitchScene(int buildIndex);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ReleaseObject(GameObject* object);

  struct RegisteredScene {
    std::string name;
    SceneBuilder build;
  };
  struct DelayedDestroy {
    double time;
    Handle<GameObject> object;
    Handle<Component> component;
  };

  Clock clock_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  struct SystemPhases {
    std::vector<EngineSystem*> beginFrame, physicsStep, update, lateUpdate, render;
  };
  SystemPhases phases_;  // the systems of systems_ that have each per-frame hook, in their order
  struct SystemEntry {
    const void* key;        // detail::SystemKey<T>::id of the type it was added as
    EngineSystem* system;
  };
  void IndexSystem(const void* key, EngineSystem* system);
  std::vector<SystemEntry> systemIndex_;
  std::unordered_map<int, RegisteredScene> registered_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> keptScene_;
  std::unique_ptr<Scene> templateScene_;
  std::unique_ptr<GameObject> templateRoot_;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int asyncFramesDone_ = 0;

  std::vector<Component*> updateList_, fixedList_, lateList_;
  bool updateDirty_ = false, fixedDirty_ = false, lateDirty_ = false;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> startBatch_;  // the queue a RunStarts pass works through
  std::vector<Handle<Component>> tickers_;   // components with routines or delayed calls
  uint64_t tickerEditsSeen_ = ~uint64_t{0};  // detail::tickerEdits when tickers_ was last tidied
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  // Whether a routine may be waiting for the physics step / the end of the frame: set when one
  // suspends so, cleared when a pass of that phase begins (the pass resumes every such routine,
  // and those that wait for it again set it again). False: the pass has nothing to resume.
  bool fixedWaits_ = false, endOfFrameWaits_ = false;
  // No delayed call is due before this game time, and none was cancelled since the last pass
  // (a cancelled call is dropped by the pass, which also lets a component leave tickers_): the
  // pass has nothing to do before it. Lowered by every new call, minus infinity on a cancel.
  double nextInvocationDue_ = -std::numeric_limits<double>::infinity();
  void NoteInvocationDue(double due) { nextInvocationDue_ = std::min(nextInvocationDue_, due); }
  void NoteInvocationCancelled() { nextInvocationDue_ = -std::numeric_limits<double>::infinity(); }
  size_t liveObjects_ = 0;
  static inline Engine* current_ = nullptr;
  Engine* previous_ = nullptr;
  uint64_t serial_;
};

// Free functions in the engine's usual spelling, acting on the current engine.
namespace Object {
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// Copies the template that holds `component` and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType() { return Engine::Current().FindObjectOfType<T>(); }
template <class T>
std::vector<T*> FindObjectsOfType() { return Engine::Current().FindObjectsOfType<T>(); }
}  // namespace Object

namespace SceneManager {
void LoadScene(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
Scene& GetActiveScene();
void ReloadActiveScene();
}  // namespace SceneManager

template <class T>
T* Object::Instantiate(const T& component, Transform* parent) {
  GameObject* copy = Engine::Current().Instantiate(component.gameObject(), parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace platform
