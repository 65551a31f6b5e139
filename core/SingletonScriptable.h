// SingletonScriptable<T>: a data asset made at run time, one per type for the process.
// Instance() creates an empty T the first time, runs Initialize() on it and logs
// "[<T>] Initialized." (information log). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/Logs.h"
#include "core/TypeKey.h"

namespace Zelk {

template <class T>
class SingletonScriptable {
 public:
  virtual ~SingletonScriptable() = default;

  static T* Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      instance_->Initialize();
      Logs::Log("[" + std::string(TypeKey::Name<T>()) + "] Initialized.");
    }
    return instance_.get();
  }
  static bool Initialized() { return instance_ != nullptr; }

  // Runs once, on the new instance.
  virtual void Initialize() {}

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Zelk
