/*
 * Chains an interstitial request into a banner refresh and scene reload; Reload runs from the ad
 * callback, so it may come after AfterInterstitial has returned.
 */
#include "screens/SceneReload.h"

#include "platform/engine/Engine.h"
#include "screens/ScreenAds.h"
#include "screens/ScreenServices.h"

namespace Brinehold::Skyvolt {

void SceneReload::AfterInterstitial(const std::string& placement) {
  ScreenAds::ShowInterstitial(placement, [] { Reload(); }, true);
}

void SceneReload::Reload() {
  ScreenAds::RefreshBanner();
  if (platform::Engine::HasCurrent()) platform::Engine::Current().ReloadActiveScene();
}

}  // namespace Brinehold::Skyvolt
