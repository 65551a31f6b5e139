/*
 * Forwards analytics calls to the library once it is usable and holds them back until then. Each
 * logging call writes its log line and gives Push a closure with copies of its arguments; Push
 * drops it in the editor, runs it at once when available is set, and otherwise queues it. OnCreate
 * registers InitAnalytics with ZelkFirebaseCore, and that later run sets available and empties the
 * queue in order.
 */
#include "services/ZelkFirebaseAnalytic.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/sdk/ServiceSdks.h"
#include "services/ZelkFirebaseCore.h"

namespace Zelk {
namespace {

constexpr const char* kPrefix = "[FirebaseAnalytic] ";

}  // namespace

void ZelkFirebaseAnalytic::OnCreate() {
  available = false;
  // The task may run long after this call, so it holds a handle instead of a raw pointer and does
  // nothing if the wrapper is gone by then.
  platform::Handle<ZelkFirebaseAnalytic> self(this);
  if (ZelkFirebaseCore* core = ZelkFirebaseCore::Instance())
    core->InitModule([self] {
      if (ZelkFirebaseAnalytic* analytic = self.get()) analytic->InitAnalytics();
    });
}

void ZelkFirebaseAnalytic::InitAnalytics() {
  if (available) return;
  if (platform::AnalyticsSdk* sdk = platform::ServiceSdks::Analytics()) sdk->SetAnalyticsCollectionEnabled(true);
  // Set before the queue runs, so a Push made from inside one of the waiting calls sends directly.
  // The swap empties the member first, so Pending() is already 0 while the calls go out.
  available = true;
  std::vector<std::function<void()>> waiting;
  waiting.swap(callOnAvailable);
  for (auto& call : waiting) call();
}

void ZelkFirebaseAnalytic::Push(std::function<void(platform::AnalyticsSdk&)> action) {
  if (ZelkConfig::IsEditor()) return;
  ZelkFirebaseAnalytic* self = Instance();
  if (!self) return;
  // The library is looked up when the call is sent, not when it is made; if there is none at that
  // moment, the call is dropped.
  auto send = [action = std::move(action)] {
    if (platform::AnalyticsSdk* sdk = platform::ServiceSdks::Analytics()) action(*sdk);
  };
  // A wrapper created just now is still unavailable even if the core is ready, because InitModule
  // runs its task on a later frame; its first calls therefore go through the queue.
  if (self->available) {
    send();
    return;
  }
  // With a library that never becomes usable the calls would pile up for the whole process.
  if (self->callOnAvailable.size() >= kMaxPending) self->callOnAvailable.erase(self->callOnAvailable.begin());
  self->callOnAvailable.push_back(std::move(send));
}

std::vector<platform::AnalyticsParameter> ZelkFirebaseAnalytic::ToParameters(const ParameterBuilder& builder) {
  std::vector<platform::AnalyticsParameter> out;
  for (const auto& [name, value] : builder.BuildDictObject()) {
    if (auto* d = std::get_if<double>(&value)) out.push_back({name, *d});
    else if (auto* l = std::get_if<int64_t>(&value)) out.push_back({name, *l});
    else out.push_back({name, ParameterBuilder::Text(value)});
  }
  return out;
}

void ZelkFirebaseAnalytic::SetUserProperty(const std::string& name, const std::string& property) {
  Logs::Log(std::string(kPrefix) + "UserProperty: name=" + name + ", property=" + property);
  Push([name, property](platform::AnalyticsSdk& sdk) { sdk.SetUserProperty(name, property); });
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName, const ParameterBuilder& builder) {
  Logs::Log(std::string(kPrefix) + "Event: " + eventName + ", para:" + builder.ToString());
  // The builder is converted now, so a queued event keeps the values it had at the time of the
  // call, whatever happens to the builder later.
  Push([eventName, parameters = ToParameters(builder)](platform::AnalyticsSdk& sdk) {
    sdk.LogEvent(eventName, parameters);
  });
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paraName,
                                    const std::string& paraValue) {
  Logs::Log(std::string(kPrefix) + "Event: " + eventName + " [" + paraName + ":" + paraValue + "]");
  Push([=](platform::AnalyticsSdk& sdk) { sdk.LogEvent(eventName, paraName, paraValue); });
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paraName, int32_t paraValue) {
  // The cast picks the 64-bit overload; without it this method would call itself forever. The
  // value is sent as an integer here, whereas a 32-bit 3 in a builder is sent as the text "3".
  LogEvent(eventName, paraName, static_cast<int64_t>(paraValue));
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paraName, int64_t paraValue) {
  Logs::Log(std::string(kPrefix) + fmt::format("Event: {0} [{1}:{2}]", eventName, paraName, paraValue));
  Push([=](platform::AnalyticsSdk& sdk) { sdk.LogEvent(eventName, paraName, paraValue); });
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName, const std::string& paraName, double paraValue) {
  Logs::Log(std::string(kPrefix) + fmt::format("Event: {0} [{1}:{2}]", eventName, paraName, paraValue));
  Push([=](platform::AnalyticsSdk& sdk) { sdk.LogEvent(eventName, paraName, paraValue); });
}

void ZelkFirebaseAnalytic::LogEvent(const std::string& eventName,
                                    const std::vector<platform::AnalyticsParameter>& parameters) {
  Logs::Log(std::string(kPrefix) + "Event: " + eventName + ", para:");
  Push([=](platform::AnalyticsSdk& sdk) {
    // A call with just an event name lands here through the default argument and uses the
    // library's form without parameters.
    if (parameters.empty()) sdk.LogEvent(eventName);
    else sdk.LogEvent(eventName, parameters);
  });
}

void ZelkFirebaseAnalytic::LogAdImpression(const ParameterBuilder& builder) {
  Logs::Log(std::string(kPrefix) + "Event: " + platform::AnalyticsSdk::kEventAdImpression +
            ", para:" + builder.ToString());
  Push([parameters = ToParameters(builder)](platform::AnalyticsSdk& sdk) {
    sdk.LogEvent(platform::AnalyticsSdk::kEventAdImpression, parameters);
  });
}

}  // namespace Zelk
