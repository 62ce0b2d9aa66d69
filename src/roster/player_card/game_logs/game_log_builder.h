// The player card's game logs: one line per game of the season for the shown
// player, batting and pitching, rebuilt each time from the played games and the
// header record of each game's box score; each line shows the game's counts, notes
// on feats and running season totals through that game.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "program/game_log_filters.h"
#include "records/game/box_score_record.h"

namespace bb {

struct Program;

// What the tab's check boxes and opponent list choose.
struct GameLogChoice {
  bool regular = true;    // "Regular Season"
  bool playoffs = false;  // "Playoffs"
  bool dnp = false;       // "DNP Games"
  int opponent = 0;       // a team number, 0 = "All Teams"
  int sortOrder = 0;      // 0 newest game first, 1 oldest first
};

// Who is shown: the card's slot and roster place, and, for a league-wide player
// copied into slot 1, his record number (his roster spot on his team is then found
// by it).
struct GameLogPlayer {
  int slot = 1;
  int rosterIndex = 0;
  bool fromLeagueList = false;
  int cardPlayerRecordNumber = 0;
};

// The box-score headers the logs read, kept per box name for the card's life and
// read again only when the file's size or modification time changed.
class GameLogHeaderCache {
 public:
  // The header of box `boxName` ("BOX" and the game's number) of the league folder;
  // null when the file is missing or too short.
  const BoxScoreHeaderRecord* Header(Program& p, const std::string& boxName);
  // Header records read from disk since the cache was made.
  int Reads() const { return reads_; }
  void Clear() { kept_.clear(); }

 private:
  struct Kept {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool read = false;
    BoxScoreHeaderRecord header;
  };
  std::map<std::string, Kept> kept_;  // by the file's path
  int reads_ = 0;
};

struct GameLogs {
  TextGrid BatLogGrid;          // 29 columns; column 28 the game's record number
  TextGrid PitchLogGrid;        // 24 columns; column 23 the game's record number
  TextGrid BatLogHeaderGrid;    // the data grids' headers, kept in view over them
  TextGrid PitchLogHeaderGrid;
  // False when no game was listed: the header grids keep what they showed before.
  bool headersFilled = false;
  std::vector<int> battingGames, pitchingGames;  // record numbers in row order
};

// Both logs for the player. Loads the played games (repairing, in memory, a game of
// the day outside 1..2 to 1) and leaves the working set's selectors as they were.
// A game below any of the filter's minimums still counts in the running totals; its
// row is hidden.
GameLogs DisplayGameLogs(Program& p, const GameLogPlayer& player, const GameLogChoice& choice,
                         const GameLogFilters& filters, GameLogHeaderCache& headers);

// The game-log sort order of the settings: 1 oldest first; anything else newest first.
int GameLogSortOrderOf(int stored);

// A header-grid click on `column`: column 0 asks for the logs again (date order,
// true returned); any other sorts `grid` by it, ascending for the opponent (and, in
// the pitching log, the running earned runs), descending otherwise.
bool SortGameLog(TextGrid& grid, int column, bool pitching);

// The box a click on `row` of a log opens: "BOX" and the record number of its last
// column; empty for the header row or a row without a game.
std::string GameLogBoxName(const TextGrid& grid, int row);

// The rows of a log in date order, oldest game first, whatever order the log shows:
// `visit(k)` for each index k of its game list, which runs newest first when
// `newestFirst`. Running totals are added up in this order.
template <class Visit>
void VisitInDateOrder(std::size_t games, bool newestFirst, Visit&& visit) {
  for (std::size_t i = 0; i < games; ++i) visit(newestFirst ? games - 1 - i : i);
}

// The one-row grid of `data`'s headings (its widths and hidden columns too), shown
// over it while the data scrolls; `data`'s own heading row is hidden.
TextGrid LogHeaderGridOf(TextGrid& data);

// A box line's two halves (the box keeps one per pitcher's hand) added, each count
// at most 255.
BoxBattingLine BoxLineHalves(const std::array<BoxBattingLine, 100>& lines, int side, int line);

// Innings from outs as the pitching log shows them: " 6.1", " 7.0", "  0.2".
std::string GameLogInnings(int outs);

}  // namespace bb
