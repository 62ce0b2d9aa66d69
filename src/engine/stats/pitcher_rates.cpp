/*
 * Turns a pitcher's stored lines into texts of what batters did against him, plus his earned run
 * average and innings. CalcPitcherRateStats checks the place, gathers pointers into the working
 * set and the state of the game, and hands them to ComputePitcherRateStats, which chooses between
 * regular and playoff lines before it sums the splits and formats them. Road figures are derived
 * as the replay season less the home line. The caller's context is shared state: its
 * ForcePlayoffStats flag serves one call and is lowered on every way out.
 */
#include "engine/stats/pitcher_rates.h"

#include <cmath>

#include "program/program.h"
#include "engine/stats/batter_rates.h"
#include "engine/session/game_state.h"
#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "program/working_set.h"

namespace bb {

namespace {

// Hits already count each extra-base hit once, so a double adds 1 more, a triple 2 and a home run
// 3: 10 hits with 2 doubles, 1 triple and 3 home runs give 10 + 2 + 2 + 9 = 23.
double TotalBasesOf(double h, double d, double t, double hr) { return h + d + 2 * t + 3 * hr; }
double TotalBasesOf(const StatLine& s) { return TotalBasesOf(s.BaseHits, s.Doubles, s.Triples, s.HomeRuns); }

std::string Avg(double num, double den) { return RateTextOf(num, den, RateKind::Average); }
std::string Slg(double num, double den) { return RateTextOf(num, den, RateKind::Slugging); }
// On-base against him: hit batsmen count on both sides, sacrifice hits on neither.
std::string ObpOf(const StatLine& s) {
  return Avg(s.BasesOnBalls + s.HitByPitch + s.BaseHits, s.HitByPitch + s.AtBats + s.BasesOnBalls + s.SacrificeFlies);
}


// Sum of two lines as reals (no byte limit on a total).
OpponentTotals SumOf(const StatLine& a, const StatLine& b) {
  // Plate appearances and total bases are not summed here; a caller that needs them derives them
  // from the sums.
  OpponentTotals t, u;
  SetTotals(t, a);
  SetTotals(u, b);
  t.AtBats += u.AtBats;
  t.Hits += u.Hits;
  t.HomeRuns += u.HomeRuns;
  t.Triples += u.Triples;
  t.Doubles += u.Doubles;
  t.Walks += u.Walks;
  t.Strikeouts += u.Strikeouts;
  t.Rbi += u.Rbi;
  t.SacrificeHits += u.SacrificeHits;
  t.SacrificeFlies += u.SacrificeFlies;
  t.HitByPitch += u.HitByPitch;
  return t;
}

void SetLineFigures(const StatLine& s, std::string& avg, std::string& obp, std::string& slg) {
  avg = Avg(s.BaseHits, s.AtBats);
  obp = ObpOf(s);
  slg = Slg(TotalBasesOf(s), s.AtBats);
}

const PitchingTotalsLine& TotalsOfKind(const PlayerRecord& pl, int statSet) {
  // Kinds count from 1 and the array from 0, so statSet must already be within 1..3.
  return pl.PitchingTotals[static_cast<std::size_t>(statSet - 1)];
}

// The few-outs texts (" 0.0" to " 0.2") come from the same outs as every other
// innings text, so a pitcher's shown innings never disagree with his outs.
void InningsText(const PitcherRateSource& src, const RateStatContext& ctx, int statSet, PitcherRateStats& out) {
  static const PlayoffStatsRecord kNoPlayoffs;
  const PlayoffStatsRecord& po = src.Playoff != nullptr ? *src.Playoff : kNoPlayoffs;
  // Set 3 in a playoff game reads the playoff outs, except while box score text is written;
  // ForcePlayoffStats overrides both the set and that exception.
  bool playoffOuts = (statSet == 3 && src.PlayoffGame && !ctx.BoxScoreTextWriting) || ctx.ForcePlayoffStats;
  int outs = playoffOuts ? po.PlayoffPitchingTotals.OutsPitched : TotalsOfKind(*src.Player, statSet).OutsPitched;
  out.StatColumnText = InningsPitchedText(outs);
  if (out.StatColumnText.size() < 4) out.StatColumnText = " " + out.StatColumnText;
}

// Whether the game in progress is a playoff game.
bool PlayoffGameNow(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

}  // namespace

double EarnedRunAverageOf(int earnedRuns, int outs) {
  // Without an out there are no innings to divide by.
  if (outs < 1) return 0;
  double era = earnedRuns * 9.0 / (outs / 3.0);
  // Rounding goes through the text form, so the number equals what is shown: 3 runs in 22 outs
  // give 27 / 7.333 = 3.6818, kept as 3.68.
  if (era > 0) era = ParseStatText(FormatNumber(era, "#0.00"));
  return era;
}

std::string ShortNumberText(double value) {
  double v = std::round(value * 100) / 100;
  // Tested after rounding, so a tiny negative value gives "0" and not a bare minus sign.
  if (v == 0) return "0";
  bool negative = v < 0;
  // Working in whole hundredths avoids binary fractions: 3.05 becomes 305, which splits into 3 and
  // 5.
  long long hundredths = std::llround(std::fabs(v) * 100);
  std::string text = std::to_string(hundredths / 100);
  if (text == "0") text.clear();
  long long frac = hundredths % 100;
  if (frac != 0) {
    std::string digits = std::to_string(frac);
    // The padding zero must come before the trailing zero is dropped: 5 hundredths become "05",
    // while 50 become "5".
    if (frac < 10) digits = "0" + digits;
    if (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return negative ? "-" + text : text;
}

std::string InningsPitchedText(int outs) {
  if (outs < 0) outs = 0;
  int whole = outs / 3;
  int extra = outs - 3 * whole;
  return " " + std::to_string(whole) + "." + std::to_string(extra);
}

PitcherRateStats ComputePitcherRateStats(const PitcherRateSource& src, RateStatContext& ctx) {
  PitcherRateStats out;
  out.FormulaResultText.clear();
  if (src.Player == nullptr) {
    ctx.ForcePlayoffStats = false;
    return out;
  }
  out.Computed = true;
  const PlayerRecord& pl = *src.Player;
  static const PlayoffStatsRecord kNoPlayoffs;
  static const PlayerExtraRecord kNoExtra;
  const PlayoffStatsRecord& po = src.Playoff != nullptr ? *src.Playoff : kNoPlayoffs;
  const PlayerExtraRecord& extra = src.Extra != nullptr ? *src.Extra : kNoExtra;
  // Any kind left outside 1..3 falls back to the real season, which keeps the array indexes below
  // in range.
  int statSet = src.StatSet == 4 ? 1 : src.StatSet;
  if (statSet < 1 || statSet > 3) statSet = 1;

  // Totals of the kind's two split lines, or of the playoff or combined lines.
  OpponentTotals& t = out.Calc;
  t = SumOf(BlockLine(pl.SplitPitchingLines, 1, statSet), BlockLine(pl.SplitPitchingLines, 2, statSet));
  // The choice can only be raised from what the caller passed in, and it is reported back even
  // when the set is not 3 and no playoff line is read.
  bool use = src.UsePlayoffLines;
  if (statSet == 3 && src.GameInProgress && src.PlayoffGame) use = true;
  if (statSet == 3 && po.PlayoffPitchingTotals.GamesPitched >= 1) use = true;
  if (ctx.ForcePlayoffStats) use = true;
  out.UsePlayoffLines = use;
  bool playoffLines = statSet == 3 && (use || ctx.PlayerCardShowing);
  if (playoffLines) t = SumOf(po.PlayoffPitchingLines[0], po.PlayoffPitchingLines[1]);
  // The real season takes its totals from the combined line, replacing the sum of the splits; the
  // split texts still come from the split lines.
  if (statSet == 1) SetTotals(t, pl.CombinedPitchingLine);

  // Must precede the at-bat floor below: a pitcher with 2 walks and no at-bats keeps 2 plate
  // appearances, not 3.
  t.PlateAppearances = t.AtBats + t.HitByPitch + t.Walks + t.SacrificeHits + t.SacrificeFlies;
  t.TotalBases = TotalBasesOf(t.Hits, t.Doubles, t.Triples, t.HomeRuns);
  double onBase = t.Hits + t.Walks + t.HitByPitch;
  // Keeps the share and the overall averages from dividing by zero; with no at-bats the share is 0
  // / 1.
  if (t.AtBats < 1) t.AtBats = 1;
  out.VsLeftShare = BlockLine(pl.SplitPitchingLines, 1, statSet).AtBats / t.AtBats;

  for (int s = 1; s <= 2; ++s) {
    auto i = static_cast<std::size_t>(s);
    const StatLine& line = playoffLines ? po.PlayoffPitchingLines[i - 1] : BlockLine(pl.SplitPitchingLines, s, statSet);
    SetLineFigures(line, out.OppAvgText[i], out.OppObpText[i], out.OppSlgText[i]);
  }
  out.OppAvgText[3] = Avg(t.Hits, t.AtBats);
  // Taking the sacrifice hits back out leaves the same denominator as ObpOf uses for a single
  // line.
  out.OppObpText[3] = Avg(onBase, t.PlateAppearances - t.SacrificeHits);
  out.OppSlgText[3] = Slg(t.TotalBases, t.AtBats);

  const PitchingTotalsLine& totals = TotalsOfKind(pl, statSet);
  out.EarnedRunAverage = EarnedRunAverageOf(totals.EarnedRuns, totals.OutsPitched);
  out.FormulaResultText = ShortNumberText(out.EarnedRunAverage);
  InningsText(src, ctx, statSet, out);

  SetLineFigures(pl.HomePitchingLine, out.HomeAvgText, out.HomeObpText, out.HomeSlgText);
  // The road: the replay season less the home line; hit batsmen count in neither term.
  const StatLine& home = pl.HomePitchingLine;
  // The replay season is summed afresh because the totals above may hold another kind or the
  // playoffs. With 400 at-bats and 100 hits in all, and 210 and 48 at home, the road average is 52
  // / 190.
  OpponentTotals replay =
      SumOf(BlockLine(pl.SplitPitchingLines, 1, kReplayKind), BlockLine(pl.SplitPitchingLines, 2, kReplayKind));
  double ab = replay.AtBats - home.AtBats, h = replay.Hits - home.BaseHits;
  double bb = replay.Walks - home.BasesOnBalls, sf = replay.SacrificeFlies - home.SacrificeFlies;
  double tb = TotalBasesOf(h, replay.Doubles - home.Doubles, replay.Triples - home.Triples,
                           replay.HomeRuns - home.HomeRuns);
  out.RoadAvgText = Avg(h, ab);
  out.RoadSlgText = Slg(tb, ab);
  out.RoadObpText = Avg(h + bb, ab + bb + sf);
  SetLineFigures(extra.DayNightPitchingLines[0], out.DayAvgText, out.DayObpText, out.DaySlgText);
  SetLineFigures(extra.DayNightPitchingLines[1], out.NightAvgText, out.NightObpText, out.NightSlgText);

  // Lowered only now, since both the choice of lines and the innings text read it.
  ctx.ForcePlayoffStats = false;
  return out;
}

PitcherRateStats CalcPitcherRateStats(Program& p, int slot, int rosterIndex, int statSet, RateStatContext& ctx) {
  // Checked before the tables are indexed; a rejected place returns empty figures with Computed
  // false.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) {
    ctx.ForcePlayoffStats = false;
    return {};
  }
  auto s = static_cast<std::size_t>(slot);
  auto r = static_cast<std::size_t>(rosterIndex);
  PitcherRateSource src;
  src.StatSet = statSet;
  src.Player = &p.working->PlayerTable[s][r];
  src.Extra = &p.working->PlayerExtraTable[s][r];
  src.Playoff = &p.working->PlayerPlayoffTable[s][r];
  src.GameInProgress = p.session.GameInProgress == "Y";
  src.PlayoffGame = PlayoffGameNow(p);
  return ComputePitcherRateStats(src, ctx);
}

PitcherRateStats CalcPitcherRateStats(Program& p, int slot, int rosterIndex, int statSet) {
  // A fresh context has every screen flag down, so nothing is forced and no caller's flag changes.
  RateStatContext ctx;
  return CalcPitcherRateStats(p, slot, rosterIndex, statSet, ctx);
}

}  // namespace bb
