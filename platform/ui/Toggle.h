// Toggle: an on/off switch. A tap flips it (within a group: turns it on, see ToggleGroup) and
// runs onValueChanged(isOn). `graphic` (the check mark) is shown while it is on.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;
class GameObject;

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  Handle<GameObject> graphic;

  Toggle() = default;
  Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), isOn_(other.isOn_), group_(other.group_) {}

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);              // runs onValueChanged when the value changes
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& e) override;
  // A tap as the pointer would make it (tests, keyboard).
  void Click();

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace platform
