// ParticleSystem: simple bursts (hit sparks, the end-of-run burst, pickups). Play() emits a burst
// of burstCount particles at the object's position, each flying off within `spreadAngle` of the
// object's +y at a speed between the two bounds, pulled by gravity, shrinking and fading from the
// start to the end colour over its lifetime. With `loop` a new burst follows every `duration`
// seconds until Stop(). Switching its object on plays it (playOnAwake). Particles live in world space (or, with
// localSpace, follow the object) and step on game time. Randomness comes
// from the system's own stream, so effects never change the game's random sequence.
#pragma once

#include <vector>

#include "platform/engine/Random.h"
#include "platform/render/Color.h"
#include "platform/render/Renderable.h"

namespace platform {

class ParticleSystem : public Renderable {
 public:
  int burstCount = 20;
  float startLifetime = 0.8f;                     // seconds
  float startSpeedMin = 2, startSpeedMax = 5;     // metres per second
  float startSize = 0.3f, endSize = 0;            // metres
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float gravity = 4.9f;                           // metres per second squared, downwards
  float spreadAngle = 180;                        // degrees from +y; 180 = every direction
  bool playOnAwake = true;                        // play a burst when switched on
  bool loop = false;
  float duration = 1;                             // seconds between bursts when looping
  bool localSpace = false;                        // particles move with the object (default: world space)

  void Play();
  void Stop();                                    // no new bursts; live particles fade out
  void Clear();                                   // removes live particles
  void Emit(int count);
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Collect(RenderContext& context) override;

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age, lifetime;
  };
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float sinceBurst_ = 0;
  RandomSource random_{0x5eed};
};

}  // namespace platform
