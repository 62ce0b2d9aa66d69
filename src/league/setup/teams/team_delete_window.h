// The delete window: the teams that have not played, by name, to pick and delete
// (team_delete.h does the work).
#pragma once

#include <vector>

#include <QDialog>

#include "league/setup/teams/team_delete.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class DeleteTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DeleteTeamsWindow(Program& p, QWidget* parent = nullptr);
  QListWidget* TeamList() const { return list_; }
  QPushButton* Button(const QString& name) const;
  void Activate();
  void DeleteCommand();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QListWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  std::vector<DeletableTeam> teams_;
};

void OpenDeleteTeamsWindow(Program& p, QWidget* parent);

}  // namespace bb
