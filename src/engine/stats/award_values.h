// Figures the league lists rank players by: a player's runs created per game from
// the whole league's player file, and his award-vote value (the pitching award for
// a pitcher, the most-valuable-player award for a batter).
#pragma once

#include <array>
#include <string>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;

// Runs created per game against left-handers, right-handers and in all (entries
// 1..3, 0 unused), as the leader boards show them, and the last figure computed.
struct ListRunsCreated {
  std::array<std::string, 4> SplitRcText;
  double FormulaResult = 0;
};

// `atBats` is the caller's count of the player's at-bats of that kind (both splits);
// statSet 2 is the replay season, anything else the real one.
ListRunsCreated CalcListBatterRunsCreated(const PlayerRecord& player, int statSet, double atBats);

// The fixed weights of a fielder's counts in his runs saved.
namespace fielding_weight {
inline constexpr double kPutouts = 0.05, kAssists = 0.05, kOutfieldAssists = 0.5, kDoublePlays = 0.1;
inline constexpr double kErrors = -0.4, kGreatPlays = 0.5, kRangePlays = 0.15, kPoorPlays = -0.4;
inline constexpr double kCatcherGroundPlays = 0.2, kStolenBasesAllowed = -0.3, kCaughtStealing = 0.6;
inline constexpr double kHomeRunsRobbed = 1.0, kExtraBasesAllowed = -0.2;
}  // namespace fielding_weight

struct AwardValueInputs {
  const PlayerRecord* Player = nullptr;
  const PlayerExtraRecord* Extra = nullptr;  // needed for the replay fielding runs
  int StatSet = 1;         // 1 real, 2 replay
  int PositionNumber = 1;  // 1 a pitcher, 2..10 a batter at catcher .. designated hitter
  std::string PlayerTeamListEntry;  // his entry of the league's player-team list
  // The league's weighted fielding value per out at positions 1..9 (index 0 unused).
  std::array<double, 10> PositionFieldingRate{};
};

// A fielder's replay counts at position 1..9 weighted as above (the catcher's
// putouts and assists left out, the outfield's arm and robbed home runs added), and
// his replay outs there.
double ReplayFieldingValue(const PlayerRecord& player, const PlayerExtraRecord& extra, int position);
int ReplayOutsAt(const PlayerExtraRecord& extra, int position);

// The replay fielding runs saved at position 2..9 (0 without replay outs there).
int ReplayFieldingRuns(const PlayerRecord& player, const PlayerExtraRecord& extra, int position,
                       double positionFieldingRate);

// The award-vote value, a whole number of 0 or more. Reads the team and era tables.
int CalcPitcherValue(Program& p, const AwardValueInputs& in);

}  // namespace bb
