// Rotator: spins its object about its own axes at 100 * speed degrees per second along
// `direction`, until the run ends.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class Rotator : public platform::Component {
 public:
  glm::vec3 direction{0, 0, 1};  // axis weights of the spin (local axes)
  float speed = 1;               // hundreds of degrees per second
  bool _Rotator = false;         // stopped (set when the run ends)

  void Start() override;
  void Update() override;

 private:
  // The turn of the last frame's step: frames of the same length at the same speed turn by the
  // same amount, so it is worked out again only when the step changes.
  glm::vec3 lastStep_{0};
  glm::quat stepTurn_{1, 0, 0, 0};
  bool hasTurn_ = false;
};

}  // namespace Brinehold::Skyvolt
