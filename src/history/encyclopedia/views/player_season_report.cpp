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

// The printed width of column j (j >= 1) by its heading.
int ColumnWidth(const TextGrid& g, int j, const PlayerStatsReportInputs& in) {
  const std::string h = UpperCp1252(Trim(g.Cell(0, j)));
  int w = 4;
  static const std::set<std::string> sixteen = {"TEAM", "BATTING", "PITCHING", "GENERAL"};
  static const std::set<std::string> three = {"CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "WP", "BK", "SV", "SHO"};
  static const std::set<std::string> six = {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "OPS", "WHIP", "PA", "AB"};
  if (sixteen.count(h) > 0) w = 16;
  else if (h == "PLACE") w = 5;
  else if (h == "HBP") w = 4;
  else if (three.count(h) > 0) w = 3;
  else if (six.count(h) > 0) w = 6;
  else if (h.empty() && j <= 3) w = j < g.Columns() && g.columnWidths[static_cast<std::size_t>(j)] < 100 ? 0 : 5;
  if (in.ReportList >= 3 && in.ReportList <= 5 && j >= 4) w = h.rfind("POS", 0) == 0 || h.rfind("ARM", 0) == 0 ? 7 : 10;
  if (in.SeasonCareerList == 1 && h == "AB") ++w;
  return w;
}

// `text` placed so that it starts at character position `at` (counted from 1), or
// right after the line when it already reaches there (the pitching GS fills 34..42,
// where the innings would start): nothing printed is overwritten.
void Place(std::string& line, int at, const std::string& text) {
  if (static_cast<int>(line.size()) < at - 1) line.resize(static_cast<std::size_t>(at - 1), ' ');
  line += text;
}

// A batting rate cut (not rounded) to three decimals.
std::string RateText(double v) {
  if (v <= 0) return " .000";
  // Cut at the third decimal; the small allowance keeps .29 from reading as .289.
  const double cut = std::floor(v * 1000.0 + 1e-7) / 1000.0;
  if (cut < 1) return FormatNumber(cut, ".000") + " ";
  return FormatNumber(cut, "0.000");
}

// A pitching percentage or ERA: rounded to three decimals, cut to 4, 5 or 6
// characters by its size, a value below 1 followed by a blank; in 7.
std::string PitchRateText(double v, bool percentage) {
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

std::string Count(double v, int width) { return RightIn(BareText(static_cast<long long>(v)), static_cast<std::size_t>(width)); }

}  // namespace

std::vector<std::string> PlayerStatsReportLines(const TextGrid& g, const PlayerStatsReportInputs& in) {
  std::vector<std::string> lines;
  const int zlist = in.Zlist < 0 || in.Zlist > 2 ? 1 : in.Zlist;
  lines.push_back(kTitles[zlist]);
  lines.emplace_back();
  const bool careers = in.SeasonCareerList == 1;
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
    std::vector<double> sum(static_cast<std::size_t>(g.Columns()), 0.0);
    long long outs = 0;
    for (int row = 1; row < g.Rows(); ++row)
      for (int c = 3; c < g.Columns(); ++c) {
        const std::string cell = Trim(g.Cell(row, c));
        if (in.ReportList == 1 && UpperCp1252(Trim(g.Cell(0, c))) == "IP") {
          const std::size_t point = cell.find('.');
          outs += static_cast<long long>(TextValue(cell)) * 3 +
                  (point != std::string::npos && point + 1 < cell.size() ? cell[point + 1] - '0' : 0);
        } else {
          sum[static_cast<std::size_t>(c)] += TextValue(cell);
        }
      }
    auto S = [&](int c) { return c < static_cast<int>(sum.size()) ? sum[static_cast<std::size_t>(c)] : 0.0; };
    std::string one, two;
    if (in.ReportList == 0) {
      const double pa = S(5), ab = S(6), h = S(7), tb = S(11), bb = S(14), hbp = S(16), sh = S(17);
      const double avg = ab > 0 ? h / ab : 0, slg = ab > 0 ? tb / ab : 0, ob = pa - sh > 0 ? (h + bb + hbp) / (pa - sh) : 0;
      Place(one, 30, Count(S(4), 9));
      Place(one, 40, Count(ab, 7));
      Place(one, 47, Count(S(8), 6));
      Place(one, 53, Count(S(10), 7));
      Place(one, 61, Count(S(12), 7));
      Place(one, 69, Count(bb, 7));
      Place(one, 77, Count(hbp, 6));
      Place(one, 83, Count(S(18), 6));
      Place(one, 93, RateText(avg));
      Place(one, 105, RateText(slg));
      Place(two, 34, Count(pa, 9));
      Place(two, 43, Count(h, 7));
      Place(two, 50, Count(S(9), 6));
      Place(two, 57, Count(tb, 7));
      Place(two, 65, Count(S(13), 7));
      Place(two, 73, Count(S(15), 7));
      Place(two, 80, Count(sh, 6));
      Place(two, 86, Count(S(19), 6));
      Place(two, 99, RateText(ob));
      Place(two, 111, RateText(ob + slg));
    } else {
      const double w = S(18), l = S(19);
      Place(one, 30, Count(S(4), 9));
      Place(one, 39, Count(S(6), 7));
      Place(one, 48, Count(S(8), 8));
      Place(one, 56, Count(S(10), 8));
      Place(one, 64, Count(S(12), 6));
      Place(one, 71, Count(S(14), 6));
      Place(one, 78, Count(S(16), 7));
      Place(one, 86, Count(w, 7));
      Place(one, 96, PitchRateText(w + l > 0 ? w / (w + l) : 0.0, true));
      Place(one, 105, PitchRateText(outs > 0 ? 27.0 * S(10) / static_cast<double>(outs) : 0.0, false));
      const std::string innings = outs % 3 == 0 ? BareText(outs / 3) : BareText(outs / 3) + "." + BareText(outs % 3);
      Place(two, 34, Count(S(5), 9));
      Place(two, 42, RightIn(innings, 9));
      Place(two, 52, Count(S(9), 8));
      Place(two, 60, Count(S(11), 7));
      Place(two, 67, Count(S(13), 6));
      Place(two, 74, Count(S(15), 7));
      Place(two, 82, Count(S(17), 7));
      Place(two, 90, Count(l, 7));
      Place(two, 99, Count(S(21), 7));
    }
    lines.push_back(one);
    lines.push_back(two);
    if (in.ReportList == 1) lines.emplace_back();
  } else if (in.MultiRowResult || careers) {
    lines.emplace_back();
  }
  return lines;
}

void ViewPrintPlayerStats(Program& p, const TextGrid& grid, const PlayerStatsReportInputs& in) {
  PresentReport(p, PlayerStatsReportLines(grid, in), "DATA");
}

}  // namespace bb
