#include "screens/ScreenServices.h"

#include "platform/engine/Engine.h"
#include "services/RemoteConfig.h"
#include "services/Tracking.h"
#include "services/Transition.h"

namespace Brinehold::Skyvolt {

namespace {

constexpr uint32_t kLevelShowInterDefault = 3;

}  // namespace

void ScreenServices::LogLevelStart(int level) { Zelk::Tracking::LogLevelStart(level); }
void ScreenServices::LogLevelCompleted(bool isWin) { Zelk::Tracking::LogLevelCompleted(isWin); }
void ScreenServices::LogGamePlay(bool startGame) { Zelk::Tracking::LogGamePlay(startGame); }
void ScreenServices::LogButtonClick(const std::string& buttonName) { Zelk::Tracking::LogButtonClick(buttonName); }

void ScreenServices::LevelShowInter(std::function<void(uint32_t)> onValue) {
  Zelk::RemoteConfig::AddDefault("level_show_inter", static_cast<int64_t>(kLevelShowInterDefault));
  Zelk::RemoteConfig::GetLongAsync("level_show_inter", [onValue = std::move(onValue)](int64_t value) {
    // Kept as the 32-bit unsigned number the game compares with.
    if (onValue) onValue(static_cast<uint32_t>(value));
  });
}

void ScreenServices::FadeOutSceneCover() {
  // The cover exists when start-up made it; a scene loaded without start-up (tests, tools) has none.
  if (!Zelk::Transition::Initialized()) return;
  if (Zelk::Transition* cover = Zelk::Transition::Instance()) cover->FadeOut(nullptr, nullptr, 1, 0, 0.3f);
}

void ScreenServices::ShowRatePopupIfAvailable(int sessionTimes) {}

}  // namespace Brinehold::Skyvolt
