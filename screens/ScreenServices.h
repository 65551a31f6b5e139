// ScreenServices: the few calls the screens make into the platform services (analytics, remote
// values, the scene-change cover, the rating popup), in one place (the ads: ScreenAds). Each call is safe when its
// service is missing: a report is dropped, a remote value falls back to its default, an absent
// cover or rating popup is skipped. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Brinehold::Skyvolt {

class ScreenServices {
 public:
  // Analytics: the start and end of a level, the game-play start / clear, a button press.
  static void LogLevelStart(int level);
  static void LogLevelCompleted(bool isWin);
  static void LogGamePlay(bool startGame);
  static void LogButtonClick(const std::string& buttonName);

  // Remote "level_show_inter" (default 3, registered here): `onValue` runs on the main thread once
  // the value is known (at once with the default when the remote service is missing).
  static void LevelShowInter(std::function<void(uint32_t)> onValue);

  // The scene-change cover fades from opaque to clear in 0.3 s (nothing when there is no cover).
  static void FadeOutSceneCover();

  // Asks the rating popup whether to show after `sessionTimes` game-scene loads.
  static void ShowRatePopupIfAvailable(int sessionTimes);
};

}  // namespace Brinehold::Skyvolt
