// A play call for the coming pitch, made by a person in the play-call box (or, on
// the host of an internet game, by the opponent's program): the call becomes the
// pitch's strategy settings, and is either handed to the offence, sent to the host,
// or answered with "run the pitch". The pitch itself is never played from here: the
// caller runs the play driver when told to, so the screen can breathe between plays.
#pragma once

#include <string>
#include <vector>

#include "engine/runners/bases.h"

namespace bb {

struct Program;

enum class PlayCallOutcome {
  Waiting,   // nothing to play: the call was handed over, cancelled or ignored
  Sent,      // the joining computer sent PlayCallText to the host, which plays it
  RunPitch   // the caller plays the pitch next (PlayNextPlay)
};

// Turns PlayCallText into the coming pitch's settings. `noThrowChecked` is the
// value of the "No Throw" box, read by the defence's pitch calls.
PlayCallOutcome PlayCalled(Program& p, bool noThrowChecked = false);

// What a person's play-call control does before PlayCalled: for "8 Squeeze" the
// squeeze kind is asked ("NONE" cancels the call: Waiting, nothing changed); the
// hit-and-run and run-and-hit flags are cleared; PlayCallText is set to `call`
// right-trimmed, or, when `call` is empty, to "1 Hit" or "1 Pitch" by PlayCallSide.
PlayCallOutcome MakePlayCall(Program& p, const std::string& call, bool noThrowChecked = false);

// The quick pitch-and-hit command (the key Q): a normal pitch and "1 Hit", so the
// pitch is thrown without a defence call.
PlayCallOutcome MakeQuickPitchHitCall(Program& p);

// True when the call now due (PlayCallSide's side) is the computer's, so the next
// play runs without a person's call; false when no game is in progress or it is over.
bool ComputerCallsNext(Program& p);
// The computer's turn: when it has the call, the pitch is run (RunPitch, with the
// call back at the defence as after every run pitch); otherwise Waiting.
PlayCallOutcome ComputerCall(Program& p);

// The calls the play list offers a side: the defence "1 Pitch", "2 Around",
// "3 Aggressive", "4 Int BB", with runners on "5 PickOff" and, with fewer than
// three balls, "6 PitchOut"; the offence "1 Hit" .. "8 Squeeze".
std::vector<std::string> PlayCallChoices(bool offence, Bases basesOccupied, int balls);

// The choices of the "Stealing Bases" dialog for two or more runners, in its order;
// empty for fewer runners.
std::vector<std::string> StealChoices(Bases basesOccupied);
// The choices of the "Choose Pickoff Base" dialog: the occupied bases.
std::vector<std::string> PickoffChoices(Bases basesOccupied);

}  // namespace bb
