// MaxSettings: the second ad network's settings asset ("MaxSettings/MaxSettings" in the resources
// folder, JSON with the fields below by name; fields left out keep their defaults). Loaded once into
// a process-wide copy that remote configuration changes in memory.
//
// What callers may rely on:
// - Instance() is the copy, or nullptr when the asset is missing or malformed: the second network is
//   then off. The failure is one error line ("[Ads] MaxSettings file not found at
//   Resources/MaxSettings/MaxSettings", or the file and its problems), written once per kind of
//   failure; every later call tries the load again.
// - This network has no app-open and no native ads: through IAdSettings those read false (capping
//   0) and their setters do nothing. UseTestAd is never read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/BannerSize.h"
#include "ads/IAdSettings.h"

namespace Zelk::Api::Ads {

class MaxSettings : public IAdSettings {
 public:
  static constexpr const char* kResourcePath = "MaxSettings/MaxSettings";

  bool EnableLog = false;              // verbose SDK logging and per-slot log lines
  bool UseTestAd = false;              // written by remote configuration; never read
  std::string TestDevice_android, TestDevice_iOS;  // not used
  std::string maxSDKKey;               // the SDK's account key (also the application identifier)
  bool useBannerAd = true;
  std::string bannerID_android, bannerID_iOS;
  BannerSize bannerSize = BannerSize::AdaptiveBanner;  // asset field "BannerSize"; others: not adaptive
  bool autoShowBanner = true;          // the banner is requested when the slot is created
  bool autoRefreshBanner = true;       // the SDK refreshes the banner by itself
  bool showBannerOnBottom = true;      // bottom centre, else top centre
  int64_t bannerDelayFirstShow = 0;    // seconds before the first banner request
  bool useInterstitialAd = true;
  std::string interstitialID_android, interstitialID_iOS;
  bool InterAutoRequest = true;
  bool interResumeEnable = true;
  int64_t interCapping = 0;            // seconds between two interstitials
  int64_t interAfterRewardCapping = 0; // seconds between a rewarded video and the next interstitial
  bool useRewardVideoAd = true;
  std::string rewardID_android, rewardID_iOS;

  static MaxSettings* Instance();
  static void Unload();
  static bool FromJson(const nlohmann::json& asset, MaxSettings& out, std::string& problems);

  std::string AppID() const { return maxSDKKey; }
  std::string BannerID() const;
  std::string InterstitialID() const;
  std::string RewardID() const;

  // IAdSettings
  bool UseAOAAd() const override { return false; }
  void SetUseAOAAd(bool) override {}
  bool UseNativeAd() const override { return false; }
  void SetUseNativeAd(bool) override {}
  bool UseInterstitialAd() const override { return useInterstitialAd; }
  void SetUseInterstitialAd(bool v) override { useInterstitialAd = v; }
  bool UseRewardedVideoAd() const override { return useRewardVideoAd; }
  void SetUseRewardedVideoAd(bool v) override { useRewardVideoAd = v; }
  bool UseBannerAd() const override { return useBannerAd; }
  void SetUseBannerAd(bool v) override { useBannerAd = v; }
  int64_t BannerDelayFirstShow() const override { return bannerDelayFirstShow; }
  void SetBannerDelayFirstShow(int64_t s) override { bannerDelayFirstShow = s; }
  bool InterResumeEnable() const override { return useInterstitialAd && interResumeEnable; }
  void SetInterResumeEnable(bool v) override { interResumeEnable = v; }
  int64_t InterCapping() const override { return interCapping; }
  void SetInterCapping(int64_t s) override { interCapping = s; }
  int64_t InterAfterRewardCapping() const override { return interAfterRewardCapping; }
  void SetInterAfterRewardCapping(int64_t s) override { interAfterRewardCapping = s; }
  bool AoaResumeEnable() const override { return false; }
  void SetAoaResumeEnable(bool) override {}
  int64_t AoaResumeCapping() const override { return 0; }
  void SetAoaResumeCapping(int64_t) override {}

 private:
  std::string Pick(bool used, const std::string& android, const std::string& ios) const;
  static inline std::unique_ptr<MaxSettings> instance_;
  static inline std::string lastProblem_;
};

}  // namespace Zelk::Api::Ads
