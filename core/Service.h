// Service<T>: one process-wide instance of a plain (non-scene) object, created on first use.
//
//   class EventDispatcher : public Service<EventDispatcher> { ... };
//   EventDispatcher::Instance()->Dispatch<OnStartGame>();
//
// Rules callers may rely on:
// - Instance() creates T with its parameterless constructor the first time, then runs Initialize()
//   on it and logs "[Service][<T>] Initialized" (information log). Later calls return the same object.
// - Dispose() runs OnDispose() once and unregisters the instance for good: Instance() then returns
//   nullptr and never creates another T. A second Dispose() does nothing. The disposed object itself
//   is kept alive until the process ends, so a pointer someone still holds never dangles.
// - Main thread only.
#pragma once

#include <string>

#include "core/Logs.h"
#include "core/TypeKey.h"

namespace Zelk {

template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  static T* Instance() {
    if (!instance_ && !destroying_) {
      T* created = new T();
      instance_ = created;
      // Registered before the hook runs, so Initialize may itself reach Instance().
      created->Initialize();
      Logs::Log("[Service][" + std::string(TypeKey::Name<T>()) + "] Initialized");
    }
    return instance_;
  }

  // An instance exists; never creates one.
  static bool Initialized() { return instance_ != nullptr; }

  virtual void Dispose() {
    if (destroying_) return;
    destroying_ = true;
    OnDispose();
    if (instance_ == this) {
      retired_ = instance_;
      instance_ = nullptr;
    }
  }
  // Runs once, right after the instance is created.
  virtual void Initialize() {}
  // Start-up warm-up: `X::Instance()->Preload()` creates X early and lets it prepare.
  virtual void Preload() {}
  // Runs once, from the first Dispose().
  virtual void OnDispose() {}

 protected:
  Service() = default;

 private:
  static inline T* instance_ = nullptr;
  static inline T* retired_ = nullptr;  // the disposed instance, kept so held pointers stay valid
  static inline bool destroying_ = false;
};

}  // namespace Zelk
