#include "game/cards/card_tables.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "store/league/career_totals.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

using screen::SumLines;
using screen::SumPair;


const PitchingTotalsLine& Totals(const PlayerRecord& r, int kind) { return r.PitchingTotals[At(kind - 1)]; }
const BattingExtraLine& Extras(const PlayerRecord& r, int kind) { return r.BattingExtrasByKind[At(kind - 1)]; }
// Positions lie in blocks of nine, one block per kind: kind 2 at position 6 is element 9 + 5 = 14.
// Both numbers must start from 1.
const FieldingLine& Fielding(const PlayerRecord& r, int kind, int position) {
  return r.FieldingByPosition[At((kind - 1) * 9 + position - 1)];
}

// The player's playoff record less its copy at the first pitch: this playoff game.
StatLine TodayOf(const std::array<StatLine, 2>& now, const std::array<StatLine, 2>& start) {
  return screen::PlayoffLineToday(now, start);
}

// Being static, the blank record outlives the call, so PlayoffOf can hand out a reference whether
// or not the player has a record, and the tables need no null test.
const PlayoffStatsRecord& NoPlayoffRecord() {
  static const PlayoffStatsRecord kNone;
  return kNone;
}
const PlayoffStatsRecord& PlayoffOf(Program& p, const CardSubject& who) {
  const PlayoffStatsRecord* r = GamePlayerPlayoff(p, who.slot, who.index);
  return r != nullptr ? *r : NoPlayoffRecord();
}
const PlayoffStatsRecord& PlayoffStartOf(Program& p, const CardSubject& who) {
  return p.game->PlayerPlayoffStartTable[who.slot][At(who.index)];
}

std::string Rate(double v, const char* pattern) { return FormatNumber(v, pattern); }

// (putouts + assists) / chances, at least one chance, "#.000".
std::string FieldingAverage(const FieldingLine& f) {
  // The floor of 1 keeps a player without chances at .000 instead of dividing by zero. With 40
  // putouts, 9 assists and 1 error the result is 49 / 50 = .980.
  int chances = std::max(1, f.FieldingErrors + f.Putouts + f.Assists);
  return Rate(static_cast<double>(f.Putouts + f.Assists) / chances, "#.000");
}

bool FirstPitcherOfSide(Program& p, const CardSubject& who) {
  return p.game->PitchersUsedList[At(who.slot)][1] == who.index;
}

bool NotCountedYet(const CareerTotals& c, const PlayerRecord& r) { return !c.CoversSeason(r.StatYear); }

}  // namespace

std::string PitcherCareerLine(const CareerTotals& c, const PlayerRecord& r, const CareerLineRules& rules) {
  const PitchingTotalsLine& replay = Totals(r, kReplayKind);
  // With no career games the line is empty, unless the rules let the replay season qualify; that
  // takes at least two replay games.
  if (c.CareerGamesPitched <= 0 && !(rules.replayGamesQualify && replay.GamesPitched > 1)) return std::string();
  // The factor is 1 while the career totals leave out the player's season and 0 once they include
  // it, so the replay figures multiplied by it are neither missed nor added twice.
  const int add = NotCountedYet(c, r) ? 1 : 0;
  const int wins = add * replay.Wins + c.CareerWins;
  const int losses = add * replay.Losses + c.CareerLosses;
  const int saves = add * replay.Saves + c.CareerSaves;
  const int outs = add * replay.OutsPitched + c.CareerOutsPitched;
  // Stands when no outs are recorded, since the formula divides by innings. Otherwise 7 earned
  // runs in 54 outs give 9 * 7 / 18 = 3.5.
  std::string era = "0";
  if (outs > 0) {
    double value = 9.0 * (add * replay.EarnedRuns + c.CareerEarnedRuns) / (outs / 3.0);
    // Rounded to two places, then written as a plain number: 3.50 reads 3.5, 4.00 reads 4.
    era = ShortNumberText(std::atof(FormatNumber(value, "#0.00").c_str()));
    if (rules.zeroBeforePoint && !era.empty() && era[0] == '.') era = "0" + era;
  }
  std::string line = "  Career  " + std::to_string(wins) + "-" + std::to_string(losses) + "  " + era + " ERA";
  if (saves > 0) line += "  " + std::to_string(saves) + " Sv";
  return line;
}

std::string BatterCareerLine(const CareerTotals& c, const PlayerRecord& r) {
  if (c.CareerAtBats <= 0) return std::string();
  const int add = NotCountedYet(c, r) ? 1 : 0;
  const StatLine replay = SumLines(r.SplitBattingLines, kReplayKind);
  // Held as double so that the average is not an integer division: 30 for 100 added to 270 for 900
  // gives 300 / 1000 = .300.
  const double hits = add * replay.BaseHits + c.CareerHits;
  const double atBats = add * replay.AtBats + c.CareerAtBats;
  return "  Career " + Rate(atBats > 0 ? hits / atBats : 0, "#.000") + " Avg" + "  " +
         std::to_string(add * replay.HomeRuns + c.CareerHomeRuns) + " HR" + " " +
         std::to_string(add * replay.RunsBattedIn + c.CareerRbi) + " Rbi";
}

// Returns empty tables when slot and index name no player. Sets 1, 2 and 3 stand for the real
// season, the replay season and this game; in a playoff game sets 2 and 3 of the counting table
// come from the playoff record instead, while set 1 stays with the player's own record.
CardTables PitcherCardTables(Program& p, const CardSubject& who) {
  CardTables t;
  PlayerRecord* r = GamePlayer(p, who.slot, who.index);
  if (r == nullptr) return t;
  const bool playoff = who.playoffGame;
  const PlayoffStatsRecord& po = PlayoffOf(p, who);
  const PlayoffStatsRecord& start = PlayoffStartOf(p, who);
  const bool first = FirstPitcherOfSide(p, who);

  // Counting table.
  t.Header(5, "     G GS    IP   H HR  ER  BB   K");
  for (int set = 1; set <= 3; ++set) {
    std::string row = set == 1 ? " R " : set == 2 ? (playoff ? " P " : " C ") : " G ";
    if (set == 3) row += first ? "  1  1" : "  1  0";
    // Innings of the row's own line: the season's, the playoffs', or this game's.
    int outs = Totals(*r, set).OutsPitched;
    if (playoff && set == 2) outs = po.PlayoffPitchingTotals.OutsPitched;
    // The playoff record runs on from game to game, so this game is what was added since the first
    // pitch: 45 outs now less 27 at the start is 18, or six innings.
    if (playoff && set == 3) outs = po.PlayoffPitchingTotals.OutsPitched - start.PlayoffPitchingTotals.OutsPitched;
    std::string ip = CardColumn(Trim(InningsPitchedText(outs)), 6);
    if (!playoff || set == 1) {
      const StatLine lines = SumLines(r->SplitPitchingLines, set);
      if (set != 3) row += CardColumn(Totals(*r, set).GamesPitched, 3) + CardColumn(Totals(*r, set).GamesStarted, 3);
      row += ip + CardColumn(lines.BaseHits, 4) + CardColumn(lines.HomeRuns, 3) + CardColumn(Totals(*r, set).EarnedRuns, 4) +
             CardColumn(lines.BasesOnBalls, 4) + CardColumn(lines.Strikeouts, 4);
    } else if (set == 2) {
      const StatLine lines = SumPair(po.PlayoffPitchingLines);
      // The record's games are raised by one for the game being played, its starts only if he was
      // his side's first pitcher.
      row += CardColumn(po.PlayoffPitchingTotals.GamesPitched + 1, 3) +
             CardColumn(po.PlayoffPitchingTotals.GamesStarted + (first ? 1 : 0), 3) + ip + CardColumn(lines.BaseHits, 4) +
             CardColumn(lines.HomeRuns, 3) + CardColumn(po.PlayoffPitchingTotals.EarnedRuns, 4) +
             CardColumn(lines.BasesOnBalls, 4) + CardColumn(lines.Strikeouts, 4);
    } else {
      const StatLine today = TodayOf(po.PlayoffPitchingLines, start.PlayoffPitchingLines);
      const int earned = po.PlayoffPitchingTotals.EarnedRuns - start.PlayoffPitchingTotals.EarnedRuns;
      row += ip + CardColumn(today.BaseHits, 4) + CardColumn(today.HomeRuns, 3) + CardColumn(earned, 4) +
             CardColumn(today.BasesOnBalls, 4) + CardColumn(today.Strikeouts, 4);
    }
    // Before his first pitch of the game his career line takes the game row.
    if (set == 3 && who.careerStats && who.career != nullptr && p.game->GamePitchCount[At(who.slot)][At(who.index)] == 0) {
      // The career text replaces the whole row, label included; an empty one leaves the game row
      // in place.
      std::string career = PitcherCareerLine(*who.career, *r, who.careerRules);
      if (!career.empty()) row = career;
    }
    t.Row(5 + set, row);
  }

  // Rate table. In a playoff game the second row is the playoff record's, all of
  // its columns (its W, L, Sv and the outs behind W/9 and K/9 too).
  t.Header(14, "      ERA  W  L Sv   Avg  W/9  K/9");
  for (int set = 1; set <= 2; ++set) {
    const bool playoffRow = playoff && set == 2;
    RateStatContext ctx;
    // The playoff row asks for kind 3 together with this flag. The context is made anew for each
    // row, so a flag set for one cannot reach another.
    ctx.ForcePlayoffStats = playoffRow;
    PitcherRateStats rates = CalcPitcherRateStats(p, who.slot, who.index, playoffRow ? 3 : set, ctx);
    const PitchingTotalsLine& totals = playoffRow ? po.PlayoffPitchingTotals : Totals(*r, set);
    const StatLine lines = playoffRow ? SumPair(po.PlayoffPitchingLines) : SumLines(r->SplitPitchingLines, set);
    std::string row = set == 1 ? " R" : playoffRow ? " P" : " C";
    row += CardColumn(Trim(Rate(rates.EarnedRunAverage, "##0.00")), 7) + CardColumn(totals.Wins, 3) +
           CardColumn(totals.Losses, 3) + CardColumn(totals.Saves, 3) + CardColumn(rates.OppAvgText[3], 6);
    if (totals.OutsPitched > 0) {
      // 27 outs make nine innings: 20 walks in 180 outs give 27 * 20 / 180 = 3.0. Without outs
      // both columns are left off.
      row += CardColumn(Rate(27.0 * lines.BasesOnBalls / totals.OutsPitched, "##0.0"), 5) +
             CardColumn(Rate(27.0 * lines.Strikeouts / totals.OutsPitched, "##0.0"), 5);
    }
    t.Row(14 + set, row);
  }

  // Split rows with his fielding as a pitcher.
  RateStatContext ctx;
  PitcherRateStats real = CalcPitcherRateStats(p, who.slot, who.index, 1, ctx);
  for (int split = 1; split <= 2; ++split) {
    // The split number does double duty: on the left of the row it picks the season of his
    // fielding, on the right the batter's hand. The pitching figures are real-season ones in both
    // rows.
    const FieldingLine& f = split == 2 && playoff ? po.PlayoffFieldingLines[0] : Fielding(*r, split, 1);
    std::string part = split == 1 ? " Fld R " : playoff ? "     P " : "     C ";
    part += CardColumn(FieldingAverage(f), 5);
    std::string row = part + "  " + (split == 1 ? " RvL " : " RvR ") + CardColumn(real.OppAvgText[At(split)], 5);
    const StatLine& line = BlockLine(r->SplitPitchingLines, split, kRealKind);
    // Outs are taken as at-bats less hits: 300 at-bats and 75 hits count as 225 outs, so 25 walks
    // give 3.0 per nine innings.
    const int outs = line.AtBats - line.BaseHits;
    if (outs >= 1) {
      row += CardColumn(Rate(27.0 * line.BasesOnBalls / outs, "##0.0"), 5) +
             CardColumn(Rate(27.0 * line.Strikeouts / outs, "##0.0"), 5);
    }
    t.Row(16 + split, row);
  }
  return t;
}

namespace {

// Values above 999 become 999.9, which still fits the six-wide column they go into.
std::string Rc27(const std::string& text) { return std::atof(text.c_str()) > 999 ? "999.9" : text; }
std::string Ops(const std::string& obp, const std::string& slg) {
  // Adds the two printed figures, so the sum agrees with the columns beside it: .350 and .480 give
  // .830.
  return Rate(std::atof(obp.c_str()) + std::atof(slg.c_str()), "#.000");
}

// Games, at-bats .. walks of one counting row, the wide stolen-base column's extra
// blank, and the steals.
std::string CountingColumns(const StatLine& s, int stolenBases, bool wide) {
  return CardColumn(s.AtBats, 4) + CardColumn(s.BaseHits, 4) + CardColumn(s.Doubles, 3) + CardColumn(s.Triples, 3) +
         CardColumn(s.HomeRuns, 3) + CardColumn(s.RunsBattedIn, 4) + CardColumn(s.BasesOnBalls, 4) + (wide ? " " : "") +
         CardColumn(stolenBases, 3);
}

int PoorPlaysAt(Program& p, const CardSubject& who, int set, int position) {
  const PlayerExtraRecord* x = GamePlayerExtra(p, who.slot, who.index);
  if (x == nullptr || position < 1 || position > 9) return 0;
  return x->PoorPlays[At((set - 1) * 9 + position - 1)];
}

std::string StealPercent(int allowed, int caught) {
  // The share of steal attempts that succeeded against the catcher: 30 allowed and 10 caught give
  // 75.0, and no attempts give 0.
  double pct = allowed + caught > 0 ? 100.0 * allowed / (allowed + caught) : 0;
  return pct >= 100 ? " 100%" : Rate(pct, "##0.0");
}

}  // namespace

CardTables BatterCardTables(Program& p, const CardSubject& who, bool fielder) {
  CardTables t;
  PlayerRecord* r = GamePlayer(p, who.slot, who.index);
  if (r == nullptr) return t;
  const bool playoff = who.playoffGame;
  const PlayoffStatsRecord& po = PlayoffOf(p, who);
  const PlayoffStatsRecord& start = PlayoffStartOf(p, who);
  // A season steal total above 99 needs a third digit, so the header and the season rows are
  // widened together; changing one alone would shift the columns.
  const bool wide = Extras(*r, 1).StolenBases > 99 || Extras(*r, 2).StolenBases > 99;
  const bool playoffWide = po.PlayoffBattingExtras.StolenBases > 99;

  // Counting table.
  t.Header(5, wide ? "     G  AB   H 2B 3B HR Rbi  BB   SB" : "     G  AB   H 2B 3B HR Rbi  BB SB");
  for (int set = 1; set <= 3; ++set) {
    std::string row = set == 1 ? " R " : set == 2 ? (playoff ? " P " : " C ") : " G   1";
    if (!playoff || set == 1) {
      if (set != 3) row += CardColumn(Extras(*r, set).GamesPlayed, 3);
      row += CountingColumns(SumLines(r->SplitBattingLines, set), Extras(*r, set).StolenBases, wide);
    } else if (set == 2) {
      row += CardColumn(po.PlayoffBattingExtras.GamesPlayed + 1, 3) +
             CountingColumns(SumPair(po.PlayoffBattingLines), po.PlayoffBattingExtras.StolenBases, playoffWide);
    } else {
      row += CountingColumns(TodayOf(po.PlayoffBattingLines, start.PlayoffBattingLines),
                             po.PlayoffBattingExtras.StolenBases - start.PlayoffBattingExtras.StolenBases, playoffWide);
    }
    if (set == 3 && who.careerStats && who.career != nullptr) {
      const StatLine game = SumLines(r->SplitBattingLines, kGameKind);
      // The five counts together are his plate appearances. At-bats alone would not do: a walk
      // leaves them at 0, yet the game row must then stay.
      if (game.AtBats + game.BasesOnBalls + game.HitByPitch + game.SacrificeHits + game.SacrificeFlies == 0) {
        std::string career = BatterCareerLine(*who.career, *r);
        if (!career.empty()) row = career;
      }
    }
    t.Row(5 + set, row);
  }

  // Rate table.
  t.Header(14, "       Avg    Ob  Slug   OPS  RC27");
  for (int set = 1; set <= 2; ++set) {
    const bool playoffRow = playoff && set == 2;
    RateStatContext ctx;
    ctx.ForcePlayoffStats = playoffRow;
    BatterRateTexts rates = CalcBatterRateStats(p, who.slot, who.index, playoffRow ? 3 : set, ctx);
    std::string row = set == 1 ? " R " : playoffRow ? " P " : " C ";
    row += CardColumn(rates.SplitAvgText[3], 7) + CardColumn(rates.SplitObpText[3], 6) + CardColumn(rates.SplitSlgText[3], 6) +
           CardColumn(Ops(rates.SplitObpText[3], rates.SplitSlgText[3]), 6) + CardColumn(Rc27(rates.SplitRcText[3]), 6);
    t.Row(14 + set, row);
  }

  // A batter's split rows.
  if (!fielder) {
    RateStatContext ctx;
    BatterRateTexts real = CalcBatterRateStats(p, who.slot, who.index, 1, ctx);
    for (int split = 1; split <= 2; ++split) {
      const std::size_t s = At(split);
      double rc = std::atof(real.SplitRcText[s].c_str());
      std::string rcText = rc > 999 ? "999.9" : Rate(rc, "#####0.0");
      t.Row(16 + split, std::string(split == 1 ? " RvL " : " RvR ") + CardColumn(real.SplitAvgText[s], 5) +
                            CardColumn(real.SplitObpText[s], 6) + CardColumn(real.SplitSlgText[s], 6) +
                            CardColumn(Ops(real.SplitObpText[s], real.SplitSlgText[s]), 6) + CardColumn(rcText, 6));
    }
    return t;
  }

  // A fielder's line at his position.
  const int pos = who.positionNumber;
  // Positions such as 10..12 have no fielding line, so the card stops after the rate table.
  if (pos < 1 || pos > 9) return t;
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  std::string abbreviation = At(pos) < abbreviations.size() ? Trim(abbreviations[At(pos)]) : std::string();
  // Padding in front and keeping the last four characters gives a fixed width: C becomes " C-G"
  // and SS becomes "SS-G".
  std::string first = "   " + abbreviation + "-G";
  t.Header(17, " " + first.substr(first.size() - 4) +
                   (pos == 2 ? " Ast  E Grt PB  SB%  RS   Pct" : " Ast  E  DP Grt  Pr  RS   Pct"));
  const FieldingLine& f = playoff ? po.PlayoffFieldingLines[At(pos - 1)] : Fielding(*r, kReplayKind, pos);
  std::string row = CardColumn(f.GamesAtPosition, 5) + CardColumn(f.Assists, 4) + CardColumn(f.FieldingErrors, 3);
  if (pos == 2) {
    int passed = playoff ? po.PlayoffPassedBalls : r->PassedBalls[1];
    int allowed = playoff ? po.PlayoffCatcherStolenBasesAllowed : r->CatcherStolenBasesAllowed[1];
    int caught = playoff ? po.PlayoffCatcherCaughtStealing : r->CatcherCaughtStealing[1];
    row += CardColumn(f.GreatPlays, 4) + CardColumn(passed, 3) + CardColumn(StealPercent(allowed, caught), 5);
  } else {
    // The playoff record keeps no poor plays by position: the replay season's stand.
    row += CardColumn(f.DoublePlaysTurned, 4) + CardColumn(f.GreatPlays, 4) + CardColumn(PoorPlaysAt(p, who, 2, pos), 4);
  }
  // A playoff game shows a dash for RS; otherwise the score is cut down to a whole number, 7.9
  // reading 7.
  row += playoff ? CardColumn("    -", 4)
                 : CardColumn(static_cast<long long>(std::floor(FindPlayerRS(p, who.slot, who.index, pos))), 4);
  row += CardColumn(FieldingAverage(f), 6);
  t.Row(18, row);
  return t;
}

CardTables CardTablesFor(Program& p, const std::string& kind, int slot, int index, int position,
                         const CareerLineRules& careerRules) {
  const PlayerRecord* r = GamePlayer(p, slot, index);
  if (r == nullptr) return CardTables{};
  CardSubject who;
  who.slot = slot;
  who.index = index;
  who.positionNumber = kind == "PITCHER" ? 1 : position;
  who.playoffGame = screen::PlayoffGame(p);
  who.careerStats = screen::Rules(p).DisplayCareerStats != 0;
  // Both table builders test this pointer before using it, so a null one just leaves the game row
  // as it is.
  who.career = CareerTotalsOf(p, r->PlayerRecordNumber);
  who.careerRules = careerRules;
  return kind == "PITCHER" ? PitcherCardTables(p, who) : BatterCardTables(p, who, kind == "FIELDER");
}

}  // namespace bb
