// The grid under the opening page's standings, in one of three views: the latest
// played games with their pitchers of record and a note, the latest games with
// their headlines, or the next unplayed games with the probable starters. Each row
// that shows a game remembers it, so a click opens its box score or its preview.
#pragma once

namespace bb {

struct Program;
class OpeningPageModel;

inline constexpr int kRecentGamesView = 0, kHeadlinesView = 1, kUpcomingView = 2;

struct BottomGridInput {
  double width = 7000, height = 9000;  // the standings picture
  double standingsBottom = 0;         // the lowest bottom of the standings labels (0: none)
  double lastLabelHeight = 232;       // the height of the last standings label
  double viewListHeight = 315;        // the list that picks the view
  double captionHeight = 0;           // the standings caption's height, 0 when hidden
  int teamsInUse = 0;
  int view = kRecentGamesView;
};

// Places the grid ("OpeningGrid" in the standings picture; hidden when the league
// has no team or less than 500 twips are left) and fills the page's OpeningGrid and
// its row maps, which are erased first. The played-game views read the results in
// memory only; the upcoming view loads each listed team once to name its probable
// starter, with the page's own random generator and the game's flags left down.
void PaintBottomGrid(Program& p, OpeningPageModel& page, const BottomGridInput& in);

}  // namespace bb
