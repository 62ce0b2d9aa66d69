/*
 * Builds one dialog that serves as either the template picker or the CSV picker, with the mode
 * fixed at construction. A click in the folder tree points the file list at that folder. A file
 * then goes to the import commands, on a single click for a template and through the Import button
 * for CSV. Those commands ask, check and report for themselves, so the dialog only decides whether
 * to stay open.
 */
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "program/program.h"
#include "season/schedule/schedule_import.h"
#include "season/schedule/schedule_import_windows.h"

namespace bb {

ScheduleFilePicker::ScheduleFilePicker(Program& p, bool csv, const QString& folder, QWidget* parent)
    : QDialog(parent), p_(p), csv_(csv) {
  setObjectName(csv ? "ZTImportCSVschedule" : "ZTSCHEDULEtemplate");
  setWindowTitle(csv ? "Import CSV or TXT Baseball Schedule" : "Import Schedule Template");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath("/");
  folderView_ = new QTreeView(this);
  folderView_->setObjectName("Dir1");
  folderView_->setModel(folders_);
  // Column 0 holds the name; the size, type and date columns are hidden.
  for (int c = 1; c < folders_->columnCount(); ++c) folderView_->hideColumn(c);
  folderView_->setHeaderHidden(true);

  files_ = new QFileSystemModel(this);
  files_->setFilter(QDir::Files);
  // The file patterns match any letter case, as the league folders' names do.
  files_->setNameFilters(csv ? QStringList{"*.csv*", "*.txt*"} : QStringList{"*.skd*"});
  // Files that miss the patterns are hidden; by default the model would list them greyed out.
  files_->setNameFilterDisables(false);
  fileView_ = new QListView(this);
  fileView_->setObjectName("File1");
  fileView_->setModel(files_);

  auto* frame = new QGroupBox(csv ? QString() : QString("Schedule Templates Available"), this);
  auto* lists = new QHBoxLayout(frame);
  lists->addWidget(folderView_, 1);
  lists->addWidget(fileView_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame, 1);
  if (csv) {
    auto* notes = new QLabel(
        "Required File Format:\n Month, Day,D/N, Visitor, Home\nFile Format Notes:\nNote: Month may be a number (1-12), "
        "full name (April) or three letter abbreviation (Apr). Team name must be the full city name used in your game "
        "folder.",
        this);
    notes->setWordWrap(true);
    layout->addWidget(notes);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (csv) {
    auto* import = new QPushButton("Import", this);
    import->setObjectName("ImportCommand");
    buttons->addWidget(import);
    // The selection is read at the click, and without one the button does nothing.
    connect(import, &QPushButton::clicked, this, [this] {
      if (!SelectedFile().isEmpty()) ImportFile(SelectedFile());
    });
  }
  auto* save = new QPushButton(csv ? "Save" : "&Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton(csv ? "Cancel" : "&Cancel", this);
  cancel->setObjectName(csv ? "CancelCommand" : "Command1");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(640, 420);

  // Closes with the accepted result and writes nothing itself; any imported CSV games are already
  // in the schedule table by then.
  if (csv) connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(folderView_, &QTreeView::clicked, this, [this](const QModelIndex& index) { ShowFolder(folders_->filePath(index)); });
  if (!csv)
    connect(fileView_, &QListView::clicked, this, [this](const QModelIndex& index) { ImportFile(files_->filePath(index)); });
  ShowFolder(folder);
}

void ScheduleFilePicker::ShowFolder(const QString& folder) {
  folderView_->setCurrentIndex(folders_->index(folder));
  // setRootPath returns the folder's index in the file model, which is what this view needs. An
  // index from the tree's model would not fit, as each model has its own.
  fileView_->setRootIndex(files_->setRootPath(folder));
}

QString ScheduleFilePicker::SelectedFile() const {
  const QModelIndex index = fileView_->currentIndex();
  return index.isValid() ? files_->filePath(index) : QString();
}

// In template mode only the text for a finished import closes the dialog. A declined question
// gives empty text and a refusal its message, and both leave it open for another file.
void ScheduleFilePicker::ImportFile(const QString& path) {
  const std::filesystem::path file = path.toStdString();
  if (csv_) {
    ImportCsvScheduleCommand(p_, file);  // the window stays open
  } else if (ImportScheduleTemplateCommand(p_, file) == "Schedule import complete.") {
    accept();
  }
}

}  // namespace bb
