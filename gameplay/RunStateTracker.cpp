/*
 * Turns four game events into one recorded run state. Each handler checks the current state and
 * either ignores the event or acts on it, in most cases by passing the next state to MoveTo, which
 * stores it, logs it and raises onStateChanged. A pause keeps the interrupted state in
 * resumeState_ so that the resume can return to it.
 */
#include "gameplay/RunStateTracker.h"

#include <string>

#include "core/EventDispatcherExtension.h"
#include "core/Logs.h"
#include "gameplay/GameEvents.h"

namespace Brinehold::Skyvolt {

using Zelk::EventDispatcherExtension;

std::string_view RunStateName(eRunState state) {
  switch (state) {
    case eRunState::Home: return "Home";
    case eRunState::Running: return "Running";
    case eRunState::Paused: return "Paused";
    case eRunState::GoalStretch: return "GoalStretch";
    case eRunState::Ended: return "Ended";
  }
  return "?";
}

void RunStateTracker::OnCreate() {
  // Until destroyed, not until disabled: the record must not miss an event while hidden.
  EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &RunStateTracker::OnStartGame, false);
  EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(this, &RunStateTracker::OnGamePause, false);
  EventDispatcherExtension::AddListener<EventDefine::OnGoalTriggered>(this, &RunStateTracker::OnGoalTriggered,
                                                                      false);
  EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &RunStateTracker::OnEndGame, false);
}

void RunStateTracker::OnStartGame() {
  if (state_ == eRunState::Home) MoveTo(eRunState::Running);
}

void RunStateTracker::OnGamePause(EventDefine::OnGamePause e) {
  if (e.isPause) {
    // A second pause while Paused also ends here; otherwise resumeState_ would become Paused and a
    // resume could no longer leave that state.
    if (state_ != eRunState::Running && state_ != eRunState::GoalStretch) return;
    resumeState_ = state_;
    MoveTo(eRunState::Paused);
  } else if (state_ == eRunState::Paused) {
    MoveTo(resumeState_);
  }
}

void RunStateTracker::OnGoalTriggered() {
  // A goal reached while paused only changes where the resume leads: Running, pause, goal, resume
  // ends in GoalStretch, and the callback hears of it at the resume.
  if (state_ == eRunState::Running) MoveTo(eRunState::GoalStretch);
  else if (state_ == eRunState::Paused && resumeState_ == eRunState::Running) resumeState_ = eRunState::GoalStretch;
}

void RunStateTracker::OnEndGame(EventDefine::OnEndGame e) {
  if (!e.isWin) return;
  if (state_ == eRunState::Home || state_ == eRunState::Ended) return;
  MoveTo(eRunState::Ended);
}

void RunStateTracker::MoveTo(eRunState next) {
  if (next == state_) return;
  eRunState from = state_;
  // Stored before the callback runs, so a listener that reads runState() sees the new state.
  state_ = next;
  Zelk::Logs::Log("[RunState] " + std::string(RunStateName(from)) + " -> " + std::string(RunStateName(next)));
  GameEvents::Trigger(onStateChanged, from, next);
}

}  // namespace Brinehold::Skyvolt
