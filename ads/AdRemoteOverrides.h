// AdRemoteOverrides: the remote values an adapter registers for its network's settings when it is
// created. Each value is written through IAdSettings as soon as remote configuration is available;
// a key the service holds no value for then reads 0 or false (none of these keys has a default):
//   "banner_first_delay" (long, when banners are used)      -> BannerDelayFirstShow
//   "ad_inter_capping" (long), "ad_inter_after_reward_capping" (long), "ad_inter_resume" (bool)
//                                     (when interstitials are used) -> InterCapping, InterAfterRewardCapping,
//                                                                      InterResumeEnable
//   "ad_aoa_capping" (long), "ad_aoa_resume" (bool) (when app-open ads are used)
//                                                                   -> AoaResumeCapping, AoaResumeEnable
// `settings` is asked again when each value arrives (nothing is written when it reads none).
#pragma once

#include <functional>

#include "ads/IAdSettings.h"

namespace Zelk::Api::Ads {

class AdRemoteOverrides {
 public:
  static void Register(std::function<IAdSettings*()> settings);
};

}  // namespace Zelk::Api::Ads
