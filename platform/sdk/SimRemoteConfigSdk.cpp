/*
 * Serves configuration texts from two layers: values activated by a fetch, and defaults set by the
 * program. A fetch is answered through the host after its delay; a successful one reads the
 * publisher file and replaces the activated layer as a whole. GetValue looks there first and then
 * in the defaults. mutex_ guards both layers and the file path.
 */
#include "platform/sdk/SimRemoteConfigSdk.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

namespace platform {

SimRemoteConfigSdk::SimRemoteConfigSdk(SdkHost& host) : host_(host) {
  SdkBehaviour fetch;
  fetch.delay = 0.5;
  fetch_ = SdkFailurePlan(host.settings().Behaviour("remoteConfig", "fetch", fetch));
}

void SimRemoteConfigSdk::SetPublisherFile(std::string path) {
  std::lock_guard lock(mutex_);
  file_ = std::move(path);
}

// Takes mutex_ itself, so it must not be called with the lock held. A path that was set wins over
// the data folder; with neither the result is empty and a fetch brings no values.
std::string SimRemoteConfigSdk::publisherFile() const {
  std::lock_guard lock(mutex_);
  if (!file_.empty()) return file_;
  if (host_.dataDir().empty()) return {};
  return (std::filesystem::path(host_.dataDir()) / "remote-config.json").string();
}

RemoteConfigSdk::Texts SimRemoteConfigSdk::ReadPublisherFile(const std::string& path) {
  Texts out;
  if (path.empty()) return out;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(fmt::format("{}: cannot read the remote values; the game's defaults are used", path));
    return out;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const std::exception& e) {
    Log::Error(fmt::format("{}: not valid JSON ({}); the game's defaults are used", path, e.what()));
    return out;
  }
  if (!doc.is_object()) {
    Log::Error(fmt::format("{}: expected a JSON object from key to value; the game's defaults are used", path));
    return out;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const nlohmann::json& v = it.value();
    // A text is taken as it is because dump would put quotes around it; for the other types dump
    // gives the wanted text, such as true, 5 or 3.0.
    if (v.is_string()) out[it.key()] = v.get<std::string>();
    else if (v.is_boolean() || v.is_number()) out[it.key()] = v.dump();
    else
      Log::Error(fmt::format("{}: {}: expected a bool, a number or a text; the key is left out", path, it.key()));
  }
  return out;
}

void SimRemoteConfigSdk::FetchAndActivateAsync(std::function<void(bool ok, const std::string& error)> done) {
  const bool fails = fetch_.NextCallFails();
  const std::string error = fetch_.behaviour().error;
  host_.Post(fetch_.behaviour().delay, [this, fails, error, done = std::move(done)] {
    if (!fails) {
      // The path is looked up when the answer is due, so a file set during the delay still counts.
      const std::string path = publisherFile();
      Texts values = ReadPublisherFile(path);
      std::string shown;
      for (const auto& [key, value] : values) shown += fmt::format("{}{}={}", shown.empty() ? "" : ", ", key, value);
      if (!values.empty()) Log::Info(fmt::format("[RemoteConfigSDK] fetched from {}: {}", path, shown));
      std::lock_guard lock(mutex_);
      // Keys missing from the new file disappear, and a malformed file empties the layer while
      // done still reports success. A failed fetch keeps the earlier values.
      activated_ = std::move(values);
    }
    if (done) done(!fails, fails ? error : std::string());
  });
}

void SimRemoteConfigSdk::SetDefaultsAsync(Texts defaults) {
  // The defaults take effect when the posted task runs; until then GetValue uses the previous
  // ones.
  host_.Post(0, [this, defaults = std::move(defaults)]() mutable {
    std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
  });
}

std::string SimRemoteConfigSdk::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (auto it = activated_.find(key); it != activated_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  // An unknown key and a key holding an empty text look the same to the caller.
  return {};
}

std::vector<std::string> SimRemoteConfigSdk::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  // Lists activated keys only; a key known just from the defaults is not included.
  for (const auto& entry : activated_) keys.push_back(entry.first);
  return keys;
}

}  // namespace platform
