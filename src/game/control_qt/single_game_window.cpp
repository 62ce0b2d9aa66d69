/*
 * Lets a person pick two teams, a park, a date and day or night, then hands the choice to the
 * engine. Each showing runs Activate, which fills the controls and forgets the former picks. From
 * then on a side's folder decides its team list, and a row in that list leads through listed_ to a
 * team index, which chosen_ keeps once the engine accepts it. PlayClicked gathers everything into
 * one SingleGameChoice, and the window stays open unless the game starts. The preview dialog only
 * shows a scheduled game and records whether to play it.
 */
#include "game/control_qt/single_game_window.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "game/start/team_choice.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "game/control_qt/window_text_qt.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "platform/widgets/window_exit_qt.h"

namespace bb {
namespace {


const char* SideCaption(int side) { return side == 1 ? "Visiting Team" : "Home Team"; }

// The roster picture: the position players' lines, and the pitchers' lines beside
// them from the heading's line down.
std::string RosterPanelText(const TeamChoice& c) {
  // The pitchers' wins stand under the heading's "W" (a pitcher's line has its name
  // in 13 characters, then the wins in 2).
  std::size_t width = 32;
  // With "W  L" at column 50 the pitchers' lines start at column 36: the name fills 36 to 48 and
  // the wins 49 and 50, so their last digit stands under the "W". The test for 14 keeps the
  // unsigned subtraction from wrapping round; without a usable heading the width stays 32.
  if (c.left.size() > 2) {
    const std::size_t w = c.left[2].find("W  L");
    if (w != std::string::npos && w >= 14) width = w - 14;
  }
  std::string text;
  const std::size_t rows = std::max(c.left.size(), c.right.size() + 2);
  for (std::size_t row = 0; row < rows; ++row) {
    std::string line = row < c.left.size() ? c.left[row] : std::string();
    if (row >= 3 && row - 3 < c.right.size()) {
      // At least one blank parts the two halves: with a width of 36, a batter's line of 40
      // characters is padded to 41 and pushes its pitcher to the right rather than being cut.
      line.resize(std::max(line.size() + 1, width), ' ');
      line += c.right[row - 3];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

}  // namespace

SingleGameWindow::SingleGameWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtGameTeams2009");
  setModal(true);
  auto* layout = new QGridLayout(this);
  for (int side = 1; side <= 2; ++side) {
    auto* box = new QGroupBox(this);
    auto* column = new QVBoxLayout(box);
    teamLabel_[side] = new QLabel(side == 1 ? "Visitor" : "Home", box);
    teamLabel_[side]->setObjectName(QString("TeamLabel%1").arg(side));
    folder_[side] = new QLineEdit(box);
    folder_[side]->setObjectName(QString("TeamDir%1").arg(side));
    teams_[side] = new QListWidget(box);
    teams_[side]->setObjectName(QString("TEAMList%1").arg(side));
    roster_[side] = new QLabel(box);
    roster_[side]->setObjectName(QString("TeamRosterPicture%1").arg(side));
    QFont fixed("Courier New", 8);
    fixed.setStyleHint(QFont::TypeWriter);
    roster_[side]->setFont(fixed);
    for (QWidget* w : std::initializer_list<QWidget*>{teamLabel_[side], folder_[side], teams_[side], roster_[side]}) {
      column->addWidget(w);
    }
    layout->addWidget(box, 0, side - 1);
    // editingFinished comes with Enter or the loss of focus, so the folder is not read at every
    // key.
    connect(folder_[side], &QLineEdit::editingFinished, this, [this, side] { FolderChanged(side, folder_[side]->text()); });
    // This also fires when the arrow keys move the row, and with -1 when no row is current.
    connect(teams_[side], &QListWidget::currentRowChanged, this, [this, side](int row) { TeamClicked(side, row); });
  }
  leagueGame_ = new QLabel("League Game", this);
  leagueGame_->setObjectName("LeagueGameLabel");
  layout->addWidget(leagueGame_, 1, 0);
  auto* parkFrame = new QGroupBox("Play At:", this);
  auto* parkLayout = new QVBoxLayout(parkFrame);
  parks_ = new QListWidget(parkFrame);
  parks_->setObjectName("PARKList");
  parkLayout->addWidget(parks_);
  layout->addWidget(parkFrame, 0, 2);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  layout->addWidget(calendar_, 1, 1);
  connect(calendar_, &QCalendarWidget::clicked, this, [this] { parks_->setFocus(); });
  day_ = new QRadioButton("Day Game", this);
  day_->setObjectName("DayOption");
  night_ = new QRadioButton("Night Game", this);
  night_->setObjectName("NightOption");
  night_->setChecked(true);
  layout->addWidget(day_, 2, 0);
  layout->addWidget(night_, 2, 1);
  auto* play = new QPushButton("&Play", this);
  play->setObjectName("PlayCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  layout->addWidget(play, 3, 0);
  layout->addWidget(cancel, 3, 1);
  connect(play, &QPushButton::clicked, this, [this] { PlayClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
  ExitsBy(*this, *cancel);
}

// The child widgets are deleted in the base class's destructor, after this class's arrays are
// gone. A signal sent then would run a lambda on destroyed members, so the connections are cut
// first.
SingleGameWindow::~SingleGameWindow() {
  for (int side = 1; side <= 2; ++side) {
    if (folder_[side] != nullptr) folder_[side]->disconnect(this);
    if (teams_[side] != nullptr) teams_[side]->disconnect(this);
  }
}

void SingleGameWindow::Activate() {
  const SingleGameView v = ActivateSingleGame(p_);
  setWindowTitle(WindowText(v.caption));
  // The year goes in before the month and day, because the next step takes the year from the
  // calendar. A zero year or month leaves that part as it is.
  if (v.calendarYear != 0) {
    QDate d = calendar_->selectedDate();
    calendar_->setSelectedDate(QDate(v.calendarYear, d.month(), d.day()));
  }
  if (v.month != 0) calendar_->setSelectedDate(QDate(calendar_->selectedDate().year(), v.month, v.day));
  leagueGame_->setVisible(v.leagueGamePicture);
  (v.nightGame ? night_ : day_)->setChecked(true);
  parks_->clear();
  for (const std::string& name : ParkListEntries(p_)) parks_->addItem(WindowText(name));
  // The park names stay whole when the team panels widen with their rosters; the
  // cap keeps the window inside the screen for the longest names.
  const QFontMetrics metrics(parks_->font());
  // The widest name counts, but none for more than 340 pixels: names of 200 and 400 pixels give
  // 340, to which the scroll bar and both frame edges are added.
  int parkWidth = 0;
  for (int row = 0; row < parks_->count(); ++row)
    parkWidth = std::max(parkWidth, std::min(metrics.horizontalAdvance(parks_->item(row)->text()), 340));
  parks_->setMinimumWidth(parkWidth + parks_->verticalScrollBar()->sizeHint().width() + 2 * parks_->frameWidth());
  for (int side = 1; side <= 2; ++side) {
    chosen_[static_cast<std::size_t>(side)] = 0;
    folder_[side]->setText(QString::fromStdString(p_.folders.ActiveLeagueFolder.string()));
    // Only the visitors' folder is ever locked, and only while the league game label shows.
    folder_[side]->setEnabled(!(side == 1 && v.leagueGamePicture));
    teamLabel_[side]->setText(SideCaption(side));
    teamLabel_[side]->setStyleSheet(ColourStyle(0xFFFFFF, 0x0000FF));
    roster_[side]->clear();
    // listed_ holds indexes into the team table in the order of the rows, so it must change
    // together with the list widget.
    listed_[static_cast<std::size_t>(side)] = SideTeamListing(p_.directory->TeamTable);
    // Clearing the list can report a change of row, which would call TeamClicked in the middle of
    // the refill. The blocker lasts to the end of this pass and so covers the new rows too.
    QSignalBlocker block(teams_[side]);
    teams_[side]->clear();
    for (int team : listed_[static_cast<std::size_t>(side)]) {
      teams_[side]->addItem(WindowText(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity.substr(0, 15)));
    }
  }
}

// The table read here is dropped on return and only its indexes stay in listed_. They mean
// something only together with the folder's text, which TeamClicked therefore passes along with
// the index.
void SingleGameWindow::FolderChanged(int side, const QString& folder) {
  const std::vector<TeamRecord> table = ReadFolderTeams(folder.toStdString());
  listed_[static_cast<std::size_t>(side)] = SideTeamListing(table);
  chosen_[static_cast<std::size_t>(side)] = 0;
  roster_[side]->clear();
  teamLabel_[side]->setText(SideCaption(side));
  teamLabel_[side]->setStyleSheet(ColourStyle(0xFFFFFF, 0x0000FF));
  QSignalBlocker block(teams_[side]);
  teams_[side]->clear();
  for (int team : listed_[static_cast<std::size_t>(side)]) {
    teams_[side]->addItem(WindowText(table[static_cast<std::size_t>(team)].TeamCity.substr(0, 15)));
  }
}

void SingleGameWindow::TeamClicked(int side, int row) {
  const auto& listed = listed_[static_cast<std::size_t>(side)];
  // A row of -1 means that no line is current.
  if (row < 0 || static_cast<std::size_t>(row) >= listed.size()) return;
  // The row is not the team's index: with 3 and 7 listed, row 1 is team 7.
  const int team = listed[static_cast<std::size_t>(row)];
  const TeamChoice c = ChooseExhibitionTeam(p_, side, team, folder_[side]->text().toStdString());
  // A refused or ignored pick returns before chosen_, the caption and the roster are touched, so
  // the side's last accepted team still stands.
  if (c.refused) {
    p_.Prompt().Message(c.message, "Invalid choice!");
    return;
  }
  if (c.ignored) return;
  chosen_[static_cast<std::size_t>(side)] = team;
  teamLabel_[side]->setText(WindowText(c.caption));
  teamLabel_[side]->setStyleSheet(ColourStyle(c.captionFore, c.captionBack));
  roster_[side]->setText(WindowText(RosterPanelText(c)));
  // Only the home team moves the park selection, and a negative index leaves the park as it was.
  if (side == 2 && c.parkListIndex >= 0) parks_->setCurrentRow(c.parkListIndex);
}

void SingleGameWindow::PlayClicked() {
  SingleGameChoice c;
  c.visitingTeam = chosen_[1];
  c.homeTeam = chosen_[2];
  const QDate d = calendar_->selectedDate();
  c.month = d.isValid() ? d.month() : 0;
  c.day = d.isValid() ? d.day() : 0;
  c.year = d.isValid() ? d.year() : 0;
  // The list gives -1 when no park is selected; this turns it into the first entry, 0.
  c.parkListIndex = std::max(0, parks_->currentRow());
  c.dayGame = day_->isChecked();
  // Slot 0 stays empty, as in the window's own arrays, so that side numbers 1 and 2 serve as
  // indexes.
  for (int side = 1; side <= 2; ++side) c.folder[static_cast<std::size_t>(side)] = folder_[side]->text().toStdString();
  const SingleGameResult r = PlaySingleGame(p_, c);
  if (!r.started) {
    p_.Prompt().Message(Cp1252ToUtf8(r.message), Cp1252ToUtf8(r.title));
    return;
  }
  // hide() sends no close event, so the started game does not pass through CancelSingleGame.
  hide();
  // Calling an empty std::function throws, so an unset callback is passed over.
  if (openGameWindow) openGameWindow(r);
}

void SingleGameWindow::CancelClicked() {
  CancelSingleGame(p_);
  hide();
}

void SingleGameWindow::reject() {
  // Escape is "&Cancel": the main window gets its menus back.
  CancelClicked();
  // The window is already hidden here; the base class still sets the dialog's result and emits
  // rejected().
  QDialog::reject();
}

void SingleGameWindow::showEvent(QShowEvent* event) {
  // Filling before the base class's part means that each showing begins with both chosen teams at
  // 0.
  Activate();
  QDialog::showEvent(event);
}

void SingleGameWindow::closeEvent(QCloseEvent* event) {
  CancelSingleGame(p_);
  QDialog::closeEvent(event);
}

GamePreviewDialog::GamePreviewDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Game Preview");
  auto* layout = new QVBoxLayout(this);
  for (int side = 1; side <= 2; ++side) {
    labels_[static_cast<std::size_t>(side)] = new QLabel(this);
    labels_[static_cast<std::size_t>(side)]->setObjectName(QString("TeamLabel%1").arg(side));
    layout->addWidget(labels_[static_cast<std::size_t>(side)]);
  }
  date_ = new QLabel(this);
  date_->setObjectName("GameDateLabel");
  layout->addWidget(date_);
  auto* play = new QPushButton("Play Now!", this);
  play->setObjectName("PlayNowCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("OkCommand");
  layout->addWidget(play);
  layout->addWidget(cancel);
  connect(play, &QPushButton::clicked, this, [this] {
    // Hiding ends a running exec(), so the answer must be set before it.
    answer = 1;
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void GamePreviewDialog::showEvent(QShowEvent* event) {
  const GamePreview v = BuildGamePreview(p_);
  for (int side = 1; side <= 2; ++side) {
    QLabel* l = labels_[static_cast<std::size_t>(side)];
    // The records part lines with a carriage return, while QLabel breaks them at a newline.
    l->setText(WindowText(v.teamLabel[static_cast<std::size_t>(side)]).replace('\r', '\n'));
    l->setStyleSheet(ColourStyle(v.fore[static_cast<std::size_t>(side)], v.back[static_cast<std::size_t>(side)]));
  }
  date_->setText(WindowText(v.date));
  QDialog::showEvent(event);
}

}  // namespace bb
