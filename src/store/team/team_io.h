// Loading one team into a working slot and saving it back: the team record and
// its sounds, and for every roster place the player record with the four records
// kept beside it (extra, versus-team, playoff and pitch counts).
//
// The load runs as a fixed sequence of named steps; the repairs and derivations
// that later steps add slot in between without changing the record moves.
#pragma once

#include <functional>
#include <vector>

#include "records/player/player_satellites.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct GameResultRecord;
class Journal;

// Loads team CurrentTeam into slot TeamSlot: TeamTable[CurrentTeam],
// TeamSoundTable[CurrentTeam] and the slot's player tables. A team number outside
// 1..80 and 201..240, or a slot outside 1..3, loads nothing. Leaves StatSet at 3.
void LoadTeam(Program& p);

// Writes team CurrentTeam from slot TeamSlot back to the league files. Writes
// nothing during an exhibition game, for a team number outside 1..80 and
// 201..240, when the slot holds another team (SlotTeamNumber[TeamSlot]), or once
// the finished game has been posted. The posting of a finished league game is the
// game layer's: its saves (QueueFinishedGame, SaveTeamPostingGame in
// game/game_completion.h) hand it in through TeamSaveContext::PostGame.
void SaveTeam(Program& p);

// What a save needs to know about the game in progress.
struct TeamSaveContext {
  int Team = 0;
  int Slot = 1;
  bool GameInProgress = false;
  bool Exhibition = false;
  bool LeagueGame = true;
  bool GamePosted = false;
  // During a game: roster places of the side's box-score batters, and the pitches
  // each roster place threw in the game (index = roster place).
  std::vector<int> BoxBatterList;
  std::vector<int> GamePitchCount;
  // During a league game: the posting of the finished game for the team in TeamSlot,
  // run after the team's own repairs and before anything is written (empty: none).
  std::function<void(Program&, Journal&)> PostGame;
};
TeamSaveContext GatherTeamSaveContext(Program& p);
void SaveTeamWith(Program& p, const TeamSaveContext& c);
// The same save added to a larger commit (the end of a game saves both teams in
// one). Returns false when the context saves nothing.
bool SaveTeamInto(Program& p, const TeamSaveContext& c, Journal& j);

// The team's two manager records (ZTManager records n and n + 80) into and out of
// ManagerTable and ManagerPlanTable. The writers are the team load's write-backs: a
// failure is told once a run and the records stay in memory.
void ReadManagerRecords(Program& p, int team);
void WriteManagerRecord(Program& p, int team);
void WriteManagerRecords(Program& p, int team);
// Both manager records of the team, queued in a save's journal.
void QueueManagerRecords(Program& p, Journal& j, int team);
// While a run of games posts a date's games in one journal `j` (nullptr: none), the
// team load's write-backs of the manager records join it instead of committing on
// their own; a team's records queued there go out whole from then on.
void SetManagerWriteBackJournal(Program& p, Journal* j);

// The write-backs sent to `j` for the scope's life and cleared however it ends, so that
// a throw out of a pass over the teams leaves no journal behind that has gone away.
class ManagerWriteBackTo {
 public:
  ManagerWriteBackTo(Program& p, Journal& j) : p_(p) { SetManagerWriteBackJournal(p, &j); }
  ~ManagerWriteBackTo() { SetManagerWriteBackJournal(p_, nullptr); }
  ManagerWriteBackTo(const ManagerWriteBackTo&) = delete;
  ManagerWriteBackTo& operator=(const ManagerWriteBackTo&) = delete;

 private:
  Program& p_;
};

// The steps, in the order LoadTeam runs them.
void LoadTeamRecordIntoTable(Program& p);
void LoadTeamSoundsIntoTable(Program& p);
void LoadRosterPlayoffRecords(Program& p);
// Empty places become `emptyPlace` (nullptr: a blank record).
void LoadRosterPlayers(Program& p, const PlayerRecord* emptyPlace = nullptr);
// `olderTablesChecked`, when given, tells by roster place whether the record came
// from the records a save kept with its older opponent tables checked.
void LoadRosterExtraRecords(Program& p, std::vector<char>* olderTablesChecked = nullptr);
void LoadRosterVsTeamRecords(Program& p);
// The latest date of a team's played games: month * 100 + day as its results give
// them (dates out of range too), and that game's month and day; Key 0 when none.
struct LatestPlayedDate {
  int Key = 0;
  int Month = 0;
  int Day = 0;
};
// A team's latest played date among results 1..resultCount.
LatestPlayedDate LatestPlayedDateOf(const std::vector<GameResultRecord>& results, int resultCount, int team);

// Marks TeamPlayedOnDate for every played game of CurrentTeam, from the results as
// the table holds them now (after LoadGameScores), and gives its latest date.
LatestPlayedDate MarkTeamPlayedDatesInTable(Program& p);
// The same, and in the same pass the dates of `otherTeam` into `otherDates` (cleared
// first) and its latest into `otherLatest`: one walk over a season's results serves
// both teams of a game.
LatestPlayedDate MarkTeamPlayedDatesInTable(Program& p, int otherTeam, TeamPlayedOnDateTable& otherDates,
                                            LatestPlayedDate& otherLatest);
// The dates `team` played, from the results as the table holds them now.
TeamPlayedOnDateTable TeamPlayedDates(Program& p, int team);
// Reads each rostered player's pitch counts and keeps only the dates the team played.
void LoadRosterPitchCounts(Program& p);

}  // namespace bb
