/*
 * Turns the league's own fielding totals into a chances-per-inning baseline, rates range against
 * it, then runs a fixed list of whole-league generators. The caller's SeasonBuilder value picks
 * the list. The baseline lives in a RatingInputs object that the range generator reads, so it must
 * be filled before that call.
 */
#include "history/tools/fielding_baseline_pass.h"

#include <algorithm>

#include "engine/ratings/rating_generation.h"
#include "history/tools/tool_runtime.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

// Takes the name and the pointer from one token, so the two cannot drift apart.
#define BB_LEAGUE_STEP(fn) \
  LeagueGeneratorStep { #fn, &fn }

// The array size must match the number of steps: a missing entry compiles as a null `generate`,
// which the pass would then call.
const std::array<LeagueGeneratorStep, 14> kVendorImportGenerators{{
    BB_LEAGUE_STEP(GeneratePowerRatings),
    BB_LEAGUE_STEP(GenerateBaseRunningRatings),
    BB_LEAGUE_STEP(GenerateBatterGroundFlyRatings),
    BB_LEAGUE_STEP(GenerateBattingTypeRatings),
    BB_LEAGUE_STEP(GenerateBuntingRatings),
    BB_LEAGUE_STEP(GenerateOutfieldArmRatings),
    BB_LEAGUE_STEP(GenerateCatcherArmRatings),
    BB_LEAGUE_STEP(GenerateDoublePlayPivotRatings),
    BB_LEAGUE_STEP(GenerateHitAndRunRatings),
    BB_LEAGUE_STEP(GeneratePassedBallRatings),
    BB_LEAGUE_STEP(GenerateClutchPitchingRatings),
    BB_LEAGUE_STEP(GeneratePitcherGroundFlyRatings),
    BB_LEAGUE_STEP(GeneratePitcherHoldRatings),
    BB_LEAGUE_STEP(GenerateStealJumpRatings),
}};

// Holds the same generators as the other list in a different order, plus
// GenerateDurabilityRatings.
const std::array<LeagueGeneratorStep, 15> kFeedConversionGenerators{{
    BB_LEAGUE_STEP(GeneratePitcherHoldRatings),
    BB_LEAGUE_STEP(GenerateBaseRunningRatings),
    BB_LEAGUE_STEP(GenerateOutfieldArmRatings),
    BB_LEAGUE_STEP(GenerateCatcherArmRatings),
    BB_LEAGUE_STEP(GeneratePassedBallRatings),
    BB_LEAGUE_STEP(GenerateBuntingRatings),
    BB_LEAGUE_STEP(GeneratePitcherGroundFlyRatings),
    BB_LEAGUE_STEP(GenerateBatterGroundFlyRatings),
    BB_LEAGUE_STEP(GenerateClutchPitchingRatings),
    BB_LEAGUE_STEP(GenerateDoublePlayPivotRatings),
    BB_LEAGUE_STEP(GenerateBattingTypeRatings),
    BB_LEAGUE_STEP(GenerateDurabilityRatings),
    BB_LEAGUE_STEP(GeneratePowerRatings),
    BB_LEAGUE_STEP(GenerateHitAndRunRatings),
    BB_LEAGUE_STEP(GenerateStealJumpRatings),
}};

#undef BB_LEAGUE_STEP

FieldingBaselineTotals SumFieldingBaseline(const Program& p) {
  const WorkingSet& w = *p.working;
  FieldingBaselineTotals t;
  // Record 0 is unused, so the last usable index is size - 1. An empty table gives -1 and the loop
  // does not run.
  const std::int64_t count =
      std::min<std::int64_t>(w.LeaguePlayerCount, static_cast<std::int64_t>(w.LeaguePlayerTable.size()) - 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
      const auto at = static_cast<std::size_t>(pos);
      // RealInningsAtPosition counts positions from 0 while the totals count from 1, hence `at -
      // 1`.
      t.innings[at] += r.RealInningsAtPosition[at - 1];
      t.chances[at] += f.Putouts + f.Assists;
    }
  }
  return t;
}

FieldingBaselineTotals RunFieldingBaselinePass(Program& p, RatingInputs& inputs, SeasonBuilder builder) {
  // The per-inning rule must be on only while range is rated; it is set to 0 afterwards, whatever
  // it held before.
  inputs.FieldingRangePerInning = 1;
  const FieldingBaselineTotals t = SumFieldingBaseline(p);
  for (std::size_t pos = 1; pos <= 9; ++pos)
    if (t.innings[pos] > 0)
      inputs.PositionChanceAverage[pos] = static_cast<double>(t.chances[pos]) / static_cast<double>(t.innings[pos]);
  // Example: 3,000 chances in 6,000 innings give a baseline of 0.5, which integer division would
  // have cut to 0.
  GenerateFieldingRangeRatings(p, inputs);
  inputs.FieldingRangePerInning = 0;
  auto run = [&](const auto& steps) {
    for (const LeagueGeneratorStep& step : steps) step.generate(p);
  };
  if (builder == SeasonBuilder::VendorSeasonImport) {
    run(kVendorImportGenerators);
  } else {
    run(kFeedConversionGenerators);
  }
  return t;
}

FieldingBaselineTotals RunFieldingBaselinePass(Program& p, SeasonBuilder builder) {
  // SeasonBuilderRatingInputs yields a reference, so the new baseline stays in that object after
  // the pass.
  return RunFieldingBaselinePass(p, SeasonBuilderRatingInputs(p), builder);
}

}  // namespace bb
