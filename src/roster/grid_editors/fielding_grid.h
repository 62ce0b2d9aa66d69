// "Edit Fielding": one fielding position at a time (or the outfield totals spread over
// the three outfield positions) for every listed player, with the ratings that belong
// to the position; and "Edit General Information": names, age, hands and the coded
// running, bunting and holding ratings.
#pragma once

#include "roster/grid_editors/grid_frame.h"

namespace bb {

class FieldingGridEditor : public GridFrame {
 public:
  // Opens at the position kept in the choice, or at the pitcher's when there is none.
  FieldingGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows);
  void Display() override;
  void Save() override;
  std::string Label() const override;
  // The first question without a beep, the second titled "Clear All Stats?".
  bool ClearSheet() override { return ClearSpreadsheet(false, "Clear All Stats?"); }
  std::vector<Command> Commands() const override;
  void Run(int index) override { if (index == 0) ClearAllFieldingStatistics(); }

  int Position() const { return choice_.FieldingPosition; }
  // A click on a position's option: the grid is saved to the current position first;
  // the outfield totals ask before they are chosen. False when the position stays.
  bool ChoosePosition(int position);
  // Clears the edited kind's fielding counts and passed balls of every player of the
  // team (listed or not), and for real statistics the fielding ratings too.
  bool ClearAllFieldingStatistics();
};

class GeneralGridEditor : public GridFrame {
 public:
  GeneralGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows);
  void Display() override;
  void Save() override;
  // Past the last shown column the box goes to the first name of the next row; on the
  // last row it beeps and stays.
  void Enter() override;
};

// The position names of the fielding editor's options, 1..10.
std::string FieldingPositionName(int position);

}  // namespace bb
