// The player database's batting columns: counts and rates over both splits of the
// chosen set, the lines against left- and right-handers and as a pinch hitter, the
// situational counters (runners in scoring position, two outs, bases loaded, steals
// by base), the hitting streaks, and the pitcher and catcher counters kept beside
// the statistic lines (inherited runners, pitch counts, steals against, run support).
#include <string>

#include "engine/stats/award_values.h"
#include "engine/stats/rate_text.h"
#include "platform/bytes/bytes.h"
#include "records/player/player_satellites.h"
#include "reports/database/columns/column_rules.h"

namespace bb::database_cells {
namespace batting_rules {

// Kinds count from 1 and the arrays from 0: Real (1) is entry 0, Replay (2) entry 1. A kind of 0
// would wrap to a huge index.
std::size_t KindAt(int kind) { return static_cast<std::size_t>(kind - 1); }
Line Both(const PlayerCell& c) { return BothSplits(c.player.SplitBattingLines, c.statSet); }
const BattingExtraLine& Extras(const PlayerCell& c) { return c.player.BattingExtrasByKind[KindAt(c.statSet)]; }
// Reads the replay entry whatever set the report shows, unlike Extras, which follows statSet.
const BattingExtraLine& ReplayExtras(const PlayerCell& c) { return c.player.BattingExtrasByKind[KindAt(kReplayKind)]; }
const PitchingTotalsLine& Totals(const PlayerCell& c) { return c.player.PitchingTotals[KindAt(c.statSet)]; }
const PitchingTotalsLine& ReplayTotals(const PlayerCell& c) { return c.player.PitchingTotals[KindAt(kReplayKind)]; }
// The counters kept beside the lines; a player without an extra record has none.
const PlayerExtraRecord& ExtraOf(const PlayerCell& c) {
  // One shared default record stands in for the missing one. It is static, so the reference
  // returned stays valid after the call.
  static const PlayerExtraRecord kNone{};
  return c.extra != nullptr ? *c.extra : kNone;
}

// ---- Counts over both splits, and the extras line of the set.
enum BothCount { kPa, kAb, kH, k2b, k3b, kHr, kRbi, kBb, kK, kHbp, kIbb, kSh, kSf, kTb };
// The rule's arg is a BothCount value. Total bases has no case of its own and comes out of the
// default branch.
void BothSplitsCount(const PlayerCell& c, std::string& cell) {
  const Line l = Both(c);
  int v = 0;
  switch (c.arg) {
    case kPa: v = PlateAppearancesOf(l); break;
    case kAb: v = l.ab; break;
    case kH: v = l.h; break;
    case k2b: v = l.d; break;
    case k3b: v = l.t; break;
    case kHr: v = l.hr; break;
    case kRbi: v = l.rbi; break;
    case kBb: v = l.bb; break;
    case kK: v = l.k; break;
    case kHbp: v = l.hbp; break;
    case kIbb: v = l.ibb; break;
    case kSh: v = l.sh; break;
    case kSf: v = l.sf; break;
    default: v = TotalBases(l); break;
  }
  Count(v, cell);
}

// The two streaks must stay last: ExtrasCount tests for kCurrentStreak or above to switch to the
// replay line, so a counter added after them would be read from that line too.
enum ExtraCount { kGames, kRuns, kSteals, kCaught, kSlams, kGidp, kCurrentStreak, kLongStreak };
void ExtrasCount(const PlayerCell& c, std::string& cell) {
  // The streaks are kept for the league's own games only.
  const BattingExtraLine& e = c.arg >= kCurrentStreak ? ReplayExtras(c) : Extras(c);
  int v = 0;
  switch (c.arg) {
    case kGames: v = e.GamesPlayed; break;
    case kRuns: v = e.BatterRuns; break;
    case kSteals: v = e.StolenBases; break;
    case kCaught: v = e.CaughtStealing; break;
    case kSlams: v = e.GrandSlams; break;
    case kGidp: v = e.GroundedIntoDoublePlays; break;
    case kCurrentStreak: v = e.CurrentHitStreak; break;
    default: v = e.LongestHitStreak; break;
  }
  Count(v, cell);
}

// ---- Rates over both splits.
enum Rate { kAvg, kObp, kSlg, kOps, kIso, kTotalAverage, kStealPct, kHomeRunPct, kOpsLeft, kOpsRight };
// The rule's arg is a Rate value. All but the last two work on the sum of both splits; those two
// fall to the default branch and take a single split.
void BattingRate(const PlayerCell& c, std::string& cell) {
  const Line l = Both(c);
  const BattingExtraLine& e = Extras(c);
  switch (c.arg) {
    case kAvg: return Masked(Average(l), "#.000", cell);
    case kObp: return Masked(OnBase(l), "#.000", cell);
    case kSlg: return Masked(Slugging(l), "#.000", cell);
    case kOps: return Masked(OnBase(l) + Slugging(l), "#.000", cell);
    case kIso: return Masked(Slugging(l) - Average(l), "#.000", cell);
    // Bases gained over outs made. With 250 total bases, 60 walks, 5 hit by pitch and 15 steals
    // against 500 at-bats, 150 hits, 5 caught and 10 double plays, it is 330 / 365, or .904. Ratio
    // gives 0 when the outs are 0 or less.
    case kTotalAverage: {
      const double up = TotalBases(l) + l.bb + l.hbp + e.StolenBases;
      const double down = static_cast<double>(l.ab) - l.h + e.CaughtStealing + e.GroundedIntoDoublePlays;
      return Masked(Ratio(up, down), "#.000", cell);
    }
    case kStealPct:
      // No steals gives 0 even if he was caught, and the same test keeps the divisor above zero.
      // The result is a fraction, 30 steals and 10 caught being .750, whereas StealsByBase shows a
      // percentage.
      return Masked(e.StolenBases == 0 ? 0 : static_cast<double>(e.StolenBases) / (e.StolenBases + e.CaughtStealing),
                    "#.000", cell);
    // Ten times, not a hundred: 40 home runs in 500 at-bats are 0.8.
    case kHomeRunPct: return Masked(l.ab == 0 ? 0 : 10.0 * l.hr / l.ab, "#0.0", cell);
    default: {
      // Split 1 is the line against left-handers and 2 the one against right-handers, as in
      // BothSplits.
      const Line s = LineOf(BlockLine(c.player.SplitBattingLines, c.arg == kOpsLeft ? 1 : 2, c.statSet));
      return Masked(OnBase(s) + Slugging(s), "#.000", cell);
    }
  }
}

void RunsCreatedPer27(const PlayerCell& c, std::string& cell) {
  // The calculation hands its figures back as text, so the chosen one is parsed to a number again
  // below before this column's mask is applied.
  const ListRunsCreated rc = CalcListBatterRunsCreated(c.player, c.statSet, Both(c).ab);
  // A negative figure has no text: its cell stays empty rather than showing a zero.
  if (Trim(rc.SplitRcText[3]).empty()) return;
  Masked(ParseStatText(rc.SplitRcText[3]), "##.0", cell);
}

// ---- The split families: arg = family * 100 + statistic (family 0 against
// left-handers, 1 against right-handers, 2 as a pinch hitter).
void SplitFamily(const PlayerCell& c, std::string& cell) {
  // An arg of 203 is family 2, statistic 3: triples as a pinch hitter. The hundred leaves room for
  // the twelve statistics, so the two parts cannot overlap.
  const int family = c.arg / 100;
  // The pinch-hitting line holds the league's own games whatever the set.
  const Line l = family == 2 ? LineOf(c.player.PinchBattingLine)
                             : LineOf(BlockLine(c.player.SplitBattingLines, family + 1, c.statSet));
  LineStatText(l, c.arg % 100, "#.000", cell);
}

// ---- Runners in scoring position, two outs, bases loaded (the league's own games).
enum Situation { kAtBats, kHits, kHomers, kDrivenIn, kAverageOf };
// The arg is group * 10 + a Situation value: 21 is group 2, statistic 1, the hits with bases
// loaded. The set is not looked at, so these figures are the same with real statistics.
void Situational(const PlayerCell& c, std::string& cell) {
  const PlayerRecord& r = c.player;
  const int group = c.arg / 10;
  int ab = 0, h = 0, hr = 0, rbi = 0;
  if (group == 0) {
    ab = r.RispAtBats, h = r.RispHits, hr = r.RispHomeRuns, rbi = r.RispRbi;
  } else if (group == 1) {
    ab = r.TwoOutRispAtBats, h = r.TwoOutRispHits, hr = r.TwoOutRispHomeRuns, rbi = r.TwoOutRispRbi;
  } else {
    ab = r.LoadedAtBats, h = r.LoadedHits, hr = r.LoadedHomeRuns, rbi = r.LoadedRbi;
  }
  switch (c.arg % 10) {
    case kAtBats: return Count(ab, cell);
    case kHits: return Count(h, cell);
    case kHomers: return Count(hr, cell);
    case kDrivenIn: return Count(rbi, cell);
    // The average goes through Ratio, so a player without at-bats in the situation shows a zero
    // rate rather than dividing by zero.
    default: return Masked(Ratio(h, ab), "#.000", cell);
  }
}

// ---- Steals by base, shown with replay statistics only: arg = base * 10 + what
// (base 0 second, 1 third, 2 home; what 0 steals, 1 caught, 2 the percentage).
void StealsByBase(const PlayerCell& c, std::string& cell) {
  // The cell is left untouched here, not set to 0, so it stays blank with real statistics.
  if (c.statSet != kReplayKind) return;
  const PlayerRecord& r = c.player;
  const int base = c.arg / 10;
  const int stolen = base == 0 ? r.StealsOfSecond : base == 1 ? r.StealsOfThird : r.StealsOfHome;
  const int caught = base == 0 ? r.CaughtStealingSecond : base == 1 ? r.CaughtStealingThird : r.CaughtStealingHome;
  switch (c.arg % 10) {
    case 0: return Count(stolen, cell);
    case 1: return Count(caught, cell);
    default:
      // 12 steals and 4 caught give 75.0. Without an attempt nothing is written, so an empty cell
      // differs from a true 0, the mark of a runner who was caught each time.
      if (stolen + caught != 0) Masked(100.0 * stolen / (stolen + caught), "##0.0", cell);
  }
}

// ---- Pitcher and catcher counters.
enum Counter {
  // The four pitch counters, from kPitches to kPitchesPerInning, must stay next to each other:
  // PitchCounter tests them as a range to decide which columns show 0 with real statistics.
  kInherited, kInheritedScored, kInheritedPct, kPitches, kStrikePct, kPitchesPerGame, kPitchesPerInning,
  kCatcherSb, kCatcherCs, kCatcherSbPct, kCatcherPickoffs, kPitcherSb, kPitcherCs, kPitcherSbPct, kPitcherPickoffs,
  kRunSupport, kWalksHitsPerInning, kQualityStarts,
};
// The arg is a Counter value. The figures come from three places: the extra record, the player's
// own per-set arrays and his pitching totals.
void PitchCounter(const PlayerCell& c, std::string& cell) {
  const PlayerExtraRecord& x = ExtraOf(c);
  const PlayerRecord& r = c.player;
  // Indexes the arrays that hold one entry per set. The inherited runners and the run support read
  // entry 0 whichever set is shown.
  const std::size_t k = KindAt(c.statSet);
  // The pitch counts are kept for the league's games; with real statistics they show 0.
  const bool pitchColumn = c.arg >= kPitches && c.arg <= kPitchesPerInning;
  if (pitchColumn && c.statSet != kReplayKind) return Count(0, cell);
  switch (c.arg) {
    case kInherited: return Count(x.InheritedRunners[0], cell);
    case kInheritedScored: return Count(x.InheritedRunnersScored[0], cell);
    // Multiplying by 100.0 first keeps the division out of whole numbers: 6 scored of 20 inherited
    // are 30.0. With none inherited, Ratio gives 0.
    case kInheritedPct: return Masked(Ratio(100.0 * x.InheritedRunnersScored[0], x.InheritedRunners[0]), "##0.0", cell);
    case kPitches: return Count(x.PitchesThrown, cell);
    // The record keeps the balls beside the pitches: strikes are the rest.
    case kStrikePct:
      // The field subtracted holds the balls despite its name: 100 pitches with 38 there are 62.0.
      // No pitches gives 0.
      return Masked(Ratio(100.0 * (x.PitchesThrown - x.StrikesThrown), x.PitchesThrown), "##0.0", cell);
    case kPitchesPerGame:
      // Pitches are counted for replay games, so the divisor must be the replay games as well.
      // Without a game pitched the cell stays empty.
      if (ReplayTotals(c).GamesPitched != 0)
        Masked(static_cast<double>(x.PitchesThrown) / ReplayTotals(c).GamesPitched, "##0.0", cell);
      return;
    case kPitchesPerInning:
      // Outs are thirds of an inning, hence the 3: 90 pitches over 18 outs are 15.0 an inning.
      // With no outs the cell stays empty.
      if (ReplayTotals(c).OutsPitched > 0) Masked(3.0 * x.PitchesThrown / ReplayTotals(c).OutsPitched, "##0.0", cell);
      return;
    case kCatcherSb: return Count(r.CatcherStolenBasesAllowed[k], cell);
    case kCatcherCs: return Count(r.CatcherCaughtStealing[k], cell);
    case kCatcherSbPct: {
      const int sb = r.CatcherStolenBasesAllowed[k], cs = r.CatcherCaughtStealing[k];
      // The share of steals that succeeded, so a lower figure favours the catcher: 20 allowed and
      // 10 caught are 66.7. With no steal allowed it is 0, which also avoids dividing by zero when
      // nobody ran.
      return Masked(sb == 0 ? 0 : 100.0 * sb / (sb + cs), "##0.0", cell);
    }
    case kCatcherPickoffs: return Count(x.CatcherPickoffs[k], cell);
    case kPitcherSb: return Count(r.PitcherStolenBasesAllowed[k], cell);
    case kPitcherCs: return Count(r.PitcherCaughtStealing[k], cell);
    case kPitcherSbPct: {
      const int sb = r.PitcherStolenBasesAllowed[k], cs = r.PitcherCaughtStealing[k];
      // Worked out as for the catcher, but from the steals charged to the pitcher.
      return Masked(sb == 0 ? 0 : 100.0 * sb / (sb + cs), "##0.0", cell);
    }
    case kPitcherPickoffs: return Count(Totals(c).Pickoffs, cell);
    case kRunSupport:
      // Runs per nine innings, from outs: 40 runs over 180 outs are 60 innings and 6.00. Fewer
      // than one out gives 0 instead of a division by zero.
      return Masked(x.RunSupportOuts[0] < 1 ? 0 : 9.0 * x.RunSupportRuns[0] / (x.RunSupportOuts[0] / 3.0), "#####0.00",
                    cell);
    // Walks and hits per inning, whatever the name says.
    case kWalksHitsPerInning: {
      const Line l = BothSplits(r.SplitPitchingLines, c.statSet);
      // 45 walks and 135 hits over 360 outs are 180 / 120, or 1.500. Both the line and the outs
      // follow the chosen set, so they belong to the same games.
      return Masked(Ratio(l.bb + l.h, Totals(c).OutsPitched / 3.0), "#####.000", cell);
    }
    default: return Count(c.statSet == kReplayKind ? r.QualityStarts[1] : r.QualityStarts[0], cell);
  }
}

}  // namespace batting_rules

// Registers each name with its function and the arg that tells the function which figure to write.
// The names must be spelled as ColumnName returns them, upper-case and trimmed, or the column
// finds no rule. Assigning through the index replaces an entry already in the table under that
// name.
void AddBattingRules(RuleTable& t) {
  using namespace batting_rules;
  const std::pair<const char*, int> counts[] = {
      {"PLATE APPEARANCES", kPa}, {"AT BATS", kAb},        {"HITS", kH},           {"DOUBLES", k2b},
      {"TRIPLES", k3b},           {"HOME RUNS", kHr},      {"RUNS BATTED IN", kRbi}, {"BASE ON BALLS", kBb},
      {"STRIKEOUTS", kK},         {"HIT BY PITCH", kHbp},  {"INTENTIONAL WALKS", kIbb}, {"SACRIFICE HITS", kSh},
      {"SACRIFICE FLIES", kSf},   {"TOTAL BASES", kTb},
  };
  for (const auto& [name, arg] : counts) t[name] = {BothSplitsCount, arg};
  const std::pair<const char*, int> extras[] = {
      {"GAMES PLAYED", kGames},        {"RUNS", kRuns},
      {"STOLEN BASES", kSteals},       {"CAUGHT STEALING", kCaught},
      {"GRAND SLAMS", kSlams},         {"GROUND INTO DOUBLE PLAY", kGidp},
      {"CURRENT HIT STREAK", kCurrentStreak}, {"LONG HIT STREAK", kLongStreak},
  };
  for (const auto& [name, arg] : extras) t[name] = {ExtrasCount, arg};
  const std::pair<const char*, int> rates[] = {
      {"BATTING AVERAGE", kAvg},      {"ON BASE PCT", kObp},          {"SLUGGING PCT", kSlg},
      {"ON BASE + SLUG", kOps},       {"ISOLATED POWER", kIso},       {"TOTAL AVERAGE", kTotalAverage},
      {"STOLEN BASE PCT", kStealPct}, {"HOME RUN%", kHomeRunPct},     {"ON BASE + SLUG VS L", kOpsLeft},
      {"ON BASE + SLUG VS R", kOpsRight},
  };
  for (const auto& [name, arg] : rates) t[name] = {BattingRate, arg};
  // This rule does not read its arg, so the 0 is a mere filler.
  t["RUNS CREATED/27 OUTS"] = {RunsCreatedPer27, 0};

  // The order is the family number that SplitFamily decodes, and the leading blank joins the tail
  // to the statistic: "HITS VS LEFTY" gets arg 1, "HITS AS PINCH HITTER" 201.
  const char* families[] = {" VS LEFTY", " VS RIGHTY", " AS PINCH HITTER"};
  for (int family = 0; family < 3; ++family)
    for (int stat = 0; stat < kLineStatCount; ++stat)
      t[std::string(LineStatName(stat)) + families[family]] = {SplitFamily, family * 100 + stat};

  // The order must match the groups Situational tests: 0 scoring position, 1 the same with two
  // outs, 2 bases loaded.
  const char* groups[] = {" WITH RISP", " WITH RISP - 2 OUT", " WITH BASES LOADED"};
  // Same order as the Situation values, because the loop index becomes the last digit of the arg:
  // "HOME RUNS WITH RISP - 2 OUT" gets 12.
  const char* situations[] = {"AT BATS", "HITS", "HOME RUNS", "RUNS BATTED IN", "BATTING AVERAGE"};
  for (int group = 0; group < 3; ++group)
    for (int s = 0; s < 5; ++s) t[std::string(situations[s]) + groups[group]] = {Situational, group * 10 + s};

  // The index is the base digit StealsByBase reads, so "CAUGHT STEALING 3RD" gets 11 and "STEALS
  // OF HOME PCT" 22.
  const char* bases[] = {"2ND", "3RD", "HOME"};
  for (int base = 0; base < 3; ++base) {
    // "STEALS OF HOME" and "CAUGHT STEALING HOME" reach these entries because HomeRoadName in the
    // catalogue leaves both out.
    t[std::string("STEALS OF ") + bases[base]] = {StealsByBase, base * 10};
    t[std::string("CAUGHT STEALING ") + bases[base]] = {StealsByBase, base * 10 + 1};
    t[std::string("STEALS OF ") + bases[base] + " PCT"] = {StealsByBase, base * 10 + 2};
  }

  // Each name is paired with its enumerator here, so the order of this list does not matter,
  // unlike that of the Counter values.
  const std::pair<const char*, int> counters[] = {
      {"INHERITED RUNNERS", kInherited},     {"INHERITED RUNNERS SCORED", kInheritedScored},
      {"INHERITED RUNNERS SCORED%", kInheritedPct}, {"PITCHES", kPitches},
      {"STRIKE%", kStrikePct},               {"PITCHES/G", kPitchesPerGame},
      {"PITCHES/IP", kPitchesPerInning},     {"CATCHER SB", kCatcherSb},
      {"CATCHER CS", kCatcherCs},            {"CATCHER SB%", kCatcherSbPct},
      {"CATCHER PICKOFFS", kCatcherPickoffs}, {"PITCHER SB", kPitcherSb},
      {"PITCHER CS", kPitcherCs},            {"PITCHER SB%", kPitcherSbPct},
      {"PITCHER PICKOFFS", kPitcherPickoffs}, {"PITCHER RUN SUPPORT", kRunSupport},
      {"WALKS + HITS/9 INNINGS", kWalksHitsPerInning}, {"QUALITY STARTS", kQualityStarts},
  };
  for (const auto& [name, arg] : counters) t[name] = {PitchCounter, arg};
}

}  // namespace bb::database_cells
