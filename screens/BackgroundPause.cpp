#include "screens/BackgroundPause.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/RunStateTracker.h"
#include "platform/engine/Engine.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

void BackgroundPause::OnApplicationPause(bool paused) {
  // The pause is taken on the way out: the first frame back already shows it.
  if (!paused) return;
  if (!RunStateTracker::Initialized()) return;
  RunStateTracker* run = RunStateTracker::Instance();
  const eRunState state = run->runState();
  if (state != eRunState::Running && state != eRunState::GoalStretch) return;
  if (platform::Engine::HasCurrent())
    if (UICtrl* ctrl = platform::Engine::Current().FindObjectOfType<UICtrl>()) ctrl->InitSettingPopup();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGamePause(true));
}

}  // namespace Brinehold::Skyvolt
