// UiDriver: finds widgets by name and presses them, for headless tests and the autoplay driver.
// Press touches the widget's centre through the InputSystem (down, a frame, up, a frame), so the
// touch goes where a finger's would: to whatever is topmost there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

class UiDriver {
 public:
  explicit UiDriver(Engine& engine) : engine_(engine) {}

  // The active widget (an object with a RectTransform) named `name`, or whose path ends with it
  // ("HomeUI/Play"); the first in scene order. nullptr when none.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Touches its centre (finger `fingerId`). False with an error line naming it when missing.
  bool Press(std::string_view name, int fingerId = 0);
  // Runs the widget's click directly (Button or Toggle), as a tap would. False when missing.
  bool Click(std::string_view name);
  // Names of the active widgets, for failure messages.
  std::vector<std::string> WidgetNames() const;

 private:
  Engine& engine_;
};

}  // namespace platform
