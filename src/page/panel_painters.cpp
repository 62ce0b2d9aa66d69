/*
 * Turns the text of a panel choice into the function that paints that panel. PanelPainters
 * supplies the table of painters, and PanelPainterFor picks one entry from whichever table it is
 * given.
 */
#include "page/panel_painters.h"

#include <utility>

#include "page/all_time.h"

#include "page/panels/team_panels.h"
#include "page/panels/panel_batting_pitching.h"
#include "page/panels/panel_highs.h"
#include "page/panels/panel_home_runs.h"
#include "page/panels/panel_leaders.h"
#include "page/panels/panel_playoffs.h"
#include "page/panels/panel_team_page.h"

namespace bb {

// The table is filled on the first call and kept for the life of the program; later calls return a
// reference to the same object.
const PanelPainterTable& PanelPainters() {
  static const PanelPainterTable table = [] {
    PanelPainterTable t;
    t.snapshot = DisplayOpeningSnapshot;
    t.highTeam = DisplaySnapShotHighTeam;
    t.teamStatistics = DisplaySnapShotTeamStatistics;
    t.teamBatting = DisplaySnapShotTeamBatting;
    t.teamPitching = DisplaySnapShotTeamPitching;
    t.teamFielding = DisplaySnapShotTeamFielding;
    // The player panels.
    t.leaders = DisplayOpeningLeaders;
    t.batting = DisplaySnapShotBatting;
    t.pitching = DisplaySnapShotPitching;
    t.homeRuns = DisplaySnapShotHomeRuns;
    t.highPlayer = DisplaySnapShotHighPlayer;
    // The playoffs, a team's own page and the all-time leaders.
    t.playoffs = DisplaySnapShotPlayoffs;
    t.favouriteTeam = DisplaySnapShotFavoriteTeam;
    t.allTime = DisplaySnapShotAllTime;
    return t;
  }();
  return table;
}

// Each fixed text is paired with a pointer to a table member, not with a painter, so the choice
// follows the table passed in. A new fixed panel needs an entry here as well as a painter in the
// table.
PanelPainter PanelPainterFor(const PanelPainterTable& t, const std::string& text) {
  // The fixed entries by their exact text; any other text is a team's.
  static const std::pair<const char*, PanelPainter PanelPainterTable::*> kFixed[] = {
      {"Snapshot", &PanelPainterTable::snapshot},
      {"Leaders", &PanelPainterTable::leaders},
      {"Team Statistics", &PanelPainterTable::teamStatistics},
      {"Team Batting", &PanelPainterTable::teamBatting},
      {"Team Pitching", &PanelPainterTable::teamPitching},
      {"Team Fielding", &PanelPainterTable::teamFielding},
      {"High - Player", &PanelPainterTable::highPlayer},
      {"High - Team", &PanelPainterTable::highTeam},
      {"Home Runs", &PanelPainterTable::homeRuns},
      {"Pitching", &PanelPainterTable::pitching},
      {"Batting", &PanelPainterTable::batting},
      {"Playoffs", &PanelPainterTable::playoffs},
      {"All-Time", &PanelPainterTable::allTime},
  };
  // The comparison is exact, including case and blanks: "Pitching" finds its painter, while
  // "pitching" or an empty text falls through to the team page.
  for (const auto& [entry, painter] : kFixed)
    if (text == entry) return t.*painter;
  return t.favouriteTeam;
}

}  // namespace bb
