// RunStateTracker: follows the run through its states as the game's events arrive. It controls
// nothing (there is no run controller: each component reacts to the events itself); it records where
// the run stands, for the in-run display, the autoplay driver and tests.
//
//   Home        the game scene was loaded; the home screen is open, nothing moves
//   Running     after OnStartGame
//   Paused      after OnGamePause(true) while Running or in the goal stretch; OnGamePause(false)
//               returns to the state it came from
//   GoalStretch after OnGoalTriggered while Running (the goal camera, the pillar rows)
//   Ended       after OnEndGame(true); nothing leaves it but loading the scene again
//
// Events that do not fit the current state change nothing: a pause before the start or after the
// end, a resume that is not paused, OnEndGame(false) (no component raises it), a second OnEndGame.
// Put one in the game scene, so it hears the run from the start; it registers for the events until
// it is destroyed. Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "core/SingletonBehaviour.h"
#include "gameplay/EventDefine.h"

namespace Brinehold::Skyvolt {

enum class eRunState { Home, Running, Paused, GoalStretch, Ended };

std::string_view RunStateName(eRunState state);

class RunStateTracker : public Zelk::SingletonBehaviour<RunStateTracker> {
 public:
  eRunState runState() const { return state_; }
  // The state a pause returns to (meaningful while Paused).
  eRunState resumeState() const { return resumeState_; }
  // Called after every change, with the old and the new state. Unset by default.
  std::function<void(eRunState from, eRunState to)> onStateChanged;

  void OnCreate() override;

  void OnStartGame();
  void OnGamePause(EventDefine::OnGamePause e);
  void OnGoalTriggered();
  void OnEndGame(EventDefine::OnEndGame e);

 private:
  void MoveTo(eRunState next);

  eRunState state_ = eRunState::Home;
  eRunState resumeState_ = eRunState::Running;
};

}  // namespace Brinehold::Skyvolt
