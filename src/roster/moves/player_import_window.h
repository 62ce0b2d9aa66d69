// The player import window ("Import A Player"): a drive and folder list pointing at
// another league's folder, the filters, the batters and pitchers of that folder, and
// the import of the selected ones into the team or the pool the request names. The
// window only shows what the import's engine works out.
#pragma once

#include <cstdint>
#include <filesystem>

#include <QDialog>
#include <QString>

#include "roster/moves/player_import.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace bb {

struct Program;

class PlayerImportWindow : public QDialog {
 public:
  PlayerImportWindow(Program& p, ImportRequest& r, QWidget* parent = nullptr);

  // The folder list moved to `folder`, which becomes the source.
  void SetFolder(const std::filesystem::path& folder);
  const ImportSource& Source() const { return source_; }
  QListWidget* Batters() const { return batters_; }
  QListWidget* Pitchers() const { return pitchers_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Relist();
  void ShowSelection();
  void Import();
  ImportFilters Filters() const;

  Program& p_;
  ImportRequest& r_;
  ImportSource source_;
  ImportListing listing_;
  std::filesystem::path folder_;
  int teamFilter_ = 0;
  QComboBox* drives_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* folders_ = nullptr;
  QRadioButton* options_[3] = {};
  QListWidget* teams_ = nullptr;
  QLineEdit* abbreviation_ = nullptr;
  QLineEdit* firstYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QComboBox* position_ = nullptr;
  QListWidget* batters_ = nullptr;
  QListWidget* pitchers_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* spotsLabel_ = nullptr;
  QPushButton* import_ = nullptr;
  bool exiting_ = false;
};

// A team label's style in the team's colours; a team whose two colours are the same
// (one never given colours) is shown black on white, so its text can be read.
QString TeamLabelStyle(std::int32_t fore, std::int32_t back);

// Shows the window modally with `r`.
void OpenImportPlayerWindow(Program& p, QWidget* parent, ImportRequest& r);

}  // namespace bb
