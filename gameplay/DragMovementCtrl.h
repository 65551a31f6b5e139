// DragMovementCtrl: sideways steering by one finger. While a drag is on, the player's x follows the
// finger's x travel since the drag began: 100 pixels of a 1080-pixel-wide screen (scaled to the real
// width) move the plane one unit, kept within the road, eased by `smooth` per frame. The planes tilt
// and the drone towards the side they move to. PlayerCtrl calls UpdateInput / UpdateDraging each frame of a run.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class DroneCollector;
class MachineCollector;

class DragMovementCtrl : public platform::Component {
 public:
  static constexpr float DefaultWidth = 1080;  // reference screen width in pixels
  static constexpr float PixelsPerUnit = 100;  // reference pixels of finger travel per unit of x

  platform::Handle<MachineCollector> machineCollector;  // tilted while steering; set in the scene
  platform::Handle<DroneCollector> droneCollector;      // tilted with it; set in the scene (may be empty)
  float smooth = 0.1f;          // share of the remaining distance covered per frame (clamped to 0..1)
  float roadRadius = 4;         // the steered x stays within -roadRadius..+roadRadius
  bool touching = false;        // a drag is in progress
  glm::vec3 startTouch{0};      // screen position of the finger when the drag began (z = 0)
  glm::vec3 startPos{0};        // world position of the player when the drag began
  float scaleWidth = 1;         // screen width / DefaultWidth, computed at the first run

  void Start() override;

  // The drag origin becomes the current finger and player positions.
  void ResetPos();
  // Ends the drag.
  void ResetInput() { touching = false; }
  // Starts a drag on a new touch (and does nothing else this frame); ends it when the finger lifts,
  // is cancelled, or the touch list runs empty.
  void UpdateInput();
  // Moves the player towards the finger (only while a drag is in progress).
  void UpdateDraging();
  bool IsDragging() const { return touching; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
