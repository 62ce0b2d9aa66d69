/*
 * Builds the modal window for rewriting narration phrases and hands the user's actions to the
 * phrase editor functions, which work on the Program. Showing the window loads the phrases, then
 * fills the lists and boxes. selectedEntry_ ties the parts together: it decides which entry the
 * ten boxes show and where a typed change is stored. Typed changes go to the editor at once, so
 * Save and Cancel only decide what becomes of them. Entries and variants count from 1, while list
 * rows and boxes_ count from 0.
 */
#include "engine/narration/play_by_play_descriptions_dialog.h"

#include <algorithm>

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/narration/phrase_editor.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {
namespace {

// Phrases are held in Windows-1252 while fromStdString reads UTF-8, so an accented letter would be
// garbled without this step. Narrow makes the return trip before text goes back to the editor.
QString Wide(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string Narrow(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

// Only creates and wires the controls; their contents come from Activate when the window is shown.
// Qt's parent ownership deletes the controls with the dialog.
PlayByPlayDescriptionsDialog::PlayByPlayDescriptionsDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDESCRIPTIONS");
  setWindowTitle("Play By Play Descriptions");
  setModal(true);

  entryList_ = new QListWidget(this);
  entryList_->setObjectName("PBPlist");
  entryList_->setMinimumWidth(260);
  connect(entryList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Qt reports row -1 when no row is current, which is no entry. Row 0 is entry 1.
    if (row >= 0) ChooseEntry(row + 1);
  });

  frame_ = new QGroupBox(this);
  frame_->setObjectName("PBPframe");
  auto* boxGrid = new QGridLayout(frame_);
  for (int i = 0; i < 10; ++i) {
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QString("PBPtext%1").arg(i + 1));
    box->setMaxLength(kPhraseVariantWidth);
    box->setMinimumWidth(320);
    boxGrid->addWidget(box, i, 0);
    boxes_[i] = box;
    // textEdited fires for the user's typing but not for setText, so filling the boxes in
    // DisplayPBP or correcting one in EditBox does not come back here as an edit. The index is
    // captured by value because the loop variable is gone when the signal arrives.
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { EditBox(i + 1, text); });
  }
  // The percentages are fixed captions beside boxes 1, 2 and 7; nothing in the window computes
  // them, so they do not follow a change in how often a wording is drawn.
  auto usage = [&](const char* name, const char* caption, int row) {
    auto* label = new QLabel(caption, frame_);
    label->setObjectName(name);
    boxGrid->addWidget(label, row, 1);
  };
  usage("Label6", "31% Usage", 0);
  usage("Label7", "13% Usage", 1);
  usage("Label8", "1% Usage", 6);

  searchText_ = new QLineEdit(this);
  searchText_->setObjectName("SearchText");
  searchText_->setMaxLength(kPhraseVariantWidth);
  auto* search = new QPushButton("Search PBP", this);
  search->setObjectName("SearchCommand");
  search->setToolTip("Search Play-By-Play For This Phrase. ");
  connect(search, &QPushButton::clicked, this, [this] { SearchCommand(); });
  searchList_ = new QListWidget(this);
  searchList_->setObjectName("SearchList");
  searchList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVECommand");
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCELCommand");
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand(); });
  auto* saveAs = new QPushButton("Save As", this);
  saveAs->setObjectName("SaveAsCommand");
  connect(saveAs, &QPushButton::clicked, this, [this] { SaveAsCommand(); });

  saveAsFrame_ = new QGroupBox("Save As Name", this);
  saveAsFrame_->setObjectName("SaveAsFrame");
  auto* saveAsRow = new QHBoxLayout(saveAsFrame_);
  saveAsText_ = new QLineEdit("NewPbpFile", saveAsFrame_);
  saveAsText_->setObjectName("SaveAsText");
  saveAsText_->setMaxLength(44);
  // The extension is a label outside the edit box, so the name handed to SavePhrasesAs is just
  // what the user typed.
  auto* extension = new QLabel(".ZTp", saveAsFrame_);
  extension->setObjectName("Label5");
  auto* smallSave = new QPushButton("Save", saveAsFrame_);
  smallSave->setObjectName("SmallSaveAsCommandCommand");
  connect(smallSave, &QPushButton::clicked, this, [this] { SmallSaveAsCommand(); });
  closeSaveAs_ = new QLabel("X", saveAsFrame_);
  closeSaveAs_->setObjectName("Label3");
  // A QLabel has no clicked signal, so eventFilter watches it and treats a mouse release as the
  // click that closes the frame.
  closeSaveAs_->installEventFilter(this);
  saveAsRow->addWidget(saveAsText_);
  saveAsRow->addWidget(extension);
  saveAsRow->addWidget(smallSave);
  saveAsRow->addWidget(closeSaveAs_);

  fileList_ = new QListWidget(this);
  fileList_->setObjectName("PbpFileList");
  // A single click only selects a file, which SmallSaveAsCommand reads through SelectedFileName;
  // switching takes a double click.
  connect(fileList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { SwitchFile(item->text()); });
  auto* remove = new QPushButton("Delete", this);
  remove->setObjectName("DeleteCommand");
  connect(remove, &QPushButton::clicked, this, [this] { DeleteCommand(); });
  auto* hint = new QLabel("Double-click to change play-by-play file.", this);
  hint->setObjectName("Label2");
  location_ = new QLabel("File Location:", this);
  location_->setObjectName("Label4");
  location_->setWordWrap(true);

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(searchText_);
  searchRow->addWidget(search);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  buttons->addWidget(saveAs);
  auto* middle = new QVBoxLayout;
  middle->addWidget(frame_);
  middle->addLayout(searchRow);
  middle->addWidget(searchList_);
  auto* right = new QVBoxLayout;
  right->addWidget(hint);
  right->addWidget(fileList_);
  right->addWidget(remove);
  right->addWidget(saveAsFrame_);
  right->addLayout(buttons);
  auto* top = new QHBoxLayout;
  top->addWidget(entryList_);
  top->addLayout(middle);
  top->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(location_);
  saveAsFrame_->setVisible(false);
}

void PlayByPlayDescriptionsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

bool PlayByPlayDescriptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == closeSaveAs_ && event->type() == QEvent::MouseButtonRelease) {
    HideSaveAsFrame();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Runs at each showing, so the window starts again at entry 1 with freshly loaded phrases. The
// entry list must be filled before DisplayPBP, which selects a row in it.
void PlayByPlayDescriptionsDialog::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  location_->setText("Play-By-Play File Location: " + QString::fromStdString(p_.folders.ProgramFolder.string()));
  HideSaveAsFrame();
  // Loaded first: loading writes the standard file when it is missing, so it is listed.
  ActivatePhraseEditor(p_);
  RefreshFileList();
  FillEntryList();
  selectedEntry_ = 1;
  DisplayPBP();
}

void PlayByPlayDescriptionsDialog::FillEntryList() {
  // Keeps row changes during the rebuild from reaching ChooseEntry and moving selectedEntry_. No
  // row is chosen here; each caller follows with DisplayPBP, which restores the selection.
  QSignalBlocker block(entryList_);
  entryList_->clear();
  for (const std::string& item : PhraseEntryItems(p_)) entryList_->addItem(Wide(item));
}

void PlayByPlayDescriptionsDialog::DisplayPBP() {
  {
    // Without the block, setting the row would signal ChooseEntry, which calls this method again.
    QSignalBlocker block(entryList_);
    entryList_->setCurrentRow(selectedEntry_ - 1);
  }
  frame_->setTitle(Wide(PhraseEntryCaption(p_, selectedEntry_)));
  for (int i = 0; i < 10; ++i) boxes_[i]->setText(Wide(PhraseVariant(p_, selectedEntry_, i + 1)));
}

// Moving to another entry loses no typing, because EditBox has already stored each change under
// the entry it belonged to.
void PlayByPlayDescriptionsDialog::ChooseEntry(int entry) {
  HideSaveAsFrame();
  selectedEntry_ = entry;
  DisplayPBP();
}

void PlayByPlayDescriptionsDialog::EditBox(int variant, const QString& text) {
  HideSaveAsFrame();
  QLineEdit* box = boxes_[variant - 1];
  QString allowed = QString::fromStdString(PhraseBoxText(text.toStdString()));
  if (allowed != text) {
    // setText moves the cursor to the end, so its place is worked out first and put back after.
    // With the cursor at 8 and two characters dropped from a paste, it returns to 6; the floor of
    // 0 covers a larger drop.
    int cursor = box->cursorPosition() - static_cast<int>(text.size() - allowed.size());
    box->setText(allowed);
    box->setCursorPosition(std::max(0, cursor));
  }
  SetPhraseVariant(p_, selectedEntry_, variant, Narrow(allowed));
}

void PlayByPlayDescriptionsDialog::SearchCommand() {
  searchList_->clear();
  for (const std::string& hit : SearchPhrases(p_, Narrow(searchText_->text()))) searchList_->addItem(Wide(hit));
}

void PlayByPlayDescriptionsDialog::SaveCommand() {
  HideSaveAsFrame();
  // A save that returns false leaves the window open with the text still in the boxes. hide() ends
  // exec() without passing through reject(), which would cancel the edits.
  if (SavePhraseEdits(p_)) hide();
}

void PlayByPlayDescriptionsDialog::CancelCommand() {
  CancelPhraseEdits(p_);
  hide();
}

// Escape and the title bar's close button both arrive here in a QDialog, so leaving that way
// cancels the edits just as the Cancel button does.
void PlayByPlayDescriptionsDialog::reject() {
  CancelPhraseEdits(p_);
  QDialog::reject();
}

void PlayByPlayDescriptionsDialog::SaveAsCommand() { saveAsFrame_->setVisible(true); }

void PlayByPlayDescriptionsDialog::HideSaveAsFrame() { saveAsFrame_->setVisible(false); }

void PlayByPlayDescriptionsDialog::SmallSaveAsCommand() {
  PhraseSaveAsResult result = SavePhrasesAs(p_, Narrow(saveAsText_->text()), SelectedFileName().toStdString());
  // An empty or bad name leaves the frame open for another try. Other results close it and refresh
  // the entries, boxes and file list.
  if (result == PhraseSaveAsResult::EmptyName || result == PhraseSaveAsResult::BadName) return;
  HideSaveAsFrame();
  FillEntryList();
  DisplayPBP();
  RefreshFileList();
}

// selectedEntry_ is kept, so the same entry number is shown from the new file. The name arrives as
// a copy of the item's text, so it outlives the item that RefreshFileList deletes.
void PlayByPlayDescriptionsDialog::SwitchFile(const QString& fileName) {
  HideSaveAsFrame();
  if (SwitchPhraseFile(p_, fileName.toStdString())) {
    FillEntryList();
    DisplayPBP();
  }
  // A change declined leaves the current file selected, so a later save keeps to it.
  RefreshFileList();
}

void PlayByPlayDescriptionsDialog::DeleteCommand() {
  if (!DeletePhraseFile(p_)) return;
  FillEntryList();
  DisplayPBP();
  RefreshFileList();
}

void PlayByPlayDescriptionsDialog::RefreshFileList() {
  fileList_->clear();
  const QString current = QString::fromStdString(CurrentPhraseFileName(p_));
  for (const std::string& name : PhraseFileNames(p_)) {
    fileList_->addItem(QString::fromStdString(name));
    // Compared without regard to case, so a current name spelled in other capitals still finds its
    // row. The item just added is the last one, hence count() - 1.
    if (QString::fromStdString(name).compare(current, Qt::CaseInsensitive) == 0) fileList_->setCurrentRow(fileList_->count() - 1);
  }
}

QString PlayByPlayDescriptionsDialog::SelectedFileName() const {
  QListWidgetItem* item = fileList_->currentItem();
  // A list can have a current item that is not selected, so both are checked; otherwise the name
  // is empty.
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

void OpenPlayByPlayDescriptionsDialog(Program& p, QWidget* parent) {
  PlayByPlayDescriptionsDialog window(p, parent);
  // Blocks until the window is hidden, after which the dialog and its controls are destroyed on
  // return.
  window.exec();
}

}  // namespace bb
