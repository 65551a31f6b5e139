// MoveHorizontal: slides a road object from side to side between leftX and rightX at a speed drawn
// once, in [speedMin, speedMax], when it first runs. Only x changes.
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class MoveHorizontal : public platform::Component {
 public:
  bool autoRun = true;              // moving
  float speedMin = 2, speedMax = 3; // units per second, the range the speed is drawn from
  float leftX = -2.5f, rightX = 2.5f;  // world x where the direction turns
  int dir = 1;                      // +1 to the right, -1 to the left
  float speed = 0;                  // units per second, drawn at the first run

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Brinehold::Skyvolt
