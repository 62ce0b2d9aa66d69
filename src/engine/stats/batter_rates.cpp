/*
 * Builds the batting figures of one roster player as display texts, with shorter routes for
 * callers that need only slugging or on-base plus slugging. CalcBatterRateStats finds the records
 * in the working set and ComputeBatterRateStats does the arithmetic: it settles which lines make
 * the totals, writes the averages, then runs created, then the counts and the situation lines. The
 * totals sit in one struct that RunsCreated rewrites, so the order of these steps matters. The
 * routes also repair damaged day and night lines in the player's extra record, so asking for a
 * rate can change that record.
 */
#include "engine/stats/batter_rates.h"

#include <optional>

#include "program/program.h"
#include "engine/stats/rate_statistics.h"
#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "program/working_set.h"
#include "records/game/stat_line_difference.h"

namespace bb {

namespace {

// Hits already count each extra-base hit once, so only the further bases are added: 10 hits with 2
// doubles, a triple and a homer make 10 + 2 + 2 + 3 = 17.
double TotalBasesOf(const StatLine& s) { return s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns; }

std::string Avg(double num, double den) { return RateTextOf(num, den, RateKind::Average); }
std::string Slg(double num, double den) { return RateTextOf(num, den, RateKind::Slugging); }
// Sacrifice flies count as chances but not as times on base; sacrifice hits appear in neither
// term.
std::string ObpOf(const StatLine& s) {
  return Avg(s.BasesOnBalls + s.HitByPitch + s.BaseHits, s.HitByPitch + s.AtBats + s.BasesOnBalls + s.SacrificeFlies);
}

// A count right-aligned in a width; the combined entries write zero as "0".
std::string CountText(double value, std::size_t width, bool zeroAsDigit = false) {
  long long v = static_cast<long long>(value);
  if (v == 0 && zeroAsDigit) return "0";
  return PadLeft(std::to_string(v), width);
}

StatLine Sum(const StatLine& a, const StatLine& b) {
  StatLine s = a;
  AddStatLine(s, b);
  return s;
}

// The totals a set of lines gives, the eleven counts at once.

bool DecidePlayoffLines(const BatterRateSource& src, const RateStatContext& ctx, int statSet) {
  bool use = false;
  if (ctx.ForcePlayoffStats || (ctx.PlayerCardShowing && statSet == 3) ||
      (statSet == 2 && src.PlayoffGame && ctx.BoxScoreTextWriting) ||
      (statSet == 2 && src.PlayoffGame && ctx.PlayoffGameDisplay)) {
    use = true;
  }
  // The grid shows season figures unless a player card is up over it.
  if (!ctx.PlayerCardShowing && ctx.RosterGridShowing) use = false;
  if (ctx.PlayoffGameDisplay) use = true;
  if (statSet == 3 && src.GameInProgress && src.PlayoffGame) use = true;
  // A player with at least one playoff at-bat or walk is shown by his playoff record in set 3,
  // whatever game is being played.
  if (statSet == 3 && src.Playoff != nullptr) {
    const auto& lines = src.Playoff->PlayoffBattingLines;
    if (lines[0].AtBats + lines[1].AtBats >= 1 || lines[0].BasesOnBalls + lines[1].BasesOnBalls >= 1) use = true;
  }
  // Repeated after the grid test, so that a forced request wins over it.
  if (ctx.ForcePlayoffStats) use = true;
  return use;
}

// Writes the three runs-created texts and leaves them untouched when the roster place or team slot
// is out of range. As a side effect it replaces the batting counts in out.Calc on each pass, so
// afterwards they hold the combined line of the last pass.
void RunsCreated(const BatterRateSource& src, int statSet, BatterRateTexts& out) {
  if (src.RosterIndex < 1 || src.RosterIndex > 100 || (src.TeamSlot != 1 && src.TeamSlot != 2)) return;
  const PlayerRecord& pl = *src.Player;
  if (out.Calc.AtBats < 1) out.Calc.AtBats = 1;
  // Must come before the loop, which overwrites the at-bats this divides by.
  out.VsLeftShare = BlockLine(pl.SplitBattingLines, 1, statSet).AtBats / out.Calc.AtBats;
  static const PlayoffStatsRecord kNoPlayoffs;
  const PlayoffStatsRecord& po = src.Playoff != nullptr ? *src.Playoff : kNoPlayoffs;
  for (int s = 1; s <= 3; ++s) {
    StatLine line;
    double sb = 0, cs = 0, gidp = 0;
    // The playoff set is not split here: all three passes use the same summed line and full
    // steals, so the three texts come out equal.
    if (statSet == 3) {
      line = Sum(po.PlayoffBattingLines[0], po.PlayoffBattingLines[1]);
      sb = po.PlayoffBattingExtras.StolenBases;
      cs = po.PlayoffBattingExtras.CaughtStealing;
      gidp = po.PlayoffBattingExtras.GroundedIntoDoublePlays;
    } else {
      const BattingExtraLine& extra = pl.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)];
      // The extras have no split of their own and are shared out by at-bats: a share of 0.3 puts 3
      // of 10 steals against left-handers and 7 against right-handers.
      double share = s == 1 ? out.VsLeftShare : s == 2 ? 1 - out.VsLeftShare : 1;
      line = s == 3 ? CombinedLine(pl.SplitBattingLines, statSet) : BlockLine(pl.SplitBattingLines, s, statSet);
      sb = extra.StolenBases * share;
      cs = extra.CaughtStealing * share;
      gidp = extra.GroundedIntoDoublePlays * share;
    }
    const RunsCreatedCounts c = RunsCreatedCountsOf(line, sb, cs, gidp);
    SetTotals(out.Calc, line);
    // Only the walks left in the totals lose the intentional ones: 80 walks with 12 intentional
    // leave 68. The runs-created counts were already taken from the full line.
    out.Calc.Walks = line.BasesOnBalls - line.IntentionalWalks;
    FormatRunsCreatedText(RunsCreatedPerGame(c), out.SplitRcText[static_cast<std::size_t>(s)]);
  }
}

}  // namespace

// Resets a line but keeps its intentional walks, which must be saved before the assignment wipes
// them.
void ClearDayLine(StatLine& s) {
  std::uint8_t ibb = s.IntentionalWalks;
  s = StatLine{};
  s.IntentionalWalks = ibb;
}

// A day line past 1000 at-bats is damaged: it is cleared with the day pitching line.
void RepairDayLines(PlayerExtraRecord& extra) {
  // Exactly 1000 at-bats still passes. The change is made in the caller's record, not in a copy.
  if (extra.DayNightBattingLines[0].AtBats <= 1000) return;
  ClearDayLine(extra.DayNightBattingLines[0]);
  ClearDayLine(extra.DayNightPitchingLines[0]);
}

// A night line past 1000 at-bats is damaged: cleared but for its strikeouts and RBI.
void RepairNightLine(StatLine& night) {
  if (night.AtBats <= 1000) return;
  std::int16_t k = night.Strikeouts, rbi = night.RunsBattedIn;
  ClearDayLine(night);
  night.Strikeouts = k;
  night.RunsBattedIn = rbi;
}

// Replaces just the batting counts that CalcTotals inherits; its other members keep their values
// and have to be worked out again by the caller.
void SetTotals(CalcTotals& t, const StatLine& s) { static_cast<BattingCounts&>(t) = CountsOf(s); }

BatterRateTexts ComputeBatterRateStats(BatterRateSource& src, RateStatContext& ctx) {
  BatterRateTexts out;
  if (src.RosterIndex < 1 || src.RosterIndex > 101 || src.Player == nullptr) return out;
  out.Computed = true;
  PlayerRecord& pl = *src.Player;
  // A player without an extra record is rated from a blank one made for the call.
  std::optional<PlayerExtraRecord> noExtra;
  // The optional is declared at function level so that the blank record outlives this line;
  // repairs then fall on the blank and are dropped on return.
  PlayerExtraRecord& extra = src.Extra != nullptr ? *src.Extra : noExtra.emplace();
  static const PlayoffStatsRecord kNoPlayoffs;
  const PlayoffStatsRecord& po = src.Playoff != nullptr ? *src.Playoff : kNoPlayoffs;
  int statSet = src.StatSet >= 1 && src.StatSet <= 3 ? src.StatSet : 1;

  // Has to run before the day line is read for the day texts further down.
  RepairDayLines(extra);

  // Totals of the chosen lines, and the playoff lines where they stand in.
  StatLine kindLine = CombinedLine(pl.SplitBattingLines, statSet);
  // The totals are set in layers, each replacing the one before: the chosen season lines, the
  // playoff lines, the current playoff game, the real season's combined line, and last a forced
  // playoff request. Changing the order changes which source wins.
  SetTotals(out.Calc, kindLine);
  bool usePlayoff = DecidePlayoffLines(src, ctx, statSet);
  StatLine playoffBoth = Sum(po.PlayoffBattingLines[0], po.PlayoffBattingLines[1]);
  if (usePlayoff) SetTotals(out.Calc, playoffBoth);
  if (statSet == 3 && src.PlayoffGame && ctx.PlayoffGameDisplay) {
    // Shows the current game alone by taking off the playoff totals at its start: 12 hits now and
    // 10 then leave 2. Without a snapshot the start is blank and the whole playoff total remains.
    StatLine start;
    if (src.PlayoffAtGameStart != nullptr) {
      start = Sum(src.PlayoffAtGameStart->PlayoffBattingLines[0], src.PlayoffAtGameStart->PlayoffBattingLines[1]);
    }
    SetTotals(out.Calc, StatLineDifference(playoffBoth, start));
  }
  if (statSet == 1) {
    // These eight counts come from the combined line; hit batsmen and sacrifices keep the values
    // set from the lines above.
    const StatLine& c = pl.CombinedBattingLine;
    out.Calc.AtBats = c.AtBats;
    out.Calc.Hits = c.BaseHits;
    out.Calc.Doubles = c.Doubles;
    out.Calc.Triples = c.Triples;
    out.Calc.HomeRuns = c.HomeRuns;
    out.Calc.Walks = c.BasesOnBalls;
    out.Calc.Strikeouts = c.Strikeouts;
    out.Calc.Rbi = c.RunsBattedIn;
  }
  // Repeated because the real season's counts have just overwritten any playoff totals.
  if (ctx.ForcePlayoffStats) SetTotals(out.Calc, playoffBoth);

  CalcTotals& t = out.Calc;
  t.PlateAppearances = t.AtBats + t.HitByPitch + t.Walks + t.SacrificeHits + t.SacrificeFlies;
  t.TotalBases = t.Hits + t.Doubles + 2 * t.Triples + 3 * t.HomeRuns;
  double onBase = t.Hits + t.Walks + t.HitByPitch;
  // Raised to 1 only after plate appearances are summed, so the made-up at-bat is not counted
  // there: no at-bats and 3 walks still give 3 plate appearances.
  if (t.AtBats < 1) t.AtBats = 1;
  out.VsLeftShare = BlockLine(pl.SplitBattingLines, 1, statSet).AtBats / t.AtBats;

  // Averages by split.
  for (int s = 1; s <= 2; ++s) {
    const StatLine* line = &BlockLine(pl.SplitBattingLines, s, statSet);
    // Set 3 reads the playoff record unless a game outside the playoffs is in progress; then the
    // player's own split lines for that set are used.
    if (statSet == 3 && (!src.GameInProgress || src.PlayoffGame)) {
      line = &po.PlayoffBattingLines[static_cast<std::size_t>(s - 1)];
    }
    // The grid takes the season split back, in step with the rule in DecidePlayoffLines.
    if (!ctx.PlayerCardShowing && ctx.RosterGridShowing) line = &BlockLine(pl.SplitBattingLines, s, statSet);
    out.SplitAvgText[static_cast<std::size_t>(s)] = Avg(line->BaseHits, line->AtBats);
  }
  out.SplitAvgText[3] = Avg(t.Hits, t.AtBats);
  if (src.RosterIndex == 101) return out;

  for (int s = 1; s <= 2; ++s) {
    const StatLine& line =
        statSet == 3 ? po.PlayoffBattingLines[static_cast<std::size_t>(s - 1)] : BlockLine(pl.SplitBattingLines, s, statSet);
    out.SplitObpText[static_cast<std::size_t>(s)] = ObpOf(line);
    out.SplitSlgText[static_cast<std::size_t>(s)] = Slg(TotalBasesOf(line), line.AtBats);
  }
  // Sacrifice hits are no chance to reach base.
  double chances = t.PlateAppearances - t.SacrificeHits;
  out.SplitObpText[3] = Avg(chances < 1 ? 0 : onBase, chances);
  out.SplitSlgText[3] = Slg(t.TotalBases, t.AtBats);

  // Comes after the combined averages because it rewrites the totals that t refers to. The home
  // run, RBI and at-bat texts below therefore show the counts it leaves behind.
  RunsCreated(src, statSet, out);
  if (ctx.SplitFiguresOnly) {
    // The short exit repairs the night line as the full path does, so the record ends up the same
    // either way.
    RepairNightLine(extra.DayNightBattingLines[1]);
    return out;
  }

  for (int s = 1; s <= 2; ++s) {
    const StatLine& line = BlockLine(pl.SplitBattingLines, s, statSet);
    auto i = static_cast<std::size_t>(s);
    out.SplitHomeRunsText[i] = CountText(line.HomeRuns, 2);
    out.SplitTriplesText[i] = CountText(line.Triples, 2);
    out.SplitDoublesText[i] = CountText(line.Doubles, 2);
    out.SplitRbiText[i] = CountText(line.RunsBattedIn, 3);
  }
  out.StolenBasesText = CountText(pl.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)].StolenBases, 3);
  out.SplitHomeRunsText[3] = CountText(t.HomeRuns, 2, true);
  out.SplitRbiText[3] = CountText(t.Rbi, 3, true);
  out.SplitAtBatsText[3] = CountText(t.AtBats, 3);

  // The replay season's pinch, clutch and home lines, whatever the set.
  struct Figure {
    const StatLine& line;
    std::string *avg, *obp, *slg;
  };
  const Figure figures[] = {{pl.PinchBattingLine, &out.PinchAvgText, &out.PinchObpText, &out.PinchSlgText},
                            {pl.ClutchBattingLine, &out.ClutchAvgText, &out.ClutchObpText, &out.ClutchSlgText},
                            {pl.HomeBattingLine, &out.HomeAvgText, &out.HomeObpText, &out.HomeSlgText}};
  for (const Figure& f : figures) {
    *f.avg = Avg(f.line.BaseHits, f.line.AtBats);
    *f.obp = ObpOf(f.line);
    *f.slg = Slg(TotalBasesOf(f.line), f.line.AtBats);
  }
  // The road: the replay season less the home line; hit batsmen count in neither term.
  StatLine replay = CombinedLine(pl.SplitBattingLines, kReplayKind);
  const StatLine& home = pl.HomeBattingLine;
  // A season of 150 hits in 500 at-bats with 80 in 250 at home leaves 70 in 250 on the road, an
  // average of .280.
  double ab = replay.AtBats - home.AtBats, h = replay.BaseHits - home.BaseHits, bb = replay.BasesOnBalls - home.BasesOnBalls,
         sf = replay.SacrificeFlies - home.SacrificeFlies;
  double tb = TotalBasesOf(replay) - TotalBasesOf(home);
  out.RoadAvgText = Avg(h, ab);
  out.RoadSlgText = Slg(tb, ab);
  out.RoadObpText = Avg(h + bb, ab + bb + sf);

  const StatLine& day = extra.DayNightBattingLines[0];
  out.DayAvgText = Avg(day.BaseHits, day.AtBats);
  out.DayObpText = ObpOf(day);
  out.DaySlgText = Slg(TotalBasesOf(day), day.AtBats);
  StatLine& night = extra.DayNightBattingLines[1];
  // Must precede the three night texts, which would otherwise be worked out from the damaged
  // counts.
  RepairNightLine(night);
  out.NightAvgText = Avg(night.BaseHits, night.AtBats);
  out.NightObpText = ObpOf(night);
  out.NightSlgText = Slg(TotalBasesOf(night), night.AtBats);
  return out;
}

// Looks up the player's three records and hands them to ComputeBatterRateStats. A slot or roster
// place out of range gives blank texts. The source's playoff-game fields are not filled here and
// keep their defaults.
BatterRateTexts CalcBatterRateStats(Program& p, int teamSlot, int rosterIndex, int statSet, RateStatContext& ctx) {
  BatterRateSource src;
  src.TeamSlot = teamSlot;
  src.RosterIndex = rosterIndex;
  src.StatSet = statSet;
  src.GameInProgress = p.session.GameInProgress == "Y";
  BatterRateTexts out;
  if (teamSlot >= 1 && teamSlot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces) {
    auto s = static_cast<std::size_t>(teamSlot);
    auto r = static_cast<std::size_t>(rosterIndex);
    src.Player = &p.working->PlayerTable[s][r];
    src.Extra = &p.working->PlayerExtraTable[s][r];
    src.Playoff = &p.working->PlayerPlayoffTable[s][r];
    out = ComputeBatterRateStats(src, ctx);
  }
  // A forced playoff request serves one call; it is cleared even when the place was out of range,
  // so the caller must set it again each time.
  ctx.ForcePlayoffStats = false;
  return out;
}

// The figures the team loader weighs: the slugging texts by split and runs created
// per game by split and in all, read back from the texts.
BatterRateStats CalcBatterRateStats(Program& p, int slot, int rosterIndex, int statSet) {
  RateStatContext ctx;
  BatterRateTexts texts = CalcBatterRateStats(p, slot, rosterIndex, statSet, ctx);
  BatterRateStats out;
  for (std::size_t s = 1; s <= 2; ++s) {
    out.SluggingText[s] = texts.SplitSlgText[s];
    // Reading the text back gives the figure as displayed, not the unrounded one.
    out.RunsCreatedPer27[s] = ParseStatText(texts.SplitRcText[s]);
  }
  out.TotalRunsCreatedPer27 = ParseStatText(texts.SplitRcText[3]);
  return out;
}

// A shorter way to the slugging texts for the real and replay sets. It leaves the runs-created
// figures at their defaults, so callers that need them must use CalcBatterRateStats; set 3 goes
// there anyway.
BatterRateStats CalcBatterSluggingTexts(Program& p, int slot, int rosterIndex, int statSet) {
  // The playoff set picks its lines by the game around the player.
  if (statSet == 3) return CalcBatterRateStats(p, slot, rosterIndex, statSet);
  BatterRateStats out;
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return out;
  const auto s = static_cast<std::size_t>(slot);
  const auto r = static_cast<std::size_t>(rosterIndex);
  const PlayerRecord& pl = p.working->PlayerTable[s][r];
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[s][r];
  // Neither repair affects the slugging worked out here; they leave the extra record as the full
  // computation would.
  RepairDayLines(extra);
  const int set = statSet >= 1 && statSet <= 2 ? statSet : 1;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& line = BlockLine(pl.SplitBattingLines, split, set);
    out.SluggingText[static_cast<std::size_t>(split)] = Slg(TotalBasesOf(line), line.AtBats);
  }
  RepairNightLine(extra.DayNightBattingLines[1]);
  return out;
}

// Adds on-base and slugging as read back from their texts, so the sum agrees with the two figures
// on display. Text entries 1..3 become results 0..2.
std::array<double, 3> OpsOf(const BatterRateTexts& s) {
  std::array<double, 3> ops{};
  for (std::size_t i = 1; i <= 3; ++i) ops[i - 1] = ParseStatText(s.SplitObpText[i]) + ParseStatText(s.SplitSlgText[i]);
  return ops;
}

// On-base plus slugging against left-handers, right-handers and in all. The direct path repeats
// the steps of ComputeBatterRateStats without building the other texts, so a change to the totals
// or to the on-base rule there has to be made here as well.
std::array<double, 3> CalcBatterOps(Program& p, int teamSlot, int rosterIndex, int statSet) {
  // The real and replay sets of a roster player read only his own lines; every
  // other case takes the whole computation.
  if (teamSlot < 1 || teamSlot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces ||
      (statSet != 1 && statSet != 2)) {
    RateStatContext ctx;
    return OpsOf(CalcBatterRateStats(p, teamSlot, rosterIndex, statSet, ctx));
  }
  const auto s = static_cast<std::size_t>(teamSlot);
  const auto r = static_cast<std::size_t>(rosterIndex);
  const PlayerRecord& pl = p.working->PlayerTable[s][r];
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[s][r];
  RepairDayLines(extra);
  // The totals as ComputeBatterRateStats takes them for these sets.
  CalcTotals t;
  SetTotals(t, CombinedLine(pl.SplitBattingLines, statSet));
  if (statSet == 1) {
    // Strikeouts and RBI are not copied, since neither figure uses them.
    const StatLine& c = pl.CombinedBattingLine;
    t.AtBats = c.AtBats;
    t.Hits = c.BaseHits;
    t.Doubles = c.Doubles;
    t.Triples = c.Triples;
    t.HomeRuns = c.HomeRuns;
    t.Walks = c.BasesOnBalls;
  }
  t.PlateAppearances = t.AtBats + t.HitByPitch + t.Walks + t.SacrificeHits + t.SacrificeFlies;
  t.TotalBases = t.Hits + t.Doubles + 2 * t.Triples + 3 * t.HomeRuns;
  const double onBase = t.Hits + t.Walks + t.HitByPitch;
  // As in the full computation, this follows the plate-appearance sum, so the raised at-bat is the
  // divisor for slugging only.
  if (t.AtBats < 1) t.AtBats = 1;
  std::array<double, 3> ops{};
  for (int split = 1; split <= 2; ++split) {
    const StatLine& line = BlockLine(pl.SplitBattingLines, split, statSet);
    ops[static_cast<std::size_t>(split - 1)] =
        ParseStatText(ObpOf(line)) + ParseStatText(Slg(TotalBasesOf(line), line.AtBats));
  }
  const double chances = t.PlateAppearances - t.SacrificeHits;
  // Goes through the same texts as the full path, so that both paths add figures rounded alike.
  ops[2] = ParseStatText(Avg(chances < 1 ? 0 : onBase, chances)) + ParseStatText(Slg(t.TotalBases, t.AtBats));
  RepairNightLine(extra.DayNightBattingLines[1]);
  return ops;
}

}  // namespace bb
