// The play driver: plays one unit of a game, one pitch in pitch-by-pitch mode or
// one plate appearance otherwise, from the managers' calls through the result, its
// handler and everything after it, and then returns. The caller (a headless loop, or
// the game screen's timer) decides when the next play runs; a play never starts
// another play.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;
struct DriverOptions;

// Plays one pitch or plate appearance of the game in progress. Does nothing unless
// GameInProgress is "Y". Leaves GameOver "Y" once the game has ended.
void PlayNextPlay(Program& p);

// The driver's own per-game state back to its start (the options stay). The first
// play of every game does it; a caller that sets up a game may do it earlier.
void ResetPlayDriverState(Program& p);

// ---- Steps of the play, exposed for the other stages and for tests.

// RegulationInnings from the rules, and the once-per-game doubleheader check.
void SetRegulationLength(Program& p);
// 1 when the game is played to its end without display: both sides computer-managed,
// instant speed, no zoom running and no side handed to the computer for one play.
int QuickPlayModeFor(const GameState& g, const DriverOptions& options);
// The inning with its suffix for the play's labels: "st" for 1, 21, ..., 61, "nd"
// for 2, ..., 62, "rd" for 3, ..., 63, "th" for every other inning.
std::string InningSuffixLabel(int inning);
// The same written into `label`, which keeps its storage.
void SetInningSuffixLabel(std::string& label, int inning);
// The play's situation line, the title of its film page.
std::string BuildSituationLine(Program& p);
// The same written into `line`, which keeps its storage.
void SetSituationLine(Program& p, std::string& line);
// The distance of a long drive by a batter with `homeRuns` in `atBats`.
int DrawLongHitDistance(Program& p, int homeRuns, int atBats);
// Pitcher list upkeep for both sides: the starter as entry 1, a new pitcher appended.
void KeepPitcherLists(Program& p);
// The batting place whose position is 1, or 10 when the side uses the designated hitter.
void SetPitcherBattingSlots(Program& p);

}  // namespace bb
