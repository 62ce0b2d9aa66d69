// The "Game Recaps" window: chosen played games written to one text or HTML
// report in the league folder, which is then opened with the desktop's handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "game/recaps/game_recaps.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QUrl;

namespace bb {

struct Program;

class GameRecapsWindow : public QDialog {
  Q_OBJECT
 public:
  using FileOpener = std::function<bool(const QUrl&)>;
  explicit GameRecapsWindow(Program& p, QWidget* parent = nullptr);

  // Everything from the league files again (window activation).
  void Rebuild();
  void BuildBoxList();
  void SelectAllCommand();
  void ClearCommand();
  void CreateRecapReportCommand();
  void ExitCommand();
  void SetFileOpener(FileOpener opener) { opener_ = std::move(opener); }

  QComboBox* TeamList() const { return teamList_; }
  QListWidget* BoxList() const { return boxList_; }
  QCheckBox* RecapCheck() const { return recapCheck_; }
  QCheckBox* BoxCheck() const { return boxCheck_; }
  QComboBox* FileTypeList() const { return fileType_; }
  QLineEdit* RecapText() const { return recapText_; }
  QLabel* FileExtLabel() const { return fileExt_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::string SeasonText() const;

  Program& p_;
  QComboBox* teamList_ = nullptr;
  QListWidget* boxList_ = nullptr;
  QCheckBox* recapCheck_ = nullptr;
  QCheckBox* boxCheck_ = nullptr;
  QComboBox* fileType_ = nullptr;
  QLineEdit* recapText_ = nullptr;
  QLabel* fileExt_ = nullptr;
  std::vector<int> teamNumbers_;
  std::vector<RecapRow> rows_;
  bool runMark_ = false;  // a report run happened since the last activation
  FileOpener opener_;
};

// Shows the window modally over `parent`.
void OpenGameRecapsWindow(Program& p, QWidget* parent);

}  // namespace bb
