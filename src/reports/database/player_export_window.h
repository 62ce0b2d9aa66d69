// "Export Players": the folders of the Seasons folder, from which the person picks the
// league the database's found players are copied into as free agents.
#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class ZtExportDataBasePlayers : public QDialog {
  Q_OBJECT
 public:
  explicit ZtExportDataBasePlayers(Program& p, QWidget* parent = nullptr);
  QTreeView* Folders() const { return folders_; }
  QPushButton* ExportButton() const { return export_; }
  // The folder chosen in the list (the Seasons folder while none is).
  QString ChosenFolder() const;
  void ExportClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  QFileSystemModel* model_ = nullptr;
  QTreeView* folders_ = nullptr;
  QPushButton *export_ = nullptr, *cancel_ = nullptr;
};

// "Export Found Players": the window modally over `parent`, with at least one listed
// player; "No players found!" otherwise.
void OpenExportFoundPlayers(Program& p, QWidget* parent);

}  // namespace bb
