// SingletonResourcesScriptable<T>: a designer data asset loaded from the resources folder, one run-time
// copy per type for the process.
//
//   class AdmobSettings : public Zelk::SingletonResourcesScriptable<AdmobSettings> {
//    public:
//     bool FromJson(const nlohmann::json& json, std::string& error) override;  // read the fields
//   };
//   AdmobSettings::Instance();   // loads "AdmobSettings/AdmobSettings"
//
// Rules callers may rely on:
// - ResourcePath() is "<T>/<T>" with T's simple name.
// - Instance() loads the asset the first time: a fresh T reads it with FromJson, then Initialize()
//   runs and "[<T>] Initialized." is logged. The file on disk is never written.
// - A missing asset logs "[<T>] Wrong resources path: <path>!" and returns nullptr; a malformed one
//   (bad JSON, or FromJson refusing it) logs one error line naming the file and returns nullptr.
//   Either way the next Instance() tries again.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Logs.h"
#include "core/TypeKey.h"
#include "platform/resources/Resources.h"

namespace Zelk {

template <class T>
class SingletonResourcesScriptable {
 public:
  virtual ~SingletonResourcesScriptable() = default;

  static std::string ResourcePath() {
    std::string name(TypeKey::Name<T>());
    return name + "/" + name;
  }

  static T* Instance() {
    if (instance_) return instance_.get();
    const std::string name(TypeKey::Name<T>());
    const std::string path = ResourcePath();
    std::string loadError;
    std::optional<nlohmann::json> json =
        platform::Resources::LoadJsonFrom(platform::Resources::Root(), path, &loadError);
    if (!json) {
      if (loadError.empty()) Logs::LogError("[" + name + "] Wrong resources path: " + path + "!");
      else Logs::LogError("[" + name + "] " + loadError);
      return nullptr;
    }
    auto copy = std::make_unique<T>();
    std::string error;
    bool ok = false;
    try {
      ok = copy->FromJson(*json, error);
    } catch (const nlohmann::json::exception& e) {
      error = e.what();
    }
    if (!ok) {
      Logs::LogError("[" + name + "] " + platform::Resources::FileName(path) + ": " +
                     (error.empty() ? std::string("unreadable asset") : error));
      return nullptr;
    }
    instance_ = std::move(copy);
    instance_->Initialize();
    Logs::Log("[" + name + "] Initialized.");
    return instance_.get();
  }
  static bool Initialized() { return instance_ != nullptr; }

  // Reads the asset's fields; false (with `error` set) refuses the asset.
  virtual bool FromJson(const nlohmann::json& json, std::string& error) = 0;
  // Runs once, on the loaded copy.
  virtual void Initialize() {}
  virtual void Preload() {}

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Zelk
