// The two windows that put teams into the numbered layout: the blank-teams window
// lays out a whole set of generated teams in a league without teams, and the
// new-teams window adds teams division by division (team_numbers.h does the work).
#pragma once

#include <array>

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace bb {

struct Program;

class BlankTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BlankTeamsWindow(Program& p, QWidget* parent = nullptr);
  QComboBox* List(const QString& name) const;
  QPushButton* Button(const QString& name) const;
  void CreateCommand();
  int Created() const { return created_; }

 private:
  Program& p_;
  QComboBox* leagues_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teams_ = nullptr;
  QComboBox* years_ = nullptr;
  int created_ = 0;
};

class NewTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit NewTeamsWindow(Program& p, QWidget* parent = nullptr);
  // The row controls of division d (1..12).
  QLabel* DivLabel(int d) const { return rows_[static_cast<std::size_t>(d)].name; }
  QComboBox* CreateTeamList(int d) const { return rows_[static_cast<std::size_t>(d)].list; }
  QLabel* CurrentTeamsListLabel(int d) const { return rows_[static_cast<std::size_t>(d)].current; }
  QPushButton* Button(const QString& name) const;
  // Fills the rows from the team directory as the files hold it.
  void Activate();
  void CreateCommand();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  struct Row {
    QLabel* name = nullptr;
    QComboBox* list = nullptr;
    QLabel* current = nullptr;
  };
  Program& p_;
  std::array<Row, 13> rows_{};
};

// The leagues, divisions-per-league and teams-per-division lists of a team layout,
// filled with their items and defaults (2 leagues, 2 divisions, 8 teams).
void FillLayoutLists(QComboBox* leagues, QComboBox* divisions, QComboBox* teams);

// Utilities > "Create New Blank Teams" (the menu has checked the league is blank).
void OpenBlankTeamsWindow(Program& p, QWidget* parent);
// The roster hub's Teams > "Create New Teams".
void OpenNewTeamsWindow(Program& p, QWidget* parent);

}  // namespace bb
