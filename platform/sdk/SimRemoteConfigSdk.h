// SimRemoteConfigSdk: the desktop stand-in for the remote-configuration service. The publisher's
// values come from a JSON file, read when a fetch is answered:
//   <data folder>/remote-config.json, or the file given to SetPublisherFile (the program's
//   --remote-config FILE). No file: the fetch succeeds with no values (the game's defaults stand).
// The file is one JSON object from key to value; a bool, number or text becomes the text the
// service holds ("true", "5", "3.0", "text"), as the real service keeps every value as text.
//
// Settings (section "remoteConfig" of the SDK settings file):
//   "fetch": answer of FetchAndActivateAsync (default: after 0.5 s, never fails)
// Bad input never stops the game: a missing publisher file is not an error; a malformed one, or a
// value that is an object, an array or null, gives one error line naming the file and the problem,
// and that file (or that key) brings no values.
#pragma once

#include <mutex>
#include <string>

#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;

class SimRemoteConfigSdk : public RemoteConfigSdk {
 public:
  explicit SimRemoteConfigSdk(SdkHost& host);

  // The publisher file to read at the next fetch; empty: the data folder's remote-config.json.
  void SetPublisherFile(std::string path);
  std::string publisherFile() const;

  void FetchAndActivateAsync(std::function<void(bool ok, const std::string& error)> done) override;
  void SetDefaultsAsync(Texts defaults) override;
  std::string GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  // Reads a publisher file. Missing: no values, no line. Malformed: one error line per problem.
  static Texts ReadPublisherFile(const std::string& path);

 private:
  SdkHost& host_;
  SdkFailurePlan fetch_;
  mutable std::mutex mutex_;
  std::string file_;
  Texts activated_, defaults_;
};

}  // namespace platform
