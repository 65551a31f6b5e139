// The leaderboard tab, full-screen under `parent` (the screens' node): the league title and the
// league's rows in a scroll view (150 units tall), above the tab bar. Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/LeaderBoardUI.h"

namespace Brinehold::Skyvolt {

LeaderBoardUI& BuildLeaderBoardUI(platform::Transform& parent);
// A row template of either board, `width` x `height` canvas units, hidden, named "Row".
LeaderboardItem& BuildLeaderboardRow(platform::Transform& parent, float width, float height);

}  // namespace Brinehold::Skyvolt
