// SimAttributionSdk: the desktop stand-in for the attribution library. Once started, every event and
// ad-revenue report becomes one JSON line ("backend": "attribution") of the record "analytics.jsonl"
// in the data folder, next to the analytics lines.
//
// Settings (section "attribution" of the SDK settings file):
//   "start":   answer of StartSdk (default: after 0.2 s, never fails)
//   "version": the text GetSdkVersion reports (default "6.12.2-sim")
// A start without InitSdk or with an empty account key fails ("no dev key"). A failed start logs one
// error line; what was held and what comes later is dropped.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;
class SdkRecord;

class SimAttributionSdk : public AttributionSdk {
 public:
  static constexpr std::size_t kHeldLimit = 1000;  // calls held before a start; older ones are dropped

  explicit SimAttributionSdk(SdkHost& host);

  void SetIsDebug(bool debug) override;
  void InitSdk(const std::string& devKey, const std::string& appId) override;
  void StartSdk() override;
  void StartAdRevenue() override;
  void SetAdRevenueDebug(bool debug) override;
  std::string GetSdkVersion() const override;
  void SendEvent(const std::string& name, const std::optional<Values>& values) override;
  void LogAdRevenue(const std::string& network, int mediationCode, double revenue, const std::string& currency,
                    const Values& values) override;

  enum class State { NotStarted, Starting, Started, Failed };
  State state() const;

 private:
  void Send(nlohmann::json line);

  SdkHost& host_;
  SdkRecord& record_;
  SdkFailurePlan start_;
  std::string version_ = "6.12.2-sim";
  mutable std::mutex mutex_;
  State state_ = State::NotStarted;
  bool initialised_ = false, hasKey_ = false, debug_ = false, adRevenue_ = false;
  std::deque<nlohmann::json> held_;
};

}  // namespace platform
