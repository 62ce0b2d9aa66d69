// The blank-league window (a folder name, Create Folder) and the draft-league
// window (folder and year, where the teams and the players come from); the work is
// new_league.h's.
#pragma once

#include <array>

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace bb {

struct Program;

class BlankLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BlankLeagueWindow(Program& p, QWidget* parent = nullptr);
  QLineEdit* FolderText() const { return text1_; }
  QPushButton* Button(const QString& name) const;
  void CreateCommand();
  bool Made() const { return made_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QLineEdit* text1_ = nullptr;
  bool made_ = false;
};

class DraftLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DraftLeagueWindow(Program& p, QWidget* parent = nullptr);
  QLineEdit* FolderText() const { return folder_; }
  QComboBox* List(const QString& name) const;
  QRadioButton* TeamOption(int i) const { return teamOptions_[static_cast<std::size_t>(i)]; }
  QRadioButton* PlayerOption(int i) const { return playerOptions_[static_cast<std::size_t>(i)]; }
  QPushButton* Button(const QString& name) const;
  void Activate();
  void CreateCommand();
  bool Made() const { return made_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QLineEdit* folder_ = nullptr;
  QComboBox* years_ = nullptr;
  QComboBox* teamFolders_ = nullptr;
  QComboBox* playerFolders_ = nullptr;
  QComboBox* leagues_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teams_ = nullptr;
  std::array<QRadioButton*, 3> teamOptions_{};
  std::array<QRadioButton*, 2> playerOptions_{};
  bool made_ = false;
};

// Utilities > "Create Blank League" and the roster hub's League > "Create New Blank League".
void OpenBlankLeagueWindow(Program& p, QWidget* parent);
// "Create New Draft League" of the same menus.
void OpenDraftLeagueWindow(Program& p, QWidget* parent);

}  // namespace bb
