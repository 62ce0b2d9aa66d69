/*
 * Lays out one team's season from the encyclopedia as text grids of batters and pitchers, each
 * with a separate grid for its totals. BuildTeamSeasonView takes the team and the kind of
 * statistics from the working set, picks the player seasons that match by year and abbreviation,
 * fills the rows, sorts them and then totals the columns. Some totals are read back from the cell
 * texts; figures that have no column, or lose precision in one, are summed beside them.
 * SortTeamSeasonGrid reorders a finished view and stores the column, which the next build reads
 * again.
 */
#include "history/encyclopedia/team_season.h"

#include <cctype>
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "history/encyclopedia/split_sum.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// The cells are filled by fixed index, so these counts, the headings, the widths and the index
// numbers below must change together.
constexpr int kBatterColumns = 15, kPitcherColumns = 13;
const char* const kBatterHeadings[kBatterColumns] = {"Batting", "  AB", "    H", "  2B", "  3B", " HR", "   R", " RBI",
                                                     "  BB",    "   K", " SB",   "  Avg", "  OB", " Slug", " OPS"};
const char* const kPitcherHeadings[kPitcherColumns] = {"Pitching", "   G", "GS", " CG", "       IP", "   H", " HR",
                                                       "   BB",    "    K", "  W", "    L", " SV", "  ERA"};

std::string UpperTrim(std::string_view s) {
  std::string out(TrimmedView(s));
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // can hold.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Rate(double numerator, double divisor) { return FormatNumber(divisor > 0 ? numerator / divisor : 0.0, "#.000"); }
// Works from outs: 30 earned runs in 270 outs are 90 innings and 3.00. Without outs it shows 0.00.
std::string Era(long long earnedRuns, long long outs) {
  return " " + FormatNumber(outs > 0 ? 9.0 * static_cast<double>(earnedRuns) / (static_cast<double>(outs) / 3.0) : 0.0, "0.00");
}
// The digit after the point counts thirds of an inning, not tenths: 200 outs give 66.2 and 198
// give 66. Such texts cannot be added up as decimals.
std::string Innings(long long outs) {
  if (outs % 3 == 0) return std::to_string(outs / 3);
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

// Needs a row of 15 cells. Hits already count one base each, so doubles add 1, triples 2 and home
// runs 3: 150 hits with 30, 5 and 20 of these make 250 bases, a slugging of .500 in 500 at bats.
// OPS adds the unrounded parts, so it can differ by a point from the sum of the two cells shown.
void RateCells(std::vector<std::string>& cells, const SplitSum& b) {
  const double ob = b.ab + b.bb + b.hbp + b.sf > 0
                        ? static_cast<double>(b.h + b.bb + b.hbp) / static_cast<double>(b.ab + b.bb + b.hbp + b.sf)
                        : 0.0;
  const double slug = b.ab > 0 ? static_cast<double>(b.h + b.d + 2 * b.t + 3 * b.hr) / static_cast<double>(b.ab) : 0.0;
  cells[11] = Rate(static_cast<double>(b.h), static_cast<double>(b.ab));
  cells[12] = FormatNumber(ob, "#.000");
  cells[13] = FormatNumber(slug, "#.000");
  cells[14] = FormatNumber(ob + slug, "#.000");
}

// Position: the pitcher with his real games pitched, then a position whose real games
// are strictly more; a pitcher without games of the kind shown is a designated hitter.
std::string PositionLabel(const PlayerRecord& r, int kind) {
  int position = 1;
  int best = r.PitchingTotals[kRealKind - 1].GamesPitched;
  for (int pos = 2; pos <= 9; ++pos) {
    // Real games settle the position whichever kind is on show. A tie keeps the earlier one: 30
    // games pitched and 30 at position 3 remain a pitcher.
    const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    if (games > best) {
      best = games;
      position = pos;
    }
  }
  if (position == 1 && r.PitchingTotals[static_cast<std::size_t>(kind - 1)].GamesPitched == 0) return "DH";
  return PositionAbbreviation(position);
}

void LayOut(TextGrid& g, int columns, const char* const* headings, const std::vector<int>& widths) {
  g.Reset(1, columns);
  g.columnWidths = widths;
  for (int c = 0; c < columns; ++c) g.Cell(0, c) = headings[c];
}

// Names run from A up and a low ERA ranks first; the other pitching columns put the largest number
// on top.
bool PitcherAscending(const TextGrid& g, int column) {
  if (column == 0) return true;
  const std::string heading = UpperTrim(g.Cell(0, column));
  return heading == "ERA" || heading == "AVG";
}

// Sums of the numbers of one column over the data rows (cells that read as numbers).
long long ColumnSum(const TextGrid& g, int column) {
  // Starts below the heading row. atoll gives 0 for a blank cell and stops at a point, so "66.2"
  // would add only 66.
  long long sum = 0;
  for (int r = 1; r < g.Rows(); ++r) sum += std::atoll(g.Cell(r, column).c_str());
  return sum;
}

}  // namespace

TeamSeasonView BuildTeamSeasonView(Program& p, const TeamSeasonInputs& in) {
  TeamSeasonView v;
  const int team = p.working->CurrentTeam;
  const int kind = p.working->StatSet == 1 ? kRealKind : kReplayKind;
  // A current team outside the table gets blank records, so the tables are not read past their
  // ends.
  const bool known = team >= 1 && team <= kTeamNumberCapacity;
  const TeamRecord own = known ? p.directory->TeamTable[static_cast<std::size_t>(team)] : TeamRecord{};
  const ManagerRecord manager = known ? p.directory->ManagerTable[static_cast<std::size_t>(team)] : ManagerRecord{};
  const TeamRecord& season = in.EncyclopediaTeamRecord;
  v.heading = std::string(TrimmedView(in.TeamWindowYear)) + " " + std::string(TrimmedView(own.TeamCity));
  v.managerLine = "  Manager: " + std::string(TrimmedView(season.TeamManagerName)) + "    " + SignedText(season.ReplayWins) +
                  "-" + BareText(season.ReplayLosses) + "     ";
  v.foreColor = static_cast<std::uint32_t>(own.HomeForeColor);
  v.backColor = static_cast<std::uint32_t>(own.HomeBackColor);

  // The adjustments are added to a base width, so columns 3 to 5 end at 440 and 11 to 14 at 610.
  // The totals grids reuse these widths to stay aligned with the rows above.
  std::vector<int> batWidths(kBatterColumns, 490);
  batWidths[0] = 2000;
  for (int c = 11; c <= 14; ++c) batWidths[static_cast<std::size_t>(c)] += 120;
  for (int c = 3; c <= 5; ++c) batWidths[static_cast<std::size_t>(c)] -= 50;
  std::vector<int> pitWidths(kPitcherColumns, 440);
  pitWidths[0] = 1800;
  pitWidths[1] = 490;
  pitWidths[4] += 300;
  pitWidths[7] += 100;
  pitWidths[8] += 100;
  pitWidths[12] += 240;
  LayOut(v.BatterGrid, kBatterColumns, kBatterHeadings, batWidths);
  LayOut(v.PitcherGrid, kPitcherColumns, kPitcherHeadings, pitWidths);
  for (TextGrid* g : {&v.BatterGrid, &v.PitcherGrid}) {
    g->fixedForeColor = v.foreColor;
    g->fixedBackColor = v.backColor;
  }

  const int year = std::atoi(std::string(TrimmedView(in.TeamWindowYear)).c_str());
  const std::string abbreviation = UpperTrim(own.TeamAbbreviation);
  std::vector<std::string> aliases;
  for (std::size_t k = 1; k <= 6; ++k) {
    const std::string a = UpperTrim(manager.TeamAliasAbbreviations[k]);
    // Short aliases are dropped because a blank one would match every season without an
    // abbreviation.
    if (a.size() >= 2) aliases.push_back(a);
  }
  // Sacrifices and hit batsmen have no column but the on-base total needs them. Outs and earned
  // runs are kept as counts for the innings and ERA totals.
  long long sumSh = 0, sumSf = 0, sumHbp = 0, sumOuts = 0, sumEr = 0;
  std::optional<Encyclopedia> e = CurrentEncyclopedia(p);
  // Stands in when there is no current encyclopedia: the loop then finds nothing and the grids
  // keep just their headings.
  const std::vector<PlayerRecord> none;
  const std::vector<PlayerRecord>& seasons = e ? CachedPlayerSeasons(p, *e) : none;
  for (const PlayerRecord& r : seasons) {
    if (r.StatYear != year) continue;
    const std::string at = UpperTrim(r.SeasonTeamAbbreviation);
    bool mine = at == abbreviation;
    for (const std::string& a : aliases) mine = mine || (at.size() >= 2 && at == a);
    if (!mine) continue;
    const std::string name = std::string(TrimmedView(r.LastName)) + "," + std::string(TrimmedView(r.FirstName));
    const SplitSum b = SumSplits(r.SplitBattingLines, kind);
    // Sacrifices count as batting here, but a player with only runs or stolen bases gets no
    // batting row.
    if (b.ab + b.bb + b.hbp + b.sh + b.sf > 0) {
      const BattingExtraLine& ex = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
      std::vector<std::string>& c = v.BatterGrid.cells[static_cast<std::size_t>(v.BatterGrid.AddRow())];
      c[0] = name + " " + PositionLabel(r, kind);
      // In the order of headings 1 to 10. Runs and steals come from the extras line, as the split
      // lines do not hold them.
      const long long counts[] = {b.ab, b.h, b.d, b.t, b.hr, ex.BatterRuns, b.rbi, b.bb, b.k, ex.StolenBases};
      for (int k = 0; k < 10; ++k) c[static_cast<std::size_t>(k + 1)] = BareText(counts[k]);
      RateCells(c, b);
      sumSh += b.sh;
      sumSf += b.sf;
      sumHbp += b.hbp;
    }
    const PitchingTotalsLine& pt = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    if (pt.GamesPitched != 0) {
      const SplitSum a = SumSplits(r.SplitPitchingLines, kind);
      std::vector<std::string>& c = v.PitcherGrid.cells[static_cast<std::size_t>(v.PitcherGrid.AddRow())];
      c[0] = name;
      c[1] = BareText(pt.GamesPitched);
      c[2] = BareText(pt.GamesStarted);
      c[3] = BareText(pt.CompleteGames);
      c[4] = Innings(pt.OutsPitched);
      c[5] = BareText(a.h);
      c[6] = BareText(a.hr);
      c[7] = BareText(a.bb);
      c[8] = BareText(a.k);
      c[9] = BareText(pt.Wins);
      c[10] = BareText(pt.Losses);
      c[11] = BareText(pt.Saves);
      c[12] = Era(pt.EarnedRuns, pt.OutsPitched);
      sumOuts += pt.OutsPitched;
      sumEr += pt.EarnedRuns;
    }
  }
  const SettingsRecord& s = p.settings->record;
  // A stored column beyond the grid falls back to the last one.
  const int batColumn = std::min<int>(s.Get(setting::TeamWindowBatterSortColumn), kBatterColumns - 1);
  const int pitColumn = std::min<int>(s.Get(setting::TeamWindowPitcherSortColumn), kPitcherColumns - 1);
  v.BatterGrid.SortGeneric(batColumn, batColumn == 0);
  v.PitcherGrid.SortGeneric(pitColumn, PitcherAscending(v.PitcherGrid, pitColumn));

  // Totals: the columns' sums, the rates from the summed counts.
  v.BatterHeaderGrid.Reset(1, kBatterColumns);
  v.BatterHeaderGrid.columnWidths = batWidths;
  v.BatterHeaderGrid.fixedRows = 0;
  std::vector<std::string>& bt = v.BatterHeaderGrid.cells[0];
  bt[0] = "Total";
  const bool batters = v.BatterGrid.Rows() > 1;
  for (int c = 1; c <= 10; ++c) bt[static_cast<std::size_t>(c)] = batters ? BareText(ColumnSum(v.BatterGrid, c)) : "";
  // Team rates come from summed counts, not from averaging the rows: 1 for 2 and 100 for 400 give
  // 101 for 402, .251, where the mean of the two averages would be .375.
  SplitSum total;
  total.ab = ColumnSum(v.BatterGrid, 1);
  total.h = ColumnSum(v.BatterGrid, 2);
  total.d = ColumnSum(v.BatterGrid, 3);
  total.t = ColumnSum(v.BatterGrid, 4);
  total.hr = ColumnSum(v.BatterGrid, 5);
  total.bb = ColumnSum(v.BatterGrid, 8);
  total.sh = sumSh;
  total.sf = sumSf;
  total.hbp = sumHbp;
  RateCells(bt, total);

  v.PitcherHeaderGrid.Reset(1, kPitcherColumns);
  v.PitcherHeaderGrid.columnWidths = pitWidths;
  v.PitcherHeaderGrid.fixedRows = 0;
  std::vector<std::string>& ptot = v.PitcherHeaderGrid.cells[0];
  ptot[0] = "Total";
  const bool pitchers = v.PitcherGrid.Rows() > 1;
  for (int c = 1; c <= 11; ++c) ptot[static_cast<std::size_t>(c)] = pitchers ? BareText(ColumnSum(v.PitcherGrid, c)) : "";
  // Adding up the G column would count a game once for every pitcher used in it; a 90-72 team
  // shows 162.
  if (pitchers) {
    // Games and starts are the team's decisions, from its season record.
    ptot[1] = BareText(season.ReplayWins + season.ReplayLosses);
    ptot[2] = ptot[1];
  }
  // Replaces the column sum written above, which loses the thirds: two pitchers at 66.2 are 400
  // outs, 133.1, while their cells add up to 132.
  ptot[4] = Innings(sumOuts);
  ptot[12] = Era(sumEr, sumOuts);
  for (TextGrid* g : {&v.BatterHeaderGrid, &v.PitcherHeaderGrid}) {
    g->fixedForeColor = v.foreColor;
    g->fixedBackColor = v.backColor;
  }
  return v;
}

// A column outside the grid changes neither the order nor the setting. The direction depends on
// the column alone, so choosing the same one again does not reverse it.
void SortTeamSeasonGrid(Program& p, TeamSeasonView& view, bool pitchers, int column) {
  TextGrid& g = pitchers ? view.PitcherGrid : view.BatterGrid;
  if (column < 0 || column >= g.Columns()) return;
  g.SortGeneric(column, pitchers ? PitcherAscending(g, column) : column == 0);
  p.settings->record.Set(pitchers ? setting::TeamWindowPitcherSortColumn : setting::TeamWindowBatterSortColumn,
                         static_cast<std::uint8_t>(column));
  SaveSetupFile(p);
}

}  // namespace bb
