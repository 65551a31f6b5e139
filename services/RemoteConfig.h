// RemoteConfig: the game's one interface to remote values. Game code registers local defaults and
// asks for values; the values come from the remote-configuration service once its fetch has ended.
// Kept across scenes; every operation is static and creates the service when needed.
//
//   Zelk::RemoteConfig::AddDefault("level_show_inter", 3);
//   Zelk::RemoteConfig::GetLongAsync("level_show_inter", [](int64_t v) { ... });
//
// What callers may rely on:
// - The service asks for the publisher's values once the analytics library is usable
//   (ZelkFirebaseCore). When that fetch ends, successfully or not, the service becomes available
//   for the rest of the process; a failed fetch leaves the registered defaults.
// - Asynchronous getters answer on the main thread, on a later frame, once available (never inside
//   the call, even when already available). If the analytics library never becomes usable they are
//   never answered: callers keep their own initial values.
// - Synchronous getters: the service's value when available (a key without a value or default reads
//   "", false or 0), else the registered default (a default of another kind reads false or 0).
// - AddDefault keeps the first value registered for a key.
// - A key on the service that the game does not read (RemoteKeys) is ignored with one error line.
// - The namespace argument only appears in the log. Main thread, except that the fetch ends on the
//   library's thread, which only hands work to the scheduler.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "core/SingletonBehaviourDontDestroy.h"

namespace Zelk {

class RemoteConfig : public SingletonBehaviourDontDestroy<RemoteConfig> {
 public:
  using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;
  using DefaultMap = std::map<std::string, Value>;
  using Task = std::function<void()>;

  static void AddDefault(const std::string& key, Value value);
  static void AddDefault(const std::string& key, const char* value) { AddDefault(key, Value(std::string(value))); }

  static std::string GetString(const std::string& key, const std::string& ns = "");
  static bool GetBool(const std::string& key, const std::string& ns = "");
  static int64_t GetLong(const std::string& key, const std::string& ns = "");
  static double GetDouble(const std::string& key, const std::string& ns = "");

  static void GetStringAsync(const std::string& key, std::function<void(std::string)> callback, const std::string& ns = "");
  static void GetBoolAsync(const std::string& key, std::function<void(bool)> callback, const std::string& ns = "");
  static void GetLongAsync(const std::string& key, std::function<void(int64_t)> callback, const std::string& ns = "");
  static void GetDoubleAsync(const std::string& key, std::function<void(double)> callback, const std::string& ns = "");

  // Runs `task` on the main thread once available (on a later frame, also when already available).
  static void CallOnAvailable(Task task);

  static DefaultMap Defaults();
  static void SetDefaults(DefaultMap defaults);
  static bool Available();

  // The text a default is handed to the service as ("true", "3", "0.5", the text itself).
  static std::string DefaultText(const Value& value);

  RemoteConfig();
  RemoteConfig(const RemoteConfig& other);
  ~RemoteConfig() override;

  void OnCreate() override;
  // Starts the fetch (once the analytics library is usable); nothing when already available.
  void InitRemoteConfig();

 private:
  struct State;
  static std::shared_ptr<State> Live();
  std::shared_ptr<State> state_;
};

}  // namespace Zelk
