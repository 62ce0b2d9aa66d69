// The batter-versus-pitcher analysis window's state, kept from one opening to the
// next while the program runs: what each slot's grids list, the opponents chosen
// against them, the lists' choices and what the two frames show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "program/working_set.h"

namespace bb {

// The players of one slot the frame lists, and whom they face: roster places in the
// opposing slot (0 = nobody chosen).
struct MatchupSlotChoices {
  std::vector<int> Batters, Pitchers;
  int OpposingPitcher = 0;
  int OpposingBatter = 0;
};

// What one frame (0 the visitors on the left, 1 the home team on the right) shows.
struct MatchupFrameView {
  std::string Caption = "Choose Team";
  std::uint32_t CaptionFore = 0xFFFFFF, CaptionBack = 0;
  TextGrid BatterGrid, PitcherGrid;
  bool GridsVisible = false;
  // The opposing side's pitchers and batters to choose from, and the entry shown
  // (-1 none).
  std::vector<std::string> OpposingPitcherEntries, OpposingBatterEntries;
  int OpposingPitcherSelection = -1, OpposingBatterSelection = -1;
};

struct MatchupAnalysisState {
  bool Loaded = false;
  bool Loading = false;    // the lists take their stored choices: nothing is rebuilt
  bool KeepLists = false;  // only the display changes: the lists and heads stay
  // The lists' entries: the four minimums (0 = none), the pitcher type (0 all,
  // 1 starters, 2 relievers) and the display (0 chances, 1 averages).
  int MinPaIndex = 0, MinGamesIndex = 0, MinStartsIndex = 0, MinInningsIndex = 0;
  int PitcherType = 0;
  int Display = 0;
  bool HideInLineup = false, HideUnavailable = false, HideBoxesEnabled = false;
  std::array<MatchupSlotChoices, kSlotCount + 1> Slots{};
  std::array<int, 2> FrameSlot{3, 4};
  // The team lists: the dash entry, then the teams in use by city.
  std::vector<int> TeamNumbers;
  std::vector<std::string> TeamEntries;
  std::array<int, 2> TeamSelection{-1, -1};
  bool TeamListsEnabled = true;
  std::array<MatchupFrameView, 2> Frames{};
  // The home frame's park (0: the label under the frames is empty).
  int AtPark = 0;
  // The roster window's TeamSlot and CurrentTeam when it last opened the window.
  int AnalysisSavedTeamSlot = 1, AnalysisSavedCurrentTeam = 0;
  // The grids' widths in twips, which the design widths are scaled to.
  int BatterGridWidth = 8295, PitcherGridWidth = 7170;
};

}  // namespace bb
