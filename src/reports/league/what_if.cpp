/*
 * Lists the players that pass a set of choices and sets each one's real season line beside a
 * projection to another park and, if wanted, another league and year. FillWhatIfGrid drives this:
 * for each player it runs the filter, adds up the two split lines, derives the factors and applies
 * them. The choice lists are tied to the code by position, as the filter and the team selection
 * decode an entry's index by arithmetic, so texts and ranges must change together. The finished
 * grid can then be sorted by heading or turned into fixed-width print lines.
 */
#include "reports/league/what_if.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/leaders/leader_rules.h"
#include "program/report_state.h"
#include "store/gameday/game_day_inputs.h"
#include "game/text/report_output.h"

namespace bb {

namespace {

constexpr int kFreeAgentTeam = 99;

std::string PositionText(const Program& p, int position) {
  const auto& names = p.settings->tables.PositionAbbreviations;
  return position >= 0 && position < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(position)]
                                                                     : std::string();
}

int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

// Hit by pitch is left out of this count, which serves the batting minimum, but is part of the
// count below, which weights the park factors.
int MinimumPlateAppearances(const StatLine& s) {
  return s.AtBats + s.BasesOnBalls + s.SacrificeHits + s.SacrificeFlies;
}
int WeightPlateAppearances(const StatLine& s) {
  return s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
}

double Ratio(double numerator, double divisor) { return divisor == 0 ? 0.0 : numerator / divisor; }

// The stored factor of a park at a year for a batter hand; a park outside the
// catalogue, a number below 1 or a year outside the tables read 0 (the factor 100).
int StoredFactor(const Program& p, int park, ParkFactorKind kind, int hand, int year) {
  const auto& parks = p.catalog->BallparkTable;
  if (park < 1 || park >= static_cast<int>(parks.size())) return 0;
  if (year < kFirstFactorYear || year > kLastFactorYear) return 0;
  return parks[static_cast<std::size_t>(park)].ParkYearFactors[kind][ParkFactorIndex(hand, year)];
}

// A season rate ratio; a missing season or a zero rate on either side leaves the line as it is.
double RateRatio(double target, double own) { return target == 0 || own == 0 ? 1.0 : target / own; }

// Null stands for a season outside the table; the caller reads its rates as 0, which RateRatio
// turns into no change.
const EraRecord* EraOf(const Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return nullptr;
  return &p.era->EraTable(league, year);
}

// Writes ten cells from `first`: seven counts, then three averages. The real line fills columns 3
// to 12 and the projected one 14 to 23, so column 13 stays empty between them.
void FillLineCells(std::vector<std::string>& row, int first, const WhatIfLine& l) {
  const int counts[] = {l.atBats, l.hits, l.doubles, l.triples, l.homeRuns, l.walks, l.strikeouts};
  for (int k = 0; k < 7; ++k) row[static_cast<std::size_t>(first + k)] = std::to_string(counts[k]);
  row[static_cast<std::size_t>(first + 7)] = FormatNumber(l.average, "#.000");
  row[static_cast<std::size_t>(first + 8)] = FormatNumber(l.onBase, "#.000");
  row[static_cast<std::size_t>(first + 9)] = FormatNumber(l.slugging, "#.000");
}

}  // namespace

// WhatIfTeamsOf decodes the index of each line, so the order here is fixed: 0 to 2 for the whole
// and the two leagues, 3 to 8 for the first league's divisions, 9 to 14 for the second's, and 15
// for the free agents.
std::vector<std::string> WhatIfTeamList(const Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::string l1 = Trim(rules.LeagueNames[0]);
  const std::string l2 = Trim(rules.LeagueNames[1]);
  auto division = [&rules](int n) { return Trim(rules.DivisionNames[static_cast<std::size_t>(n - 1)]); };
  std::vector<std::string> list = {"All Teams", l1, l2};
  for (int n = 1; n <= 4; ++n) list.push_back(std::to_string(n) + " " + l1 + "-" + division(n));
  // The names of the first league's last two divisions are stored behind the second league's first
  // four, so n = 5 reads the ninth name.
  for (int n = 5; n <= 6; ++n) list.push_back(std::to_string(n) + " " + l1 + "-" + division(n + 4));
  for (int n = 9; n <= 12; ++n) list.push_back(std::to_string(n) + " " + l2 + "-" + division(n - 4));
  for (int n = 11; n <= 12; ++n) list.push_back(std::to_string(n) + " " + l2 + "-" + division(n));
  list.push_back("Free Agents Only");
  return list;
}

// Each division entry marks ten team numbers: entry 4 gives 11 to 20, entry 14 gives 231 to 240.
// An entry outside the list marks nothing, and then no player is listed. Entry 0 also marks number
// 99, but WhatIfListed tests that number through freeAgents alone, so free agents appear only
// under their own entry.
WhatIfTeamSelection WhatIfTeamsOf(int entry) {
  WhatIfTeamSelection s;
  auto mark = [&s](int first, int last) {
    for (int team = first; team <= last; ++team) s.teams[static_cast<std::size_t>(team)] = 1;
  };
  if (entry == 0) mark(1, 240);
  else if (entry == 1) mark(1, 40), mark(201, 220);
  else if (entry == 2) mark(41, 80), mark(221, 240);
  else if (entry >= 3 && entry <= 6) mark(1 + (entry - 3) * 10, 10 + (entry - 3) * 10);
  else if (entry >= 7 && entry <= 8) mark(201 + (entry - 7) * 10, 210 + (entry - 7) * 10);
  else if (entry >= 9 && entry <= 12) mark(41 + (entry - 9) * 10, 50 + (entry - 9) * 10);
  else if (entry >= 13 && entry <= 14) mark(221 + (entry - 13) * 10, 230 + (entry - 13) * 10);
  else if (entry == kWhatIfFreeAgentEntry) s.freeAgents = 1;
  return s;
}

// Slot 0 of the sort index is not used. An invalid park number still gets an empty line, because
// dropping it would shift the later entries against WhatIfParkOf.
std::vector<std::string> WhatIfParkList(const Program& p) {
  const auto& index = p.catalog->BallparkSortIndex;
  const auto& parks = p.catalog->BallparkTable;
  std::vector<std::string> list;
  for (std::size_t n = 1; n < index.size(); ++n) {
    const int park = index[n];
    list.push_back(park >= 1 && park < static_cast<int>(parks.size()) ? parks[static_cast<std::size_t>(park)].ParkName
                                                                      : std::string());
  }
  return list;
}

// List entry 0 is slot 1 of the sort index. An entry outside the list, such as -1 for no choice,
// gives park 0.
int WhatIfParkOf(const Program& p, int entry) {
  const auto& index = p.catalog->BallparkSortIndex;
  return entry >= 0 && entry + 1 < static_cast<int>(index.size()) ? index[static_cast<std::size_t>(entry + 1)] : 0;
}

// WhatIfListed reads entries 1 to 5 as rates per game and entries 6 to 11 as (entry - 5) * 100.
std::vector<std::string> WhatIfBattingMinimumList() {
  return {"None",   "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game",
          "100 AB", "200 AB",      "300 AB",      "400 AB",      "500 AB",      "600 AB"};
}

// Entry 1 is measured against the season's games; entries 2 to 6 are read as (entry - 1) * 50
// innings.
std::vector<std::string> WhatIfPitchingMinimumList() {
  return {"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"};
}

// Four lines for each of nine positions make entries 1 to 36, which WhatIfListed takes apart again
// by division and remainder.
std::vector<std::string> WhatIfFieldingMinimumList(const Program& p) {
  std::vector<std::string> list = {"None"};
  for (int position = 1; position <= 9; ++position) {
    const std::string abbreviation = PositionText(p, position);
    for (const char* games : {"1 Game at ", "50 Games at ", "100 Games at ", "150 Games at "})
      list.push_back(games + abbreviation);
  }
  return list;
}

// A player has to pass every test in turn. A choice outside the range a test handles, such as 0,
// switches that test off.
bool WhatIfListed(const Program& p, const PlayerRecord& r, const WhatIfChoices& c,
                  const WhatIfTeamSelection& teams) {
  const int team = r.PlayerTeamNumber;
  const bool teamListed = (team >= 1 && team <= 80 && teams.teams[static_cast<std::size_t>(team)] == 1) ||
                          (team == kFreeAgentTeam && teams.freeAgents == 1);
  if (!teamListed) return false;
  // This comes before the season lookup below, which therefore sees only leagues 1 to 20 and years
  // 1800 to 2050.
  if (r.StatLeague < 1 || r.StatLeague > 20 || r.StatYear < 1800 || r.StatYear > 2050) return false;
  if (r.PlayerRecordNumber < 1) return false;
  // The batting lines are read even when pitching is shown, because the batting minimum applies in
  // both cases.
  const StatLine& left = BlockLine(r.SplitBattingLines, 1, kRealKind);
  const StatLine& right = BlockLine(r.SplitBattingLines, 2, kRealKind);
  if (right.AtBats < 0) return false;

  if (c.view == 0 && r.ListWithBatters != 1) return false;
  if (c.view == 1 && r.ListWithPitchers != 1) return false;
  if (c.position >= 1 && c.position <= 9 && RealGamesAt(r, c.position) < 1) return false;
  // The designated hitter's entry keeps the players without a real fielding game.
  if (c.position == 10 && LeaderBoardPrimaryPosition(r) != 10) return false;
  // The choice picks a letter from the string: 1 is L, 2 is R and, for batting only, 3 is S.
  if (c.bats >= 1 && c.bats <= 3 && r.Bats != "LRS"[c.bats - 1]) return false;
  if (c.throws >= 1 && c.throws <= 2 && r.Throws != "LR"[c.throws - 1]) return false;

  int games = EraSeasonGamesOf(p.era->EraTable, r.StatLeague, r.StatYear);
  // At least one game keeps the division below defined and the innings-per-game minimum above
  // zero.
  if (games < 1) games = 1;
  // Both sides are added before the comparison. Over 162 games a minimum of 3.1 needs 503
  // appearances, as 502 / 162 is just under 3.1.
  const int pa = MinimumPlateAppearances(left) + MinimumPlateAppearances(right);
  static constexpr double kPerGame[] = {1.0, 1.5, 2.0, 2.5, 3.1};
  if (c.battingMinimum >= 1 && c.battingMinimum <= 5 &&
      static_cast<double>(pa) / games < kPerGame[c.battingMinimum - 1])
    return false;
  if (c.battingMinimum >= 6 && c.battingMinimum <= 11 && pa < (c.battingMinimum - 5) * 100) return false;

  // Outs become innings with their thirds kept: 486 outs are 162 innings and pass one inning per
  // game over 162 games, while 485 do not.
  const double innings = r.PitchingTotals[kRealKind - 1].OutsPitched / 3.0;
  if (c.pitchingMinimum == 1 && innings < games) return false;
  if (c.pitchingMinimum >= 2 && c.pitchingMinimum <= 6 && innings < (c.pitchingMinimum - 1) * 50) return false;

  if (c.fieldingMinimum >= 1 && c.fieldingMinimum <= 36) {
    static constexpr int kGames[] = {1, 50, 100, 150};
    // Entry 6 gives 5 / 4 + 1 = 2 and the remainder 1, that is 50 games at position 2.
    const int position = (c.fieldingMinimum - 1) / 4 + 1;
    if (RealGamesAt(r, position) < kGames[(c.fieldingMinimum - 1) % 4]) return false;
  }
  return true;
}

// Park and season effects are worked out separately and multiplied. When the target is the
// player's own park, the park step is skipped and the factors keep their starting values.
WhatIfFactors WhatIfProjectionFactors(const Program& p, const PlayerRecord& r, const WhatIfChoices& c) {
  WhatIfFactors f;
  if (c.targetPark != r.StatParkNumber) {
    double w1 = 0;
    double w2 = 0;
    // A batter who hits from one side takes that side's park factor alone. Switch hitters and all
    // pitchers get a mix by plate appearances in the two split lines: 150 of 600 in the first
    // gives weights of 0.25 and 0.75. With no appearances both weights stay 0, and so do the four
    // park factors.
    if (!c.pitching && r.Bats == 'L') {
      w1 = 1;
    } else if (!c.pitching && r.Bats == 'R') {
      w2 = 1;
    } else {
      const StatBlock& block = c.pitching ? r.SplitPitchingLines : r.SplitBattingLines;
      const int versusLeft = WeightPlateAppearances(BlockLine(block, 1, kRealKind));
      const int all = versusLeft + WeightPlateAppearances(BlockLine(block, 2, kRealKind));
      if (all > 0) {
        w1 = static_cast<double>(versusLeft) / all;
        w2 = 1 - w1;
      }
    }
    // Stored factors are differences from 100, so 10 at the target and -12 at the player's own
    // park give 110 / 88 = 1.25. Both parks are read at the player's own season, not at the chosen
    // year.
    auto ratio = [&](ParkFactorKind kind, int hand) {
      return (StoredFactor(p, c.targetPark, kind, hand, r.StatYear) + 100.0) /
             (StoredFactor(p, r.StatParkNumber, kind, hand, r.StatYear) + 100.0);
    };
    auto weighted = [&](ParkFactorKind kind) { return w1 * ratio(kind, 1) + w2 * ratio(kind, 2); };
    f.hits = weighted(kParkHits);
    f.doubles = weighted(kParkDoubles);
    f.triples = weighted(kParkTriples);
    f.homeRuns = weighted(kParkHomeRuns);
  }
  if (c.useYearLeague) {
    // The list entry counts from 0 and the season table's leagues from 1.
    const EraRecord* target = EraOf(p, c.leagueEntry + 1, c.year);
    const EraRecord* own = EraOf(p, r.StatLeague, r.StatYear);
    auto rate = [](const EraRecord* e, double EraRecord::*field) { return e ? e->*field : 0.0; };
    auto scale = [&](double EraRecord::*field) { return RateRatio(rate(target, field), rate(own, field)); };
    // Hits and extra-base hits multiply onto the park factor already there. Walks and strikeouts
    // have no park part, so theirs are simply set.
    f.hits *= scale(&EraRecord::EraHits);
    f.doubles *= scale(&EraRecord::EraDoubles);
    f.triples *= scale(&EraRecord::EraTriples);
    f.homeRuns *= scale(&EraRecord::EraHomeRuns);
    f.walks = scale(&EraRecord::EraWalks);
    f.strikeouts = scale(&EraRecord::EraStrikeouts);
  }
  return f;
}

// Adds the two split lines and takes the averages from the sums; a player without at-bats gets 0
// instead of a division by zero.
WhatIfLine WhatIfRealLine(const StatLine& left, const StatLine& right) {
  WhatIfLine l;
  l.atBats = left.AtBats + right.AtBats;
  l.hits = left.BaseHits + right.BaseHits;
  l.doubles = left.Doubles + right.Doubles;
  l.triples = left.Triples + right.Triples;
  l.homeRuns = left.HomeRuns + right.HomeRuns;
  l.walks = left.BasesOnBalls + right.BasesOnBalls;
  l.strikeouts = left.Strikeouts + right.Strikeouts;
  const int hbp = left.HitByPitch + right.HitByPitch;
  const int sf = left.SacrificeFlies + right.SacrificeFlies;
  l.average = Ratio(l.hits, l.atBats);
  // Sacrifice flies count in the divisor, but sacrifice hits do not.
  l.onBase = Ratio(l.hits + l.walks + hbp, l.atBats + l.walks + hbp + sf);
  // Hits already give one base each, so doubles add one more, triples two and home runs three: 150
  // hits with 30, 5 and 20 of these are 250 bases, .500 in 500 at-bats.
  l.slugging = Ratio(l.hits + l.doubles + 2.0 * l.triples + 3.0 * l.homeRuns, l.atBats);
  return l;
}

// At-bats are not scaled, so a factor above 1 turns outs into hits. Counts are cut to whole
// numbers only after both sides are added: 30 and 30 hits at 1.25 give 37.5 + 37.5 = 75.
WhatIfLine WhatIfProjectedLine(const StatLine& left, const StatLine& right, const WhatIfFactors& f) {
  auto whole = [](double v) { return static_cast<int>(std::floor(v)); };
  auto both = [&](double factor, double a, double b) { return whole(factor * a + factor * b); };
  WhatIfLine l;
  l.atBats = left.AtBats + right.AtBats;
  l.hits = both(f.hits, left.BaseHits, right.BaseHits);
  l.doubles = both(f.doubles, left.Doubles, right.Doubles);
  l.triples = both(f.triples, left.Triples, right.Triples);
  l.homeRuns = both(f.homeRuns, left.HomeRuns, right.HomeRuns);
  l.walks = both(f.walks, left.BasesOnBalls, right.BasesOnBalls);
  l.strikeouts = both(f.strikeouts, left.Strikeouts, right.Strikeouts);
  l.average = Ratio(l.hits, l.atBats);
  // On-base and slugging cut each side to a whole number before adding, unlike the counts above.
  // With the same 30 and 30 hits at 1.25 this sum is 37 + 37 = 74, so these averages can differ
  // slightly from ones worked out from the shown counts.
  auto onBaseTop = [&](const StatLine& s) { return whole(f.walks * s.BasesOnBalls + s.HitByPitch + f.hits * s.BaseHits); };
  // Projected walks belong in the divisor too, or more walks would raise the average too far.
  auto onBaseBottom = [&](const StatLine& s) {
    return s.HitByPitch + s.AtBats + whole(f.walks * s.BasesOnBalls) + s.SacrificeFlies;
  };
  l.onBase = Ratio(onBaseTop(left) + onBaseTop(right), onBaseBottom(left) + onBaseBottom(right));
  auto bases = [&](const StatLine& s) {
    return whole(f.hits * s.BaseHits + f.doubles * s.Doubles + 2 * f.triples * s.Triples + 3 * f.homeRuns * s.HomeRuns);
  };
  l.slugging = Ratio(bases(left) + bases(right), l.atBats);
  return l;
}

// Rebuilds the grid from nothing: one heading row, then a row for each listed player in table
// order. The choice of pitching switches the split lines and a few headings, while the columns
// stay the same.
void FillWhatIfGrid(Program& p, const WhatIfChoices& c, const WhatIfTeamSelection& teams, TextGrid& grid) {
  grid.Reset(1, kWhatIfColumns);
  grid.fixedRows = 1;
  grid.fixedForeColor = 0xFFFFFF;
  // The common width has to come first, because the lines below replace it for single columns, 3
  // and 14 among them.
  for (int col = 3; col < kWhatIfColumns; ++col) grid.columnWidths[static_cast<std::size_t>(col)] = 385;
  for (int col : {10, 11, 12}) grid.columnWidths[static_cast<std::size_t>(col)] = 460;
  for (int col : {21, 22, 23}) grid.columnWidths[static_cast<std::size_t>(col)] = 500;
  grid.columnWidths[0] = 450;
  grid.columnWidths[1] = 1800;
  grid.columnWidths[2] = 450;
  grid.columnWidths[3] = 600;
  grid.columnWidths[14] = 600;
  // These texts also steer the printout: PrintWidth finds a column's width from its trimmed
  // heading, so a new wording can change the printed layout.
  static const char* const kHeadings[kWhatIfColumns] = {
      "",    "Batting", "",    "       AB", "    H", "2B",   "3B", "HR",   " BB", "   K",  "  Avg", "  Ob",
      " Slg", " ",      "      AB", "   H",  "2B",   "3B",  "HR", " BB",  "   K", "  Avg", "  Ob",  " Slg"};
  for (int col = 0; col < kWhatIfColumns; ++col) grid.Cell(0, col) = kHeadings[col];
  if (c.pitching) {
    grid.Cell(0, 1) = "Pitching";
    grid.Cell(0, 4) = "   H";
    grid.Cell(0, 23) = "  Slg";
  }

  // This is shared program state and is not put back after the fill.
  p.working->StatSet = 1;
  const auto& players = p.working->LeaguePlayerTable;
  const auto& teamTable = p.directory->TeamTable;
  // Players start at slot 1, so the last usable number is the size less one. The signed type turns
  // an empty table into -1, and the loop does not run.
  const std::int64_t count = std::min<std::int64_t>(p.working->LeaguePlayerCount, static_cast<std::int64_t>(players.size()) - 1);
  int rows = 0;
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord& r = players[static_cast<std::size_t>(n)];
    if (!WhatIfListed(p, r, c, teams)) continue;
    const StatBlock& block = c.pitching ? r.SplitPitchingLines : r.SplitBattingLines;
    const StatLine& left = BlockLine(block, 1, kRealKind);
    const StatLine& right = BlockLine(block, 2, kRealKind);
    const int row = grid.AddRow();
    // The reference is taken after AddRow, since adding a row can move the existing rows in
    // memory.
    auto& cells = grid.cells[static_cast<std::size_t>(row)];
    cells[0] = std::to_string(++rows);
    cells[1] = TrimRight(r.LastName) + "," + TrimRight(r.FirstName);
    const int team = r.PlayerTeamNumber;
    // A team number outside the table leaves the cell empty.
    if (team >= 0 && team < static_cast<int>(teamTable.size()))
      cells[2] = teamTable[static_cast<std::size_t>(team)].TeamAbbreviation;
    FillLineCells(cells, 3, WhatIfRealLine(left, right));
    // The factors are worked out for each player, as they depend on his own park, league, year and
    // batting side.
    FillLineCells(cells, 14, WhatIfProjectedLine(left, right, WhatIfProjectionFactors(p, r, c)));
  }
}

// Sorts only when the current row is the heading or the first player row; otherwise the rows keep
// their order. A stored direction of 1 makes the next sort descending and stores 2, and any other
// value makes it ascending and stores 1. The direction flips even when another column is chosen.
void WhatIfHeadingSort(TextGrid& grid, int currentRow, int column, int& gridSortColumn, int& gridSortDirection) {
  if (currentRow == 0 || currentRow == 1) {
    const bool ascending = gridSortDirection != 1;
    grid.SortGeneric(column, ascending);
    gridSortDirection = ascending ? 1 : 2;
    gridSortColumn = column;
  }
  // Sorting carries the old numbers along with their rows, so column 0 is counted afresh from 1.
  for (int row = 1; row < grid.Rows(); ++row) grid.Cell(row, 0) = std::to_string(row);
}

namespace {

// The printed width of a statistics column, by its heading.
std::size_t PrintWidth(const std::string& heading) {
  std::string h = Trim(heading);
  // Capitals let a heading such as "Slg" match "SLG" in the lists. The cast is needed because
  // toupper is undefined for negative char values.
  for (char& ch : h) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // The empty text matches the blank column between the real and projected lines, which becomes a
  // gap of three.
  static const std::vector<std::string> kThree = {"CG", "GS", "SV", "W",  "L",  "SH", "SF",
                                                  "POS", "HR", "3B", "2B", "CS", ""};
  static const std::vector<std::string> kFive = {"SB2", "SB3", "SBH", "CS2", "CS3", "CSH"};
  static const std::vector<std::string> kSix = {"SB%", "SB2%", "SB3%", "SBH%", "IP", "ERA", "PCT",
                                                "AVE", "AVG", "OB",  "SLG",  "ISO", "RC27", "TA"};
  auto in = [&h](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), h) != list.end(); };
  if (in(kThree)) return 3;
  if (in(kFive)) return 5;
  if (in(kSix)) return 6;
  // Headings in none of the lists, such as AB, H, BB and K, get four characters.
  return 4;
}

// The last `width` characters of the text (all of it when shorter).
std::string RightPart(const std::string& s, std::size_t width) {
  return s.size() <= width ? s : s.substr(s.size() - width);
}

// Advances the print position to column `column` (counted from 1).
void TabTo(std::string& line, std::size_t column) {
  // A line already at or past the column is left as it is and never cut. Column 4 means that three
  // characters stand before it.
  if (line.size() + 1 < column) line.resize(column - 1, ' ');
}

// The leading number of a text, as a list entry's value reads; 0 when there is none.
long long LeadingNumber(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  // The limit ends the loop long before the value could overflow. "25 players" reads 25, and a
  // text that starts with a letter reads 0.
  long long value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value < 1000000000)
    value = value * 10 + (text[at++] - '0');
  return value;
}

}  // namespace

// The heading row is always printed and does not count towards the maximum. A grid without rows
// gives no lines.
std::vector<std::string> WhatIfPrintLines(const TextGrid& grid, const std::string& printMaximum) {
  std::vector<std::string> lines;
  if (grid.Rows() < 1) return lines;
  const long long playerRows = grid.Rows() - 1;
  long long last = LeadingNumber(printMaximum);
  // No number, or one above the rows there are, prints every player.
  if (last == 0 || last > playerRows) last = playerRows;
  for (long long r = 0; r <= last; ++r) {
    const int row = static_cast<int>(r);
    std::string line = RightPart("   " + grid.Cell(row, 0), 2) + " ";
    TabTo(line, 4);
    line += grid.Cell(row, 1).substr(0, 17);
    TabTo(line, 22);
    TabTo(line, 23);
    line += grid.Cell(row, 2).substr(0, 7);
    TabTo(line, 30);
    // Six leading blanks equal the largest width PrintWidth returns, so each cell fills its column
    // exactly. The heading goes through the same steps as the players, which keeps it above its
    // figures.
    for (int col = 3; col < grid.Columns(); ++col)
      line += RightPart("      " + Trim(grid.Cell(row, col)), PrintWidth(grid.Cell(0, col)));
    lines.push_back(line);
  }
  return lines;
}

void WhatIfView(Program& p, const TextGrid& grid, const std::string& printMaximum) {
  p.reports->ReportKind = "DATABASE";
  ReportWriter out(p);
  out.Lines(WhatIfPrintLines(grid, printMaximum));
  // The report is presented only when the writer closes successfully.
  if (out.Close()) PresentReport(p);
}

}  // namespace bb
