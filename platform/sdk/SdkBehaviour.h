// SdkBehaviour: how one simulated SDK call answers (the "answer" of an SDK stand-in), as the SDK
// settings file gives it, and the thread-safe plan that decides which calls fail.
//
// JSON form of one behaviour (every field optional):
//   { "delay": 0.25, "fail": "never" | "always" | N, "error": "text" }
//   delay  seconds of SDK clock between the call and its answer (default 0.2, never negative)
//   fail   "never" (default), "always", or a whole number N >= 0: the first N calls fail
//   error  the error text a failing call reports (default "simulated failure")
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct SdkBehaviour {
  enum class Failure { Never, Always, FirstN };
  double delay = 0.2;                      // seconds, >= 0
  Failure failure = Failure::Never;
  int failCount = 0;                       // FirstN: how many calls fail before the rest succeed
  std::string error = "simulated failure"; // what a failing call reports

  // Reads `json` over `fallback` (fields not given keep the fallback's). Problems are appended as
  // "<where>: <problem>" lines and leave that field at the fallback's value.
  static SdkBehaviour FromJson(const nlohmann::json& json, const SdkBehaviour& fallback, const std::string& where,
                               std::vector<std::string>& problems);
  nlohmann::json ToJson() const;
};

// Counts the calls of one behaviour and tells whether the next one fails. Safe from any thread.
class SdkFailurePlan {
 public:
  SdkFailurePlan() = default;
  explicit SdkFailurePlan(SdkBehaviour behaviour) : behaviour_(std::move(behaviour)) {}
  SdkFailurePlan(const SdkFailurePlan& other) : behaviour_(other.behaviour_), calls_(other.calls_.load()) {}
  SdkFailurePlan& operator=(const SdkFailurePlan& other) {
    behaviour_ = other.behaviour_;
    calls_ = other.calls_.load();
    return *this;
  }

  // Counts one call; true when this call must fail.
  bool NextCallFails();
  const SdkBehaviour& behaviour() const { return behaviour_; }
  int calls() const { return calls_.load(); }

 private:
  SdkBehaviour behaviour_;
  std::atomic<int> calls_{0};
};

}  // namespace platform
