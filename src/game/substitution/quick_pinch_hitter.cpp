// The quick pinch hitter window: the batter due up and the bench hitters who could
// bat for him, with their splits and their chances against the key pitcher.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/substitution/quick_window_tools.h"
#include "game/substitution/quick_windows.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Turns the live game into ready-to-show text: the DisplayX functions fill grids and captions from
// the program's tables and leave the drawing to their caller. Bench hitters are first filtered
// through Skipped and Listed, then grouped by batting hand, then given a row each with split texts
// and, when analysis is on, the outcome chances against the key pitcher from quick::ChancesOf.
// That call runs the result picker on the live game and puts back the state it saved, so the
// displays can ask for one matchup after another. The last part lists the fielding side's bullpen
// and the key pitcher's splits.
const char* const kPlayHeaders[] = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "   K%"};

// Gives 0 when the batting place lies outside 1 to 10. Roster slots are counted from 1, so that 0
// matches no player when Skipped compares against it.
int BatterUp(const GameState& g) {
  const int side = g.BattingSide;
  const int place = g.CurrentBattingPlace[side];
  return place >= 1 && place <= 10 ? g.BattingOrder[side][U(place)] : 0;
}

void Colour(Program& p, TextGrid& grid) {
  const TeamRecord& team = SideTeam(p, p.game->BattingSide);
  grid.fixedForeColor = static_cast<std::uint32_t>(team.HomeForeColor);
  grid.fixedBackColor = static_cast<std::uint32_t>(team.HomeBackColor);
}

// True for a man who is already in the game, has appeared in it or is marked unavailable. Several
// records are asked because each covers a different case: a runner on base, the batter due up, a
// place in the order, the current pitcher, or totals already gathered in this game.
bool Skipped(Program& p, int side, int r) {
  const GameState& g = *p.game;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  if (g.LineupSpotCode[side][U(r)] > 0 || g.GamePitchCount[side][U(r)] > 0) return true;
  for (int b = 1; b <= 3; ++b)
    if (g.Runners.RunnerOnBase(b) == r) return true;
  if (BatterUp(g) == r) return true;
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[side][U(place)] == r) return true;
  // Looks at the latest entry of the used pitchers alone. The range test keeps a count of 0, or
  // one above the table's limit, from being used as an index.
  const int used = g.PitchersUsedCount[side];
  if (p.working->PlayerUnavailable[side][U(r)] == 1) return true;
  if (used >= 1 && used <= kMaxPitchersUsed && g.PitchersUsedList[side][U(used)] == r) return true;
  if (g.PlayerAtPosition[side][1] == r) return true;
  // Kinds are numbered from 1 and these arrays from 0, hence the minus one. kGameKind picks the
  // line whose non-zero totals here mean he has already played.
  const PitchingTotalsLine& today = rec.PitchingTotals[kGameKind - 1];
  return today.BattersFaced > 0 || today.GamesPitched != 0 || rec.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0;
}

// With includePitchers set, everyone Skipped lets through is listed. Otherwise a man counts as a
// pitcher when he pitched in more games than he batted in, or pitched and has no games at
// positions 2 to 9. So 30 games pitched and 20 batted drops him, while 2 pitched, 90 batted and 80
// at shortstop keeps him. A man with no record at all stays listed.
bool Listed(Program& p, int side, int r, bool includePitchers) {
  if (Skipped(p, side, r)) return false;
  if (includePitchers) return true;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const int pitched = rec.PitchingTotals[kRealKind - 1].GamesPitched;
  if (rec.PitchingTotals[kGameKind - 1].OutsPitched > 0) return false;
  if (rec.BattingExtrasByKind[kRealKind - 1].GamesPlayed < pitched) return false;
  bool fielded = false;
  for (int pos = 2; pos <= 9; ++pos) fielded = fielded || quick::RealGamesAt(rec, pos) > 0;
  return !(pitched > 0 && !fielded);
}

// Adds the two printed texts rather than the underlying rates, so the sum agrees with the columns
// beside it: .350 and .480 make .830. Text that does not begin with a number counts as 0 in atof.
std::string Ops(const std::string& obp, const std::string& slg, const char* tail) {
  return FormatNumber(std::atof(obp.c_str()) + std::atof(slg.c_str()), "#.000") + tail;
}

}  // namespace

BatterPanelView DisplayBatter(Program& p, const PinchHitterRequest& req) {
  BatterPanelView v;
  GameState& g = *p.game;
  const int side = g.BattingSide;
  const int batter = BatterUp(g);
  RateStatContext ctx;
  const BatterRateTexts s = CalcBatterRateStats(p, side, batter, quick::StatSet(p), ctx);
  const PlayerRecord& rec = SidePlayer(p, side, batter);
  v.frameCaption = Trim(rec.FirstName) + " " + TrimRight(rec.LastName) + " (" + std::string(1, rec.Bats) + ")";
  v.splits.Reset(4, 5);
  v.splits.cells[0] = {TrimRight(rec.FirstName) + " " + Trim(rec.LastName), "  Avg", "   Ob", " Slug", "  Ops"};
  static const char* const kRows[] = {"", "vs Lefty", "vs Righty", "Total"};
  // The split texts are indexed 1 against left-handers, 2 against right-handers and 3 for the
  // total, matching kRows.
  for (int k = 1; k <= 3; ++k)
    v.splits.cells[U(k)] = {kRows[k], s.SplitAvgText[U(k)], s.SplitObpText[U(k)], s.SplitSlgText[U(k)],
                            Ops(s.SplitObpText[U(k)], s.SplitSlgText[U(k)], " ")};
  Colour(p, v.splits);
  Colour(p, v.chances);
  quick::Chances c;
  // Without analysis the picker is not run at all. With it on, a key pitcher of 0 comes back as
  // noMatchup, and both cases end as dashes below.
  if (req.analysisOn) c = quick::ChancesOf(p, side, batter, g.FieldingSide, req.keyPitcher);
  v.vsKeyPitcherLabel = "Vs " + (req.keyPitcher > 0 ? Trim(SidePlayer(p, g.FieldingSide, req.keyPitcher).LastName) : "");
  const int columns = req.display == 0 ? 6 : 4;
  v.chances.Reset(2, columns);
  double averages[4];
  // Worked out even when there is no matchup, since the dashes then hide the result. The divisor
  // leaves out walks and hit batsmen: a HitRate of 230 with 80 walks and 10 hit batsmen gives 230
  // / 910, an average of .253.
  quick::Averages(c.rates, averages);
  const OutcomeRates& r = c.rates;
  const double rates[] = {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.StrikeoutRate};
  static const char* const kAverageHeaders[] = {"    Avg", " OB%", "  Slug", "  OPS"};
  for (int k = 0; k < columns; ++k) {
    // The column widths are meant for a window 16635 wide and shrink or grow with it: at 11090,
    // two thirds of that, 560 becomes 373.
    v.chances.columnWidths[U(k)] =
        static_cast<int>(std::lround(req.windowWidth / 16635.0 * (req.display == 0 ? 560 : 575)));
    v.chances.Cell(0, k) = req.display == 0 ? kPlayHeaders[k] : kAverageHeaders[k];
    if (!req.analysisOn || c.noMatchup) v.chances.Cell(1, k) = std::string(27, '-');
    else if (req.display == 0) v.chances.Cell(1, k) = FormatNumber(rates[k] / 10, k == 0 ? "##0.0" : "###.0");
    else v.chances.Cell(1, k) = FormatNumber(averages[k], k == 3 ? "##.000" : "#.000");
  }
  return v;
}

PinchHitterView DisplayPinchHitters(Program& p, const PinchHitterRequest& req) {
  PinchHitterView v;
  GameState& g = *p.game;
  const int side = g.BattingSide;
  const int team = SideTeamNumber(p, side);
  for (int r = 1; r <= kRosterSize; ++r) {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    // The team number is checked first because a roster slot may hold a player who does not belong
    // to this side's team.
    if (rec.PlayerTeamNumber != team || !Listed(p, side, r, req.includePitchers)) continue;
    // Groups are 1 left, 2 right and 3 switch, the same order as kTitles. Any code other than R or
    // S falls into the left-handed group.
    v.candidates[rec.Bats == 'R' ? 2 : rec.Bats == 'S' ? 3 : 1].push_back(r);
  }
  static const char* const kTitles[] = {"", "Left Handed Hitters", "Right Handed Hitters", "Switch Hitters"};
  static const char* const kHeaders[] = {"",      "",      "Pos",    " AB",   "  Avg",  "   Ob",  " Slug", "  Ops", " Avg/L",
                                         "  Ob/L", "Slg/L", " Ops/L", " Avg/R", "  Ob/R", "Slg/R", "Ops/R", "Bunt",  " H&R"};
  static const char* const kChanceHeaders0[] = {" Hit%", "2B%", " 3B%", "HR%", "BB%", "  K%"};
  static const char* const kChanceHeaders1[] = {"   Avg", " OB%", " Slug", " OPS"};
  const bool hidden = quick::HideRealStats(p);
  // Eighteen fixed columns, then six play chances or four averages, then the run chance: 18 + 6 +
  // 1 = 25 or 18 + 4 + 1 = 23.
  const int columns = req.display == 0 ? 25 : 23;
  for (int hand = 1; hand <= 3; ++hand) {
    TextGrid& grid = v.grid[U(hand)];
    grid.Reset(2, columns);
    grid.rowHeights[1] = 1;
    Colour(p, grid);
    for (int c = 0; c <= 17; ++c) {
      grid.Cell(0, c) = kHeaders[c];
      // Column 0 holds the roster slot number and has no width, so a row can be traced back to its
      // player without showing the number.
      grid.columnWidths[U(c)] = c == 0 ? 0 : c == 1 ? 1900 : c == 2 ? 400 : c == 3 ? 410 : c <= 15 ? 652 : 520;
    }
    // Has to follow the loop above, which writes an empty header into this cell.
    grid.Cell(0, 1) = kTitles[hand];
    const int chanceColumns = req.display == 0 ? 6 : 4;
    for (int k = 0; k < chanceColumns; ++k) {
      grid.Cell(0, 18 + k) = req.display == 0 ? kChanceHeaders0[k] : kChanceHeaders1[k];
      grid.columnWidths[U(18 + k)] = req.display == 0 ? 525 : 650;
    }
    grid.Cell(0, columns - 1) = "Run%";
    grid.columnWidths[U(columns - 1)] = req.display == 0 ? 525 : 650;
    for (int r : v.candidates[U(hand)]) {
      const PlayerRecord& rec = SidePlayer(p, side, r);
      const int row = grid.AddRow();
      RateStatContext ctx;
      const BatterRateTexts s = CalcBatterRateStats(p, side, r, quick::StatSet(p), ctx);
      const bool penalty = p.session.GameKind != "E" && p.working->UsageLimitReached[side][U(r)] != 0;
      grid.Cell(row, 0) = std::to_string(r);
      grid.Cell(row, 1) = (penalty ? "U!-" : "") + Trim(rec.LastName) + "," + Trim(rec.FirstName);
      const int main = quick::MainPosition(rec);
      // MainPosition gives 0 for a man with no fielding games. He is then shown as a designated
      // hitter, or as a pinch hitter for years before 1973, when the major leagues had no
      // designated hitter.
      grid.Cell(row, 2) = main > 0 ? PositionAbbreviation(main) : rec.StatYear < 1973 ? "PH" : "DH";
      // Hiding the real statistics leaves out the at bats, bunt and hit-and-run cells; the split
      // columns are filled all the same.
      if (!hidden) grid.Cell(row, 3) = std::to_string(rec.CombinedBattingLine.AtBats);
      // Puts the total first, then left, then right, to match the headers: k = 1 reads split 1 and
      // fills columns 8 to 11, the "/L" group.
      const int splits[] = {3, 1, 2};
      for (int k = 0; k < 3; ++k) {
        const std::size_t i = U(splits[k]);
        grid.Cell(row, 4 + 4 * k) = s.SplitAvgText[i] + " ";
        grid.Cell(row, 5 + 4 * k) = s.SplitObpText[i] + " ";
        grid.Cell(row, 6 + 4 * k) = s.SplitSlgText[i] + " ";
        grid.Cell(row, 7 + 4 * k) = Ops(s.SplitObpText[i], s.SplitSlgText[i], "  ");
      }
      if (!hidden) {
        // The bunt rating is stored 100 too high, so 135 shows as 35 and 90 as -10.
        grid.Cell(row, 16) = std::to_string(static_cast<int>(rec.BuntSacRating) - 100);
        grid.Cell(row, 17) = std::to_string(rec.HitAndRunRating);
      }
      if (!req.analysisOn) {
        for (int c = 18; c < columns; ++c) grid.Cell(row, c) = std::string(19, '-');
        continue;
      }
      // One picker run for each listed hitter. The random source is put back after each run, so
      // these rows do not use up the game's random numbers.
      const quick::Chances c = quick::ChancesOf(p, side, r, g.FieldingSide, req.keyPitcher);
      if (c.noMatchup) {
        for (int k = 18; k < columns; ++k) grid.Cell(row, k) = std::string(20, '-');
        continue;
      }
      if (req.display == 0) {
        const OutcomeRates& o = c.rates;
        const double rates[] = {o.HitRate, o.DoubleRate, o.TripleRate, o.HomeRunRate, o.WalkRate, o.StrikeoutRate};
        for (int k = 0; k < 6; ++k) grid.Cell(row, 18 + k) = FormatNumber(rates[k] / 10, "####.0");
      } else {
        double a[4];
        quick::Averages(c.rates, a);
        for (int k = 0; k < 4; ++k) grid.Cell(row, 18 + k) = FormatNumber(a[k], "#.000") + " ";
      }
      // Shown as it comes, without the division by ten that the outcome rates need.
      grid.Cell(row, columns - 1) = FormatNumber(c.scoringChance, "###.0");
    }
    // Comes after all widths are set. In the play display they add up to 15249, within the 15765
    // they are scaled from.
    grid.ScaleWidths(15765, req.gridWidth);
  }
  return v;
}

}  // namespace bb

namespace bb {

namespace {

bool InPitchersUsed(const GameState& g, int side, int r) {
  // Searches the whole list, unlike Skipped, and stops at the table's limit even if the count runs
  // past it.
  for (int k = 1; k <= g.PitchersUsedCount[side] && k <= kMaxPitchersUsed; ++k)
    if (g.PitchersUsedList[side][U(k)] == r) return true;
  return false;
}

bool ReliefListed(Program& p, int side, int r) {
  const GameState& g = *p.game;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const PitchingTotalsLine& real = rec.PitchingTotals[kRealKind - 1];
  if (rec.PlayerTeamNumber != SideTeamNumber(p, side) || real.GamesPitched <= 0) return false;
  if (InPitchersUsed(g, side, r) || g.GamePitchCount[side][U(r)] != 0 || g.LineupSpotCode[side][U(r)] != 0) return false;
  if (p.working->PlayerUnavailable[side][U(r)] == 1 || g.PlayerAtPosition[side][1] == r) return false;
  for (int place = 1; place <= 9; ++place) {
    const int code = g.BattingOrderPosition[side][U(place)];
    // A man in the batting order is ruled out here only when his position code is 0 or above 10;
    // codes 1 to 10 do not exclude him at this step.
    if (g.BattingOrder[side][U(place)] == r && (code == 0 || code > 10)) return false;
  }
  // Leaves out starters. Ten starts in 20 games give 10 / 21, under a half, so he stays; 30 in 33
  // give 0.88 and he goes. The added 1 keeps a man with a single game, a start, at exactly 0.5 and
  // so listed. The cast avoids whole-number division.
  if (static_cast<double>(real.GamesStarted) / (real.GamesPitched + 1) > 0.5) return false;
  // A position player who has pitched a game or two is listed only when he has not
  // played his own position much more often.
  const int main = quick::MainPosition(rec);
  // With 2 games pitched, 12 at his main position still lists him and 13 does not. Main positions
  // 0 (none) and 1 (pitcher) are exempt.
  if (main > 1 && real.GamesPitched < 3 && quick::RealGamesAt(rec, main) > real.GamesPitched + 10) return false;
  return true;
}

std::string BullpenLine(Program& p, int side, int r, const char* mark) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  std::string last = Trim(rec.LastName);
  // Cuts long names as well as padding short ones, so that the earned run averages line up in a
  // fixed-width font.
  last.resize(15, ' ');
  std::string era = FormatNumber(CalcPitcherRateStats(p, side, r, quick::StatSet(p)).EarnedRunAverage, "#####0.00");
  if (era.size() < 6) era.insert(0, 6 - era.size(), ' ');
  return mark + std::string(1, rec.Throws) + " " + last + " " + era;
}

}  // namespace

PinchBullpenView PinchHitterBullpen(Program& p) {
  PinchBullpenView v;
  const GameState& g = *p.game;
  const int side = g.FieldingSide;
  if (side < 1 || side > 2) return v;
  const int pitcher = g.PlayerAtPosition[side][1];
  // The current pitcher takes the first line, and a bare mark stands there when nobody is
  // pitching. His number is pushed even when it is 0, because lines and pitchers must keep the
  // same index for a chosen line to find its man. ReliefListed rejects him, so he does not appear
  // twice.
  v.lines.push_back(pitcher > 0 ? BullpenLine(p, side, pitcher, ">") : ">");
  v.pitchers.push_back(pitcher);
  for (int r = 1; r <= kRosterSize; ++r) {
    if (!ReliefListed(p, side, r)) continue;
    v.lines.push_back(BullpenLine(p, side, r, " "));
    v.pitchers.push_back(r);
  }
  return v;
}

PitcherGridView DisplayPitcherGrid(Program& p, int keyPitcher, int gridWidth) {
  PitcherGridView v;
  const GameState& g = *p.game;
  const int side = g.FieldingSide;
  TextGrid& grid = v.grid;
  grid.Reset(4, 5);
  // Multiplying before dividing keeps the percentages in whole numbers. Each share is rounded
  // down, so a width of 503 gives 181 and four times 80, two short of the full width.
  grid.columnWidths = {gridWidth * 36 / 100, gridWidth * 16 / 100, gridWidth * 16 / 100, gridWidth * 16 / 100,
                       gridWidth * 16 / 100};
  const TeamRecord& team = SideTeam(p, side);
  // Colours come from the fielding side here; Colour would take those of the batting side.
  grid.fixedForeColor = static_cast<std::uint32_t>(team.HomeForeColor);
  grid.fixedBackColor = static_cast<std::uint32_t>(team.HomeBackColor);
  // Without a valid key pitcher the caller still gets a grid with its size, widths and colours
  // set, but no texts or caption.
  if (keyPitcher < 1 || keyPitcher > kRosterSize) return v;
  const PlayerRecord& rec = SidePlayer(p, side, keyPitcher);
  const PitcherRateStats s = CalcPitcherRateStats(p, side, keyPitcher, quick::StatSet(p));
  grid.cells[0] = {Trim(rec.FirstName) + " " + Trim(rec.LastName), "  Avg", "   Ob", " Slug", "  Ops"};
  static const char* const kRows[] = {"", "vs Lefty", "vs Righty", "Total"};
  for (int k = 1; k <= 3; ++k)
    grid.cells[U(k)] = {kRows[k], s.OppAvgText[U(k)], s.OppObpText[U(k)], s.OppSlgText[U(k)],
                        " " + Ops(s.OppObpText[U(k)], s.OppSlgText[U(k)], "")};
  v.frameCaption = Trim(rec.FirstName) + " " + Trim(rec.LastName) + " (" + std::string(1, rec.Throws) + ")";
  return v;
}

}  // namespace bb
