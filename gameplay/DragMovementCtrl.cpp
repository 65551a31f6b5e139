#include "gameplay/DragMovementCtrl.h"

#include <algorithm>

#include "gameplay/DroneCollector.h"
#include "gameplay/InputCtrl.h"
#include "gameplay/MachineCollector.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace Brinehold::Skyvolt {

void DragMovementCtrl::Start() {
  scaleWidth = static_cast<float>(platform::Screen::width()) / DefaultWidth;
  // A zero-width screen (a window being created) would divide the drag by zero.
  if (scaleWidth <= 0) scaleWidth = 1;
}

void DragMovementCtrl::ResetPos() {
  glm::vec2 finger = InputCtrl::TouchPosition(0);
  startTouch = glm::vec3(finger.x, finger.y, 0);
  startPos = transform().position();
}

void DragMovementCtrl::UpdateInput() {
  if (!touching && InputCtrl::IsTouchBegin(0)) {
    touching = true;
    ResetPos();
    return;
  }
  // A finger whose end never came (the touch list emptied under a system dialog, say) ends the drag
  // too; otherwise the next finger would steer from the old finger's origin.
  if (touching && (InputCtrl::IsTouchEnd(0) || platform::Input::touchCount() == 0)) touching = false;
}

void DragMovementCtrl::UpdateDraging() {
  if (!touching) return;
  platform::Transform& t = transform();
  glm::vec3 current = t.position();
  float wanted = startPos.x + (InputCtrl::TouchPosition(0).x - startTouch.x) / scaleWidth / PixelsPerUnit;
  wanted = std::clamp(wanted, -roadRadius, roadRadius);
  float next = current.x + std::clamp(smooth, 0.0f, 1.0f) * (wanted - current.x);

  MachineCollector* planes = machineCollector.get();
  if (planes && !planes->_isAnim) {
    DroneCollector* drones = droneCollector.get();
    if (next < current.x) {
      planes->AnimRotateLeft();
      if (drones) drones->AnimRotateLeft();
    } else if (next > current.x) {
      planes->AnimRotateRight();
      if (drones) drones->AnimRotateRight();
    }
  }
  t.SetPosition(glm::vec3(next, current.y, current.z));
}

void DragMovementCtrl::RemapReferences(const platform::CloneMap& map) {
  machineCollector = map.Remap(machineCollector);
  droneCollector = map.Remap(droneCollector);
}

}  // namespace Brinehold::Skyvolt
