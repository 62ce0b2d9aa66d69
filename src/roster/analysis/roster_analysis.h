// The roster analysis: how each club's roster was used in its players' real season
// (players, starters and relievers with their starts and relief games, players and
// games at each fielding position, average age, payroll), as one row per club of the
// league or as a two-column table for one club, and the league grid as a report.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct RosterAnalysisTables;

// The light team load the league-wide tally needs: the team record and its players'
// records (with the extra records when salaries are the players' own) into the
// working slot. The tally of a team so loaded equals the tally after LoadTeam.
void LoadTeamForTally(Program& p);

// Clears the tables, then loads every club in use (1..80, 201..240) into slot 1 with
// the light load and tallies it.
void TallyLeagueRosterTotalsLight(Program& p, RosterAnalysisTables& tables);

// The league grid of `ZtRosterAnalysis`: the clubs in use sorted by their stored
// city, one row each. `gridWidth` in twips.
TextGrid LeagueRosterAnalysisGrid(const Program& p, const RosterAnalysisTables& tables, int gridWidth);

// A click on the grid: with the current row 0 or 1 the order turns (1 ascending,
// 2 descending; the first click ascends) and the data rows sort by `column`.
// `order` is the window's own; a later row does nothing.
void ClickRosterAnalysisGrid(TextGrid& grid, int& order, int currentRow, int column);

// "View/Print": the grid as fixed-width lines.
std::vector<std::string> RosterAnalysisReportLines(const TextGrid& grid);
// The lines written to the report file and presented as a "DAILY" report.
void PrintRosterAnalysis(Program& p, const TextGrid& grid);

// The club table of `ZtRosterAnalysisTEAM` for CurrentTeam: the club in the working
// slot is tallied into `tables` and its figures listed.
TextGrid TeamRosterAnalysisGrid(Program& p, RosterAnalysisTables& tables, int gridWidth);

}  // namespace bb
