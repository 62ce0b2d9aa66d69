// Repairs of the active league's players: record numbers, box-score ids, award
// notes, the parks issue, missing ages and the new year, franchise duplicates, and
// the generic splits of the league-5 players.
#pragma once

#include <filesystem>
#include <vector>

namespace bb {

struct Program;

// "Re-Register Player Id To Match The Team": every player of each team in use takes
// the record number his roster lists him under; "DONE!".
void RunReRegisterPlayerIds(Program& p);

// For the team of TeamSlot: each roster place with a CorrectedRecordNumbers entry
// gets that number as its record number and is written there; in every box-score
// file of the league ("*.box*") whose side is the team, the side's box lines take the
// corrected numbers of its players who took part, in roster order (25 lines; later
// players have no line). One commit; the request flag goes back to 0. Returns the
// box files rewritten.
int CorrectPlayerIdInBoxFiles(Program& p);

// "Import Player Notes": every rostered player's award and hall-of-fame notes made
// again from the program folder's notes table (a player not in it gets empty notes;
// a season exception leaves his notes); "DONE!". Stops with a message, writing
// nothing, when the table is missing.
void RunImportNewPlayerNotes(Program& p);

// "Correction New Created Parks Issue": the players' records 1..LeaguePlayerCount (as
// the last whole-league read left it, cut to the file) and the records of the teams
// in use read again from the files; nothing is written, since they are written back
// as they are.
void RunCorrectNewlyCreatedParksIssue(Program& p);

// The installed season folder of `year` beside the active league: "ZT<year>", or
// the one whose name goes on as the active league's does after its year; empty when
// there is none.
std::filesystem::path NeighbourSeasonFolder(Program& p, int year);
// "Correct Missing Age": each player of age 0 takes his age from the season before
// (+1) or after (-1), by exact name, then by first initial and last name; "DONE!".
// Stops with a message, writing nothing, when neither season is installed.
void RunCorrectMissingAge(Program& p);

// "New Year Command (Age + 1)": every team in use one season on, every rostered
// player a year older and available all year. Silent.
void RunNewYear(Program& p);

// "Delete Lesser Valued Players From Franchise Set": after two questions, a player
// (first and last name, bats, throws) on two teams stays only on the one where his
// salary value is higher (the first team on equal values); "DONE!".
void RunDeleteFranchiseDuplicates(Program& p);

// "Build HOF": the real split lines of every player of league 5 rebuilt from his
// combined lines, his power rated again; no other record is written.
void RunBuildLeagueFiveSplits(Program& p);

}  // namespace bb
