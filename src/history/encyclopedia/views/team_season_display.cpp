/*
 * Builds the list of team seasons that pass a filter and turns the finished grid into report text.
 * SeasonDisplayTeam first normalizes its copy of the filter, then sets the headings and runs one
 * pass over the records, where each is tested and added as a row. The row layout is shared state:
 * headings, rows, totals and report lines address the figures by the same column numbers, so a
 * moved column must move in all of them. Sorting comes after the pass, and the totals row is added
 * between the two sorts. The printing half reads the grid alone and does not go back to the
 * records.
 */
#include "history/encyclopedia/views/team_season_display.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/text/report_output.h"
#include "history/encyclopedia/split_sum.h"
#include "history/encyclopedia/views/player_season_display.h"
#include "history/encyclopedia/views/player_season_report.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {
namespace {

// Every per-kind figure of a team season is the replay's.
constexpr int kKind = 2;
// The per-kind arrays of a record count from 0, so kind 2 stands at index 1, while SumSplits is
// given the kind itself.
constexpr std::size_t kAt = kKind - 1;

std::string N(long long v) { return BareText(v); }
std::string Fixed3(double v) { return FormatNumber(v, mask::Average); }
std::string Era(double v) { return FormatNumber(v, mask::Rate); }
// A zero divisor gives 0, so a team without at-bats or outs shows a zero figure instead of an
// infinity or NaN.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }
std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

const char* ViewName(TeamStatsView v) {
  switch (v) {
    case TeamStatsView::Batting: return "Batting";
    case TeamStatsView::Pitching: return "Pitching";
    case TeamStatsView::Fielding: return "Fielding";
    case TeamStatsView::Team: break;
  }
  return "Team";
}

// One team season's replay figures, as the rows and the filter read them.
struct Figures {
  SplitSum bat, pit;
  // These three are references into the record, so a Figures must not outlive the TeamRecord it
  // was made from.
  const TeamRunTotals& runs;
  const TeamPitchingTotals& pt;
  const TeamFieldingTotals& ft;
  int w, l, outs;
  // The split lines are summed anew for each object. A listed batting row does this three times:
  // for the at-bats test, in the filter and in AddRow.
  explicit Figures(const TeamRecord& r)
      : bat(SumSplits(r.TeamBattingLines, kKind)),
        pit(SumSplits(r.TeamPitchingLines, kKind)),
        runs(r.TeamRunTotals[kAt]),
        pt(r.TeamPitchingTotals[kAt]),
        ft(r.TeamFieldingTotals[kAt]),
        w(r.ReplayWins),
        l(r.ReplayLosses),
        outs(r.TeamPitchingTotals[kAt].OutsPitched) {}
  double Avg() const { return Ratio(static_cast<double>(bat.h), static_cast<double>(bat.ab)); }
  // Sacrifice flies count in the divisor but sacrifice hits do not. 150 hits, 50 walks and 5 hit
  // batsmen over 500 at-bats and 5 flies give 205 / 560, or .366.
  double Ob() const {
    return Ratio(static_cast<double>(bat.h + bat.bb + bat.hbp), static_cast<double>(bat.ab + bat.bb + bat.hbp + bat.sf));
  }
  // h already counts each hit once, so a double adds 1 more base, a triple 2 and a homer 3. 10
  // hits with 2 doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17 bases, .425 over 40
  // at-bats.
  double Slg() const { return Ratio(static_cast<double>(bat.h + bat.d + 2 * bat.t + 3 * bat.hr), static_cast<double>(bat.ab)); }
  // 27 outs are nine innings: 40 earned runs over 270 outs give 4.00. Without outs the result is
  // 0, which looks like a perfect ERA, so the filter tests the outs separately.
  double EraValue() const { return Ratio(27.0 * pt.EarnedRuns, outs); }
};

// Works on the caller's objects by reference: f is the normalized filter inside out, and rows and
// record numbers go straight into out. Headings must run before the first AddRow, and Totals after
// the last one, once MultiRowResult is set.
struct Display {
  const Program& p;
  const EncFilter& f;
  TeamStatsView view;
  bool playoffs;
  TeamSeasonDisplay& out;
  // The at-bats against the listed teams' pitchers, which the pitching totals row
  // divides by.
  long long atBatsAgainst = 0;

  void Headings() {
    TextGrid& g = out.Grid;
    // The count is the highest column index the view writes plus one: 17, 15 and 24. The widths
    // and alignments are sized from it and indexed without a check, so a new column needs a larger
    // count here.
    const int columns = view == TeamStatsView::Fielding ? 18 : view == TeamStatsView::Team ? 16 : 25;
    g.Reset(1, columns);
    g.columnWidths.assign(static_cast<std::size_t>(columns), 0);
    g.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
    g.fixedBackColor = 0;
    // The figures stand at the right, the city and the abbreviation at the left.
    g.rightAlignedColumns.assign(static_cast<std::size_t>(columns), 1);
    g.rightAlignedColumns[1] = 0;
    g.rightAlignedColumns[2] = 0;
    auto head = [&](int c, const std::string& text, int width) {
      g.Cell(0, c) = text;
      g.columnWidths[static_cast<std::size_t>(c)] = width;
    };
    head(0, "", 530);
    head(1, ViewName(view), 1800);
    head(2, "", 530);
    // Column 3 has no width and stays empty in every view; the figures start at column 4, hence
    // the c - 4 in the loops.
    head(3, "", 0);
    switch (view) {
      case TeamStatsView::Batting: {
        const std::vector<int> cats = BuiltInLayoutCategories(p, "Expanded Batting");
        for (int c = 4; c <= 20; ++c) {
          const auto i = static_cast<std::size_t>(c - 4);
          // A layout with fewer than 17 categories leaves blank headings at the end instead of
          // reading past the list.
          head(c, "   " + RightIn(i < cats.size() ? CategoryAbbreviation(p, cats[i]) : "", 3), 580);
        }
        // Replaces the layout's heading for column 16, because AddRow puts the hit batsmen there
        // whatever the layout names.
        head(16, " Hbp", 580);
        for (int c = 21; c <= 23; ++c) head(c, "  " + CategoryAbbreviation(p, 15 + (c - 21)), 550);
        head(24, " OPS", 575);
        break;
      }
      case TeamStatsView::Pitching: {
        for (int c = 4; c <= 21; ++c) {
          std::string text = " " + RightIn(CategoryAbbreviation(p, kPitchingColumnCategories[c - 4]), 4);
          const std::string upper = Upper(text);
          if (upper == "IP") text = "  " + text;
          // Games started get width 0 but keep their column, so the numbers of the columns after
          // it do not shift. The comparison uses the trimmed upper-case text, so the padding in
          // front of the abbreviation does not matter.
          head(c, text, upper == "GS" ? 0 : upper == "IP" ? 650 : upper == "PCT" ? 575 : 560);
        }
        head(22, " WHIP", 625);
        head(23, "  Avg", 575);
        head(24, "  ERA", 575);
        break;
      }
      case TeamStatsView::Fielding: {
        const char* const h[] = {"     G", "   PO", "     A", "  OfA", "     E", "    TC", "   DP",
                                 "   TP",   "Great", "   PB", "  SB",  "  CS",  " SB%",  "    %"};
        for (int c = 4; c <= 17; ++c) head(c, h[c - 4], 580);
        break;
      }
      case TeamStatsView::Team: {
        const std::pair<const char*, int> h[] = {{"    W", 550}, {"    L", 550}, {"   Pct", 550}, {"Place", playoffs ? 0 : 630},
                                                 {"  Avg", 550}, {"  OB", 550},  {" Slug", 630},  {"  OPS", 650},
                                                 {"   HR", 550}, {"   SB", 550}, {" Runs", 600},  {" ERA", 575}};
        for (int c = 4; c <= 15; ++c) head(c, h[c - 4].first, h[c - 4].second);
        break;
      }
    }
  }

  bool Passes(const TeamRecord& r) const {
    // A blank city or a year before 1880 marks an entry that is not listed. This is tested before
    // any figures are summed.
    if (Trim(r.TeamCity).empty() || r.TeamSeasonYear <= 1879) return false;
    // Both sides are booleans: the playoff list takes just the marked records and the regular list
    // just the unmarked ones.
    if ((r.EncyclopediaTeamMarker == kTeamPlayoffMark) != playoffs) return false;
    if (r.ReplayWins + r.ReplayLosses == 0) return false;
    if (view == TeamStatsView::Batting && Figures(r).bat.ab == 0) return false;
    return PassesTeamSeasonFilter(f, r, false);
  }

  // `record` is the 1-based record number. The numbers are stored in the order the rows are added,
  // and the later sorts move grid rows alone, so row k of the sorted grid need not belong to entry
  // k of the list.
  void AddRow(std::int64_t record, const TeamRecord& r) {
    TextGrid& g = out.Grid;
    const int row = g.AddRow();
    out.ResultRecords.ResultRecords.push_back(record);
    const Figures x(r);
    g.Cell(row, 0) = N(r.TeamSeasonYear);
    g.Cell(row, 1) = Trim(r.TeamCity);
    g.Cell(row, 2) = Trim(r.TeamAbbreviation);
    auto put = [&](int c, long long v) { g.Cell(row, c) = N(v); };
    switch (view) {
      case TeamStatsView::Batting: {
        const SplitSum& b = x.bat;
        // The order fixes the columns: v[0] goes to column 4 and v[16] to column 20. Totals reads
        // at-bats from 6, hits from 7, walks from 14, hit batsmen from 16 and sacrifice flies from
        // 18.
        const long long v[] = {x.w + x.l, b.ab + b.bb + b.hbp + b.sh + b.sf, b.ab, b.h, b.d, b.t, b.hr,
                               b.h + b.d + 2 * b.t + 3 * b.hr, x.runs.RunsScored, b.rbi, b.bb, b.k, b.hbp, b.sh, b.sf,
                               x.runs.StolenBases, x.runs.CaughtStealing};
        for (int c = 4; c <= 20; ++c) put(c, v[c - 4]);
        g.Cell(row, 21) = Fixed3(x.Avg());
        g.Cell(row, 22) = Fixed3(x.Ob());
        g.Cell(row, 23) = Fixed3(x.Slg());
        g.Cell(row, 24) = Fixed3(x.Ob() + x.Slg());
        break;
      }
      case TeamStatsView::Pitching: {
        const SplitSum& a = x.pit;
        put(4, x.w + x.l);
        put(5, x.pt.EncyclopediaCount);  // the games started
        put(6, x.pt.CompleteGames);
        g.Cell(row, 7) = InningsText(x.outs);
        // These fill columns 8 to 19. Totals relies on hits at 8, earned runs at 10, walks at 15,
        // wins at 18 and losses at 19.
        const long long v[] = {a.h, x.pt.RunsAllowed, x.pt.EarnedRuns, a.hr, a.sh, a.sf, a.hbp, a.bb, a.k, a.ibb, x.w, x.l};
        for (int c = 8; c <= 19; ++c) put(c, v[c - 8]);
        g.Cell(row, 20) = Fixed3(Ratio(x.pt.Wins, x.pt.Wins + x.pt.Losses));
        put(21, x.pt.Saves);
        // Dividing by 3.0 keeps the thirds of an inning: 100 outs count as 33.33 innings, not 33.
        g.Cell(row, 22) = Fixed3(Ratio(static_cast<double>(a.bb + a.h), x.outs / 3.0));
        g.Cell(row, 23) = Fixed3(Ratio(static_cast<double>(a.h), static_cast<double>(a.ab)));
        g.Cell(row, 24) = Era(x.EraValue());
        atBatsAgainst += a.ab;
        break;
      }
      case TeamStatsView::Fielding: {
        const long long chances = static_cast<long long>(x.ft.Putouts) + x.ft.Assists + x.ft.Errors;
        const long long sb = r.StolenBasesAllowed[kAt], cs = r.RunnersCaughtStealing[kAt];
        const long long v[] = {x.w + x.l, x.ft.Putouts, x.ft.Assists, r.OutfieldAssists[kAt], x.ft.Errors, chances,
                               x.ft.DoublePlays, r.TeamTriplePlays[kAt], x.ft.GreatPlays, r.TeamPassedBalls[kAt], sb, cs};
        for (int c = 4; c <= 15; ++c) put(c, v[c - 4]);
        // The share of steal attempts that succeeded against the team: 30 stolen and 20 caught
        // give 60.0.
        g.Cell(row, 16) = FormatNumber(Ratio(100.0 * static_cast<double>(sb), static_cast<double>(sb + cs)), "###.0");
        // Chances less errors are putouts plus assists: 4000 and 1600 with 100 errors give 5600 /
        // 5700, or .982.
        g.Cell(row, 17) = Fixed3(Ratio(static_cast<double>(chances - x.ft.Errors), static_cast<double>(chances)));
        break;
      }
      case TeamStatsView::Team: {
        put(4, x.w);
        put(5, x.l);
        g.Cell(row, 6) = Fixed3(Ratio(x.w, x.w + x.l));
        put(7, r.RealWins);  // the division place, as the season's copy keeps it
        g.Cell(row, 8) = Fixed3(x.Avg());
        g.Cell(row, 9) = Fixed3(x.Ob());
        g.Cell(row, 10) = Fixed3(x.Slg());
        g.Cell(row, 11) = Fixed3(x.Ob() + x.Slg());
        put(12, x.bat.hr);
        put(13, x.runs.StolenBases);
        // Runs per game, not the total: 729 runs in 162 games are 4.5.
        g.Cell(row, 14) = Era(Ratio(x.runs.RunsScored, x.w + x.l));
        g.Cell(row, 15) = " " + Era(x.EraValue());
        break;
      }
    }
  }

  // The totals row under a replay batting or pitching list of 2..48 rows.
  void Totals() {
    TextGrid& g = out.Grid;
    // Row 0 holds the headings and is not counted.
    const int rows = g.Rows() - 1;
    if (playoffs || !out.MultiRowResult || rows > 48) return;
    if (view != TeamStatsView::Batting && view != TeamStatsView::Pitching) return;
    const bool pitching = view == TeamStatsView::Pitching;
    // The sums are taken before the totals row is added, so that row cannot enter them.
    const ReportColumnSums s = SumReportColumns(g, pitching);
    const int row = g.AddRow();
    g.Cell(row, 2) = "TOT";
    auto whole = [&](int c) { g.Cell(row, c) = N(static_cast<long long>(s.S(c))); };
    if (!pitching) {
      for (int c = 4; c <= 20; ++c) whole(c);
      const double ab = s.S(6), h = s.S(7), bb = s.S(14), hbp = s.S(16), sf = s.S(18);
      const double ob = Ratio(h + bb + hbp, ab + bb + hbp + sf);
      const double slg = Ratio(h + s.S(8) + 2 * s.S(9) + 3 * s.S(10), ab);
      g.Cell(row, 21) = Fixed3(Ratio(h, ab));
      g.Cell(row, 22) = Fixed3(ob);
      g.Cell(row, 23) = Fixed3(slg);
      g.Cell(row, 24) = Fixed3(ob + slg);
      return;
    }
    // Column 7 holds innings as text and is written from the outs below. The sums put into 20 and
    // 22 are meaningless for rates and are overwritten a few lines on.
    for (int c = 4; c <= 22; ++c)
      if (c != 7) whole(c);
    const long long outs = s.outs;
    // The digit after the point counts outs, not tenths: 100 outs become 33.1 and 99 become 33.
    g.Cell(row, 7) = outs % 3 == 0 ? N(outs / 3) : N(outs / 3) + "." + N(outs % 3);
    g.Cell(row, 20) = Fixed3(Ratio(s.S(18), s.S(18) + s.S(19)));
    g.Cell(row, 22) = Fixed3(Ratio(s.S(8) + s.S(15), static_cast<double>(outs) / 3.0));
    g.Cell(row, 23) = Fixed3(Ratio(s.S(8), static_cast<double>(atBatsAgainst)));
    g.Cell(row, 24) = FormatNumber(std::min(99999.0, Ratio(27.0 * s.S(10), static_cast<double>(outs))), "####0.00");
  }
};

// A printed pitching percentage or ERA, cut (not rounded): below 1 the point, three
// digits and a blank; from 1 on two decimals (4, 5 or 6 characters by the size); 0
// as " .000" or " 0.00"; right-aligned in 7.
std::string CutPitchRateText(double v, bool percentage) {
  std::string s;
  if (v <= 0) s = percentage ? " .000" : " 0.00";
  else if (v < 1) s = FormatNumber(std::floor(v * 1000.0 + 1e-7) / 1000.0, ".000") + " ";
  else s = FormatNumber(std::floor(v * 100.0 + 1e-7) / 100.0, "0.00");
  return RightIn(s, 7);
}

}  // namespace

bool PassesTeamSeasonFilter(const EncFilter& f, const TeamRecord& r, bool pitchingWins) {
  // The cheap text and year tests come first, so the splits are summed just for records that get
  // past them.
  if (!NameBoxPasses(f.FirstText, r.TeamCity) || !AbbreviationBoxesPass(f, r.TeamAbbreviation) ||
      !YearBoxesPass(f, r.TeamSeasonYear))
    return false;
  const Figures x(r);
  const double avg = TextValue(f.AvgText);
  // A box of 0 or less sets no limit. Once a limit is set, a team without at-bats fails, and an
  // average equal to the limit passes.
  if (avg > 0 && (x.bat.ab < 1 || avg > x.Avg())) return false;
  const double era = TextValue(f.ERAText);
  // This box is a maximum, unlike the minimums below. A team without outs fails it, although its
  // computed ERA is 0.
  if (era > 0 && (x.outs < 1 || x.EraValue() > era)) return false;
  // Each pair ties a box to the value it limits. Innings are compared as a decimal number: 100
  // outs are 33.33, so a box of 33.3 passes and 33.4 does not.
  const std::pair<const std::string*, double> minimums[] = {
      {&f.HRText, static_cast<double>(x.bat.hr)},   {&f.Htext, static_cast<double>(x.bat.h)},
      {&f.DText, static_cast<double>(x.bat.d)},     {&f.TText, static_cast<double>(x.bat.t)},
      {&f.RBItext, static_cast<double>(x.bat.rbi)}, {&f.SBtext, static_cast<double>(x.runs.StolenBases)},
      {&f.Rtext, static_cast<double>(x.runs.RunsScored)}, {&f.ABText, static_cast<double>(x.bat.ab)},
      {&f.WINText, static_cast<double>(pitchingWins ? x.pt.Wins : r.ReplayWins)},
      {&f.SAVEText, static_cast<double>(x.pt.Saves)},
      {&f.BBtext, static_cast<double>(x.pit.bb)},   {&f.KText, static_cast<double>(x.pit.k)},
      {&f.CGtext, static_cast<double>(x.pt.CompleteGames)}, {&f.LOSSText, static_cast<double>(x.pt.Losses)},
      {&f.IPText, x.outs / 3.0}};
  for (const auto& [box, value] : minimums) {
    const double v = TextValue(*box);
    if (v > 0 && v > value) return false;
  }
  return true;
}

TeamSeasonDisplay SeasonDisplayTeam(const Program& p, const EncFilter& given, const FoundList& current, bool refreshDone,
                                    const std::vector<TeamRecord>& teams) {
  TeamSeasonDisplay out;
  out.filter = given;
  // With Combo Search checked and no refresh done, the result carries the filter as given, without
  // headings or rows.
  if (!refreshDone && given.ComboSearch) return out;
  out.ran = true;
  // A reference into the result, so the changes below both steer the search and go back to the
  // caller.
  EncFilter& f = out.filter;
  if (f.ComboSearch) out.PreviousResultRecords = current.ResultRecords;
  // The team lists are always the replay's: "Real" stands for it.
  if (f.Zlist <= 0 || f.Zlist > 2) f.Zlist = 1;
  // Must come before the cast to TeamStatsView below, since it leaves just the four values the
  // enum has.
  if (f.ReportList != 0 && f.ReportList != 1 && f.ReportList != 2) f.ReportList = 6;
  const double avg = TextValue(f.AvgText);
  // A typed 300 becomes .300, while .300 or 1 stays as it is. PassesTeamSeasonFilter compares it
  // directly with a rate.
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, mask::Average);
  std::vector<char> previous(teams.size(), 0);
  for (std::int64_t n : out.PreviousResultRecords)
    if (n >= 1 && static_cast<std::size_t>(n) <= teams.size()) previous[static_cast<std::size_t>(n - 1)] = 1;
  Display d{p, f, static_cast<TeamStatsView>(f.ReportList), f.Zlist == 2, out};
  d.Headings();
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Rows of the former list come in without being tested, so a Combo Search joins the old
    // results with the new matches.
    if (previous[i] == 0 && !d.Passes(teams[i])) continue;
    d.AddRow(static_cast<std::int64_t>(i) + 1, teams[i]);
    if (out.ResultRecords.ResultCount() >= kTeamDisplayRowLimit) {
      out.ResultLimitReached = true;
      break;
    }
  }
  out.ResultRecords.kind = FoundKind::TeamSeasons;
  TextGrid& g = out.Grid;
  // Sorts by abbreviation first; the season sort below keeps equal years in this order.
  g.SortGeneric(2, true);
  out.MultiRowResult = g.Rows() - 1 >= 2;
  d.Totals();
  // By season; the totals row stays last, and a season's teams keep their order.
  const bool totals = g.Rows() > 1 && g.Cell(g.Rows() - 1, 2) == "TOT" && g.Cell(g.Rows() - 1, 0).empty();
  if (totals) g.Cell(g.Rows() - 1, 0) = "99999";
  g.SortGeneric(0, true);
  if (totals) g.Cell(g.Rows() - 1, 0).clear();
  out.RecordsFoundLabel = out.ResultLimitReached
                              ? " Display Is Limited To 10,000 Records. Please Refine Your Search. "
                              : " " + N(out.ResultRecords.ResultCount()) + " Records Found ";
  return out;
}

std::vector<std::string> TeamStatsReportLines(const TextGrid& g, const TeamStatsReportInputs& in) {
  std::vector<std::string> lines;
  const bool second = in.SeasonCareerList == 1;
  // Extra blanks after each column: none, one or two, as the second list entry and a multi-row
  // result each add one.
  std::string after;
  if (second) after += " ";
  if (in.MultiRowResult) after += " ";
  for (int row = 0; row < g.Rows(); ++row) {
    std::string line = LeftIn(Trim(g.Cell(row, 0)), 4) + after;
    for (int j = 1; j < g.Columns(); ++j) {
      const int w = HeadingPrintWidth(g, j, second, false);
      const std::string cell = Trim(g.Cell(row, j));
      // A column without width prints no text but still adds the blanks of `after`. The city is
      // aligned left, the rest right.
      if (w > 0) line += j == 1 ? LeftIn(cell, static_cast<std::size_t>(w)) : RightIn(cell, static_cast<std::size_t>(w));
      line += after;
    }
    lines.push_back(line);
  }
  lines.emplace_back();
  // The block below serves lists of at most one row; a longer batting or pitching list may already
  // carry its TOT row in the grid.
  if (in.MultiRowResult || second) {
    lines.emplace_back();
    return lines;
  }
  if (in.ReportList == 0) {
    for (const std::string& line : BattingTotalsLines(SumReportColumns(g, false))) lines.push_back(line);
  } else if (in.ReportList == 1) {
    const ReportColumnSums s = SumReportColumns(g, true);
    std::array<std::string, 2> counts = PitchingTotalsCounts(s);
    const double w = s.S(18), l = s.S(19);
    // The percentage goes onto the first counts line, while the ERA gets a line of its own between
    // the two counts lines.
    PlaceAt(counts[0], 96, CutPitchRateText(Ratio(w, w + l), true));
    std::string era;
    PlaceAt(era, 105, CutPitchRateText(Ratio(27.0 * s.S(10), static_cast<double>(s.outs)), false));
    lines.push_back(counts[0]);
    lines.push_back(era);
    lines.push_back(counts[1]);
    lines.emplace_back();
  }
  return lines;
}

void ViewPrintTeamStats(Program& p, const TextGrid& grid, const TeamStatsReportInputs& in) {
  PresentReport(p, TeamStatsReportLines(grid, in), "DATA");
}

}  // namespace bb
