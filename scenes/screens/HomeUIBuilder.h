// The home screen's widget tree, full-screen under `parent` (the screens' node): the top row
// (settings), the plane-progress bar with both model icons, the two offer buttons, the upgrade row
// ("FireRateButton" / "FireRateAdButton", "YearButton" / "YearAdButton" with price and level; the
// year slot is the economy group's last child, shown once a run has been played) and "HomeUI/Play".
#pragma once

#include "platform/engine/Transform.h"
#include "screens/HomeUI.h"

namespace Brinehold::Skyvolt {

HomeUI& BuildHomeUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
