/*
 * Finds the formula for a statistic by its name and evaluates it for one player. A static table,
 * built on first use, maps upper-case names to a formula, an argument and a qualifying rule; a
 * StatCatalogue links category numbers to its entries. Facts gathers a player's lines for one
 * statistics set, and Evaluate runs the formula on them and gives 0 for a result that is not
 * finite or not qualified. Several figures where less is better are returned as 1000 minus the
 * figure, so that a better player has the larger value. League averages and run environments are
 * cached in the catalogue object.
 */
#include "reports/custom_leaders/stat_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/stats/award_values.h"
#include "engine/stats/run_environment.h"
#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/leaders/leader_rules.h"

namespace bb {
namespace {

using Facts = CatalogueFacts;
using Formula = double (*)(StatCatalogue&, const Facts&, int);

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Figures of one line.
double Tb(const StatLine& l) { return l.BaseHits + l.Doubles + 2.0 * l.Triples + 3.0 * l.HomeRuns; }
double Avg(const StatLine& l) { return l.AtBats == 0 ? 0 : static_cast<double>(l.BaseHits) / l.AtBats; }
// Sacrifice hits are left out below the line, unlike in LinePa. 150 hits, 60 walks and 5 hit by
// pitch over 500 at-bats, 60 walks, 5 hit by pitch and 5 sacrifice flies are 215 / 570 = .377.
double Obp(const StatLine& l) {
  const double down = static_cast<double>(l.AtBats) + l.BasesOnBalls + l.HitByPitch + l.SacrificeFlies;
  return down == 0 ? 0 : (static_cast<double>(l.BaseHits) + l.BasesOnBalls + l.HitByPitch) / down;
}
// 150 hits with 30 doubles, 5 triples and 20 home runs are 150 + 30 + 10 + 60 = 250 bases, and
// .500 over 500 at-bats.
double Slg(const StatLine& l) { return l.AtBats == 0 ? 0 : Tb(l) / l.AtBats; }
double LinePa(const StatLine& l) {
  return static_cast<double>(l.AtBats) + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies;
}

// The counts of a line by the catalogue's field numbers, so one formula serves a
// whole row of a split group.
enum Field { kAb, kH, k2b, k3b, kHr, kTb, kRbi, kBb, kK, kAvg, kObp, kSlg, kFieldCount };

// A line that can hold negative counts (the road line is the whole season less the
// home line, and the home line holds replay games only).
struct SignedLine {
  // Signed and Minus fill this by position, so a new or moved member must be changed in both lists
  // or counts land in the wrong place without an error.
  double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, hbp = 0, sh = 0, sf = 0;
};
// Converts to double before anything is subtracted, so a difference can go below zero.
SignedLine Signed(const StatLine& l) {
  return {static_cast<double>(l.AtBats), static_cast<double>(l.BaseHits), static_cast<double>(l.Doubles),
          static_cast<double>(l.Triples), static_cast<double>(l.HomeRuns), static_cast<double>(l.BasesOnBalls),
          static_cast<double>(l.Strikeouts), static_cast<double>(l.RunsBattedIn), static_cast<double>(l.HitByPitch),
          static_cast<double>(l.SacrificeHits), static_cast<double>(l.SacrificeFlies)};
}
SignedLine Minus(const SignedLine& a, const SignedLine& b) {
  return {a.ab - b.ab, a.h - b.h, a.d - b.d, a.t - b.t, a.hr - b.hr, a.bb - b.bb,
          a.k - b.k,   a.rbi - b.rbi, a.hbp - b.hbp, a.sh - b.sh, a.sf - b.sf};
}
double FieldOf(const SignedLine& l, int field) {
  // A hit already counts one base, so doubles add one more, triples two and home runs three.
  const double tb = l.h + l.d + 2 * l.t + 3 * l.hr;
  const double obDown = l.ab + l.bb + l.hbp + l.sf;
  switch (field) {
    case kAb: return l.ab;
    case kH: return l.h;
    case k2b: return l.d;
    case k3b: return l.t;
    case kHr: return l.hr;
    case kTb: return tb;
    case kRbi: return l.rbi;
    case kBb: return l.bb;
    case kK: return l.k;
    case kAvg: return l.ab == 0 ? 0 : l.h / l.ab;
    case kObp: return obDown == 0 ? 0 : (l.h + l.bb + l.hbp) / obDown;
    case kSlg: return l.ab == 0 ? 0 : tb / l.ab;
    default: return 0;
  }
}
// Works because the three rates stand last in Field; a count added after them would be rounded
// like an average. Counts get no mask and stay as they are.
const char* MaskOfField(int field) { return field >= kAvg ? "#.000" : nullptr; }

// Rounds to what the mask would show, so two players who both read .300 also compare as equal on a
// board, although one is .3004 and the other .2996.
double Masked(double v, const char* mask) { return mask == nullptr ? v : RoundedByMask(v, mask); }

// The batting split lines by group: 0 versus left, 1 versus right, 2 as pinch
// hitter, 3 at home, 4 on the road.
SignedLine SplitLine(const Facts& f, int group) {
  switch (group) {
    case 0: return Signed(f.left);
    case 1: return Signed(f.right);
    case 2: return Signed(f.r->PinchBattingLine);
    case 3: return Signed(f.r->HomeBattingLine);
    default: return Minus(Signed(f.both), Signed(f.r->HomeBattingLine));
  }
}

// Facts sets kind to 1 or 2, and the per-kind arrays start at 0.
const BattingExtraLine& Extras(const Facts& f) { return f.r->BattingExtrasByKind[U(f.kind - 1)]; }
const PitchingTotalsLine& Totals(const Facts& f) { return f.r->PitchingTotals[U(f.kind - 1)]; }
// True thirds for dividing: 200 outs are 66.67 here, while InningsPitched gives 66.2.
double Innings(const Facts& f) { return Totals(f).OutsPitched / 3.0; }
const FieldingLine& FieldingAt(const Facts& f, int position) {
  return f.r->FieldingByPosition[U(FieldingIndex(f.kind, position))];
}
// A zero denominator gives 0, so a player without chances gets no value instead of an infinite
// one.
double Ratio(double num, double den) { return den == 0 ? 0 : num / den; }

// ---- The formulas. Each takes the argument its table entry gives.

double BattingCount(StatCatalogue&, const Facts& f, int field) { return FieldOf(Signed(f.both), field); }
double BattingRate(StatCatalogue&, const Facts& f, int field) {
  return Masked(FieldOf(Signed(f.both), field), "#.000");
}
// arg = group * 100 + field.
double SplitFigure(StatCatalogue&, const Facts& f, int arg) {
  // 310 is group 3, at home, and field 10, the on-base percentage. Fields must stay below 100 for
  // this split to hold.
  const int field = arg % 100;
  return Masked(FieldOf(SplitLine(f, arg / 100), field), MaskOfField(field));
}

enum ExtraField { kGames, kRuns, kSteals, kCaught, kSlams, kGidp, kCurrentStreak, kLongStreak };
double ExtraCount(StatCatalogue&, const Facts& f, int which) {
  // The streaks come from the replay line whichever statistics set is asked for. The test depends
  // on both streaks standing last in ExtraField.
  const BattingExtraLine& e = which >= kCurrentStreak ? f.r->BattingExtrasByKind[U(kReplayKind - 1)] : Extras(f);
  switch (which) {
    case kGames: return e.GamesPlayed;
    case kRuns: return e.BatterRuns;
    case kSteals: return e.StolenBases;
    case kCaught: return e.CaughtStealing;
    case kSlams: return e.GrandSlams;
    case kGidp: return e.GroundedIntoDoublePlays;
    case kCurrentStreak: return e.CurrentHitStreak;
    default: return e.LongestHitStreak;
  }
}

enum LineField { kIbb, kHbp, kSh, kSf };
double LineCount(const StatLine& l, int which) {
  switch (which) {
    case kIbb: return l.IntentionalWalks;
    case kHbp: return l.HitByPitch;
    case kSh: return l.SacrificeHits;
    default: return l.SacrificeFlies;
  }
}
double BattingLineCount(StatCatalogue&, const Facts& f, int which) { return LineCount(f.both, which); }
double PitchingLineCount(StatCatalogue&, const Facts& f, int which) { return LineCount(f.pitchBoth, which); }

double PlateAppearances(StatCatalogue&, const Facts& f, int) { return f.Pa(); }
double StolenBasePct(StatCatalogue&, const Facts& f, int) {
  const BattingExtraLine& e = Extras(f);
  // Leaves before the division, which would be 0 / 0 for a player who never tried. 30 steals and
  // 10 times caught give 75.
  if (e.StolenBases == 0) return 0;
  return Masked(100.0 * e.StolenBases / (e.StolenBases + e.CaughtStealing), "###");
}
// Subtracts the unrounded rates and rounds once: .500 - .300 = .200.
double IsolatedPower(StatCatalogue&, const Facts& f, int) { return Masked(Slg(f.both) - Avg(f.both), "#.000"); }
double TotalAverage(StatCatalogue&, const Facts& f, int) {
  const BattingExtraLine& e = Extras(f);
  const double down = static_cast<double>(f.both.AtBats) - f.both.BaseHits + e.CaughtStealing + e.GroundedIntoDoublePlays;
  // Outs made can be zero for a player who never failed; he gets 0 instead of a division by zero.
  if (!(down > 0)) return 0;
  // With 250 bases, 60 walks, 5 hit by pitch and 20 steals over 350 outs at bat, 8 caught stealing
  // and 12 double plays, this is 335 / 370 = .905.
  const double up = Tb(f.both) + f.both.BasesOnBalls + f.both.HitByPitch + e.StolenBases;
  return Masked(up / down, "#.000");
}
double RunsCreatedPer27(StatCatalogue&, const Facts& f, int) {
  const ListRunsCreated rc = CalcListBatterRunsCreated(*f.r, f.statSet, f.both.AtBats);
  // The calculation hands its result over as text; strtod reads a text without a number as 0.
  const double v = std::strtod(Trim(rc.SplitRcText[3]).c_str(), nullptr);
  // The formula's own minimum: plate appearances per team game, rounded to one decimal, must reach
  // 3.1. Over 162 games 500 give 30.86 + 0.5, cut to 31, and pass; 490 give 30 and fail. It is
  // slightly looser than Qualify::Pa31, so the table entry has no rule.
  if (static_cast<long long>(0.5 + 10 * f.Pa() / f.teamGames) < 31) return 0;
  return Masked(v, "##0.0");
}
double HomeRunPct(StatCatalogue&, const Facts& f, int) {
  return Masked(100.0 * Ratio(f.both.HomeRuns, f.both.AtBats), "##0.0");
}

// The replay running and situational counts kept in the player record.
enum RecordCount {
  // The order is part of the design: a caught count follows its steals, and at-bats are followed
  // by hits, home runs and runs batted in. BaseStealPct, SituationAverage and the loop in
  // AddBatting reach the neighbours by adding 1 to 3.
  kSteal2, kCaught2, kSteal3, kCaught3, kStealH, kCaughtH, kRispAb, kRispH, kRispHr, kRispRbi, kTwoAb, kTwoH, kTwoHr,
  kTwoRbi, kLoadedAb, kLoadedH, kLoadedHr, kLoadedRbi,
};
double RecordCountOf(const PlayerRecord& r, int which) {
  switch (which) {
    case kSteal2: return r.StealsOfSecond;
    case kCaught2: return r.CaughtStealingSecond;
    case kSteal3: return r.StealsOfThird;
    case kCaught3: return r.CaughtStealingThird;
    case kStealH: return r.StealsOfHome;
    case kCaughtH: return r.CaughtStealingHome;
    case kRispAb: return r.RispAtBats;
    case kRispH: return r.RispHits;
    case kRispHr: return r.RispHomeRuns;
    case kRispRbi: return r.RispRbi;
    case kTwoAb: return r.TwoOutRispAtBats;
    case kTwoH: return r.TwoOutRispHits;
    case kTwoHr: return r.TwoOutRispHomeRuns;
    case kTwoRbi: return r.TwoOutRispRbi;
    case kLoadedAb: return r.LoadedAtBats;
    case kLoadedH: return r.LoadedHits;
    case kLoadedHr: return r.LoadedHomeRuns;
    default: return r.LoadedRbi;
  }
}
double RecordFigure(StatCatalogue&, const Facts& f, int which) { return RecordCountOf(*f.r, which); }
// arg = the steals' count number; the caught count follows it.
double BaseStealPct(StatCatalogue&, const Facts& f, int steals) {
  // For kSteal2 the second lookup is kCaught2. Passing a number that is not a steals count would
  // pair unrelated figures.
  const double s = RecordCountOf(*f.r, steals), c = RecordCountOf(*f.r, steals + 1);
  if (s == 0) return 0;
  return Masked(100 * s / (s + c), "###");
}
// arg = the at-bats' count number; the hits follow it.
double SituationAverage(StatCatalogue&, const Facts& f, int atBats) {
  // For kTwoAb this is kTwoH over kTwoAb; no at-bats give 0.
  return Masked(Ratio(RecordCountOf(*f.r, atBats + 1), RecordCountOf(*f.r, atBats)), "#.000");
}
// arg 0 both, 1 versus left, 2 versus right.
double OnBasePlusSlugging(StatCatalogue&, const Facts& f, int which) {
  // On-base and slugging are added unrounded and rounded once, so the sum can differ by .001 from
  // the two printed figures added together.
  const StatLine& l = which == 0 ? f.both : which == 1 ? f.left : f.right;
  return Masked(Obp(l) + Slg(l), which == 0 ? "##.000" : "#.000");
}

enum PitchField {
  kGp, kGs, kGf, kW, kL, kSv, kSho, kCg, kSvo, kRa, kEr, kWp, kBk, kHolds, kPickoffs,
};
double TotalsCount(StatCatalogue&, const Facts& f, int which) {
  const PitchingTotalsLine& t = Totals(f);
  switch (which) {
    case kGp: return t.GamesPitched;
    case kGs: return t.GamesStarted;
    case kGf: return t.GamesFinished;
    case kW: return t.Wins;
    case kL: return t.Losses;
    case kSv: return t.Saves;
    case kSho: return t.Shutouts;
    case kCg: return t.CompleteGames;
    case kSvo: return t.SaveOpportunities;
    case kRa: return t.PitcherRunsAllowed;
    case kEr: return t.EarnedRuns;
    case kWp: return t.WildPitches;
    case kBk: return t.Balks;
    case kHolds: return t.Holds;
    default: return t.Pickoffs;
  }
}
double InningsPitched(StatCatalogue&, const Facts& f, int) {
  const int outs = Totals(f).OutsPitched;
  // Baseball notation, with the outs left over as tenths: 200 outs are 66 full innings and 2 outs,
  // 66.2. It still sorts correctly, but must not be used for dividing.
  return Masked(outs / 3 + (outs - 3 * (outs / 3)) / 10.0, "##0.0");
}
double EarnedRunAverage(StatCatalogue&, const Facts& f, int) {
  const PitchingTotalsLine& t = Totals(f);
  // 20 earned runs in 180 outs give 3.00 and a returned 997. A pitcher without outs has 0 here and
  // so 1000, the highest value; the Innings rule of the table entry turns that into 0 when his
  // team has games.
  const double era = t.OutsPitched < 1 ? 0 : 9.0 * t.EarnedRuns / Innings(f);
  return 1000 - Masked(era, "##0.00");
}
double WinningPct(StatCatalogue&, const Facts& f, int) {
  const PitchingTotalsLine& t = Totals(f);
  const double decisions = t.Wins + t.Losses;
  // At least a tenth of the team's games must be decisions: 17 over 162 games. Without it a 1-0
  // pitcher would lead with 1.000.
  if (decisions < 0.1 * f.teamGames) return 0;
  return Ratio(t.Wins, decisions);
}
// arg 0 hits, 1 strikeouts, 2 walks, 3 walks and hits; all but strikeouts inverted.
double PerNine(StatCatalogue&, const Facts& f, int which) {
  // Stands in for a third of an inning, so a pitcher without outs does not divide by zero.
  double ip9 = Innings(f);
  if (ip9 == 0) ip9 = 0.3333;
  const StatLine& l = f.pitchBoth;
  const double count = which == 0 ? l.BaseHits : which == 1 ? l.Strikeouts : which == 2 ? l.BasesOnBalls
                                                                                     : l.BasesOnBalls + l.BaseHits;
  // 60 walks in 180 innings are 3.0 and return 997; 150 strikeouts are 7.5 and return as they are.
  // CustomValueText undoes the same inversion by name.
  const double rate = Masked(9 * count / ip9, "#0.0");
  return which == 1 ? rate : 1000 - rate;
}
double QualityStarts(StatCatalogue&, const Facts& f, int) { return f.r->QualityStarts[U(f.kind == 2 ? 1 : 0)]; }
double BlownSaves(StatCatalogue&, const Facts& f, int) {
  const PitchingTotalsLine& t = Totals(f);
  return static_cast<double>(t.SaveOpportunities) - t.Saves;
}
double SavePct(StatCatalogue&, const Facts& f, int) {
  const PitchingTotalsLine& t = Totals(f);
  // Opportunities below the saves are taken as the saves; the record keeps its own.
  const double opportunities = std::max<double>(t.SaveOpportunities, t.Saves);
  // The lines run from the latest limit to the earliest and overwrite each other, so their order
  // matters: 1960 passes the first two and ends at 0.1. In 1995 over 162 games the share is 32.4,
  // so 33 opportunities are needed.
  double share = 0.2;
  if (f.r->StatYear <= 1990) share = 0.15;
  if (f.r->StatYear <= 1970) share = 0.1;
  if (f.r->StatYear <= 1940) share = 0.05;
  if (opportunities < share * f.teamGames) return 0;
  // Zero opportunities get past the test above when the team has no games, so the division needs
  // its own guard.
  return opportunities == 0 ? 0 : 100 * t.Saves / opportunities;
}

// Pitching split groups: arg = line * 100 + field (line 0 both, 1 versus left,
// 2 versus right, 3 at home).
const StatLine& PitchingLineOf(const Facts& f, int line) {
  switch (line) {
    case 0: return f.pitchBoth;
    case 1: return BlockLine(f.r->SplitPitchingLines, 1, f.kind);
    case 2: return BlockLine(f.r->SplitPitchingLines, 2, f.kind);
    default: return f.r->HomePitchingLine;
  }
}
double AllowedCount(StatCatalogue&, const Facts& f, int arg) { return FieldOf(Signed(PitchingLineOf(f, arg / 100)), arg % 100); }
double OpponentRate(StatCatalogue&, const Facts& f, int arg) {
  const double rate = FieldOf(Signed(PitchingLineOf(f, arg / 100)), arg % 100);
  // An average of .245 is returned as 999.755, which ValueFormatModeOf's PITCHAVE names turn back
  // for printing.
  return 1000 - Masked(rate, arg / 100 == 0 ? "###.000" : "#.000");
}

// Fielding: arg = position * 10 + field, position 0 the totals over the nine.
enum FieldingField { kFGames, kFAssists, kFPutouts, kFErrors, kFDp, kFTp, kFGreat, kFPct, kFChances };
double FieldingCount(const FieldingLine& l, int which) {
  switch (which) {
    case kFGames: return l.GamesAtPosition;
    case kFAssists: return l.Assists;
    case kFPutouts: return l.Putouts;
    case kFErrors: return l.FieldingErrors;
    case kFDp: return l.DoublePlaysTurned;
    case kFTp: return l.TriplePlaysTurned;
    case kFGreat: return l.GreatPlays;
    // The percentage and the chances are not stored counts; FieldingFigure works them out before
    // it gets here.
    default: return 0;
  }
}
double FieldingFigure(StatCatalogue&, const Facts& f, int arg) {
  // 61 is position 6 and field 1, the shortstop's assists. The nine fields fit in one digit; an
  // eleventh would run into the position.
  const int position = arg / 10, which = arg % 10;
  if (position == 0) {
    double sum = 0;
    for (int q = 1; q <= 9; ++q) {
      const FieldingLine& l = FieldingAt(f, q);
      sum += which == kFChances ? static_cast<double>(l.Putouts) + l.Assists : FieldingCount(l, which);
    }
    return sum;
  }
  const FieldingLine& l = FieldingAt(f, position);
  const double made = static_cast<double>(l.Putouts) + l.Assists;
  // Chances and percentage come before the plain counts because FieldingCount would answer 0 for
  // both.
  if (which == kFChances) return made + l.FieldingErrors;
  // 400 putouts and assists with 10 errors are 400 / 410 = .976; no chances give 0.
  if (which == kFPct) return Masked(Ratio(made, made + l.FieldingErrors), "#.000");
  return FieldingCount(l, which);
}

// The running game against a catcher (arg 0) or a pitcher (arg 1).
std::pair<double, double> RunningAgainst(const Facts& f, int pitcher) {
  const std::size_t k = U(f.kind - 1);
  if (pitcher == 1) return {static_cast<double>(f.r->PitcherStolenBasesAllowed[k]), static_cast<double>(f.r->PitcherCaughtStealing[k])};
  return {static_cast<double>(f.r->CatcherStolenBasesAllowed[k]), static_cast<double>(f.r->CatcherCaughtStealing[k])};
}
double StolenAgainst(StatCatalogue&, const Facts& f, int pitcher) { return RunningAgainst(f, pitcher).first; }
double CaughtBy(StatCatalogue&, const Facts& f, int pitcher) { return RunningAgainst(f, pitcher).second; }
double StolenAgainstInverted(StatCatalogue&, const Facts& f, int pitcher) {
  const auto [sb, cs] = RunningAgainst(f, pitcher);
  // Nobody ran, so there is nothing to rank; without this the inversion would give 1000 and put an
  // untested player first.
  if (sb + cs == 0) return 0;
  // 30 stolen and 20 caught are 60 percent and return 940, so the better arm has the larger value.
  return 1000 - Masked(100 * sb / (sb + cs), "###.##");
}
double StolenAgainstPct(StatCatalogue&, const Facts& f, int pitcher) {
  const auto [sb, cs] = RunningAgainst(f, pitcher);
  // The same share left as it is, 60.0 for 30 of 50, for the names that ask for the plain
  // percentage.
  return Masked(100 * Ratio(sb, sb + cs), "##0.0");
}
double PassedBalls(StatCatalogue&, const Facts& f, int) { return f.r->PassedBalls[U(f.kind - 1)]; }
double CatcherPickoffs(StatCatalogue&, const Facts& f, int) {
  // Players without a game at position 2, the catcher, and those without a second record have no
  // figure.
  if (FieldingAt(f, 2).GamesAtPosition == 0 || f.x == nullptr) return 0;
  return f.x->CatcherPickoffs[U(f.kind - 1)];
}

// Ratings as stored. arg: 1..9 the range at that position, then the others.
enum Rating {
  // Starts at 10 because 1 to 9 are taken by the positions of the range ratings.
  kCatcherArm = 10, kOutfieldArm, kPivot, kPassedBallRate, kBaseRunning, kBuntSac, kBuntHit, kDurability, kJump,
  kHitAndRun, kPowerLeft, kPowerRight, kFastball, kHoldRunners, kClutchPitching,
};
double RatingOf(StatCatalogue&, const Facts& f, int which) {
  const PlayerRecord& r = *f.r;
  // These ratings carry their value above 100: 137 is returned as 37, and 99 or less counts as no
  // rating.
  auto above99 = [](std::uint8_t v) { return v > 99 ? v - 100.0 : 0.0; };
  if (which >= 1 && which <= 9) return r.FieldingRange[U(which - 1)];
  switch (which) {
    case kCatcherArm: return r.CatcherArm;
    case kOutfieldArm: return r.OutfieldArm;
    case kPivot: return r.DoublePlayPivot;
    case kPassedBallRate: return r.PassedBallRate;
    case kBaseRunning: return r.BaseRunningRating;
    case kBuntSac: return above99(r.BuntSacRating);
    case kBuntHit: return above99(r.BuntHitRating);
    case kDurability: return r.Durability;
    case kJump: return above99(r.StealJumpRating);
    case kHitAndRun: return r.HitAndRunRating;
    case kPowerLeft: return r.PowerRating[0];
    case kPowerRight: return r.PowerRating[1];
    case kFastball: return r.FastballSpeed;
    case kHoldRunners: return r.HoldRunnersRating;
    default: return r.ClutchPitchingRating;
  }
}

// The second player record's counts.
enum ExtraRecordFigure { kInherited, kInheritedScored, kInheritedPct, kRunSupport, kPitches, kStrikePct, kPerGame, kPerInning, kWinStreak, kLossStreak };
double ExtraFigure(StatCatalogue&, const Facts& f, int which) {
  // The second record may be absent, and the pointer is followed right below.
  if (f.x == nullptr) return 0;
  const PlayerExtraRecord& x = *f.x;
  // The per-game and per-inning figures divide by the replay totals whichever statistics set is
  // chosen.
  const PitchingTotalsLine& replay = f.r->PitchingTotals[U(kReplayKind - 1)];
  switch (which) {
    case kInherited: return x.InheritedRunners[0];
    case kInheritedScored: return x.InheritedRunnersScored[0];
    case kInheritedPct: return Masked(100 * Ratio(x.InheritedRunnersScored[0], x.InheritedRunners[0]), "##0.0");
    case kRunSupport:
      if (x.RunSupportOuts[0] < 1) return 0;
      // 40 runs of support over 180 outs are 9 * 40 / 60 = 6.00.
      return Masked(9 * x.RunSupportRuns[0] / (x.RunSupportOuts[0] / 3.0), "#####0.00");
    case kPitches: return x.PitchesThrown;
    case kStrikePct: return Masked(100 * Ratio(static_cast<double>(x.PitchesThrown) - x.StrikesThrown, x.PitchesThrown), "##0.0");
    case kPerGame: return replay.GamesPitched == 0 ? 0 : Masked(static_cast<double>(x.PitchesThrown) / replay.GamesPitched, "##0.0");
    case kPerInning:
      return replay.OutsPitched > 0 ? Masked(3.0 * x.PitchesThrown / replay.OutsPitched, "##0.0") : 0;
    // One signed number holds both streaks: 4 is a winning streak of 4 and a losing streak of 0,
    // and -3 is a losing streak of 3 in the case below.
    case kWinStreak: return x.DecisionStreak > 0 ? x.DecisionStreak : 0;
    default: return x.DecisionStreak < 0 ? -x.DecisionStreak : 0;
  }
}

// The park the league-relative indexes are measured in.
int IndexPark(StatCatalogue& c, const Facts& f, bool pitching) {
  const int team = f.r->PlayerTeamNumber;
  int park = 1;
  const auto& teams = c.program().directory->TeamTable;
  const bool ownPark = pitching ? team > 0 && f.r->StatParkNumber < 81 : team > 0 && team < 81;
  if (ownPark) {
    // -1 is no park, which ParkKnown rejects, so the callers answer 0 instead of reading past the
    // team table.
    if (team >= static_cast<int>(teams.size())) return -1;
    park = teams[U(team)].TeamHomeParkNumber;
  }
  // The real-life set is measured in the park stored with the player's season and overrides the
  // team's home park. The table check above still applies first.
  if (f.statSet == 1) park = f.r->StatParkNumber;
  return park;
}

bool ParkKnown(StatCatalogue& c, int park) {
  // Numbers start at 1, so 0, which an unset home park would give, is refused along with -1 and
  // numbers past the table.
  return park >= 1 && park < static_cast<int>(c.program().catalog->BallparkTable.size());
}

const EraRecord* EraOf(StatCatalogue& c, const PlayerRecord& r) {
  // The range test has to come before the lookup; callers treat a null as no league figures and
  // return 0.
  if (!EraRecordTable::Contains(r.StatLeague, r.StatYear)) return nullptr;
  return &c.program().era->EraTable(r.StatLeague, r.StatYear);
}

// arg 0 Batting Average+, 1 On Base+, 2 Slugging+, 3 On Base + Slugging+.
double BattingIndex(StatCatalogue& c, const Facts& f, int which) {
  const int park = IndexPark(c, f, false);
  if (!ParkKnown(c, park)) return 0;
  double lgAvg = 0, lgObp = 0, lgSlg = 0;
  // The league figures must come from the same set as the player's line: the stored season
  // averages for set 1, the averages of the replayed games of his league side otherwise.
  if (f.statSet == 1) {
    const EraRecord* e = EraOf(c, *f.r);
    if (e == nullptr) return 0;
    lgAvg = e->EraBattingAverage;
    lgObp = e->EraOnBasePercentage;
    lgSlg = e->EraSluggingPercentage;
  } else {
    const LeagueReplayAverages& a = c.ReplayAverages();
    lgAvg = a.LeagueReplayAvg[U(f.leagueSide)];
    lgObp = a.LeagueReplayObp[U(f.leagueSide)];
    lgSlg = a.LeagueReplaySlg[U(f.leagueSide)];
  }
  const StatLine& l = f.both;
  const double ab = l.AtBats;
  // Share of the at-bats against left-handers, used to weight the park's two sets of factors.
  // Without at-bats it is 1, to avoid dividing by zero.
  const double w = ab == 0 ? 1 : f.left.AtBats / ab;
  const ParkRunWeights lw = ParkRunWeightsOf(c.program(), park, 1, f.r->StatYear);
  const ParkRunWeights rw = ParkRunWeightsOf(c.program(), park, 2, f.r->StatYear);
  // With a share of 0.3 and factors of 1.10 and 0.95 the weighted factor is 0.33 + 0.665 = 0.995.
  auto mix = [w](double a, double b) { return w * a + (1 - w) * b; };
  const double fH = mix(lw.Hits, rw.Hits), f2 = mix(lw.Doubles, rw.Doubles), f3 = mix(lw.Triples, rw.Triples),
               fHr = mix(lw.HomeRuns, rw.HomeRuns);
  // Dividing takes the park out: 150 hits with a factor of 1.05 count as 142.9. Walks and hit by
  // pitch are not adjusted.
  const double aH = l.BaseHits / fH;
  const double aAvg = Ratio(aH, ab);
  const double aObp = Ratio(aH + l.BasesOnBalls + l.HitByPitch, ab + l.BasesOnBalls + l.HitByPitch + l.SacrificeFlies);
  // Total bases built as in FieldOf, but with the extra bases of each kind divided by that kind's
  // own factor.
  const double aSlg = Ratio(aH + l.Doubles / f2 + 2 * l.Triples / f3 + 3 * l.HomeRuns / fHr, ab);
  double value = 0, reference = 0;
  switch (which) {
    // 100 is the league's level: an adjusted .300 in a .250 league gives 120.
    case 0: reference = lgAvg; value = 100 * Ratio(aAvg, lgAvg); break;
    case 1: reference = lgObp; value = 100 * Ratio(aObp, lgObp); break;
    case 2: reference = lgSlg; value = 100 * Ratio(aSlg, lgSlg); break;
    default: {
      reference = lgObp + lgSlg;
      // Both averages are divisors in the next line, so one missing is enough to give up, even
      // when their sum is above zero.
      if (lgObp <= 0 || lgSlg <= 0) return 0;
      const double r1 = aObp / lgObp, r2 = aSlg / lgSlg;
      // The player's own on-base and slugging are scaled by powers of their ratio to the league. A
      // ratio of 1.2 gives 1.2^0.74 = 1.14 and one of 0.8 gives 0.8^1.45 = 0.72, so a shortfall
      // weighs more than a surplus. A player exactly at both league averages gets 100.
      value = 100 * (aObp * std::pow(r1, r1 >= 1 ? 0.74 : 1.45) + aSlg * std::pow(r2, r2 >= 1 ? 0.54 : 1.65)) / reference;
    }
  }
  // Written as a negation so that a reference that is not a number is refused too.
  if (!(reference > 0)) return 0;
  // Held at 999 before rounding, so the index stays within the mask's three digits.
  value = Masked(std::min(value, 999.0), "##0");
  return value > 0 ? value : 0;
}

double EarnedRunIndex(StatCatalogue& c, const Facts& f, int) {
  const PitchingTotalsLine& t = Totals(f);
  if (t.OutsPitched <= 0) return 0;
  const int park = IndexPark(c, f, true);
  if (!ParkKnown(c, park)) return 0;
  // The run environment is asked for by the season's league number in set 1, but by the league
  // side, 1 or 2, in the replay set.
  const int league = f.statSet == 1 ? f.r->StatLeague : f.leagueSide;
  double lgEra = 0;
  if (f.statSet == 1) {
    const EraRecord* e = EraOf(c, *f.r);
    if (e == nullptr) return 0;
    lgEra = e->EraEarnedRunAverage;
  } else {
    lgEra = c.ReplayAverages().LeagueReplayEra[U(f.leagueSide)];
  }
  // Stops before the expensive run environment when there is no league average to compare with.
  if (!(lgEra > 0)) return 0;
  const auto [parkRuns, neutralRuns] = c.RunEnvironmentOf(park, f.r->StatYear, league);
  if (!(neutralRuns > 0)) return 0;
  const double era = 9.0 * t.EarnedRuns / Innings(f);
  // Averaging with 1 halves the park's effect. 5.0 runs in the park against 4.5 are a ratio of
  // 1.111, raised to 1.135, and a factor of 1.067.
  const double pf = (std::pow(parkRuns / neutralRuns, 1.2) + 1) / 2;
  const double aEra = era / pf;
  // Turned round so that a lower average is a higher index: 3.00 over 1.067 is 2.81, and in a 4.00
  // league that is 142. An average of zero cannot be divided by and takes 999.
  const double value = aEra == 0 ? 999 : 100 * lgEra / aEra;
  return Masked(value, "##00");
}

// ---- The table by key.

struct KeyTable {
  // Catalogues keep pointers to the entries for their lifetime; a map that moved its entries when
  // growing would be unusable if it were filled later.
  std::unordered_map<std::string, CatalogueEntry> entries;
  // The key must already be in the form CatalogueKey makes, upper case without trailing blanks, or
  // no name will find it. emplace keeps the first entry for a key, so a second Add with the same
  // key is ignored without a word.
  void Add(const std::string& key, Formula formula, int arg = 0, Qualify q = Qualify::None, bool replayOnly = false) {
    entries.emplace(key, CatalogueEntry{formula, arg, q, replayOnly});
  }
};

// Indexed by position less one: "P" is position 1 and "RF" is 9. The fielding and range arguments
// use the same numbers.
const std::array<const char*, 9> kPositionKeys{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

void AddBatting(KeyTable& t) {
  t.Add("GAMES PLAYED", ExtraCount, kGames);
  t.Add("AT BATS", BattingCount, kAb);
  t.Add("HITS", BattingCount, kH);
  t.Add("DOUBLES", BattingCount, k2b);
  t.Add("TRIPLES", BattingCount, k3b);
  t.Add("HOME RUNS", BattingCount, kHr);
  t.Add("RUNS", ExtraCount, kRuns);
  t.Add("RUNS BATTED IN", BattingCount, kRbi);
  t.Add("BASE ON BALLS", BattingCount, kBb);
  t.Add("STRIKEOUTS", BattingCount, kK);
  t.Add("HIT BY PITCH", BattingLineCount, kHbp);
  t.Add("INTENTIONAL WALKS", BattingLineCount, kIbb);
  t.Add("STOLEN BASES", ExtraCount, kSteals);
  t.Add("CAUGHT STEALING", ExtraCount, kCaught);
  t.Add("BATTING AVERAGE", BattingRate, kAvg, Qualify::Pa31);
  t.Add("ON BASE PCT", BattingRate, kObp, Qualify::Pa31);
  t.Add("SLUGGING PCT", BattingRate, kSlg, Qualify::Pa31);
  t.Add("STOLEN BASE PCT", StolenBasePct, 0, Qualify::StealPct);
  t.Add("SACRIFICE HITS", BattingLineCount, kSh);
  t.Add("SACRIFICE FLIES", BattingLineCount, kSf);
  t.Add("GRAND SLAMS", ExtraCount, kSlams);
  t.Add("TOTAL BASES", BattingCount, kTb);
  t.Add("GROUND INTO DOUBLE PLAY", ExtraCount, kGidp);
  t.Add("ISOLATED POWER", IsolatedPower, 0, Qualify::Pa31);
  t.Add("TOTAL AVERAGE", TotalAverage, 0, Qualify::Pa31);
  // No rule here, because the formula tests plate appearances itself.
  t.Add("RUNS CREATED/27 OUTS", RunsCreatedPer27);
  t.Add("HOME RUN%", HomeRunPct, 0, Qualify::Pa31);
  t.Add("PLATE APPEARANCES", PlateAppearances);

  // The index is the field number handed to SplitFigure, so the texts must stand in the order of
  // Field.
  const std::array<const char*, kFieldCount> stems{"AT BATS", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "TOTAL BASES",
                                                   "RUNS BATTED IN", "BASE ON BALLS", "STRIKEOUTS", "BATTING AVERAGE",
                                                   "ON BASE PCT", "SLUGGING PCT"};
  // Likewise in the order of SplitLine's groups, and rateRules follows the same order.
  const std::array<const char*, 5> suffixes{"VS LEFTY", "VS RIGHTY", "AS PINCH HITTER", "AT HOME", "ON ROAD"};
  const std::array<Qualify, 5> rateRules{Qualify::Pa31, Qualify::Pa31, Qualify::None, Qualify::HomePa, Qualify::RoadPa};
  for (int g = 0; g < 5; ++g) {
    for (int field = 0; field < kFieldCount; ++field) {
      // Counts are open to anybody; the rates need a minimum, except for pinch hitters, who would
      // hardly reach one.
      const Qualify q = field >= kAvg ? rateRules[U(g)] : Qualify::None;
      // "HITS AT HOME" is group 3 and field 1, stored as 301. Group 2, the pinch-hitting line, is
      // for the replay set alone.
      t.Add(std::string(stems[U(field)]) + " " + suffixes[U(g)], SplitFigure, g * 100 + field, q, g == 2);
    }
  }

  // The closing true marks the figure as replay only, so Evaluate returns 0 for it in the
  // real-life set.
  t.Add("STEALS OF 2ND", RecordFigure, kSteal2, Qualify::None, true);
  t.Add("CAUGHT STEALING 2ND", RecordFigure, kCaught2, Qualify::None, true);
  t.Add("STEALS OF 2ND PCT", BaseStealPct, kSteal2, Qualify::SecondPct, true);
  t.Add("STEALS OF 3RD", RecordFigure, kSteal3, Qualify::None, true);
  t.Add("CAUGHT STEALING 3RD", RecordFigure, kCaught3, Qualify::None, true);
  t.Add("STEALS OF 3RD PCT", BaseStealPct, kSteal3, Qualify::None, true);
  t.Add("STEALS OF HOME", RecordFigure, kStealH, Qualify::None, true);
  t.Add("CAUGHT STEALING HOME", RecordFigure, kCaughtH, Qualify::None, true);
  t.Add("STEALS OF HOME PCT", BaseStealPct, kStealH, Qualify::None, true);
  t.Add("ON BASE + SLUG", OnBasePlusSlugging, 0, Qualify::Pa31);
  t.Add("ON BASE + SLUG VS L", OnBasePlusSlugging, 1, Qualify::Pa31);
  t.Add("ON BASE + SLUG VS R", OnBasePlusSlugging, 2, Qualify::Pa31);
  const std::array<std::pair<const char*, int>, 3> situations{
      {{"WITH RISP", kRispAb}, {"WITH RISP - 2 OUT", kTwoAb}, {"WITH BASES LOADED", kLoadedAb}}};
  for (const auto& [suffix, first] : situations) {
    const std::string s = suffix;
    // `first` is the at-bats' number and the other counts follow it: "HITS WITH RISP - 2 OUT"
    // becomes kTwoAb + 1, which is kTwoH.
    t.Add("AT BATS " + s, RecordFigure, first);
    t.Add("HITS " + s, RecordFigure, first + 1);
    t.Add("HOME RUNS " + s, RecordFigure, first + 2);
    t.Add("RUNS BATTED IN " + s, RecordFigure, first + 3);
    t.Add("BATTING AVERAGE " + s, SituationAverage, first);
  }
  t.Add("BATTING AVERAGE+", BattingIndex, 0, Qualify::Pa31);
  t.Add("ON BASE+", BattingIndex, 1, Qualify::Pa31);
  t.Add("SLUGGING+", BattingIndex, 2, Qualify::Pa31);
  t.Add("ON BASE + SLUGGING+", BattingIndex, 3, Qualify::Pa31);
  t.Add("CURRENT HIT STREAK", ExtraCount, kCurrentStreak);
  t.Add("LONG HIT STREAK", ExtraCount, kLongStreak);
}

void AddPitching(KeyTable& t) {
  const std::array<std::pair<const char*, int>, 14> counts{{{"GAMES PITCHED", kGp}, {"GAMES STARTED", kGs},
                                                            {"GAMES FINISHED", kGf}, {"WINS", kW}, {"LOSSES", kL},
                                                            {"SAVES", kSv}, {"SHUTOUTS", kSho}, {"COMPLETE GAMES", kCg},
                                                            {"SAVE OPPORTUNITIES", kSvo}, {"RUNS ALLOWED", kRa},
                                                            {"EARNED RUNS", kEr}, {"WILD PITCHES", kWp}, {"BALKS", kBk},
                                                            {"HOLDS", kHolds}}};
  for (const auto& [key, field] : counts) t.Add(key, TotalsCount, field);
  t.Add("PITCHER PICKOFFS", TotalsCount, kPickoffs);
  t.Add("INNINGS PITCHED", InningsPitched);
  t.Add("EARNED RUN AVERAGE", EarnedRunAverage, 0, Qualify::Innings);
  // Has its minimum of decisions in the formula, as SAVE% has its minimum of opportunities.
  t.Add("WINNING PCT", WinningPct);
  t.Add("HITS/9 INNINGS", PerNine, 0, Qualify::Innings);
  t.Add("STRIKEOUTS/9 INNINGS", PerNine, 1, Qualify::Innings);
  t.Add("WALKS/9 INNINGS", PerNine, 2, Qualify::Innings);
  t.Add("WALKS + HITS/9 INNINGS", PerNine, 3, Qualify::Innings);
  t.Add("SACRIFICE HITS ALLOWED", PitchingLineCount, kSh);
  t.Add("SACRIFICE FLIES ALLOWED", PitchingLineCount, kSf);
  t.Add("HIT BY PITCH ALLOWED", PitchingLineCount, kHbp);
  t.Add("INTENTIONAL WALKS ALLOWED", PitchingLineCount, kIbb);
  t.Add("QUALITY STARTS", QualityStarts);
  t.Add("BLOWN SAVES", BlownSaves, 0, Qualify::None, true);
  t.Add("SAVE%", SavePct, 0, Qualify::None, true);
  t.Add("EARNED RUN AVERAGE+", EarnedRunIndex, 0, Qualify::Innings);

  // The allowed counts of the split groups (runs of the split lines have no formula).
  const std::array<std::pair<const char*, int>, 8> allowed{{{"AT BATS", kAb}, {"HITS", kH}, {"DOUBLES", k2b},
                                                            {"TRIPLES", k3b}, {"HOME RUNS", kHr}, {"RUNS BATTED IN", kRbi},
                                                            {"BASE ON BALLS", kBb}, {"STRIKEOUTS", kK}}};
  // In the order of PitchingLineOf's lines, since the index is multiplied into the argument.
  const std::array<const char*, 4> suffixes{"ALLOWED", "ALLOWED VS LEFTY", "ALLOWED VS RIGHTY", "ALLOWED AT HOME"};
  for (int line = 0; line < 4; ++line) {
    for (const auto& [stem, field] : allowed) t.Add(std::string(stem) + " " + suffixes[U(line)], AllowedCount, line * 100 + field);
  }
  t.Add("OPPONENT BATTING AVERAGE ALLOWED", OpponentRate, kAvg, Qualify::Innings);
  t.Add("OPPONENT ON BASE PCT ALLOWED", OpponentRate, kObp, Qualify::Innings);
  t.Add("OPPONENT SLUGGING PCT ALLOWED", OpponentRate, kSlg, Qualify::Innings);
  t.Add("OPPONENT BATTING AVERAGE ALLOWED VS RIGHTY", OpponentRate, 200 + kAvg, Qualify::Innings);
}

void AddFielding(KeyTable& t) {
  // The index is the last digit of the argument, so the order must be that of FieldingField.
  const std::array<const char*, 9> stems{"GAMES/", "ASSISTS/", "PUTOUTS/", "ERRORS/", "DOUBLE PLAYS/", "TRIPLE PLAYS/",
                                         "GREAT PLAYS/", "FIELDING PCT/", "CHANCES/"};
  for (int field = 0; field < 9; ++field) {
    // A percentage cannot be summed over the positions, so it gets no total.
    if (field != kFPct) t.Add(std::string(stems[U(field)]) + "TOTAL", FieldingFigure, field);
    for (int q = 1; q <= 9; ++q) t.Add(std::string(stems[U(field)]) + kPositionKeys[U(q - 1)], FieldingFigure, q * 10 + field);
  }
  // The names table spells the double plays total "Douple Plays/Total"; that number is
  // the double plays total all the same.
  t.Add("DOUPLE PLAYS/TOTAL", FieldingFigure, kFDp);
  for (int q = 1; q <= 9; ++q) t.Add(std::string("RANGE/") + kPositionKeys[U(q - 1)], RatingOf, q);
  t.Add("CATCHER STOLEN BASES", StolenAgainst, 0);
  t.Add("CATCHER CAUGHT STEALING", CaughtBy, 0);
  // The inverted form, which CustomValueText turns back under its SB ALLOWED mode. "CATCHER SB%"
  // below is the plain share and prints as stored; swapping the two formulas would print wrong
  // percentages.
  t.Add("CATCHER STOLEN BASE PCT", StolenAgainstInverted, 0);
  t.Add("PITCHER STOLEN BASES", StolenAgainst, 1);
  t.Add("PITCHER CAUGHT STEALING", CaughtBy, 1);
  t.Add("PITCHER STOLEN BASE PCT", StolenAgainstInverted, 1);
  t.Add("PASSED BALLS", PassedBalls);
  t.Add("CATCHER SB", StolenAgainst, 0);
  t.Add("CATCHER CS", CaughtBy, 0);
  t.Add("CATCHER SB%", StolenAgainstPct, 0);
  t.Add("CATCHER PICKOFFS", CatcherPickoffs);
  t.Add("PITCHER SB", StolenAgainst, 1);
  t.Add("PITCHER CS", CaughtBy, 1);
  t.Add("PITCHER SB%", StolenAgainstPct, 1);
}

void AddRatingsAndExtras(KeyTable& t) {
  const std::array<std::pair<const char*, int>, 15> ratings{{{"CATCHER ARM", kCatcherArm}, {"OUTFIELD ARM", kOutfieldArm},
                                                             {"DOUBLE PLAY PIVOT", kPivot}, {"PASSED BALL RATE", kPassedBallRate},
                                                             {"BASE RUNNING", kBaseRunning}, {"BUNT RATING - SAC", kBuntSac},
                                                             {"BUNT RATING - HIT", kBuntHit}, {"DURABILITY", kDurability},
                                                             {"SB JUMP", kJump}, {"HIT AND RUN", kHitAndRun},
                                                             {"POWER VS LEFTY", kPowerLeft}, {"POWER VS RIGHTY", kPowerRight},
                                                             {"FASTBALL SPEED", kFastball}, {"HOLD RUNNERS RATE", kHoldRunners},
                                                             {"CLUTCH PITCHING", kClutchPitching}}};
  for (const auto& [key, which] : ratings) t.Add(key, RatingOf, which);
  const std::array<std::pair<const char*, int>, 10> extras{{{"INHERITED RUNNERS", kInherited},
                                                            {"INHERITED RUNNERS SCORED", kInheritedScored},
                                                            {"INHERITED RUNNERS SCORED%", kInheritedPct},
                                                            {"PITCHER RUN SUPPORT", kRunSupport}, {"PITCHES", kPitches},
                                                            {"STRIKE%", kStrikePct}, {"PITCHES/G", kPerGame},
                                                            {"PITCHES/IP", kPerInning}, {"PITCHER WIN STREAK", kWinStreak},
                                                            {"PITCHER LOSS STREAK", kLossStreak}}};
  for (const auto& [key, which] : extras) t.Add(key, ExtraFigure, which);
}

const KeyTable& Keys() {
  // Built once, on first use, and never changed, so pointers to its entries stay good for the rest
  // of the program.
  static const KeyTable table = [] {
    KeyTable t;
    AddBatting(t);
    AddPitching(t);
    AddFielding(t);
    AddRatingsAndExtras(t);
    return t;
  }();
  return table;
}

// The numbers of the data screens' real and replay pairs are never evaluated here.
constexpr int kFirstDataScreenNumber = 700;

bool Qualifies(const CatalogueEntry& e, const Facts& f) {
  switch (e.qualify) {
    case Qualify::None: return true;
    // Over 162 team games the limit is 502.2, so 503 plate appearances are needed.
    case Qualify::Pa31: return f.Pa() >= 3.1 * f.teamGames;
    // One plate appearance at home per team game, not 3.1, since the home line holds part of the
    // season.
    case Qualify::HomePa: return LinePa(f.r->HomeBattingLine) >= f.teamGames;
    // The road has no line of its own, so its plate appearances are the season's less those at
    // home.
    case Qualify::RoadPa: return f.Pa() - LinePa(f.r->HomeBattingLine) >= f.teamGames;
    // One inning per team game, 486 outs over 162 games.
    case Qualify::Innings: return Innings(f) >= f.teamGames;
    case Qualify::StealPct: {
      const BattingExtraLine& x = Extras(f);
      // Attempts are counted, not successes: 17 over 162 games, however many were caught.
      return x.StolenBases + x.CaughtStealing >= 0.1 * f.teamGames;
    }
    // Here the steals alone must reach the tenth, unlike the rule for the overall percentage.
    case Qualify::SecondPct: return f.r->StealsOfSecond >= 0.1 * f.teamGames;
  }
  return true;
}

}  // namespace

double CatalogueFacts::Pa() const { return LinePa(both); }

std::string CatalogueKey(const std::string& name) {
  // "Home Runs  " and "HOME RUNS" give the same key; blanks in front are kept and would prevent a
  // match.
  std::string key = TrimRight(name);
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the
  // unsigned char.
  for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return key;
}

// Compares the key as given, so a name has to go through CatalogueKey first.
bool CatalogueHasKey(const std::string& key) { return Keys().entries.count(key) != 0; }

// Looks the names up once, so that Resolve is a plain index for each cell. Names changed
// afterwards are not noticed by an existing catalogue.
StatCatalogue::StatCatalogue(Program& p) : p_(p) {
  const auto& names = p.settings->tables.StatCategoryNames;
  const auto& keys = Keys().entries;
  byNumber_.assign(names.size(), nullptr);
  // Starts at 1 because category 0 means an empty cell; 0 and the data-screen numbers keep their
  // null.
  for (std::size_t n = 1; n < names.size() && n < U(kFirstDataScreenNumber); ++n) {
    auto found = keys.find(CatalogueKey(names[n]));
    if (found != keys.end()) byNumber_[n] = &found->second;
  }
}

// Null stands for a number out of range as well as for a name without a formula, and Evaluate
// accepts it.
const CatalogueEntry* StatCatalogue::Resolve(int category) const {
  if (category < 1 || U(category) >= byNumber_.size()) return nullptr;
  return byNumber_[U(category)];
}

CatalogueFacts StatCatalogue::Facts(int record, int statSet) const {
  CatalogueFacts f;
  // An unlisted number returns the facts unfilled; Evaluate tests the record pointer before it
  // runs a formula.
  if (!IsListedPlayer(p_, record)) return f;
  f.record = record;
  f.r = &ListedPlayer(p_, record);
  f.x = ListedPlayerExtra(p_, record);
  // Anything but 2 counts as the real-life set, the same rule as in CustomReportEligible.
  f.statSet = statSet == 2 ? 2 : 1;
  f.kind = f.statSet;
  const auto& combos = p_.reports->ComboTeamsText;
  // Must be filled before TeamGames is called below, which takes it as an argument.
  if (U(record) < combos.size()) f.combo = combos[U(record)];
  f.left = BlockLine(f.r->SplitBattingLines, 1, f.kind);
  f.right = BlockLine(f.r->SplitBattingLines, 2, f.kind);
  f.both = CombinedLine(f.r->SplitBattingLines, f.kind);
  f.pitchBoth = CombinedLine(f.r->SplitPitchingLines, f.kind);
  f.teamGames = TeamGames(p_, *f.r, f.statSet, f.combo);
  const int team = f.r->PlayerTeamNumber;
  // Teams 41 to 80 and 141 to 180 are league side 2; others, combined entries such as 701
  // included, fall to side 1.
  f.leagueSide = (team >= 41 && team <= 80) || (team >= 141 && team <= 180) ? 2 : 1;
  return f;
}

// The qualifying rule is applied after the formula and replaces the value by 0. That also holds
// for inverted figures: an unqualified pitcher's 997 becomes 0 and drops behind the qualified
// ones.
double StatCatalogue::Evaluate(const CatalogueEntry* e, const CatalogueFacts& f) {
  if (e == nullptr || f.r == nullptr) return 0;
  if (e->replayOnly && f.statSet == 1) return 0;
  const double v = e->formula(*this, f, e->arg);
  // An infinite value would lead a ranking and one that is not a number has no order at all, so
  // both become 0.
  if (!std::isfinite(v)) return 0;
  return Qualifies(*e, f) ? v : 0;
}

double StatCatalogue::FindTestVal(int category, int record, int statSet) {
  // Gathers the facts anew on each call, which suits a single figure; to rank many statistics call
  // Facts once and Evaluate for each, as BuildSubs does.
  return Evaluate(Resolve(category), Facts(record, statSet));
}

const LeagueReplayAverages& StatCatalogue::ReplayAverages() {
  // Goes through the whole league player table, so it is done when a formula first asks and kept.
  // Later changes to the table need a new catalogue to be seen.
  if (!replayAveragesKnown_) {
    replayAverages_ = ComputeLeagueReplayAverages(p_.working->LeaguePlayerTable);
    replayAveragesKnown_ = true;
  }
  return replayAverages_;
}

std::pair<double, double> StatCatalogue::RunEnvironmentOf(int park, int year, int league) {
  // The result depends on these three alone as far as the cache knows; another input to the
  // calculation would have to join the key.
  const auto key = std::make_tuple(park, year, league);
  auto found = runEnv_.find(key);
  if (found != runEnv_.end()) return found->second;
  RunEnvironment env;
  CalcLeagueRunEnvironment(p_, year, league, park, env);
  // Counts the calculations actually made, not the calls answered from the cache.
  ++runEnvComputed_;
  // Stores the pair and returns a copy, the park's runs first and the league's second, the order
  // EarnedRunIndex unpacks them in.
  return runEnv_[key] = {env.ParkRunsPerGame[3], env.LeagueRunsPerGame};
}

}  // namespace bb
