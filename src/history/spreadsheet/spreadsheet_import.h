// The spreadsheet import window's work without the window: the import of a filled
// player spreadsheet into the active league (checked whole, applied in memory, then
// written in one commit), the blank template, the template's column ticks kept in
// the settings, the info grid and the list of the league folder's sheets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

struct SpreadsheetImportOutcome {
  bool imported = false;  // the league's files hold the import
  int rows = 0;           // rows of the sheet
  int newPlayers = 0;
  int newFreeAgents = 0;  // new players created without a team
};

// Imports `file` with statistics kind `kind` (1 Real, 2 Replay), asking and telling
// through the prompts. A refused sheet or a failed write changes nothing.
SpreadsheetImportOutcome ImportPlayerSpreadsheet(Program& p, const std::filesystem::path& file, int kind);

// "Create Blank Spreadsheet": asks, then writes the template of the ticked columns
// as `nameBoxText` (trimmed) + ".csv" in the active league folder. True when written.
bool CreateBlankSpreadsheet(Program& p, const std::string& nameBoxText);

// Ticks of the template's columns (positions 1..145), in the settings record. Rows 1
// and 2 cannot be unticked; every change is saved at once.
bool ImportColumnTicked(const Program& p, int position);
void SetImportColumnTick(Program& p, int position, bool ticked);
void SetAllImportColumnTicks(Program& p, bool ticked);

// The info grid: a heading row, then per position its header, description and tick.
TextGrid ImportInfoGrid(const Program& p);

// The league folder's files whose names match "*.csv*" in any letter case, by name.
std::vector<std::string> SpreadsheetFilesIn(const std::filesystem::path& folder);

}  // namespace bb
