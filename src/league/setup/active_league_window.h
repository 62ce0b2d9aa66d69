// The active league chooser "Varnix! PC Baseball Active Season Setup": the current
// league folder, the data drive, a folder tree and the recent leagues to choose the
// active league from, the "Opening Screen" check box and the way to the season
// installation (active_league.h does the work).
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ActiveLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ActiveLeagueWindow(Program& p, QWidget* parent = nullptr);

  // The controls, for tests.
  QListWidget* RecentList() const { return recentList_; }
  QLabel* PlayerDirLabel() const { return playerDirLabel_; }
  QLabel* CurrentFolderLabel() const { return playerDirLabel2_; }
  QCheckBox* OpeningCheck() const { return openingCheck_; }
  QComboBox* DriveList() const { return drive1_; }
  QPushButton* Button(const QString& name) const;

  // The folder list pointed at `folder`; the chosen-folder label follows it.
  void PointFolderList(const QString& folder);
  void SaveCommand();
  void RecentDoubleClicked(int row);
  void InstallSeasonCommand();
  // True once a league was switched through this window.
  bool Switched() const { return switched_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Activate();
  void DriveChanged(int index);

  Program& p_;
  bool switched_ = false;

  QLabel* playerDirLabel2_ = nullptr;
  QComboBox* drive1_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QLabel* playerDirLabel_ = nullptr;
  QListWidget* recentList_ = nullptr;
  QCheckBox* openingCheck_ = nullptr;
};

// Shows the chooser modally over `parent`. Cancel, a switch and the install button
// only hide it, so its check box and lists keep their state; the close box lets it
// go. Returns true when the active league changed (switched or installed).
bool OpenActiveLeagueWindow(Program& p, QWidget* parent);

}  // namespace bb
