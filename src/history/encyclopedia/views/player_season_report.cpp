/*
 * Turns the season or career grid into fixed-width text lines and hands them to the report
 * presenter. Each grid row, headings included, goes through the same column widths, which are
 * picked from the text in row 0, so headings and figures line up. For a batting or pitching season
 * list without multi-row results, the cells are then read back as numbers, summed by column
 * position and printed as a totals block whose rates are worked out anew from the sums. The totals
 * therefore depend on the column order of those two layouts.
 */
#include "history/encyclopedia/views/player_season_report.h"

#include <cmath>
#include <set>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"

namespace bb {
namespace {

constexpr const char* kTitles[] = {"Real Stats", "Replay Stats", "Playoff Stats"};

// The printed width of column j (j >= 1): by its heading, the ratings layouts' own.
int ColumnWidth(const TextGrid& g, int j, const PlayerStatsReportInputs& in) {
  const std::string h = UpperCp1252(Trim(g.Cell(0, j)));
  // In the ratings layouts the shared widths still apply to columns 1 to 3; only column 4 onward
  // is sized here.
  if (in.ReportList >= 3 && in.ReportList <= 5 && j >= 4) return h.rfind("POS", 0) == 0 || h.rfind("ARM", 0) == 0 ? 7 : 10;
  return HeadingPrintWidth(g, j, in.SeasonCareerList == 1, true);
}

// A pitching percentage or ERA: rounded to three decimals, cut to 4, 5 or 6
// characters by its size, a value below 1 followed by a blank; in 7.
std::string PitchRateText(double v, bool percentage) {
  // Rounding comes first and the cut second, so from 1 on the third decimal is dropped: 2.9111
  // becomes 2.911 and prints as 2.91, while .6667 prints as .667 and a blank.
  const double r = std::round(v * 1000.0) / 1000.0;
  std::string s;
  if (r == 0) {
    s = percentage ? " .000" : " 0.00";
  } else if (r < 1) {
    s = FormatNumber(r, ".000") + " ";
  } else {
    s = FormatNumber(r, "0.000");
    s = s.substr(0, r < 10 ? 4 : r < 100 ? 5 : 6);
  }
  return RightIn(s, 7);
}

}  // namespace

int HeadingPrintWidth(const TextGrid& g, int j, bool careers, bool paAndAbSix) {
  const std::string h = UpperCp1252(Trim(g.Cell(0, j)));
  int w = 4;
  static const std::set<std::string> sixteen = {"TEAM", "BATTING", "PITCHING", "GENERAL"};
  static const std::set<std::string> three = {"CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "WP", "BK", "SV", "SHO"};
  static const std::set<std::string> six = {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "OPS", "WHIP"};
  // The whole heading must match, so an unlisted one such as RBI keeps the 4 set above.
  if (sixteen.count(h) > 0) w = 16;
  else if (h == "PLACE") w = 5;
  else if (h == "HBP") w = 4;
  else if (three.count(h) > 0) w = 3;
  else if (six.count(h) > 0 || (paAndAbSix && (h == "PA" || h == "AB"))) w = 6;
  else if (h.empty() && j <= 3) w = j < g.Columns() && g.columnWidths[static_cast<std::size_t>(j)] < 100 ? 0 : 5;
  // A career AB column is thus 7 wide when AB is among the sixes, otherwise 5.
  if (careers && h == "AB") ++w;
  return w;
}

void PlaceAt(std::string& line, int at, const std::string& text) {
  // With `at` 30, a line of 10 characters is first padded to 29; a line already 35 long is left
  // alone and the text starts at 36.
  if (static_cast<int>(line.size()) < at - 1) line.resize(static_cast<std::size_t>(at - 1), ' ');
  line += text;
}

std::string CutRateText(double v) {
  if (v <= 0) return " .000";
  // Cut at the third decimal; the small allowance keeps .29 from reading as .289.
  const double cut = std::floor(v * 1000.0 + 1e-7) / 1000.0;
  if (cut < 1) return FormatNumber(cut, ".000") + " ";
  return FormatNumber(cut, "0.000");
}

std::string CountIn(double v, int width) { return RightIn(BareText(static_cast<long long>(v)), static_cast<std::size_t>(width)); }

// Row 0 holds the headings, and columns 0 to 2 are not added up, so their sums stay 0. So does the
// sum of a pitching list's IP column, whose total goes to `outs` instead.
ReportColumnSums SumReportColumns(const TextGrid& g, bool pitching) {
  ReportColumnSums s;
  s.sum.assign(static_cast<std::size_t>(g.Columns()), 0.0);
  for (int row = 1; row < g.Rows(); ++row)
    for (int c = 3; c < g.Columns(); ++c) {
      const std::string cell = Trim(g.Cell(row, c));
      if (pitching && UpperCp1252(Trim(g.Cell(0, c))) == "IP") {
        const std::size_t point = cell.find('.');
        // The digit after the point counts outs, not tenths: 123.2 is 123 * 3 + 2 = 371 outs.
        // Added as plain numbers, two cells of 10.2 would make 20.4 instead of 21.1.
        s.outs += static_cast<long long>(TextValue(cell)) * 3 +
                  (point != std::string::npos && point + 1 < cell.size() ? cell[point + 1] - '0' : 0);
      } else {
        s.sum[static_cast<std::size_t>(c)] += TextValue(cell);
      }
    }
  return s;
}

std::array<std::string, 2> BattingTotalsLines(const ReportColumnSums& s) {
  const double pa = s.S(5), ab = s.S(6), h = s.S(7), tb = s.S(11), bb = s.S(14), hbp = s.S(16), sh = s.S(17);
  // Rates come from the summed counts, since averaging the rows' own rates would give a short
  // season the weight of a full one. The on-base divisor is plate appearances less sacrifice hits;
  // a divisor of zero or less gives 0.
  const double avg = ab > 0 ? h / ab : 0, slg = ab > 0 ? tb / ab : 0, ob = pa - sh > 0 ? (h + bb + hbp) / (pa - sh) : 0;
  std::array<std::string, 2> out;
  std::string& one = out[0];
  std::string& two = out[1];
  // Even-numbered columns go on the first line and odd-numbered ones on the second, which leaves
  // room for totals wider than a single season's figures.
  PlaceAt(one, 30, CountIn(s.S(4), 9));
  PlaceAt(one, 40, CountIn(ab, 7));
  PlaceAt(one, 47, CountIn(s.S(8), 6));
  PlaceAt(one, 53, CountIn(s.S(10), 7));
  PlaceAt(one, 61, CountIn(s.S(12), 7));
  PlaceAt(one, 69, CountIn(bb, 7));
  PlaceAt(one, 77, CountIn(hbp, 6));
  PlaceAt(one, 83, CountIn(s.S(18), 6));
  PlaceAt(one, 93, CutRateText(avg));
  PlaceAt(one, 105, CutRateText(slg));
  PlaceAt(two, 34, CountIn(pa, 9));
  PlaceAt(two, 43, CountIn(h, 7));
  PlaceAt(two, 50, CountIn(s.S(9), 6));
  PlaceAt(two, 57, CountIn(tb, 7));
  PlaceAt(two, 65, CountIn(s.S(13), 7));
  PlaceAt(two, 73, CountIn(s.S(15), 7));
  PlaceAt(two, 80, CountIn(sh, 6));
  PlaceAt(two, 86, CountIn(s.S(19), 6));
  PlaceAt(two, 99, CutRateText(ob));
  PlaceAt(two, 111, CutRateText(ob + slg));
  return out;
}

std::array<std::string, 2> PitchingTotalsCounts(const ReportColumnSums& s) {
  std::array<std::string, 2> out;
  std::string& one = out[0];
  std::string& two = out[1];
  PlaceAt(one, 30, CountIn(s.S(4), 9));
  PlaceAt(one, 39, CountIn(s.S(6), 7));
  PlaceAt(one, 48, CountIn(s.S(8), 8));
  PlaceAt(one, 56, CountIn(s.S(10), 8));
  PlaceAt(one, 64, CountIn(s.S(12), 6));
  PlaceAt(one, 71, CountIn(s.S(14), 6));
  PlaceAt(one, 78, CountIn(s.S(16), 7));
  PlaceAt(one, 86, CountIn(s.S(18), 7));
  // Outs go back to innings notation: 371 is 123 innings and 2 outs, printed 123.2, while 369
  // prints as 123.
  const std::string innings = s.outs % 3 == 0 ? BareText(s.outs / 3) : BareText(s.outs / 3) + "." + BareText(s.outs % 3);
  PlaceAt(two, 34, CountIn(s.S(5), 9));
  PlaceAt(two, 42, RightIn(innings, 9));
  PlaceAt(two, 52, CountIn(s.S(9), 8));
  PlaceAt(two, 60, CountIn(s.S(11), 7));
  PlaceAt(two, 67, CountIn(s.S(13), 6));
  PlaceAt(two, 74, CountIn(s.S(15), 7));
  PlaceAt(two, 82, CountIn(s.S(17), 7));
  PlaceAt(two, 90, CountIn(s.S(19), 7));
  PlaceAt(two, 99, CountIn(s.S(21), 7));
  return out;
}

std::vector<std::string> PlayerStatsReportLines(const TextGrid& g, const PlayerStatsReportInputs& in) {
  std::vector<std::string> lines;
  // A kind outside 0..2 takes the Replay title, which also keeps the index inside kTitles.
  const int zlist = in.Zlist < 0 || in.Zlist > 2 ? 1 : in.Zlist;
  lines.push_back(kTitles[zlist]);
  lines.emplace_back();
  const bool careers = in.SeasonCareerList == 1;
  // This padding follows the name and each column, even one of width 0. Careers and multi-row
  // results add a blank each, so a list that is both gets two.
  std::string after;
  if (careers) after += " ";
  if (in.MultiRowResult) after += " ";
  for (int row = 0; row < g.Rows(); ++row) {
    std::string line = LeftIn(Trim(g.Cell(row, 0)), 18);
    line.resize(19, ' ');
    line += after;
    for (int j = 1; j < g.Columns(); ++j) {
      const int w = ColumnWidth(g, j, in);
      if (w > 0) line += RightIn(Trim(g.Cell(row, j)), static_cast<std::size_t>(w));
      line += after;
    }
    lines.push_back(line);
  }
  lines.emplace_back();
  const bool totals = !in.MultiRowResult && !careers && (in.ReportList == 0 || in.ReportList == 1);
  if (totals) {
    const ReportColumnSums sums = SumReportColumns(g, in.ReportList == 1);
    if (in.ReportList == 0) {
      for (const std::string& line : BattingTotalsLines(sums)) lines.push_back(line);
    } else {
      std::array<std::string, 2> counts = PitchingTotalsCounts(sums);
      // Columns 18, 19 and 10 are wins, losses and earned runs. 27 * ER / outs is nine times the
      // earned runs per inning: 40 over 371 outs gives 2.911, printed 2.91. Without decisions or
      // outs the rate is 0.
      const double w = sums.S(18), l = sums.S(19);
      PlaceAt(counts[0], 96, PitchRateText(w + l > 0 ? w / (w + l) : 0.0, true));
      PlaceAt(counts[0], 105,
              PitchRateText(sums.outs > 0 ? 27.0 * sums.S(10) / static_cast<double>(sums.outs) : 0.0, false));
      lines.push_back(counts[0]);
      lines.push_back(counts[1]);
      lines.emplace_back();
    }
  } else if (in.MultiRowResult || careers) {
    // These lists end in two blank lines, a season list in any other layout without totals in one.
    lines.emplace_back();
  }
  return lines;
}

void ViewPrintPlayerStats(Program& p, const TextGrid& grid, const PlayerStatsReportInputs& in) {
  PresentReport(p, PlayerStatsReportLines(grid, in), "DATA");
}

}  // namespace bb
