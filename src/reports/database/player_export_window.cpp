/*
 * Lets the user pick a destination in a tree of the Seasons folder and hands that path to
 * ExportFoundPlayers, which does the checking, the confirming and the copying.
 * OpenExportFoundPlayers is the way in and stops early when no players are listed. The tree gets
 * its root when the dialog is shown, and the choice is read from it at the click.
 */
#include "reports/database/player_export_window.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/report_state.h"
#include "reports/database/player_export.h"
#include "store/league/data_folders.h"

namespace bb {

ZtExportDataBasePlayers::ZtExportDataBasePlayers(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtExportDataBasePlayers");
  setWindowTitle("Export Players");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select an export folder.", this));
  model_ = new QFileSystemModel(this);
  // Directories alone are listed, so a picked row is a folder and not a file.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_ = new QTreeView(this);
  folders_->setObjectName("Dir1");
  folders_->setModel(model_);
  // Column 0 is the name; size, type and date are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) folders_->hideColumn(c);
  folders_->header()->hide();
  folders_->setMinimumSize(380, 260);
  layout->addWidget(folders_, 1);
  auto* note = new QLabel(
      "Note: A copy of each player will be sent to the selected folder. Exact player matches that already exist in "
      "the export folder will not be copied. Exported players will appear as free agents.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  export_ = new QPushButton("Export Players", this);
  export_->setObjectName("ExportCommand");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelCommand");
  buttons->addStretch(1);
  buttons->addWidget(export_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(export_, &QPushButton::clicked, this, [this] { ExportClicked(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  resize(440, 420);
}

void ZtExportDataBasePlayers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  const QString seasons = QString::fromStdString(SeasonsFolder(p_).string());
  // setRootPath returns the index of the Seasons folder, so the top rows are the folders inside
  // it.
  folders_->setRootIndex(model_->setRootPath(seasons));
}

// With no current row this gives the Seasons folder itself, which ExportFoundPlayers refuses with
// a message.
QString ZtExportDataBasePlayers::ChosenFolder() const {
  const QModelIndex at = folders_->currentIndex();
  if (at.isValid()) return model_->filePath(at);
  return model_->rootPath();
}

// The dialog stays open afterwards, whatever the outcome, so another folder can be chosen.
void ZtExportDataBasePlayers::ExportClicked() {
  ExportFoundPlayers(p_, ChosenFolder().toStdString());
}

void OpenExportFoundPlayers(Program& p, QWidget* parent) {
  if (p.reports->Database.FoundPlayerCount < 1) {
    p.Prompt().Message("No players found!", "No players found!", PromptButtons::Ok);
    return;
  }
  // Lives for one showing, so a folder picked earlier is not remembered.
  ZtExportDataBasePlayers window(p, parent);
  window.exec();
}

}  // namespace bb
