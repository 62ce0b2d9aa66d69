/*
 * Lays the roster grid out as fixed-width report lines and records which heading a tab is sorted
 * by. For printing, RosterPrintoutLines takes each column's width from PrintoutFieldWidth, and
 * PrintRosterGrid passes the lines on as a report. ClickRosterHeading sorts nothing itself: it
 * stores column and direction in the settings under the tab's index and clears the picked player.
 */
#include "roster/roster_sort_print.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "game/text/report_output.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
bool OneOf(const std::string& h, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (h == n) return true;
  return false;
}

}  // namespace

int PrintoutFieldWidth(const std::string& heading, const std::string& caption, int previousWidth) {
  const std::string h = Upper(Trim(heading));
  // A replay column repeats the width of its real partner: " Rp" after "  OPS" gets 6, as OPS
  // does.
  if (h == "RP") return previousWidth;
  // Width 0 makes the caller leave the column out of the report.
  if (h == "HIDDEN SALARY SO WE SORT BY THIS ONE") return 0;
  if (h == "REAL HOME PARK") return 25;
  if (OneOf(h, {"START", "END", "INJURY"})) return 10;
  if (OneOf(h, {"SALARY VALUE", "VALUE", "SALARY", "CONTRACT"})) return 14;
  if (OneOf(h, {"OB", "SLUG", "AVE", "AVG", "RC27", "OPS"})) return 6;
  if (OneOf(h, {"CONSEC", "RATING", "WHIP", "K/9", "RATE", "CONS"})) return 7;
  if (OneOf(h, {"AVE/L", "OB/L", "SLG/L", "AVE/R", "OB/R", "SLG/R", "RC/L", "RC/R", "OPS/L", "OPS/R", "AVG/L", "AVG/R"}))
    return 6;
  if (OneOf(h, {"B", "BR", "T", "HR", "SB", "W", "SV"})) return 3;
  if (h == "G") return 4;
  if (OneOf(h, {"1", "2", "3", "S", "C", "R"})) return 2;
  if (h == "L") return Upper(Trim(caption)) == "PITCHERS" ? 3 : 2;
  if (OneOf(h, {"IP", "ERA", "H/9", "W/9"})) return 6;
  if (OneOf(h, {"YEAR", "AB%", "IP%", "PACE", "TEAM"})) return 5;
  return 4;
}

std::vector<std::string> RosterPrintoutLines(const Program& p, const TextGrid& grid, const std::string& caption) {
  std::vector<std::string> lines;
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  lines.push_back(team >= 1 && team <= kTeamNumberCapacity
                      ? Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)
                      : std::string());
  lines.emplace_back();
  const std::string view = Upper(Trim(caption));
  // The four recent-outing headings of "Pitchers" are dates such as "5/12", which match no name
  // and would get the default 4, so the last four columns are set to 6.
  const bool lastFourWide = view == "PITCHERS" || view == "PITCH L/R";
  const int columns = grid.Columns();
  const auto slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    if (row == 0) {
      line = columns > 2 ? grid.Cell(0, 2) : std::string();
    } else {
      // Column 0 holds the roster index; text without a number reads as 0 and leaves the name
      // blank.
      const int index = std::atoi(grid.Cell(row, 0).c_str());
      if (index >= 1 && index <= kRosterPlaces) {
        const PlayerRecord& r = w.PlayerTable[slot][static_cast<std::size_t>(index)];
        // At most 19 letters of the last name are kept, so the comma still fits within the 20
        // positions of the name field.
        line = (Trim(r.LastName).substr(0, 19)) + "," + Trim(r.FirstName);
      }
    }
    // The next column starts at position 21.
    line = LeftIn(line, 20);
    // Starts again for each row, so every row gets the same widths, taken from the headings in row
    // 0.
    int previous = 0;
    for (int col = 3; col < columns; ++col) {
      int width = PrintoutFieldWidth(grid.Cell(0, col), caption, previous);
      if (lastFourWide && col >= columns - 4) width = 6;
      previous = width;
      if (width <= 0) continue;
      line += RightIn(Trim(grid.Cell(row, col)), static_cast<std::size_t>(width));
    }
    lines.push_back(line);
  }
  return lines;
}

void PrintRosterGrid(Program& p, const TextGrid& grid, const std::string& caption) {
  PresentReport(p, RosterPrintoutLines(p, grid, caption), "ROSTER");
}

void ClickRosterHeading(Program& p, RosterScreenState& s, int tabIndex, int column) {
  SettingsRecord& settings = p.settings->record;
  const std::size_t key = static_cast<std::size_t>(std::clamp(tabIndex, 0, 20));
  int c = column;
  // Column 15 repeats the salary without commas. Since 15 is what is remembered, a second press on
  // 14 counts as the same column and turns the order.
  if (tabIndex == 6 && c == 14) c = 15;  // the salary sorts by its plain digits
  if (c == s.CurrentSortColumn) {
    // A repeated press switches 1 to 2 and any other stored value to 1; a press on a new column
    // keeps the tab's stored order.
    Set(settings, setting::RosterSortOrder, key, Get(settings, setting::RosterSortOrder, key) == 1 ? 2 : 1);
  } else {
    s.CurrentSortColumn = c;
  }
  Set(settings, setting::RosterSortColumn, key, static_cast<std::uint8_t>(s.CurrentSortColumn));
  SaveSetupFile(p);
  LoadSetupFile(p);
  p.working->RosterIndex = 0;
  s.SelectedPlayerIndex = 0;
  const int edition = p.session.EditionYear;
  // The tip shows once per edition: the edition is stored and saved before the message appears.
  if (p.settings->record.Get(setting::SortTipEdition) != edition) {
    p.settings->record.Set(setting::SortTipEdition, static_cast<std::int16_t>(edition));
    SaveSetupFile(p);
    p.Prompt().Message(
        "You can left-click a roster heading to sort in descending order, right-click to sort in ascending order.",
        "Did you know?");
  }
}

}  // namespace bb
