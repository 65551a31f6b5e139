// AppsFlyerSettings: the attribution account's identifiers, a designer asset at
// "AppsFlyerSettings/AppsFlyerSettings" (resources/AppsFlyerSettings/AppsFlyerSettings.json):
//   { "devKey": "<account key>", "appId_iOS": "<store id of the iPhone app>" }
// Both fields are optional texts (default ""). The key is an account identifier the client library
// needs; it is never written to the log.
#pragma once

#include <optional>
#include <string>

namespace Zelk::Api::Analytics {

class AppsFlyerSettings {
 public:
  static constexpr const char* ResourcePath = "AppsFlyerSettings/AppsFlyerSettings";

  std::string devKey;
  std::string appId_iOS;

  const std::string& DevKey() const { return devKey; }
  // "" on Android, appId_iOS elsewhere.
  std::string AppID() const;

  // Loads the asset. Missing: nullopt, `problem` left empty. Malformed file or field: nullopt and
  // `problem` = one line naming the file and the problem. Logs nothing itself.
  static std::optional<AppsFlyerSettings> Load(std::string* problem = nullptr);
};

}  // namespace Zelk::Api::Analytics
