// The game as text, line by line: box score, score sheet and play-by-play with its
// recap. Renderers read the game and change nothing; the corrections the text
// shows (holds, left on base, the last turn through the order, "End" exits, the
// notes) are made once by NormaliseFinishedGame before the game is posted.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

std::vector<std::string> SaveBoxScoreText(Program& p);
std::vector<std::string> SaveScoresheetText(Program& p);
std::vector<std::string> SavePlayByPlayText(Program& p);

// The box score's short form shown over the scoreboard (only the walk and
// strikeout columns of the optional batting columns).
std::vector<std::string> SaveShortBoxScoreText(Program& p);

}  // namespace bb
