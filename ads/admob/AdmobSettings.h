// AdmobSettings: the first ad network's settings asset ("AdmobSettings/AdmobSettings" in the
// resources folder, JSON with the fields below by name; any field left out keeps its default).
// Loaded once into a process-wide copy that remote configuration changes in memory; nothing is
// written back.
//
// What callers may rely on:
// - Instance() is the copy, or nullptr when the asset is missing or malformed: the first network is
//   then switched off. The failure is one error line ("[Ads] Admob file not found at
//   Resources/AdmobSettings/AdmobSettings", or the file and its problems), written once per kind of
//   failure; every later call tries the load again.
// - The identifiers read empty when their format is off, and the public test identifiers when
//   UseTestAd is on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/BannerSize.h"
#include "ads/IAdSettings.h"

namespace Zelk::Api::Ads {

class AdmobSettings : public IAdSettings {
 public:
  static constexpr const char* kResourcePath = "AdmobSettings/AdmobSettings";

  bool EnableLog = false;              // per-slot log lines
  bool UseTestAd = false;              // the network's public test identifiers instead of ours
  std::string TestDevice_android;      // test device handed to the SDK on Android
  std::string TestDevice_iOS;
  std::string appID_android, appID_iOS;
  bool useAOAAd = true;
  std::string aoaTierId_Android, aoaTierId_iOS;
  bool aoaResumeEnable = true;         // an app-open ad when the app comes back from the background
  int64_t aoaResumeCapping = 0;        // seconds between two app-open ads shown on resume
  bool useNativeAd = true;             // reported only; native ads are never requested
  bool useBannerAd = true;
  std::string bannerID_android, bannerID_iOS;
  BannerSize bannerSize = BannerSize::AdaptiveBanner;   // asset field "BannerSize"
  bool autoShowBanner = true;          // the banner slot loads (and so shows) a banner when created
  bool showBannerOnBottom = true;      // else at the top
  bool bannerCollapsible = true;
  int64_t bannerFirstShowDelay = 0;    // seconds before the first banner load
  bool useInterstitialAd = true;
  std::string interstitialID_android, interstitialID_iOS;
  bool InterAutoRequest = true;        // the interstitial slot loads when created
  bool interResumeEnable = true;       // an interstitial when the app comes back from the background
  int64_t interCapping = 0;            // seconds between two interstitials
  int64_t interAfterRewardCapping = 0; // seconds between a rewarded video and the next interstitial
  bool useRewardVideoAd = true;
  std::string rewardID_android, rewardID_iOS;

  static AdmobSettings* Instance();
  // Drops the loaded copy; the next Instance() reads the asset again (tests, remote resets).
  static void Unload();
  // Reads an asset's JSON; false with the problems in `problems` when it is malformed.
  static bool FromJson(const nlohmann::json& asset, AdmobSettings& out, std::string& problems);

  // Android and the desktop (which stands in for the Android editor).
  static bool IsAndroid();
  std::string AppID() const;
  std::string AOAId() const;
  std::string BannerID() const;
  std::string InterstitialID() const;
  std::string RewardID() const;
  bool BannerCollapsible() const { return bannerCollapsible; }
  bool ShowBannerOnBottom() const { return showBannerOnBottom; }
  bool AutoShowBanner() const { return autoShowBanner; }

  // IAdSettings
  bool UseAOAAd() const override { return useAOAAd; }
  void SetUseAOAAd(bool v) override { useAOAAd = v; }
  bool UseNativeAd() const override { return useNativeAd; }
  void SetUseNativeAd(bool v) override { useNativeAd = v; }
  bool UseInterstitialAd() const override { return useInterstitialAd; }
  void SetUseInterstitialAd(bool v) override { useInterstitialAd = v; }
  bool UseRewardedVideoAd() const override { return useRewardVideoAd; }
  void SetUseRewardedVideoAd(bool v) override { useRewardVideoAd = v; }
  bool UseBannerAd() const override { return useBannerAd; }
  void SetUseBannerAd(bool v) override { useBannerAd = v; }
  int64_t BannerDelayFirstShow() const override { return bannerFirstShowDelay; }
  void SetBannerDelayFirstShow(int64_t s) override { bannerFirstShowDelay = s; }
  bool InterResumeEnable() const override { return useInterstitialAd && interResumeEnable; }
  void SetInterResumeEnable(bool v) override { interResumeEnable = v; }
  int64_t InterCapping() const override { return interCapping; }
  void SetInterCapping(int64_t s) override { interCapping = s; }
  int64_t InterAfterRewardCapping() const override { return interAfterRewardCapping; }
  void SetInterAfterRewardCapping(int64_t s) override { interAfterRewardCapping = s; }
  bool AoaResumeEnable() const override { return useAOAAd && aoaResumeEnable; }
  void SetAoaResumeEnable(bool v) override { aoaResumeEnable = v; }
  int64_t AoaResumeCapping() const override { return aoaResumeCapping; }
  void SetAoaResumeCapping(int64_t s) override { aoaResumeCapping = s; }

 private:
  std::string Pick(bool used, const char* testAndroid, const char* testIOS, const std::string& android,
                   const std::string& ios) const;
  static inline std::unique_ptr<AdmobSettings> instance_;
  static inline std::string lastProblem_;
};

}  // namespace Zelk::Api::Ads
