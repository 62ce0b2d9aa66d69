// The end of a shown game: once the play box refresh finds the game over, the play
// log and the left-on-base counts are completed, the game is posted (a league game),
// the final score is shown, the game screen closes, and the box report of the
// finished game or the "Game Done" window follows before the main window is back.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// The name of the box-score set of the finished game's report.
inline constexpr const char* kFinishedGameBoxName = "Box-Game-Done";

// The last play-log entry's text ("N/A" becomes the summary with the outs), the
// left-on-base counts of a side that lost, and the bases cleared; once a game. Also
// runs for a game played without display, before it is posted.
void NormaliseEndOfGame(Program& p);
// The finished game's report: its box score, score sheet and play-by-play, in that
// order, each line followed by 120 blanks (the lines of the report file).
std::vector<std::string> FinishedGameReportLines(Program& p);
// The closing sequence; its closing steps run once (GamePosted).
void CloseFinishedGame(Program& p);
// The joining computer's end of a game the host has finished: the home team's
// victory song, the game screen closed, then the finished game's report (box
// score, score sheet and play-by-play) through the report channel when the
// preferences show it at once, else the "Game Done" window. The host posts and
// saves the game; here nothing is posted and no box-score set is written.
void CloseJoinedGame(Program& p);
// The name a shown game is saved under at its first pitch ("Apr-5 Reds at Cubs
// Current Play.hal" and its playoff and second-game forms).
std::string FirstPitchSaveName(Program& p);

}  // namespace bb
