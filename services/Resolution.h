// Resolution: a development aid showing the screen size ("1080 x 1920") in a corner. Without the
// cheat switch it removes its own object as soon as it is created. It switches its object off when
// a run starts: the run's start event belongs to the game, above this layer, so whoever places it
// ties OnStartGame to that event (for as long as the object is enabled).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Text;
}

namespace Brinehold::Skyvolt {

class Resolution : public platform::Component {
 public:
  platform::Handle<platform::Text> resolutionText;  // optional

  void Awake() override;
  void Update() override;
  // A run started: the aid gets out of the way.
  void OnStartGame();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  int shownWidth_ = -1, shownHeight_ = -1;
};

}  // namespace Brinehold::Skyvolt
