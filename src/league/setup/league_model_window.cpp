/*
 * A modal dialog collects the three folders for ModelLeague in three like frames, stored in
 * frames_ by Frame value. Clicks in a list and drive choices end up in a frame's text box, and the
 * text boxes are what ModelCommand reads. showEvent fills in the proposals each time the window is
 * shown. After a successful run modelled_ is set and the window hides, which ends exec in
 * OpenModelLeagueWindow.
 */
#include "league/setup/league_model_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/setup/folder_tree_qt.h"
#include "league/setup/league_model.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "store/league/data_folders.h"

namespace bb {

ModelLeagueWindow::ModelLeagueWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTMODEL");
  setWindowTitle("Varnix! PC Baseball Model League");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* frames = new QHBoxLayout;
  frames->addWidget(MakeFrame(Old, "Original League Folder", "Frame1", "OldDir", "OldDrive", "OldText"));
  frames->addWidget(MakeFrame(From, "Use New Data From", "Frame2", "FromDir", "FromDrive", "SourceText"));
  frames->addWidget(MakeFrame(New, "New League Folder", "Frame3", "NewDir", "NewDrive", "NewText"));
  auto* tip = new QLabel(
      "Tip: Before modeling open the New Data Folder, go to Draft\\Draft Players and select Tools\\Delete Partial "
      "Players.",
      this);
  tip->setObjectName("Label1");
  tip->setWordWrap(true);
  auto* model = new QPushButton("&Begin Model", this);
  model->setObjectName("ModelCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tip, 1);
  buttons->addWidget(model);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  connect(model, &QPushButton::clicked, this, [this] { ModelCommand(); });
  // Cancel leaves modelled_ as it is, so the opener returns false if no run succeeded.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Builds one frame's widgets and stores their pointers in frames_[f], which PointAt and
// ModelCommand use later. The box owns the text field; the caller puts the box into the window's
// layout.
QWidget* ModelLeagueWindow::MakeFrame(Frame f, const char* caption, const char* name, const char* dir,
                                      const char* drive, const char* text) {
  auto* box = new QGroupBox(caption, this);
  box->setObjectName(name);
  const FolderTree tree = MakeFolderTree(p_, box, this);
  FolderFrame& frame = frames_[f];
  frame.drives = tree.drives;
  frame.drives->setObjectName(drive);
  frame.folders = tree.folders;
  frame.tree = tree.tree;
  frame.tree->setObjectName(dir);
  frame.tree->setMinimumSize(300, 360);
  frame.text = new QLineEdit(box);
  frame.text->setObjectName(text);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(frame.drives);
  layout->addWidget(frame.tree);
  layout->addWidget(frame.text);
  // A folder chosen in the list goes into the frame's text box; a drive chosen points
  // the list at it (the original league's drive list does nothing).
  connect(frame.tree, &QTreeView::clicked, this, [this, f](const QModelIndex& index) {
    // Only the text changes. A folder highlighted by PointAt does not pass through here, as
    // setting the current index sends no click.
    frames_[f].text->setText(frames_[f].folders->filePath(index));
  });
  if (f != Old) {
    connect(frame.drives, qOverload<int>(&QComboBox::activated), this, [this, f](int index) {
      // The drive comes from the item's data, not from its displayed text.
      const std::string d = frames_[f].drives->itemData(index).toString().toStdString();
      PointAt(f, p_.paths.DriveFolder(d).string());
    });
  }
  return box;
}

QPushButton* ModelLeagueWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Trailing slashes are dropped first, except for a bare "/". The text box is set before the model
// is asked, so a folder the list does not know still appears there while the list stays where it
// was.
void ModelLeagueWindow::PointAt(Frame f, const std::string& folder) {
  std::string text = folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  FolderFrame& frame = frames_[f];
  frame.text->setText(QString::fromStdString(text));
  const QModelIndex index = frame.folders->index(QString::fromStdString(text));
  if (!index.isValid()) return;
  frame.tree->setCurrentIndex(index);
  frame.tree->expand(index);
  frame.tree->scrollTo(index);
}

void ModelLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Showing the window again discards whatever was typed before.
  const ModelFolders proposed = ProposedModelFolders(p_);
  PointAt(Old, proposed.oldText);
  PointAt(From, SeasonsFolder(p_).string());
  // The new league's list opens at the seasons folder, its text box at the folder proposed.
  PointAt(New, SeasonsFolder(p_).string());
  // Must follow PointAt, which has just put the seasons folder into this box.
  frames_[New].text->setText(QString::fromStdString(proposed.newText));
}

// Takes the texts as typed and leaves the checks to ModelLeague. After a refusal or a No the
// window stays open with its texts, so they can be corrected.
void ModelLeagueWindow::ModelCommand() {
  ModelFolders folders;
  folders.oldText = frames_[Old].text->text().toStdString();
  folders.sourceText = frames_[From].text->text().toStdString();
  folders.newText = frames_[New].text->text().toStdString();
  const ModelResult r = ModelLeague(p_, folders, &ShowBusyPointer);
  if (!r.modelled) return;
  modelled_ = true;
  hide();
}

// True when a league was made, in which case the active league has changed under the caller.
bool OpenModelLeagueWindow(Program& p, QWidget* parent) {
  ModelLeagueWindow window(p, parent);
  window.exec();
  return window.Modelled();
}

}  // namespace bb
