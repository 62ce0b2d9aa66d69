// The import window: a folder of the seasons folder, its teams to pick from, and
// Import Teams (team_import.h does the work); the move window follows an import.
#pragma once

#include <filesystem>
#include <vector>

#include <QDialog>

#include "league/setup/teams/team_import.h"

class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ImportTeamsWindow : public QDialog {
  Q_OBJECT
 public:
  // `singleTeam` above 0 is the open number one team is imported into.
  ImportTeamsWindow(Program& p, int singleTeam, QWidget* parent = nullptr);
  QTreeView* FolderList() const { return dir1_; }
  QListWidget* TeamList() const { return list_; }
  QLabel* SelectLabel() const { return label_; }
  QPushButton* Button(const QString& name) const;
  // The teams of `folder` listed (what a change of the folder list does).
  void FillTeamList(const std::filesystem::path& folder);
  void ImportCommand();
  const std::vector<int>& Placed() const { return placed_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  int singleTeam_ = 0;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* dir1_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* label_ = nullptr;
  std::filesystem::path folder_;
  std::vector<ImportListRow> rows_;
  std::vector<int> placed_;
};

void OpenImportTeamsWindow(Program& p, QWidget* parent, int singleTeam);

}  // namespace bb
