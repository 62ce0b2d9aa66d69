// The exhibition window's team lists: choosing a team for one side loads it from
// its league folder into that side's slot, refuses a team with playoff games
// outside an exhibition, colours the side's caption and roster panel, preselects
// the home team's park, and prints a compact roster (regulars by position, then
// starters and relievers) into the panel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

struct TeamChoice {
  bool ignored = false;  // no team behind the entry: nothing happened
  bool refused = false;  // playoff history outside an exhibition
  std::string message;   // the refusal's text ("Invalid choice!" box)
  std::string caption;   // the side's caption
  std::int32_t captionFore = 0, captionBack = 0xFFFFFF;
  std::int32_t panelFore = 0, panelBack = 0xFFFFFF;
  std::int32_t thirdColor = 0;
  int parkListIndex = -1;  // the park list's selection for the home side (-1: unchanged)
  // The panel: the heading and the position players' lines (left column), and the
  // pitchers' lines beside them from the heading's line down (right column).
  std::vector<std::string> left;
  std::vector<std::string> right;
};

// Side 1 (visitors) or 2 (home); `team` the list entry's team number (0: none);
// `folder` the league folder its folder list shows.
TeamChoice ChooseExhibitionTeam(Program& p, int side, int team, const std::filesystem::path& folder);

// The checks, colours, park and panel for the team now loaded in `side`'s slot.
TeamChoice ApplyLoadedTeamChoice(Program& p, int side);
// The roster panel's lines for the team loaded in `side`'s slot.
void FillTeamRosterPanel(Program& p, int side, TeamChoice& choice);

}  // namespace bb
