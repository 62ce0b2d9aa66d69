/*
 * Builds modal windows that put a question to the person and keep the answer in a member for the
 * caller to read once the window has finished. The constructors lay out the widgets and wire their
 * signals; the handlers store the answer first and end the dialog afterwards, so it is in place
 * when a modal call returns. The list windows turn Qt's 0-based row into a 1-based line, which
 * leaves 0 free for no choice. The lineup window alone passes its line on to another function and
 * stays open while that gives no place.
 */
#include "game/substitution_qt/small_choices_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "game/control_qt/window_text_qt.h"
#include "manager/person/field_changes.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

QListWidget* FilledList(QWidget* parent, const std::vector<std::string>& lines, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  for (const std::string& line : lines) list->addItem(WindowText(line));
  return list;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

ZTReliefPitcherQuestion::ZTReliefPitcherQuestion(Program& p, int side, const std::string& question, bool offerDh,
                                                 QWidget* parent)
    : QDialog(parent) {
  setObjectName("ZTReliefPitcherQuestion");
  setModal(true);
  GameState& g = *p.game;
  const TeamRecord& team = SideTeam(p, side);
  setWindowTitle(WindowText(Trim(team.TeamCity) + " Pitching Change?"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(WindowText(question), this);
  label->setObjectName("Label1");
  label->setWordWrap(true);
  // A team without its colours set would read black on black.
  if (team.HomeForeColor != team.HomeBackColor) label->setStyleSheet(ColourStyle(team.HomeForeColor, team.HomeBackColor));
  layout->addWidget(label);
  // A value of 0 or below names no player, so the record is looked up for a positive one only.
  const int pitcher = g.PlayerAtPosition[side][1];
  const std::string last = pitcher > 0 ? Trim(SidePlayer(p, side, pitcher).LastName) : std::string();
  dhCheck_ = new QCheckBox(WindowText("Leave " + last + " in the game as the DH?"), this);
  dhCheck_->setObjectName("LeavePitcherInToDHCheck");
  // The box is created even when it is not offered, so DhCheck() and OkClicked have a widget to
  // work with in either case.
  dhCheck_->setVisible(offerDh);
  layout->addWidget(dhCheck_);
  auto* row = new QHBoxLayout;
  QPushButton* ok = Button(this, "Ok", "OkCommand");
  QPushButton* cancel = Button(this, "Cancel", "CancelCommand");
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &ZTReliefPitcherQuestion::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &ZTReliefPitcherQuestion::CancelClicked);
}

void ZTReliefPitcherQuestion::OkClicked() {
  // isHidden reports the box's own hidden state, whereas isVisible would also be false while the
  // dialog itself is not on screen. A tick in a box that was not offered is ignored.
  leaveAsDh_ = !dhCheck_->isHidden() && dhCheck_->isChecked();
  ok_ = true;
  accept();
}

void ZTReliefPitcherQuestion::CancelClicked() {
  ok_ = false;
  leaveAsDh_ = false;
  reject();
}

ZTSTEAL::ZTSTEAL(const std::vector<std::string>& choices, QWidget* parent) : QDialog(parent) {
  setObjectName("ZTSTEAL");
  setModal(true);
  setWindowTitle("Stealing Bases");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Steal Which Base(s)?", this));
  list_ = FilledList(this, choices, "BASELIST");
  layout->addWidget(list_);
  QPushButton* cancel = Button(this, "&Cancel", "cancelCommand");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    LineDoubleClicked(list_->row(item) + 1);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { LineDoubleClicked(0); });
}

void ZTSTEAL::LineDoubleClicked(int line) {
  choice_ = line >= 1 && line <= list_->count() ? line : 0;
  hide();
  done(choice_ > 0 ? Accepted : Rejected);
}

ZTPickoff::ZTPickoff(const std::vector<std::string>& choices, QWidget* parent) : QDialog(parent) {
  setObjectName("ZTPickoff");
  setModal(true);
  setWindowTitle("Choose Pickoff Base");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Pickoff Which Base?", this));
  list_ = FilledList(this, choices, "BaseList");
  layout->addWidget(list_);
  QPushButton* cancel = Button(this, "&Cancel", "cancelCommand");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    LineDoubleClicked(list_->row(item) + 1);
  });
  connect(cancel, &QPushButton::clicked, this, &ZTPickoff::CancelClicked);
  list_->setFocus();
}

void ZTPickoff::LineDoubleClicked(int line) {
  choice_ = line >= 1 && line <= list_->count() ? line : 0;
  done(choice_ > 0 ? Accepted : Rejected);
}

void ZTPickoff::KeyTyped(char key) {
  if (key < '1' || key > '3') return;
  for (int i = 0; i < list_->count(); ++i) {
    if (list_->item(i)->text().startsWith(QChar(key))) {
      LineDoubleClicked(i + 1);
      return;
    }
  }
}

void ZTPickoff::CancelClicked() {
  choice_ = 0;
  done(Rejected);
}

// Ignoring the event keeps the window open, so that it ends through a chosen line or Cancel; both
// use done, which does not depend on this handler.
void ZTPickoff::closeEvent(QCloseEvent* event) { event->ignore(); }

void ZTPickoff::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Keys without text, such as Shift, are dropped here, and a character outside Latin-1 becomes 0,
  // which KeyTyped refuses. QDialog's own handler is not called, so Escape does not reject the
  // window from here.
  if (text.size() == 1) KeyTyped(text.at(0).toLatin1());
}

ZTSqueezeChoice::ZTSqueezeChoice(QWidget* parent) : QDialog(parent) {
  setObjectName("ZTSqueezeChoice");
  setModal(true);
  setWindowTitle("Squeeze Choice?");
  auto* layout = new QHBoxLayout(this);
  QPushButton* suicide = Button(this, "Suicide Squeeze", "SuicideCommand");
  QPushButton* safety = Button(this, "Safety Squeeze", "SafetyCommand");
  layout->addWidget(suicide);
  layout->addWidget(safety);
  connect(suicide, &QPushButton::clicked, this, [this] { Choose("SUICIDE"); });
  connect(safety, &QPushButton::clicked, this, [this] { Choose("SAFETY"); });
}

// Dismissing the window without a button never gets here, so the initial call stays.
void ZTSqueezeChoice::Choose(const std::string& call) {
  call_ = call;
  accept();
}

// The Program is held by reference and used again on each double-click, so it must outlive the
// window.
ZtFindNewPitcherSpot::ZtFindNewPitcherSpot(Program& p, int side, int dhPlace, QWidget* parent)
    : QDialog(parent), p_(p), dhPlace_(dhPlace) {
  setObjectName("ZtFindNewPitcherSpot");
  setModal(true);
  setWindowTitle("Choose Player To Be Removed From Lineup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Double-click player to be removed and replaced with the pitcher.", this));
  list_ = FilledList(this, NewPitcherPlaceLines(p, side), "LineupList");
  list_->setFont(QFont("Monospace"));
  layout->addWidget(list_);
  QPushButton* cancel = Button(this, "Cancel", "CancelCommand");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    LineDoubleClicked(list_->row(item) + 1);
  });
  // A plain reject leaves place_ as it was: the initial 99, or kNoNewPitcherPlace after a refused
  // line.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ZtFindNewPitcherSpot::LineDoubleClicked(int line) {
  // The line goes on unchecked, and ChooseNewPitcherPlace decides. A refusal leaves the window
  // open for another try.
  place_ = ChooseNewPitcherPlace(p_, dhPlace_, line);
  if (place_ != kNoNewPitcherPlace) accept();
}

}  // namespace bb
