// The leaderboard screens in the game scene on a small board: the popup's climb after a run that
// changed the player's rank, and the league tab.
#include <memory>

#include "core/ZelkConfig.h"
#include "persistence/UserData.h"
#include "screens/LeaderBoardUI.h"
#include "screens/LeaderboardItem.h"
#include "screens/LeaderboardPopup.h"
#include "screens/UICtrl.h"
#include "tests/scenario/HomeScreensWorld.h"
#include "tests/support/LogCapture.h"

namespace scenario {
namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

class LeaderboardScenario : public HomeScreensWorld {
 protected:
  // The shipped catalogue with a board of four opponents and two leagues.
  void LoadWithBoard() {
    GameData::LoadResult loaded = GameData::Load(platform::Resources::Root());
    ASSERT_TRUE(loaded.data);
    loaded.data->LeaderboardData.Leaderboard = {{"US Low", 5}, {"FR Ten", 10}, {"DE Twenty", 20}, {"JP Thirty", 30}};
    loaded.data->LeaderboardData.Leagues = {{"Silver League", 20, 99}, {"Bronze League", 0, 19}};
    GameData::SetInstance(std::move(loaded.data));
    LoadGameScene();
    Seconds(1);
  }
  LeaderboardItem* Row(const std::string& name) const { return ui.Find<LeaderboardItem>(name); }
  std::string RankOf(const std::string& name) const {
    LeaderboardItem* row = Row(name);
    return row ? row->lblRank->text.value() : "(no row " + name + ")";
  }
  std::string StarsOf(const std::string& name) const {
    LeaderboardItem* row = Row(name);
    return row ? row->lblStar->text.value() : "(no row " + name + ")";
  }
  UICtrl& Ctrl() const { return *engine.FindObjectOfType<UICtrl>(); }
};

TEST_F(LeaderboardScenario, ARankChangeClimbsStoresTheStarsAndHandsOverToTheWonScreen) {
  UserData::SetLastStar(15);
  UserData::SetCurrentStar(25);
  LoadWithBoard();
  Ctrl().InitEndGameUI(true);
  Frames(2);
  ASSERT_TRUE(Shown("LeaderboardPopup"));
  // The whole board, the player at the old stars among the opponents.
  EXPECT_EQ(RankOf("RANK_1"), "1");
  EXPECT_EQ(Row("RANK_1")->lblName->text, " Thirty");
  EXPECT_EQ(Row("RANK_2")->lblName->text, " Twenty");
  EXPECT_EQ(StarsOf("YOU_RANK_3"), "15");
  EXPECT_EQ(Row("RANK_4")->lblName->text, " Ten");
  EXPECT_EQ(Row("RANK_5")->lblName->text, " Low");
  EXPECT_EQ(UserData::LastStar(), 15) << "stored only at the end of the climb";

  auto* popup = engine.FindObjectOfType<LeaderboardPopup>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(RunUntil([&] { return !Shown("YOU_RANK_3"); }, 2)) << "the row itself hides while its copy climbs";
  EXPECT_TRUE(popup->climbing());
  EXPECT_EQ(popup->lastRank(), 3);
  EXPECT_EQ(popup->currentRank(), 2);
  ASSERT_TRUE(Shown("YOU_CLIMB"));
  EXPECT_EQ(RankOf("RANK_2"), "3") << "the overtaken opponent moves down one place";
  ASSERT_TRUE(RunUntil([&] { return !popup->climbing(); }, 3));
  EXPECT_EQ(UserData::LastStar(), 25);
  EXPECT_EQ(RankOf("YOU_RANK_2"), "2");
  EXPECT_EQ(StarsOf("YOU_RANK_2"), "25");
  // Two seconds later the popup gives way to the won screen (the ranks are now equal).
  Seconds(1.8f);
  EXPECT_TRUE(Shown("LeaderboardPopup"));
  EXPECT_FALSE(Shown("EndGameUI"));
  Seconds(0.4f);
  EXPECT_FALSE(Shown("LeaderboardPopup"));
  EXPECT_TRUE(Shown("EndGameUI"));
}

TEST_F(LeaderboardScenario, APlayerBelowEveryoneIsListedLastAndTheFirstClimbSaysSo) {
  Zelk::ZelkConfig::LogEnable = true;
  testing_support::ScopedLogCapture log;
  UserData::SetLastStar(0);
  UserData::SetCurrentStar(12);
  LoadWithBoard();
  Ctrl().InitEndGameUI(true);
  Frames(2);
  EXPECT_EQ(StarsOf("YOU_RANK_5"), "0");
  EXPECT_EQ(RankOf("RANK_4"), "4");
  auto* popup = engine.FindObjectOfType<LeaderboardPopup>();
  // The copy grows for 0.3 s before the climb names the old rank.
  ASSERT_TRUE(RunUntil([&] { return popup->climbing(); }, 2));
  EXPECT_FALSE(log.Contains("Current Rank:"));
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Current Rank:"); }, 1));
  EXPECT_TRUE(log.Contains("Current Rank:5/firstChange:True")) << "the first climb ever";
  ASSERT_TRUE(RunUntil([&] { return !popup->climbing(); }, 3));
  EXPECT_EQ(UserData::LastStar(), 12);
  EXPECT_EQ(RankOf("YOU_RANK_3"), "3");
  Zelk::ZelkConfig::LogEnable = false;
}

TEST_F(LeaderboardScenario, TheTabListsTheLeagueOnlyWithRanksOnTheWholeBoard) {
  UserData::SetLevel(2);
  UserData::SetLastStar(15);
  LoadWithBoard();
  Ctrl().InitLeaderBoardUI();
  Frames(2);
  ASSERT_TRUE(Shown("LeaderBoardUI"));
  EXPECT_EQ(TextOf("LeaderBoardUI/Title"), "Bronze League");
  EXPECT_FALSE(Row("RANK_1")) << "30 stars: another league";
  EXPECT_FALSE(Row("RANK_2"));
  EXPECT_EQ(StarsOf("YOU_RANK_3"), "15");
  EXPECT_EQ(Row("RANK_4")->lblName->text, " Ten");
  EXPECT_EQ(Row("RANK_5")->lblName->text, " Low");
  EXPECT_TRUE(Row("YOU_RANK_3")->isYou());
  EXPECT_FALSE(Row("RANK_4")->isYou());
  EXPECT_NE(Row("YOU_RANK_3")->imgBG->color, Row("RANK_4")->imgBG->color) << "the player's row stands out";
  // Shown again, it is rebuilt: one row each, not twice as many.
  Ctrl().CloseLeaderBoardUI();
  Ctrl().InitLeaderBoardUI();
  Frames(2);
  auto* tab = engine.FindObjectOfType<LeaderBoardUI>();
  EXPECT_EQ(tab->listLeaderboardItem.size(), 3u);
  EXPECT_EQ(tab->content->transform().childCount(), 3u);
}

TEST_F(LeaderboardScenario, TheTabPutsAPlayerAboveTheLeaguesBottomAtTheirRealRank) {
  // 20 stars ties the lowest Silver opponent (ties rank below), so the player is last of the
  // league's rows, yet above the opponents of the league below.
  UserData::SetLevel(2);
  UserData::SetLastStar(20);
  LoadWithBoard();
  Ctrl().InitLeaderBoardUI();
  Frames(2);
  EXPECT_EQ(TextOf("LeaderBoardUI/Title"), "Silver League");
  EXPECT_EQ(Row("RANK_1")->lblName->text, " Thirty");
  EXPECT_EQ(Row("RANK_2")->lblName->text, " Twenty");
  EXPECT_EQ(StarsOf("YOU_RANK_3"), "20");
}

}  // namespace
}  // namespace scenario
