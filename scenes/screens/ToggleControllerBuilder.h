// The home screen's tab bar "ToggleGroup" under `parent` (the canvas's safe area, outside the
// screens' node): "HomeTab" and "LeaderboardTab" (and "InventoryTab", hidden until the inventory
// screen exists), one exclusive group, each with its "IsOn" highlight. Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/ToggleController.h"

namespace Brinehold::Skyvolt {

ToggleController& BuildToggleController(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
