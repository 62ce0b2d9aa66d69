// The opening page made ready: the league's files read once, the league-wide values
// the play engine and the reports read, the page's lists and its hidden grids. The
// main window runs it when it activates; headless runs call it once after opening a
// league, never once per game.
#pragma once

namespace bb {

struct Program;

// The multiplier of the page picture's height that gives the top of its panels.
inline constexpr double kPageTopMarginShare = .03456116416552979;

// Prepares the page into the program's page state (program/page_state.h). Returns at
// once, leaving everything as it was, while a game is in progress, on either side of
// an internet game, while a long job runs, or once when the skip flag is set.
void PrepareOpeningPage(Program& p);

// The same with the page picture's height, which places the panels.
void PrepareOpeningPage(Program& p, double pictureHeight);

}  // namespace bb
