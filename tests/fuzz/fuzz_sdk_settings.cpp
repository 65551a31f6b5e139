// The simulated SDKs' settings file. Rules: no input throws or crashes; every section and every
// behaviour in it reads over the defaults, and each problem is one line naming the file.
//
// Input: the text of the settings file.
#include <cstdint>
#include <string>

#include "platform/sdk/SdkSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzz::ScratchFolder() / "SdkSettings.json").string();
  fuzz::WriteFile(path, data, size);
  fuzz::LogLines log;
  const platform::SdkSettings settings = platform::SdkSettings::Load(path);
  for (const auto& [section, body] : settings.document().items()) {
    if (!body.is_object()) continue;
    for (const auto& [key, value] : body.items()) {
      const platform::SdkBehaviour b = settings.Behaviour(section, key);
      FUZZ_RULE(b.delay >= 0 && b.failCount >= 0, "%s.%s: delay %f, fail count %d", section.c_str(), key.c_str(),
                b.delay, b.failCount);
    }
  }
  for (const std::string& line : log.errors)
    FUZZ_RULE(line.rfind(path, 0) == 0, "a problem line does not begin with the file: %s", line.c_str());
  return 0;
}
