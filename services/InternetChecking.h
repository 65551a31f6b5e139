// InternetChecking: the game needs a network. Every 10 s of game time it asks whether a network is
// reachable; when none is, it stops game time (time scale 0, so the run, its timers and every
// game-time wait freeze where they are), covers the screen with the loading mask reading
// "NO INTERNET..", and checks every frame until a network is back; then time runs again, the mask
// goes and the 10-second checks resume. One log line when the freeze starts ("NO INTERNET" in it)
// and one when it ends.
//
// Created by start-up (Bootstrap) and kept for the process; its first check runs when it is created.
#pragma once

#include <string>

#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/engine/Routine.h"

namespace Zelk {

class InternetChecking : public SingletonBehaviourDontDestroy<InternetChecking> {
 public:
  static constexpr float loopSeconds = 10;  // game seconds between two checks while online

  void OnCreate() override;
  // One check: online, the next check in loopSeconds; offline, the freeze until a network is back.
  void LoopChecking();
  // True from the moment the freeze starts until the network is back.
  bool frozen() const { return frozen_; }
  // The mask's text while frozen: "NO INTERNET..", and on a desktop how to play without a network.
  static std::string NoInternetText();

 private:
  platform::Routine IEWaitInternet();
  bool frozen_ = false;
};

}  // namespace Zelk
