/*
 * Turns analytics calls into events for the attribution library, which OnCreate configures and
 * starts from the stored settings. The LogEvent overloads reduce their arguments to an optional
 * name-to-text table and share Send; LogAdRevenue repeats the same steps for its own library call.
 * Both write the log line first, stop there in the editor, then touch Instance() so that OnCreate
 * has run before the library is used. Without a library the log line is all that remains.
 */
#include "services/ZelkAppsFlyerAnalytic.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ServiceSdks.h"
#include "services/AppsFlyerSettings.h"

namespace Zelk {
namespace {

constexpr const char* kPrefix = "[AppsFlyer] ";

// The table is absent for an event without parameters, which logs paraCount=0; the single name and
// value overload logs paraCount=1.
void Send(const std::string& eventName, std::optional<platform::AttributionSdk::Values> values) {
  Logs::Log(std::string(kPrefix) + fmt::format("eventName={0}, paraCount={1}", eventName, values ? values->size() : 0));
  if (ZelkConfig::IsEditor()) return;
  ZelkAppsFlyerAnalytic::Instance();  // the library is started before it is first used
  if (platform::AttributionSdk* sdk = platform::ServiceSdks::Attribution()) sdk->SendEvent(eventName, values);
}

}  // namespace

void ZelkAppsFlyerAnalytic::OnCreate() {
  using Api::Analytics::AppsFlyerSettings;
  std::string problem;
  std::optional<AppsFlyerSettings> settings = AppsFlyerSettings::Load(&problem);
  if (!settings) {
    // An empty problem text selects the message with the resource path; otherwise the text from
    // Load is logged. Both ways return before InitSdk, so started stays false.
    if (problem.empty())
      Logs::LogError(std::string(kPrefix) + "Cannot load setting from resources path: " + AppsFlyerSettings::ResourcePath);
    else
      Logs::LogError(std::string(kPrefix) + problem + "; attribution is not started");
    return;
  }
  platform::AttributionSdk* sdk = platform::ServiceSdks::Attribution();
  if (!sdk) {
    Logs::Log(std::string(kPrefix) + "No attribution library in this build; events are only logged");
    return;
  }
  const bool debug = ZelkConfig::CheatEnable;
  sdk->SetIsDebug(debug);
  sdk->InitSdk(settings->DevKey(), settings->AppID());
  sdk->StartSdk();
  sdk->StartAdRevenue();
  sdk->SetAdRevenueDebug(debug);
  started = true;
  Logs::Log(std::string(kPrefix) + "Initialized, sdk version=" + sdk->GetSdkVersion());
}

void ZelkAppsFlyerAnalytic::LogEvent(const std::string& eventName) { Send(eventName, std::nullopt); }

void ZelkAppsFlyerAnalytic::LogEvent(const std::string& eventName, const std::string& paraName,
                                     const std::string& paraValue) {
  Send(eventName, platform::AttributionSdk::Values{{paraName, paraValue}});
}

void ZelkAppsFlyerAnalytic::LogEvent(const std::string& eventName, const ParameterBuilder& builder) {
  Send(eventName, builder.BuildDictString());
}

void ZelkAppsFlyerAnalytic::LogAdRevenue(Api::Ads::Mediation mediation, const std::string& network, double revenue,
                                         const std::string& currency, const ParameterBuilder& builder) {
  Logs::Log(std::string(kPrefix) + fmt::format("logAdRevenue, network={0}, revenue={1}{2}", network, revenue, currency));
  if (ZelkConfig::IsEditor()) return;
  Instance();
  platform::AttributionSdk* sdk = platform::ServiceSdks::Attribution();
  if (!sdk) return;
  // The exception is logged and then rethrown unchanged, so the caller still has to handle it.
  try {
    sdk->LogAdRevenue(network, static_cast<int>(mediation), revenue, currency, builder.BuildDictString());
  } catch (...) {
    Logs::LogError(std::string(kPrefix) + "logAdRevenue INVALID MEDIATION!");
    throw;
  }
}

}  // namespace Zelk
