/*
 * Shows two modal dialogs that collect the choices for a new league and hand them to
 * CreateBlankLeague or CreateDraftLeague, which do the checks and tell the user the result. In
 * both, the create button runs CreateCommand, which keeps the outcome in made_ and hides the
 * dialog only on success, so a refused entry can be corrected and tried again. Cancel just hides
 * the dialog. Widgets carry object names because Button and List look them up by name.
 */
#include "league/setup/teams/new_league_window.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "league/setup/teams/new_league.h"
#include "league/setup/teams/new_teams_window.h"
#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {

// The year list holds one entry for each year in this range, in order, so an entry's index is its
// year less 1880. The constructor and CreateCommand both rely on that.
constexpr int kFirstYear = 1880, kLastYear = 2050;

// The owner given as parent deletes the button, so callers never do. The name set here is the one
// findChild needs.
QPushButton* NamedButton(QWidget* owner, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, owner);
  b->setObjectName(name);
  return b;
}

QComboBox* NamedList(QWidget* owner, const char* name) {
  auto* list = new QComboBox(owner);
  list->setObjectName(name);
  return list;
}

// The pointer shows the hourglass while the league is made.
struct Hourglass {
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

BlankLeagueWindow::BlankLeagueWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTblankLeague");
  setWindowTitle("Create A Blank League");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* label = new QLabel("Enter a new folder name to create a blank league.", this);
  label->setObjectName("Label1");
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setMinimumWidth(420);
  auto* create = NamedButton(this, "Command2", "C&reate Folder");
  auto* cancel = NamedButton(this, "Command1", "&Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(text1_);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand(); });
  // Hiding a dialog ends its exec() without accepting it, so success is read from Made() and not
  // from the dialog's result.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Gives null when no button has that name.
QPushButton* BlankLeagueWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void BlankLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  p_.session.BusyFlag = 0;
}

void BlankLeagueWindow::CreateCommand() {
  const std::string typed = text1_->text().toStdString();
  // A taken or unusable name keeps the window open for another.
  const std::string target = NewLeagueFolder(p_, typed).string();
  made_ = CreateBlankLeague(p_, typed);
  if (!made_) return;
  // After success the field holds the full path of the new folder in place of the typed name, and
  // FolderText() still gives it once the dialog is hidden.
  text1_->setText(QString::fromStdString(target));
  hide();
}

DraftLeagueWindow::DraftLeagueWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCreateNewDraftLeague");
  setWindowTitle("Create New Draft League");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* frame1 = new QGroupBox("League Folder", this);
  frame1->setObjectName("Frame1");
  auto* g1 = new QGridLayout(frame1);
  folder_ = new QLineEdit(frame1);
  folder_->setObjectName("LeagueFolderLabel");
  folder_->setMinimumWidth(320);
  years_ = NamedList(frame1, "YearList");
  for (int y = kFirstYear; y <= kLastYear; ++y) years_->addItem(QString::number(y));
  // Clamping keeps the index inside the list: an edition year of 1995 selects entry 115, while 0
  // selects the first entry, 1880.
  years_->setCurrentIndex(std::clamp(p_.session.EditionYear, kFirstYear, kLastYear) - kFirstYear);
  g1->addWidget(new QLabel("New Folder Name", frame1), 0, 0);
  g1->addWidget(folder_, 1, 0);
  g1->addWidget(new QLabel("Year", frame1), 0, 1);
  g1->addWidget(years_, 1, 1);

  auto* frame3 = new QGroupBox("Teams Names", this);
  frame3->setObjectName("Frame3");
  auto* v3 = new QVBoxLayout(frame3);
  auto* teamGroup = new QButtonGroup(this);
  // The order fixes the meaning of the option numbers: CreateCommand reads option 1 as Import,
  // option 2 as Generate, and anything else as None. A caption that moves must take its case there
  // along.
  const char* teamCaptions[] = {"None", "Import Teams From Existing League", "Create New Teams"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(teamCaptions[i], frame3);
    option->setObjectName(QString("TeamOption_%1").arg(i));
    teamGroup->addButton(option, i);
    teamOptions_[static_cast<std::size_t>(i)] = option;
    v3->addWidget(option);
  }
  teamOptions_[0]->setChecked(true);
  // Left empty here; Activate fills both folder lists each time the dialog is shown.
  teamFolders_ = NamedList(frame3, "TeamFolderList");
  v3->addWidget(teamFolders_);
  auto* frame4 = new QGroupBox(frame3);
  frame4->setObjectName("Frame4");
  auto* g4 = new QGridLayout(frame4);
  leagues_ = NamedList(frame4, "LeaguesList");
  divisions_ = NamedList(frame4, "DivisionsList");
  teams_ = NamedList(frame4, "TeamsList");
  // CreateCommand takes index + 1 as the count, so these lists must start at one and rise by one.
  FillLayoutLists(leagues_, divisions_, teams_);
  g4->addWidget(new QLabel("Leagues", frame4), 0, 0);
  g4->addWidget(new QLabel("Divisions/League", frame4), 0, 1);
  g4->addWidget(new QLabel("Teams/Division", frame4), 0, 2);
  g4->addWidget(leagues_, 1, 0);
  g4->addWidget(divisions_, 1, 1);
  g4->addWidget(teams_, 1, 2);
  v3->addWidget(frame4);

  auto* frame2 = new QGroupBox("Players", this);
  frame2->setObjectName("Frame2");
  auto* v2 = new QVBoxLayout(frame2);
  auto* playerGroup = new QButtonGroup(this);
  // Option 1 is the one CreateCommand tests for importing players.
  const char* playerCaptions[] = {"None", "Import Players From Existing League"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(playerCaptions[i], frame2);
    option->setObjectName(QString("PlayerOptions_%1").arg(i));
    playerGroup->addButton(option, i);
    playerOptions_[static_cast<std::size_t>(i)] = option;
    v2->addWidget(option);
  }
  playerOptions_[0]->setChecked(true);
  playerFolders_ = NamedList(frame2, "PlayerFolderList");
  v2->addWidget(playerFolders_);

  auto* create = NamedButton(this, "CreateCommand", "Create League");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addWidget(frame3);
  layout->addWidget(frame2);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QComboBox* DraftLeagueWindow::List(const QString& name) const { return findChild<QComboBox*>(name); }
QPushButton* DraftLeagueWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void DraftLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// Reads the seasons folder again, so leagues made since the last showing are offered. The folder
// name and both folder lists are reset, while the year, the options and the layout keep what was
// chosen before.
void DraftLeagueWindow::Activate() {
  folder_->clear();
  const std::vector<std::string> choices = DraftFolderChoices(SeasonFolderNames(p_));
  for (QComboBox* list : {teamFolders_, playerFolders_}) {
    list->clear();
    for (const std::string& c : choices) list->addItem(QString::fromStdString(c));
    // Entry 0 is the line for no choice, which CreateDraftLeague refuses if that import is asked
    // for. So no real folder is ever taken merely because it came first.
    list->setCurrentIndex(0);
  }
}

void DraftLeagueWindow::CreateCommand() {
  DraftLeagueRequest r;
  // A name of blanks alone becomes empty here and gets the message for a missing name, not the one
  // for an unusable name.
  r.folderName = TrimRight(folder_->text().toStdString());
  r.year = kFirstYear + years_->currentIndex();
  r.teams = teamOptions_[1]->isChecked()   ? DraftTeams::Import
            : teamOptions_[2]->isChecked() ? DraftTeams::Generate
                                           : DraftTeams::None;
  // Passed on whatever option is chosen; CreateDraftLeague looks at it only when teams are
  // imported. The same holds for the player folder and its option.
  r.teamFolder = teamFolders_->currentText().toStdString();
  // Turns a list position into a count: the first entry, index 0, means one league.
  r.leagues = leagues_->currentIndex() + 1;
  r.divisions = divisions_->currentIndex() + 1;
  r.teamsPerDivision = teams_->currentIndex() + 1;
  r.importPlayers = playerOptions_[1]->isChecked();
  r.playerFolder = playerFolders_->currentText().toStdString();
  {
    // The inner block ends the hourglass before the dialog is hidden. It also covers the messages
    // that CreateDraftLeague shows.
    Hourglass pointer;
    made_ = CreateDraftLeague(p_, r);
  }
  if (made_) hide();
}

// The window lives on the stack and exec() returns only once it is closed, so `p` needs to outlive
// just this call. Made() is not passed on to the caller.
void OpenBlankLeagueWindow(Program& p, QWidget* parent) {
  BlankLeagueWindow window(p, parent);
  window.exec();
}

// A new window is built for each call, so the year, options and layout start from their defaults
// every time the menu opens it.
void OpenDraftLeagueWindow(Program& p, QWidget* parent) {
  DraftLeagueWindow window(p, parent);
  window.exec();
}

}  // namespace bb
