// The in-run panel's widget tree, full-screen under `parent`: the year bar under the top bar
// ("InGameUI/PlaneProgress" with both icons and years), "InGameUI/Setting", and the two rewarded
// offers "InGameUI/DoublePlane" and "InGameUI/Drone". The panel starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/InGameUI.h"

namespace Brinehold::Skyvolt {

InGameUI& BuildInGameUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
