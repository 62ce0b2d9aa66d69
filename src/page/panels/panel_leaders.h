// The leaders panel: the batting table, the home run, runs batted in and OPS lists
// side by side, the pitching table below the deepest of them, then the wins, saves
// and strikeout lists, all in the page's statistics set.
#pragma once

namespace bb {

class PanelFrame;
struct Program;

// The statistics set the player panels read: the page's, or the replay set when
// the league hides real statistics.
int PanelStatSet(const Program& p);

void DisplayOpeningLeaders(PanelFrame& frame);

}  // namespace bb
