// BeamEffect: a glowing beam from its object to a target object (or to a point `length` metres
// along its own +z when there is none): a bright core inside a wider coloured glow whose width
// pulses. It shows while playing (playOnAwake: from when it is switched on).
#pragma once

#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/render/Renderable.h"

namespace platform {

class BeamEffect : public Renderable {
 public:
  Handle<GameObject> target;
  float length = 10;                         // metres, without a target
  float width = 0.3f;                        // metres, of the glow
  Color color = Color(0.3f, 0.8f, 1, 0.8f);
  Color coreColor = Color(1, 1, 1, 0.95f);
  float pulseFrequency = 4;                  // pulses per second; 0 = steady
  float pulseAmount = 0.25f;                 // fraction of the width
  bool playOnAwake = true;

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // The beam's far end, world space.
  glm::vec3 endPoint() const;

  void OnEnable() override;
  void Collect(RenderContext& context) override;

 private:
  bool playing_ = false;
};

}  // namespace platform
