// A career's best seasons chosen by value until their playing time reaches a target
// that grows with the career, weighted, averaged, and moved into the league context
// of one representative season.
#include <cmath>

#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/program.h"

namespace bb {

namespace {

// The year must not lie before kSliceFirstYear, as a negative difference would wrap to a huge
// index.
std::size_t YearIndex(int year) { return static_cast<std::size_t>(year - kSliceFirstYear); }

// Null also stands for a row without hits, so callers can tell a missing league context from a
// real one and leave the figures unshifted.
const EraRecord* EraRowOrNull(const Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return nullptr;
  const EraRecord& row = p.era->EraTable(league, year);
  return row.EraHits > 0 ? &row : nullptr;
}

// Ties keep the earlier year, and a career without any value gives kSliceFirstYear.
int BestYear(const CareerSeasons& c) {
  int best = kSliceFirstYear;
  for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y)
    if (c.ValueOf(y) > c.ValueOf(best)) best = y;
  return best;
}

// The target for a career of size have, with y as full size. Long careers stop at 0.75 * y, while
// short ones need a larger part of themselves: with y = 6275, 7000 gives 4706 and 3000 gives 3000
// * 0.88, about 2641. The two branches meet at have = y.
double Grown(double have, double y) { return have >= y ? 0.75 * y : have * (0.75 + 0.25 * (y - have) / y); }

}  // namespace

// The unit depends on the kind of career: at-bats plus walks for a batter, innings for a pitcher.
// The selection loop measures its seasons the same way.
double SliceTarget(const CareerSeasons& c, int bestYear) {
  const double q = static_cast<double>(c.careerAtBatsWalks);
  const double outs = static_cast<double>(c.careerOuts);
  if (q > outs) return Grown(q, 6275);
  const double innings = outs / 3;
  double y = 2625;
  // Innings per game set the full size for relief work: under 2 it is 2625 * 0.32 = 840. The added
  // game avoids a division by zero.
  const double perGame = innings / (static_cast<double>(c.careerGamesPitched) + 1);
  if (perGame < 2) y *= 0.32;
  else if (perGame < 2.5) y *= 0.38;
  else if (perGame < 3) y *= 0.49;
  // An earlier best season raises the full size: 1930 gives 1.05 times. For 1890 the two factors
  // combine to 1.09 * 0.88, about 0.96.
  if (bestYear < 1980) y *= 1 + 0.001 * (1980 - bestYear);
  if (bestYear < 1900) y *= 0.88;
  return Grown(innings, y);
}

// For pitchers who both started and saved games, drops the seasons of the lesser role by setting
// their value to 0. Career totals stay untouched. Careers below any of the thresholds are left
// alone.
void ApplyPitcherRoleFilter(CareerSeasons& c) {
  const bool pitcher = c.careerOuts > c.careerAtBatsWalks;
  if (!pitcher || c.careerOuts < 400 || c.careerSaves < 50 || c.careerGamesStarted < 75 || c.careerGamesPitched < 200)
    return;
  const double s = static_cast<double>(c.careerSaves), g = static_cast<double>(c.careerGamesPitched);
  const double gs = static_cast<double>(c.careerGamesStarted), cg = static_cast<double>(c.careerCompleteGames);
  // The two tests are independent, and the filter acts only when exactly one holds. With 120
  // saves, 76 starts and 500 games, 120 exceeds 1.5 * 76 = 114 and neither starter test passes, so
  // he is a reliever.
  const bool reliever = (s >= 100 && s > 1.5 * gs) || s >= 200 || (g >= 500 && gs / g < 0.3) ||
                        (g >= 100 && gs < 0.2 * g) || (g >= 400 && gs < 0.3 * g && cg < 35);
  const bool starter = (gs >= 100 && s < 100 && gs > 2 * s && gs > 0.8 * g) || (g >= 300 && gs > 0.6 * g);
  if (reliever && !starter) {
    // A reliever loses the seasons with five or more starts.
    for (int y = 1880; y <= kSliceLastYear; ++y)
      if (c.At(y).gamesStarted > 4) c.ValueOf(y) = 0;
  } else if (starter && !reliever) {
    // A starter loses the seasons with starts in under half his games, such as 10 in 30. A season
    // without pitching compares 0 with 0 and stays.
    for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y)
      if (static_cast<double>(c.At(y).gamesStarted) < static_cast<double>(c.At(y).gamesPitched) / 2) c.ValueOf(y) = 0;
  }
}

// Needs the seasons and values from BuildCareerSeasons. It changes c through the role filter, and
// leaves in choice what CompleteSliceRecord needs later: the chosen years and the unrounded caught
// stealing.
void ChooseAndAverageSeasons(Program& p, const CareerSliceInputs& in, std::size_t person, CareerSeasons& c,
                             SliceChoice& choice, PlayerRecord& slice, SliceLimits& limits) {
  choice = SliceChoice{};
  const SlicePerson& who = in.people[person];
  choice.pitcher = c.careerOuts > c.careerAtBatsWalks;
  choice.bestYear = BestYear(c);
  // Target and best year are taken before the role filter, so seasons it drops still count towards
  // them.
  const double t = SliceTarget(c, choice.bestYear);
  choice.target = t;
  ApplyPitcherRoleFilter(c);

  double s = 0;
  // Takes the most valuable season not yet chosen until the time gathered, s, reaches the target
  // t. It ends early when no season with a value is left; on equal values the earlier year is
  // taken.
  for (int round = 0; round < 1001 && s < t; ++round) {
    int pick = 0;
    for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y)
      if (!choice.chosen[YearIndex(y)] && c.ValueOf(y) > 0 && (pick == 0 || c.ValueOf(y) > c.ValueOf(pick))) pick = y;
    if (pick == 0) break;
    choice.chosen[YearIndex(pick)] = true;
    const SeasonLine& season = c.At(pick);
    // Innings for a pitcher, at-bats plus walks for a batter, matching the unit of SliceTarget.
    const double z = choice.pitcher ? static_cast<double>(season.outs) / 3
                                    : static_cast<double>(season.atBats + season.walks);
    // A season counts in full unless it alone is longer than the whole target and others came
    // before it: with a target of 500, 200 gathered and a season of 600, the weight is 300 / 500 =
    // 0.6. The divisor is positive, since the loop runs only while s < t.
    double w = 1;
    if (!choice.pitcher) {
      if (static_cast<double>(RoundHalfEven(t)) < z) w = (t - s) / t;
    } else if (z > t) {
      w = (t - s) / t;
    }
    choice.weight[YearIndex(pick)] = w;
    s += w * z;
  }
  // Weights are divided by this sum so that they add up to 1. The floor of 0.01 keeps a career
  // with nothing chosen from dividing by zero.
  double total = 0;
  for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y)
    if (c.ValueOf(y) > 0) total += choice.weight[YearIndex(y)];
  if (total < 0.01) total = 0.01;
  choice.totalWeight = total;

  // The weighted sums.
  struct Sums {
    double atBats = 0, walks = 0, strikeouts = 0, rbi = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
    double intentionalWalks = 0, stolenBases = 0, caughtStealing = 0, gidp = 0, runs = 0, games = 0;
    double hits = 0, doubles = 0, triples = 0, homeRuns = 0;
    double gp = 0, gs = 0, cg = 0, gf = 0, outs = 0, wins = 0, losses = 0, saves = 0, bf = 0, er = 0, r = 0;
    double h = 0, hr = 0, d = 0, tr = 0, hbp = 0, k = 0, bb = 0, sh = 0, sf = 0;
    // Fielding is summed in whole numbers, because each season's part is rounded before it is
    // added.
    std::array<long long, 10> posGames{}, putouts{}, assists{}, errors{}, doublePlays{};
    long long passedBalls = 0;
  } sum;
  // Multiplies all pitching counts of a listed name alike, so his workload changes but his rates
  // do not.
  double boost = 1;
  if (auto it = in.special.workloadBoost.find(who.firstName + " " + who.lastName); it != in.special.workloadBoost.end())
    boost = it->second;
  for (int y = kSliceFirstYear; y <= kSliceLastYear; ++y) {
    const SeasonLine& x = c.At(y);
    // Seasons with a value that were not chosen pass this test with r = 0; they add nothing to the
    // sums but still count for the speed class.
    if (c.ValueOf(y) <= 0) continue;
    const double r = choice.weight[YearIndex(y)] / total;
    // Weighted means of the year and the league number, rounded later to the season the slice
    // stands for: equal weights on 1984 and 1987 give 1985.5, hence 1986.
    choice.meanYear += r * y;
    choice.leagueMean += r * c.LeagueOf(y);
    sum.atBats += r * static_cast<double>(x.atBats);
    sum.walks += r * static_cast<double>(x.walks);
    sum.strikeouts += r * static_cast<double>(x.strikeouts);
    sum.rbi += r * static_cast<double>(x.rbi);
    sum.hitByPitch += r * static_cast<double>(x.hitByPitch);
    sum.sacrificeHits += r * static_cast<double>(x.sacrificeHits);
    sum.sacrificeFlies += r * static_cast<double>(x.sacrificeFlies);
    sum.intentionalWalks += r * static_cast<double>(x.intentionalWalks);
    sum.stolenBases += r * static_cast<double>(x.stolenBases);
    sum.caughtStealing += r * static_cast<double>(x.caughtStealing);
    sum.gidp += r * static_cast<double>(x.gidp);
    sum.runs += r * static_cast<double>(x.runs);
    sum.games += r * static_cast<double>(x.games);
    // Hits through 1889 are cut by 6 percent and those of the 1890s by 4. At-bats are not, so the
    // batting average falls with them.
    const double early = y <= 1889 ? 0.94 : y <= 1899 ? 0.96 : 1;
    sum.hits += r * early * static_cast<double>(x.hits);
    sum.doubles += r * early * static_cast<double>(x.doubles);
    sum.triples += r * early * static_cast<double>(x.triples);
    sum.homeRuns += r * early * static_cast<double>(x.homeRuns);
    // Taken from the best single season and not the mean: ten triples give at least 7, and fifty
    // steals give 10.
    int speed = 0;
    if (x.triples > 9) speed = 7;
    if (x.stolenBases > 49) speed = std::max(speed, 10);
    else if (x.stolenBases > 39) speed = std::max(speed, 9);
    else if (x.stolenBases > 29) speed = std::max(speed, 8);
    else if (x.stolenBases > 19) speed = std::max(speed, 7);
    else if (x.stolenBases > 9) speed = std::max(speed, 6);
    choice.speedClass = std::max(choice.speedClass, speed);
    // Scales down older pitching workloads: 1930 gives 0.925, and 1900 gives 0.88 * 0.7 = 0.616.
    // Outs, hits and runs shrink together, so the earned run average is kept.
    double pw = y >= 1980 ? 1 : 1 - 0.0015 * (1980 - y);
    if (y <= 1900) pw *= 0.7;
    pw *= boost;
    const double rp = r * pw;
    sum.gp += rp * static_cast<double>(x.gamesPitched);
    sum.gs += rp * static_cast<double>(x.gamesStarted);
    sum.cg += rp * static_cast<double>(x.completeGames);
    sum.gf += rp * static_cast<double>(x.gamesFinished);
    sum.outs += rp * static_cast<double>(x.outs);
    sum.wins += rp * static_cast<double>(x.wins);
    sum.losses += rp * static_cast<double>(x.losses);
    sum.saves += rp * static_cast<double>(x.saves);
    sum.bf += rp * static_cast<double>(x.battersFaced);
    sum.er += rp * static_cast<double>(x.earnedRuns);
    sum.r += rp * static_cast<double>(x.runsAllowed);
    sum.h += rp * static_cast<double>(x.hitsAllowed);
    sum.hr += rp * static_cast<double>(x.homeRunsAllowed);
    sum.d += rp * static_cast<double>(x.doublesAllowed);
    sum.tr += rp * static_cast<double>(x.triplesAllowed);
    sum.hbp += rp * static_cast<double>(x.hitBatsmen);
    sum.k += rp * static_cast<double>(x.strikeoutsPitched);
    sum.bb += rp * static_cast<double>(x.walksAllowed);
    sum.sh += rp * static_cast<double>(x.sacrificeHitsAllowed);
    sum.sf += rp * static_cast<double>(x.sacrificeFliesAllowed);
    for (std::size_t pos = 1; pos <= 9; ++pos) {
      if (x.posGames[pos] <= 0) continue;
      // Rounds almost up, so that rare events are not lost: 2 errors at a share of 0.25 give 0.5 +
      // 0.9, hence 1. Adding 0.9 and not 1 keeps an unchosen season, with r = 0, at 0.
      auto part = [&](long long v) { return IntFloor(r * static_cast<double>(v) + 0.9); };
      sum.posGames[pos] += part(x.posGames[pos]);
      sum.assists[pos] += part(x.assists[pos]);
      sum.putouts[pos] += part(x.putouts[pos]);
      sum.errors[pos] += part(x.errors[pos]);
      sum.doublePlays[pos] += part(x.doublePlays[pos]);
      if (pos == 2) sum.passedBalls += part(x.passedBalls);
    }
  }
  // Handed over unrounded; CompleteSliceRecord uses it only when the slice's year is 1951 or
  // later.
  choice.caughtStealing = sum.caughtStealing;

  int year = static_cast<int>(IntFloor(choice.meanYear + 0.5));
  // Halves round up, so equal time in leagues 1 and 2 gives 2.
  const int league = static_cast<int>(IntFloor(choice.leagueMean + 0.5));
  if (year > 1889) {
    auto e = [&](int y) -> double {
      const EraRecord* row = EraRowOrNull(p, league, y);
      // A single figure for the scoring level of a league season, with home runs counted a second
      // and third time; -1 marks a season without a row.
      return row ? row->EraHits + row->EraWalks + 2 * row->EraHomeRuns : -1;
    };
    const double here = e(year), before = e(year - 1), after = e(year + 1);
    // A neighbour season without a row of its own is no reason to move.
    const bool jump = here >= 0 && ((before >= 0 && std::fabs(before - here) > 10) ||
                                    (after >= 0 && std::fabs(after - here) > 10));
    // When the level differs from a neighbour's by more than 10, the slice moves one year, towards
    // the neighbour in which he was worth more. Equal values move it back a year.
    if (jump) {
      // Years outside the table count as 0, so the neighbours of the first and last year are not
      // looked up.
      auto value = [&](int y) { return y >= kSliceFirstYear && y <= kSliceLastYear ? c.ValueOf(y) : 0.0; };
      year += value(year - 1) < value(year + 1) ? 1 : -1;
    }
  }

  // The league context of the chosen seasons against that of the slice's season.
  double wh = 0, whr = 0, wt = 0, wd = 0, wbb = 0;
  // Builds the league rates he actually played under, weighted like his own figures.
  for (int y = 1880; y <= kSliceLastYear; ++y) {
    const double w = choice.weight[YearIndex(y)];
    if (w <= 0) continue;
    const EraRecord* row = EraRowOrNull(p, c.LeagueOf(y), y);
    if (!row) continue;
    wh += w * row->EraHits;
    whr += w * row->EraHomeRuns;
    wt += w * row->EraTriples;
    wd += w * row->EraDoubles;
    wbb += w * row->EraWalks;
  }
  wh /= total;
  whr /= total;
  wt /= total;
  wd /= total;
  wbb /= total;
  // The bound of 150 keeps the figures unshifted when much of the weight has no era row: half the
  // weight at 260 hits gives only 130.
  if (const EraRecord* now = EraRowOrNull(p, league, year); now && wh > 150) {
    auto f = [](double weighted, double rate) { return rate > 0 && weighted > 0 ? weighted / rate : 1.0; };
    const double fh = f(wh, now->EraHits), fhr = f(whr, now->EraHomeRuns), ft = f(wt, now->EraTriples);
    const double fd = f(wd, now->EraDoubles), fbb = f(wbb, now->EraWalks);
    // Each count is divided by the ratio of his leagues' rate to that of the slice's season: 270
    // against 240 is 1.125, so 180 hits become 160. A missing rate gives a ratio of 1.
    sum.hits /= fh;
    sum.homeRuns /= fhr;
    sum.triples /= ft;
    sum.doubles /= fd;
    sum.walks /= fbb;
    // Of the pitching figures only hits, home runs and walks are shifted.
    sum.h /= fh;
    sum.hr /= fhr;
    sum.bb /= fbb;
  }

  slice.FirstName = who.firstName;
  slice.LastName = who.lastName;
  slice.ShortName = who.lastName;
  slice.Bats = who.bats.empty() ? ' ' : who.bats[0];
  slice.Throws = who.throws.empty() ? ' ' : who.throws[0];
  // The year after any move to a neighbour season, so it matches the league context applied above.
  slice.StatYear = SliceShort(year, "StatYear", limits);
  slice.StatLeague = SliceShort(league, "StatLeague", limits);
  // Rounds halves up, 2.5 to 3, unlike RoundHalfEven, which gives 2.
  auto whole = [](double x) { return IntFloor(x + 0.5); };
  BattingExtraLine& extras = slice.BattingExtrasByKind[0];
  extras.GamesPlayed = SliceShort(whole(sum.games), "games", limits);
  extras.BatterRuns = SliceByte(whole(sum.runs), "runs", limits);
  extras.StolenBases = SliceByte(whole(sum.stolenBases), "stolen bases", limits);
  extras.GroundedIntoDoublePlays = SliceByte(whole(sum.gidp), "double plays grounded into", limits);
  StatLine& b = slice.CombinedBattingLine;
  b.AtBats = SliceShort(whole(sum.atBats), "at-bats", limits);
  b.BaseHits = SliceShort(whole(sum.hits), "hits", limits);
  b.Doubles = SliceByte(whole(sum.doubles), "doubles", limits);
  b.Triples = SliceByte(whole(sum.triples), "triples", limits);
  b.HomeRuns = SliceByte(whole(sum.homeRuns), "home runs", limits);
  b.RunsBattedIn = SliceShort(whole(sum.rbi), "runs batted in", limits);
  b.BasesOnBalls = SliceShort(whole(sum.walks), "walks", limits);
  b.Strikeouts = SliceShort(whole(sum.strikeouts), "strikeouts", limits);
  b.IntentionalWalks = SliceByte(whole(sum.intentionalWalks), "intentional walks", limits);
  b.HitByPitch = SliceByte(whole(sum.hitByPitch), "hit by pitch", limits);
  long long sacrifices = whole(sum.sacrificeHits);
  // Sluggers are not given sacrifice hits: none from 40 home runs, at most one from 30. The test
  // reads the stored home runs, so it has to follow their assignment and the league shift.
  if (b.HomeRuns > 39) sacrifices = 0;
  else if (b.HomeRuns > 29 && sacrifices > 1) sacrifices = 1;
  b.SacrificeHits = SliceByte(sacrifices, "sacrifice hits", limits);
  b.SacrificeFlies = SliceByte(whole(sum.sacrificeFlies), "sacrifice flies", limits);
  PitchingTotalsLine& t2 = slice.PitchingTotals[0];
  t2.GamesPitched = SliceByte(whole(sum.gp), "games pitched", limits);
  t2.GamesStarted = SliceByte(whole(sum.gs), "games started", limits);
  t2.CompleteGames = SliceByte(whole(sum.cg), "complete games", limits);
  t2.GamesFinished = SliceByte(whole(sum.gf), "games finished", limits);
  t2.OutsPitched = SliceShort(whole(sum.outs), "outs pitched", limits);
  t2.Wins = SliceByte(whole(sum.wins), "wins", limits);
  t2.Losses = SliceByte(whole(sum.losses), "losses", limits);
  t2.Saves = SliceByte(whole(sum.saves), "saves", limits);
  // Stays 0 when the chosen seasons record no batters faced; CompleteSliceRecord then estimates it
  // from outs, hits and walks.
  t2.BattersFaced = SliceShort(whole(sum.bf), "batters faced", limits);
  t2.EarnedRuns = SliceShort(whole(sum.er), "earned runs", limits);
  t2.PitcherRunsAllowed = SliceShort(whole(sum.r), "runs allowed", limits);
  StatLine& pl = slice.CombinedPitchingLine;
  pl.BaseHits = SliceShort(whole(sum.h), "hits allowed", limits);
  pl.HomeRuns = SliceByte(whole(sum.hr), "home runs allowed", limits);
  pl.Doubles = SliceByte(whole(sum.d), "doubles allowed", limits);
  pl.Triples = SliceByte(whole(sum.tr), "triples allowed", limits);
  pl.BasesOnBalls = SliceShort(whole(sum.bb), "walks allowed", limits);
  pl.Strikeouts = SliceShort(whole(sum.k), "strikeouts pitched", limits);
  pl.HitByPitch = SliceByte(whole(sum.hbp), "hit batsmen", limits);
  pl.SacrificeHits = SliceByte(whole(sum.sh), "sacrifice hits allowed", limits);
  pl.SacrificeFlies = SliceByte(whole(sum.sf), "sacrifice flies allowed", limits);
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    // A position without a summed game is left as it was in the record.
    if (sum.posGames[pos] < 1) continue;
    FieldingLine& f = slice.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, static_cast<int>(pos)))];
    f.GamesAtPosition = SliceByte(sum.posGames[pos], "fielding games", limits);
    f.Assists = SliceShort(sum.assists[pos], "assists", limits);
    f.Putouts = SliceShort(sum.putouts[pos], "putouts", limits);
    f.FieldingErrors = SliceByte(sum.errors[pos], "errors", limits);
    f.DoublePlaysTurned = SliceByte(sum.doublePlays[pos], "double plays turned", limits);
    // No triple plays are summed above, so the field is simply set to 0.
    f.TriplePlaysTurned = 0;
    // Passed balls belong to the catcher, position 2, and are stored beside the fielding lines.
    if (pos == 2) slice.PassedBalls[0] = SliceByte(sum.passedBalls, "passed balls", limits);
  }
}

}  // namespace bb
