// The team directory in memory: team records and manager records by team number,
// and the per-team and per-division values derived from them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {

inline constexpr int kTeamNumberCapacity = 240;
inline constexpr int kDivisionCount = 12;

// The roster analysis, by team number 1..240. The caller clears it before a run.
struct RosterAnalysisTables {
  std::array<std::uint8_t, 241> RosterPlayerCount{};
  std::array<std::int16_t, 241> RosterAgeSum{};
  std::array<std::uint8_t, 241> RosterStarterCount{};
  std::array<std::int16_t, 241> RosterStartsSum{};
  std::array<std::uint8_t, 241> RosterRelieverCount{};
  std::array<std::int16_t, 241> RosterReliefGamesSum{};
  std::array<std::int32_t, 241> RosterPayroll{};
  // [position 1..9][team]: position 1 counts the pitchers; games for 2..9.
  std::array<std::array<std::uint8_t, 241>, 10> RosterPositionCount{};
  std::array<std::array<std::int16_t, 241>, 10> RosterPositionGames{};
};

struct DirectoryState {
  // Team records by team number 1..240 (0 and 81..200 not used).
  std::vector<TeamRecord> TeamTable = std::vector<TeamRecord>(kTeamNumberCapacity + 1);
  // Manager records by team number (record n and n + 80 of ZTManager).
  std::vector<ManagerRecord> ManagerTable = std::vector<ManagerRecord>(kTeamNumberCapacity + 1);
  std::vector<ManagerLineupRecord> ManagerPlanTable = std::vector<ManagerLineupRecord>(kTeamNumberCapacity + 1);
  // Team records used only to total playoff statistics, by team number.
  std::vector<TeamRecord> PlayoffTeamTable = std::vector<TeamRecord>(kTeamNumberCapacity + 1);

  // How much longer the league's reference season is than the team's own (1..1.5).
  std::array<double, kTeamNumberCapacity + 1> SeasonLengthFactor = [] {
    std::array<double, kTeamNumberCapacity + 1> a{};
    a.fill(1.0);
    return a;
  }();
  // 2.7 when the league's players carry a season shortened to about 60 games, else 1.
  double ShortSeasonScale = 1.0;
  // 1 when the league's rosters are one real season in its real parks (read from the
  // player file when the league is opened); the engine then calibrates its games.
  int RealParksSeason = 0;
  // The league's share of batted-ball outs caught in the air (read from the player
  // file's real fielding when the league is opened; 0 when it has too few). The
  // result picker leans its ground-ball percentage by it.
  double LeagueFlyBallShare = 0;
  // The league's share of the outs beyond strikeouts caught by its catchers (read with
  // the fly-ball share; 0 when it has too few). The result picker gives the catcher
  // that share of the balls in play for outs.
  double LeagueCatcherFlyShare = 0;
  // The mean base-running rating of the league's batters at their real at-bats (read
  // with the fly-ball share; 0 when they have too few).
  double LeagueRunningRating = 0;
  // League 1 or 2 by team number 1..240, again at number + 100; 701 holds 1 and 702 holds 2.
  std::array<int, 703> TeamLeagueOfNumber{};
  // Teams in use per division 1..12, and divisions with teams per league 1..2.
  std::array<int, kDivisionCount + 1> DivisionTeamCount{};
  std::array<int, 3> LeagueDivisionCount{};
  // The schedule maker's count of teams in use, taken when its window activates and
  // when it makes a schedule; 0 (read as fewer than 25) after a league is loaded.
  int ScheduleTeamCount = 0;

  // The roster analysis the "Roster Analysis" report shows.
  RosterAnalysisTables RosterAnalysis;
};

// The division (1..12) of a team number: blocks of ten, 201..240 in divisions 9..12.
inline int DivisionOfTeam(int team) {
  if (team >= 201) return 8 + (team - 200 + 9) / 10;
  return (team + 9) / 10;
}
// The league (1 or 2) of a team number: 2 for 41..80 and 221..240.
inline int LeagueOfTeamNumber(int team) {
  return (team >= 41 && team <= 80) || (team >= 221 && team <= 240) ? 2 : 1;
}

}  // namespace bb
