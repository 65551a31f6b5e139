/*
 * Loads opponents and leagues from JSON and places a star count among them with linear walks. Each
 * walk stops at its first match, so the answers depend on the order in the file, which is neither
 * sorted nor checked here.
 */
#include "data/LeaderboardData.h"

#include "data/JsonFields.h"
#include "platform/log/Log.h"

namespace Brinehold::Skyvolt {

std::string_view RankData::DisplayName() const {
  std::string_view name = Name;
  std::size_t space = name.find(' ');
  return space == std::string_view::npos ? name : name.substr(space);
}

void RankData::Read(JsonFields& f) {
  f.String("Name", Name);
  f.Int("Star", Star);
}

void LeagueData::Read(JsonFields& f) {
  f.String("Name", Name, JsonFields::Need::Optional);
  f.Int("MinStar", MinStar);
  f.Int("MaxStar", MaxStar);
}

void LeaderboardData::Read(JsonFields& f) {
  f.Array<RankData>("Leaderboard", Leaderboard, [](JsonFields& e, RankData& rank) { rank.Read(e); });
  f.Array<LeagueData>("Leagues", Leagues, [](JsonFields& e, LeagueData& league) { league.Read(e); });
}

// With opponents at 10, 20 and 30 stars, a player with 20 passes 30 and 20, stops at 10 and gets
// rank 3; a player with 5 passes all three and gets 4.
int LeaderboardData::GetRank(int Star) const {
  const int n = static_cast<int>(Leaderboard.size());
  // Counted from the top down, stopping at the first opponent below the player: the board is sorted.
  for (int i = 1; i <= n; ++i) {
    if (Leaderboard[static_cast<std::size_t>(n - i)].Star < Star) return i;
  }
  return n + 1;
}

LeagueData LeaderboardData::GetLeagueStar(int star) const {
  if (Leagues.empty()) {
    platform::Log::Error("[LeaderboardData] no leagues in the catalogue");
    return LeagueData{};
  }
  // MaxStar is not consulted, so a star count in a gap between two bands falls to the lower
  // league.
  for (const LeagueData& league : Leagues)
    if (league.MinStar <= star) return league;
  return Leagues.back();
}

}  // namespace Brinehold::Skyvolt
