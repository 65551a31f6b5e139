// LeaderBoardUI: the leaderboard tab: the opponents of the player's league (by "LastStar") with the
// player's "YOU" row among them, each with its rank on the whole board, in a scroll view that puts
// the player's row in sight. Rebuilt each time it is shown; rows are 150 units tall.
#pragma once

#include <vector>

#include "data/LeaderboardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/LeaderboardItem.h"

namespace Brinehold::Skyvolt {

class LeaderBoardUI : public platform::Component {
 public:
  static constexpr float RowHeight = 150;
  platform::Handle<platform::GameObject> adsBanner;  // space kept for the banner
  platform::Handle<LeaderboardItem> pfbItem;         // row template (kept hidden)
  platform::Handle<platform::GameObject> content;    // the list
  platform::Handle<platform::ScrollRect> scroll;
  platform::Handle<platform::Text> lblTitle;
  platform::Handle<platform::GameObject> imgLeagueBG;
  platform::Handle<LeaderboardItem> objYou;          // the player's row
  std::vector<platform::Handle<LeaderboardItem>> listLeaderboardItem;  // rows in display order
  std::vector<RankData> Leaderboards;                                  // the catalogue's opponents

  static int LastStar();
  void OnEnable() override;

 private:
  void Fill();
  platform::Routine IEScroll(int youCounter);
};

}  // namespace Brinehold::Skyvolt
