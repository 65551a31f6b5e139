// PointerHandler: a component that takes pointer events from the UI (buttons, toggles, sliders,
// scroll views, and game components such as a button's press effect). Derive from Component and
// from this. A press goes to the first object, from the touched widget up through its parents,
// that has a press handler; every press handler on that object gets the calls. Drags go the same
// way to the first object with a drag handler; once a drag starts on another object, the pressed
// one gets its pointer-up and no click.
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct PointerEventData {
  int fingerId = 0;
  glm::vec2 position{0};        // pixels, bottom-left origin
  glm::vec2 delta{0};           // pixels since the last event
  glm::vec2 pressPosition{0};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPress() const { return true; }
  virtual bool HandlesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // Released over the object it was pressed on, without a drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace platform
