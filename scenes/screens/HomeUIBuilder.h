// The home screen's widget tree, full-screen under `parent` (the screens' node): the top row
// (settings), the plane-progress bar with both model icons, the two offer buttons, the upgrade row
// ("FireRateButton" / "FireRateAdButton", "YearButton" / "YearAdButton" with price and level) and
// "Play". The screen's object is "HomeUI".
#pragma once

#include "platform/engine/Transform.h"
#include "screens/HomeUI.h"

namespace Brinehold::Skyvolt {

HomeUI& BuildHomeUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
