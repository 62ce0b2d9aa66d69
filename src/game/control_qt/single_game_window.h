// The window that sets up a game outside the schedule ("Choose Teams For An
// Exhibition Game." or an unscheduled league game), and the preview of an upcoming
// scheduled game. They read their controls and call the engine's checks.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/control/single_game.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace bb {

struct Program;

class SingleGameWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SingleGameWindow(Program& p, QWidget* parent = nullptr);
  // A folder list losing the focus as the window goes tells nobody.
  ~SingleGameWindow() override;
  void Activate();
  // A side's folder was changed (the team list is read from it).
  void FolderChanged(int side, const QString& folder);
  // A side's team list line was clicked.
  void TeamClicked(int side, int row);
  // "&Play" and "&Cancel".
  void PlayClicked();
  void CancelClicked();
  // Escape and the close box do what "&Cancel" does.
  void reject() override;

  QListWidget* TeamList(int side) const { return teams_[side]; }
  QListWidget* ParkList() const { return parks_; }
  QCalendarWidget* Calendar() const { return calendar_; }
  QRadioButton* DayOption() const { return day_; }
  QLabel* TeamLabel(int side) const { return teamLabel_[side]; }
  // Shows the game window once the game is set up (the main window sets it).
  std::function<void(const SingleGameResult&)> openGameWindow;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& p_;
  std::array<QLineEdit*, 3> folder_{};
  std::array<QListWidget*, 3> teams_{};
  std::array<QLabel*, 3> teamLabel_{};
  std::array<QLabel*, 3> roster_{};
  std::array<std::vector<int>, 3> listed_;  // SideTeamList
  std::array<int, 3> chosen_{};             // ChosenVisitingTeam, ChosenHomeTeam
  QListWidget* parks_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QRadioButton* day_ = nullptr;
  QRadioButton* night_ = nullptr;
  QLabel* leagueGame_ = nullptr;
};

// "Game Preview": the two teams and the date; "Play Now!" answers 1.
class GamePreviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamePreviewDialog(Program& p, QWidget* parent = nullptr);
  int answer = 0;
  QLabel* TeamLabel(int side) const { return labels_[side]; }
  QLabel* DateLabel() const { return date_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  std::array<QLabel*, 3> labels_{};
  QLabel* date_ = nullptr;
};

}  // namespace bb
