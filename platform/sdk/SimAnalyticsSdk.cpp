/*
 * Builds JSON lines from events and user properties and appends them to a record obtained from the
 * host. The LogEvent overloads shape their arguments through Event and Parameter, and everything
 * then meets in Send, the one gate that records or drops. That gate opens once a dependency check
 * has answered kDependencyAvailable and collection is switched on, in either order. The flags and
 * counters behind it are shared between callers and the posted check answer, so mutex_ guards
 * them.
 */
#include "platform/sdk/SimAnalyticsSdk.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

namespace platform {
namespace {

// The key that holds the value also tells its type: an int64_t of 5 gives {"name": ..., "int": 5},
// while a double goes under "double".
nlohmann::json Parameter(const AnalyticsParameter& p) {
  nlohmann::json j;
  j["name"] = p.name;
  if (auto* s = std::get_if<std::string>(&p.value)) j["string"] = *s;
  else if (auto* i = std::get_if<int64_t>(&p.value)) j["int"] = *i;
  else j["double"] = std::get<double>(p.value);
  return j;
}

nlohmann::json Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json line;
  line["event"] = name;
  // Set explicitly so that an event without parameters writes an empty array; otherwise the key
  // would be missing.
  line["params"] = nlohmann::json::array();
  for (const AnalyticsParameter& p : parameters) line["params"].push_back(Parameter(p));
  return line;
}

}  // namespace

SimAnalyticsSdk::SimAnalyticsSdk(SdkHost& host) : host_(host), record_(host.Record("analytics.jsonl")) {
  const SdkSettings& settings = host.settings();
  SdkBehaviour quick;
  quick.delay = 0.3;
  check_ = SdkFailurePlan(settings.Behaviour("analytics", "dependencyCheck", quick));
  const nlohmann::json& section = settings.Section("analytics");
  if (section.is_object() && section.contains("failedStatus")) {
    const nlohmann::json& status = section["failedStatus"];
    // The range is tested on a long long because narrowing to int first could let a huge number
    // wrap into 1..7: 4294967299 would typically become 3. A value such as 3.0 is refused too, as
    // it is not stored as an integer.
    if (status.is_number_integer() && status.get<long long>() >= 1 && status.get<long long>() <= 7)
      failedStatus_ = status.get<int>();
    else
      settings.ReportProblem("analytics.failedStatus", "expected a whole number from 1 to 7; using 3");
  }
}

void SimAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(int status)> done) {
  // The outcome is drawn when the call is made, not when the answer is due, so planned failures
  // follow the order of calls.
  const bool fails = check_.NextCallFails();
  const int status = fails ? failedStatus_ : kDependencyAvailable;
  host_.Post(check_.behaviour().delay, [this, status, done = std::move(done)] {
    {
      // The inner block frees the mutex before done runs, since done may log events and Send locks
      // the same mutex. Setting available_ first lets those events through. A later failing check
      // does not clear it.
      std::lock_guard lock(mutex_);
      if (status == kDependencyAvailable) available_ = true;
    }
    if (done) done(status);
  });
}

void SimAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  collecting_ = enabled;
}

void SimAnalyticsSdk::LogEvent(const std::string& name) { Send(Event(name, {})); }

void SimAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  Send(Event(name, {{parameter, value}}));
}

void SimAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  Send(Event(name, {{parameter, value}}));
}

void SimAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameter, double value) {
  Send(Event(name, {{parameter, value}}));
}

void SimAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Send(Event(name, parameters));
}

void SimAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  nlohmann::json line;
  line["userProperty"] = name;
  line["value"] = value;
  Send(std::move(line));
}

void SimAnalyticsSdk::Send(nlohmann::json line) {
  {
    std::lock_guard lock(mutex_);
    if (!available_ || !collecting_) {
      ++dropped_;
      // While no check has succeeded, the early warning is chosen even if collection is off as
      // well. Each flag silences only its own message; dropped_ still counts every refused call.
      bool& warned = available_ ? warnedOff_ : warnedEarly_;
      if (!warned) {
        warned = true;
        Log::Error(available_ ? "[AnalyticsSDK] collection is off; calls are dropped"
                              : "[AnalyticsSDK] called before the dependency check reported the library "
                                "available; calls are dropped");
      }
      return;
    }
    ++recorded_;
  }
  nlohmann::json out;
  out["backend"] = "analytics";
  // Rounds to microseconds: 1.23456789 becomes 1234568 after scaling and rounding, and is written
  // as 1.234568.
  out["time"] = std::round(host_.engine().clock().time * 1e6) / 1e6;  // seconds; no float noise
  out["frame"] = host_.engine().clock().frameCount;
  out.update(line);
  record_.Append(out);
}

int SimAnalyticsSdk::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}

int SimAnalyticsSdk::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

}  // namespace platform
