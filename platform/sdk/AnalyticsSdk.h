// AnalyticsSdk: what the game asks of the analytics back-end's client library: a dependency check
// that answers later with a status, collection on or off, events with typed parameters and user
// properties. The desktop build puts SimAnalyticsSdk behind it; an Android build puts the real
// library here. The game reaches it through ServiceSdks::Analytics().
//
// What callers may rely on:
// - CheckAndFixDependenciesAsync answers exactly once, on the SDK's own thread (never inside the
//   call), with kDependencyAvailable (0) or another status (DependencyStatusName gives its name).
// - Events and user properties are taken in the order called; nothing is answered for them.
// - Every call may come from the main thread while an answer runs on the SDK thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One parameter of an event: text, a 64-bit integer or a double, as the library takes them.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class AnalyticsSdk {
 public:
  static constexpr int kDependencyAvailable = 0;
  // The library's predefined name of the paid-ad-impression event.
  static constexpr const char* kEventAdImpression = "ad_impression";

  virtual ~AnalyticsSdk() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, double value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  // "Available", "UnavailableDisabled", ... ("Status N" for a number the library does not name).
  static std::string DependencyStatusName(int status);
};

}  // namespace platform
