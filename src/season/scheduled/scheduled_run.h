// The scheduled-games window's run, one step per timer tick: between games a step
// chooses and sets up the next marked game; a quick game is played at once, or one
// play a step while it is followed on the "Live" tab, where the pause rules may hold
// it. Pause and Cancel wait for the end of the game in play. Without a window the
// same steps play a season (the tests drive them in a loop).
#pragma once

#include <string>

#include "season/scheduled/pause_rules.h"

namespace bb {

struct Program;
struct AutoPlayRun;

enum class RunTick {
  Idle,         // nothing to do (no run, a held game, or the hold after Finish)
  GameStarted,  // a quick game was set up
  Played,       // one play of a followed game
  Held,         // a pause rule holds the game after this play
  GamePosted,   // a game ended and was posted
  Abandoned,    // the game in play was given up (Exit): nothing posted
  ShownGame,    // a game for the game screen is ready; the run ended
  Ended,        // nothing left to play, nothing selected, or a refused roster
  Paused,       // a requested pause took effect between games
  WriteFailed,  // the league could not be written: the run stopped and the person was told
};

class ScheduledRun {
 public:
  // Starts counting a run of the marked games (after a command marked them).
  void Start(Program& p);
  // One step; `followLive` when the "Live" tab shows.
  RunTick Step(Program& p, AutoPlayRun& run, bool followLive);
  // Pause asked: taken between games.
  void RequestPause() { pauseRequested_ = true; }
  bool InGame() const { return inGame_; }
  int GamesPlayed() const { return played_; }
  int GamesMarked() const { return marked_; }
  // The holding rules of the last held play.
  const std::vector<std::string>& HeldBy() const { return heldBy_; }
  // "Playing May 3: 4 of 12 games"
  std::string ProgressText(Program& p) const;

 private:
  RunTick Advance(Program& p, AutoPlayRun& run, bool followLive);
  RunTick EndGame(Program& p, AutoPlayRun& run);
  RunTick StopShort(Program& p, AutoPlayRun& run);
  bool inGame_ = false;
  bool pauseRequested_ = false;
  int played_ = 0, marked_ = 0;
  LivePlayTracker tracker_;
  std::vector<std::string> heldBy_;
};

}  // namespace bb
