// RunFowardCtrl: moves its object in a straight line at constant speed, once per physics step.
// It is the player's forward motor (driven by PlayerCtrl, with autoRun off) and the motor of every
// shot (aimed with SetTarget, autoRun on).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class RunFowardCtrl : public platform::Component {
 public:
  float speed = 1;                   // units per second along `direction`; set per object in the scene
  bool autoRun = true;               // move in every physics step by itself
  glm::vec3 direction{0, 0, 1};      // unit direction of motion, or zero

  // Aims at a world point: direction = normalised (target - own position), or zero when the target
  // is within 1e-5 of the object.
  void SetTarget(const glm::vec3& target);
  // One physics step of motion: position += direction * speed * physics step.
  void RunForward();
  void SetAutoRun(bool run) { autoRun = run; }
  float Speed() const { return speed; }
  // speed *= perc when isMutiple, else speed /= perc (perc 0 leaves the speed as it is).
  void SetSpeed(int perc, bool isMutiple);

  void FixedUpdate() override;
};

}  // namespace Brinehold::Skyvolt
