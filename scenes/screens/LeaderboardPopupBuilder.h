// The league-change popup, full-screen under `parent` (the popups' node): title, the board in a
// scroll view (rows "RANK_n" and "YOU_RANK_n", 85 units tall) and the layer for the climbing copy.
// Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/LeaderboardPopup.h"

namespace Brinehold::Skyvolt {

LeaderboardPopup& BuildLeaderboardPopup(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
