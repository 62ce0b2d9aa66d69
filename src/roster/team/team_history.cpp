/*
 * Builds the team history grid from the encyclopedia's team file and finds the way back from a
 * grid row to its record. ShowTeamHistory lays out the columns of the chosen view, reads the file
 * in one go, lets Listed pick the seasons, has FillRow write each one and adds up the all-time
 * record. LayOut and FillRow agree only through column numbers, so they must change together. The
 * hidden last column holds each record's number in the file, which HistoryRecordNumber and
 * ReadHistoryRecord use after the rows have been sorted.
 */
#include "roster/team/team_history.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "roster/team/team_tab.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
std::size_t U(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A zero divisor gives 0, so a team without at bats or innings still gets a printable figure.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

enum class View { General, Batting, Pitching, Fielding };
View ViewOf(const std::string& caption) {
  if (caption == "Batting") return View::Batting;
  if (caption == "Pitching") return View::Pitching;
  if (caption == "Fielding") return View::Fielding;
  return View::General;
}

std::string Abbreviation(const Program& p, int category) {
  return TableText(p.settings->tables.StatCategoryAbbreviations, category);
}

// Headings and widths of the view; the last column (hidden) keeps the record number.
void LayOut(const Program& p, View view, TextGrid& g) {
  std::vector<std::string> head;
  std::vector<int> widths;
  auto add = [&](const std::string& h, int width) {
    head.push_back(h);
    widths.push_back(width);
  };
  for (const char* h : {"Year", "Team", "", "Manager", ""}) add(h, 0);
  const SettingsRecord& r = p.settings->record;
  switch (view) {
    case View::General:
      // The twelve headings take columns 5 to 16, the numbers FillRow writes for this view; one
      // put in between would shift the headings away from their figures.
      for (const char* h : {"      W", "      L", "   Pct", "Place", "  Avg", "   OB", " Slug", " OPS", "   HR", "   SB",
                            "Runs", " ERA"})
        add(h, 600);
      break;
    case View::Fielding:
      for (const char* h : {"     G", "    PO", "      A", "   OfA", "      E", "    TC", "    DP", "    TP", "Great",
                            "   PB", "   SB", "   CS", "  SB%", "     %"})
        add(h, 580);
      break;
    case View::Batting:
      widths[4] = 560;
      for (int c = 1; c <= 17; ++c) add(RightIn(Abbreviation(p, ReportColumnLayout(r, 1, c)), 6), 560);
      // Columns 21..23 take the three rate headings (the last layout column gives way).
      head.pop_back();
      // Both lists lose the entry, as they are indexed by the same column. The 17 layout headings
      // took columns 5 to 21; with 16 left, the rates start at 21 and OPS lands on 24.
      widths.pop_back();
      for (int category = 15; category <= 17; ++category) add(" " + Abbreviation(p, category), 525);
      add(" OPS", 550);
      break;
    case View::Pitching:
      for (int c = 1; c <= 18; ++c) {
        std::string h = RightIn(Abbreviation(p, ReportColumnLayout(r, 3, c)), 5);
        const std::string t = Upper(Trim(h));
        int width = 500;
        if (t == "IP") h = "   " + h, width = 650;
        if (t == "ERA") h = " " + h, width = 575;
        if (t == "PCT") width = 575;
        // FillRow supplies no GS figure, so that column gets no width.
        if (t == "GS") width = 0;
        add(h, width);
      }
      add("", 5);
      add(" WHIP", 625);
      add("  Avg", 575);
      add("  ERA", 575);
      break;
  }
  const int fixed[] = {560, 1500, 530, 1550, 0};
  for (std::size_t c = 0; c < 5; ++c) widths[c] = fixed[c];
  for (std::size_t c = 4; c < head.size(); ++c) {
    // These four are found by heading, because the layout settings decide where they stand. They
    // keep their column at width 0, so that the numbers of the columns after them do not shift.
    const std::string t = Upper(Trim(head[c]));
    if (t == "SF" || t == "SH" || t == "IB" || t == "HBP") widths[c] = 0;
  }
  add("", 0);  // the record number
  // Row 0 is the heading row, so seasons start at row 1, which HistoryRecordNumber relies on.
  g.Reset(1, static_cast<int>(head.size()));
  g.cells[0] = head;
  g.columnWidths = widths;
  g.SetColumnHidden(g.Columns() - 1, true);
}

std::string Whole(long n) { return BareText(n); }

std::string EraText(const TeamPitchingTotals& pt) {
  // Earned runs per nine innings, with innings as outs / 3: 500 earned runs in 4200 outs are 4500
  // / 1400, shown as 3.21. No outs gives 0.00.
  return FormatNumber(Ratio(pt.EarnedRuns * 9.0, pt.OutsPitched / 3.0), "####0.00") + " ";
}

void FillRow(const Program& p, View view, const TeamRecord& t, std::vector<std::string>& row) {
  const long w = t.ReplayWins, l = t.ReplayLosses;
  // `bat` sums the team's own batting and `opp` the lines against its pitchers; the pitching view
  // takes hits, walks and strikeouts from `opp` but runs, outs and decisions from `pt`.
  const TeamLineSums bat = SumTeamSplits(t.TeamBattingLines, kReplayKind), opp = SumTeamSplits(t.TeamPitchingLines, kReplayKind);
  const TeamRunTotals& runs = t.TeamRunTotals[1];
  const TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
  const TeamFieldingTotals& f = t.TeamFieldingTotals[1];
  const double ob = Ratio(static_cast<double>(bat.H + bat.BB + bat.HBP), static_cast<double>(bat.AB + bat.BB + bat.HBP + bat.SF));
  // `H` counts a hit of any length once, so a double adds one more base, a triple two and a home
  // run three: 1400 hits with 250, 40 and 150 of these make 2180 bases, .396 over 5500 at bats.
  const double slug = Ratio(bat.H + bat.D2 + 2.0 * bat.T3 + 3.0 * bat.HR, static_cast<double>(bat.AB));
  auto put = [&](int c, const std::string& text) {
    if (U(c) < row.size()) row[U(c)] = text;
  };
  switch (view) {
    case View::General:
      put(5, Whole(w));
      put(6, Whole(l));
      put(7, FormatNumber(Ratio(static_cast<double>(w), static_cast<double>(w + l)), "#.000"));
      put(8, OrdinalText(t.RealWins));
      put(9, FormatNumber(Ratio(static_cast<double>(bat.H), static_cast<double>(bat.AB)), "#.000"));
      put(10, FormatNumber(ob, "#.000"));
      put(11, FormatNumber(slug, "###.000"));
      put(12, FormatNumber(ob + slug, "#.000"));
      put(13, Whole(bat.HR));
      put(14, Whole(runs.StolenBases));
      put(15, FormatNumber(Ratio(runs.RunsScored, static_cast<double>(w + l)), "#0.00"));
      put(16, EraText(pt));
      break;
    case View::Batting:
      put(5, Whole(w + l));
      put(6, Whole(bat.AB + bat.BB + bat.HBP + bat.SH + bat.SF));
      put(7, Whole(bat.AB));
      put(8, Whole(bat.H));
      put(9, Whole(bat.D2));
      put(10, Whole(bat.T3));
      put(11, Whole(bat.HR));
      put(12, Whole(bat.H + bat.D2 + 2 * bat.T3 + 3 * bat.HR));
      put(13, Whole(runs.RunsScored));
      put(14, Whole(bat.RBI));
      put(15, Whole(bat.BB));
      put(16, Whole(bat.K));
      put(17, Whole(bat.HBP));
      put(18, Whole(bat.SH));
      put(19, Whole(bat.SF));
      put(20, Whole(runs.StolenBases));
      put(21, FormatNumber(Ratio(static_cast<double>(bat.H), static_cast<double>(bat.AB)), "#.000"));
      put(22, FormatNumber(ob, "#.000"));
      put(23, FormatNumber(slug, "###.000"));
      put(24, FormatNumber(ob + slug, "#.000"));
      break;
    case View::Pitching:
      put(5, Whole(w + l));
      put(7, Whole(pt.CompleteGames));
      put(8, Trim(InningsText(pt.OutsPitched)));
      put(9, Whole(opp.H));
      put(10, Whole(pt.RunsAllowed));
      put(11, Whole(pt.EarnedRuns));
      put(12, Whole(opp.HR));
      put(13, Whole(opp.SH));
      put(14, Whole(opp.SF));
      put(15, Whole(opp.HBP));
      put(16, Whole(opp.BB));
      put(17, Whole(opp.K));
      put(18, Whole(opp.IBB));
      put(19, Whole(pt.Wins));
      put(20, Whole(pt.Losses));
      put(21, FormatNumber(Ratio(pt.Wins, static_cast<double>(pt.Wins + pt.Losses)), "#.000"));
      put(22, Whole(pt.Saves));
      // Walks and hits per inning: 450 and 1350 over 1400 innings give 1.286.
      put(24, FormatNumber(Ratio(static_cast<double>(opp.BB + opp.H), pt.OutsPitched / 3.0), "#####.000"));
      put(25, FormatNumber(Ratio(static_cast<double>(opp.H), static_cast<double>(opp.AB)), "#.000"));
      put(26, EraText(pt));
      break;
    case View::Fielding: {
      const long chances = static_cast<long>(f.Putouts) + f.Assists + f.Errors;
      const long sb = t.StolenBasesAllowed[1], cs = t.RunnersCaughtStealing[1];
      put(5, Whole(w + l));
      put(6, Whole(f.Putouts));
      put(7, Whole(f.Assists));
      put(8, Whole(t.OutfieldAssists[1]));
      put(9, Whole(f.Errors));
      put(10, Whole(chances));
      put(11, Whole(f.DoublePlays));
      put(12, Whole(t.TeamTriplePlays[1]));
      put(13, Whole(f.GreatPlays));
      put(14, Whole(t.TeamPassedBalls[1]));
      put(15, Whole(sb));
      put(16, Whole(cs));
      put(17, FormatNumber(Ratio(100.0 * sb, static_cast<double>(sb + cs)), "###.0"));
      // The share of chances handled without an error: 100 errors in 6000 chances give .983.
      put(18, FormatNumber(Ratio(static_cast<double>(chances - f.Errors), static_cast<double>(chances)), "#.000"));
      break;
    }
  }
  (void)p;
}

bool Listed(const TeamRecord& r, const TeamRecord& team, const ManagerRecord& m, const TeamHistoryChoice& choice) {
  // The shown team's own season still counts; only later ones are dropped.
  if (choice.previousSeasonsOnly && r.TeamSeasonYear > team.TeamSeasonYear) return false;
  if (r.ReplayWins + r.ReplayLosses <= 0) return false;
  const std::string abbreviation = Upper(Trim(r.TeamAbbreviation));
  bool same = abbreviation == Upper(Trim(team.TeamAbbreviation));
  for (int a = 1; a <= 6 && !same; ++a) {
    // A record may also carry one of six other abbreviations of the team. An empty alias is
    // skipped, or it would match a record that has no abbreviation.
    const std::string alias = Upper(Trim(m.TeamAliasAbbreviations[U(a)]));
    same = !alias.empty() && alias == abbreviation;
  }
  if (!same) return false;
  // Compares two yes/no answers: with playoffs chosen only records marked 251 pass, otherwise only
  // the others.
  return (r.EncyclopediaTeamMarker == 251) == choice.playoffs;
}

}  // namespace

// Looked up anew at each call; the path is empty when no encyclopedia is current.
std::filesystem::path EncyclopediaTeamFile(const Program& p) {
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p);
  return e ? e->TeamFile() : std::filesystem::path{};
}

TeamHistory ShowTeamHistory(Program& p, const TeamHistoryChoice& choice) {
  TeamHistory h;
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > kTeamNumberCapacity) return h;
  // Set before the file is read, so a team without a listed season still shows its headings.
  h.shown = true;
  const TeamRecord& own = p.directory->TeamTable[U(team)];
  const ManagerRecord& m = p.directory->ManagerTable[U(team)];
  const View view = ViewOf(choice.view);
  LayOut(p, view, h.grid);
  h.grid.fixedForeColor = static_cast<std::uint32_t>(own.HomeForeColor);
  h.grid.fixedBackColor = static_cast<std::uint32_t>(own.HomeBackColor);
  const std::filesystem::path file = EncyclopediaTeamFile(p);
  const std::int64_t count = RecordCount(file, kTeamRecordLength, 0.5);
  // Record n is cut from this block below, starting at byte (n - 1) times the record length.
  const Bytes all = count > 0 ? ReadRecords(file, 1, count, kTeamRecordLength) : Bytes{};
  long wins = 0, losses = 0;
  for (std::int64_t n = 1; n <= count; ++n) {
    Bytes one(all.begin() + (n - 1) * static_cast<std::int64_t>(kTeamRecordLength),
              all.begin() + n * static_cast<std::int64_t>(kTeamRecordLength));
    const TeamRecord r = DecodeTeamRecord(one);
    if (!Listed(r, own, m, choice)) continue;
    // Only listed seasons count, so the all-time record changes with the playoff and
    // previous-season choices.
    wins += r.ReplayWins;
    losses += r.ReplayLosses;
    const int row = h.grid.AddRow();
    // Taken after AddRow, since growing the list of rows can move them; the reference is good only
    // until the next AddRow.
    std::vector<std::string>& cells = h.grid.cells[U(row)];
    cells[0] = BareText(r.TeamSeasonYear);
    cells[1] = Trim(r.TeamCity);
    cells[2] = r.TeamAbbreviation;
    cells[3] = Trim(r.TeamManagerName);
    FillRow(p, view, r, cells);
    cells.back() = BareText(n);
  }
  h.grid.SortGeneric(0, true);
  h.allTimeWins = static_cast<int>(wins);
  h.allTimeLosses = static_cast<int>(losses);
  // Listed lets through only records with games, so this fails only when no row was added, and the
  // label stays empty.
  if (wins + losses > 0)
    h.allTimeLabel = "  All-Time Record:" + SignedText(wins) + "-" + BareText(losses) + "    " +
                     FormatNumber(static_cast<double>(wins) / static_cast<double>(wins + losses), "#.000") + " ";
  // The widths fit size 9: at 18 a column of 560 becomes 1120, and a size below 9 leaves them
  // alone.
  if (choice.fontSize / 9 >= 1)
    for (int& width : h.grid.columnWidths) width = static_cast<int>(LayoutWhole(width * choice.fontSize / 9));
  return h;
}

// 0 stands for no record: the heading row, a row out of range, or a cell in which atoi finds no
// number.
int HistoryRecordNumber(const TextGrid& grid, int row) {
  if (row < 1 || row >= grid.Rows() || grid.Columns() == 0) return 0;
  return std::atoi(grid.Cell(row, grid.Columns() - 1).c_str());
}

// `out` is written only after a full-length record was read, so it keeps its old value on failure.
// The number belongs to the file the grid was built from, so the same encyclopedia must still be
// current.
bool ReadHistoryRecord(const Program& p, const TextGrid& grid, int row, TeamRecord& out) {
  const int n = HistoryRecordNumber(grid, row);
  if (n < 1) return false;
  Bytes b;
  if (ReadRecord(EncyclopediaTeamFile(p), n, kTeamRecordLength, b, ShortRecord::Clear) != kTeamRecordLength) return false;
  out = DecodeTeamRecord(b);
  return true;
}

}  // namespace bb
