// The quick bullpen's grids: which relievers are listed and what each row shows,
// the key batter's panel, the pitcher-spot label and the fatigue phrase.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/game_preferences.h"
#include "game/substitution/quick_window_tools.h"
#include "game/substitution/quick_windows.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "manager/lineups/lineup_tools.h"
#include "manager/person/field_changes.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

// Sides are numbered 1 and 2; the callers that take a side from outside check it first.
int Other(int side) { return side == 1 ? 2 : 1; }

const char* const kPlayHeaders[] = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "  K%"};
const char* const kAverageHeaders[] = {"    Avg", "   OB%", "  Slug", "  OPS"};

// The second bound keeps the search inside the list if the count runs past its size.
bool InPitchersUsed(const GameState& g, int side, int r) {
  for (int k = 1; k <= g.PitchersUsedCount[side] && k <= kMaxPitchersUsed; ++k)
    if (g.PitchersUsedList[side][U(k)] == r) return true;
  return false;
}
// Returns 0 when there is none, which equals no roster number, as those start at 1.
int LastPitcherUsed(const GameState& g, int side) {
  const int k = g.PitchersUsedCount[side];
  return k >= 1 && k <= kMaxPitchersUsed ? g.PitchersUsedList[side][U(k)] : 0;
}
// True for a man in the batting order whose place still has no fielding position: code 0, 11 or
// 12.
bool WaitsForPosition(const GameState& g, int side, int r) {
  for (int place = 1; place <= 9; ++place) {
    const int code = g.BattingOrderPosition[side][U(place)];
    if (g.BattingOrder[side][U(place)] == r && (code == 0 || code == 11 || code == 12)) return true;
  }
  return false;
}
// Wider than WaitsForPosition, as any code above 10 counts. BullpenRow uses it for the star before
// the name.
bool UnplacedInOrder(const GameState& g, int side, int r) {
  for (int place = 1; place <= 9; ++place) {
    const int code = g.BattingOrderPosition[side][U(place)];
    if (g.BattingOrder[side][U(place)] == r && (code == 0 || code > 10)) return true;
  }
  return false;
}

// The choice: whether `r` of the side is listed.
bool Listed(Program& p, const BullpenRequest& req, int r) {
  GameState& g = *p.game;
  const int side = req.side;
  PlayerRecord& rec = SidePlayer(p, side, r);
  const PitchingTotalsLine& real = rec.PitchingTotals[kRealKind - 1];
  const PitchingTotalsLine& today = rec.PitchingTotals[kGameKind - 1];
  if (rec.PlayerTeamNumber != SideTeamNumber(p, side) || real.GamesPitched == 0) return false;
  bool listed = !InPitchersUsed(g, side, r);
  if (today.GamesPitched == 0) g.GamePitchCount[side][U(r)] = 0;
  // A man already in the lineup is refused, with one exception: the pitcher's spot is within the
  // nine batting places and he holds a place there without a fielding position, so he can stay in
  // the game as pitcher.
  if (g.LineupSpotCode[side][U(r)] > 0 && !(g.PitcherBattingSlot[side] <= 9 && WaitsForPosition(g, side, r))) return false;
  if (LastPitcherUsed(g, side) == r || p.working->PlayerUnavailable[side][U(r)] == 1 || g.PlayerAtPosition[side][1] == r)
    return false;
  // Equal counts mean that all his real games were starts; one relief game is enough to keep him
  // listed.
  if (!req.showStarters && real.GamesStarted == real.GamesPitched) listed = false;
  // Asking for starters also overrides the test for pitchers already used, but the lines below can
  // still drop him.
  if (req.showStarters) listed = true;
  int main = quick::MainPosition(rec);
  if (main == 0) main = 1;
  // Leaves out a position player who pitched once or twice. With 2 games pitched he goes if he has
  // more than 12 real games at his main position: 13 drops him, 12 does not.
  if (main != 1 && real.GamesPitched < 3 && quick::RealGamesAt(rec, main) > real.GamesPitched + 10) listed = false;
  const int todayAtMound = rec.FieldingByPosition[U(FieldingIndex(kGameKind, 1))].GamesAtPosition;
  // Anyone who has pitched today stays off the list, even when starters are shown.
  if (todayAtMound > 0 || today.GamesPitched > 0) listed = false;
  return listed;
}

// Searches the manager's daily lineups from the schedule date on and returns the first day with
// this player at position 1, as month and day. The text is empty in an exhibition, without daily
// lineups or when no start is found.
std::string NextStart(Program& p, int side, int r) {
  const GameState& g = *p.game;
  if (p.rules->LeagueRules.UseDailyLineups == 0 || p.session.GameKind == "E") return "";
  const ManagerRecord& m = lineup::TeamManager(p, side);
  // The daily lineup grids hold March to October.
  for (int month = std::max(g.ScheduleMonth, 3); month <= 10; ++month) {
    const int last = month == 4 || month == 6 || month == 9 ? 30 : 31;
    // Only the schedule's own month starts at the current day; later months start at 1. From May
    // 20 the search runs to May 31 and goes on with June 1. A date before March starts at March 1.
    for (int day = month == g.ScheduleMonth ? std::max(g.ScheduleDay, 1) : 1; day <= last; ++day) {
      for (int place = 1; place <= 10; ++place) {
        for (int lineupNo = 1; lineupNo <= 2; ++lineupNo) {
          const std::size_t i = DailyLineupIndex(month, day, place, lineupNo);
          if (m.DailyLineupPositions[i] == 1 && m.DailyLineupPlayers[i] == r)
            return " " + ShortMonthName(month) + " " + std::to_string(day);
        }
      }
    }
  }
  return "";
}

// Fills columns 22 to 24: league usage, real usage and the pace over a full season. The unit is
// batters faced or whole innings, by league rule. Cells without a figure stay empty, as they all
// do when real figures are hidden.
void FillUsage(Program& p, int side, const PlayerRecord& rec, std::vector<std::string>& row) {
  const bool byBatters = p.rules->LeagueRules.PitchingUsageBasis != 0;
  auto usage = [&](int kind) {
    const PitchingTotalsLine& l = rec.PitchingTotals[U(kind - 1)];
    // Integer division drops the part inning: 100 outs count as 33 innings.
    return byBatters ? static_cast<double>(l.BattersFaced) : static_cast<double>(l.OutsPitched / 3);
  };
  const double real = usage(kRealKind), league = usage(kReplayKind);
  if (real <= 0 && league <= 0) return;
  const bool hidden = quick::HideRealStats(p);
  if (league > 0 && !hidden) row[22] = std::to_string(static_cast<int>(league));
  if (hidden) return;
  if (real > 0) row[23] = std::to_string(static_cast<int>(real));
  const TeamRecord& team = SideTeam(p, side);
  const int season = p.rules->LeagueRules.SeasonLength;
  if (season <= 0) return;  // the era table's season games are not read here
  const double f = static_cast<double>(team.ReplayWins + team.ReplayLosses) / season;
  // Divides usage by the share of the season played: after 81 of 162 games that is 0.5, so 40
  // innings give a pace of 80. Before the first decision f is 0 and the cell is left empty.
  if (league > 0 && f > 0) row[24] = std::to_string(static_cast<int>(league / f));
}

// Writes from column 25 to the end of the row. In both layouts the last column is the scoring
// chance: six rates fill 25 to 30 before column 31, four averages fill 25 to 28 before column 29.
void FillChances(const quick::Chances& c, const BullpenRequest& req, std::vector<std::string>& row) {
  const std::size_t last = row.size() - 1;
  if (!req.analysisOn) {
    for (std::size_t k = 25; k <= last; ++k) row[k] = std::string(22, '-');
    return;
  }
  if (c.noMatchup) {
    for (std::size_t k = 25; k <= last; ++k) row[k] = std::string(20, '-');
    return;
  }
  const OutcomeRates& r = c.rates;
  if (req.display == 0) {
    const double v[] = {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.StrikeoutRate};
    // Dividing by 10 turns a rate of 245 into 24.5 for a column headed in percent.
    for (std::size_t k = 0; k < 6; ++k) row[25 + k] = FormatNumber(v[k] / 10, "####.0");
  } else {
    double a[4];
    quick::Averages(r, a);
    for (std::size_t k = 0; k < 4; ++k) row[25 + k] = FormatNumber(a[k], "#.000") + " ";
  }
  row[last] = FormatNumber(c.scoringChance, "###.0");
}

// Builds one pitcher's cells. The column numbers must agree with the headings and widths in
// LayOut; columns 17 to 20 have no heading and stay empty.
std::vector<std::string> BullpenRow(Program& p, const BullpenRequest& req, int r) {
  GameState& g = *p.game;
  const int side = req.side;
  const int columns = req.display == 0 ? 32 : 30;
  std::vector<std::string> row(U(columns));
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const int set = quick::StatSet(p);
  // Column 0 has width 0 in LayOut, so the roster number travels with the row without being seen.
  row[0] = std::to_string(r);
  // Estimated pitch count, to the nearest 5.
  row[1] = "   ";
  const int epc = p.working->EstimatedPitchCount[side][U(r)];
  // Divides by 5, rounds half up and multiplies back: 43 becomes 8.6, then 9, then 45, while 42
  // becomes 40.
  const int rounded = 5 * static_cast<int>(std::floor(epc / 5.0 + 0.5));
  if (p.rules->LeagueRules.ShowPitcherEpc == 1) {
    row[1] = std::to_string(rounded) + (p.working->ShortRestFlag[side][U(r)] == 1 ? "-s" : "");
  } else if (epc < 1) {
    row[1] = std::to_string(rounded);
  }
  std::string name;
  // Marks are added around the name in a fixed order: "U!-" for a reached usage limit outside
  // exhibitions, a star for an unplaced batter, and "(sp)" after the name for anyone with a real
  // start.
  if (p.session.GameKind != "E" && p.working->UsageLimitReached[side][U(r)] != 0) name = "U!-";
  if (UnplacedInOrder(g, side, r)) name += "*";
  name += Trim(rec.LastName) + "," + Trim(rec.FirstName);
  if (rec.PitchingTotals[kRealKind - 1].GamesStarted > 0) name += " (sp)";
  row[2] = name;
  const PitcherRateStats s = CalcPitcherRateStats(p, side, r, set);
  const PitchingTotalsLine& t = rec.PitchingTotals[U(set - 1)];
  const StatLine& vl = BlockLine(rec.SplitPitchingLines, 1, set);
  const StatLine& vr = BlockLine(rec.SplitPitchingLines, 2, set);
  const double ip = t.OutsPitched / 3.0;
  // Figures per inning, or per nine with a scale of 9: 20 hits over 60 outs are 20 innings and
  // give 9.0. The test on outs avoids dividing by zero.
  auto per = [&](double count, double scale) { return t.OutsPitched > 0 ? count * scale / ip : 0.0; };
  row[3] = std::to_string(t.GamesPitched);
  row[4] = std::to_string(t.GamesStarted);
  // The rate texts are turned back into numbers to get this grid's format; atof gives 0 for a text
  // that does not start with a number.
  row[5] = FormatNumber(std::atof(s.StatColumnText.c_str()), "##0.0");
  row[6] = FormatNumber(std::atof(s.FormulaResultText.c_str()), "##0.00") + " ";
  row[7] = std::to_string(t.Saves);
  row[8] = FormatNumber(per(vl.BaseHits + vr.BaseHits + vl.BasesOnBalls + vr.BasesOnBalls, 1), "#####.000");
  row[9] = FormatNumber(per(vl.BaseHits + vr.BaseHits, 9), "#0.0");
  row[10] = FormatNumber(per(vl.HomeRuns + vr.HomeRuns, 9), "##.0");
  row[11] = FormatNumber(per(vl.BasesOnBalls + vr.BasesOnBalls, 9), "##.0");
  row[12] = FormatNumber(per(vl.Strikeouts + vr.Strikeouts, 9), "#0.0");
  // Index 3 goes under the overall average, 1 under the one against left-handers and 2 under the
  // one against right-handers.
  row[13] = FormatNumber(std::atof(s.OppAvgText[3].c_str()), "#.##0");
  row[14] = FormatNumber(std::atof(s.OppAvgText[1].c_str()), "#.##0");
  row[15] = FormatNumber(std::atof(s.OppAvgText[2].c_str()), "#.##0");
  const int warm = g.BullpenWarmState[side][U(r)];
  row[16] = warm == 1 ? "Warming" : warm == 2 ? "  Ready" : "";
  row[21] = NextStart(p, side, r);
  FillUsage(p, side, rec, row);
  // No chances are worked out while the league keeps them off the screens.
  quick::Chances c;
  // With analysis off c keeps its defaults, and FillChances then writes dashes without reading it.
  if (req.analysisOn) c = quick::ChancesOf(p, Other(side), req.keyBatter, side, r);
  FillChances(c, req, row);
  return row;
}

// Sets up headings, widths and colours. Row 0 is the heading and row 1 is a thin row of height 1,
// so pitchers appended later start at row 2.
void LayOut(TextGrid& grid, const BullpenRequest& req, int hand, const TeamRecord& team) {
  const int columns = req.display == 0 ? 32 : 30;
  grid.Reset(2, columns);
  grid.fixedRows = 1;
  grid.rowHeights[1] = 1;
  static const int kWidths[] = {0, 600, 1950, 350, 375, 600, 600, 350, 590, 550, 550, 550, 550, 550, 550, 550, 900,
                                570, 570, 570, 570, 1500, 520, 520, 520};
  static const char* const kHeaders[] = {"", "EPC", "", "  G", "GS", "    IP", " ERA", "Sv", "WHIP", " H/9", "HR/9",
                                         " W/9", "  K/9", "  Avg", " vs L", " vs R", "  Warm", "", "", "", "",
                                         "Next Start", "   IP", "Real", "Pace"};
  for (int c = 0; c <= 24; ++c) {
    grid.columnWidths[U(c)] = kWidths[c];
    grid.Cell(0, c) = kHeaders[c];
  }
  grid.Cell(0, 2) = hand == 1 ? "Left Handed" : "Right Handed";
  const int chanceColumns = req.display == 0 ? 6 : 4;
  for (int k = 0; k < chanceColumns; ++k) {
    grid.columnWidths[U(25 + k)] = req.display == 0 ? 525 : 650;
    grid.Cell(0, 25 + k) = req.display == 0 ? kPlayHeaders[k] : kAverageHeaders[k];
  }
  // The last column is set on its own because its number depends on the layout: 31 with the play
  // rates, 29 with the averages.
  grid.columnWidths[U(columns - 1)] = 550;
  grid.Cell(0, columns - 1) = "Run%";
  grid.fixedForeColor = static_cast<std::uint32_t>(team.HomeForeColor);
  grid.fixedBackColor = static_cast<std::uint32_t>(team.HomeBackColor);
}

}  // namespace

// Splits the listed relievers by throwing hand and builds one grid for each hand, 1 left and 2
// right. A side other than 1 or 2 gives an empty view.
BullpenView DisplayBullpen(Program& p, const BullpenRequest& req) {
  BullpenView v;
  if (req.side < 1 || req.side > 2) return v;
  for (int r = 1; r <= kRosterSize; ++r) {
    if (!Listed(p, req, r)) continue;
    // Any mark other than 'R' puts the pitcher in the left-handed grid.
    v.relief[SidePlayer(p, req.side, r).Throws == 'R' ? 2 : 1].push_back(r);
  }
  const TeamRecord& team = SideTeam(p, req.side);
  for (int hand = 1; hand <= 2; ++hand) {
    TextGrid& grid = v.grid[U(hand)];
    LayOut(grid, req, hand, team);
    if (p.rules->LeagueRules.PitchingUsageBasis != 0) grid.Cell(0, 22) = " BF";
    // Each row gets its height entry at the same time, so the two lists stay equally long. A
    // height of 0 is given to each pitcher row.
    for (int r : v.relief[U(hand)]) grid.cells.push_back(BullpenRow(p, req, r)), grid.rowHeights.push_back(0);
    // Sorting starts at row 2 to leave the heading and the thin row in place, and goes by column
    // 6, the ERA. It moves grid rows only, so v.relief stays in roster order and a row's pitcher
    // has to be read from column 0.
    grid.SortRows(2, 6, true);
    grid.ScaleWidths(19500, req.gridWidth);
  }
  return v;
}

// Describes the chosen batter of the other side: his splits against left, right and in total, and
// his chances against the pitcher now on the mound. Without a pitcher the first label ends after
// "Vs".
KeyBatterView DisplayKeyBatter(Program& p, const BullpenRequest& req, int windowWidth) {
  KeyBatterView v;
  GameState& g = *p.game;
  if (req.side < 1 || req.side > 2) return v;
  const int other = Other(req.side);
  const int pitcher = g.PlayerAtPosition[req.side][1];
  const PlayerRecord& batter = SidePlayer(p, other, req.keyBatter);
  v.vsPitcherLabel = Trim(batter.LastName) + " Vs " + (pitcher > 0 ? Trim(SidePlayer(p, req.side, pitcher).LastName) : "");
  RateStatContext ctx;
  const BatterRateTexts s = CalcBatterRateStats(p, other, req.keyBatter, quick::StatSet(p), ctx);
  v.frameCaption = Trim(batter.FirstName) + " " + Trim(batter.LastName) + " - " + Trim(SideTeam(p, other).TeamCity);
  const TeamRecord& team = SideTeam(p, other);
  v.splits.Reset(4, 5);
  v.splits.fixedForeColor = v.chances.fixedForeColor = static_cast<std::uint32_t>(team.HomeForeColor);
  v.splits.fixedBackColor = v.chances.fixedBackColor = static_cast<std::uint32_t>(team.HomeBackColor);
  v.splits.cells[0] = {Trim(batter.FirstName) + " " + Trim(batter.LastName), "  Avg", "   Ob", " Slug", "  OPS"};
  static const char* const kRows[] = {"", "vs Lefty", "vs Righty", "Total"};
  for (int k = 1; k <= 3; ++k) {
    // On-base and slugging are added from their texts, so the sum agrees with the two figures
    // beside it: .350 and .450 give .800.
    const double ops = std::atof(s.SplitObpText[U(k)].c_str()) + std::atof(s.SplitSlgText[U(k)].c_str());
    v.splits.cells[U(k)] = {kRows[k], s.SplitAvgText[U(k)], s.SplitObpText[U(k)], s.SplitSlgText[U(k)],
                            FormatNumber(ops, "#.000") + " "};
  }
  // The chances against the pitcher now in the game.
  quick::Chances c;
  if (req.analysisOn) c = quick::ChancesOf(p, other, req.keyBatter, req.side, pitcher);
  const int columns = req.display == 0 ? 6 : 4;
  v.chances.Reset(2, columns);
  for (int k = 0; k < columns; ++k) {
    v.chances.columnWidths[U(k)] = static_cast<int>(std::lround(windowWidth / 20295.0 * (req.display == 0 ? 580 : 575)));
    v.chances.Cell(0, k) = req.display == 0 ? (k == 5 ? "   K%" : kPlayHeaders[k]) : (k == 0 ? "    Avg" : k == 1 ? " OB%" : k == 2 ? "  Slug" : "  OPS");
    // One test covers both cases here, so analysis turned off and a missing matchup look the same
    // in this panel.
    if (!req.analysisOn || c.noMatchup) {
      v.chances.Cell(1, k) = std::string(37, '-');
      continue;
    }
    if (req.display == 0) {
      const OutcomeRates& r = c.rates;
      const double values[] = {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.StrikeoutRate};
      v.chances.Cell(1, k) = FormatNumber(values[k] / 10, k == 0 ? "##0.0" : "###.0");
    } else {
      double a[4];
      quick::Averages(c.rates, a);
      v.chances.Cell(1, k) = FormatNumber(a[k], k == 3 ? "##.000" : "#.000");
    }
  }
  v.vsBatterLabel = " Vs " + Trim(batter.LastName) + " ";
  return v;
}

// Turns the distance between pitch count and limit into a phrase, with some chance in the wording
// and the level. It draws from the presentation's random source, so two calls in the same
// situation can differ and each call moves that source on.
std::string FatiguePhrase(Program& p, int side) {
  GameState& g = *p.game;
  RandomSource& rng = g.presentation.rng;
  // Gives a whole number from 1 to n, so draw(5) == 1 is a one in five chance.
  auto draw = [&rng](int n) { return static_cast<int>(rng.Uniform() * n) + 1; };
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return "No Pitcher";
  const int v = draw(10);
  const std::string verb = v <= 3 ? "appears " : v <= 6 ? "seems " : "looks ";
  int j = 0;
  // In one call out of five the level is shifted by the difference of two draws, from -9 to 9;
  // otherwise j stays 0.
  if (draw(5) == 1) {
    j = draw(10);
    j -= draw(10);
  }
  const int count = g.GamePitchCount[side][U(pitcher)];
  const int limit = p.working->PitchCountLimit[side][U(pitcher)];
  // Below zero means pitches are left: 88 thrown with a limit of 90 and no shift give -2, which
  // lands in the "may be tired" group.
  const int s = j + count - limit;
  std::string phrase;
  if (s >= 15) {
    // Within a group each later hit replaces the phrase before it, so the last one that comes up
    // is the one shown.
    phrase = "is very tired";
    if (draw(2) == 1) phrase = verb + "very tired";
    if (draw(20) == 1) phrase = "has a sore arm";
    const int a = draw(3), b = draw(20);
    // This needs a count well past the limit, whatever the shift: with a limit of 90 and b at 5,
    // more than 115 pitches.
    if (a == 1 && count > limit + 20 + b) phrase = "has a sore arm";
  } else if (s >= 5) {
    phrase = "is  tired";
    if (draw(2) == 1) phrase = verb + "tired";
    if (draw(5) == 1) phrase = "is out of gas";
  } else if (s >= -4) {
    phrase = "may be tired";
    if (draw(2) == 1) phrase = "might be tired";
    if (draw(5) == 1) phrase = "may be out of gas";
  } else if (s >= -10) {
    phrase = "is tiring";
    if (draw(2) == 1) phrase = verb + "to be tiring";
    if (draw(5) == 1) phrase = "has a bit left";
    if (draw(10) == 1) phrase = "has some left";
  } else if (s >= -20 && s <= -13) {
    phrase = "is okay";
    if (draw(2) == 1) phrase = "is fine";
    if (draw(2) == 1) phrase = verb + "okay";
    if (draw(2) == 1) phrase = verb + "fine";
  } else {
    phrase = "is strong";
    if (draw(2) == 1) phrase = verb + "strong";
  }
  return Trim(SidePlayer(p, side, pitcher).LastName) + " " + phrase;
}

}  // namespace bb

namespace bb {

namespace {

const char* const kMonthNames[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                   "July", "August",  "September", "October", "November", "December"};

// The half-inning has not started: nothing has happened in it yet.
bool HalfInningUnstarted(const GameState& g) {
  return g.InningRuns[g.BattingSide][InningRow(g.Inning)] == 0 && g.Balls == 0 && g.Strikes == 0 && g.Outs == 0 &&
         g.Runners.RunnerOnBase(1) == 0 && g.Runners.RunnerOnBase(2) == 0 && g.Runners.RunnerOnBase(3) == 0;
}

}  // namespace

// Collects the window's captions, switches and lineups for one side when it opens. It also touches
// the game: it can set the pitcher's batting slot, and the fatigue phrase uses up random draws. A
// side other than 1 or 2 returns the defaults.
QuickBullpenActivation ActivateQuickBullpen(Program& p, int side) {
  QuickBullpenActivation a;
  GameState& g = *p.game;
  if (side < 1 || side > 2) return a;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  a.caption = Trim(SideTeam(p, side).TeamCity) + " Bullpen";
  a.sitAllEnabled = rules.BullpenWarmUpRule != 0;
  a.pitcherSpot = PitcherSpotText(p, side);
  const bool tripRule = rules.LeagueRuleOptions[rule_option::kMoundTrips] > 0;
  a.moundTripCaption = tripRule ? "Mound Trip (" + std::to_string(g.MoundVisitsLeft[side]) + ")" : "Mound Trip";
  // Slot 10 lies outside the nine batting places. Listed takes a slot of 9 or less to mean that
  // the pitcher bats, which an unset 0 would also satisfy on a side with a designated hitter.
  if (g.SideUsesDh[side] == "Y" && g.PitcherBattingSlot[side] == 0) g.PitcherBattingSlot[side] = 10;
  a.fatigue = FatiguePhrase(p, side);
  // The fielding side sees the phrase only before anything has happened in the half-inning; the
  // batting side sees it when its manager kind is "H".
  a.fatigueShown = (side == g.FieldingSide && HalfInningUnstarted(g)) ||
                   (side == g.BattingSide && g.SideManagerKind[side] == "H");
  // A month outside 1 to 12 becomes 0, whose name is empty, so the array is not read out of range.
  const int month = g.ScheduleMonth >= 1 && g.ScheduleMonth <= 12 ? g.ScheduleMonth : 0;
  a.gameDate = std::string(kMonthNames[month]) + " " + std::to_string(g.ScheduleDay);
  // Only the fielding side can make a trip, and under the trip rule only while visits are left;
  // without the rule the count is not looked at.
  a.moundTripEnabled = side == g.FieldingSide && !(tripRule && g.MoundVisitsLeft[side] <= 0);
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher > 0) {
    const PlayerRecord& r = SidePlayer(p, side, pitcher);
    a.pitcherLabel = "Current Pitcher: " + TrimRight(r.FirstName) + " " + TrimRight(r.LastName);
  } else {
    a.pitcherLabel = "Current Pitcher:  ";
  }
  for (int s = 1; s <= 2; ++s) {
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[s][U(place)];
      const PlayerRecord& r = SidePlayer(p, s, who);
      // The mark ">" stands before the batter whose turn it is on each side.
      const std::string marker = g.CurrentBattingPlace[s] == place ? ">" : " ";
      a.lineups[U(s)].push_back(marker + " " + std::string(1, r.Bats) + " " + Trim(r.ShortName) + " " +
                                PositionAbbreviation(g.BattingOrderPosition[s][U(place)]));
    }
  }
  const int other = Other(side);
  const int place = g.CurrentBattingPlace[other];
  // The opponent's current batter is the first key batter; 0 means that no batting place is set.
  a.keyBatter = place >= 1 && place <= 10 ? g.BattingOrder[other][U(place)] : 0;
  return a;
}

// Shows the tip once for each edition year and returns true only when it did. The year is stored
// and the setup file saved before the message opens, so the next call finds it recorded. Without
// the warm-up rule nothing is shown or stored.
bool ShowBullpenTipOnce(Program& p) {
  if (p.rules->LeagueRules.BullpenWarmUpRule == 0) return false;
  SettingsRecord& s = p.settings->record;
  if (s.Get(setting::BullpenTipEdition) == p.session.EditionYear) return false;
  s.Set(setting::BullpenTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  SaveSetupFile(p);
  p.Prompt().Message("You can click the box under WARM to start warming a pitcher or sit him down.", "Did You Know?");
  return true;
}

}  // namespace bb

namespace bb {

// Lists the bench of the team facing this bullpen, sorted by name, with each man's batting hand
// and positions. Players in the batting order, used today or unavailable are left out.
BullpenBenchView DisplayBenchList(Program& p, int bullpenSide) {
  BullpenBenchView v;
  if (bullpenSide < 1 || bullpenSide > 2) return v;
  const GameState& g = *p.game;
  const int side = Other(bullpenSide);
  const TeamRecord& team = SideTeam(p, side);
  v.label = " " + Trim(team.TeamCity) + " Bench";
  v.foreColor = static_cast<std::uint32_t>(team.HomeForeColor);
  v.backColor = static_cast<std::uint32_t>(team.HomeBackColor);
  struct Entry {
    std::string key, line;
    int r;
  };
  std::vector<Entry> entries;
  for (int r = 1; r <= kRosterSize; ++r) {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    if (rec.PlayerTeamNumber != SideTeamNumber(p, side)) continue;
    bool inOrder = false;
    for (int place = 1; place <= 9; ++place) inOrder = inOrder || g.BattingOrder[side][U(place)] == r;
    if (inOrder) continue;
    int fielded = 0;
    for (int pos = 2; pos <= 9; ++pos) fielded += quick::RealGamesAt(rec, pos);
    // A man who has never fielded at positions 2 to 9 still counts as a hitter with 10 or more
    // home runs.
    if (fielded == 0 && rec.CombinedBattingLine.HomeRuns < 10) continue;
    // Not one who has pitched today, come into the game or is out of it.
    const int pitchedToday = rec.FieldingByPosition[U(FieldingIndex(kGameKind, 1))].GamesAtPosition +
                             rec.PitchingTotals[kGameKind - 1].GamesPitched;
    if (pitchedToday != 0 || g.LineupSpotCode[side][U(r)] != 0) continue;
    if (LastPitcherUsed(g, side) == r || p.working->PlayerUnavailable[side][U(r)] == 1 ||
        g.PlayerAtPosition[side][1] == r)
      continue;
    // His positions by real games, most first, equal counts in position order.
    std::vector<std::pair<int, int>> played;
    for (int pos = 1; pos <= 9; ++pos)
      if (const int games = quick::RealGamesAt(rec, pos); games > 0) played.emplace_back(games, pos);
    std::stable_sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string positions;
    // Joins the abbreviations with dashes, the most played position first, as in "LF-CF-1B".
    for (const auto& [games, pos] : played) positions += (positions.empty() ? "" : "-") + PositionAbbreviation(pos);
    std::string last = Trim(rec.LastName), first = Trim(rec.FirstName);
    // Padding or cutting both names to 15 characters makes the first name start at the same column
    // in each key, so the sort goes by last name and then by first name. The padded last name also
    // lines up the positions in the list.
    last.resize(15, ' ');
    first.resize(15, ' ');
    entries.push_back({last + first, std::string(1, rec.Bats) + " " + last + " " + positions, r});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  // Lines and players are copied only after the sort, in one pass, so the same index fits both.
  for (const Entry& e : entries) {
    v.lines.push_back(e.line);
    v.players.push_back(e.r);
  }
  return v;
}

}  // namespace bb
