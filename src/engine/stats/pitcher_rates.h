// A pitcher's rate statistics as the screens show them: what opponents hit against
// him (average, on-base and slugging against left- and right-handed batters and in
// all), his earned run average and innings texts, and the opponents' home, road,
// day and night figures.
#pragma once

#include <array>
#include <string>

#include "engine/stats/batter_rates.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;
struct RateStatContext;  // which screen asks (engine/batter_rates.h)

// The opponents' totals the formulas leave behind.
// The counts against a pitcher are kept like a batter's.
using OpponentTotals = CalcTotals;

// The pitcher and the game around him.
struct PitcherRateSource {
  int StatSet = 1;  // 1 real, 2 replay, 3 the current game (or the playoffs); 4 reads as 1
  const PlayerRecord* Player = nullptr;
  const PlayerExtraRecord* Extra = nullptr;     // day and night lines
  const PlayoffStatsRecord* Playoff = nullptr;  // his playoff record
  bool GameInProgress = false;
  bool PlayoffGame = false;
  // The playoff choice the previous statistics routine left (it is only ever raised here).
  bool UsePlayoffLines = false;
};

struct PitcherRateStats {
  bool Computed = false;
  OpponentTotals Calc;
  double VsLeftShare = 0;
  // Index 1 against left-handed batters, 2 against right-handed, 3 both; 0 unused.
  std::array<std::string, 4> OppAvgText, OppObpText, OppSlgText;
  double EarnedRunAverage = 0;    // rounded to two decimals
  std::string FormulaResultText;  // the earned run average: "3.46", "4", ".5", "0"
  std::string StatColumnText;     // innings pitched: " 7.1", " 0.0", " 12.0"
  std::string HomeAvgText, HomeObpText, HomeSlgText;
  std::string RoadAvgText, RoadObpText, RoadSlgText;
  std::string DayAvgText, DayObpText, DaySlgText;
  std::string NightAvgText, NightObpText, NightSlgText;
  bool UsePlayoffLines = false;  // the choice this call made, for the next routine
};

// The earned run average of `earnedRuns` in `outs`: 0 without an out, else rounded
// to two decimals.
double EarnedRunAverageOf(int earnedRuns, int outs);
// A real written with as few digits as it needs, no zero before the point and no
// blanks: 3.46, 4, .5, 0.
std::string ShortNumberText(double value);
// Innings of `outs`: a blank, the whole innings, a point and the extra outs (" 7.1").
std::string InningsPitchedText(int outs);

// `ctx.ForcePlayoffStats` is lowered when it ends.
PitcherRateStats ComputePitcherRateStats(const PitcherRateSource& src, RateStatContext& ctx);

// The player at (slot 1..4, rosterIndex 1..100) of the working set.
PitcherRateStats CalcPitcherRateStats(Program& p, int slot, int rosterIndex, int statSet, RateStatContext& ctx);
PitcherRateStats CalcPitcherRateStats(Program& p, int slot, int rosterIndex, int statSet);

}  // namespace bb
