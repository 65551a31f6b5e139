// InputCtrl: the touch questions the game asks, by touch index (0 is the first finger).
// Reads platform::Input, so the mouse works as touch 0 on the desktop.
#pragma once

#include <glm/glm.hpp>

namespace Brinehold {

class InputCtrl {
 public:
  // The touch exists and began this frame.
  static bool IsTouchBegin(int touchIdx);
  // The touch exists and ended or was cancelled this frame. No such touch: false (a drag whose end
  // was never reported is ended by its owner when the touch list runs empty).
  static bool IsTouchEnd(int touchIdx);
  // The touch exists and moved this frame.
  static bool IsDragging(int touchIdx);
  // Screen position in pixels (bottom-left origin), or (0, 0) when there is no such touch.
  static glm::vec2 TouchPosition(int touchIdx);
  // The touch lies on the left half of the main camera's viewport (of the screen without a camera).
  static bool IsTouchOnLeftScreen(int touchIdx);
};

}  // namespace Brinehold
