// The injury stage of a play: whether anybody was hurt on the play, who and how
// badly, and what follows (the announcer's lines, staying in or leaving the game, a
// return date, the injury type, the box-score notes and the league's injury history).
#pragma once

namespace bb {

struct Program;

// The checks run after each play's handler: multi-day injuries, then the one-game
// injuries tied to what happened on the play. At most one fires per play.
void RunInjuryChecks(Program& p);
// The pitcher's overwork injuries, checked later in the play.
void RunPitcherOverworkChecks(Program& p);

// A multi-day injury of InjuredPlayer of InjuredPlayerSide at InjuredPosition.
void InjurePlayer(Program& p);
// A player hurt on the play stays in the game (and may play on at reduced
// effectiveness) or leaves it; the player is InjuredPlayer of InjuredPlayerSide.
void KeepInjuredPlayerInGame(Program& p);
void SendInjuredPlayerOff(Program& p);

void NarrateInjury(Program& p);
void NarrateLegInjury(Program& p);
void NarrateArmInjuryExit(Program& p);
// The injury type for the card (drawn when none is chosen yet).
void SetInjuryType(Program& p);
// The return date for InjuryLengthBase days (times 1.2, within the league's limit)
// from the game date; sets InjuryDays. Game completion uses it for post-game injuries.
struct ReturnDate;
ReturnDate SetInjuryReturnDate(Program& p, int injuryLengthBase);

}  // namespace bb
