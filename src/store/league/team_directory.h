// The team directory of the active league: every team record (Teamdata) and the two
// manager records of every team (ZTManager), read whenever the league or its team set
// changes, repaired, and the per-team and per-division values derived from them.
#pragma once

namespace bb {

struct Program;
struct TeamRecord;
class Journal;

inline constexpr const char* kManagerFileName = "ZTManager";

// Reads, repairs and saves the team records, reads and upgrades the manager records,
// derives the season-length factors and division counts, and reloads the era table
// and the playoff state. Does nothing while an exhibition game is being played; a
// failure ends it silently with the tables holding what was read so far.
void LoadTeamDirectory(Program& p);
// Writes every team record (1..80, 201..240) to Teamdata; a team without a city is
// marked unused.
void SaveTeamDirectory(Program& p);
// The same writes queued in `j`, for a tool that changes the teams together with
// other files in one commit.
void QueueTeamDirectory(Program& p, Journal& j);

// The load-time repairs of one team record. Returns true when a colour was replaced
// (such a record is written back at once).
bool RepairTeamRecord(TeamRecord& t, int team);

}  // namespace bb
