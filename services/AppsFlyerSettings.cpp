/*
 * Reads the identifiers from a JSON asset into a value object that the caller owns. Load either
 * returns complete settings or nothing; a bad field discards those already read.
 */
#include "services/AppsFlyerSettings.h"

#include "core/ZelkConfig.h"
#include "platform/resources/Resources.h"

namespace Zelk::Api::Analytics {

std::string AppsFlyerSettings::AppID() const { return ZelkConfig::IsAndroid() ? std::string() : appId_iOS; }

std::optional<AppsFlyerSettings> AppsFlyerSettings::Load(std::string* problem) {
  auto report = [problem](std::string line) {
    if (problem) *problem = std::move(line);
  };
  platform::Resources::LoadError error;
  std::optional<nlohmann::json> doc = platform::Resources::LoadJsonFrom(platform::Resources::Root(), ResourcePath, &error);
  const std::string file = platform::Resources::FileName(ResourcePath);
  if (!doc) {
    // A missing asset leaves the caller's text untouched, so pass in an empty string to tell
    // "missing" from "malformed".
    if (error.kind != platform::Resources::LoadError::Kind::Missing) report(error.message);
    return std::nullopt;
  }
  if (!doc->is_object()) {
    report(file + ": expected an object with devKey and appId_iOS");
    return std::nullopt;
  }
  AppsFlyerSettings s;
  // The pairs point into s, so the loop fills it directly. An absent field keeps its empty
  // default, but a JSON null is present and not a string, so it is refused.
  for (auto [field, target] : {std::pair{"devKey", &s.devKey}, std::pair{"appId_iOS", &s.appId_iOS}}) {
    auto it = doc->find(field);
    if (it == doc->end()) continue;
    if (!it->is_string()) {
      report(file + ": " + field + ": expected a text");
      return std::nullopt;
    }
    *target = it->get<std::string>();
  }
  return s;
}

}  // namespace Zelk::Api::Analytics
