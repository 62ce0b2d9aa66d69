// What the roster window hands to other windows and to the report channel: a played
// game's box score from its game list, the transactions and injury reports, and the
// grid to export as CSV.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;

// A line of the game list that stands for a game: longer than 74 characters and not
// a "-----" separator.
bool BoxListLineShowsGame(const std::string& line);

struct RosterBoxScore {
  bool shown = false;
  bool reloaded = false;  // the viewer was already up and read the file again
  std::vector<std::string> lines;
};

// ViewBoxScore: the game behind line `line` (from 0) of the game list, whose lines
// stand for the played games `games` (their index in the played-games table), is
// read from its box-score set and written to the report file, with the score sheet
// and play-by-play the settings ask for; the viewer shows it (or, when it is up
// already, reads it again). The club shown is saved first and is back in slot 1
// afterwards with the schedule position as it was; a game paged to in the open
// viewer is left in place for the viewer to draw, until the viewer the first call
// opened closes. The list is kept for the box view's "< Prev" and "Next >".
RosterBoxScore ViewBoxScore(Program& p, const std::vector<int>& games, int line, bool viewerVisible = false);

// A double click on line `line` of the game list, reading `lineText`: ignored on an
// internet client, during a game and on a line that stands for no game; otherwise
// the shown club's manager record takes the display date and the box score is shown.
RosterBoxScore GameListDoubleClicked(Program& p, const std::vector<int>& games, int line, const std::string& lineText,
                                     bool viewerVisible = false);

// "View Transactions": each player of the grid's data rows (in the order shown) with
// his availability window and inactive periods; presented as a "ROSTER" report.
std::vector<std::string> TransactionsReportLines(const Program& p, const TextGrid& rosterGrid);
void ShowTransactionsReport(Program& p, const TextGrid& rosterGrid);

// "Injury History": the league's injury history entries of CurrentTeam, in file
// order, under a title; presented as a "LEAGUE" report.
std::vector<std::string> InjuryReportLines(Program& p);
void ShowInjuryReport(Program& p);

// "Export to Roster to CSV ": the roster grid as the CSV window takes it, the name
// column holding each player's stored last name.
TextGrid RosterCsvGrid(const Program& p, const TextGrid& rosterGrid);

}  // namespace bb
