// A series' next game: its set-up (date, day or night, the refusals, the sides by
// the round's home format) and the automatic game played to its posting, and a
// bracket's games played one date after another.
#pragma once

namespace bb {

struct Program;
struct PlayoffStateRecord;

enum class PlayoffGameCheck {
  Ready,
  DateRefused,    // the date checks stopped the game
  NoLength,       // "You have not specifed the number of games per series for this round!"
  OneTeam,        // "Only one team is listed for this game!"
  SeriesPlayed,   // "This series has been played!"
  TooFewPlayers,  // a team has fewer than ten players available (the person was told)
};

// The next game of series `series`: games played so far + 1.
int NextPlayoffGameNumber(const PlayoffStateRecord& r, int series);
// Game `game` of a series of `winsNeeded` wins is at the visitor's park under home
// format `format` (its position in the length's list). A one-game series is always
// at the home team's park.
bool PlayoffGameAtVisitorPark(int winsNeeded, int format, int game);

// The sides of series `series`'s next game of bracket `bracket`: visitor and home
// after the home-format exchange. Checks in the order the user hears them; each
// refusal is told by a message titled with its own text.
struct PlayoffGameSides {
  PlayoffGameCheck check = PlayoffGameCheck::Ready;
  int visitor = 0, home = 0;
  int game = 0;
};
PlayoffGameSides CheckPlayoffGame(Program& p, int bracket, int series);

// "Auto" on series `series`: the next game set up as an instant game, played to its
// end and posted (both teams, the series' result and the bracket) in one commit.
// The bracket is not read back from disk while the game loads or after it.
PlayoffGameCheck PlayoffAutoCommand(Program& p, int series);

// "Play" on series `series`: the next game set up for the game screen, both sides
// managed by a person, not underway, its preferences not yet confirmed (the game
// screen's start shows them, then the weather and the lineups follow). Ready when
// the game screen may open; otherwise no game is left in progress.
PlayoffGameCheck PlayoffPlayCommand(Program& p, int series);

// Plays the bracket's games by date: each time the series whose next game has the
// earliest date, until no series can play. Returns the games played.
int PlayBracketGames(Program& p);

// The champion of the bracket (the final's winner), 0 while undecided.
int PlayoffChampion(const PlayoffStateRecord& r);

}  // namespace bb
