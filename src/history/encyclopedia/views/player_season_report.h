// The Player-Stats tab's View/Print: the grid the tab shows (a season or a career
// list) as fixed-column report lines, each column right-aligned in a width its
// heading gives, with a totals block under a one-row batting or pitching list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct PlayerStatsReportInputs {
  int Zlist = 1;             // "Real", "Replay", "Playoffs"
  int ReportList = 0;        // the layout the grid was made in
  int SeasonCareerList = 0;  // 1: the grid lists careers
  bool MultiRowResult = false;
};

std::vector<std::string> PlayerStatsReportLines(const TextGrid& grid, const PlayerStatsReportInputs& in);

// ViewPrintPlayerStats: the lines written as "VPC.txt" and presented as a "DATA"
// report.
void ViewPrintPlayerStats(Program& p, const TextGrid& grid, const PlayerStatsReportInputs& in);

// What the season reports of the player and the team lists share.
// The printed width of column j (j >= 1) by its upper-cased trimmed heading: 16, 5, 4,
// 3 or 6 by the heading's name (PA and AB among the sixes when `paAndAbSix`), for an
// empty heading in columns 1..3 5 (0 when the column is narrower than 100 twips),
// else 4; a career list's AB one more.
int HeadingPrintWidth(const TextGrid& g, int j, bool careers, bool paAndAbSix);
// `text` placed so that it starts at character position `at` (counted from 1), or
// right after the line when it already reaches there: nothing printed is overwritten.
void PlaceAt(std::string& line, int at, const std::string& text);
// A batting rate cut (not rounded) to three decimals: " .000" for 0, ".300 " below 1,
// "1.000" from 1 on.
std::string CutRateText(double v);
// A count right-aligned in `width`.
std::string CountIn(double v, int width);

// The totals blocks: each column's sum over the data rows (cells read as numbers), the
// innings column (headed "IP") of a pitching list summed as outs.
struct ReportColumnSums {
  std::vector<double> sum;
  long long outs = 0;
  double S(int c) const { return c >= 0 && c < static_cast<int>(sum.size()) ? sum[static_cast<std::size_t>(c)] : 0.0; }
};
ReportColumnSums SumReportColumns(const TextGrid& g, bool pitching);
// The batting block's two lines (columns G 4 .. SB 19 of the batting lists).
std::array<std::string, 2> BattingTotalsLines(const ReportColumnSums& s);
// The pitching block's counts: G, CG, H, ER, SH, HP, K and W on the first line (up to
// position 92), GS, the innings, R, HR, SF, BB, IB, L and SV on the second.
std::array<std::string, 2> PitchingTotalsCounts(const ReportColumnSums& s);

}  // namespace bb
