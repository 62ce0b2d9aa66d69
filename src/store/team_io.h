// Loading one team into a working slot and saving it back: the team record and
// its sounds, and for every roster place the player record with the four records
// kept beside it (extra, versus-team, playoff and pitch counts).
//
// The load runs as a fixed sequence of named steps; the repairs and derivations
// that later steps add slot in between without changing the record moves.
#pragma once

namespace bb {

struct Program;

// Loads team CurrentTeam into slot TeamSlot: TeamTable[CurrentTeam],
// TeamSoundTable[CurrentTeam] and the slot's player tables. A team number outside
// 1..80 and 201..240, or a slot outside 1..3, loads nothing. Leaves StatSet at 3.
void LoadTeam(Program& p);

// Writes team CurrentTeam from slot TeamSlot back to the league files. Writes
// nothing during an exhibition game, for a team number outside 1..80 and
// 201..240, or when the slot holds another team (SlotTeamNumber[TeamSlot]).
void SaveTeam(Program& p);

// The steps, in the order LoadTeam runs them.
void LoadTeamRecordIntoTable(Program& p);
void LoadTeamSoundsIntoTable(Program& p);
void LoadRosterPlayoffRecords(Program& p);
void LoadRosterPlayers(Program& p);
void LoadRosterExtraRecords(Program& p);
void LoadRosterVsTeamRecords(Program& p);
// Marks TeamPlayedOnDate for every played game of CurrentTeam (after LoadGameScores).
void MarkTeamPlayedDates(Program& p);
// Reads each rostered player's pitch counts and keeps only the dates the team played.
void LoadRosterPitchCounts(Program& p);

}  // namespace bb
