// What is written when a league game ends.
#pragma once

namespace bb {

struct Program;
class Journal;

// Posts the finished game for the team in TeamSlot (1 visitors, 2 home): a team's
// save during a league game runs it once per slot (PostGameOfSavedTeam). The home call adds the played-game record, the schedule
// entry's result and the box-score set to `j`; nothing reaches a file before the
// journal commits. The game's saved sets are removed by the same commit.
void PostFinishedGame(Program& p, Journal& j);
// After each slot's posting, for the team in TeamSlot (CurrentTeam): the season
// leaders, the league's top single-game performances and the players' game highs,
// changed in memory (the leaders and top tables go out with the commit).
void UpdateLeagueLeaders(Program& p);
void UpdateTopPerformers(Program& p);
void UpdatePlayerGameHighs(Program& p);
// The posting a team's save runs during a league game, for the team in TeamSlot:
// PostFinishedGame, then the three updates above (TeamSaveContext::PostGame).
void PostGameOfSavedTeam(Program& p, Journal& j);
// SaveTeam of the team in TeamSlot with the game's posting handed in: during a
// league game the finished game is posted for that side first (both slots in turn
// post the game as QueueFinishedGame does, without its work crew).
void SaveTeamPostingGame(Program& p);

enum class FinishedGameCommit {
  Posted,      // both teams, the played game and its box score were written in one commit
  NotOver,     // the game is not over (or not in progress): nothing was written
  Exhibition,  // an exhibition game: no league file changes
  Refused,     // the game was posted already: nothing was written
};

// The one end of a finished game: both SaveTeam calls (slot 1, then 2) and
// GamePosted "Y", committed together. A second call for the same game is refused,
// as is a game whose schedule entry is already played.
FinishedGameCommit CommitFinishedGame(Program& p);
// The same added to a commit the caller makes: auto-play posts a date's games
// together. A team plays at most once in one such commit (its files are read
// again only after it). After the commit NoteGameResultsWritten brings the
// played-games table up to date. Without `withRankedTables` the leaders, top games
// and record book are left for the caller to queue once for all its games
// (QueueRankedTables), as they stand after the last.
FinishedGameCommit QueueFinishedGame(Program& p, Journal& j, bool withRankedTables = true);

}  // namespace bb
