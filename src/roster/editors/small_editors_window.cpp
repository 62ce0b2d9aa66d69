/*
 * Builds the small modal dialogs and connects their buttons to the rules in small_editors. Each
 * player dialog fills its widgets from the working set in its constructor, and its Ok or Save
 * handler writes the value back and then accepts; Cancel, where there is one, rejects without
 * storing. Record text is converted from code page 1252 to UTF-8 on its way to the screen, and the
 * typed team goes back the other way. The Open functions keep the dialog on the stack, because
 * exec returns only when it has closed.
 */
#include "roster/editors/small_editors_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/numbers/leading_number.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "roster/editors/small_editors.h"
#include "roster/player_card_editor_windows.h"

namespace bb {

namespace {

QString SmallEditorText(const std::string& recordText) { return QString::fromStdString(Cp1252ToUtf8(recordText)); }

// The parent may be null; the dialog is then still modal but keeps the default icon.
void SmallEditorIcon(QDialog& d, QWidget* parent) {
  d.setModal(true);
  if (parent) d.setWindowIcon(parent->window()->windowIcon());
}

QPushButton* SmallEditorButton(const char* caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

ZTEditInjuryStatus::ZTEditInjuryStatus(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTEditInjuryStatus");
  SmallEditorIcon(*this, parent);
  month_ = new QComboBox(this);
  month_->setObjectName("ReturnMonthList");
  day_ = new QComboBox(this);
  day_->setObjectName("ReturnDayList");
  // "No Injury" must be the first item in both lists, so that an item's position equals the stored
  // month or day and 0 means no injury.
  month_->addItem("No Injury");
  day_->addItem("No Injury");
  // The names are read from index 1, so January is months[1]. A table too short for a month shows
  // its number instead.
  const auto& months = p_.settings->tables.MonthFullNames;
  for (int m = 1; m <= 12; ++m)
    month_->addItem(m < static_cast<int>(months.size()) ? SmallEditorText(months[static_cast<std::size_t>(m)]) : QString::number(m));
  for (int d = 1; d <= 31; ++d) day_->addItem(QString::number(d));
  auto* note = new QLabel("Select injury return date and click OK.", this);
  note->setObjectName("NoteLabel");
  auto* ok = SmallEditorButton("Ok", "Command1", this);
  auto* lists = new QHBoxLayout;
  lists->addWidget(month_);
  lists->addWidget(day_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(note);
  layout->addLayout(lists);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });

  setWindowTitle(SmallEditorText(InjuryEditorCaption(p_)));
  const InjuryReturn shown = InjuryReturnShown(p_);
  // The stored bytes can exceed the lists. A month of 13 selects nothing (-1), and OkClicked then
  // leaves the stored date alone instead of writing a changed one.
  month_->setCurrentIndex(shown.month <= 12 ? shown.month : -1);
  day_->setCurrentIndex(shown.day <= 31 ? shown.day : -1);
}

void ZTEditInjuryStatus::OkClicked() {
  // A list left without a selection (a stored date no list can show) keeps the date.
  if (month_->currentIndex() >= 0 && day_->currentIndex() >= 0)
    SaveInjuryReturn(p_, month_->currentIndex(), day_->currentIndex());
  // Closes the dialog whether or not a date was stored.
  accept();
}

ZTEditEPC::ZTEditEPC(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTEditEPC");
  SmallEditorIcon(*this, parent);
  line_ = new QLabel(this);
  line_->setObjectName("Label1");
  auto* change = new QLabel("Change To:", this);
  change->setObjectName("Label2");
  text_ = new QLineEdit(this);
  text_->setObjectName("Text1");
  text_->setMaximumWidth(80);
  auto* save = SmallEditorButton("Save", "Command2", this);
  auto* cancel = SmallEditorButton("Cancel", "Command1", this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(line_, 0, 0, 1, 3);
  grid->addWidget(change, 1, 0);
  grid->addWidget(text_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 2, 0, 1, 3);
  // Connected before the box is filled, so setText below already passes through TextChanged.
  connect(text_, &QLineEdit::textChanged, this, [this] { TextChanged(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  setWindowTitle(SmallEditorText(EpcEditorCaption(p_)));
  line_->setText(SmallEditorText(EpcEditorLine(p_)));
  text_->setText(SmallEditorText(EpcBoxText(p_)));
  // Sets pending_ from the text shown, so that Save without typing stores the current count and
  // doesn't depend on setText having emitted a signal.
  TextChanged();
}

// Runs at every change of the box, so pending_ follows the text: typing 2, 5, 6 gives 2, then 25,
// and at 256 the box is cleared and pending_ is 0. Clearing emits textChanged and enters this
// method again; the isEmpty test ends that recursion.
void ZTEditEPC::TextChanged() {
  const EpcTyped typed = EpcFromText(text_->text().toStdString());
  pending_ = typed.pending;
  // Emptying the box is a change of its own, which makes the pending value 0.
  if (typed.emptyBox && !text_->text().isEmpty()) text_->clear();
}

void ZTEditEPC::SaveClicked() {
  // Uses pending_ and not the box, so an emptied box stores 0.
  SaveTodaysEpc(p_, pending_);
  accept();
}

ZtChangeOriginalTeamForm::ZtChangeOriginalTeamForm(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtChangeOriginalTeamForm");
  SmallEditorIcon(*this, parent);
  text_ = new QLineEdit("ABB", this);
  text_->setObjectName("Text1");
  text_->setMaximumWidth(80);
  auto* save = SmallEditorButton("Save", "SaveCommand", this);
  auto* cancel = SmallEditorButton("Cancel", "CancelCommand", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  setWindowTitle(SmallEditorText(OriginalTeamCaption(p_)));
  // Replaces the text given at construction before the dialog is shown; with no valid player the
  // box becomes empty.
  text_->setText(SmallEditorText(OriginalTeamBoxText(p_)));
}

void ZtChangeOriginalTeamForm::SaveClicked() {
  // The conversion must come before the cut to three in OriginalTeamToStore, which counts bytes.
  // In code page 1252 an accented letter is one byte, while in UTF-8 it takes two and could be
  // split.
  SaveOriginalTeam(p_, Utf8ToCp1252(text_->text().toStdString()));
  accept();
}

// Has a label but no buttons, so it is left through the window's own close control or Escape.
ZTNicknameEdit::ZTNicknameEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("ZTNicknameEdit");
  SmallEditorIcon(*this, parent);
  setWindowTitle("Edit Player Nicknames");
  auto* line = new QLabel(kNicknameEditLine, this);
  line->setObjectName("Label1");
  line->setWordWrap(true);
  line->setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(line);
}

void OpenNicknameEditWindow(QWidget* parent) {
  ZTNicknameEdit window(parent);
  window.exec();
}

void OpenChangeOriginalTeamWindow(Program& p, QWidget* parent) {
  ZtChangeOriginalTeamForm window(p, parent);
  window.exec();
}

void OpenEditInjuryStatusWindow(Program& p, QWidget* parent) {
  ZTEditInjuryStatus window(p, parent);
  window.exec();
}

void OpenEditEpcWindow(Program& p, QWidget* parent) {
  ZTEditEPC window(p, parent);
  window.exec();
}

}  // namespace bb
