// The team mod tools window (ZTModTools): a folder of mods, the league's teams,
// mods created from the selected teams, imported over them by the match rules, or
// one mod assigned to one team; the work is team_mod.h's.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include <QDialog>

#include "league/exchange/team_mod.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace bb {

struct Program;

class ModToolsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ModToolsWindow(Program& p, QWidget* parent = nullptr);
  void Activate();

  QPushButton* Button(const QString& name) const;
  QCheckBox* Check(const QString& name) const;
  QLineEdit* Box(const QString& name) const;
  QRadioButton* YearOption(int i) const { return yearOptions_[static_cast<std::size_t>(i)]; }
  QListWidget* Teams() const { return teams_; }
  QListWidget* Mods() const { return mods_; }
  QLabel* Label(const QString& name) const;
  const std::filesystem::path& ModFolder() const { return folder_; }
  const std::vector<int>& TeamListMap() const { return teamListMap_; }

  void UpdateModFolder(const std::filesystem::path& folder);
  // The team list's selection changed (a mouse release): the assign button follows.
  void TeamsChosen();
  void ShowMod(int row);

 private:
  void ListMods();
  void BlankMod();
  void DisplayMod();
  std::vector<int> SelectedTeams() const;
  void SetAssignButton(bool enabled, const QString& caption);
  void CreateMods();
  void ImportMods();
  void AssignMod();
  void DeleteMod();
  void DeleteAllMods();

  Program& p_;
  std::filesystem::path folder_;
  std::vector<int> teamListMap_;
  std::vector<std::string> hiddenFiles_;
  std::optional<TeamModRecord> currentMod_;
  std::string currentFile_;
  int currentTeam_ = 0;
  QLabel* folderLabel_ = nullptr;
  QListWidget* teams_ = nullptr;
  QListWidget* mods_ = nullptr;
  QPushButton* assign_ = nullptr;
  std::array<QRadioButton*, 2> yearOptions_{};
  std::array<QLabel*, 3> colourLabels_{};
  QFrame* thirdShape_ = nullptr;
  QLabel* abbreviation_ = nullptr;
  QLabel* aka_ = nullptr;
  std::array<QLabel*, 4> images_{};
  std::array<QLabel*, 4> imageLabels_{};
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
};

void OpenModToolsWindow(Program& p, QWidget* parent);

}  // namespace bb
