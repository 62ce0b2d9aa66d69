/*
 * Turns stored box scores, roster dates and the injury file into report lines, and prepares a copy
 * of the roster grid for export. Reports go through ReportWriter, and are presented only after
 * Close succeeds and the report kind is set. Viewing a box score is the delicate path: its two
 * teams are loaded over the working slots, so the current club is saved first and loaded again
 * afterwards. When the viewer is already open, a game that was read stays loaded and the call that
 * opened the viewer does the restoring.
 */
#include "roster/team/roster_links.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

std::string RTrim(std::string_view s) { return std::string(TrimmedRight(s)); }
// A negative index becomes 0 instead of wrapping to a huge unsigned value. The upper bound remains
// the caller's business.
std::size_t U(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

constexpr std::size_t kReportLineLimit = 9999;

void AppendPart(std::vector<std::string>& out, const std::vector<std::string>& part) {
  // Three empty lines separate an added part from what precedes it.
  out.insert(out.end(), 3, std::string());
  out.insert(out.end(), part.begin(), part.end());
}

// The lines of the set just read, by its format stamp.
std::vector<std::string> BoxLines(Program& p, int formatStamp, const std::string& fileName) {
  // Other stamps have only the short lines of the legacy header to offer, so the report options do
  // not apply to them. An unreadable header gives an empty list.
  if (formatStamp != 2004) {
    const std::optional<LegacyBoxHeader> legacy = ReadLegacyBoxHeader(p, fileName);
    std::vector<std::string> out;
    if (legacy)
      for (const std::string& line : legacy->ShortBoxLines) out.push_back(RTrim(line));
    return out;
  }
  const BoxReportOptions options = BoxReportOptionsFromSettings(p);
  const BoxScoreSet& set = p.game->BoxSet;
  std::vector<std::string> out = AssembleBoxReportLines(p, set, options);
  // Without its text record the set's box lines still take the score sheet and
  // play-by-play the person asked for.
  if (set.BoxHeaderRecord.ExtendedRecordsFlag != 1) {
    if (options.includeScoresheet) AppendPart(out, SaveScoresheetText(p));
    if (options.includePlayByPlay) {
      std::vector<std::string> plays = SavePlayByPlayText(p);
      // A long play-by-play keeps its first lines and loses the rest.
      if (plays.size() > kBoxReportPlayByPlayLines) plays.resize(kBoxReportPlayByPlayLines);
      AppendPart(out, plays);
    }
  }
  return out;
}

std::string MonthText(const Program& p, int month) { return TableText(p.settings->tables.MonthNames, month); }

// Blanks up to 1-based column `column`.
void ToColumn(std::string& line, std::size_t column) {
  // Column 27 pads the line to 26 characters, so the next text starts in column 27. A line already
  // that long is left uncut. The column must be at least 1, because the subtraction is unsigned.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

}  // namespace

// A game line has at least 75 characters and does not begin with five hyphens; rfind from position
// 0 is a starts-with test.
bool BoxListLineShowsGame(const std::string& line) { return line.size() > 74 && line.rfind("-----", 0) != 0; }

RosterBoxScore GameListDoubleClicked(Program& p, const std::vector<int>& games, int line, const std::string& lineText,
                                     bool viewerVisible) {
  if (p.session.InternetClientFlag == "Y" || p.session.GameInProgress == "Y") return {};
  if (!BoxListLineShowsGame(lineText)) return {};
  const int team = p.working->CurrentTeam;
  if (team >= 1 && team <= kTeamNumberCapacity) {
    ManagerRecord& m = p.directory->ManagerTable[U(team)];
    // The date shown is kept with the club as single bytes, hence the clamp to 0..255. The club is
    // read before ViewBoxScore, which changes CurrentTeam.
    m.DisplayDateDay = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayDay, 0, 255));
    m.DisplayDateMonth = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayMonth, 0, 255));
  }
  return ViewBoxScore(p, games, line, viewerVisible);
}

RosterBoxScore ViewBoxScore(Program& p, const std::vector<int>& games, int line, bool viewerVisible) {
  RosterBoxScore out;
  // The list line counts from 0, while the numbers stored in the list are results counted from 1.
  // Both are checked before anything in the program changes.
  if (line < 0 || U(line) >= games.size()) return out;
  const int resultIndex = games[U(line)];
  CalendarState& c = *p.calendar;
  if (resultIndex < 1 || resultIndex > c.GameResultCount || U(resultIndex) >= c.GameResultTable.size()) return out;
  ReportState& r = *p.reports;
  r.BoxOpenedFromRoster = 1;
  r.RosterBoxListGames = games;
  r.RosterBoxListLine = line;

  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  // These are copies, taken before the loads below overwrite the originals.
  const int savedTeam = w.CurrentTeam;
  const int savedGame = g.CurrentScheduleGame, savedMonth = g.ScheduleMonth, savedDay = g.ScheduleDay;
  const auto savedSlots = w.SlotTeamNumber;
  const auto savedRuns = g.RunsBySide;

  const GameResultRecord& result = c.GameResultTable[U(resultIndex)];
  g.CurrentScheduleGame = resultIndex;
  const std::string fileName = BoxSetFileName(RTrim(result.BoxScoreName));
  const int stamp = result.BoxFormatCode;
  // Must come before the loads: LoadTeam puts the box's clubs into the working slots, and changes
  // to the current club would be lost.
  SaveTeam(p);
  // The name test comes first, so a stored name that is not a bare file name is not opened. The
  // stamp then picks the reader.
  const bool read = IsBareName(fileName) && (stamp == 2004 ? ReadBoxScore(p, fileName, stamp) == BoxReadResult::Read
                                                           : ReadLegacyBoxHeader(p, fileName).has_value());
  if (read) {
    std::array<int, 2> teams{};
    std::array<int, 2> runs{};
    if (stamp == 2004) {
      const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
      for (int side = 1; side <= 2; ++side) {
        teams[U(side - 1)] = h.TeamNumber[U(side - 1)];
        runs[U(side - 1)] = h.Runs[U(side - 1)];
      }
    } else {
      const LegacyBoxHeader legacy = *ReadLegacyBoxHeader(p, fileName);
      teams = legacy.TeamNumber;
      // The legacy branch takes the runs from the played game's record, moving its entries 1 and 2
      // to 0 and 1.
      runs = {result.FinalRuns[1], result.FinalRuns[2]};
    }
    for (int side = 1; side <= 2; ++side) {
      w.SlotTeamNumber[U(side)] = teams[U(side - 1)];
      g.RunsBySide[U(side)] = runs[U(side - 1)];
      // LoadTeam is given only the program, so slot and team number must be set before each call.
      // Side 2 takes entry 1 of the box's arrays.
      w.TeamSlot = side;
      w.CurrentTeam = teams[U(side - 1)];
      LoadTeam(p);
    }
    // Built after both loads, because the score sheet and play-by-play texts get nothing but the
    // program to work from.
    out.lines = BoxLines(p, stamp, fileName);
    ReportWriter writer(p);
    writer.Lines(out.lines);
    if (writer.Close()) {
      out.shown = true;
      // An open viewer is told to show the new text; otherwise a report is presented from here.
      out.reloaded = viewerVisible;
      if (!viewerVisible) {
        r.ReportKind = "BOX";
        PresentReport(p);
      }
    }
  }
  // A game paged to in the open viewer stays in place while the viewer shows it (its
  // teams, its date and its film are drawn from it); the call that opened the viewer
  // puts the club back when the viewer closes.
  if (read && viewerVisible) return out;
  // Also reached when the box could not be read. The club returns to slot 1 whichever slot it was
  // in, and its number must be set there before LoadTeam.
  w.SlotTeamNumber = savedSlots;
  w.TeamSlot = 1;
  w.CurrentTeam = savedTeam;
  w.SlotTeamNumber[1] = savedTeam;
  g.RunsBySide = savedRuns;
  LoadTeam(p);
  g.CurrentScheduleGame = savedGame;
  g.ScheduleMonth = savedMonth;
  g.ScheduleDay = savedDay;
  return out;
}

std::vector<std::string> TransactionsReportLines(const Program& p, const TextGrid& rosterGrid) {
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  std::vector<std::string> lines;
  const std::string city = team >= 1 && team <= kTeamNumberCapacity ? Trim(p.directory->TeamTable[U(team)].TeamCity) : "";
  lines.push_back(city + " transactions");
  lines.emplace_back();
  std::string heading;
  ToColumn(heading, 27);
  heading += "   Available";
  ToColumn(heading, 50);
  heading += "Out";
  lines.push_back(heading);
  const auto slot = U(std::clamp(w.TeamSlot, 1, kSlotCount));
  // Row 0 is the heading. Hidden rows are left out, so the report lists the players the grid
  // currently shows.
  for (int row = 1; row < rosterGrid.Rows(); ++row) {
    if (rosterGrid.RowHidden(row) || rosterGrid.Columns() == 0) continue;
    // Column 0 holds the roster place as text. Text that is no number gives 0 and is skipped by
    // the range test.
    const int index = std::atoi(rosterGrid.Cell(row, 0).c_str());
    if (index < 1 || index > kRosterPlaces) continue;
    const PlayerRecord& r = w.PlayerTable[slot][U(index)];
    // Cutting at 25 characters leaves column 26 blank before the dates in column 27.
    std::string line = (Trim(r.LastName) + "," + Trim(r.FirstName)).substr(0, 25);
    ToColumn(line, 27);
    line += MonthText(p, r.AvailableFromMonth) + SignedText(r.AvailableFromDay) + " to " + MonthText(p, r.AvailableToMonth) +
            SignedText(r.AvailableToDay);
    ToColumn(line, 50);
    for (std::size_t k = 0; k < 5; ++k) {
      // A start month of 0 marks an unused period. It is skipped without ending the loop, so a
      // later period still appears.
      if (r.InactiveStartMonth[k] == 0) continue;
      line += MonthText(p, r.InactiveStartMonth[k]) + SignedText(r.InactiveStartDay[k]) + " to " +
              MonthText(p, r.InactiveStopMonth[k]) + SignedText(r.InactiveStopDay[k]) + "   ";
    }
    lines.push_back(line);
    lines.emplace_back();
  }
  return lines;
}

void ShowTransactionsReport(Program& p, const TextGrid& rosterGrid) {
  ReportWriter writer(p);
  writer.Lines(TransactionsReportLines(p, rosterGrid));
  // A failed Close leaves the report kind as it was.
  if (!writer.Close()) return;
  p.reports->ReportKind = "ROSTER";
  PresentReport(p);
}

std::vector<std::string> InjuryReportLines(Program& p) {
  const std::filesystem::path file = p.LeagueFile("ZTInjuryHistory.txt");
  // A league without injuries so far gets an empty file, and the report is then just its heading.
  CreateFileIfMissing(file);
  const int team = p.working->CurrentTeam;
  const std::string stored = team >= 1 && team <= kTeamNumberCapacity ? p.directory->TeamTable[U(team)].TeamCity : "";
  std::string city = stored.substr(0, std::min<std::size_t>(stored.size(), 15));
  // The city is cut or padded to the width of the field it is compared with. The blanks make the
  // match exact: "York" does not match "Yorktown".
  city.resize(15, ' ');
  std::vector<std::string> lines;
  lines.push_back(Trim(stored) + " Injury History");
  std::optional<CsvItemReader> items = CsvItemReader::OpenFile(file);
  std::string item;
  std::size_t read = 0;
  // The limit counts items read, not items listed, so matches beyond the first 9999 items do not
  // appear.
  while (items && read < kReportLineLimit && items->Next(item)) {
    ++read;
    // The city field takes characters 8 to 22 counted from 0, so an item needs at least 23
    // characters to be compared.
    if (item.size() >= 23 && item.compare(8, 15, city) == 0) lines.push_back(item);
  }
  return lines;
}

void ShowInjuryReport(Program& p) {
  ReportWriter writer(p);
  writer.Lines(InjuryReportLines(p));
  if (writer.Close()) {
    p.reports->ReportKind = "LEAGUE";
    PresentReport(p);
  }
  // Runs whether or not the report could be shown, so the busy state does not outlast a failure.
  p.Prompt().SetBusy(false);
}

TextGrid RosterCsvGrid(const Program& p, const TextGrid& rosterGrid) {
  TextGrid out;
  out.Reset(rosterGrid.Rows(), rosterGrid.Columns());
  out.columnWidths = rosterGrid.columnWidths;
  out.hiddenColumns = rosterGrid.hiddenColumns;
  out.cells = rosterGrid.cells;
  const WorkingSet& w = *p.working;
  const auto slot = U(std::clamp(w.TeamSlot, 1, kSlotCount));
  for (int row = 1; row < out.Rows(); ++row) {
    // The name goes into column 2, which exists only from three columns up; a narrower grid is
    // returned as a plain copy.
    if (out.Columns() < 3) break;
    const int index = std::atoi(out.Cell(row, 0).c_str());
    if (index < 1 || index > kRosterPlaces) continue;
    // Replaces the cell in the copy with the record's last name; the grid on screen keeps its own
    // text.
    out.Cell(row, 2) = w.PlayerTable[slot][U(index)].LastName;
  }
  return out;
}

}  // namespace bb
