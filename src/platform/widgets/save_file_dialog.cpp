/*
 * Asks where a report goes and, in a second dialog, what to do when the file exists. In the first,
 * the drive box and the folder list both end in ShowFolder, which stores the folder and refills
 * the label and both lists from it, so the stored folder and the display change together. A click
 * in the file list only fills the name box. Save turns the stored folder and the typed name into
 * the choice the caller reads afterwards; neither dialog writes to the disk.
 */
#include "platform/widgets/save_file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/bytes/bytes.h"

namespace bb {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The icon of the window the dialog sits over.
void TakeParentIcon(QDialog* d, QWidget* parent) {
  if (parent != nullptr && parent->window() != nullptr) d->setWindowIcon(parent->window()->windowIcon());
}

}  // namespace

SaveFileDialog::SaveFileDialog(const std::string& folder, const std::string& extension,
                               std::function<void(const std::string&)> tell, QWidget* parent)
    : QDialog(parent), extension_(extension), tell_(std::move(tell)) {
  setObjectName("ZTOrrinSaveFile");
  setWindowTitle("Choose file name and location.");
  TakeParentIcon(this, parent);
  auto* grid = new QGridLayout(this);
  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  for (const QFileInfo& drive : QDir::drives()) drives_->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  folderLabel_->setWordWrap(true);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  name_ = new QLineEdit(this);
  name_->setObjectName("FileNameText");
  extensionLabel_ = new QLabel(Q(extension_), this);
  extensionLabel_->setObjectName("FileNameExtLabel");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SAVECommand");
  save->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CANCELCOMMAND");
  grid->addWidget(drives_, 0, 0);
  grid->addWidget(folderLabel_, 1, 0);
  grid->addWidget(folders_, 2, 0);
  grid->addWidget(files_, 0, 1, 3, 1);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("File name:", this));
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(extensionLabel_);
  grid->addLayout(nameRow, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  resize(640, 420);

  // A drive moves the folder list to that drive.
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    // The items were added with native separators, so the text is turned back to Qt's form first.
    ShowFolder(QDir::fromNativeSeparators(drives_->itemText(index)).toStdString());
  });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    QDir here(Q(folder_));
    // cleanPath resolves the ".." entry: from "/home/a" it gives "/home/a/.." and then "/home".
    // The path is complete before ShowFolder clears the list, which deletes `item`.
    ShowFolder(QDir::cleanPath(here.absoluteFilePath(item->text())).toStdString());
  });
  // A file picked puts its name without the extension in the box.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QString file = item->text();
    // QString::left returns the whole string for a negative count, so the lower bound of 0 is
    // needed to make a very short name come out empty.
    name_->setText(file.left(std::max<qsizetype>(file.size() - 4, 0)));
  });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    // Without this, Cancel in a dialog shown again after a Save would still report the earlier
    // choice.
    chosen_.reset();
    reject();
  });
  // Comes after the label and both lists are made, since it fills them.
  ShowFolder(folder);
  name_->clear();
}

void SaveFileDialog::ShowFolder(const std::string& folder) {
  // Stored first, because both fills read folder_ and take no argument.
  folder_ = folder;
  FillFolders();
  FillFiles();
}

void SaveFileDialog::FillFolders() {
  folderLabel_->setText(QDir::toNativeSeparators(Q(folder_)));
  folders_->clear();
  QDir dir(Q(folder_));
  // Qt's own dot entries are filtered out below, so the way up is added by hand, at the top, and
  // left out at a root, which has no parent.
  if (!dir.isRoot()) folders_->addItem("..");
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    folders_->addItem(sub);
}

void SaveFileDialog::FillFiles() {
  files_->clear();
  QDir dir(Q(folder_));
  // The second star also lets through names that go on after the extension: ".txt" gives "*.txt*",
  // which lists "a.txt" and "a.txt.old".
  const QStringList pattern = {"*" + Q(extension_) + "*"};
  for (const QString& file : dir.entryList(pattern, QDir::Files, QDir::Name | QDir::IgnoreCase)) files_->addItem(file);
}

void SaveFileDialog::Save() {
  const std::string name = Trim(name_->text().toStdString());
  if (name.empty()) {
    if (tell_) tell_("You must enter a file name!");
    return;
  }
  // Set before accept(), so the choice is in place when the dialog reports that it has finished.
  chosen_ = SaveTarget{folder_, name + extension_};
  accept();
}

ExistingFileDialog::ExistingFileDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ZTDISKCHOICE");
  setWindowTitle(" ");
  TakeParentIcon(this, parent);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel("Warning , this file already exists!", this));
  auto* row = new QHBoxLayout;
  auto add = [&](const char* name, const char* caption, ExistingFileAnswer answer) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    row->addWidget(b);
    // `answer` is copied because the click comes after the constructor has returned.
    connect(b, &QPushButton::clicked, this, [this, answer] {
      if (answer == ExistingFileAnswer::Cancel) QApplication::beep();
      answer_ = answer;
      // Overwrite and append both accept, so the caller tells them apart by Answer(), not by the
      // dialog's result code.
      answer == ExistingFileAnswer::Cancel ? reject() : accept();
    });
  };
  add("Command1", "&Overwrite file", ExistingFileAnswer::Overwrite);
  add("Command2", "&Add to existing file", ExistingFileAnswer::Append);
  add("Command3", "&Cancel", ExistingFileAnswer::Cancel);
  v->addLayout(row);
}

}  // namespace bb
