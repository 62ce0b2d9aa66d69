/*
 * Lets the user browse to a folder, pick one of its update files and start the projection update
 * with it. The constructor builds the widgets and wires the controls to GoTo, UpdateClicked or the
 * dialog's reject. A folder change goes through GoTo, which sets folder_ and has Refresh fill both
 * lists from it. List lines hold bare names, so folder_ and the lists have to change together for
 * a joined path to be right. UpdateClicked hands the joined path to RunProjectionUpdate and closes
 * the dialog when that returns true.
 */
#include "roster/moves/projection_update_window.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/program.h"
#include "roster/moves/folder_list.h"
#include "roster/moves/projection_update.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

QString Native(const fs::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

ProjectionUpdateWindow::ProjectionUpdateWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTProjectionUpdate");
  setWindowTitle("Projection Update");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Update stats and rosters with UPDATE.txt.", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  layout->addWidget(new QLabel("Double-click UPDATE.txt file and press Update Projection.", this));

  auto* frame = new QGroupBox("Install From:", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Drive:", frame), 0, 0);
  drives_ = new QComboBox(frame);
  drives_->setObjectName("Drive1");
  drives_->addItem(Native(fs::path("/")));
  drives_->addItem(QDir::homePath());
  grid->addWidget(drives_, 0, 1);
  path_ = new QLabel(frame);
  path_->setObjectName("FolderLabel");
  path_->setWordWrap(true);
  grid->addWidget(path_, 1, 0, 1, 2);
  folders_ = new QListWidget(frame);
  folders_->setObjectName("Dir1");
  grid->addWidget(folders_, 2, 0, 1, 2);
  files_ = new QListWidget(frame);
  files_->setObjectName("File1");
  grid->addWidget(files_, 0, 2, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  frame->setMinimumHeight(300);
  layout->addWidget(frame, 1);

  auto* look = new QHBoxLayout;
  struct Look {
    const char* caption;
    const char* name;
    fs::path (*folder)(const Program&);
  };
  for (const Look& l : {Look{"Look In Seasons Folder", "LookInSeasonFolderCommand", &ProjectionSeasonsFolder},
                        Look{"Look In Downloads Folder", "LookInDownloadsFolderCommand", &ProjectionDownloadsFolder},
                        Look{"Look In Game Folder", "LookInGameCommand", &ProjectionGameFolder}}) {
    auto* b = new QPushButton(l.caption, this);
    b->setObjectName(l.name);
    // The function pointer is copied because l refers to a temporary list that is gone by the time
    // of a click. The folder itself is worked out at the click, not while the window is built.
    auto folder = l.folder;
    connect(b, &QPushButton::clicked, this, [this, folder] { GoTo(folder(p_)); });
    look->addWidget(b);
  }
  layout->addLayout(look);
  auto* commands = new QHBoxLayout;
  auto* update = new QPushButton("Update Projection", this);
  update->setObjectName("UpdateCommand");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseCommand");
  commands->addStretch(1);
  commands->addWidget(update);
  commands->addWidget(close);
  layout->addLayout(commands);
  connect(update, &QPushButton::clicked, this, [this] { UpdateClicked(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // activated also fires when the entry already shown is picked again, so the user can return to
  // the root or home folder after browsing away from it.
  connect(drives_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { GoTo(fs::path(drives_->itemText(i).toStdString())); });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const std::string name = item->text().toStdString();
    GoTo(name == ".." ? folder_.parent_path() : folder_ / name);
  });
  // When neither folder can be opened, folder_ stays empty and so do both lists.
  if (!GoTo(ProjectionSeasonsFolder(p_))) GoTo(ProjectionGameFolder(p_));
  resize(720, 480);
}

bool ProjectionUpdateWindow::GoTo(const fs::path& folder) {
  std::error_code ec;
  // The error-code form makes an unreadable path a plain false instead of an exception thrown
  // inside a click handler.
  if (folder.empty() || !fs::is_directory(folder, ec)) return false;
  // Resolving dots and links keeps parent_path meaningful for the ".." line: from /a/b/../c the
  // folder becomes /a/c and its parent /a.
  folder_ = fs::weakly_canonical(folder, ec);
  if (ec) folder_ = folder;
  Refresh();
  return true;
}

void ProjectionUpdateWindow::Refresh() {
  path_->setText(Native(folder_));
  folders_->clear();
  // A root has no relative part, so it gets no ".." line.
  if (folder_.has_relative_path()) folders_->addItem("..");
  for (const std::string& name : SubfoldersOf(folder_)) folders_->addItem(QString::fromStdString(name));
  // Clearing also drops the file picked in the previous folder, so its name cannot be joined to
  // the new one.
  files_->clear();
  for (const std::string& name : ProjectionFilesIn(folder_)) files_->addItem(QString::fromStdString(name));
}

bool ProjectionUpdateWindow::SelectFile(const std::string& name) {
  const auto found = files_->findItems(QString::fromStdString(name), Qt::MatchExactly);
  // A name that is not listed leaves the present selection alone.
  if (found.isEmpty()) return false;
  files_->setCurrentItem(found.front());
  return true;
}

void ProjectionUpdateWindow::UpdateClicked() {
  QListWidgetItem* item = files_->currentItem();
  // With no line selected the path is empty, which RunProjectionUpdate takes as "none".
  const fs::path file = item ? folder_ / item->text().toStdString() : fs::path();
  if (RunProjectionUpdate(p_, file)) accept();
}

void OpenProjectionUpdateWindow(Program& p, QWidget* parent) {
  ProjectionUpdateWindow window(p, parent);
  window.exec();
}

}  // namespace bb
