// LeaderboardPopup: opened after a run whose stars changed the player's league rank. It lists the
// whole board with the player at the old stars, lifts a copy of the player's row from the old rank
// to the new one while rank and stars count, stores the new stars as "LastStar" and, two seconds
// later, closes and opens the won screen. Rows are 85 units tall.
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

class LeaderboardPopup : public platform::Component {
 public:
  static constexpr float RowHeight = 85;
  platform::Handle<platform::GameObject> adsBanner;
  platform::Handle<LeaderboardItem> pfbItem;
  platform::Handle<platform::GameObject> content;
  platform::Handle<platform::ScrollRect> scroll;
  platform::Handle<platform::Text> lblTitle;
  platform::Handle<platform::GameObject> imgLeagueBG;
  platform::Handle<LeaderboardItem> objYou;
  platform::Handle<platform::GameObject> youParent;  // above the scroll view's clipping: the moving copy
  std::vector<platform::Handle<LeaderboardItem>> listLeaderboardItem;
  std::vector<RankData> Leaderboards;

  static int LastStar();
  static bool isFirstChange() { return LastStar() == 0; }

  void OnEnable() override;
  platform::Routine ChangeLeaderboard();
  void ActionCompletedAnim(int CurrentRank, platform::GameObject* cloneYou);
  platform::Routine CountStarAnim(platform::Handle<LeaderboardItem> cloneYou);
  platform::Routine CountRankAnim(int LastRank, int CurrentRank, platform::Handle<LeaderboardItem> cloneYou);
  void HideLeaderboard();

  // The climb's figures, for the screens that follow it.
  int lastRank() const { return lastRank_; }
  int currentRank() const { return currentRank_; }
  bool climbing() const { return climbing_; }

 private:
  platform::Routine IEShow();
  void Fill();
  int lastRank_ = 0, currentRank_ = 0;
  bool climbing_ = false;
};

}  // namespace Brinehold::Skyvolt
