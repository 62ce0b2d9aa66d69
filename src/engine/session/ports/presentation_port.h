// What the play driver and the computer manager ask of the game layer's
// presentation: the play shown and the next call settled, and the game screen's
// panels drawn again. Showing a play and settling the call also keep books that a
// game nobody watches needs (the designated hitter, the play's continuation, the
// end of the game), so the Program's default is the game layer's own presentation,
// not a port that does nothing; the panels draw nothing without a screen.
#pragma once

namespace bb {

struct Program;

class PresentationPort {
 public:
  virtual ~PresentationPort() = default;
  // The play just made is presented: its bookkeeping, then (on a screen) its script;
  // a pending continuation is resolved.
  virtual void PresentPlayResult(Program& p) = 0;
  // The next call is settled (the computer's calls, the zoom stops, the end of a
  // finished game); the answer is kept for the game's loop.
  virtual void RefreshPlayBox(Program& p) = 0;
  // The batter's panel, the fielding side's lineup labels, the whole game screen.
  virtual void DisplayBatterPanel(Program& p) = 0;
  virtual void DisplayFieldingLineupLabels(Program& p) = 0;
  virtual void RefreshGameScreen(Program& p) = 0;
};

}  // namespace bb
