// RemoteConfigSdk: what the game asks of the remote-configuration service's client: fetch and
// activate the publisher's values (asynchronous), local defaults, and the text of one key. The
// desktop build puts SimRemoteConfigSdk behind it; the game reaches it through
// ServiceSdks::RemoteConfig().
//
// What callers may rely on:
// - FetchAndActivateAsync answers exactly once per call, on the SDK's own thread, with success or an
//   error text. After a success, GetValue returns the fetched values.
// - GetValue: the activated value, else the default handed over, else "" (the empty text).
// - SetDefaultsAsync replaces the defaults; it takes effect on the SDK thread (not awaited), before
//   any answer posted after it.
// - Every operation is safe from any thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class RemoteConfigSdk {
 public:
  using Texts = std::map<std::string, std::string>;

  virtual ~RemoteConfigSdk() = default;

  virtual void FetchAndActivateAsync(std::function<void(bool ok, const std::string& error)> done) = 0;
  virtual void SetDefaultsAsync(Texts defaults) = 0;
  virtual std::string GetValue(const std::string& key) const = 0;
  // The keys of the activated values.
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
