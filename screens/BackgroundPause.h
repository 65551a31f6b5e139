// BackgroundPause: a run the phone sends to the background comes back paused, with the pause
// popup open (as the in-run settings button opens it), so the player finds the plane where they
// left it and resumes when ready. Outside a run (home, end-of-run screens, a run already paused)
// leaving and coming back change nothing here. Sits on the game scene's canvas.
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class BackgroundPause : public platform::Component {
 public:
  void OnApplicationPause(bool paused) override;
};

}  // namespace Brinehold::Skyvolt
