// A playoff game credits every event straight into the players' playoff records;
// the player's line in today's game is that record less the copy taken at the
// first pitch. These routines move between the two forms and total one team's
// playoff lines.
#pragma once

namespace bb {

struct Program;
struct PlayoffStatsRecord;
struct TeamRecord;

// Today's lines (kind 3) of every player of both sides: playoff record - start copy.
void ApplyGameStatDeltas(Program& p);
// After a saved playoff game is resumed: the start copy is taken afresh from the
// reloaded playoff records and today's lines are added into them.
void RestorePlayoffGameLines(Program& p);
// The playoff totals of the team in TeamSlot (PlayoffTeamTable[SlotTeamNumber]),
// second set: its entry is cleared, then the playoff lines of the slot's players who
// belong to CurrentTeam are added.
void SumTeamGameLines(Program& p);
// One player's playoff lines added into a team's second set of totals.
void AddPlayoffLinesToTeam(TeamRecord& totals, const PlayoffStatsRecord& r);

}  // namespace bb
