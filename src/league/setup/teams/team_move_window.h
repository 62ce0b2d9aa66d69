// The move window: the 120 team numbers under their divisions; a team dragged onto
// an available location moves there (team_move.h does the work).
#pragma once

#include <vector>

#include <QDialog>

#include "league/setup/teams/team_move.h"

class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class MoveTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  // `singleTeam` above 0 is the team the list opens on.
  MoveTeamsWindow(Program& p, int singleTeam, QWidget* parent = nullptr);
  QListWidget* TeamList() const { return list_; }
  QPushButton* Button(const QString& name) const;
  const std::vector<MoveListRow>& Rows() const { return rows_; }
  void BuildTeamList();
  // The mouse going down on a row picks its team; going up on a row drops it there.
  void Pick(int row);
  void Drop(int row);
  int MoveFromTeam() const { return moveFrom_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  Program& p_;
  int singleTeam_ = 0;
  int moveFrom_ = 0;
  bool picked_ = false;
  QListWidget* list_ = nullptr;
  std::vector<MoveListRow> rows_;
};

void OpenMoveTeamsWindow(Program& p, QWidget* parent, int singleTeam);

}  // namespace bb
