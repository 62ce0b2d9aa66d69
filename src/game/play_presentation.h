// Showing a play on the game screen and preparing the next play's calls.
#pragma once

#include <string>

namespace bb {

struct Program;

// Shows the play's lines and resolves a pending continuation of a batted ball.
void PresentPlayResult(Program& p);
// Fills the play-call box for the side that calls next, or lets the computer
// manager make the calls. It never starts the next play itself.
void RefreshPlayBox(Program& p);
void RefreshLiveScoresTab(Program& p);
// The pitches of the plate appearance as the presentation has shown them: "-B" a
// ball, "-S" a strike, "-F" a foul, one after the other; empty before the first.
std::string ShownPitchSequence(const Program& p);

}  // namespace bb
