// LeaderboardData: the simulated leaderboard. A fixed list of opponents in ascending order of stars
// (the last entry is the top of the board) and the leagues, best first, each a band of stars.
// The player's place comes from comparing the player's stars with that list; nothing is fetched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

struct RankData {
  std::string Name;  // a prefix, a space, then the shown name ("US Skyhawk")
  int Star = 0;      // the opponent's stars

  // The part of Name from its first space on, the space included (" Skyhawk"); all of Name when
  // it has no space.
  std::string_view DisplayName() const;
  void Read(JsonFields& fields);
};

struct LeagueData {
  std::string Name;  // shown title of the league; may be empty
  int MinStar = 0;   // lowest star count of the league
  int MaxStar = 0;   // highest star count of the league

  void Read(JsonFields& fields);
};

class LeaderboardData {
 public:
  std::vector<RankData> Leaderboard;  // ascending Star
  std::vector<LeagueData> Leagues;    // best first (descending MinStar); at least one

  // 1-based rank of a player with `Star` stars: 1 + the opponents at the top whose stars are at
  // least the player's (ties go against the player). 1 on an empty board.
  int GetRank(int Star) const;
  // The first league whose MinStar is not above `star`; the last league when none. With no league
  // at all, logs an error and gives an empty league (0 to 0).
  LeagueData GetLeagueStar(int star) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
