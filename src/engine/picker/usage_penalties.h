// The league's usage rules: a player whose replay playing time has run past a set
// share of his real playing time plays worse. A penalised batter's hit, walk and
// extra-base chances are cut; a penalised pitcher's are raised against him.
#pragma once

#include <array>
#include <cstdint>

#include "engine/picker/outcome_rates.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

// A penalty step (0 none, s = 5 * s percent) for each usage level 0..300, one row
// for the regular season (0) and one for the playoffs (1).
using UsagePenaltyTable = std::array<std::array<std::uint8_t, 301>, 2>;

struct UsageRules {
  bool AlternateReality = false;   // no usage penalties at all
  int BattingUsageBasis = 0;       // 0 at-bats, 1 plate appearances
  int PitchingUsageBasis = 0;      // 0 outs pitched, 1 batters faced
  UsagePenaltyTable BattingUsagePenalties{}, PitchingUsagePenalties{}, StartsUsagePenalties{};
  int UsageExemptMinBatting = 0;
  double UsageExemptMaxOps = 0;
  int UsageExemptMinPitching = 0;
  double UsageExemptMinWhip = 0;
  bool UsageOnSplitsRule = false;
  bool CarryOverToPlayoffs = false;
  // When set, each table is read from here instead (602 levels: the regular season's
  // 301, then the playoffs'), and the copy above is left unread: the picker reads the
  // league's own tables in place before every pitch rather than copying all three.
  const std::uint8_t* BattingLevels = nullptr;
  const std::uint8_t* PitchingLevels = nullptr;
  const std::uint8_t* StartsLevels = nullptr;
};

// One step of the measure: the multiplier for real usage u1 and replay usage u2
// (both counted from 1) under a table, and the allowed amount it worked with.
struct UsageMeasure {
  double Multiplier = 1;
  double Allowed = 0;
};
UsageMeasure MeasureUsage(double u1, double u2, double regularU2, const UsagePenaltyTable& table, int phase,
                          double teamUsageScale, bool carryOver);

// A batter's usage over both splits of a kind (at-bats for basis 0, plate
// appearances for basis 1), as it reads on their combined line (CombinedLine), but
// summing only the counts the basis reads.
double CombinedBattingUsage(const StatBlock& block, int kind, int basis);

struct UsageInputs {
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  const PlayoffStatsRecord* BatterPlayoff = nullptr;
  const PlayoffStatsRecord* PitcherPlayoff = nullptr;
  int BatterSplit = 2;
  bool PlayoffGame = false;
  double BatterTeamUsageScale = 1, PitcherTeamUsageScale = 1;
  bool PitcherIsStarter = false;  // the first pitcher his side used in the game
  // The batter's on-base plus slugging against left, against right and in all
  // (read back from his rate texts), for the exemption of weak hitters.
  std::array<double, 3> BatterOps{};
};

struct UsageResult {
  int BatterUsagePenalised = 0, PitcherUsagePenalised = 0;
  int UsagePhase = 0;
  double BatterMultiplier = 1, PitcherMultiplier = 1;
};

// The two multipliers and flags; the chances are then multiplied by the batter's
// and divided by the pitcher's (ApplyUsagePenalties).
UsageResult ComputeUsagePenalties(const UsageRules& rules, const UsageInputs& in);
void ApplyUsagePenalties(const UsageResult& u, OutcomeRates& r);

}  // namespace bb
