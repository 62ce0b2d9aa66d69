// The manager tab's role charts of the club in the working slot, drawn from the
// choices kept in its players' records: the rotation and the spot starters, long
// relief and blowouts, closers and set-up men and pinch hitters against each hand,
// the depth chart of one fielding position, and the three preferred relievers of a
// score and inning. A choice outside its range is shown as none; the records keep
// it until the user changes it.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/media_files.h"
#include "platform/grid/text_grid.h"
#include "roster/roster_screen_state.h"

namespace bb {

struct Program;
struct PlayerRecord;

// The photo shown for a player: his photo file, or the generic figure.
struct PlayerPhotoShown {
  int rosterIndex = 0;            // 0: the image stays empty
  std::filesystem::path file;     // empty: the generic figure
  GenericPictureChoice generic;
};
// A photo file counts when it is in the folder, is a ".BMP", ".GIF", ".JPG" or
// "JPEG" by its name's last four characters, and is longer than 50 bytes.
PlayerPhotoShown PhotoShownFor(const Program& p, int slot, int rosterIndex);

struct DepthChartsInputs {
  bool windowVisible = true;
  int depthListIndex = 0;  // DepthList: 0 the catcher .. 8 the designated hitter
  // The grids' widths in twips.
  int pitcherGridWidth = 3000, pinchGridWidth = 3000, depthGridWidth = 4000, rotationGridWidth = 3000;
  int choiceGridWidth = 2500, teamGamesGridWidth = 4000;
};

struct DepthChartsDisplay {
  bool drawn = false;
  TextGrid MiscGrid, CloserGrid, SetupGrid, PinchGrid, DepthGrid, RotationGrid, SpotGrid, PitcherXChoiceGrid;
  std::array<int, 8> RotationOrder{};      // starter 1..7 of the rotation (roster index)
  std::array<int, 3> DepthChartStarter{};  // the shown position's starter vs left (1), right (2)
  int PositionNumber = 2;
  std::string onlyPositionCaption;  // DisplayOnlyPositionCheck's caption
  std::array<PlayerPhotoShown, 3> depthPhotos;     // 1..2
  std::array<PlayerPhotoShown, 8> rotationPhotos;  // 1..7
  std::array<std::string, 8> rotationTips;         // the rotation photos' tooltips
  // The team-games listings the redraw runs.
  bool teamGamesDrawn = false;
  TextGrid DailyStartGrid;
  bool gameListDrawn = false;
  std::vector<std::string> gameListLines;
  bool gameListsEnabled = true;
  std::string loadLabel;
};

// ShowDepthCharts: does nothing (drawn false) while the window loads, is hidden or
// shows another team, while team reports run or the date is reset; a pending
// SkipNextDepthChartRefresh is cleared instead of a redraw. Leaves RosterIndex and
// SelectedPlayerIndex 0 and StatSet 1 (2 where real statistics are hidden).
DepthChartsDisplay ShowDepthCharts(Program& p, RosterScreenState& s, const DepthChartsInputs& in);

// The score situations and inning groups of the preferred-reliever chart.
inline constexpr const char* kScoreSituations[7] = {"Behind 4+", "Behind 2-3", "Behind 1", "Tied",
                                                    "Lead 1",    "Lead 2-3",   "Lead 4+"};
inline constexpr const char* kInningGroups[7] = {"1st - 4th Inning", "5th Inning", "6th Inning", "7th Inning",
                                                 "8th Inning",       "9th Inning", "10th Inning & Later"};

// ShowPitcherChoiceHeaders: the three preferred relievers of a score situation and
// an inning group (0..6 each; -1 when the list has no selection). A stored choice
// that is not a player of the club reads empty.
TextGrid ShowPitcherChoiceHeaders(const Program& p, int score, int inning, int gridWidth);

// The preferred reliever stored for (choice 1..3, score 0..6, inning 0..6): a roster
// index of the club, else 0.
int PreferredRelief(const Program& p, int choice, int score, int inning);

}  // namespace bb
