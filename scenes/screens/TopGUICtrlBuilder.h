// The top bar under `parent` (the canvas's safe area, outside the screens' node so that closing
// the screens keeps it): the level text "TopGUI/Level", the cash counter "TopGUI/Cash" with its
// icon, and the development cash button "TopGUI/AddCash" (removes itself without the cheats).
#pragma once

#include "platform/engine/Transform.h"
#include "screens/TopGUICtrl.h"

namespace Brinehold::Skyvolt {

TopGUICtrl& BuildTopGUICtrl(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
