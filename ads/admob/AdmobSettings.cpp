/*
 * Loads the first network's settings from a JSON resource, keeps one copy for the process and
 * picks the ad identifiers from it. Instance() loads on first use and publishes the copy only if
 * FromJson reports no problem; a failed load leaves nothing cached. The identifier getters go
 * through Pick, which gets the flags at call time, so a flag changed in memory shows in the next
 * call.
 */
#include "ads/admob/AdmobSettings.h"

#include "ads/AdSettingsReader.h"
#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/resources/Resources.h"

namespace Zelk::Api::Ads {

namespace {
// The network's public test identifiers (they always fill, and never pay).
constexpr const char* kTestApp_android = "test-app~admob-android-0000000001";
constexpr const char* kTestApp_iOS = "test-app~admob-ios-0000000001";
constexpr const char* kTestAoa_android = "test/admob/android/app-open";
constexpr const char* kTestAoa_iOS = "test/admob/ios/app-open";
constexpr const char* kTestBanner_android = "test/admob/android/banner";
constexpr const char* kTestBanner_iOS = "test/admob/ios/banner";
constexpr const char* kTestInter_android = "test/admob/android/interstitial";
constexpr const char* kTestInter_iOS = "test/admob/ios/interstitial";
constexpr const char* kTestReward_android = "test/admob/android/rewarded";
constexpr const char* kTestReward_iOS = "test/admob/ios/rewarded";
}  // namespace

bool AdmobSettings::FromJson(const nlohmann::json& asset, AdmobSettings& s, std::string& problems) {
  if (!asset.is_object()) {
    // Returns before any field is read, so the output keeps the values it came with.
    problems = "expected a JSON object of settings";
    return false;
  }
  AdSettingsReader r(asset);
  r.Bool("EnableLog", s.EnableLog);
  r.Bool("UseTestAd", s.UseTestAd);
  r.String("TestDevice_android", s.TestDevice_android);
  r.String("TestDevice_iOS", s.TestDevice_iOS);
  r.String("appID_android", s.appID_android);
  r.String("appID_iOS", s.appID_iOS);
  r.Bool("useAOAAd", s.useAOAAd);
  r.String("aoaTierId_Android", s.aoaTierId_Android);
  r.String("aoaTierId_iOS", s.aoaTierId_iOS);
  r.Bool("aoaResumeEnable", s.aoaResumeEnable);
  r.Seconds("aoaResumeCapping", s.aoaResumeCapping);
  r.Bool("useNativeAd", s.useNativeAd);
  r.Bool("useBannerAd", s.useBannerAd);
  r.String("bannerID_android", s.bannerID_android);
  r.String("bannerID_iOS", s.bannerID_iOS);
  r.Size("BannerSize", s.bannerSize);
  r.Bool("autoShowBanner", s.autoShowBanner);
  r.Bool("showBannerOnBottom", s.showBannerOnBottom);
  r.Bool("bannerCollapsible", s.bannerCollapsible);
  r.Seconds("bannerFirstShowDelay", s.bannerFirstShowDelay);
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
  // The reads above go on to the end whatever each one finds. One reported problem is enough to
  // reject the whole asset.
  problems = r.Summary();
  return problems.empty();
}

AdmobSettings* AdmobSettings::Instance() {
  if (instance_) return instance_.get();
  std::string error;
  auto json = platform::Resources::LoadJsonFrom(platform::Resources::Root(), kResourcePath, &error);
  std::string problem;
  if (!json) {
    // Without an error text the asset counts as not found; otherwise the text itself goes into the
    // log line.
    problem = error.empty() ? std::string("[Ads] Admob file not found at Resources/AdmobSettings/AdmobSettings")
                            : "[Ads] " + error + "; the first ad network is off";
  } else {
    // Filled apart from instance_, so an asset that turns out malformed is never visible to
    // callers.
    auto loaded = std::make_unique<AdmobSettings>();
    std::string problems;
    if (FromJson(*json, *loaded, problems)) {
      lastProblem_.clear();
      // Callers get a bare pointer to this copy; it stays valid until Unload().
      instance_ = std::move(loaded);
      return instance_.get();
    }
    problem = "[Ads] " + platform::Resources::FileName(kResourcePath) + ": " + problems + "; the first ad network is off";
  }
  // A missing asset is asked for at every decision of the ad policy: say it once, not every frame.
  if (problem != lastProblem_) Logs::LogError(problem);
  lastProblem_ = problem;
  return nullptr;
}

void AdmobSettings::Unload() {
  // Remote changes made in memory go with the copy, and pointers from Instance() become invalid.
  // Clearing lastProblem_ as well lets the same failure be logged again.
  instance_.reset();
  lastProblem_.clear();
}

// The second test makes this true wherever the platform is not iOS, so the desktop takes the
// Android identifiers.
bool AdmobSettings::IsAndroid() { return ZelkConfig::IsAndroid() || !ZelkConfig::IsIOS(); }

std::string AdmobSettings::Pick(bool used, const char* testAndroid, const char* testIOS, const std::string& android,
                                const std::string& ios) const {
  // The format flag comes before UseTestAd: a format that is off reads empty even in test mode.
  if (!used) return {};
  // With useBannerAd and UseTestAd on, iOS gives kTestBanner_iOS; with UseTestAd off it gives
  // bannerID_iOS, which is empty if the asset left it out.
  if (UseTestAd) return IsAndroid() ? testAndroid : testIOS;
  return IsAndroid() ? android : ios;
}

std::string AdmobSettings::AppID() const {
  // The app identifier belongs to no single format, so it passes true and is still given when
  // every format is off.
  return Pick(true, kTestApp_android, kTestApp_iOS, appID_android, appID_iOS);
}
std::string AdmobSettings::AOAId() const {
  return Pick(useAOAAd, kTestAoa_android, kTestAoa_iOS, aoaTierId_Android, aoaTierId_iOS);
}
std::string AdmobSettings::BannerID() const {
  return Pick(useBannerAd, kTestBanner_android, kTestBanner_iOS, bannerID_android, bannerID_iOS);
}
std::string AdmobSettings::InterstitialID() const {
  return Pick(useInterstitialAd, kTestInter_android, kTestInter_iOS, interstitialID_android, interstitialID_iOS);
}
std::string AdmobSettings::RewardID() const {
  return Pick(useRewardVideoAd, kTestReward_android, kTestReward_iOS, rewardID_android, rewardID_iOS);
}

}  // namespace Zelk::Api::Ads
