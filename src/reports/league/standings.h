// The league standings as report text: one table per division (or per league),
// games behind, magic and elimination numbers, the replay season's split records
// and the wild-card tables. Built from the team and manager tables in memory, as
// posting keeps them; nothing is read from the league files.
#pragma once

#include <string>
#include <vector>

#include "records/team_record.h"

namespace bb {

struct Program;

struct StandingsRequest {
  // "Real", "Replay" or "Replay/Real"; any other text shows the replay record
  // alone, without the real column or the split columns.
  std::string kind = "Replay";
  // 2: only the second league's teams are listed (its tables and the first league's
  // headers are still printed); any other value lists every team.
  int leagueChoice = 0;
  // The team table holds the standings as of this date (set by the standings-by-date
  // window): the title names it.
  bool asOfDate = false;
  int asOfMonth = 0;
  int asOfDay = 0;
  // The team table the report reads in place of TeamTable (the standings as of a
  // date, rebuilt into a copy); null reads TeamTable.
  const std::vector<TeamRecord>* teams = nullptr;
};

// The request of the menus: the last standings kind chosen (session.StandingsStatSet).
StandingsRequest CurrentStandingsRequest(const Program& p);

// The report lines. Writes nothing and leaves every flag and table as it was.
std::vector<std::string> DisplayStandings(Program& p, const StandingsRequest& request);

// Clears the eight split counters (versus left and right, one-run and extra-inning
// games) of a team whose manager record holds impossible values, or counters
// without a decision in its replay record, and writes the team's manager records
// back. A team whose record is sound is not written. Nothing is repaired during a
// game, on an internet client or for as-of-date standings. Returns the number of
// teams repaired.
int RepairStandingsCounters(Program& p, const StandingsRequest& request);

// The menus' standings: repairs the counters, then appends the lines to the report
// file and sets ReportKind "STANDINGS". False when the file could not be written
// (the person was told).
bool AppendStandingsReport(Program& p, const StandingsRequest& request);

}  // namespace bb
