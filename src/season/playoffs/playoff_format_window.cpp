/*
 * Shows the format settings in combo boxes and passes each choice straight to the functions of
 * playoff_formats. The constructor only builds and connects the lists; they get their entries in
 * Activate, which runs at every show. Ok saves the league rules and closes the dialog.
 */
#include "season/playoffs/playoff_format_window.h"
#include "platform/text/record_text_qt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace bb {

namespace {

// Clearing and refilling would otherwise send index-change signals for choices nobody made. A
// `shown` of -1 leaves the list without a selection.
void FillList(QComboBox* list, const std::vector<std::string>& items, int shown) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& item : items) list->addItem(RecordTextQt(item));
  list->setCurrentIndex(shown);
}

QComboBox* NamedList(const QString& name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setMinimumContentsLength(12);
  return list;
}

}  // namespace

PlayoffFormatWindow::PlayoffFormatWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Playoff Series Formats");
  setObjectName("ZtPlayoffFormat");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  daysOff_ = NamedList("DaysOffList", this);
  travel_ = NamedList("TravelDaysList", this);
  roster_ = NamedList("RosterLimitList", this);
  top->addRow("Days Off Between Rounds", daysOff_);
  top->addRow("Travel Days Off", travel_);
  top->addRow("Playoff Roster Limit", roster_);
  layout->addLayout(top);
  auto* frame = new QGroupBox("Playoff Home-Road Format", this);
  auto* rows = new QFormLayout(frame);
  const char* captions[] = {"3 Game Series", "5 Game Series", "7 Game Series", "9 Game Series"};
  for (int i = 0; i < 4; ++i) {
    // Index i stands for a series of 2 * i + 3 games, so 0..3 give 3, 5, 7 and 9. Captions, lists
    // and the view's format entries must keep this same order. The connection below captures i by
    // value because it outlives the loop.
    formats_[static_cast<std::size_t>(i)] = NamedList(QString("FormatList%1").arg(2 * i + 3), frame);
    rows->addRow(captions[i], formats_[static_cast<std::size_t>(i)]);
    connect(formats_[static_cast<std::size_t>(i)], &QComboBox::activated, this,
            [this, i](int entry) { SetSeriesHomeRoadFormat(p_, 2 * i + 3, entry); });
  }
  layout->addWidget(frame);
  // `activated` is sent only when the user picks an entry, not when code sets the index, so
  // filling the lists stores nothing.
  connect(daysOff_, &QComboBox::activated, this, [this](int entry) { ChooseDaysOffBetweenRounds(p_, entry); });
  connect(travel_, &QComboBox::activated, this, [this](int entry) { ChooseTravelDaysOff(p_, entry); });
  connect(roster_, &QComboBox::activated, this, [this](int entry) { ChoosePlayoffRosterLimit(p_, entry); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("OkCommand");
  connect(ok, &QPushButton::clicked, this, &PlayoffFormatWindow::OkCommand);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
}

// The lists are filled before the base class handles the event, so the window appears with current
// values.
void PlayoffFormatWindow::showEvent(QShowEvent* e) {
  Activate();
  QDialog::showEvent(e);
}

// The rules are loaded anew here, and both days-off lists share one set of entries. The format
// lists are disabled once any bracket has started.
void PlayoffFormatWindow::Activate() {
  view_ = ActivatePlayoffFormats(p_);
  FillList(daysOff_, view_.daysOffItems, view_.daysOffBetweenRounds);
  FillList(travel_, view_.daysOffItems, view_.travelDaysOff);
  FillList(roster_, view_.rosterItems, view_.rosterLimitCode);
  for (std::size_t i = 0; i < formats_.size() && i < view_.formatItems.size(); ++i) {
    FillList(formats_[i], view_.formatItems[i], view_.formatPositions[i]);
    formats_[i]->setEnabled(view_.formatsEnabled);
  }
}

// Saves before closing; accept() then ends the exec() call with the accepted result.
void PlayoffFormatWindow::OkCommand() {
  ConfirmPlayoffFormats(p_);
  hide();
  accept();
}

// The window lives on the stack, which works because exec() returns only after it is closed.
void OpenPlayoffFormatWindow(Program& p, QWidget* parent) {
  PlayoffFormatWindow window(p, parent);
  window.exec();
}

}  // namespace bb
