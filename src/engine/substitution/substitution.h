// The lineup changes of a game, made the same way whoever manages the side: a new
// pitcher, a pinch hitter, a pinch runner, a fielder. Each keeps the batting order,
// the fielders, the box-score entries and the play log in step; the person's commands
// and the computer manager both come here, and only the choosing differs.
#pragma once

#include <string>

#include "engine/substitution/substitution_state.h"

namespace bb {

struct Program;

// The game's substitution state (see substitution_state.h).
SubstitutionState& Substitutions(Program& p);
void ResetSubstitutionState(Program& p);

// The code the next lineup message carries after a change.
inline constexpr int kPinchHitterChangeCode = 100;
inline constexpr int kPitchingChangeCode = 91;

// The play log's note of a change (">Name pitching", ">Name batting"), an entry
// printed without the game-situation columns.
void LogLineupChange(Program& p, int side, int player, const std::string& role);

// How a batting place counts a player who has no box-score entry yet.
enum class EntryCount {
  GameStart,        // before and at the first pitch: the place's first player marks it
  GameStartLeadoff, // the top of the first with nothing happened yet: the count is 1
  Change,           // after a change: every missing entry adds one to its place
};
// Every player in batting places 1..9 of `side` gets his box-score entry
// (place × 20 + his order within the place) and a position mark when he has none.
void RegisterBattingPlaces(Program& p, int side, EntryCount mode);

// The warm-up steps a pitcher needs: 2, 3 for a pitcher who mostly starts, 4 for one
// who nearly always does (his real games started against games pitched + 1).
int WarmUpsNeeded(int realGamesStarted, int realGamesPitched);

// Puts `pitcher` on the side's mound. The batting place is the side's
// PitcherBattingSlot as the caller left it (10 with a designated hitter); the
// departing pitcher's place must already be settled. Counts his game, lists him
// among the pitchers used, clears the side's pitch speeds, his warm-up and the mound
// visits, writes the play-log note and registers the batting places.
void EnterPitcher(Program& p, int side, int pitcher);
// The substitution lines of a new pitcher (with the runners rated again against
// him): "... is now pitching for ..." and, in a league game that is no playoff game,
// his appearance of the season. Returns the first line's text.
std::string AnnounceNewPitcher(Program& p, int side, int pitcher);

// Sends `hitter` up in batting place `place` of `side`: the replaced player leaves
// his position (a designated hitter's place keeps position 10), the place counts him
// as its next player, marked "PH". Without `record` (the joining computer of an
// internet game, whose host keeps the books) only the lineup changes.
void EnterPinchHitter(Program& p, int side, int place, int hitter, bool record = true);
// The substitution lines of a pinch hitter: an empty line, then "... is now batting
// for ...", naming him by first and last name, or by his short name when
// `shortName` (a blank short name falls back to the full name). Returns the
// second line's text.
std::string AnnouncePinchHitterLines(Program& p, int side, int hitter, bool shortName = false);

// Puts `runner` on `base` for the batting side in batting place `place` (0: none).
// `placePosition` 10 keeps the place a designated hitter's, else the place waits for
// a position (12). Marked "PR". Without `record` (the joining computer of an
// internet game) he is not credited with the game played.
void EnterPinchRunner(Program& p, int side, int base, int place, int placePosition, int runner, bool record = true);

// Puts `player` at fielding position `position` (2..9) of `side`; the batting places
// holding that position take him.
void EnterFielder(Program& p, int side, int position, int player);

// The outcome chances of the matchup now due, worked out without using up a draw.
void RefreshMatchupChances(Program& p);

}  // namespace bb
