// HitFlash: a hit seen on the object: every mesh below it turns towards `flashColor` for
// `duration` seconds of game time, then takes back the colour it had, and hits in the `rest`
// seconds after do not flash it: under steady fire an object blinks rather than staying pale
// with its texts unreadable. A hit during a flash leaves it as it is. Parts created or destroyed
// during a flash are left as they are. Defenders flash on their hits along with their punch; the
// plane group flashes when an enemy shot hits it. Nothing runs per frame.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"

namespace platform {
class MeshRenderer;
}

namespace Brinehold::Skyvolt {

class HitFlash : public platform::Component {
 public:
  platform::Color flashColor = platform::Color::White();
  float strength = 0.7f;      // 0..1: how far towards flashColor (alpha kept)
  float duration = 0.08f;     // seconds
  float rest = 0.08f;         // seconds after a flash in which hits do not flash

  void Flash();
  bool flashing() const { return flashing_; }
  bool resting() const { return resting_; }   // in the rest after a flash
  void OnDisable() override;

 private:
  void Restore();

  struct Part {
    platform::Handle<platform::MeshRenderer> renderer;
    platform::Color color;
  };
  std::vector<Part> parts_;
  bool flashing_ = false;
  bool resting_ = false;
};

}  // namespace Brinehold::Skyvolt
