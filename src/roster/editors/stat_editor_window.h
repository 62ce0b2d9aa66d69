// The statistics editor of one loaded player: about two hundred boxes over the
// editor's box model, the creation and playing-time frames for real statistics,
// and Save and Cancel. It changes the working set only; the opener saves the team.
#pragma once

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "roster/editors/stat_editor.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace bb {

struct EraRecord;
struct PlayerExtraRecord;
struct PlayerRecord;
struct Program;

class ZtPlayerStatEditor : public QDialog {
 public:
  // The player at (teamSlot, rosterIndex), real (statSet 1) or replay (2) statistics.
  ZtPlayerStatEditor(Program& p, QWidget* parent, int teamSlot, int rosterIndex, int statSet);

  // Every showing: the frames' states by the kind, every box from the record, the
  // creation lists preselected.
  void Activate();
  void SaveClicked();
  void CancelClicked();
  void CreateBattingClicked();
  void CreatePitchingClicked();
  void CreateFieldingClicked();
  void AdjustClicked(bool more);

  const StatEditor& Model() const { return model_; }
  bool Saved() const { return saved_; }

 private:
  enum class Role { Plain, Total, VsLeft, VsRight };
  struct Binding {
    QLineEdit* box;
    std::string* text;
    Role role;
    StatEditor::Table table;
    int row;
  };

  QLineEdit* Box(std::string* text, const QString& name, Role role = Role::Plain,
                 StatEditor::Table table = StatEditor::kBatting, int row = 0);
  QGridLayout* SplitTable(QGroupBox* frame, StatEditor::Table table);
  QGroupBox* BuildBatting();
  QGroupBox* BuildPitching();
  QGroupBox* BuildFielding();
  QGroupBox* BuildCreation();
  QGroupBox* BuildAdjustment();
  void SetTabOrder();
  PlayerRecord& Record();
  PlayerExtraRecord& Extra();
  const EraRecord* Season();
  void Typed(const Binding& b, const QString& text);
  // Every box and label from the model, after a change by typing or a command.
  void Refresh();
  void Tell(const std::optional<std::string>& message, const std::string& title);

  Program& p_;
  int slot_, index_, kind_;
  StatEditor model_;
  bool saved_ = false;
  std::vector<Binding> bindings_;
  QLabel* heading_ = nullptr;
  QLabel *battingAvg_ = nullptr, *pitchingAvg_ = nullptr, *pitchingEra_ = nullptr;
  std::vector<QWidget*> steals_;
  QGroupBox *creation_ = nullptr, *adjustment_ = nullptr;
  QComboBox *battingGames_ = nullptr, *starter_ = nullptr, *average_ = nullptr;
  std::array<QComboBox*, 4> battingAttributes_{};
  QComboBox *pitchingGames_ = nullptr, *role_ = nullptr, *era_ = nullptr;
  std::array<QComboBox*, 2> pitchingAttributes_{};
  std::array<QComboBox*, 3> positions_{}, ranges_{};
  QLineEdit* projection_ = nullptr;
};

// Opens the editor modally on the player at (teamSlot, rosterIndex) of the working
// set, after pointing TeamSlot, RosterIndex and StatSet (1 real, 2 replay) at him.
// True when the user saved; a slot or place outside the working set opens nothing.
// The opener writes the team back to the league files when it sees fit.
bool OpenPlayerStatEditor(Program& p, QWidget* parent, int teamSlot, int rosterIndex, int statSet = 1);

}  // namespace bb
