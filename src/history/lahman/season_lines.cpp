/*
 * Does the arithmetic that turns a player's season totals into estimated lines against left- and
 * right-handers, and a season's players into league rates. The share functions choose two
 * fractions from the player's hand, and SplitSeasonLine applies them to a combined line. Separate
 * steps estimate missing figures: at-bats against, play by outfield position and strikeouts.
 * SeasonRateSums gathers finished records one by one, and StoreSeasonRates then writes the sums
 * per 1000 at-bats into an era row, so the records must be complete before they are added.
 */
#include "history/lahman/season_lines.h"

#include <algorithm>
#include <type_traits>

#include "platform/numbers/numbers.h"
#include "engine/ratings/rating_frame.h"

namespace bb {
namespace {

// Total x share rounded to the nearest count; the count against right-handers is the
// rest. Rounding down would leave every fraction with the right-handers: a batter's
// few home runs and triples would all fall in their line, whose at-bats are only the
// larger share, and raise his rate against right-handers (most of what he faces) by
// half a count over that share's at-bats.
template <class Count>
void Divide(Count total, double share, Count& left, Count& right) {
  long long l = IntFloor(static_cast<double>(total) * share + 0.5);
  // The clamps keep the left part between 0 and the total, so neither part of a normal count is
  // negative and the two add up to it. For example, 7 at a share of 0.31 gives 2.67, hence 2 and
  // 5.
  if (l < 0) l = 0;
  if (l > total) l = total;
  left = static_cast<Count>(l);
  right = static_cast<Count>(total - l);
}

// Rounds to the nearest whole rate: 1234 hits in 5000 at-bats is 246.8, stored as 247. The at-bats
// must not be zero, which StoreSeasonRates checks first.
long long Rate(double count, double atBats) { return IntFloor(0.5 + count * 1000.0 / atBats); }

}  // namespace

SeasonSplitShares BatterSplitShares(char bats, int atBats, int gamesPlayed) {
  // The steps are taken one by one in double precision; their rounding shows in the
  // counts (0.27 + 0.04 is not exactly 0.31).
  const double g = static_cast<double>(atBats) / (gamesPlayed + 1);
  double s = 0.27;
  double t = 0;
  if (bats == 'L') {
    s = s - 0.03;
    // The contact share starts from the plate share before the adjustments for at-bats per game.
    // It is the lower of the two for a left-handed batter, so his hitting rates against
    // left-handers come out worse than against right-handers.
    t = s - 0.013;
    if (g >= 3.5) {
      t = t + 0.005;
      s = s + 0.005;
    } else if (g < 3) {
      s = s - 0.01;
      t = t - 0.015;
    }
  } else if (bats == 'R') {
    // A right-hander with 400 at-bats in 100 games has 3.96 a game, so he gets 0.27 + 0.04 + 0.005
    // = 0.315 for plate and 0.328 for contact. Between 3 and 3.5 a game neither adjustment
    // applies.
    s = s + 0.04;
    t = s + 0.013;
    if (g >= 3.5) {
      t = t + 0.005;
      s = s + 0.005;
    } else if (g < 3) {
      s = s + 0.01;
      t = t + 0.015;
    }
  } else {
    s = s - 0.01;
    t = s + 0.004;
  }
  return {s, t};
}

SeasonSplitShares PitcherSplitShares(char throws) {
  double s = 0.3;
  double t = s;
  // Left-handers end at 0.28 and 0.255, right-handers at 0.4 and 0.41.
  if (throws == 'L') {
    s = s - 0.02;
    t = s - 0.025;
  } else if (throws == 'R') {
    s = s + 0.1;
    t = s + 0.01;
  }
  return {s, t};
}

void SplitSeasonLine(const StatLine& total, SeasonSplitShares shares, StatLine& left, StatLine& right) {
  Divide(total.AtBats, shares.plate, left.AtBats, right.AtBats);
  Divide(total.Strikeouts, shares.plate, left.Strikeouts, right.Strikeouts);
  Divide(total.SacrificeHits, shares.plate, left.SacrificeHits, right.SacrificeHits);
  Divide(total.SacrificeFlies, shares.plate, left.SacrificeFlies, right.SacrificeFlies);
  Divide(total.HitByPitch, shares.plate, left.HitByPitch, right.HitByPitch);
  Divide(total.BaseHits, shares.contact, left.BaseHits, right.BaseHits);
  Divide(total.Doubles, shares.contact, left.Doubles, right.Doubles);
  Divide(total.Triples, shares.contact, left.Triples, right.Triples);
  Divide(total.HomeRuns, shares.contact, left.HomeRuns, right.HomeRuns);
  Divide(total.RunsBattedIn, shares.contact, left.RunsBattedIn, right.RunsBattedIn);
  Divide(total.BasesOnBalls, shares.contact, left.BasesOnBalls, right.BasesOnBalls);
  left.IntentionalWalks = 0;
  right.IntentionalWalks = 0;
}

std::int16_t PitcherAtBatsAgainst(const StatLine& c, const PitchingTotalsLine& totals) {
  if (totals.BattersFaced > 0) {
    // Widened before subtracting, so the result is clamped once at the end. For example, 400 faced
    // less 5 sacrifices, 3 hit batsmen and 42 walks leaves 350.
    long long ab = static_cast<long long>(totals.BattersFaced) - c.SacrificeHits - c.SacrificeFlies - c.HitByPitch -
                   c.BasesOnBalls;
    return ClampToInt16(ab);
  }
  // 300 outs and 100 hits give 100 x 2.77 + 100 = 377.
  return ClampToInt16(RoundHalfEven(totals.OutsPitched / 3.0 * 2.77 + c.BaseHits));
}

void SplitOutfieldPlay(PlayerRecord& r, const OutfieldTotals& of, const GamesByField& fields) {
  // Games already recorded in one of the three fields mean the play is divided, and it must not be
  // overwritten.
  if (RealGamesAt(r, 7) != 0 || RealGamesAt(r, 8) != 0 || RealGamesAt(r, 9) != 0 || of.games <= 0) return;
  FieldingLine& lf = RealFielding(r, 7);
  FieldingLine& cf = RealFielding(r, 8);
  FieldingLine& rf = RealFielding(r, 9);
  const double byField = fields.left + fields.centre + fields.right;
  // The corners' shares; centre field takes what they leave, so the three add up to
  // the whole.
  const double leftShare = byField > 0 ? fields.left / byField : 0.33;
  const double rightShare = byField > 0 ? fields.right / byField : 0.33;
  auto spread = [&](int total, auto& left, auto& centre, auto& right) {
    long long l = RoundHalfEven(total * leftShare), z = RoundHalfEven(total * rightShare);
    // Both corners can round up, so what is left for centre is held at zero or more. Without games
    // by field, a total of 10 gives 3, 3 and 4.
    long long middle = std::max(0LL, IntFloor(0.5 + total - static_cast<double>(l + z)));
    using Field = std::remove_reference_t<decltype(left)>;
    // The record's counters differ in width, so the clamp is chosen from the type of the field
    // passed in.
    if constexpr (sizeof(Field) == 1) {
      left = ClampToByte(l);
      right = ClampToByte(z);
      centre = ClampToByte(middle);
    } else {
      left = ClampToInt16(l);
      right = ClampToInt16(z);
      centre = ClampToInt16(middle);
    }
  };
  // Known games by field are stored as they are; spreading of.games instead could contradict them.
  if (byField > 0) {
    lf.GamesAtPosition = ClampToByte(fields.left);
    cf.GamesAtPosition = ClampToByte(fields.centre);
    rf.GamesAtPosition = ClampToByte(fields.right);
  } else {
    spread(of.games, lf.GamesAtPosition, cf.GamesAtPosition, rf.GamesAtPosition);
  }
  spread(of.putouts, lf.Putouts, cf.Putouts, rf.Putouts);
  spread(of.assists, lf.Assists, cf.Assists, rf.Assists);
  spread(of.errors, lf.FieldingErrors, cf.FieldingErrors, rf.FieldingErrors);
  spread(of.doublePlays, lf.DoublePlaysTurned, cf.DoublePlaysTurned, rf.DoublePlaysTurned);
}

bool FillMissingStrikeouts(PlayerRecord& r, int strikeoutRate) {
  StatLine& combined = r.CombinedBattingLine;
  // A zero counts as missing. At a rate of 50, 400 at-bats give 20 strikeouts; 126 of them against
  // left-handers give 6, and the right line gets the remaining 14.
  if (combined.Strikeouts != 0) return false;
  StatLine& left = RealBatting(r, 1);
  StatLine& right = RealBatting(r, 2);
  combined.Strikeouts = ClampToInt16(RoundHalfEven(combined.AtBats * static_cast<double>(strikeoutRate) / 1000.0));
  left.Strikeouts = ClampToInt16(RoundHalfEven(left.AtBats * static_cast<double>(strikeoutRate) / 1000.0));
  right.Strikeouts = ClampToInt16(static_cast<long long>(combined.Strikeouts) - left.Strikeouts);
  return true;
}

void SeasonRateSums::Add(const PlayerRecord& r) {
  const StatLine& b = r.CombinedBattingLine;
  atBats += b.AtBats;
  hits += b.BaseHits;
  doubles += b.Doubles;
  triples += b.Triples;
  homeRuns += b.HomeRuns;
  // Walks are counted from the pitchers' lines.
  walks += r.CombinedPitchingLine.BasesOnBalls;
  battingStrikeouts += b.Strikeouts;
  pitchingStrikeouts += r.CombinedPitchingLine.Strikeouts;
  stolenBases += r.BattingExtrasByKind[kRealKind - 1].StolenBases;
  // Errors are kept by position, so the nine lines have to be added up.
  for (int pos = 1; pos <= 9; ++pos) errors += RealFielding(r, pos).FieldingErrors;
}

bool StoreSeasonRates(const SeasonRateSums& s, const EraRecord& leagueOneRow, EraRecord& row) {
  if (s.atBats <= 0) return false;
  row.EraHits = static_cast<double>(Rate(s.hits, s.atBats));
  row.EraDoubles = static_cast<double>(Rate(s.doubles, s.atBats));
  row.EraTriples = static_cast<double>(Rate(s.triples, s.atBats));
  row.EraHomeRuns = static_cast<double>(Rate(s.homeRuns, s.atBats));
  row.EraWalks = static_cast<double>(Rate(s.walks, s.atBats));
  // Batters' and pitchers' strikeouts count the same events, so the larger sum is taken as the
  // more complete: 0 for batters and 4000 for pitchers in 40000 at-bats gives 100.
  long long strikeouts = Rate(std::max(s.battingStrikeouts, s.pitchingStrikeouts), s.atBats);
  row.EraStrikeouts = strikeouts < 10 ? leagueOneRow.EraStrikeouts : static_cast<double>(strikeouts);
  long long steals = Rate(s.stolenBases, s.atBats);
  row.EraStolenBases = steals < 15 ? 39.0 : static_cast<double>(steals);
  row.EraErrors = static_cast<double>(Rate(s.errors, s.atBats));
  return true;
}

}  // namespace bb
