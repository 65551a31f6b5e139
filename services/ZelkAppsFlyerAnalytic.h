// ZelkAppsFlyerAnalytic: the attribution back-end's wrapper. When created it loads AppsFlyerSettings
// and starts the library with its account key (debug mode = ZelkConfig::CheatEnable) and the
// ad-revenue module. Every event is logged ("[AppsFlyer] eventName=..., paraCount=...", information
// log) and handed to the library, started or not (the library holds what comes before its start).
// Kept across scenes; the static operations create it when needed. Main thread only.
//
// Missing settings: the error line "[AppsFlyer] Cannot load setting from resources path: ..." and
// no start; a malformed asset: one error line naming the file and the problem, and no start.
#pragma once

#include <string>

#include "core/SingletonBehaviourDontDestroy.h"
#include "services/Mediation.h"
#include "services/ParameterBuilder.h"

namespace Zelk {

class ZelkAppsFlyerAnalytic : public SingletonBehaviourDontDestroy<ZelkAppsFlyerAnalytic> {
 public:
  using ParameterBuilder = Api::Analytics::ParameterBuilder;

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::string& paraName, const std::string& paraValue);
  static void LogEvent(const std::string& eventName, const ParameterBuilder& builder);
  // Throws what the library throws for a mediation platform it does not know, after the error line
  // "[AppsFlyer] logAdRevenue INVALID MEDIATION!".
  static void LogAdRevenue(Api::Ads::Mediation mediation, const std::string& network, double revenue,
                           const std::string& currency, const ParameterBuilder& builder);

  bool Started() const { return started; }
  void OnCreate() override;

 private:
  bool started = false;  // the library was asked to start
};

}  // namespace Zelk
