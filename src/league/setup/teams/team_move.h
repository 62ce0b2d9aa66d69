// Moving a team to an open team number: its record, manager records, sounds,
// players, scheduled and played games go to the new number in one commit, and the
// old number is left open. Box scores, standings snapshots, playoff records, the
// draft log, news and record books keep the number they were written with.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

enum class TeamMoveOutcome { Moved, NoTeam, NoOpenNumber, Failed };

// Moves team `from` (in use) to the open number `to`. Tells "Please select a team to
// move!" or "Please select an available location!" when the numbers do not allow
// it, and why when the commit fails; nothing changes then. The team directory is
// read again after a move.
TeamMoveOutcome MoveTeam(Program& p, int from, int to);

// One row of the move list: a group header or one of a division's ten numbers.
struct MoveListRow {
  std::string text;
  int team = -1;  // the team in use at the row, 0 for an open number, -1 for a header
  int open = 0;   // the number of an open row, 0 otherwise
};
// The 132 rows: each division (in the leagues' order) a header and its ten numbers.
std::vector<MoveListRow> MoveListRows(const Program& p);

}  // namespace bb
