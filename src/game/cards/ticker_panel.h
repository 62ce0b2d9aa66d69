// The out-of-town scoreboard: beside the game being played, the other games of the
// day as far as the day's clock has advanced them (inning, score, pitchers), in a
// panel under the scoreboard.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class GameScreenModel;

// The grid's rows: the header row, then three rows for each game shown (its line,
// its notes, a half-height spacer).
std::vector<std::vector<std::string>> TickerRows(Program& p);

// Lays out the panel under the scoreboard and fills its grid.
void DisplayTicker(Program& p, GameScreenModel& m);

// The ticker switch (the " Ticker " label and the "Ticker" menu): shows the panel
// filled afresh, or hides it.
void ToggleTicker(Program& p, GameScreenModel& m);

}  // namespace bb
