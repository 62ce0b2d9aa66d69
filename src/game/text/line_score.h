// The line score that heads the game reports: date and inning numbers, then one
// line per side with its runs by inning, runs, hits and errors.
#pragma once

#include "game/text/report_text.h"

namespace bb {

struct Program;
struct TeamRecord;

// The side leading for the line score: 1, or 2 when the visitor has fewer runs.
int LineScoreLeadingSide(const Program& p);

// Writes the three lines of the score sheet's and play-by-play's line score.
void WriteLineScore(Program& p, ReportLines& out);
// The box score's own variant: the league's season year, the playoff tag after the
// date, cells from column 30 and the won-lost record of a finished league game.
void WriteBoxLineScore(Program& p, ReportLines& out);

// The team in a working slot (1 visitor, 2 home).
const TeamRecord& SlotTeamRecord(const Program& p, int side);
// A team's label: its city, with the season year (or the century digits of a
// city that starts with a two-digit year) in front.
std::string TeamYearLabel(const TeamRecord& t);
// The game number within its playoff series (wins of both sides so far + 1).
int PlayoffSeriesGameNumber(const Program& p);

}  // namespace bb
