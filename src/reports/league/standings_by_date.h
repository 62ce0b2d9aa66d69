// The league's standings as they stood at the end of a chosen date, rebuilt from
// the standings snapshots each posted game appends (one per team per game). The
// rebuilt records live in a copy of the team table that the standings report reads;
// TeamTable, the manager records and the opening page are left as they are.
#pragma once

#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/team_record.h"

namespace bb {

struct Program;

// `teams` with the standings fields of every league and further team (replay wins
// and losses, streak, replay runs scored and allowed, home and division records,
// the last ten results) rebuilt from the snapshot file's bytes: cleared, then each
// whole record dated on or before month/day overwrites its team's fields, in file
// order, so the last snapshot written wins. Records naming no team of the league
// are passed over.
std::vector<TeamRecord> StandingsAsOf(std::vector<TeamRecord> teams, const Bytes& snapshots, int month, int day);

// The calendar's year: the season year of the lowest-numbered team in use of 1..80
// when it lies in 1851..2099, else 2011.
int StandingsCalendarYear(const Program& p);

// The standings report of the kind last chosen, as of month/day, over the rebuilt
// copy (the snapshot file read from the league folder).
std::vector<std::string> StandingsByDateLines(Program& p, int month, int day);

// The double click on a date: checked (a message when it is no date), then the
// report written and presented as "STANDINGS". False when refused.
bool ShowStandingsByDate(Program& p, int month, int day);

}  // namespace bb
