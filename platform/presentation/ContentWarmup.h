// ContentWarmup: in a session that draws, makes the game's content ahead of its first use, one
// piece per frame after the frame's own work: every built-in picture painted, then every registered
// object template built. Both are caches filled on first use and bounded by the game's content; a
// long session meets new names (levels, rewards, plane models) for dozens of runs, so without this
// its memory would keep rising slowly. Filled here, in the first few seconds (the loading screen's
// wait, or the first frames on the home screen), the memory is flat from then on and no frame of a
// run pays for painting or building. A headless session gets none: it shows no pictures, and it
// builds only the templates it plays with.
//
// Installed by InstallPresentation when the renderer draws pixels. Idle once done().
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

class ContentWarmup : public EngineSystem {
 public:
  ContentWarmup() = default;

  void LateUpdate() override;
  // Makes one piece; false when everything is made (nothing done).
  bool Step();
  bool done() const { return done_; }

 private:
  bool picturesDone_ = false;
  bool listed_ = false;
  std::vector<std::string> templates_;  // the registered paths when the pictures were done
  std::size_t next_ = 0;
  bool done_ = false;
};

}  // namespace platform
