// The manager tab's lineup card of the club in the working slot: the position lists
// to pick from, one line per batting place and the pitcher's line, the lineup's
// runs-created value against each hand with its weighted defensive range, and the
// opposing starting pitcher. Between games it shows the lineup being prepared;
// during a game it marks the batter at the plate, the runners and the empty positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct RosterScreenState;

struct LineupCard {
  bool drawn = false;
  bool displayAll = false;                  // DisplayCheck
  std::vector<std::string> positionItems;   // POSITIONList, DailyPositionList, PreSetPositionList
  std::vector<std::string> lines;           // LINEUPList: places 1..9, then the pitcher
  int highlightRow = -1;                    // the line picked last (-1: none)
  std::string valueText;                    // LineupValueLabel
  bool valueVisible = true;
  std::int32_t valueFore = 0, valueBack = 0xFFFFFF;
  std::string opponentText, opponentTip;    // OppPitcherLabel
  std::int32_t opponentFore = 0, opponentBack = 0xFFFFFF;
};

// The weight of each fielding position 1..9 in the lineup's range (they add to 100).
inline constexpr int kRangeWeights[10] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};

// ShowLineupCard: nothing (drawn false) unless the window is visible, the slot is 1
// or 2 and shows CurrentTeam, and neither RosterScreenLoading nor
// RosterDateResetRunning is set. Recomputes the slot's position ranges; leaves
// LineupDropMade, RosterIndex and SelectedPlayerIndex 0. `highlightPlace` is the
// batting place 1..10 last picked (0 none).
LineupCard ShowLineupCard(Program& p, RosterScreenState& s, bool windowVisible, int highlightPlace);

}  // namespace bb
