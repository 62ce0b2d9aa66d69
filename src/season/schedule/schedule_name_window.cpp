/*
 * Runs two small modal dialogs of the schedule editor. One passes a typed name to
 * NewScheduleCommand and closes once that reports no error. The other lists the parks and, after a
 * yes/no question, writes the chosen park number into the game's entry in the schedule table.
 * Names are converted between Qt's Unicode text and Windows-1252 in both.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "season/schedule/schedule_editor.h"
#include "season/schedule/schedule_name_windows.h"
#include "store/catalog/ballparks.h"
#include "records/schedule_record.h"

namespace bb {

NewScheduleWindow::NewScheduleWindow(Program& p, bool copyCurrent, const QString& name, QWidget* parent)
    : QDialog(parent), p_(p), copyCurrent_(copyCurrent) {
  setObjectName("ZTNEWSCHEDULE");
  setWindowTitle("New Schedule");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  name_ = new QLineEdit(name.isEmpty() ? QString("ScheduleName") : name, this);
  name_->setObjectName("Text1");
  auto* ok = new QPushButton("&Ok", this);
  auto* cancel = new QPushButton("&Cancel", this);
  auto* row = new QHBoxLayout;
  row->addWidget(name_);
  // Shows the extension beside the field; the name passed on is the typed text without it.
  row->addWidget(new QLabel(".skd", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void NewScheduleWindow::Ok() {
  // A refused name is reported by the engine; the window stays for another try.
  if (NewScheduleCommand(p_, Utf8ToCp1252(name_->text().toStdString()), copyCurrent_).empty()) accept();
}

GameLocationWindow::GameLocationWindow(Program& p, int game, QWidget* parent) : QDialog(parent), p_(p), game_(game) {
  setObjectName("ZTchangeSKEDpark");
  setWindowTitle("Modify Game Location");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  // Has to run before ParkChoices below, so that the list is built from loaded parks.
  LoadBallparks(p);
  auto* label = new QLabel("Select a new park for this game", this);
  label->setObjectName("Label1");
  parks_ = new QListWidget(this);
  parks_->setObjectName("ParkList");
  for (const auto& [name, number] : ParkChoices(p)) {
    parks_->addItem(QString::fromStdString(Cp1252ToUtf8(name)));
    // List row and vector index must stay equal, since Choose turns a row into a park number;
    // sorting the list widget would break that.
    parkNumbers_.push_back(number);
  }
  auto* hint = new QLabel("Double-click to change the location for this game.", this);
  auto* cancel = new QPushButton("&Cancel", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(parks_, 1);
  layout->addWidget(hint);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  resize(360, 420);
  connect(parks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Choose(parks_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void GameLocationWindow::Choose(int row) {
  // QListWidget::row gives -1 for an item it doesn't hold.
  if (row < 0 || row >= static_cast<int>(parkNumbers_.size())) return;
  const std::string question = "Warning:Are you sure you want to change the park for this game?";
  // The game number is tested against 1..ScheduledGameCount because entry 0 is no game and entries
  // past the count may be leftovers. The change is made in memory only.
  if (p_.Prompt().Message(question, question, PromptButtons::YesNo) == PromptAnswer::Yes &&
      game_ >= 1 && game_ <= p_.calendar->ScheduledGameCount)
    p_.calendar->ScheduleTable[static_cast<std::size_t>(game_)].GameParkNumber =
        static_cast<std::int16_t>(parkNumbers_[static_cast<std::size_t>(row)]);
  // Runs after No as well, so the dialog's result does not tell whether the park changed.
  accept();
}

}  // namespace bb
