// The testers' level picker under `parent`: the opening button "DebugLevelButton" and the panel
// "DebugLevel" (text field "Field", keypad "Key0".."Key9", "KeyMinus", "KeyDelete", "Apply",
// "Close"). Built only with the development aids on (--cheats); both also remove themselves
// otherwise.
#pragma once

#include "platform/engine/Transform.h"

namespace Brinehold::Skyvolt {

class DebugLevelPanel;

// nullptr without the development aids.
DebugLevelPanel* BuildDebugLevel(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
