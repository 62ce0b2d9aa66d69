// Leans a matchup's chances back toward the players' real statistics in a replayed
// season, league-wide and personally.
#pragma once

#include <string_view>

#include "engine/picker/league_calibration.h"
#include "engine/picker/outcome_rates.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// Works on the result picker's chances of the current matchup.
void CorrectReplayDrift(Program& p);

struct ReplayDriftFacts {
  bool ChancesOnly = false;
  bool ProjectionLeague = false;
  bool GenericSplits = false;  // the batter is measured by a generic line
  bool UserCreatedLeague = false;
  int BatterSplit = 2, PitcherSplit = 2;
  std::string_view TeamMakeup = "PRO";
  bool BatterUsagePenalised = false, PitcherUsagePenalised = false;
  int GameEra = 0, NormYear = 0;
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  ReplayFactorTables Factors{};
};

// The correction on `rates`; once past the gate it sets the matchup's batter season
// and league to the batter's own.
void CorrectReplayDriftOn(Program& p, const ReplayDriftFacts& f, OutcomeRates& rates, int& matchupBatterYear,
                          int& matchupBatterLeague);

}  // namespace bb
