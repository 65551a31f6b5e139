// SingletonBehaviour<T>: a scene component with one registered instance per type.
//
//   class UICtrl : public Zelk::SingletonBehaviour<UICtrl> {
//    public:
//     void OnCreate() override;   // instead of Awake
//   };
//
// Rules callers may rely on:
// - The first T whose creation step (Awake) runs is registered; any later T is rejected: its whole
//   scene object is destroyed at the end of that frame, and it never runs OnCreate (nor Start).
// - Instance() returns the registered T. With none registered it searches the loaded scenes for an
//   active T, and failing that creates an object named after T with a new T on it.
// - Once any T has been destroyed (a scene change, a rejected duplicate), Instance() stops searching
//   and creating: it returns what is registered, which is nullptr until a new T registers itself in
//   its own creation step (the controller of a newly loaded scene does).
// - Initialized() tells whether a T is registered, without creating one.
// - DontDestroy() true keeps the object across scene loads (SingletonBehaviourDontDestroy).
// - A derived class that handles OnDestroy calls SingletonBehaviour<T>::OnDestroy() as its last step.
// - All of this is per engine: a new engine starts with nothing registered. Main thread only.
#pragma once

#include <string>

#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "core/TypeKey.h"
#include "platform/engine/Engine.h"

namespace Zelk {

template <class T>
class SingletonBehaviour : public platform::Component {
 public:
  static T* Instance() {
    SyncWorld();
    if (_instance || _destroying) return _instance.get();
    if (!platform::Engine::HasCurrent()) {
      Logs::LogError("[" + std::string(TypeKey::Name<T>()) + "] No engine is running");
      return nullptr;
    }
    T* found = platform::Engine::Current().FindObjectOfType<T>();
    if (!found) {
      platform::GameObject* object = platform::GameObject::Create(std::string(TypeKey::Name<T>()));
      found = &object->AddComponent<T>();  // its creation step registers it already
    }
    _instance = found;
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
  SingletonBehaviour() = default;
  SingletonBehaviour(const SingletonBehaviour&) = default;

 private:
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
