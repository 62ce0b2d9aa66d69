// What every result handler shares besides its lines: the game notes, the crediting
// of one statistic to the batter and the pitcher, the fielding credits of an out on
// a throw, the bookkeeping of a fielding error, the forcing of runners when the
// batter is awarded first base, and the common steps of an ejection.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct Program;

// A note for the box score about a player in the current inning (notes past the
// table's last are dropped).
void AddGameNote(Program& p, int side, int rosterIndex, const std::string& text);

// ---- Fielding credits of the fielding side: the Replay and current-game lines,
//      or the playoff record in a playoff game.
// Roster index of the fielding side's player at a position 1..10 (0 when none).
int FielderIndexAt(Program& p, int position);
void CreditPitcherOuts(Program& p, int outs);
void CreditPutout(Program& p, int position);
void CreditAssist(Program& p, int position);
void CreditDoublePlay(Program& p, int position);
void CreditTriplePlay(Program& p, int position);
void CreditGreatPlay(Program& p, int position);
// A poor play at the position, outside the playoffs (whose record keeps no count).
void CreditPoorPlay(Program& p, int position);
void CreditFieldingError(Program& p, int position);
// Takes back a putout credited on this play (a catcher's putout that became an assist).
void TakeBackPutout(Program& p, int position);
// Takes back an assist credited on this play (a call overturned on review).
void TakeBackAssist(Program& p, int position);
// An out on a throw: the pitcher's out, the receiver's putout and the thrower's
// assist (no assist when the receiver made the play himself).
void CreditThrowOut(Program& p, int thrower, int receiver);

// ---- A fielding error charged to the fielder at `position` (roster index
//      `rosterIndex`): the line score's and the inning's errors, his fielding
//      errors, the ball marker on him, his digit among the play's error positions
//      and the ruling "E" & digit on the hit-and-error light.
void ChargeFieldingErrorTo(Program& p, int position, int rosterIndex);
// An error charged on this play taken back: the line score's and the inning's
// errors, the fielder's fielding errors at `position` and his digit among the
// play's error positions; the ruling is emptied.
void TakeBackFieldingError(Program& p, int position);

// ---- One statistic of the batter and the pitcher of the plate appearance. `by`
//      is the change: 1 credits it, -1 takes it back (counts stop at 0).
enum class PlayStat : std::uint8_t { BaseHit, BaseOnBalls, Strikeout, HitByPitch, Double, Triple, HomeRun };
// The batter's and the pitcher's split lines for Replay and current game, or the
// playoff lines in a playoff game.
void CreditSplitLines(Program& p, PlayStat stat, int by = 1);
// Outside the playoffs: the home, day/night and per-opponent lines.
void CreditVenueLines(Program& p, PlayStat stat, int by = 1);
// Outside the playoffs: the pinch line and counter when a pinch hitter bats; the
// clutch line and counter with two outs and a runner in scoring position (the
// pitcher's clutch line only for hits; the scoring-position and monthly counts only
// for hits and home runs).
void CreditSituationLines(Program& p, PlayStat stat, int by = 1);
// The hits and home runs with runners in scoring position (also with two out) and
// with the bases loaded, and with `monthly` the month's count; other statistics
// have none.
void CreditScoringPositionCounts(Program& p, PlayStat stat, bool monthly, int by = 1);
// All of the above, in that order.
void CreditPlayStat(Program& p, PlayStat stat, int by = 1);

// ---- The batter awarded first base (walk, hit batsman, interference).
// The runners forced by the batter move up one base each, the lead runner first; a
// runner forced home scores. Returns the forced runners' roster indexes by the base
// they stood on (0 for a base not forced).
struct ForcedRunners {
  int fromThird = 0, fromSecond = 0, fromFirst = 0;
};
ForcedRunners ForcedRunnersOf(Program& p);
void ForceRunnersOnAward(Program& p);
// Before an award: a runner not forced gives back one base gained on misplays (not
// below 0): the runners on second and third with "23", second with "2", third with
// "13".
void LowerAwardMisplayBases(Program& p);
// The batter takes first base, charged to the pitcher; `earned` false makes his run
// unearned (a misplay put him there).
void PutBatterOnFirst(Program& p, bool earned);

// ---- Ejections.
// The player leaves the game for good: marked ejected and out of the game, taken
// off his fielding position and out of the batting order, so his side must bring in
// a substitute before play goes on.
void RemoveEjectedPlayer(Program& p, int side, int rosterIndex);
// The ejection in the box score's ejection note and the play's summary (also the
// play-log entry's text): " name" then ", name ejected".
void NoteEjectionInSummary(Program& p, const std::string& name);
// The league may suspend the ejected player: a line "he'll be suspended until Mon
// d!", the note "(suspended-Mon d) " and his return date. `days` is the longest
// suspension (2 .. days + 1 days). Returns true when suspended.
bool MaybeSuspendEjectedPlayer(Program& p, int side, int rosterIndex, int days);
// The league's "Ejections" rule is on.
bool EjectionsAllowed(Program& p);

}  // namespace bb
