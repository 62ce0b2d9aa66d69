/*
 * Builds the free-agent grid as text and answers the screen's questions about it. Draw first
 * decides whether a drawing may run, then lays out the view's columns, picks the record numbers,
 * turns each into a row of cells and sorts. FreeAgentList carries the state from one drawing to
 * the next: the rows shown, the sort, the hold and the refresh request. Cells are appended by
 * position, so a change to a view's columns must be matched in the function that fills them. The
 * record number in hidden column 0 ties a grid row back to its player after sorting.
 */
#include "roster/draft/free_agent_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/draft/draft_epc.h"
#include "roster/draft/draft_eligibility.h"
#include "engine/ratings/rating_frame.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/settings/settings.h"
#include "store/team/salary_value.h"

namespace bb {

namespace {

// Indexed by position number, 1 to 9; 0 stands for no position and is blank here.
const char* const kAbbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
const char* const kPositionNames[] = {"",          "Pitcher",      "Catcher",        "First Baseman", "Second Baseman",
                                      "Third Baseman", "Shortstop", "Left Fielder", "Center Fielder", "Right Fielder"};
const char* const kRangeHeaders[] = {"  C", "1", "2", "3", "  S", "  L", "  C", "  R"};
constexpr double kWidthScale = 1.21;

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have as plain char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct Column {
  std::string header;
  int width = 0;
};

// The view gives 24, 17 or 12 columns, the same numbers that BattingCells, PitchingCells and
// GeneralCells append. The spaces in the headers only place the text on screen; the sort and the
// report compare trimmed headers, so a renamed column must also be looked up in ReportWidth.
std::vector<Column> ViewColumns(int view, int salaryRule) {
  std::vector<Column> c;
  if (view == 0) {
    for (const char* h : {"     G", "   AB", "     H", "   2B", "   3B", "  HR", "    R", " RBI", "   BB", "     K",
                          "   SB", "  CS"})
      c.push_back({h, 450});
    c.push_back({" Avg", 395});
    for (const char* h : {"  OB", "SLG", " OPS"}) c.push_back({h, 450});
    for (const char* h : kRangeHeaders) c.push_back({h, 300});
  } else if (view == 1) {
    c.push_back({"  ERA", 550});
    for (const char* h : {"     W", "      L", "    SV", "     G", "  GS"}) c.push_back({h, 475});
    c.push_back({"     IP", 600});
    for (const char* h : {"     H", "   HR", "   BB", "     K", "  H/9", " HR/9", "  W/9", "  K/9"}) c.push_back({h, 475});
    c.push_back({" Whip", 550});
    c.push_back({" EPC", 550});
  } else {
    c.push_back({"     G", 450});
    c.push_back({"  AB", 450});
    c.push_back({"    IP", 550});
    for (const char* h : kRangeHeaders) c.push_back({h, 350});
    c.push_back({"        Rating", salaryRule == 1 ? 1000 : 600});
  }
  return c;
}

// The columns of the view: number, name, original team, position, age, the view's,
// then the raw value and the shown value.
void LayOutColumns(TextGrid& g, int view, int salaryRule, const FreeAgentScreen& s, const std::string& playerListText) {
  std::vector<Column> cols = {{"", 0},
                              {playerListText, 1500},
                              {"Tm", s.OriginalTeamCheck ? 460 : 0},
                              {"Pos", 320},
                              {"  Age", s.AgeCheck ? 450 : 0}};
  for (const Column& c : ViewColumns(view, salaryRule)) cols.push_back(c);
  cols.push_back({"Value", 0});
  cols.push_back({"         Salary", s.SalaryCheck ? 1000 : 0});
  // Starts with the header row alone; Draw adds the player rows below it.
  g.Reset(1, static_cast<int>(cols.size()));
  // The header row in the grid controls' own grey with black text.
  g.fixedForeColor = 0;
  g.fixedBackColor = static_cast<std::uint32_t>(Rgb(212, 208, 200));
  for (std::size_t k = 0; k < cols.size(); ++k) {
    g.Cell(0, static_cast<int>(k)) = cols[k].header;
    // A width of 1500 becomes 1815, while 0 stays 0, which is how the report knows to leave a
    // column out.
    g.columnWidths[k] = static_cast<int>(LayoutWhole(cols[k].width * kWidthScale));
  }
  // Hidden but filled: FreeAgentAtRow reads the record number here, and the raw value next to last
  // is what a click on "Salary" sorts by.
  g.SetColumnHidden(0, true);
  g.SetColumnHidden(static_cast<int>(cols.size()) - 2, true);
  g.SetColumnHidden(kFreeAgentAgeColumn, !s.AgeCheck);
  g.SetColumnHidden(static_cast<int>(cols.size()) - 1, !s.SalaryCheck);
}

// Expects 0 to 9. The leading spaces centre the shorter abbreviations in the narrow column.
std::string PositionCell(int pos) {
  if (pos == 0) return "";
  const std::string a = kAbbreviations[pos];
  if (pos == 1 || pos == 2) return "  " + a;
  if (pos >= 7) return " " + a;
  return a;
}

std::string RangeCell(const PlayerRecord& r, int pos) {
  // Ranges are stored from position 1 at index 0, so the catcher's is at index 1. A value outside
  // 1..10 is shown as 0.
  const int v = r.FieldingRange[static_cast<std::size_t>(pos - 1)];
  return v >= 1 && v <= 10 ? BareText(v) : "0";
}

// A player without at-bats gets 0 instead of a division by zero.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

void BattingCells(std::vector<std::string>& row, const PlayerRecord& r) {
  const StatLine s = AgentBatting(r);
  const BattingExtraLine& e = AgentExtras(r);
  for (int v : {static_cast<int>(e.GamesPlayed), static_cast<int>(s.AtBats), static_cast<int>(s.BaseHits),
                static_cast<int>(s.Doubles), static_cast<int>(s.Triples), static_cast<int>(s.HomeRuns),
                static_cast<int>(e.BatterRuns), static_cast<int>(s.RunsBattedIn), static_cast<int>(s.BasesOnBalls),
                static_cast<int>(s.Strikeouts), static_cast<int>(e.StolenBases), static_cast<int>(e.CaughtStealing)})
    row.push_back(BareText(v));
  // Each hit already counts one base, so a double adds 1, a triple 2 and a homer 3. With 150 hits,
  // 30 doubles, 5 triples and 20 homers that is 150 + 30 + 10 + 60 = 250 bases, a slugging of .500
  // over 500 at-bats.
  const double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  const double avg = Ratio(s.BaseHits, s.AtBats);
  const double ob = Ratio(s.BaseHits + s.BasesOnBalls + s.HitByPitch,
                          s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeFlies);
  const double slg = Ratio(tb, s.AtBats);
  for (double v : {avg, ob, slg, ob + slg}) row.push_back(MaskText(v, mask::Average));
  for (int pos = 2; pos <= 9; ++pos) row.push_back(RangeCell(r, pos));
}

void PitchingCells(std::vector<std::string>& row, const PlayerRecord& r, int epc) {
  const PitchingTotalsLine& t = AgentTotals(r);
  const StatLine s = AgentPitching(r);
  // Three outs make an inning: 80 earned runs in 600 outs are 80 * 9 / 200 = 3.60. Without an out
  // the cell shows 0, whatever the earned runs.
  const double era = t.OutsPitched == 0 ? 0 : t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0);
  row.push_back(MaskText(era, "#0.00"));
  for (int v : {static_cast<int>(t.Wins), static_cast<int>(t.Losses), static_cast<int>(t.Saves),
                static_cast<int>(t.GamesPitched), static_cast<int>(t.GamesStarted)})
    row.push_back(BareText(v));
  row.push_back(MaskText(InningsValue(t.OutsPitched), "#0.0"));
  for (int v : {static_cast<int>(s.BaseHits), static_cast<int>(s.HomeRuns), static_cast<int>(s.BasesOnBalls),
                static_cast<int>(s.Strikeouts)})
    row.push_back(BareText(v));
  // A pitcher without an out counts a third of an inning in the rates.
  const double ip = t.OutsPitched == 0 ? 0.3333 : t.OutsPitched / 3.0;
  for (int v : {static_cast<int>(s.BaseHits), static_cast<int>(s.HomeRuns), static_cast<int>(s.BasesOnBalls),
                static_cast<int>(s.Strikeouts)})
    row.push_back(MaskText(v * 9 / ip, "##0.0"));
  row.push_back(MaskText((s.BasesOnBalls + s.BaseHits) / ip, "#0.000"));
  row.push_back(BareText(epc));
}

void GeneralCells(Program& p, std::vector<std::string>& row, const PlayerRecord& r, int n) {
  const PitchingTotalsLine& t = AgentTotals(r);
  // The larger of the two, since a player's batting and pitching games are counted apart and may
  // overlap.
  row.push_back(BareText(std::max<int>(AgentExtras(r).GamesPlayed, t.GamesPitched)));
  row.push_back(BareText(AgentBatting(r).AtBats));
  row.push_back(MaskText(InningsValue(t.OutsPitched), "##.#"));
  for (int pos = 2; pos <= 9; ++pos) row.push_back(RangeCell(r, pos));
  const auto& ratings = p.working->LeaguePlayerRating;
  const int rating = static_cast<std::size_t>(n) < ratings.size() ? ratings[static_cast<std::size_t>(n)] : 0;
  // Ratings are held in tenths: 87 is shown as 8.7. A record past the end of the table counts as
  // 0.
  row.push_back(MaskText(rating / 10.0, "#0.0"));
}

// Appends two cells: plain digits for sorting and text with thousands separators for reading.
// Under salary rule 1 the amount is the player's salary as stored; otherwise it is the league
// value in units of 10,000, so 250 is shown as 2,500,000.
void ValueCells(Program& p, std::vector<std::string>& row, int n) {
  long long value = 0;
  std::string shown;
  if (p.rules->LeagueRules.SalaryValueRule == 1) {
    const auto& extras = p.working->DraftPool.LeaguePlayerExtraTable;
    value = static_cast<std::size_t>(n) < extras.size() ? extras[static_cast<std::size_t>(n)].Salary : 0;
    shown = MaskText(static_cast<double>(value), "###,###,###");
  } else {
    const auto& values = p.working->LeaguePlayerValue;
    value = static_cast<std::size_t>(n) < values.size() ? values[static_cast<std::size_t>(n)] : 0;
    shown = MaskText(static_cast<double>(value) * 10000, "###,###,###");
  }
  row.push_back(BareText(value));
  row.push_back(shown);
}

// The league's values sized for the pool, so the value routine can store every
// free agent's by record number.
void SizeValueTables(Program& p, int count) {
  auto& w = *p.working;
  const auto size = static_cast<std::size_t>(count) + 1;
  // The tables only grow, so values already stored for other records are kept.
  if (w.LeaguePlayerValue.size() < size) w.LeaguePlayerValue.resize(size);
  if (w.LeaguePlayerRating.size() < size) w.LeaguePlayerRating.resize(size);
}

std::vector<std::string> RowOf(Program& p, int n, int view) {
  PlayerRecord& r = p.working->LeaguePlayerTable[static_cast<std::size_t>(n)];
  // Must come before the cells are built, because ValueCells reads the value stored by this call.
  SetSalaryValue(p, p.working->TeamSlot, n, r);
  const int epc = FindDraftEPC(p, n);
  std::vector<std::string> row;
  row.push_back(BareText(n));
  row.push_back(TrimRight(r.LastName) + "," + TrimRight(r.FirstName));
  row.push_back(r.OriginalTeamMarker == 99 ? r.OriginalTeam : "");
  row.push_back(PositionCell(PrimaryPosition(r)));
  row.push_back(r.Age != 0 ? BareText(r.Age) : "");
  // A position without real games loses its range before the cells are made, so it shows 0. This
  // changes the record in the table, not just the row.
  for (int pos = 2; pos <= 9; ++pos) {
    if (RealGamesAt(r, pos) == 0) r.FieldingRange[static_cast<std::size_t>(pos - 1)] = 0;
  }
  if (view == 0) BattingCells(row, r);
  else if (view == 1) PitchingCells(row, r, epc);
  else GeneralCells(p, row, r, n);
  ValueCells(p, row, n);
  return row;
}

// Whether the free agent passes the
// screen's filters and the league's ranges.
bool PassesFilters(Program& p, const PlayerRecord& r, const FreeAgentScreen& s) {
  // Tests run from the record's own validity to the screen's boxes and then the stored filters;
  // the first that fails rejects the player.
  if (r.StatLeague < 1 || r.StatLeague > 20 || r.StatYear < 1850 || r.StatYear > 2050) return false;
  for (int split = 1; split <= 2; ++split) {
    if (BlockLine(r.SplitBattingLines, split, kRealKind).AtBats < 0) return false;
    if (BlockLine(r.SplitPitchingLines, split, kRealKind).AtBats < 0) return false;
  }
  if (!DraftEligible(p.rules->LeagueRules.DraftEligibility, r)) return false;
  const std::string abbrev = Trim(s.AbbrevText);
  // Matches the start of the abbreviation in either case: "ny" accepts both NYA and NYN. A team
  // text shorter than what was typed does not match.
  if (!abbrev.empty() && Upper(Trim(r.OriginalTeam)).substr(0, abbrev.size()) != Upper(abbrev)) return false;
  if (!Trim(s.SearchText).empty()) {
    const std::string name = Upper(Trim(r.LastName) + "," + Trim(r.FirstName));
    // Compared with the start of "LAST,FIRST", so "smith,j" narrows the Smiths to those whose
    // first name begins with J.
    if (name.substr(0, std::min(name.size(), s.SearchText.size())) != Upper(s.SearchText)) return false;
  }
  // A year outside 1870..2100 sets no bound, so a half-typed "19" does not empty the grid.
  const double first = LeadingNumber(s.FirstYearText);
  if (first >= 1870 && first <= 2100 && r.StatYear < first) return false;
  const double last = LeadingNumber(s.LastYearText);
  if (last >= 1870 && last <= 2100 && r.StatYear > last) return false;
  const PitchingTotalsLine& t = AgentTotals(r);
  const StatLine bat = AgentBatting(r);
  const StatLine pit = AgentPitching(r);
  const DraftStateRecord& d = p.rules->DraftLog.State;
  // The numbers are the indexes of FreeAgentPlayerListItems; 0 lets everyone through.
  switch (d.DraftPlayerFilter) {
    case 1:
      // A batter may have pitched in up to 3 games, but not if he has no batting games, and his
      // at-bats may not be fewer than those against him.
      if (t.GamesPitched > 3 || (t.GamesPitched > 0 && AgentExtras(r).GamesPlayed == 0) || bat.AtBats < pit.AtBats)
        return false;
      break;
    case 2: if (t.GamesPitched == 0) return false; break;
    case 3: if (t.GamesStarted == 0) return false; break;
    // Drops pitchers who started every game they pitched, and also players who never pitched, as 0
    // equals 0.
    case 4: if (t.GamesPitched == t.GamesStarted) return false; break;
    case 13: if (RealGamesAt(r, 7) + RealGamesAt(r, 8) + RealGamesAt(r, 9) == 0) return false; break;
    default:
      // Filters 5 to 12 are the positions 2 to 9: 5 - 3 = 2 is the catcher, 12 - 3 = 9 the right
      // fielder.
      if (d.DraftPlayerFilter >= 5 && d.DraftPlayerFilter <= 12 && RealGamesAt(r, d.DraftPlayerFilter - 3) == 0)
        return false;
  }
  if ((d.DraftBatsFilter == 1 && r.Bats != 'L') || (d.DraftBatsFilter == 2 && r.Bats != 'R') ||
      (d.DraftBatsFilter == 3 && r.Bats != 'S'))
    return false;
  if ((d.DraftThrowsFilter == 1 && r.Throws != 'L') || (d.DraftThrowsFilter == 2 && r.Throws != 'R')) return false;
  // The minimums are stored as steps, 100 at-bats and 25 innings each: step 3 asks for 300
  // at-bats, and an innings step of 2 for 50 innings, or 150 outs.
  if (bat.AtBats < 100 * d.DraftAtBatMinimum) return false;
  return t.OutsPitched / 3.0 >= 25.0 * d.DraftInningsMinimum;
}

// The larger of the two activity measures: a row is kept at a floor when either
// reaches it.
int Activity(const PlayerRecord& r) {
  return std::max<int>(r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls, AgentTotals(r).OutsPitched);
}

struct Listing {
  std::vector<int> rows;  // record numbers in file order
  int floor = 0;
  bool narrowed = false;
};

// Which records the drawing lists: the carried-over ones, and those passing the
// filters whose activity reaches the lowest multiple of 100 that keeps the list
// under the row limit. Found in one pass over the pool, with counts by hundreds.
Listing ChooseRows(Program& p, const FreeAgentList& list, const FreeAgentScreen& s) {
  const auto& players = p.working->LeaguePlayerTable;
  const int count = std::min<int>(p.working->DraftPool.LeaguePlayerCount, static_cast<int>(players.size()) - 1);
  // Marks by record number, so the pass over the pool need not search the carried-over list for
  // each player.
  std::vector<std::uint8_t> combo(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
  for (int n : list.ComboFreeAgents) {
    if (n >= 1 && n <= count) combo[static_cast<std::size_t>(n)] = 1;
  }
  struct Candidate {
    int n, activity;
    bool combo;
  };
  std::vector<Candidate> candidates;
  std::vector<int> byHundreds;
  int combos = 0;
  for (int n = 1; n <= count; ++n) {
    const PlayerRecord& r = players[static_cast<std::size_t>(n)];
    if (r.PlayerTeamNumber != kFreeAgentTeam) continue;
    if (combo[static_cast<std::size_t>(n)] != 0) {
      // Carried-over players skip the filters but must still be free agents. They stay out of the
      // hundreds counts, as no floor removes them.
      candidates.push_back({n, 0, true});
      ++combos;
      continue;
    }
    if (!PassesFilters(p, r, s)) continue;
    const int a = Activity(r);
    if (a < 0) continue;  // below even the first floor
    candidates.push_back({n, a, false});
    const auto bucket = static_cast<std::size_t>(a / 100);
    if (byHundreds.size() <= bucket) byHundreds.resize(bucket + 1, 0);
    ++byHundreds[bucket];
  }
  // The drawing starts again with a higher floor whenever its 5000th player is
  // listed, so a listing keeps at most 4999.
  const int tooMany = kFreeAgentRowLimit;
  Listing out;
  int above = 0;  // candidates at or above the floor k * 100
  for (int v : byHundreds) above += v;
  std::size_t k = 0;
  // Each step drops the lowest hundred. With 200 carried over and 3000, 2500 and 2000 players in
  // the first three hundreds, 7700 is too many; dropping the first leaves 4700, so the floor is
  // 100.
  while (combos + above >= tooMany && k < byHundreds.size()) {
    above -= byHundreds[k];
    ++k;
  }
  out.floor = static_cast<int>(k) * 100;
  // Carried-over rows are listed at any floor; when they alone fill the grid, no
  // floor helps and the listing stops at its limit instead of rising for ever.
  const bool cut = combos + above >= tooMany;
  out.narrowed = k > 0 || cut;
  for (const Candidate& c : candidates) {
    // Candidates were gathered in record order, so the rows stay in file order. When `cut` is set
    // every hundred has been dropped, and only carried-over rows get past this test.
    if (!c.combo && c.activity < out.floor) continue;
    if (cut && static_cast<int>(out.rows.size()) >= tooMany - 1) break;
    out.rows.push_back(c.n);
  }
  return out;
}

void SortGrid(FreeAgentList& list) {
  // Column 0 means no sort has been chosen yet; the list then starts by name.
  if (list.GridSortColumn == 0) {
    list.GridSortColumn = kFreeAgentNameColumn;
    list.GridSortOrder = 1;
  }
  list.Grid.SortGeneric(list.GridSortColumn, list.GridSortOrder == 1);
}

bool Draw(Program& p, FreeAgentList& list, const FreeAgentScreen& s) {
  // Tested before the hold, so a hidden screen does not use it up.
  if (!s.Visible) return false;
  // The hold suppresses one drawing and clears itself.
  if (list.DraftDisplayHold == "Y") {
    list.DraftDisplayHold = "N";
    return false;
  }
  // While the combo box is checked, only a requested refresh draws; a mere filter change leaves
  // the grid alone.
  if (s.ComboSearchCheck && list.RefreshRequested != 1) return false;
  // Takes the rows of the previous drawing before ShownFreeAgents is overwritten below, so the new
  // search is added to them.
  if (s.ComboSearchCheck) list.ComboFreeAgents = list.ShownFreeAgents;
  else list.ComboFreeAgents.clear();
  p.working->StatSet = 1;
  const DraftStateRecord& d = p.rules->DraftLog.State;
  // Views above 2 fall back to the general one, so the layout and the row functions agree on the
  // choice.
  const int view = std::min<int>(d.DraftDisplayView, 2);
  const auto& items = FreeAgentPlayerListItems();
  const std::string header = items[std::min<std::size_t>(d.DraftPlayerFilter, items.size() - 1)];
  LayOutColumns(list.Grid, view, p.rules->LeagueRules.SalaryValueRule, s, header);
  // Must precede the rows, as RowOf has values stored by record number.
  SizeValueTables(p, p.working->DraftPool.LeaguePlayerCount);
  const Listing chosen = ChooseRows(p, list, s);
  list.DisplayActivityFloor = chosen.floor;
  list.ShownFreeAgents = chosen.rows;
  for (int n : chosen.rows) {
    const int row = list.Grid.AddRow();
    list.Grid.cells[static_cast<std::size_t>(row)] = RowOf(p, n, view);
  }
  if (chosen.narrowed) {
    list.NotAllPlayersDisplayedLabel =
        " Narrow your search, not all free agents displayed. Maximum display is 5000 players. ";
    list.LabelVisible = true;
  } else if (list.Grid.Rows() < kFreeAgentRowLimit) {
    // One less than the rows, because the header is a grid row too.
    list.NotAllPlayersDisplayedLabel = SignedText(list.Grid.Rows() - 1) + " Free Agents Found. ";
    list.LabelVisible = true;
  } else {
    list.LabelVisible = false;
  }
  SortGrid(list);
  // Cleared only after a full drawing: a refresh asked for while the screen is hidden stays
  // pending for the next one.
  list.RefreshRequested = 0;
  return true;
}

// Gives the width in characters for a trimmed header. Upper and lower case count, and a header in
// no list, such as "SLG", gets 5.
int ReportWidth(const std::string& header) {
  static const char* const six[] = {"ERA", "Avg", "Ops", "OB%", "IP", "EPC"};
  static const char* const four[] = {"G",  "CG", "SH", "SF", "SB", "CS", "HBP", "WP", "BK",
                                     "SV", "SHO", "AB", "RBI", "BB", "K", "R", "AGE", "H"};
  static const char* const three[] = {"3B", "2B", "HR", "C", "1", "2", "3", "S", "L", "s", "l", "c", "r"};
  auto in = [&](const auto& list) { return std::find(std::begin(list), std::end(list), header) != std::end(list); };
  if (in(six)) return 6;
  if (header == "Whip") return 7;
  if (header == "Value" || header == "Salary") return 15;
  if (header == "Rating") return 9;
  if (in(four)) return 4;
  if (in(three)) return 3;
  return 5;
}

}  // namespace

// The order is the meaning of the stored filter number, so an item moved here must be moved in
// PassesFilters as well. The list is static, so the returned reference stays valid.
const std::vector<std::string>& FreeAgentPlayerListItems() {
  static const std::vector<std::string> items = {
      "All Players",    "All Batters",   "All Pitchers", "Starting Pitchers", "Relief Pitchers",
      "Catchers",       "First Basemen", "Second Basemen", "Third Basemen",  "Shortstops",
      "Left Fielders",  "Center Fielders", "Right Fielders", "Outfielders"};
  return items;
}

// Fills only the three column checks; the texts and other fields keep their defaults for the
// caller to set.
FreeAgentScreen FreeAgentChecksFromSettings(const Program& p) {
  FreeAgentScreen s;
  const SettingsRecord& r = p.settings->record;
  s.AgeCheck = r.Get(setting::DraftAgeColumn) == 1;
  s.SalaryCheck = r.Get(setting::DraftValueColumn) == 1;
  s.OriginalTeamCheck = r.Get(setting::DraftOriginalTeamColumn) == 1;
  return s;
}

void StoreFreeAgentChecks(Program& p, const FreeAgentScreen& screen) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::DraftAgeColumn, screen.AgeCheck ? 1 : 0);
  r.Set(setting::DraftValueColumn, screen.SalaryCheck ? 1 : 0);
  r.Set(setting::DraftOriginalTeamColumn, screen.OriginalTeamCheck ? 1 : 0);
  SaveSetupFile(p);
}

bool DisplayAgents(Program& p, FreeAgentList& list, const FreeAgentScreen& screen) { return Draw(p, list, screen); }

bool RefreshAgents(Program& p, FreeAgentList& list, const FreeAgentScreen& screen) {
  // Clearing the hold and requesting a refresh opens both gates in Draw, so only a hidden screen
  // can stop this drawing.
  list.DraftDisplayHold = "N";
  list.RefreshRequested = 1;
  return Draw(p, list, screen);
}

void SortAgentsByHeader(FreeAgentList& list, int column) {
  if (column < 0 || column >= list.Grid.Columns()) return;
  // "Salary" holds text with separators, so the raw value in the hidden column to its left is
  // sorted instead. The shift comes before the comparison below, so a second click on "Salary" is
  // recognised and turns the order round.
  if (column > 0 && Trim(list.Grid.Cell(0, column)) == "Salary") --column;
  if (column == list.GridSortColumn) list.GridSortOrder = list.GridSortOrder == 1 ? 2 : 1;
  else list.GridSortOrder = 2;
  list.GridSortColumn = column;
  list.Grid.SortGeneric(column, list.GridSortOrder == 1);
}

FreeAgentFrame DisplayPlayer(Program& p, int recordNumber) {
  FreeAgentFrame f;
  auto& players = p.working->LeaguePlayerTable;
  // Record 0 or a number past the table gives an empty frame.
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) >= players.size()) return f;
  PlayerRecord& r = players[static_cast<std::size_t>(recordNumber)];
  const auto& primary = p.working->DraftPool.DraftPrimaryPosition;
  const int main = static_cast<std::size_t>(recordNumber) < primary.size() ? primary[static_cast<std::size_t>(recordNumber)] : 0;
  // The caption takes its position from the pool's table and the label below from PrimaryPosition;
  // the clamp keeps the table's value within the ten abbreviations.
  f.Caption = TrimRight(r.FirstName) + " " + TrimRight(r.LastName) + " " + kAbbreviations[std::clamp(main, 0, 9)];
  // The same clearing as in RowOf, so the frame and the grid show the same range.
  for (int pos = 2; pos <= 9; ++pos) {
    if (RealGamesAt(r, pos) == 0) r.FieldingRange[static_cast<std::size_t>(pos - 1)] = 0;
  }
  f.BatsLabel = std::string("Bats: ") + r.Bats;
  f.ThrowsLabel = std::string("Throws: ") + r.Throws;
  f.AgeLabel = "Age:" + SignedText(r.Age);
  const int pos = PrimaryPosition(r);
  f.PositionLabel = pos == 0 ? "Designated Hitter" : kPositionNames[pos];
  // Pitchers get no range in brackets; a shortstop with range 8 reads "Shortstop(8)".
  if (pos >= 2) f.PositionLabel += "(" + BareText(r.FieldingRange[static_cast<std::size_t>(pos - 1)]) + ")";
  return f;
}

// Row 0 is the header. It and rows outside the grid give 0, which stands for no player.
int FreeAgentAtRow(const FreeAgentList& list, int row) {
  if (row < 1 || row >= list.Grid.Rows()) return 0;
  return static_cast<int>(LeadingNumber(list.Grid.Cell(row, 0)));
}

std::vector<std::string> FreeAgentReportLines(const TextGrid& grid) {
  std::vector<std::string> lines;
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    for (int col = 1; col < grid.Columns(); ++col) {
      // Leaves out unchecked columns and the raw value, all laid out with width 0. The width of
      // the others depends on the header alone, so the lines stay aligned.
      if (grid.columnWidths[static_cast<std::size_t>(col)] == 0) continue;
      const std::string& text = grid.Cell(row, col);
      if (col == 1) line += LeftIn(text, 19);
      else line += RightIn(text, static_cast<std::size_t>(ReportWidth(Trim(grid.Cell(0, col)))));
    }
    lines.push_back(line);
  }
  return lines;
}

void ViewPrintFreeAgents(Program& p, const FreeAgentList& list, const FreeAgentScreen& screen) {
  // The checks are saved before the report, so the reload of the setup file at the end brings back
  // the current ones and not older settings.
  StoreFreeAgentChecks(p, screen);
  SaveDraftLog(p);
  PresentReport(p, FreeAgentReportLines(list.Grid), "LEAGUE");
  LoadSetupFile(p);
}

}  // namespace bb
