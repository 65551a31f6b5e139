// IAdSettings: what the adapters change in either network's settings without knowing which network
// they serve (the remote overrides). Capping and delay values are whole seconds.
#pragma once

#include <cstdint>

namespace Zelk::Api::Ads {

class IAdSettings {
 public:
  virtual ~IAdSettings() = default;
  virtual bool UseAOAAd() const = 0;
  virtual void SetUseAOAAd(bool value) = 0;
  virtual bool UseNativeAd() const = 0;
  virtual void SetUseNativeAd(bool value) = 0;
  virtual bool UseInterstitialAd() const = 0;
  virtual void SetUseInterstitialAd(bool value) = 0;
  virtual bool UseRewardedVideoAd() const = 0;
  virtual void SetUseRewardedVideoAd(bool value) = 0;
  virtual bool UseBannerAd() const = 0;
  virtual void SetUseBannerAd(bool value) = 0;
  virtual int64_t BannerDelayFirstShow() const = 0;
  virtual void SetBannerDelayFirstShow(int64_t seconds) = 0;
  // Reads as the format flag and the resume flag together; the setter writes the resume flag.
  virtual bool InterResumeEnable() const = 0;
  virtual void SetInterResumeEnable(bool value) = 0;
  virtual int64_t InterCapping() const = 0;
  virtual void SetInterCapping(int64_t seconds) = 0;
  virtual int64_t InterAfterRewardCapping() const = 0;
  virtual void SetInterAfterRewardCapping(int64_t seconds) = 0;
  virtual bool AoaResumeEnable() const = 0;
  virtual void SetAoaResumeEnable(bool value) = 0;
  virtual int64_t AoaResumeCapping() const = 0;
  virtual void SetAoaResumeCapping(int64_t seconds) = 0;
};

}  // namespace Zelk::Api::Ads
