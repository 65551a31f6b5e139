/*
 * Reads the second network's settings from JSON and keeps one shared copy. Instance() returns that
 * copy, or loads it through FromJson() and stores it only when the whole asset was accepted. A
 * failed load stores nothing but its message, so the next call reads the file again. The ad-unit
 * getters go through Pick(), which applies the format's on/off flag and the platform.
 */
#include "ads/max/MaxSettings.h"

#include "ads/AdSettingsReader.h"
#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/resources/Resources.h"

namespace Zelk::Api::Ads {

// Returns true exactly when the reader's summary is empty. Pass a fresh object, as Instance()
// does, because a false result can come after some fields were already set.
bool MaxSettings::FromJson(const nlohmann::json& asset, MaxSettings& s, std::string& problems) {
  if (!asset.is_object()) {
    problems = "expected a JSON object of settings";
    return false;
  }
  AdSettingsReader r(asset);
  r.Bool("EnableLog", s.EnableLog);
  r.Bool("UseTestAd", s.UseTestAd);
  r.String("TestDevice_android", s.TestDevice_android);
  r.String("TestDevice_iOS", s.TestDevice_iOS);
  r.String("maxSDKKey", s.maxSDKKey);
  r.Bool("useBannerAd", s.useBannerAd);
  r.String("bannerID_android", s.bannerID_android);
  r.String("bannerID_iOS", s.bannerID_iOS);
  r.Size("BannerSize", s.bannerSize);
  r.Bool("autoShowBanner", s.autoShowBanner);
  r.Bool("autoRefreshBanner", s.autoRefreshBanner);
  r.Bool("showBannerOnBottom", s.showBannerOnBottom);
  r.Seconds("bannerDelayFirstShow", s.bannerDelayFirstShow);
  r.Bool("useInterstitialAd", s.useInterstitialAd);
  r.String("interstitialID_android", s.interstitialID_android);
  r.String("interstitialID_iOS", s.interstitialID_iOS);
  r.Bool("InterAutoRequest", s.InterAutoRequest);
  r.Bool("interResumeEnable", s.interResumeEnable);
  r.Seconds("interCapping", s.interCapping);
  r.Seconds("interAfterRewardCapping", s.interAfterRewardCapping);
  r.Bool("useRewardVideoAd", s.useRewardVideoAd);
  r.String("rewardID_android", s.rewardID_android);
  r.String("rewardID_iOS", s.rewardID_iOS);
  problems = r.Summary();
  return problems.empty();
}

MaxSettings* MaxSettings::Instance() {
  if (instance_) return instance_.get();
  std::string error;
  auto json = platform::Resources::LoadJsonFrom(platform::Resources::Root(), kResourcePath, &error);
  std::string problem;
  if (!json) {
    problem = error.empty() ? std::string("[Ads] MaxSettings file not found at Resources/MaxSettings/MaxSettings")
                            : "[Ads] " + error + "; the second ad network is off";
  } else {
    // Parsed into a separate object, so a rejected asset never becomes the shared copy.
    auto loaded = std::make_unique<MaxSettings>();
    std::string problems;
    if (FromJson(*json, *loaded, problems)) {
      lastProblem_.clear();
      instance_ = std::move(loaded);
      return instance_.get();
    }
    problem = "[Ads] " + platform::Resources::FileName(kResourcePath) + ": " + problems + "; the second ad network is off";
  }
  // Compared with the previous failure only: failures A, A, B, A write three lines, A, B and A.
  if (problem != lastProblem_) Logs::LogError(problem);
  lastProblem_ = problem;
  return nullptr;
}

// Pointers from Instance() dangle after this. The next Instance() reads the asset again, so values
// changed in memory are lost, and a repeated failure is logged again.
void MaxSettings::Unload() {
  instance_.reset();
  lastProblem_.clear();
}

// A format that is switched off gives an empty id. Any platform other than Android gets the iOS
// id.
std::string MaxSettings::Pick(bool used, const std::string& android, const std::string& ios) const {
  if (!used) return {};
  return ZelkConfig::IsAndroid() ? android : ios;
}

std::string MaxSettings::BannerID() const { return Pick(useBannerAd, bannerID_android, bannerID_iOS); }
std::string MaxSettings::InterstitialID() const {
  return Pick(useInterstitialAd, interstitialID_android, interstitialID_iOS);
}
std::string MaxSettings::RewardID() const { return Pick(useRewardVideoAd, rewardID_android, rewardID_iOS); }

}  // namespace Zelk::Api::Ads
