// The versus-hand editors: one hand split of the listed players' batting or pitching
// lines edited while their season totals stay fixed. Columns 1 to 11 show the totals,
// 12 to 22 the edited split; whatever the edited split does not take, the other split
// of the same kind receives. An estimate re-divides every total by the hand shares.
#pragma once

#include "roster/grid_editors/grid_frame.h"

namespace bb {

class VersusHandGridEditor : public GridFrame {
 public:
  enum class Lines { Batting, Pitching };
  VersusHandGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows, Lines lines)
      : GridFrame(p, choice, std::move(rows), 12), lines_(lines) {}
  // Takes the split to edit from the choice (the window's activation) and fills the grid.
  void Display() override;
  // Columns 12 to 22: an entry above the split total (or below 0) is skipped.
  void Save() override;
  std::vector<Command> Commands() const override;
  void Run(int index) override { if (index == 0) EstimateBreakdown(); }
  std::string Label() const override;
  // The batting window asks its first question without the beep.
  bool ClearSheet() override { return ClearSpreadsheet(lines_ == Lines::Pitching); }
  // "&Estimate Left/Right Breakdown": after two confirmations every count but the
  // intentional walks is divided anew by the hand shares (the grid is not saved first).
  void EstimateBreakdown();

 private:
  int split_ = 1;
  Lines lines_;
};

}  // namespace bb
