// One roster move for several players of the team in working slot 1 at once: set
// them active or inactive, trade them, release them to the free-agent pool or
// delete them from the league. Each is the single move of the roster window applied
// to every selected player; a release or a delete is one commit for all of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct RosterHandoff;

struct MultiMoveView {
  std::string TeamLabel;  // two blanks each side of the roster window's team label
  std::int32_t ForeColor = 0, BackColor = 0;
  std::vector<int> PlayerIndex;           // the roster place behind each line
  std::vector<std::string> PlayerLines;   // first name, a blank, last name
};
// The list in the roster window's row order (`h.ListPlayerIndex`), players of the
// team only.
MultiMoveView ActivateMultiMoveWindow(Program& p, const RosterHandoff& h);

enum class MultiMoveCommand { SetActive, SetInactive, Trade, Release, Delete };

// Runs `command` for the roster places `selected` (in list order); `listed` is how
// many lines the list has. `openTrade` shows the trade window with the marks left in
// `h`. Returns true when the window hides.
bool RunMultiMove(Program& p, RosterHandoff& h, MultiMoveCommand command, const std::vector<int>& selected,
                  int listed, const std::function<void()>& openTrade);

}  // namespace bb
