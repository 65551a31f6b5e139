/*
 * Reads the settings document once and hands out its sections, checking at each level that the
 * value has the expected shape. Load always returns a usable object: its failure paths pass an
 * empty document and keep the path, so later messages still name the file. Behaviour builds on
 * Section and merges one entry over the caller's fallback.
 */
#include "platform/sdk/SdkSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

SdkSettings::SdkSettings(nlohmann::json document, std::string file)
    : document_(std::move(document)), file_(std::move(file)) {
  // The failure paths of Load pass a null document; it becomes an empty object here, so document()
  // gives an object either way.
  if (!document_.is_object()) document_ = nlohmann::json::object();
}

std::string SdkSettings::DefaultPath() { return Resources::Root() + "/SdkSettings/SdkSettings.json"; }

SdkSettings SdkSettings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("{}: cannot read the SDK settings; every SDK uses its defaults", path));
    return SdkSettings({}, path);
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const std::exception& e) {  // parse errors and numbers too large for a double alike
    Log::Error(fmt::format("{}: not valid JSON ({}); every SDK uses its defaults", path, e.what()));
    return SdkSettings({}, path);
  }
  if (!doc.is_object()) {
    Log::Error(fmt::format("{}: expected a JSON object with one section per SDK; every SDK uses its defaults", path));
    return SdkSettings({}, path);
  }
  // This pass only reports. The malformed section stays in the document, and Section hides it from
  // readers later.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it.value().is_object())
      Log::Error(fmt::format("{}: {}: expected an object; that SDK uses its defaults", path, it.key()));
  }
  return SdkSettings(std::move(doc), path);
}

const nlohmann::json& SdkSettings::Section(std::string_view name) const {
  // Static, so that the returned reference outlives the call. A section that is not an object
  // gives this null value too, exactly like an absent one.
  static const nlohmann::json none;
  auto it = document_.find(std::string(name));
  if (it == document_.end() || !it->is_object()) return none;
  return *it;
}

SdkBehaviour SdkSettings::Behaviour(std::string_view section, std::string_view key,
                                    const SdkBehaviour& fallback) const {
  const nlohmann::json& s = Section(section);
  if (s.is_null()) return fallback;
  auto it = s.find(std::string(key));
  if (it == s.end()) return fallback;
  std::vector<std::string> problems;
  SdkBehaviour b = SdkBehaviour::FromJson(*it, fallback, fmt::format("{}.{}", section, key), problems);
  for (const std::string& p : problems) Log::Error(fmt::format("{}: {}", file_, p));
  return b;
}

void SdkSettings::ReportProblem(std::string_view where, std::string_view problem) const {
  Log::Error(fmt::format("{}: {}: {}", file_, where, problem));
}

}  // namespace platform
