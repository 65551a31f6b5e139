// AutoStartGame: starts the run by itself once the game scene has loaded, by raising OnStartGame in
// its first frame (after every component of the scene has had its first run, so the player and the
// plane group are listening and the plane stands ready). For playing a run in the window with the mouse before
// a home screen exists, and for tools that drive a run headless.
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class AutoStartGame : public platform::Component {
 public:
  bool started = false;  // OnStartGame was raised

  void Update() override;
};

}  // namespace Brinehold::Skyvolt
