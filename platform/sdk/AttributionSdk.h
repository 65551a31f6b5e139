// AttributionSdk: what the game asks of the attribution back-end's client library: debug mode,
// initialisation with the account key and app identifier, start, the ad-revenue module, events with
// a text dictionary and ad-revenue reports. The desktop build puts SimAttributionSdk behind it; the
// game reaches it through ServiceSdks::Attribution().
//
// What callers may rely on:
// - Events and revenue reports given before the start has completed are held and sent, in order,
//   once it completes; if it fails, or never happens, they are never sent.
// - LogAdRevenue throws std::invalid_argument for a mediation-platform code the library does not
//   know (valid codes: 1 to 14).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

class AttributionSdk {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~AttributionSdk() = default;

  virtual void SetIsDebug(bool debug) = 0;
  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  // Starts the library (asynchronous; the answer comes on the SDK thread).
  virtual void StartSdk() = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SetAdRevenueDebug(bool debug) = 0;
  virtual std::string GetSdkVersion() const = 0;
  virtual void SendEvent(const std::string& name, const std::optional<Values>& values) = 0;
  virtual void LogAdRevenue(const std::string& network, int mediationCode, double revenue,
                            const std::string& currency, const Values& values) = 0;
};

}  // namespace platform
