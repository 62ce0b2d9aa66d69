// Showing a play on the game screen and preparing the next play's calls.
#pragma once

#include <string>

namespace bb {

struct Program;
class GameScreenModel;
enum class PlayBoxStep : unsigned char;

// Shows the play: the bookkeeping of every presented play (also zoomed), then, on
// the screen, the play's script (rows, list, sounds, icons, markers and waits) for
// the screen's player; a pending continuation is resolved and its lines appended.
void PresentPlayResult(Program& p);
// Settles the next call: the computer's calls, the zoom stops, the once-a-game
// moments, the play-call box of a person's side, the end of a finished game. It
// never plays the next pitch; its answer is kept in the presentation's NextStep.
void RefreshPlayBox(Program& p);
// The same, returning the answer.
PlayBoxStep RefreshPlayBoxStep(Program& p);
// The screen hold of a play ends once its script has been shown: the refreshes the
// play asked for meanwhile are made now (the whole screen, the panels, the
// play-call box), so the screen shows the situation after the play.
void ReleaseScreenHold(Program& p, GameScreenModel& m);
// The pitches of the plate appearance as the presentation has shown them: "B" a
// ball, "S" a strike, "F" a foul, joined by "-"; empty before the first.
std::string ShownPitchSequence(const Program& p);

}  // namespace bb
