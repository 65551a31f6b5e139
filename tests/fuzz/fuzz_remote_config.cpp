// The remote-configuration publisher file (remote-config.json) and the values the game's getters
// make of its texts. Rules: nothing throws; each problem line begins with the file's name; a value
// read back writes back the same (a text read as a whole number, a number or true/false, written
// out again, reads as the same value).
//
// Input: the text of the publisher file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdk/SimRemoteConfigSdk.h"
#include "services/ParseRemoteData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzz::ScratchFolder() / "remote-config.json").string();
  fuzz::WriteFile(path, data, size);
  fuzz::LogLines log;
  const auto values = platform::SimRemoteConfigSdk::ReadPublisherFile(path);
  for (const std::string& line : log.errors)
    FUZZ_RULE(line.rfind(path, 0) == 0, "a problem line does not begin with the file: %s", line.c_str());
  for (const auto& [key, text] : values) {
    const Zelk::ParseRemoteData value(text);
    FUZZ_RULE(value.stringValue == text, "%s: the text changed", key.c_str());
    if (value.longValue != 0) {
      FUZZ_RULE(Zelk::ParseRemoteData(std::to_string(value.longValue)).longValue == value.longValue,
                "%s: whole number %lld did not come back", key.c_str(), static_cast<long long>(value.longValue));
    }
    if (value.booleanValue) FUZZ_RULE(Zelk::ParseRemoteData("true").booleanValue, "true");
    if (value.doubleValue != 0 && std::isfinite(value.doubleValue)) {
      char written[40];
      std::snprintf(written, sizeof written, "%.17g", value.doubleValue);
      FUZZ_RULE(Zelk::ParseRemoteData(written).doubleValue == value.doubleValue, "%s: number %s did not come back",
                key.c_str(), written);
    }
  }
  return 0;
}
