// SingletonComponent<T, FromResources>: what SingletonBehaviour<T> and SingletonBehaviourResources<T>
// share: the registered instance, the creation and destruction steps, and the lookup. They differ only
// in the fallback of Instance() when no T is in the loaded scenes: a new object named after T, or a
// copy of the object template at "<T>/<T>". Game classes derive from those two, never from this.
//
// Rules (both kinds):
// - The first T whose creation step (Awake) runs is registered; any later T is rejected: its whole
//   scene object is destroyed at the end of that frame, and it never runs OnCreate (nor Start).
// - Instance() returns the registered T; with none it searches the loaded scenes for an active T,
//   then falls back as above.
// - Once any T has been destroyed (a scene change, a rejected duplicate), Instance() stops searching
//   and creating: it returns what is registered, nullptr until a new T registers itself in its own
//   creation step (the controller of a newly loaded scene does).
// - Initialized() tells whether a T is registered, without creating one.
// - DontDestroy() true keeps the object across scene loads.
// - A derived class that handles OnDestroy calls the base OnDestroy() as its last step.
// - All of this is per engine: a new engine starts with nothing registered. Main thread only.
#pragma once

#include <string>

#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "core/TypeKey.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Templates.h"

namespace Zelk {

template <class T, bool FromResources>
class SingletonComponent : public platform::Component {
 public:
  static T* Instance() {
    SyncWorld();
    if (_instance || _destroying) return _instance.get();
    if (!platform::Engine::HasCurrent()) {
      std::string message = "[";
      message += TypeKey::Name<T>();
      message += "] No engine is running";
      Logs::LogError(message);
      return nullptr;
    }
    T* found = platform::Engine::Current().FindObjectOfType<T>();
    if (!found) found = FromResources ? CopyTemplate() : CreateNew();
    if (found) _instance = found;
    return found;
  }

  static bool Initialized() {
    SyncWorld();
    return static_cast<bool>(_instance);
  }

  // Keep the object across scene loads. Default false.
  virtual bool DontDestroy() const { return false; }
  // Runs once, from the creation step of the registered instance.
  virtual void OnCreate() {}
  // Start-up warm-up: `X::Instance()->Preload()`.
  virtual void Preload() {}

  // The creation step. Derived classes use OnCreate instead.
  void Awake() final {
    SyncWorld();
    T* self = static_cast<T*>(this);
    if (!_instance) {
      _instance = self;
    } else if (_instance.get() != self) {
      platform::Object::Destroy(&gameObject());
      return;
    }
    if (DontDestroy()) platform::Object::DontDestroyOnLoad(gameObject());
    OnCreate();
  }

  // The destruction step, for the instance and for rejected duplicates alike.
  void OnDestroy() override {
    SyncWorld();
    _destroying = true;
    if (_instance.get() == static_cast<T*>(this)) _instance.reset();
  }

 protected:
  SingletonComponent() = default;
  SingletonComponent(const SingletonComponent&) = default;

  static std::string TemplatePath() {
    std::string name(TypeKey::Name<T>());
    return name + "/" + name;
  }

 private:
  static T* CreateNew() {
    platform::GameObject* object = platform::GameObject::Create(std::string(TypeKey::Name<T>()));
    return &object->template AddComponent<T>();  // its creation step registers it already
  }

  static T* CopyTemplate() {
    const std::string name(TypeKey::Name<T>());
    const std::string path = TemplatePath();
    platform::GameObject* prefab = platform::Templates::Load(path);
    if (!prefab) {
      Logs::LogError("[" + name + "] Wrong resources path: " + path);
      return nullptr;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    T* component = copy ? copy->template GetComponent<T>() : nullptr;
    if (!component) {
      Logs::LogError("[" + name + "] Template " + path + " has no " + name + " component");
      if (copy) platform::Object::Destroy(copy);
    }
    return component;
  }

  static void SyncWorld() {
    uint64_t world = EngineWorld::Serial();
    if (world == world_) return;
    world_ = world;
    _instance.reset();
    _destroying = false;
  }

  static inline platform::Handle<T> _instance;
  static inline bool _destroying = false;
  static inline uint64_t world_ = 0;
};

}  // namespace Zelk
