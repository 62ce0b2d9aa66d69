// What the league's player file says about the league as a whole, worked out once
// when the league is opened: whether its rosters are one real season in its real
// parks (the engine calibrates such a league toward its real figures), and whether
// its players carry the shortened 2020 season.
#pragma once

#include <cstdint>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

struct LeaguePlayerFacts {
  // 1 when every player of a league team (StatYear other than 1999) is within 3 years
  // of the first such player's StatYear and has his team's home park as his park.
  int RealParksSeason = 1;
  // 2.7 when a league-team player (teams 1..80) of 2020 played 75 or more real games.
  double Season2020Scale = 1.0;
  // The league's share of batted-ball outs caught in the air: the real outfield
  // putouts over those putouts plus the real assists of the pitchers and infielders,
  // of every player in the file; 0 when either total is 500 or less.
  double FlyBallShare = 0;
  // The league's share of the outs not made by strikeout that its catchers caught
  // (foul flies and pop-ups about the plate, tags there): the real catcher putouts
  // less the real strikeouts, over all real putouts less the strikeouts; 0 when the
  // catchers' putouts or the other outs are 500 or fewer.
  double CatcherFlyShare = 0;
  // The base-running rating of the league's batters at their real at-bats: the mean
  // rating of the players of league teams weighted by their real at-bats; 0 when they
  // have 1000 at-bats or fewer.
  double RunningRating = 0;
};

// That mean from the two sums (0 unless the at-bats exceed 1000).
double RunningRatingOf(double ratingTimesAtBats, double atBats);

// That share from the two totals (0 unless both exceed 500).
double FlyBallShareOf(double outfieldPutouts, double infieldAssists);

// The catchers' share from the three totals (0 unless the catchers' putouts and the
// outs beyond the strikeouts exceed 500; never below 0).
double CatcherFlyShareOf(double catcherPutouts, double strikeouts, double allPutouts);

// Reads the active league's player file against the loaded team directory.
LeaguePlayerFacts ScanLeaguePlayers(const Program& p);
// The same facts over records 1..count of a player table already in memory (element
// 0 unused), against the loaded team directory.
LeaguePlayerFacts LeaguePlayerFactsOf(const Program& p, const std::vector<PlayerRecord>& players, std::int64_t count);

}  // namespace bb
