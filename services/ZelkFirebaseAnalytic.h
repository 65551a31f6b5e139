// ZelkFirebaseAnalytic: the analytics back-end's wrapper. Every call is queued until the library is
// usable (ZelkFirebaseCore), then sent at once; each call first writes a debug line with the prefix
// "[FirebaseAnalytic] " (information log). Kept across scenes.
//
// What callers may rely on:
// - Calls made before the library is ready are sent, in the order made, on the frame it becomes
//   ready; if it never does (its dependency check failed), nothing is ever sent.
// - A builder becomes the library's parameters in insertion order: a double stays a double, a
//   64-bit signed integer stays an integer, every other value (32-bit integers, unsigned, floats,
//   bools, texts) is sent as its text.
// - The static operations create the wrapper when needed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/ParameterBuilder.h"

namespace Zelk {

class ZelkFirebaseAnalytic : public SingletonBehaviourDontDestroy<ZelkFirebaseAnalytic> {
 public:
  using ParameterBuilder = Api::Analytics::ParameterBuilder;

  static void SetUserProperty(const std::string& name, const std::string& property);
  static void LogEvent(const std::string& eventName, const ParameterBuilder& builder);
  static void LogEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);
  static void LogEvent(const std::string& eventName, const std::string& paraName, int32_t paraValue);
  static void LogEvent(const std::string& eventName, const std::string& paraName, int64_t paraValue);
  static void LogEvent(const std::string& eventName, const std::string& paraName, double paraValue);
  static void LogEvent(const std::string& eventName, const std::vector<platform::AnalyticsParameter>& parameters = {});
  static void LogAdImpression(const ParameterBuilder& builder);

  // The library's parameters for a builder (the conversion above).
  static std::vector<platform::AnalyticsParameter> ToParameters(const ParameterBuilder& builder);

  // Calls kept while waiting; beyond this the oldest waiting call is dropped.
  static constexpr std::size_t kMaxPending = 5000;

  bool IsAvailable() const { return available; }
  // Calls waiting for the library.
  std::size_t Pending() const { return callOnAvailable.size(); }

  void OnCreate() override;

 private:
  void InitAnalytics();
  static void Push(std::function<void(platform::AnalyticsSdk&)> action);

  bool available = false;
  std::vector<std::function<void()>> callOnAvailable;
};

}  // namespace Zelk
