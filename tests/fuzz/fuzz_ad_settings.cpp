// The two ad networks' settings assets (AdmobSettings, MaxSettings). Rules: nothing throws; an asset
// is accepted exactly when no problem is named; accepted settings hold no negative waiting time.
//
// Input: the text of one asset (both networks read it).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::LogLines quiet;
  const nlohmann::json asset = nlohmann::json::parse(data, data + size, nullptr, false);
  if (asset.is_discarded()) return 0;  // the resources loader refuses it before any settings read it
  {
    Zelk::Api::Ads::AdmobSettings s;
    std::string problems;
    const bool ok = Zelk::Api::Ads::AdmobSettings::FromJson(asset, s, problems);
    FUZZ_RULE(ok == problems.empty(), "AdMob: accepted %d with problems \"%s\"", ok, problems.c_str());
    if (ok)
      FUZZ_RULE(s.aoaResumeCapping >= 0 && s.bannerFirstShowDelay >= 0 && s.interCapping >= 0 &&
                    s.interAfterRewardCapping >= 0,
                "AdMob: a negative waiting time was accepted");
  }
  {
    Zelk::Api::Ads::MaxSettings s;
    std::string problems;
    const bool ok = Zelk::Api::Ads::MaxSettings::FromJson(asset, s, problems);
    FUZZ_RULE(ok == problems.empty(), "MAX: accepted %d with problems \"%s\"", ok, problems.c_str());
    if (ok)
      FUZZ_RULE(s.bannerDelayFirstShow >= 0 && s.interCapping >= 0 && s.interAfterRewardCapping >= 0,
                "MAX: a negative waiting time was accepted");
  }
  return 0;
}
