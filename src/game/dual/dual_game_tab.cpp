/*
 * Turns the game in progress into finished text grids, captions and colours for a compact second
 * display. DualGamescreen drives the work: it builds lineup, bench and bullpen grids for both
 * sides, then a batter panel for the batting side and a pitcher panel for the other, and last the
 * line score. Cells hold formatted text, so a figure needed again, such as an on-base percentage,
 * is parsed back out of its text. Sides are numbered 1 and 2, and roster index 0 means nobody.
 * Bench and bullpen rows keep the roster index in column 1, which gives a row its player after
 * sorting.
 */
#include "game/dual/dual_game_tab.h"
#include "game/dual/dual_layout.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/driver/driver_tools.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/game_preferences.h"
#include "game/screen/line_score_cells.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_tools.h"
#include "program/settings_state.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

using screen::LeftN;
using screen::RightN;
using screen::Str;

// Column 0 holds the team, 1 to 12 the innings with their gaps, and 13 to 16 the runs, hits,
// errors and men left on base.
constexpr int kLineScoreColumns = 17;
// Columns 4, 8 and 12 are skipped because DualLineScoreView makes them thin gaps after each group
// of three innings.
constexpr std::array<int, 9> kInningColumns = {1, 2, 3, 5, 6, 7, 9, 10, 11};


int Widths(double fraction, int width) { return screen::Twips(fraction * width); }

// `rows` rows of empty cells, one column for each width given as a share of `width`.
void ShapeGrid(TextGrid& grid, int rows, std::initializer_list<double> fractions, int width) {
  // The number of shares fixes the number of columns, so a caller that writes to column n must
  // pass at least n + 1 shares, even if some are 0.
  grid.Reset(rows, static_cast<int>(fractions.size()));
  std::size_t c = 0;
  for (double f : fractions) grid.columnWidths[c++] = Widths(f, width);
}

// A rate in .000 form: a blank and the value as ".000", or "1.000" above one.
std::string RateForm(double v) { return v > 1 ? "1.000" : " " + FormatNumber(v, ".000"); }

// The lineup grid keeps its last five characters ("1.000" for exactly one).
std::string Rate5(double v) { return RightN(RateForm(v), 5); }

// The cast keeps the fraction, so 3 hits in 10 at-bats give 0.3 and not 0. Without at-bats the
// rate is 0 instead of a division by zero.
double RateOf(int hits, int atBats) { return atBats > 0 ? static_cast<double>(hits) / atBats : 0.0; }

// Reads a formatted rate back as a number: " .345" gives 0.345, and a text without digits gives 0.
double NumberIn(const std::string& text) {
  try {
    return text.find_first_of("0123456789") == std::string::npos ? 0.0 : std::stod(Trim(text));
  } catch (...) {
    // std::stod throws when the text has a digit but does not begin with a number, or when the
    // value is out of range; both count as 0.
    return 0.0;
  }
}

// The setting is stored once per layout, index 1 for full screen and 0 otherwise. Modes 0 and 1
// show counting statistics, 2 and 3 rates, 4 today's line, and anything higher leaves the
// statistics columns without headings or values.
int LineupDisplayMode(Program& p) {
  const int layout = screen::FullScreenDisplay(p) ? 1 : 0;
  return Get(screen::Prefs(p), setting::LineupStatsView, static_cast<std::size_t>(layout));
}


std::string TeamCell(Program& p, int side) {
  const TeamRecord& t = screen::TeamRecordOf(p, side);
  std::string city = Trim(t.TeamCity);
  // The record is added only when the preference is 1 and at least one replay game has been
  // decided, so a team at 0-0 shows its city alone.
  if (screen::Pref(p, setting::ScoreboardTeamRecords) != 1 || t.ReplayWins + t.ReplayLosses <= 0) return city;
  const std::string record = " " + std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses);
  // "San Francisco" with " 10-5" is exactly 18 characters and stays whole; with " 10-10" it is 19,
  // so the city is cut to "San Francisc". A city shorter than 12 is not changed by the cut.
  if (city.size() + record.size() > 18) city = city.substr(0, std::min<std::size_t>(12, city.size()));
  return city + record;
}

// Looks at batting places 1 to 9 only; a player listed just in place 10 is not found here.
bool InBattingPlaces(const GameState& g, int side, int index) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[At(side)][At(place)] == index) return true;
  return false;
}

// Position 1 is the pitcher, so this also finds a pitcher who does not bat. BullpenGrid needs it
// for that reason, as InBattingPlaces alone would miss him.
bool AtAPosition(const GameState& g, int side, int index) {
  for (int position = 1; position <= 10; ++position)
    if (g.PlayerAtPosition[At(side)][At(position)] == index) return true;
  return false;
}

// Not on the inactive list, not held out today and not yet in this game.
bool FreeToEnter(Program& p, int side, int index, const PlayerRecord& r) {
  const GameState& g = *p.game;
  // The team number is compared as well, so a roster place whose record belongs to another team is
  // left out. The caller must have ruled out a null record before it passes the reference.
  return r.PlayerTeamNumber == screen::TeamNumberOfSide(p, side) && r.ActiveFlag == 0 &&
         p.working->PlayerUnavailable[At(side)][At(index)] == 0 && g.LineupSpotCode[At(side)][At(index)] == 0;
}

// Adds up real games at positions 2 to 9. Position 1 is left out so that BenchHitter can weigh the
// sum against games pitched.
int FieldGames(const PlayerRecord& r) {
  int games = 0;
  for (int position = 2; position <= 9; ++position)
    games += r.FieldingByPosition[At(FieldingIndex(kRealKind, position))].GamesAtPosition;
  return games;
}

// A player who never pitched qualifies, and so does one with more games in the field than on the
// mound: 30 against 5 passes, 0 against 35 does not. With includePitchers set, one real or other
// combined at-bat is enough for the latter.
bool BenchHitter(const PlayerRecord& r, bool includePitchers) {
  const int pitched = r.PitchingTotals[kRealKind - 1].GamesPitched;
  return pitched == 0 || FieldGames(r) > pitched || (includePitchers && r.CombinedBattingLine.AtBats > 0);
}

// Accepts a pitcher who has not worked in this game and whose real record has at least one
// appearance that was not a start: 29 starts in 30 games pass, 30 in 30 or 0 in 0 do not.
bool BullpenArm(Program& p, int side, int index, const PlayerRecord& r) {
  const GameState& g = *p.game;
  if (g.GamePitchCount[At(side)][At(index)] != 0 || r.PitchingTotals[kGameKind - 1].BattersFaced != 0) return false;
  const int last = g.PitchersUsedCount[At(side)];
  // The last pitcher brought in may not have thrown a pitch or faced a batter yet, so the counters
  // above would not exclude him. The range test comes first because it guards the list index.
  if (last >= 1 && last <= kMaxPitchersUsed && g.PitchersUsedList[At(side)][At(last)] == index) return false;
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  return real.GamesStarted < real.GamesPitched;
}

// A player without an estimate counts as 0. With the short rest flag set, 85 becomes "85-s".
std::string EpcText(Program& p, int side, int index) {
  const int* epc = EstimatedPitchCountOf(p, side, index);
  std::string text = Trim(Str(epc != nullptr ? *epc : 0));
  if (p.working->ShortRestFlag[At(side)][At(index)] == 1) text += "-s";
  return text;
}

// Sizes the lineup grid for the mode and writes its statistics headings. The 11 rows are the
// heading, batting places 1 to 9 and the pitcher in row 10; the first three columns are the same
// in every mode.
void FillLineupHeadings(TextGrid& grid, int mode, int width) {
  if (mode <= 1) {
    ShapeGrid(grid, 11, {0.05, 0.06, 0.36, 0.10, 0.08, 0.10, 0.16, 0.11}, width);
  } else if (mode <= 3) {
    // This layout has seven columns, so column 7 does not exist here. FillPitcherRow checks the
    // column count for that reason.
    ShapeGrid(grid, 11, {0.05, 0.06, 0.36, 0.13, 0.13, 0.13, 0.19}, width);
  } else if (mode == 4) {
    ShapeGrid(grid, 11, {0.05, 0.06, 0.36, 0.08, 0.07, 0.07, 0.07, 0.21, 0, 0}, width);
  } else {
    ShapeGrid(grid, 11, {0.05, 0.06, 0.36, 0, 0, 0, 0, 0}, width);
  }
  static const std::vector<std::string> kHeadings[3] = {
      {" Ab", "HR", "Rbi", "  Avg", "Sb"}, {" Avg", "  OB", "Slug", " OPS"}, {"Ab", " R", " H", "BI", "  Avg"}};
  const std::vector<std::string>* headings = mode <= 1   ? &kHeadings[0]
                                             : mode <= 3 ? &kHeadings[1]
                                             : mode == 4 ? &kHeadings[2]
                                                         : nullptr;
  // Modes above 4 have columns with a share of 0 and no headings, so there is nothing to write.
  if (headings == nullptr) return;
  for (std::size_t c = 0; c < headings->size(); ++c) grid.Cell(0, static_cast<int>(3 + c)) = (*headings)[c];
}

// Today's line of a batter: the current-game line, or in a playoff game the
// playoff record less its copy taken at the first pitch.
StatLine TodaysLine(Program& p, int side, int index, const PlayerRecord& r, int* runs) {
  // A playoff record keeps growing from game to game, so today's part is a difference: 12 runs now
  // less 10 at the first pitch gives 2. A player without a playoff record falls through to the
  // current-game line.
  if (screen::PlayoffGame(p)) {
    const PlayoffStatsRecord* now = GamePlayerPlayoff(p, side, index);
    const auto& start = p.game->PlayerPlayoffStartTable;
    if (now != nullptr) {
      const PlayoffStatsRecord& begin = start[side][At(index)];
      *runs = now->PlayoffBattingExtras.BatterRuns - begin.PlayoffBattingExtras.BatterRuns;
      return screen::PlayoffLineToday(now->PlayoffBattingLines, begin.PlayoffBattingLines);
    }
  }
  *runs = r.BattingExtrasByKind[kGameKind - 1].BatterRuns;
  return screen::SumLines(r.SplitBattingLines, kGameKind);
}

// Fills the cells from column 3 on in one lineup row. The mode must be the one FillLineupHeadings
// was given, since it decides which columns exist and what they mean.
void FillLineupStats(Program& p, TextGrid& grid, int side, int place, int index, int mode) {
  PlayerRecord* r = screen::PlayerOf(p, side, index);
  if (r == nullptr) return;
  RateStatContext ctx;
  if (mode <= 1) {
    // Mode 0 reads set 1, the real statistics, and mode 1 reads set 2, the replay.
    const int set = mode + 1;
    const StatLine line = screen::SumLines(r->SplitBattingLines, set);
    grid.Cell(place, 3) = RightN(std::to_string(line.AtBats), 3);
    grid.Cell(place, 4) = RightN(std::to_string(line.HomeRuns), 2);
    grid.Cell(place, 5) = RightN(std::to_string(line.RunsBattedIn), 3);
    grid.Cell(place, 6) = Rate5(RateOf(line.BaseHits, line.AtBats));
    // The extras array starts at 0 while the sets start at 1, hence the step down by one.
    grid.Cell(place, 7) = RightN(std::to_string(r->BattingExtrasByKind[At(set - 1)].StolenBases), 2);
    // The replay columns of a playoff game hold the playoffs.
    const PlayoffStatsRecord* po = mode == 1 && screen::PlayoffGame(p) ? GamePlayerPlayoff(p, side, index) : nullptr;
    // The replay figures written above are overwritten here. They stay in place when the player
    // has no playoff record.
    if (po != nullptr) {
      const StatLine playoffs = screen::SumPair(po->PlayoffBattingLines);
      grid.Cell(place, 3) = RightN(std::to_string(playoffs.AtBats), 3);
      grid.Cell(place, 4) = RightN(std::to_string(playoffs.HomeRuns), 2);
      grid.Cell(place, 5) = RightN(std::to_string(playoffs.RunsBattedIn), 3);
      grid.Cell(place, 6) = Rate5(RateOf(playoffs.BaseHits, playoffs.AtBats));
      grid.Cell(place, 7) = RightN(std::to_string(po->PlayoffBattingExtras.StolenBases), 2);
    }
  } else if (mode <= 3) {
    // Split 1 is against left-handers, 2 against right-handers and 3 the overall figure. Mode 2
    // keeps 3, and so does mode 3 when the opposing pitcher is missing or his hand is neither 'L'
    // nor 'R'.
    int split = 3;
    if (mode == 3) {
      const int other = side == 1 ? 2 : 1;
      const PlayerRecord* pitcher = screen::PlayerOf(p, other, p.game->PlayerAtPosition[At(other)][1]);
      if (pitcher != nullptr && pitcher->Throws == 'L') split = 1;
      if (pitcher != nullptr && pitcher->Throws == 'R') split = 2;
    }
    // Rates in modes 2 and 3 come from kind 1, the real record, whatever the game has produced so
    // far.
    const BatterRateTexts rates = CalcBatterRateStats(p, side, index, 1, ctx);
    grid.Cell(place, 3) = Trim(rates.SplitAvgText[At(split)]);
    grid.Cell(place, 4) = Trim(rates.SplitObpText[At(split)]);
    grid.Cell(place, 5) = Trim(rates.SplitSlgText[At(split)]);
    // The sum uses the texts shown, so it agrees with the two cells beside it: .345 and .512 give
    // .857.
    const double ops = NumberIn(rates.SplitObpText[At(split)]) + NumberIn(rates.SplitSlgText[At(split)]);
    grid.Cell(place, 6) = FormatNumber(ops, "#.000");
  } else if (mode == 4) {
    int runs = 0;
    const StatLine today = TodaysLine(p, side, index, *r, &runs);
    grid.Cell(place, 3) = Str(today.AtBats);
    grid.Cell(place, 4) = Str(runs);
    grid.Cell(place, 5) = Str(today.BaseHits);
    grid.Cell(place, 6) = Str(today.RunsBattedIn);
    // The counts in this mode are today's but the average is a longer one: the playoffs in a
    // playoff game, the replay season otherwise.
    const int set = screen::PlayoffGame(p) ? 3 : 2;
    const StatLine season = set == 2 ? screen::SumLines(r->SplitBattingLines, kReplayKind) : StatLine{};
    // In a playoff game the season line is empty and this gives 0, which stands unless a playoff
    // record is found below.
    double rate = RateOf(season.BaseHits, season.AtBats);
    if (set == 3) {
      if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index)) {
        const StatLine all = screen::SumPair(po->PlayoffBattingLines);
        rate = RateOf(all.BaseHits, all.AtBats);
      }
    }
    grid.Cell(place, 7) = Rate5(rate);
  }
}

// Writes row 10, the side's current pitcher with his pitch count, and places the estimated pitch
// count where the mode has room for it. The row stays empty if nobody is at position 1.
void FillPitcherRow(Program& p, TextGrid& grid, int side, int mode) {
  const GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[At(side)][1];
  const PlayerRecord* r = screen::PlayerOf(p, side, pitcher);
  if (r == nullptr) return;
  const int columns = grid.Columns();
  auto set = [&](int c, const std::string& text) {
    // Writes past the last column are dropped, which lets the code below address column 7 even in
    // modes 2 and 3.
    if (c < columns) grid.Cell(10, c) = text;
  };
  set(0, "");
  set(1, std::string(1, r->Throws));
  set(2, Trim(r->ShortName) + "-" + std::to_string(g.GamePitchCount[At(side)][At(pitcher)]));
  set(3, "");
  // The label and value take the last two columns of the layout: 5 and 6 with seven columns, 6 and
  // 7 with eight. Mode 4 shows the value alone in column 7, over its narrow columns 3 to 6.
  if (screen::EstimatedPitchCountRule(p)) {
    const std::string epc = EpcText(p, side, pitcher);
    if (mode == 2 || mode == 3) {
      for (int c : {3, 4, 7}) set(c, "");
      set(5, "  EPC");
      set(6, epc);
    } else if (mode == 4) {
      for (int c = 3; c <= 6; ++c) set(c, "");
      set(7, epc);
    } else {
      for (int c = 3; c <= 5; ++c) set(c, "");
      set(6, "  EPC");
      set(7, epc);
    }
  } else {
    for (int c = 5; c <= 7; ++c) set(c, "");
  }
}

// Builds one side's lineup. FillLineupHeadings must run first because it resets the grid to its
// size; the heading in column 2 and the rows are written after that.
TextGrid LineupGrid(Program& p, int side, int width) {
  const GameState& g = *p.game;
  const int mode = LineupDisplayMode(p);
  TextGrid grid;
  FillLineupHeadings(grid, mode, width);
  grid.Cell(0, 2) = Trim(screen::TeamRecordOf(p, side).TeamNickname);
  for (int place = 1; place <= 9; ++place) {
    const int index = g.BattingOrder[At(side)][At(place)];
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    // The place now due to bat shows ">" instead of its number.
    grid.Cell(place, 0) = g.CurrentBattingPlace[At(side)] == place ? ">" : std::to_string(place);
    // A place without a player keeps its number or marker, and the rest of the row stays blank.
    if (r == nullptr) continue;
    const int position = g.BattingOrderPosition[At(side)][At(place)];
    grid.Cell(place, 1) = std::string(1, r->Bats);
    std::string name = Trim(r->ShortName).substr(0, 12) + " " + PositionAbbreviation(position);
    // A pitcher who bats for himself shows his pitch count here as well as in row 10.
    if (position == 1) name += "-" + std::to_string(g.GamePitchCount[At(side)][At(index)]);
    grid.Cell(place, 2) = name;
    FillLineupStats(p, grid, side, place, index, mode);
  }
  // With the opposing pitcher's hand the heading names the split shown.
  if (mode == 3) {
    // The same pitcher is looked up as in FillLineupStats, so the heading and the split in the
    // cells agree. If his hand is neither 'L' nor 'R', the nickname stays and the cells show the
    // overall split.
    const int other = side == 1 ? 2 : 1;
    const PlayerRecord* pitcher = screen::PlayerOf(p, other, g.PlayerAtPosition[At(other)][1]);
    const std::string abbreviation = Trim(screen::TeamRecordOf(p, side).TeamAbbreviation);
    if (pitcher != nullptr && pitcher->Throws == 'L') grid.Cell(0, 2) = abbreviation + " vs L";
    if (pitcher != nullptr && pitcher->Throws == 'R') grid.Cell(0, 2) = abbreviation + " vs R";
  }
  FillPitcherRow(p, grid, side, mode);
  return grid;
}

// Lists the hitters who may still enter. Each row is built with a sort key in the last column, and
// the rows are ordered once all have been added.
TextGrid BenchGrid(Program& p, int side, int width, bool includePitchers) {
  const GameState& g = *p.game;
  TextGrid grid;
  // Columns 1 and 9 have a share of 0: they hold the roster index and the sort key, not text to be
  // read.
  ShapeGrid(grid, 1, {0.04, 0, 0.29, 0.11, 0.11, 0.15, 0.15, 0.15, 0.24, 0}, width);
  const char* headings[] = {"   Bench", "  Ab", " HR", "  Avg", "  vsL", "  vsR"};
  for (int c = 0; c < 6; ++c) grid.Cell(0, 2 + c) = headings[c];
  for (int index = 1; index <= kRosterPlaces; ++index) {
    PlayerRecord* r = screen::PlayerOf(p, side, index);
    // The null test has to stay first, as FreeToEnter takes the record by reference.
    if (r == nullptr || InBattingPlaces(g, side, index) || !FreeToEnter(p, side, index, *r)) continue;
    if (!BenchHitter(*r, includePitchers)) continue;
    RateStatContext ctx;
    const BatterRateTexts rates = CalcBatterRateStats(p, side, index, 1, ctx);
    const int row = grid.AddRow();
    grid.Cell(row, 1) = std::to_string(index);
    grid.Cell(row, 2) = std::string(1, r->Bats) + "  " + Trim(r->ShortName);
    grid.Cell(row, 3) = std::to_string(r->CombinedBattingLine.AtBats);
    grid.Cell(row, 4) = std::to_string(r->CombinedBattingLine.HomeRuns);
    grid.Cell(row, 5) = rates.SplitAvgText[3];
    grid.Cell(row, 6) = rates.SplitAvgText[1];
    grid.Cell(row, 7) = rates.SplitAvgText[2];
    // The hand sets a band that outweighs any average. Any code other than 'L' or 'R' falls into
    // the first band.
    const double hand = r->Bats == 'L' ? 11111 : r->Bats == 'R' ? 22222 : 0;
    // The average is subtracted so that a better hitter gets a smaller key: at .300 a switch
    // hitter has 999.700, a left-hander 12110.700 and a right-hander 23221.700.
    grid.Cell(row, 9) = FormatNumber(hand + 1000 - NumberIn(rates.SplitAvgText[3]), "0.000");
  }
  // Switch hitters first, then left- and right-handed batters, each best first.
  grid.SortRows(1, 9, true);
  return grid;
}

// Lists the pitchers who may come in, built like the bench grid but with the sort key in column 8.
// A player already at a position is excluded too, whether or not he bats.
TextGrid BullpenGrid(Program& p, int side, int width) {
  const GameState& g = *p.game;
  TextGrid grid;
  ShapeGrid(grid, 1, {0.05, 0, 0.30, 0.13, 0.16, 0.16, 0.16, 0.24, 0}, width);
  const char* headings[] = {"   Bullpen", "  EPC", "  vsL", "  vsR", "   ERA"};
  for (int c = 0; c < 5; ++c) grid.Cell(0, 2 + c) = headings[c];
  for (int index = 1; index <= kRosterPlaces; ++index) {
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    if (r == nullptr || InBattingPlaces(g, side, index) || AtAPosition(g, side, index)) continue;
    // FreeToEnter applies the roster rules shared with the bench; BullpenArm adds the ones for
    // relievers.
    if (!FreeToEnter(p, side, index, *r) || !BullpenArm(p, side, index, *r)) continue;
    RateStatContext ctx;
    const PitcherRateStats rates = CalcPitcherRateStats(p, side, index, 1, ctx);
    const int row = grid.AddRow();
    grid.Cell(row, 1) = std::to_string(index);
    grid.Cell(row, 2) = std::string(1, r->Throws) + "  " + Trim(r->ShortName);
    // When the estimated pitch count rule is off, a dash shows that there is no figure, which
    // differs from an estimate of 0.
    if (!screen::EstimatedPitchCountRule(p)) {
      grid.Cell(row, 3) = "   -";
    } else {
      const int* epc = EstimatedPitchCountOf(p, side, index);
      // A missing or zero estimate shows a plain "0", without the short rest mark that EpcText
      // could add.
      grid.Cell(row, 3) = epc == nullptr || *epc == 0 ? "0" : " " + EpcText(p, side, index);
    }
    grid.Cell(row, 4) = rates.OppAvgText[1];
    grid.Cell(row, 5) = rates.OppAvgText[2];
    grid.Cell(row, 6) = FormatNumber(rates.EarnedRunAverage, "##0.00");
    // Adding 99999 puts every right-hander behind the others: a left-hander at 5.00 has key 5.00,
    // a right-hander at 2.10 has 100001.10.
    grid.Cell(row, 8) = FormatNumber((r->Throws == 'R' ? 99999 : 0) + rates.EarnedRunAverage, "0.00");
  }
  // Left-handers first, then right-handers, each by lowest earned run average.
  grid.SortRows(1, 8, true);
  return grid;
}

// ---- Player panels.

std::string PhotoIfPresent(Program& p, const PlayerRecord& r) {
  const std::string name = Trim(r.PhotoFile);
  // Joining an empty name to the folder would give the folder's own path, so it is turned away
  // first.
  if (name.empty()) return {};
  const std::filesystem::path file = p.settings->PlayerPhotoFolder / name;
  std::error_code ec;
  // The error code overload reports a missing file through ec instead of throwing. A file of 10
  // bytes or fewer is treated as no photo.
  const auto size = std::filesystem::file_size(file, ec);
  return !ec && size > 10 ? file.string() : std::string{};
}

// Rows 1, 2 and 3 match the statistics kinds real, replay and current game, and the panels pass
// the row number on as the kind. Row 2 is marked "P" when it holds the playoffs.
void PanelRowLabels(Program& p, TextGrid& grid) {
  grid.Cell(1, 0) = "R";
  grid.Cell(2, 0) = screen::PlayoffGame(p) ? "P" : "C";
  grid.Cell(3, 0) = "G";
}

// The batting line of a panel row: real, replay (the playoffs in a playoff
// game) or today's.
StatLine BatterRowLine(Program& p, int side, int index, const PlayerRecord& r, int row, int* runs, int* steals) {
  // Stays null outside a playoff game or when the player has no playoff record; each row then
  // reads the kind with its own number.
  const PlayoffStatsRecord* po = screen::PlayoffGame(p) ? GamePlayerPlayoff(p, side, index) : nullptr;
  if (po != nullptr && row == 2) {
    *runs = po->PlayoffBattingExtras.BatterRuns;
    *steals = po->PlayoffBattingExtras.StolenBases;
    return screen::SumPair(po->PlayoffBattingLines);
  }
  // Runs and the batting line come from TodaysLine, which subtracts the copy from the first pitch.
  // Stolen bases are taken straight from the current-game extras.
  if (po != nullptr && row == 3) {
    *steals = r.BattingExtrasByKind[kGameKind - 1].StolenBases;
    return TodaysLine(p, side, index, r, runs);
  }
  *runs = r.BattingExtrasByKind[At(row - 1)].BatterRuns;
  *steals = r.BattingExtrasByKind[At(row - 1)].StolenBases;
  return screen::SumLines(r.SplitBattingLines, row);
}

std::string BuntText(const GameState& g, const PlayerRecord& r) {
  // Both ratings are stored around 100, so 112 shows as 12 and 95 as -5.
  const int hit = r.BuntHitRating - 100, sacrifice = r.BuntSacRating - 100;
  if (g.BasesOccupied.Empty()) return "      Bunt " + std::to_string(hit);
  // The sacrifice rating appears only with a runner on and fewer than two out, since a sacrifice
  // needs a runner to advance and an out to spare.
  return g.Outs == 2 ? "      Bunt " + std::to_string(hit) : "    Bunt " + std::to_string(sacrifice);
}

}  // namespace

// Describes the side's current batter: caption, rating line, photo and a grid of three rows. With
// no player in the place, the panel comes back with player 0 and an empty grid.
DualPlayerPanel DualBatterPanel(Program& p, int side) {
  const GameState& g = *p.game;
  DualPlayerPanel panel;
  // The clamp keeps the place within 1 to 10 before it is used as an index. The position below is
  // read with the same clamped place, so both describe one batter.
  const int index = g.BattingOrder[At(side)][At(std::clamp(g.CurrentBattingPlace[At(side)], 1, 10))];
  PlayerRecord* r = screen::PlayerOf(p, side, index);
  if (r == nullptr) return panel;
  panel.player = index;
  const int place = std::clamp(g.CurrentBattingPlace[At(side)], 1, 10);
  const int position = g.BattingOrderPosition[At(side)][At(place)];
  const std::string name = Trim(r->FirstName) + " " + Trim(r->LastName);
  panel.caption = " (" + std::string(1, r->Bats) + ")   " + name + " " + PositionAbbreviation(position);
  panel.tip = "Click to view statistics for " + name;
  TextGrid& grid = panel.grid;
  ShapeGrid(grid, 4, {0.04, 0.125, 0.08, 0.08, 0.063, 0.06, 0.06, 0.08, 0.08, 0.08, 0.125, 0.125, 0}, kDualSideGridWidth);
  const char* headings[] = {"  Avg", " AB", "  H", " D", " T", "HR", "RBI", "  R", " SB", "  OB%", " Slug"};
  for (int c = 0; c < 11; ++c) grid.Cell(0, 1 + c) = headings[c];
  PanelRowLabels(p, grid);
  for (int row = 1; row <= 3; ++row) {
    RateStatContext ctx;
    ctx.PlayoffGameDisplay = screen::PlayoffGame(p);
    // Supplies the on-base and slugging texts of this row; the average is worked out from the
    // batting line instead.
    const BatterRateTexts rates = CalcBatterRateStats(p, side, index, row, ctx);
    int runs = 0, steals = 0;
    const StatLine line = BatterRowLine(p, side, index, *r, row, &runs, &steals);
    grid.Cell(row, 1) = RateForm(RateOf(line.BaseHits, line.AtBats));
    grid.Cell(row, 2) = RightN(std::to_string(line.AtBats), 3);
    grid.Cell(row, 3) = RightN(std::to_string(line.BaseHits), 3);
    grid.Cell(row, 4) = RightN(std::to_string(line.Doubles), 2);
    grid.Cell(row, 5) = RightN(std::to_string(line.Triples), 2);
    grid.Cell(row, 6) = RightN(std::to_string(line.HomeRuns), 2);
    grid.Cell(row, 7) = RightN(std::to_string(line.RunsBattedIn), 3);
    grid.Cell(row, 8) = RightN(std::to_string(runs), 3);
    grid.Cell(row, 9) = RightN(std::to_string(steals), 3);
    grid.Cell(row, 10) = RateForm(NumberIn(rates.SplitObpText[3]));
    grid.Cell(row, 11) = RateForm(NumberIn(rates.SplitSlgText[3]));
    // The rating line is made once, on row 1, so its splits and RC27 come from the real record.
    if (row != 1) continue;
    std::string rating = "L/R " + Trim(rates.SplitAvgText[1]) + "/" + Trim(rates.SplitAvgText[2]) + BuntText(g, *r);
    // A pitcher at bat shows his pitch count, and his estimate if the rule is on, in place of the
    // hit-and-run rating and RC27.
    if (position == 1) {
      rating += "    Pitch Count-" + std::to_string(g.GamePitchCount[At(side)][At(index)]);
      if (screen::EstimatedPitchCountRule(p)) rating += "(EPC " + EpcText(p, side, index) + ")";
    } else {
      rating += "      H/R " + std::to_string(r->HitAndRunRating) + "      RC27 " +
                FormatNumber(NumberIn(rates.SplitRcText[3]), "##0.0");
    }
    panel.ratingLine = rating;
  }
  panel.photoFile = PhotoIfPresent(p, *r);
  return panel;
}

namespace {

// Opponents' hits over at-bats as the rating line writes it: " .345", " .000",
// "1.000".
std::string OpponentRate(const StatLine& line) {
  const double v = RateOf(line.BaseHits, line.AtBats);
  if (v >= 1) return "1.000";
  return " " + FormatNumber(v, ".000");
}

// Writes innings the baseball way, with the odd outs after the point: 20 outs are 6 full innings
// and 2 outs, so 6.2.
std::string InningsText(int outs, const char* pattern) { return FormatNumber(outs / 3 + (outs % 3) / 10.0, pattern); }

}  // namespace

// Describes the pitcher of a side. The rating line sums up his current game, and the grid sets
// that beside his real and replay or playoff records.
DualPlayerPanel DualPitcherPanel(Program& p, int side) {
  const GameState& g = *p.game;
  DualPlayerPanel panel;
  // Set before the player is looked up, so it also holds for the empty panel returned when there
  // is no pitcher.
  panel.makeVisible = !screen::FullScreenDisplay(p);
  const int index = g.PlayerAtPosition[At(side)][1];
  PlayerRecord* r = screen::PlayerOf(p, side, index);
  if (r == nullptr) return panel;
  panel.player = index;
  const std::string name = Trim(r->FirstName) + " " + Trim(r->LastName);
  panel.caption = "(" + std::string(1, r->Throws) + ")   " + name + " P";
  panel.tip = "Click to view statistics for " + name;

  const StatLine today = screen::SumLines(r->SplitPitchingLines, kGameKind);
  const PitchingTotalsLine& todayTotals = r->PitchingTotals[kGameKind - 1];
  std::string rating = "Pitches:" + Str(g.GamePitchCount[At(side)][At(index)]) + " ";
  if (screen::EstimatedPitchCountRule(p)) {
    const int* epc = EstimatedPitchCountOf(p, side, index);
    // Integer division rounds the estimate down to a multiple of 5, so 87 shows as 85.
    rating += "(" + std::to_string((epc != nullptr ? *epc : 0) / 5 * 5) + ") ";
  } else {
    rating += " ";
  }
  rating += InningsText(todayTotals.OutsPitched, "#0.0") + " IP  ";
  // Hits, earned runs, walks and strikeouts are named only when above 0; innings pitched are shown
  // even at 0.0.
  if (today.BaseHits > 0) rating += Str(today.BaseHits) + " H ";
  if (todayTotals.EarnedRuns > 0) rating += Str(todayTotals.EarnedRuns) + " ER ";
  if (today.BasesOnBalls > 0) rating += Str(today.BasesOnBalls) + " BB ";
  if (today.Strikeouts > 0) rating += Str(today.Strikeouts) + " K";
  // This refers to the whole block of split lines, despite its name. Elements 0 and 3 supply the
  // figures written after "L/R".
  const StatBlock& real = r->SplitPitchingLines;
  rating += "   L/R" + OpponentRate(real[0]) + "/" + OpponentRate(real[3]);
  panel.ratingLine = rating;

  TextGrid& grid = panel.grid;
  ShapeGrid(grid, 4, {0.05, 0.135, 0.07, 0.07, 0.07, 0.135, 0.09, 0.07, 0.09, 0.09, 0.135}, kDualSideGridWidth);
  const char* headings[] = {"  ERA", " W", " L", " S", "   IP", "  H", "HR", " BB", "  K", "  Avg"};
  for (int c = 0; c < 10; ++c) grid.Cell(0, 1 + c) = headings[c];
  PanelRowLabels(p, grid);
  const PlayoffStatsRecord* po = screen::PlayoffGame(p) ? GamePlayerPlayoff(p, side, index) : nullptr;
  for (int row = 1; row <= 3; ++row) {
    RateStatContext ctx;
    // The flag follows the playoff record, not just the type of game, so a pitcher without one is
    // calculated and shown like a regular season pitcher.
    ctx.PlayoffGameDisplay = po != nullptr;
    const PitcherRateStats rates = CalcPitcherRateStats(p, side, index, row, ctx);
    // Totals and line are copies. Row 3 subtracts from them below, and the player's record must
    // not change with that.
    PitchingTotalsLine totals = r->PitchingTotals[At(row - 1)];
    StatLine line = screen::SumLines(r->SplitPitchingLines, row);
    double era = rates.EarnedRunAverage;
    // In a playoff game rows 2 and 3 start from the playoff record; row 1 keeps the real figures.
    if (po != nullptr && row >= 2) {
      const PlayoffStatsRecord& begin = p.game->PlayerPlayoffStartTable[side][At(index)];
      totals = po->PlayoffPitchingTotals;
      line = screen::SumPair(po->PlayoffPitchingLines);
      if (row == 3) {
        // Only the part since the first pitch is kept: 50 outs now less 35 at the start leave 15,
        // shown as 5.0 innings. The subtraction is done in int, so the result is cast back to the
        // field's 16 bits.
        totals.OutsPitched = static_cast<std::int16_t>(totals.OutsPitched - begin.PlayoffPitchingTotals.OutsPitched);
        totals.EarnedRuns = static_cast<std::int16_t>(totals.EarnedRuns - begin.PlayoffPitchingTotals.EarnedRuns);
        line = screen::PlayoffLineToday(po->PlayoffPitchingLines, begin.PlayoffPitchingLines);
      }
      // The average computed earlier belongs to other figures, so it is worked out again from the
      // replaced runs and outs.
      era = EarnedRunAverageOf(totals.EarnedRuns, totals.OutsPitched);
    }
    grid.Cell(row, 1) = RightN(FormatNumber(era, "#0.00"), 5);
    grid.Cell(row, 2) = RightN(std::to_string(totals.Wins), 2);
    grid.Cell(row, 3) = RightN(std::to_string(totals.Losses), 2);
    grid.Cell(row, 4) = RightN(std::to_string(totals.Saves), 2);
    // Today's row and playoff pitchers show odd outs. The other rows show whole innings and drop
    // the rest, so 200 outs appear as 66.
    grid.Cell(row, 5) = row == 3 || po != nullptr ? RightN(InningsText(totals.OutsPitched, "#0.0"), 5)
                                                  : RightN(FormatNumber(totals.OutsPitched / 3, "##0"), 5);
    grid.Cell(row, 6) = RightN(std::to_string(line.BaseHits), 3);
    grid.Cell(row, 7) = RightN(std::to_string(line.HomeRuns), 2);
    grid.Cell(row, 8) = RightN(std::to_string(line.BasesOnBalls), 3);
    grid.Cell(row, 9) = RightN(std::to_string(line.Strikeouts), 3);
    // Replaced rows need an average from their own line; the others can use the text already
    // calculated.
    grid.Cell(row, 10) = po != nullptr && row >= 2 ? RateForm(RateOf(line.BaseHits, line.AtBats))
                                                   : RateForm(NumberIn(rates.OppAvgText[3]));
  }
  panel.photoFile = PhotoIfPresent(p, *r);
  return panel;
}

// With BallsForWalk at 4, a count that has reached 4 balls is shown as 3, and a third strike as 2.
std::string DualInningOutCountText(const GameState& g) {
  // The cap is the screen's: the game's own count is left as it stands.
  const int balls = std::min(g.Balls, g.BallsForWalk - 1);
  const int strikes = std::min(g.Strikes, 2);
  return "Inning:" + Str(g.Inning) + "           Outs:" + Str(g.Outs) + "          " + std::to_string(balls) + "-" +
         std::to_string(strikes) + "  ";
}

// Builds the line score: column widths first, then the headings and the nine innings of the
// current block, then the totals for each side.
DualLineScore DualLineScoreView(Program& p) {
  const GameState& g = *p.game;
  DualLineScore view;
  view.foreColor = screen::Prefs(p).Get(setting::ScoreboardForeColor);
  view.backColor = screen::Prefs(p).Get(setting::ScoreboardBackColor);
  TextGrid& grid = view.grid;
  constexpr int kWidth = kDualScoreGridWidth;
  grid.Reset(3, kLineScoreColumns);
  grid.columnWidths.assign(kLineScoreColumns, 0);
  // This range covers columns 4, 8 and 12 too. The later loop narrows them to gaps, so it has to
  // come after this one.
  for (int c = 1; c <= 12; ++c) grid.columnWidths[At(c)] = Widths(0.04, kWidth);
  for (int c : {13, 14, 15}) grid.columnWidths[At(c)] = Widths(0.06, kWidth);
  grid.columnWidths[16] = Widths(0.08, kWidth);
  for (int c : {4, 8, 12}) grid.columnWidths[At(c)] = Widths(0.005, kWidth);
  int used = 0;
  for (int w : grid.columnWidths) used += w;
  // The team column takes what the others leave, so the widths add up to the full grid whatever
  // their rounding. It must still be 0 while the sum is made.
  grid.columnWidths[0] = kWidth - used;

  grid.Cell(0, 13) = " R";
  grid.Cell(0, 14) = " H";
  grid.Cell(0, 15) = " E";
  grid.Cell(0, 16) = "LOB";
  // The nine columns show one block of innings, and the block is chosen from the current inning so
  // that extra innings have a place.
  const int first = LineScoreBlockStart(g.Inning);
  for (std::size_t i = 0; i < kInningColumns.size(); ++i) {
    const int inning = first + static_cast<int>(i);
    const int column = kInningColumns[i];
    // Records which inning each column shows; the team, gap and total columns keep 0.
    view.columnInning[At(column)] = inning;
    grid.Cell(0, column) = std::to_string(LineScoreInningHeading(inning));
    for (int side = 1; side <= 2; ++side) grid.Cell(side, column) = LineScoreInningCell(g, side, inning);
  }
  for (int side = 1; side <= 2; ++side) {
    grid.Cell(side, 0) = TeamCell(p, side);
    grid.Cell(side, 13) = RightN(Str(g.RunsBySide[At(side)]), 2);
    grid.Cell(side, 14) = RightN(Str(g.HitsBySide[At(side)]), 2);
    grid.Cell(side, 15) = RightN(Str(g.ErrorsBySide[At(side)]), 2);
    grid.Cell(side, 16) = RightN(Str(g.LeftOnBase[At(side)]), 3);
  }
  view.inningOutCount = DualInningOutCountText(g);
  return view;
}

// Gathers everything shown for one side: caption, colours and the three grids. Both sides use
// their home colours, and the border colour comes from the manager's record.
DualSideView DualSideViewOf(Program& p, int side) {
  DualSideView view;
  const TeamRecord& t = screen::TeamRecordOf(p, side);
  const std::string city = Trim(t.TeamCity);
  // A city that begins with a digit is used as it stands; otherwise the season year is put in
  // front. The cast is needed because std::isdigit is undefined for negative char values.
  const bool startsWithNumber = !city.empty() && std::isdigit(static_cast<unsigned char>(city[0]));
  view.lineupCaption = startsWithNumber ? city : std::to_string(t.TeamSeasonYear) + " " + city;
  view.foreColor = t.HomeForeColor;
  view.backColor = t.HomeBackColor;
  view.borderColor = screen::ManagerRecordOf(p, side).ThirdColor;
  view.abbreviation = Trim(t.TeamAbbreviation);
  constexpr int kGridWidth = kDualSideGridWidth;
  view.lineup = LineupGrid(p, side, kGridWidth);
  // With false, a pitcher reaches the bench only if his games in the field outnumber his games
  // pitched.
  view.bench = BenchGrid(p, side, kGridWidth, false);
  view.bullpen = BullpenGrid(p, side, kGridWidth);
  // The loop goes over pointers so that the colours reach the grids inside the view and not copies
  // of them.
  for (TextGrid* grid : {&view.lineup, &view.bench, &view.bullpen}) {
    grid->fixedForeColor = static_cast<std::uint32_t>(view.foreColor);
    grid->fixedBackColor = static_cast<std::uint32_t>(view.backColor);
  }
  return view;
}

// Entry point for a refresh. It returns a new view by value each time, so nothing is carried over
// from the last one.
DualGameView DualGamescreen(Program& p) {
  DualGameView view;
  // The caller has to check built, since every other field still has its default value here.
  if (screen::Zoomed(p)) return view;
  view.built = true;
  for (int side = 1; side <= 2; ++side) view.side[At(side)] = DualSideViewOf(p, side);
  // BattingSide decides which panel each side gets, so the two swap roles when the half-inning
  // changes.
  for (int side = 1; side <= 2; ++side)
    view.panel[At(side)] = side == p.game->BattingSide ? DualBatterPanel(p, side) : DualPitcherPanel(p, side);
  view.score = DualLineScoreView(p);
  return view;
}

}  // namespace bb
