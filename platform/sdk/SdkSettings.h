// SdkSettings: the settings file that says how every simulated SDK behaves (latency, failures,
// scripted events). One JSON object with one section per SDK; each SDK reads its own section.
// The default file is resources/SdkSettings/SdkSettings.json (everything succeeds after short
// delays); `--sdk-config FILE` names another. The sections and their fields are written down in
// that folder's README.md.
//
// Bad input never stops the game: a missing or malformed file, or a malformed section or field,
// gives one error line naming the file and the problem, and the built-in defaults stand in for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkSettings {
 public:
  SdkSettings() = default;  // no file: every SDK uses its built-in defaults
  SdkSettings(nlohmann::json document, std::string file);

  // Reads `path`. A problem gives one error line ("<file>: <problem>") and empty settings.
  static SdkSettings Load(const std::string& path);
  // The default settings file under the resources root.
  static std::string DefaultPath();

  // The section of one SDK ("analytics", "attribution", "remoteConfig", "push", "notifications",
  // "admob", "max", "consent", "review"); a null value when absent.
  const nlohmann::json& Section(std::string_view name) const;
  // `Section(section)[key]` read as a behaviour over `fallback`; problems are logged, each as one
  // line naming the file and the field, and leave the fallback's values.
  SdkBehaviour Behaviour(std::string_view section, std::string_view key, const SdkBehaviour& fallback = {}) const;
  // Logs "<file>: <where>: <problem>" as one error line (for the sections' own fields).
  void ReportProblem(std::string_view where, std::string_view problem) const;

  const std::string& file() const { return file_; }
  const nlohmann::json& document() const { return document_; }

 private:
  nlohmann::json document_ = nlohmann::json::object();
  std::string file_ = "(built-in SDK settings)";
};

}  // namespace platform
