// ToggleGroup: at most one of its toggles is on. Turning one on turns the others off; unless
// allowSwitchOff, the one that is on cannot be turned off by a tap.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other toggle of the group off (with their value-changed events).
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  // Whether a toggle of the group other than `toggle` is on.
  bool AnyOtherOn(const Toggle& toggle) const;
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform
