// A whole game with both sides managed by the computer and no screen: the game is
// set up between the teams loaded in slots 1 and 2, and a loop of plays runs it to
// its end. The loop, not the driver, starts each next play.
#pragma once

#include <string>

namespace bb {

struct Program;

struct HeadlessGameSetup {
  int month = 6;
  int day = 15;
  std::string gameKind = "L";  // "L" league, "E" exhibition
  std::string dayNight = "N";
  int scheduleGame = 0;  // the schedule entry the game is played for (0: none)
};

// Sets up the game: its date and kind, the game state, both sides computer-managed,
// in a league game the day's roster limits and each side's general manager,
// the computer's lineups, and GameInProgress.
void StartHeadlessGame(Program& p, const HeadlessGameSetup& setup = {});

struct HeadlessGameResult {
  int plays = 0;
  bool finished = false;  // GameOver reached
  std::string error;      // why the game stopped early; empty when it did not
};

// Plays the game in progress to its end. A game that has not ended after
// `playLimit` plays is stopped there (finished false) rather than looping forever.
// A play for which no batter or no pitcher could be set stops the game at once
// with an error that says which side had nobody.
HeadlessGameResult PlayHeadlessGame(Program& p, int playLimit = 5000);

// One play of the game in progress, as the loop above plays it, so a game followed
// play by play makes the same draws as one played at once. Adds the play to
// `result` (plays, finished, error); false when the game should not go on (over,
// stopped, or not in progress).
bool PlayHeadlessPlay(Program& p, HeadlessGameResult& result);

}  // namespace bb
