/*
 * Turns the two season grids into fixed-width text lines under a title, then writes and presents
 * them as a report. The outermost function sets the report kind before it opens the writer, gets
 * all its lines from the two helpers, and presents only after the file has closed successfully.
 */
#include "roster/player_card/history_report.h"

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/grid/text_grid.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "roster/player_card/history_builder.h"

namespace bb {

std::vector<std::string> HistoryGridLines(const TextGrid& g) {
  std::vector<std::string> lines;
  // Row 0 holds the headers. An empty result makes HistoryReportLines drop the separator line too.
  if (g.Rows() <= 1) return lines;
  for (int row = 0; row < g.Rows(); ++row) {
    std::string line;
    for (int column = 0; column < g.Columns(); ++column) {
      const std::string cell = "     " + g.Cell(row, column);
      // A cell "12" becomes seven characters with its blanks, and the last six keep it
      // right-aligned.
      line += cell.size() <= 6 ? cell : cell.substr(cell.size() - 6);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> HistoryReportLines(const PlayerRecord& r, const PlayerHistory& h) {
  std::vector<std::string> lines{Trim(r.FirstName) + " " + Trim(r.LastName) + " History", ""};
  for (const TextGrid* g : {&h.EncGridBatting, &h.EncGridPitching}) {
    const std::vector<std::string> grid = HistoryGridLines(*g);
    if (grid.empty()) continue;
    lines.insert(lines.end(), grid.begin(), grid.end());
    lines.emplace_back();
  }
  return lines;
}

bool ViewPrintHistory(Program& p, const PlayerRecord& r, const PlayerHistory& h) {
  p.reports->ReportKind = "DATA";
  ReportWriter out(p);
  out.Lines(HistoryReportLines(r, h));
  if (!out.Close()) return false;
  PresentReport(p);
  return true;
}

}  // namespace bb
