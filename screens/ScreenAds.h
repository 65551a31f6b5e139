// ScreenAds: the ad requests the screens make, over AdsManager's contract. The ad service is found,
// never created here (start-up makes it); without it every request behaves as "nothing loaded": the
// rewarded request shows "AD NOT AVAILABLE!" when asked to and runs onClosed, the interstitial and
// app-open callbacks run at once, the banner calls do nothing. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace Brinehold::Skyvolt {

class ScreenAds {
 public:
  static void ShowRewardVideo(const std::string& placement, std::function<void()> onSuccess,
                              std::function<void()> onClosed, bool showMsgAdNotReady);
  static void ShowInterstitial(const std::string& placement, std::function<void()> callback, bool capping);
  static void RequestInterstitial();
  static bool HasAOA();
  static void ShowAOA(std::function<void()> callback);
  static bool HasRewardVideo();
  // DestroyBanner then ShowBanner: a fresh banner.
  static void RefreshBanner();
};

}  // namespace Brinehold::Skyvolt
