// The slice rated as a league of one player by the program's generators, his usage
// limits and pitching roles set, positions he barely played dropped, his arm and
// range ratings blended with the real ratings of his chosen seasons, and the
// corrections of historical players applied.
#include <algorithm>

#include "engine/ratings/rating_generation.h"
#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/team/stat_corrections.h"

namespace bb {

namespace {

FieldingLine& Fielding(PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}
// Returns a reference into the record, so assigning to it sets the rating. Position 1 is in slot
// 0.
std::uint8_t& Range(PlayerRecord& r, int pos) { return r.FieldingRange[static_cast<std::size_t>(pos - 1)]; }

// Averages the catalog ratings of the chosen seasons, found by year and last name, each weighted
// by its season's weight. A rating for which the catalog offers nothing keeps its generated value.
void BlendWithCatalog(const CareerSliceInputs& in, const SlicePerson& who, const SliceChoice& choice,
                      PlayerRecord& r) {
  double ac = 0, nc = 0, npb = 0, ao = 0, no = 0;
  std::array<double, 10> ar{}, nr{};
  std::array<int, 10> best{};
  // Career games as catcher and in the outfield are the same for every season, so they cancel out
  // of the averages. What counts is whether they are above zero, which decides if an arm is
  // blended at all.
  const double cg = Fielding(r, 2).GamesAtPosition;
  const double og = Fielding(r, 7).GamesAtPosition + Fielding(r, 8).GamesAtPosition + Fielding(r, 9).GamesAtPosition;
  for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y) {
    const double w = choice.WeightOf(y);
    if (w <= 0) continue;
    for (std::uint32_t i : in.CatalogOfYearName(y, who.lastName)) {
      const SliceCatalogEntry& e = in.catalog[i];
      // An arm of 0 counts as no rating and is left out, so it cannot pull the average down.
      if (cg > 0 && e.catcherArm > 0) {
        ac += w * cg;
        nc += w * e.catcherArm * cg;
        npb += w * e.passedBallRate * cg;
      }
      if (og > 0 && e.outfieldArm > 0) {
        ao += w * og;
        no += w * e.outfieldArm * og;
      }
      for (int pos = 1; pos <= 9; ++pos) {
        if (Fielding(r, pos).GamesAtPosition == 0) continue;
        const auto k = static_cast<std::size_t>(pos);
        const double g = e.games[k - 1];
        const int range = e.range[k - 1];
        // Range is weighted by the games of that season at the position as well, so a season with
        // few games there hardly counts. Only seasons of ten or more can set `best`.
        ar[k] += w * g;
        nr[k] += w * range * g;
        if (g >= 10 && range > best[k]) best[k] = range;
      }
    }
  }
  // Adding 0.5 before the floor rounds to nearest: arms 6 with weight 1 and 9 with weight 1
  // average 7.5 and give 8.
  if (ao > 0) r.OutfieldArm = ClampToByte(std::min<long long>(IntFloor(no / ao + 0.5), 10));
  if (ac > 0) {
    r.CatcherArm = ClampToByte(std::min<long long>(IntFloor(nc / ac + 0.5), 10));
    r.PassedBallRate = ClampToByte(IntFloor(npb / ac + 0.5));
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const auto k = static_cast<std::size_t>(pos);
    if (ar[k] <= 0) continue;
    long long range = IntFloor(nr[k] / ar[k] + 0.5);
    // Keeps a long decline from hiding his peak: an average of 4 with a best of 9 is raised to 6.
    if (range + 3 < best[k]) range = best[k] - 3;
    Range(r, pos) = ClampToByte(std::min<long long>(range, 10));
  }
}

// No position is rated above the one he played most.
void CapAtPrimaryPosition(PlayerRecord& r) {
  int primary = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = Fielding(r, pos).GamesAtPosition;
    if (g == 0) continue;
    // On equal games the position with the better range becomes the primary one, which gives the
    // higher cap. A player with 100 games at range 7 and 20 elsewhere at range 9 ends with 7 at
    // both.
    if (primary == 0 || g > Fielding(r, primary).GamesAtPosition ||
        (g == Fielding(r, primary).GamesAtPosition && Range(r, pos) > Range(r, primary)))
      primary = pos;
  }
  if (primary == 0) return;
  const std::uint8_t top = Range(r, primary);
  for (int pos = 1; pos <= 9; ++pos) Range(r, pos) = std::min(Range(r, pos), top);
}

bool PitchingSplitInconsistent(const PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  const StatLine& pl = r.CombinedPitchingLine;
  const int splitHits = BlockLine(r.SplitPitchingLines, 1, kRealKind).BaseHits + BlockLine(r.SplitPitchingLines, 2, kRealKind).BaseHits;
  // One contradiction is enough: hits allowed but none in the two split lines, more than five runs
  // with none earned, fewer at-bats than hits, or fewer batters faced than hits and walks
  // together.
  return (splitHits == 0 && pl.BaseHits > 0) || (t.PitcherRunsAllowed > 5 && t.EarnedRuns == 0) ||
         (pl.BaseHits > 0 && pl.AtBats < pl.BaseHits) || (t.BattersFaced < pl.BaseHits + pl.BasesOnBalls);
}

}  // namespace

// Rates each role 0 to 2 by its share of his games. With 40 games, 12 starts and 4 saves, starting
// is 0.3 and gives 2, relief 0.7 gives 2, and saves are 4 / 28 = 0.14 of the relief games, giving
// 1.
void SetPitchingRoles(PlayerRecord& r) {
  r.StarterRating = r.ReliefRating = r.CloserRating = 0;
  const double g = r.PitchingTotals[0].GamesPitched;
  if (g <= 0) return;
  const double gs = r.PitchingTotals[0].GamesStarted, s = r.PitchingTotals[0].Saves;
  if (gs / g > 0.25) r.StarterRating = 2;
  else if (gs / g > 0.05) r.StarterRating = 1;
  if ((g - gs) / g > 0.3) r.ReliefRating = 2;
  else if ((g - gs) / g > 0.05) r.ReliefRating = 1;
  // Saves are measured against relief games, so the test also prevents a division by zero.
  if (gs < g) {
    const double share = s / (g - gs);
    r.CloserRating = share > 0.2 ? 2 : share > 0.05 ? 1 : 0;
  }
  if (s == 0) r.CloserRating = 0;
  if (gs == 0) r.StarterRating = 0;
  if (gs == g) {
    r.ReliefRating = 0;
    r.CloserRating = 0;
    r.StarterRating = 2;
  }
  // A closer must be usable in relief: with 100 games, 96 starts and one save, relief alone gives
  // 0, but the closer rating of 2 lifts it to 2.
  r.ReliefRating = std::max(r.ReliefRating, r.CloserRating);
}

void TrimRarePositions(PlayerRecord& r) {
  const double games = r.BattingExtrasByKind[0].GamesPlayed;
  // Starts at 2, so the pitching position is never dropped.
  for (int pos = 2; pos <= 9; ++pos) {
    FieldingLine& f = Fielding(r, pos);
    // Of 1000 games, 29 at a position are dropped and 31 kept. The 0.001 avoids a division by
    // zero, and with no games recorded the quotient is so large that the position stays.
    if (f.GamesAtPosition == 0 || f.GamesAtPosition / (games + 0.001) >= 0.03) continue;
    Range(r, pos) = 0;
    // The zero matters later too: BlendWithCatalog skips positions without games, so it cannot
    // bring the dropped range back.
    f.GamesAtPosition = 0;
    f.Putouts = 0;
    f.Assists = 0;
    f.FieldingErrors = 0;
    f.DoublePlaysTurned = 0;
    f.TriplePlaysTurned = 0;
  }
}

// The generators work on the shared league table, so the slice is placed there alone as entry 1
// and rated in place. `slice` itself changes only on the last line, once all corrections are in.
void RateSlice(Program& p, const CareerSliceInputs& in, std::size_t person, const SliceChoice& choice,
               RatingInputs& ratingInputs, PlayerRecord& slice, SliceLimits& limits) {
  WorkingSet& w = *p.working;
  // Put back after the generators and again after the historical corrections. TeamSlot and the
  // league table keep the values set here.
  const int savedRosterIndex = w.RosterIndex;
  w.RosterIndex = 1;
  w.TeamSlot = 1;
  w.LeaguePlayerTable.assign(2, PlayerRecord{});
  w.LeaguePlayerTable[1] = slice;
  w.LeaguePlayerCount = 1;
  GeneratePitcherHoldRatings(p);
  GenerateBaseRunningRatings(p);
  PlayerRecord& r = w.LeaguePlayerTable[1];
  // The speed class is a lower bound: it can raise the generated rating but not reduce it.
  r.BaseRunningRating = std::max<std::uint8_t>(r.BaseRunningRating, ClampToByte(choice.speedClass));
  GenerateOutfieldArmRatings(p);
  GenerateCatcherArmRatings(p);
  GeneratePassedBallRatings(p);
  GenerateStyleRatings(p);
  GenerateFieldingRangeRatings(p, ratingInputs);
  PlayerRecord& rated = w.LeaguePlayerTable[1];
  rated.UsageLimitAtBats = rated.CombinedBattingLine.AtBats;
  // Outs become whole innings with the remainder dropped: 200 outs give 66.
  rated.UsageLimitInnings = static_cast<std::int16_t>(rated.PitchingTotals[0].OutsPitched / 3);
  rated.UsageLimitGames = rated.PitchingTotals[0].GamesPitched;
  rated.UsageLimitStarts = rated.PitchingTotals[0].GamesStarted;
  SetPitchingRoles(rated);
  w.RosterIndex = savedRosterIndex;

  // Dropping comes before blending, and the cap after it, since blending can raise a secondary
  // position above the primary one. The shortstop special case follows the cap and so may exceed
  // it.
  TrimRarePositions(rated);
  const SlicePerson& who = in.people[person];
  BlendWithCatalog(in, who, choice, rated);
  CapAtPrimaryPosition(rated);
  if (auto it = in.special.shortstopRange.find(who.firstName + " " + who.lastName); it != in.special.shortstopRange.end())
    Range(rated, 6) = ClampToByte(it->second);
  if (rated.PitchingTotals[0].GamesPitched > 0 && PitchingSplitInconsistent(rated)) EstimatePitcherSplits(rated);
  if (rated.BattingExtrasByKind[0].GroundedIntoDoublePlays == 0) {
    // With a running rating of 5 the rate is 0.24 / 8 = 0.03, so 550 at-bats with 150 hits give 12
    // double plays. A higher rating means fewer. A recorded count other than 0 is left alone.
    const double gidp = 0.03 * 8 / (rated.BaseRunningRating + 3) *
                        (rated.CombinedBattingLine.AtBats - rated.CombinedBattingLine.BaseHits);
    rated.BattingExtrasByKind[0].GroundedIntoDoublePlays = SliceByte(RoundHalfEven(gidp), "double plays grounded into", limits);
  }

  // The historical corrections are applied to the player table, so the slice is copied in at team
  // 1, player 1, and read back from there.
  w.PlayerTable[1][1] = rated;
  const int savedIndex = w.RosterIndex;
  w.RosterIndex = 1;
  w.TeamSlot = 1;
  ApplyHistoricalStatCorrections(p, 1, 1);
  w.RosterIndex = savedIndex;
  slice = w.PlayerTable[1][1];
}

}  // namespace bb
