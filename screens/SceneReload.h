// SceneReload: how a screen starts the next run. An interstitial is asked for under `placement` with
// capping; when that attempt is over (at once, inside the call, when no ad shows) the banner is
// destroyed and shown again (a fresh banner) and the game scene is loaded again at the end of that
// frame. Callers ask once per scene visit (their own guard).
#pragma once

#include <string>

namespace Brinehold::Skyvolt {

class SceneReload {
 public:
  static void AfterInterstitial(const std::string& placement);
  // The banner refresh and the reload, without an interstitial.
  static void Reload();
};

}  // namespace Brinehold::Skyvolt
