/*
 * Builds the dialog in code and leaves the rules to the stat box functions it calls. A press on a
 * column label reaches EditColumn through the event filter, which opens that line's code list; a
 * pick there goes to Chosen, which stores the code at once. Size, fonts and photos live in the
 * widgets until Save gathers them. Closing by the title bar or by Escape must first pass
 * StatBoxLayoutMayClose.
 */
#include "game/start/stat_box_layout_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/start/stat_box_layout.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {
namespace {

// The program's strings are in code page 1252 and Qt's are Unicode, so text is converted on its
// way in and out by this pair.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Record(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

}  // namespace

ZTBatterPitcherDisplay::ZTBatterPitcherDisplay(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTBatterPitcherDisplay");
  setWindowTitle("Batter/Pitcher Display");
  auto* layout = new QVBoxLayout(this);
  for (bool pitcher : {false, true}) {
    auto* frame = new QGroupBox(pitcher ? "Pitcher Stat Line" : "Batter Stat Line", this);
    frame->setObjectName(pitcher ? "PitcherStatLineFrame" : "BatterStatLineFrame");
    auto* row = new QHBoxLayout(frame);
    auto& labels = pitcher ? pitcherLabels_ : batterLabels_;
    // Columns count from 1, so slot 0 of the 14-entry label arrays stays null.
    for (int c = 1; c <= kStatBoxColumns; ++c) {
      auto* label = new QLabel(c == 1 ? QString(kStatBoxNoColumn) : QString(), frame);
      label->setObjectName(QString("%1(%2)").arg(pitcher ? "PitcherColLabel" : "BatterColLabel").arg(c));
      label->setFrameShape(QFrame::Box);
      label->setMinimumWidth(48);
      label->setFixedHeight(24);
      label->setAlignment(Qt::AlignCenter);
      label->setCursor(Qt::PointingHandCursor);
      // A QLabel has no clicked signal; the dialog watches its mouse presses instead.
      label->installEventFilter(this);
      labels[static_cast<std::size_t>(c)] = label;
      row->addWidget(label);
    }
    // The list is a child of the dialog but is never added to a layout, so it can float over the
    // other widgets where EditColumn moves it.
    auto* list = new QListWidget(this);
    list->setObjectName(pitcher ? "PitcherColList" : "BatterColList");
    for (const std::string& code : StatBoxCodeList(p, pitcher)) list->addItem(Text(code));
    list->setFixedSize(90, 200);
    list->hide();
    connect(list, &QListWidget::itemClicked, this,
            [this, pitcher](QListWidgetItem* item) { Chosen(pitcher, item->text()); });
    (pitcher ? pitcherList_ : batterList_) = list;
    layout->addWidget(frame);
  }

  auto* displays = new QHBoxLayout;
  for (int d = 0; d < 2; ++d) {
    auto* frame = new QGroupBox(d == 0 ? "3/4 Field Display" : "Full Screen  Field Display", this);
    auto* form = new QFormLayout(frame);
    if (d == 1) {
      sizeList_ = new QComboBox(frame);
      sizeList_->setObjectName("BatterPitcherStatBoxSize");
      for (const char* size : kStatBoxSizes) sizeList_->addItem(size);
      form->addRow("Pitcher/Batter Stat Box Size", sizeList_);
    }
    auto* fonts = new QComboBox(frame);
    fonts->setObjectName(QString("FontSizeList(%1)").arg(d));
    for (int n = kStatBoxFirstFont; n <= kStatBoxLastFont; ++n) fonts->addItem(QString::number(n));
    form->addRow("Font Size", fonts);
    fontLists_[static_cast<std::size_t>(d)] = fonts;
    auto* photo = new QCheckBox("Display Batter/Pitcher Inset Photo", frame);
    photo->setObjectName(QString("DisplayInsetPhotoCheck(%1)").arg(d));
    form->addRow(photo);
    photoChecks_[static_cast<std::size_t>(d)] = photo;
    displays->addWidget(frame);
  }
  layout->addLayout(displays);
  layout->addStretch(1);

  auto* bottom = new QHBoxLayout;
  auto* notes = new QVBoxLayout;
  notes->addWidget(new QLabel("Note: Actual stat display is limited to available screen space.", this));
  notes->addWidget(new QLabel("Click column box to change stat display.", this));
  bottom->addLayout(notes, 1);
  save_ = new QPushButton("Save", this);
  save_->setObjectName("SaveCommand");
  // Keeps Enter from pressing Save, as a dialog's push buttons are otherwise auto-default.
  save_->setAutoDefault(false);
  bottom->addWidget(save_);
  layout->addLayout(bottom);
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  // Room for a column list opened under the pitcher's line.
  setMinimumSize(760, 460);

  // Must follow the filling of the lists: a combo box without entries ignores setCurrentIndex.
  const StatBoxLayoutChoices c = StoredStatBoxLayout(p);
  sizeList_->setCurrentIndex(c.sizeIndex);
  for (std::size_t d = 0; d < 2; ++d) {
    fontLists_[d]->setCurrentIndex(c.fontIndex[d]);
    photoChecks_[d]->setChecked(c.insetPhoto[d]);
  }
}

QLabel* ZTBatterPitcherDisplay::ColumnLabel(bool pitcher, int column) const {
  if (column < 1 || column > kStatBoxColumns) return nullptr;
  return (pitcher ? pitcherLabels_ : batterLabels_)[static_cast<std::size_t>(column)];
}

void ZTBatterPitcherDisplay::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Replaces the constructor's placeholder texts with the stored codes, on every showing.
  ShowColumns();
}

void ZTBatterPitcherDisplay::ShowColumns() {
  for (bool pitcher : {false, true})
    for (int c = 1; c <= kStatBoxColumns; ++c) ColumnLabel(pitcher, c)->setText(Text(StatBoxColumnLabel(p_, pitcher, c)));
}

bool ZTBatterPitcherDisplay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (bool pitcher : {false, true})
      for (int c = 1; c <= kStatBoxColumns; ++c)
        if (watched == ColumnLabel(pitcher, c)) {
          EditColumn(pitcher, c);
          // The press is consumed here; other events go on to QDialog.
          return true;
        }
  }
  return QDialog::eventFilter(watched, event);
}

void ZTBatterPitcherDisplay::EditColumn(bool pitcher, int column) {
  QLabel* label = ColumnLabel(pitcher, column);
  if (label == nullptr) return;
  // One field serves both lines. That works because the other line's list is hidden below, so the
  // open list is the one this column belongs to.
  editedColumn_ = column;
  QListWidget* list = ColumnList(pitcher);
  (pitcher ? batterList_ : pitcherList_)->hide();
  // Under the label's left edge, a little below it.
  const QPoint at = label->mapTo(this, QPoint(0, label->height() + 2));
  // The position was mapped to the dialog's coordinates, since the dialog is the list's parent
  // while the label sits inside a group box.
  list->move(at);
  // Without this, widgets created after the list, such as the display frames, would cover it.
  list->raise();
  list->show();
}

void ZTBatterPitcherDisplay::Chosen(bool pitcher, const QString& code) {
  // Stays 0 until a column has been opened.
  if (editedColumn_ < 1) return;
  ChooseStatBoxCode(p_, pitcher, editedColumn_, Record(code));
  // Shows the code as picked, while the record keeps at most four characters: "-----" stands here
  // with five dashes and comes back with four at the next showing.
  ColumnLabel(pitcher, editedColumn_)->setText(code);
  ColumnList(pitcher)->hide();
}

void ZTBatterPitcherDisplay::Save() {
  StatBoxLayoutChoices c;
  c.sizeIndex = sizeList_->currentIndex();
  for (std::size_t d = 0; d < 2; ++d) {
    // These are list entries, not point sizes; SaveStatBoxLayout converts them, so entry 7 is
    // stored as 12.
    c.fontIndex[d] = fontLists_[d]->currentIndex();
    c.insetPhoto[d] = photoChecks_[d]->isChecked();
  }
  batterList_->hide();
  pitcherList_->hide();
  SaveStatBoxLayout(p_, c);
  // Saving does not ask StatBoxLayoutMayClose, so it closes the window during a game as well.
  accept();
}

void ZTBatterPitcherDisplay::closeEvent(QCloseEvent* event) {
  if (!StatBoxLayoutMayClose(p_)) {
    event->ignore();
    return;
  }
  // QDialog's handler calls reject() on a visible dialog, so the question is put a second time
  // there, with the same answer.
  QDialog::closeEvent(event);
}

// Escape comes straight here without a close event, so the refusal has to be made here too.
void ZTBatterPitcherDisplay::reject() {
  if (StatBoxLayoutMayClose(p_)) QDialog::reject();
}

void OpenStatBoxLayoutWindow(Program& p, QWidget* parent) {
  ZTBatterPitcherDisplay window(p, parent);
  // Blocks until the dialog closes. The result is not needed, because the choices are already in
  // the settings.
  window.exec();
}

}  // namespace bb
