// The roster's statistics editors on the screen: the Real-or-Replay chooser, one
// window per editor (a table over the editor's grid with the floating edit box the
// editor steers) and the roster window's "Edit" entries that open them. What a
// click, a key or a save does is decided in grid_frame.h.
#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "roster/grid_editors/grid_frame.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTableView;

namespace bb {

class TextGridModel;

// ZtEditZ: "Edit Real or Replay Statistics?".
class StatChooserDialog : public QDialog {
  Q_OBJECT
 public:
  StatChooserDialog(Program& p, StatEditorChoice& choice, QWidget* parent);
};

// One editor: the grid `EDITGrid`, the box `Text1`, the save button and the "&Tools"
// menu with "&Clear Spreadsheet".
class GridEditorWindow : public QDialog {
  Q_OBJECT
 public:
  struct Look {
    const char* name;     // the window's object name
    const char* caption;  // its title
    const char* button;   // "&Ok" or "&Save"
    const char* buttonName;
    const char* label = nullptr;  // Label1 above the grid, when the window has one
    bool tools = true;            // the "&Tools" menu
  };
  GridEditorWindow(std::unique_ptr<GridFrame> frame, Look look, QWidget* parent);
  ~GridEditorWindow() override;

  GridFrame& Frame() { return *frame_; }
  QTableView* GridView() const { return view_; }
  QLineEdit* Box() const { return box_; }
  // Redraws the table from the frame's grid and puts the box where the frame says.
  void Refresh();
  // The label and title the frame gives for what it edits now.
  void ShowLabel();
  // Wide and tall enough for the grid's shown columns and rows (within the screen).
  void FitToGrid();
  // A panel to the right of the grid (the fielding editor's positions).
  void AddBeside(QWidget* panel);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceBox();
  // The frame's grid into the table, each shown column wide enough for its texts.
  void ShowGrid();
  std::unique_ptr<GridFrame> frame_;
  TextGridModel* model_;
  QTableView* view_;
  QLineEdit* box_;
  QLabel* label_;
  QHBoxLayout* body_;
  QWidget* side_ = nullptr;
  Look look_;
  bool filling_ = false;
};

// Fills the roster window's "Edit" entry with the editors' commands. `rows` gives the
// players the roster grid lists as it was last drawn.
void AddGridEditorMenu(Program& p, QDialog* roster, QMenuBar* bar, std::function<EditorRows()> rows);

}  // namespace bb
