#include "page/panel_painters.h"

namespace bb {

const PanelPainterTable& PanelPainters() {
  static const PanelPainterTable table = [] {
    PanelPainterTable t;
    t.snapshot = DisplayOpeningSnapshot;
    t.highTeam = DisplaySnapShotHighTeam;
    return t;
  }();
  return table;
}

PanelPainter PanelPainterFor(const PanelPainterTable& t, const std::string& text) {
  if (text == "Snapshot") return t.snapshot;
  if (text == "Leaders") return t.leaders;
  if (text == "Team Statistics") return t.teamStatistics;
  if (text == "Team Batting") return t.teamBatting;
  if (text == "Team Pitching") return t.teamPitching;
  if (text == "Team Fielding") return t.teamFielding;
  if (text == "High - Player") return t.highPlayer;
  if (text == "High - Team") return t.highTeam;
  if (text == "Home Runs") return t.homeRuns;
  if (text == "Pitching") return t.pitching;
  if (text == "Batting") return t.batting;
  if (text == "Playoffs") return t.playoffs;
  if (text == "All-Time") return t.allTime;
  return t.favouriteTeam;
}

}  // namespace bb
