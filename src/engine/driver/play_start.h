// The game's bookkeeping before a pitch: derived values every call sets (the bases,
// the matchup's indexes, the fielders, the normalising season), and on a full call
// the work of the moment before a pitch: starts credited, inherited runners and
// earned-run pitchers, idle starters' pitch limits, a runner going on his own, the
// pinch-hit and pinch-run notes, the highlight situation, the save and hold marks,
// the play's phrases and the play-state reset.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;

// Runs the bookkeeping. False when a full call ends here with no result (the game
// is over, or nobody is at bat or on the mound).
bool RunPlayStartBookkeeping(Program& p);

// Who makes the calls of the coming pitch: the driver's batting and fielding
// manager kinds from the sides' managers and the preferences that hand a person's
// offence or defence to the computer. The bookkeeping sets them before a pitch the
// result picker draws; a call that skips the picker (an intentional walk, a steal,
// a pickoff) keeps the last pitch's, so a change of managers since then (a zoom's
// end, the spectator's pause) sets them again.
void SetPitchManagers(Program& p);

// The start of a play the bookkeeping does not start (a steal, a pickoff or a
// pitchout the result picker is not asked about, a pitch it takes by a shortcut):
// the bases and outs the play starts from and the per-play reset, so that nothing
// an earlier play left (a sacrifice to credit, a review code) carries into it.
void StartPlayWithoutBookkeeping(Program& p);

// The bookkeeping's named steps.
void SnapshotHalfInningPositions(Program& p);
void ClearStartersInjuryFlags(Program& p);
void CreditGameStarts(Program& p);
// An idle starter's pitch limit moves to 75 and his estimated count with it.
void ShiftStarterPitchLimit(Program& p, int side, int rosterIndex);
void NotePinchRunners(Program& p);
// The player of the side's team a substitute replaced (the box-score key before his;
// the highest roster index among several), 0 when none.
int ReplacedPlayer(Program& p, int side, int substitute);
// Adds a line to the side's lineup-change notes unless one already begins with the
// same seven characters.
void AddLineupNote(GameState& g, int side, const std::string& note);

// The text of phrase slot 0..90 of the play (picker.PlayPhraseSlots), made from
// the phrase table when the play's bookkeeping only drew it.
std::string& PhraseSlotText(Program& p, int slot);

// The season all players are normalised to for a game era setting n >= 2: season
// 1876 + (n - 2) / 2 of league 1 (even n) or league 2 (odd n); year 0 (league 1)
// below that (the rates take the 1991 season of league 1 for n = 1).
void NormalisingSeason(int gameEra, int& normYear, int& normLeague);

}  // namespace bb
