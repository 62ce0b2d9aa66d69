/*
 * Turns the ticked leader boards into report lines and presents them. Each section is gated on the
 * boards the window already holds, rebuilt into that same shared state, and then appended to one
 * list of lines, so the order of the sections in the code is their order in the report. Secondary
 * boards go out three across through the column layout, while main boards and races are copied row
 * by row.
 */
#include "reports/leaders/leader_print.h"

#include <algorithm>

#include "game/text/report_output.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr std::size_t kColumns[3] = {0, 29, 59};

// A row past the board's end reads as empty text, so a short board leaves a gap beside its longer
// neighbours. The shared empty string is static because a reference to it is returned.
const std::string& RowOf(const LeaderBoard& board, int row) {
  static const std::string kNone;
  return row >= 0 && static_cast<std::size_t>(row) < board.lines.size() ? board.lines[static_cast<std::size_t>(row)] : kNone;
}

// Rows 0..last of a board's lines, none beyond its own.
void MainRows(std::vector<std::string>& out, const std::vector<std::string>& lines, int last) {
  // Row 0 is the heading and `last` is included, so a size of 25 prints up to 26 lines and a size
  // of 0 the heading alone.
  for (int row = 0; row <= last && static_cast<std::size_t>(row) < lines.size(); ++row)
    out.push_back(lines[static_cast<std::size_t>(row)]);
}

// Rows 0..secondary of three boards side by side, then a blank line.
template <class Subs>
void Group(std::vector<std::string>& out, const Subs& subs, int a, int b, int c, int secondary) {
  for (int row = 0; row <= secondary; ++row) {
    const std::vector<std::string> lines = PrintedColumns(
        {RowOf(subs[static_cast<std::size_t>(a)], row), RowOf(subs[static_cast<std::size_t>(b)], row),
         RowOf(subs[static_cast<std::size_t>(c)], row)});
    out.insert(out.end(), lines.begin(), lines.end());
  }
  out.emplace_back();
}

// The main board and secondary boards 0..8 of a batting or pitching set.
void Primary(std::vector<std::string>& out, const LeaderBoardSet& set, int rows, int secondary) {
  MainRows(out, set.main.lines, rows);
  out.emplace_back();
  // The boards run down the page, not across: the first group is 0, 3 and 6, the next 1, 4 and 7.
  for (int g = 0; g < 3; ++g) Group(out, set.subs, g, g + 3, g + 6, secondary);
}

// Secondary boards 12..29, six groups of three across, and one more blank line.
void Plus(std::vector<std::string>& out, const LeaderBoardSet& set, int secondary) {
  // The first group is boards 12, 18 and 24, the last 17, 23 and 29.
  for (int g = 3; g <= 8; ++g) Group(out, set.subs, g + 9, g + 15, g + 21, secondary);
  out.emplace_back();
}

void Race(std::vector<std::string>& out, const AwardRace& race, int secondary) {
  out.push_back(race.lines.empty() ? std::string() : race.lines[0]);
  for (int row = 1; row <= secondary && static_cast<std::size_t>(row) < race.lines.size(); ++row)
    out.push_back(race.lines[static_cast<std::size_t>(row)]);
}

}  // namespace

// List entry 3 gives 15 rows; a negative entry counts as 0.
LeaderPrintSizes LeaderPrintSizes::FromLists(int batList, int pitchList, int fieldList, int subList) {
  const auto rows = [](int entry) { return std::max(entry, 0) * 5; };
  return LeaderPrintSizes{rows(batList), rows(pitchList), rows(fieldList), rows(subList)};
}

// With a first field of 35 characters, the second finds column offset 29 already passed, so the
// first line is closed and the second field starts on a new line after 29 blanks. A field of
// exactly 29 does not wrap. Fields after the third are ignored, and an empty list still gives one
// empty line.
std::vector<std::string> PrintedColumns(const std::vector<std::string>& fields) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t f = 0; f < fields.size() && f < 3; ++f) {
    if (line.size() > kColumns[f]) {
      lines.push_back(line);
      line.clear();
    }
    line.resize(kColumns[f], ' ');
    line += fields[f];
  }
  lines.push_back(line);
  return lines;
}

std::vector<std::string> PrintLeaderBoards(Program& p, const LeaderBoardOptions& o, int fieldList,
                                           const LeaderPrintSelection& s, const LeaderPrintSizes& sizes,
                                           LeaderBoardsShown& shown) {
  std::vector<std::string> out{kLeaderReportTitle, ""};
  const int secondary = std::max(sizes.secondary, 0);
  if (s.batting && shown.batting.main.lines.size() > 2) {
    shown.batting = ComputeBattingBoards(p, o);
    Primary(out, shown.batting, sizes.batting, secondary);
  }
  // Runs after the batting section, so when both are ticked it prints the boards just rebuilt.
  if (s.battingPlus) Plus(out, shown.batting, secondary);
  if (s.pitching && shown.pitching.main.lines.size() > 2) {
    shown.pitching = ComputePitchingBoards(p, o);
    Primary(out, shown.pitching, sizes.pitching, secondary);
  }
  if (s.pitchingPlus) Plus(out, shown.pitching, secondary);
  if (s.fielding && shown.fielding.main.lines.size() > 2) {
    // The league rates are worked out once and serve all nine positions.
    const FieldingValuePerOut perOut = LeagueFieldingValuePerOut(p);
    for (int position = 1; position <= 9; ++position) {
      // Each position overwrites the one before, so its lines must be copied out before the next
      // pass.
      shown.fielding = ComputeFieldingBoards(p, o, fieldList, position, perOut);
      MainRows(out, shown.fielding.main.lines, sizes.fielding);
      out.emplace_back();
      for (int g = 0; g < 3; ++g) Group(out, shown.fielding.subs, g, g + 3, g + 6, secondary);
    }
  }
  // Only the batters' race is tested; the pitchers' race is printed with it, however few lines it
  // has.
  if (s.mvpCy && shown.races.mvp.lines.size() > 3) {
    shown.races = ComputeAwardRaces(p, o, LeagueFieldingValuePerOut(p));
    out.emplace_back();
    Race(out, shown.races.mvp, secondary);
    out.emplace_back();
    out.emplace_back();
    Race(out, shown.races.cyYoung, secondary);
    out.emplace_back();
  }
  return out;
}

void ViewPrintLeaderBoards(Program& p, const LeaderBoardOptions& o, int fieldList, const LeaderPrintSelection& s,
                           const LeaderPrintSizes& sizes, LeaderBoardsShown& shown) {
  SaveSetupFile(p);
  PresentReport(p, PrintLeaderBoards(p, o, fieldList, s, sizes, shown), "LEADERS");
}

}  // namespace bb
