/*
 * Covers the player's rank among the opponents, the league chosen for a star count, and the
 * shortened pilot name. Boards are built in memory, so no files are involved; the log is captured
 * only where a missing league list must report an error.
 */
#include "data/LeaderboardData.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace Brinehold::Skyvolt {
namespace {

LeaderboardData Board(std::initializer_list<int> stars) {
  LeaderboardData board;
  int i = 0;
  for (int s : stars) board.Leaderboard.push_back({"US Pilot" + std::to_string(i++), s});
  return board;
}

// The rank is one plus the number of opponents with at least as many stars: 25 against 10, 20 and
// 30 is beaten only by 30, giving 2.
TEST(LeaderboardData, GetRankCountsOpponentsAtOrAboveThePlayer) {
  const LeaderboardData board = Board({10, 20, 30});
  struct Case {
    int stars;
    int rank;
  } cases[] = {
      {35, 1}, {31, 1},
      {30, 2},  // a tie goes against the player
      {25, 2}, {20, 3}, {11, 3},
      {10, 4}, {5, 4}, {0, 4},  // at or below everyone: size + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    EXPECT_EQ(board.GetRank(c.stars), c.rank);
  }
}

TEST(LeaderboardData, GetRankOnAnEmptyBoardIsFirst) {
  EXPECT_EQ(LeaderboardData{}.GetRank(0), 1);
  EXPECT_EQ(LeaderboardData{}.GetRank(-7), 1);
}

TEST(LeaderboardData, GetRankWithEqualStarsRanksThePlayerBelowAllOfThem) {
  const LeaderboardData board = Board({5, 5, 5, 9});
  EXPECT_EQ(board.GetRank(5), 5);
  EXPECT_EQ(board.GetRank(6), 2);
}

// The list is searched in its own order for a minimum the stars reach, so leagues must run from
// highest to lowest. 99 misses Gold at 100 and takes Silver at 40; with Bronze first, 99 would
// give Bronze.
TEST(LeaderboardData, GetLeagueStarTakesTheFirstLeagueAtOrUnderTheStars) {
  LeaderboardData board;
  board.Leagues = {{"Gold", 100, 1000}, {"Silver", 40, 99}, {"Bronze", 0, 39}};
  struct Case {
    int stars;
    const char* league;
  } cases[] = {{150, "Gold"}, {100, "Gold"}, {99, "Silver"}, {40, "Silver"}, {39, "Bronze"}, {0, "Bronze"},
               {-1, "Bronze"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    EXPECT_EQ(board.GetLeagueStar(c.stars).Name, c.league);
  }
  // Without a league low enough, the last league.
  board.Leagues = {{"Gold", 100, 1000}, {"Silver", 40, 99}};
  EXPECT_EQ(board.GetLeagueStar(10).Name, "Silver");
}

TEST(LeaderboardData, GetLeagueStarWithoutLeaguesLogsAndGivesAnEmptyLeague) {
  testing_support::ScopedLogCapture log;
  LeagueData league = LeaderboardData{}.GetLeagueStar(10);
  EXPECT_EQ(league.MinStar, 0);
  EXPECT_EQ(league.MaxStar, 0);
  EXPECT_EQ(log.errors().size(), 1u);
}

// The leading space stays in the result, and a name without a space is returned whole.
TEST(RankData, DisplayNameStartsAtTheFirstSpace) {
  EXPECT_EQ((RankData{"US Sky Hawk", 1}.DisplayName()), " Sky Hawk");
  EXPECT_EQ((RankData{" Lead", 1}.DisplayName()), " Lead");
  EXPECT_EQ((RankData{"NoSpace", 1}.DisplayName()), "NoSpace");
}

}  // namespace
}  // namespace Brinehold::Skyvolt
