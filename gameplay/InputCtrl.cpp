/*
 * Answers each question from the platform's current touch list, keeping no state of its own. The
 * index is checked through Has before a touch is read. A missing touch gives false or a zero
 * position, which the left-half test uses as it is.
 */
#include "gameplay/InputCtrl.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Brinehold {

namespace {
bool Has(int touchIdx) { return touchIdx >= 0 && touchIdx < platform::Input::touchCount(); }
}  // namespace

bool InputCtrl::IsTouchBegin(int touchIdx) {
  return Has(touchIdx) && platform::Input::GetTouch(touchIdx).phase == platform::TouchPhase::Began;
}

bool InputCtrl::IsTouchEnd(int touchIdx) {
  if (!Has(touchIdx)) return false;
  platform::TouchPhase phase = platform::Input::GetTouch(touchIdx).phase;
  return phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled;
}

bool InputCtrl::IsDragging(int touchIdx) {
  return Has(touchIdx) && platform::Input::GetTouch(touchIdx).phase == platform::TouchPhase::Moved;
}

glm::vec2 InputCtrl::TouchPosition(int touchIdx) {
  return Has(touchIdx) ? platform::Input::GetTouch(touchIdx).position : glm::vec2(0);
}

bool InputCtrl::IsTouchOnLeftScreen(int touchIdx) {
  glm::vec2 p = TouchPosition(touchIdx);
  if (platform::Camera* camera = platform::Camera::main())
    return camera->ScreenToViewportPoint(glm::vec3(p, 0)).x < 0.5f;
  int width = platform::Screen::width();
  // At width 1000, x 499 is left and 500 is not; a missing touch, at 0, counts as left.
  return width > 0 && p.x / static_cast<float>(width) < 0.5f;
}

}  // namespace Brinehold
