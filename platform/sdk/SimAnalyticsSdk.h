// SimAnalyticsSdk: the desktop stand-in for the analytics library. Every event and user property it
// is given becomes one JSON line of the record "analytics.jsonl" in the data folder (see
// resources/SdkSettings/README.md for the line format), in the order given, so a developer can tail
// what the game reports while playing.
//
// Settings (section "analytics" of the SDK settings file):
//   "dependencyCheck": answer of CheckAndFixDependenciesAsync (default: after 0.3 s, never fails)
//   "failedStatus":    the status a failing check reports (default 3, "UnavailableMissing"; 1..7);
//                      the status is all a failing check reports (the game names it in its log)
// Like the real library, it records nothing until a check has answered "available" and collection
// is on: a call before that is dropped with one error line (per kind of mistake), which is how a
// caller that does not wait for the check shows up.
#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;
class SdkRecord;

class SimAnalyticsSdk : public AnalyticsSdk {
 public:
  explicit SimAnalyticsSdk(SdkHost& host);

  void CheckAndFixDependenciesAsync(std::function<void(int status)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  void LogEvent(const std::string& name, const std::string& parameter, double value) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // For tests and tools: lines recorded and calls dropped so far.
  int recorded() const;
  int dropped() const;

 private:
  void Send(nlohmann::json line);

  SdkHost& host_;
  SdkRecord& record_;
  SdkFailurePlan check_;
  int failedStatus_ = 3;
  mutable std::mutex mutex_;
  bool available_ = false;   // a check answered 0
  bool collecting_ = false;  // collection switched on
  bool warnedEarly_ = false, warnedOff_ = false;
  int recorded_ = 0, dropped_ = 0;
};

}  // namespace platform
