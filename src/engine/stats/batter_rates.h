// A player's batting rate statistics as the screens show them: averages, on-base and
// slugging against left- and right-handed pitchers and in all, runs created per game,
// counting texts, and the pinch, clutch, home, road, day and night lines.
#pragma once

#include <array>
#include <string>

#include "engine/stats/batting_counts.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;

// Clears a damaged line (past 1000 at-bats) but for its intentional walks.
void ClearDayLine(StatLine& s);
// A day line past 1000 at-bats is damaged: it is cleared with the day pitching line.
void RepairDayLines(PlayerExtraRecord& extra);
// A night line past 1000 at-bats is damaged: cleared but for its strikeouts and RBI.
void RepairNightLine(StatLine& night);

// Which screen asks, raised by the callers around their calls.
struct RateStatContext {
  bool PlayerCardShowing = false;
  bool RosterGridShowing = false;
  bool BoxScoreTextWriting = false;
  bool PlayoffGameDisplay = false;
  bool ForcePlayoffStats = false;
  // Only the averages, on-base, slugging and runs-created texts by split are wanted
  // (the computer's batting order weighs them for every starter of every game).
  bool SplitFiguresOnly = false;
};

// The player and the game around him.
struct BatterRateSource {
  int TeamSlot = 1;
  int RosterIndex = 1;  // 1..100 a roster player, 101 the import screen's candidate
  int StatSet = 1;      // 1 real, 2 replay, 3 the current game (or the playoffs)
  PlayerRecord* Player = nullptr;
  PlayerExtraRecord* Extra = nullptr;             // day and night lines (may be repaired)
  const PlayoffStatsRecord* Playoff = nullptr;
  const PlayoffStatsRecord* PlayoffAtGameStart = nullptr;  // today's playoff game is the difference
  bool GameInProgress = false;
  bool PlayoffGame = false;
};

// The counts the statistics formulas leave behind (the runs-created step's
// combined line, walks as unintentional walks there).
struct CalcTotals : BattingCounts {
  double PlateAppearances = 0, TotalBases = 0;
};

// Copies a line's counts into the totals (plate appearances and total bases are left as they are).
void SetTotals(CalcTotals& t, const StatLine& s);

// Indexes 1 against left-handers, 2 against right-handers, 3 both; index 0 unused.
using SplitTexts = std::array<std::string, 4>;

struct BatterRateTexts {
  bool Computed = false;  // false for a roster index outside 1..101
  CalcTotals Calc;
  double VsLeftShare = 0;
  SplitTexts SplitAvgText, SplitObpText, SplitSlgText, SplitRcText;
  SplitTexts SplitHomeRunsText, SplitRbiText, SplitTriplesText, SplitDoublesText, SplitAtBatsText;
  std::string StolenBasesText;
  std::string PinchAvgText, PinchObpText, PinchSlgText;
  std::string ClutchAvgText, ClutchObpText, ClutchSlgText;
  std::string HomeAvgText, HomeObpText, HomeSlgText;
  std::string RoadAvgText, RoadObpText, RoadSlgText;
  std::string DayAvgText, DayObpText, DaySlgText;
  std::string NightAvgText, NightObpText, NightSlgText;
};

BatterRateTexts ComputeBatterRateStats(BatterRateSource& src, RateStatContext& ctx);

// The player at (teamSlot, rosterIndex 1..100) of the working set; nothing for other
// indexes (the import screen's candidate goes to ComputeBatterRateStats with its own
// record). The caller's context flag ForcePlayoffStats is lowered when it ends.
BatterRateTexts CalcBatterRateStats(Program& p, int teamSlot, int rosterIndex, int statSet, RateStatContext& ctx);

// On-base plus slugging read back from the texts: against left, right and in all.
std::array<double, 3> OpsOf(const BatterRateTexts& s);

// OpsOf(CalcBatterRateStats(...)) with a plain context, without the texts nobody
// reads: the same on-base and slugging texts are made and read back, and the
// player's day and night lines get the same repairs. The usage rules ask it at
// every plate appearance.
std::array<double, 3> CalcBatterOps(Program& p, int teamSlot, int rosterIndex, int statSet);

}  // namespace bb
