#include "ads/AdRemoteOverrides.h"

#include "services/RemoteConfig.h"

namespace Zelk::Api::Ads {

void AdRemoteOverrides::Register(std::function<IAdSettings*()> settings) {
  IAdSettings* now = settings ? settings() : nullptr;
  if (!now) return;
  auto onLong = [settings](const char* key, void (IAdSettings::*set)(int64_t)) {
    RemoteConfig::GetLongAsync(key, [settings, set](int64_t v) {
      if (IAdSettings* s = settings()) (s->*set)(v);
    });
  };
  auto onBool = [settings](const char* key, void (IAdSettings::*set)(bool)) {
    RemoteConfig::GetBoolAsync(key, [settings, set](bool v) {
      if (IAdSettings* s = settings()) (s->*set)(v);
    });
  };
  if (now->UseBannerAd()) onLong("banner_first_delay", &IAdSettings::SetBannerDelayFirstShow);
  if (now->UseInterstitialAd()) {
    onLong("ad_inter_capping", &IAdSettings::SetInterCapping);
    onLong("ad_inter_after_reward_capping", &IAdSettings::SetInterAfterRewardCapping);
    onBool("ad_inter_resume", &IAdSettings::SetInterResumeEnable);
  }
  if (now->UseAOAAd()) {
    onLong("ad_aoa_capping", &IAdSettings::SetAoaResumeCapping);
    onBool("ad_aoa_resume", &IAdSettings::SetAoaResumeEnable);
  }
}

}  // namespace Zelk::Api::Ads
