/*
 * Accepts attribution events and ad revenue reports at any time, but writes them only once the
 * start has succeeded. Send stamps each line, then state_ decides its fate: held before the
 * answer, appended after a success, discarded after a failure. StartSdk posts that answer, which
 * also flushes or discards the held lines. InitSdk has to come before StartSdk, and StartAdRevenue
 * before LogAdRevenue.
 */
#include "platform/sdk/SimAttributionSdk.h"

#include <fmt/format.h>

#include <cmath>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

namespace platform {

SimAttributionSdk::SimAttributionSdk(SdkHost& host) : host_(host), record_(host.Record("analytics.jsonl")) {
  const SdkSettings& settings = host.settings();
  start_ = SdkFailurePlan(settings.Behaviour("attribution", "start"));
  const nlohmann::json& section = settings.Section("attribution");
  if (section.is_object() && section.contains("version")) {
    if (section["version"].is_string()) version_ = section["version"].get<std::string>();
    else settings.ReportProblem("attribution.version", "expected a text");
  }
}

void SimAttributionSdk::SetIsDebug(bool debug) {
  std::lock_guard lock(mutex_);
  debug_ = debug;
}

void SimAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId) {
  std::lock_guard lock(mutex_);
  initialised_ = true;
  // Only the presence of a key is kept, and the latest call wins: an empty key after a good one
  // makes the next start fail.
  hasKey_ = !devKey.empty();
}

void SimAttributionSdk::StartSdk() {
  std::string error;
  {
    std::lock_guard lock(mutex_);
    // Failed is final as well, because nothing returns the state to NotStarted.
    if (state_ != State::NotStarted) return;  // the library ignores a second start
    state_ = State::Starting;
    // Judged at the moment of the start, so calling InitSdk while the answer is pending does not
    // rescue it.
    if (!initialised_ || !hasKey_) error = "no dev key (InitSdk was not called with an account key)";
  }
  // A missing key takes precedence, and the configured failure plan is then not asked, so that
  // start does not count as one of its calls.
  if (error.empty() && start_.NextCallFails()) error = start_.behaviour().error;
  host_.Post(start_.behaviour().delay, [this, error] {
    std::deque<nlohmann::json> held;
    {
      std::lock_guard lock(mutex_);
      state_ = error.empty() ? State::Started : State::Failed;
      // Emptying the queue together with the state change means each held line has one owner: this
      // job, which either appends it or counts it in the error message.
      held.swap(held_);
    }
    if (!error.empty()) {
      Log::Error(fmt::format("[AttributionSDK] start failed: {}; {} held call(s) and every later one are dropped",
                             error, held.size()));
      return;
    }
    for (nlohmann::json& line : held) record_.Append(line);
  });
}

void SimAttributionSdk::StartAdRevenue() {
  std::lock_guard lock(mutex_);
  adRevenue_ = true;
}

void SimAttributionSdk::SetAdRevenueDebug(bool) {}

std::string SimAttributionSdk::GetSdkVersion() const { return version_; }

void SimAttributionSdk::SendEvent(const std::string& name, const std::optional<Values>& values) {
  nlohmann::json line;
  line["event"] = name;
  // An absent optional leaves the key out, whereas a present but empty one still writes it.
  if (values) line["values"] = *values;
  Send(std::move(line));
}

void SimAttributionSdk::LogAdRevenue(const std::string& network, int mediationCode, double revenue,
                                     const std::string& currency, const Values& values) {
  // Checked before any state, so a bad code throws even when the report would have been dropped: 1
  // and 14 pass, 0 and 15 throw.
  if (mediationCode < 1 || mediationCode > 14)
    throw std::invalid_argument(fmt::format("unknown mediation network code {}", mediationCode));
  nlohmann::json report;
  report["network"] = network;
  report["mediation"] = mediationCode;
  report["revenue"] = revenue;
  report["currency"] = currency;
  report["values"] = values;
  nlohmann::json line;
  line["adRevenue"] = std::move(report);
  {
    // The block releases the lock before Send, which takes mutex_ itself.
    std::lock_guard lock(mutex_);
    if (!adRevenue_) {
      Log::Error("[AttributionSDK] ad revenue reported before StartAdRevenue; dropped");
      return;
    }
  }
  Send(std::move(line));
}

SimAttributionSdk::State SimAttributionSdk::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void SimAttributionSdk::Send(nlohmann::json line) {
  nlohmann::json out;
  out["backend"] = "attribution";
  // Time and frame are taken at the call, not at the write: an event sent at 0.4 s and flushed at
  // 2 s still says 0.4.
  out["time"] = std::round(host_.engine().clock().time * 1e6) / 1e6;  // seconds; no float noise
  out["frame"] = host_.engine().clock().frameCount;
  out.update(line);
  std::lock_guard lock(mutex_);
  switch (state_) {
    case State::Started: record_.Append(out); return;
    case State::Failed: return;
    case State::NotStarted:
    case State::Starting:
      held_.push_back(std::move(out));
      // A full queue gives up its oldest line, so the latest kHeldLimit lines survive a long wait
      // for the start.
      if (held_.size() > kHeldLimit) held_.pop_front();
      return;
  }
}

}  // namespace platform
