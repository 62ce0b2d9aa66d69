/*
 * Turns a player's counts into three figures: runs created per game by split, replay fielding
 * runs, and one whole-number award value. CalcPitcherValue picks the pitcher's or the batter's
 * formula by position number, scales the result by the team's winning percentage and cuts it down
 * to an integer. The batter's formula calls ReplayFieldingRuns, so the fielding weights reach the
 * award value for the replay season only. The player's records are only read here.
 */
#include "engine/stats/award_values.h"

#include <algorithm>
#include <cmath>

#include "program/program.h"
#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/era_state.h"

namespace bb {

namespace {

BattingCounts SplitCounts(const PlayerRecord& pl, int split, int kind) { return CountsOf(BlockLine(pl.SplitBattingLines, split, kind)); }
BattingCounts BothCounts(const PlayerRecord& pl, int kind) {
  return CountsOf(BlockLine(pl.SplitBattingLines, 1, kind), BlockLine(pl.SplitBattingLines, 2, kind));
}

// Kinds count from 1 (real) and the per-kind arrays from 0, so a kind must be settled as 1 or 2
// before it comes here.
std::size_t KindIndex(int kind) { return static_cast<std::size_t>(kind - 1); }

bool IsOutfield(int position) { return position >= 7 && position <= 9; }

double PitcherPart(Program& p, const AwardValueInputs& in) {
  const PlayerRecord& pl = *in.Player;
  const int kind = in.StatSet;
  const PitchingTotalsLine& pt = pl.PitchingTotals[KindIndex(kind)];
  double outs = pt.OutsPitched;
  // An earned run average with one inning added.
  double e = pt.EarnedRuns * 9.0 / (1 + outs / 3);
  // With 600 outs and 67 earned runs, e is 603 / 201 = 3, which gives 725 / 6, about 120.8 points.
  double v = e == 0 ? 0 : 100 * 7.25 / (3 + e);
  v += outs / 30;
  // A win adds 13.86 points and a loss takes off 4.62, so a 20-10 record is worth 231, usually
  // more than the earned run part.
  v += 1.1 * 6 * (2.1 * pt.Wins - 0.7 * pt.Losses);
  v += 6.0 * pt.Saves;
  v += (BlockLine(pl.SplitPitchingLines, 1, kind).Strikeouts + BlockLine(pl.SplitPitchingLines, 2, kind).Strikeouts) / 20.0;
  v += 1.5 * pt.Shutouts;
  v += 0.5 * (kind == 2 ? pl.QualityStarts[1] : pt.CompleteGames);

  // Stays 0 when the league year is not in the era table or the team number is out of range; the
  // workload reduction below is then skipped.
  double teamGames = 0;
  if (kind == 1) {
    if (EraRecordTable::Contains(pl.StatLeague, pl.StatYear)) teamGames = p.era->EraTable(pl.StatLeague, pl.StatYear).EraSeasonGames;
  } else if (pl.PlayerTeamNumber >= 1 && pl.PlayerTeamNumber <= kTeamNumberCapacity) {
    int team = in.PlayerTeamListEntry.size() > 2 ? 1 : pl.PlayerTeamNumber;
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    teamGames = t.ReplayWins + t.ReplayLosses;
  }
  double innings = outs / 3;
  if (teamGames >= 1 && innings < teamGames) {
    // Innings per team game: 60 innings in 162 games is 0.37 and keeps 0.9 of the value, while 40
    // innings is 0.25 and keeps only 0.1.
    double r = innings / teamGames;
    // The reduction is mildest for a third to a half of an inning per team game.
    v *= r < 0.3 ? 0.1 : r < 0.5 ? 0.9 : r < 0.9 ? 0.8 : 0.85;
  }
  return v * 0.25;
}

double PositionMultiplier(int position) {
  switch (position) {
    case 2: return 1.1;
    case 3: return 0.94;
    case 4: return 0.96;
    case 5: return 0.95;
    case 6: return 1.03;
    case 7: return 0.93;
    case 8: return 0.99;
    case 9: return 0.93;
    case 10: return 0.9;
    default: return 1;
  }
}

// The table ends at position 9, so a designated hitter (10) must not be looked up; BatterPart
// tests the position first.
double RangeWeight(int position) {
  static const double kWeights[10] = {0, 0, 0.8, 0.4, 0.7, 0.5, 1, 0.3, 0.8, 0.3};
  return kWeights[position];
}

double BatterPart(const AwardValueInputs& in) {
  const PlayerRecord& pl = *in.Player;
  const int kind = in.StatSet;
  const BattingCounts c = BothCounts(pl, kind);
  const BattingExtraLine& x = pl.BattingExtrasByKind[KindIndex(kind)];
  double sb = x.StolenBases, cs = x.CaughtStealing, gidp = x.GroundedIntoDoublePlays;
  double singles = c.Hits - c.Doubles - c.Triples - c.HomeRuns;
  double a = c.Hits + c.Walks + c.HitByPitch - cs - gidp;
  double b = 1.125 * singles + 1.69 * c.Doubles + 3.02 * c.Triples + 3.73 * c.HomeRuns +
             0.29 * (c.Walks + c.HitByPitch) + 0.492 * (c.SacrificeHits + c.SacrificeFlies + sb);
  double rc = (a * b - 0.04 * c.Strikeouts) /
              std::max(1.0, c.AtBats + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies);
  // Here the outs are divided by 27.
  double games = std::max(1.0, (c.AtBats - c.Hits + cs + gidp) / 27);
  // Adds twice the per-game rate to the total: 100 runs created over 405 outs (15 games) gives 10
  // * (100 + 13.3), about 1133.
  double v = 10 * (rc + 2 * rc / games);
  const int pos = in.PositionNumber;
  v *= PositionMultiplier(pos);
  if (pos >= 2 && pos <= 9) {
    if (kind == 1) {
      double range = pl.FieldingRange[static_cast<std::size_t>(pos - 1)];
      // A range of 6 leaves the value as it is. A shortstop (weight 1) with range 9 gets (1 + 3 +
      // 19) / 20 = 1.15; at first base (weight 0.4) the same range gives 1.06.
      v *= (1 + (range - 6) * RangeWeight(pos) + 19) / 20;
    } else if (in.Extra != nullptr) {
      // Fielding runs are added for every position he played in the replay, not just the one he is
      // rated at; a position without outs adds 0.
      for (int q = 2; q <= 9; ++q)
        v += ReplayFieldingRuns(pl, *in.Extra, q, in.PositionFieldingRate[static_cast<std::size_t>(q)]);
    }
  }
  return v;
}

// The team's winning percentage against .500, held within five percent either way: 82-80 gives
// about 1.012, but 90-72 would be 1.11 and is cut to 1.05. Team numbers outside the two ranges,
// and teams with fewer than 40 real or 5 replay decisions, give 1.
double WinningFactor(Program& p, const PlayerRecord& pl, int kind) {
  int team = pl.PlayerTeamNumber;
  if (!((team >= 1 && team <= 80) || (team >= 201 && team <= 240))) return 1;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  double f = 1;
  double w = kind == 1 ? t.RealWins : t.ReplayWins;
  double l = kind == 1 ? t.RealLosses : t.ReplayLosses;
  double needed = kind == 1 ? 40 : 5;
  if (w + l >= needed) f = w / (w + l) / 0.5;
  return std::clamp(f, 0.95, 1.05);
}

}  // namespace

ListRunsCreated CalcListBatterRunsCreated(const PlayerRecord& pl, int statSet, double atBats) {
  ListRunsCreated out;
  const int kind = statSet == 2 ? 2 : 1;
  // Keeps the share below from dividing by zero.
  if (atBats < 1) atBats = 1;
  double vsLeft = BlockLine(pl.SplitBattingLines, 1, kind).AtBats / atBats;
  const BattingExtraLine& x = pl.BattingExtrasByKind[KindIndex(kind)];
  for (int s = 1; s <= 3; ++s) {
    const BattingCounts c = s == 3 ? BothCounts(pl, kind) : SplitCounts(pl, s, kind);
    // Steals and double plays are not kept by split, so they are spread by at-bats: with 150 of
    // 600 at-bats against left-handers, 20 steals count as 5 and 15.
    double share = s == 1 ? vsLeft : s == 2 ? 1 - vsLeft : 1;
    RunsCreatedCounts rc;
    static_cast<BattingCounts&>(rc) = c;
    rc.StolenBases = x.StolenBases * share;
    rc.CaughtStealing = x.CaughtStealing * share;
    rc.GroundedIntoDoublePlays = x.GroundedIntoDoublePlays * share;
    double perGame = RunsCreatedPerGame(rc);
    // Rounds to one decimal by way of the text, so that FormulaResult holds the rounded figure;
    // values of 100 or more are left unrounded.
    if (perGame > 0 && perGame < 100) perGame = ParseStatText(FormatNumber(perGame, "###0.0"));
    // Overwritten on each pass, so the figure for both splits together is the one that remains.
    out.FormulaResult = perGame;
    FormatRunsCreatedText(perGame, out.SplitRcText[static_cast<std::size_t>(s)]);
  }
  return out;
}

double ReplayFieldingValue(const PlayerRecord& pl, const PlayerExtraRecord& x, int position) {
  using namespace fielding_weight;
  if (position < 1 || position > 9) return 0;
  auto at = static_cast<std::size_t>(position - 1);  // the replay row
  const FieldingLine& f = pl.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
  double v = kDoublePlays * f.DoublePlaysTurned + kErrors * f.FieldingErrors + kGreatPlays * f.GreatPlays +
             kRangePlays * x.FieldingPlays[at] + kPoorPlays * x.PoorPlays[at];
  if (position == 2) {
    v += kCatcherGroundPlays * x.CatcherPlays[0] + kStolenBasesAllowed * pl.CatcherStolenBasesAllowed[1] +
         kCaughtStealing * pl.CatcherCaughtStealing[1];
  } else {
    v += kPutouts * f.Putouts + kAssists * f.Assists;
  }
  if (IsOutfield(position)) {
    auto of = static_cast<std::size_t>(position - 7);
    // An outfielder's assists were already counted at 0.05 above, so each is worth 0.55 in all.
    v += kOutfieldAssists * f.Assists + kHomeRunsRobbed * x.HomeRunsRobbed[of] + kExtraBasesAllowed * x.OutfieldArmPlays[of];
  }
  return v;
}

int ReplayOutsAt(const PlayerExtraRecord& x, int position) {
  return position >= 1 && position <= 9 ? x.OutsAtPosition[static_cast<std::size_t>(position - 1)] : 0;
}

// The value above what an average fielder would reach in the same outs. A value of 20 in 1000 outs
// against a league rate of 0.015 saves 20 - 15 = 5 runs. Halves round upward, so -2.5 becomes -2.
int ReplayFieldingRuns(const PlayerRecord& pl, const PlayerExtraRecord& x, int position, double positionFieldingRate) {
  if (position < 2 || position > 9) return 0;
  double outs = ReplayOutsAt(x, position);
  if (outs <= 0) return 0;
  double rate = ReplayFieldingValue(pl, x, position) / outs;
  return static_cast<int>(std::floor(outs * (rate - positionFieldingRate) + 0.5));
}

int CalcPitcherValue(Program& p, const AwardValueInputs& in) {
  if (in.Player == nullptr) return 0;
  // Works on a copy so that a stat set other than 2 can be turned into 1; both formulas index
  // arrays by it.
  AwardValueInputs c = in;
  if (c.StatSet != 2) c.StatSet = 1;
  double v = c.PositionNumber == 1 ? PitcherPart(p, c) : BatterPart(c);
  v *= WinningFactor(p, *c.Player, c.StatSet);
  // Written as a negated test so that a value that is not a number also ends as 0, before the cast
  // to int.
  if (!(v > 0)) return 0;
  return static_cast<int>(std::floor(v));
}

}  // namespace bb
