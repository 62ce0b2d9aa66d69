/*
 * Shows one team's manager profile and turns the person's choices into changes of the live
 * records, leaving storage to the settings functions. Showing the window runs Activate, which
 * takes the team from the working set, fills the lists and copies the record into the controls.
 * The lineup rules live in the controls until a save collects them, while tendencies, roster
 * wishes and the usage preference go straight into the record when chosen. The flag loading_
 * blocks saving while controls and record disagree, so it must be set around any refill. The
 * commands expect the shown team's players in working slot 1.
 */
#include "manager/settings/manager_window.h"
#include "league/exchange/import_coaches_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/scroll_content_qt.h"
#include "manager/default_manager.h"
#include "manager/settings/manager_export.h"
#include "manager/settings/manager_lists.h"
#include "manager/settings/rename_lineups_window.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/team/depth/position_depth.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
// Team names are stored as Windows-1252 bytes with padding, so they are trimmed and converted
// before Qt sees them. A number that is no team gives an empty text.
QString City(Program& p, int team) {
  if (!IsTeamNumber(team)) return QString();
  return Text(Cp1252ToUtf8(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)));
}
// Only a clear Yes counts here; a prompt that ends in another way is a refusal.
bool YesNo(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}
// The opposite reading of an unclear answer: anything but No goes ahead. Swapping this with YesNo
// changes what happens when a question is dismissed without an answer.
bool NotNo(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::No;
}

}  // namespace

// The window is the parent, so Qt deletes the list with it; a layout may give it a new parent
// later.
QComboBox* ManagerWindow::NewList(const QString& name, const QStringList& items) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  box->addItems(items);
  return box;
}

// Only builds and connects the controls; no team data is read until the window is shown. Widgets
// and layouts belong to their Qt parents and need no delete. The program is kept by reference and
// must outlive the window.
ManagerWindow::ManagerWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTMANAGERform");
  setWindowTitle("Manager");
  setModal(true);

  auto* offense = new QGroupBox("Offense", this);
  auto* defense = new QGroupBox("Defense", this);
  auto* offenseGrid = new QGridLayout(offense);
  auto* defenseGrid = new QGridLayout(defense);
  for (int i = 1; i <= 20; ++i) {
    QStringList items;
    for (const std::string& s : InningScale(i) ? InningScaleItems() : FrequencyScale()) items << Text(s);
    QComboBox* list = NewList(QString("OffenseList%1").arg(i), items);
    tendencies_[i] = list;
    QGridLayout* grid = i <= 10 ? offenseGrid : defenseGrid;
    // Each group has ten rows, so tendency 11 starts again at row 0 of the defense group and
    // tendency 20 lands in row 9.
    const int row = (i - 1) % 10;
    grid->addWidget(new QLabel(TendencyCaption(i), this), row, 0);
    grid->addWidget(list, row, 1);
    // The signal `activated` comes only from a choice by the person, not from setCurrentIndex, so
    // filling the lists from a record does not run this handler. The index is stored as the
    // tendency value.
    connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, i](int index) {
      SaveManagerSettings();
      Record().ManagerTendencies[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::max(0, index));
    });
  }

  auto* rules = new QGroupBox("Lineups", this);
  auto* rulesGrid = new QGridLayout(rules);
  nextLeft_ = NewList("NextVsLeftList", {});
  nextRight_ = NewList("NextVsRightList", {});
  strict_ = new QCheckBox(
      "Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).", rules);
  strict_->setObjectName("StrictLineupCheck");
  pace_ = new QCheckBox("Occasionally Sub For Players On Pace To Exceed Real Life Usage.", rules);
  pace_->setObjectName("PaceToExceedRealLIfeUsageCheck");
  tired_ = new QCheckBox("Sub For Tired Catchers And Other Players Requiring Rest Days.", rules);
  tired_->setObjectName("SubForTiredCatchersCheck");
  rotate_ = new QCheckBox("Advance Next Lineup After Each Game", rules);
  rotate_->setObjectName("RotateNextLineupCheck");
  computerGm_ = new QCheckBox("Allow Computer GM To Make Roster Changes (Subject to league rules).", rules);
  computerGm_->setObjectName("ComputerGMCheck");
  QStringList neverSub{"---------------"};
  // The index is the stored value: 3 stands for 150 PA and 19, the last, for 950. Index 0, the
  // dashes, means no limit.
  for (int n = 1; n <= 19; ++n) neverSub << QString("%1 PA").arg(n * 50);
  neverSub_ = NewList("NeverSubForList", neverSub);
  QStringList minimum{"1 Player Available"};
  // The index is one below the stored number here: entry 0 is 1 player and entry 8 is 9 players.
  for (int n = 2; n <= 9; ++n) minimum << QString("%1 Players Available").arg(n);
  minimum_ = NewList("MinimumNumberOfPlayersList", minimum);
  usage_ = NewList("PlayerUsagePreferenceList", {"Real Life Usage", "Player Quality!"});
  dailyLineups_ = new QLabel("League Uses Daily Lineups When Available", rules);
  int r = 0;
  rulesGrid->addWidget(new QLabel("Next Lineup Vs Left", rules), r, 0);
  rulesGrid->addWidget(nextLeft_, r++, 1);
  rulesGrid->addWidget(new QLabel("Next Lineup Vs Right", rules), r, 0);
  rulesGrid->addWidget(nextRight_, r++, 1);
  for (QWidget* w : std::initializer_list<QWidget*>{strict_, pace_, tired_, rotate_, computerGm_, dailyLineups_})
    rulesGrid->addWidget(w, r++, 0, 1, 2);
  rulesGrid->addWidget(new QLabel("Never Sub For Players Whose Real Life PA Exceeds:", rules), r, 0);
  rulesGrid->addWidget(neverSub_, r++, 1);
  rulesGrid->addWidget(new QLabel("Only Use A Pre-Set Lineup With A Minimum:", rules), r, 0);
  rulesGrid->addWidget(minimum_, r++, 1);
  rulesGrid->addWidget(new QLabel("Player Usage Preference", rules), r, 0);
  rulesGrid->addWidget(usage_, r++, 1);
  // Unlike `activated`, `toggled` also fires when the program changes the box, so loading a record
  // with strict lineups greys out the three dependent controls as well. The two substitution boxes
  // are cleared, but the plate-appearance list keeps its choice, which is still collected by a
  // save. Switching strict off enables the controls without ticking the boxes again.
  connect(strict_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) {
      pace_->setChecked(false);
      tired_->setChecked(false);
    }
    pace_->setEnabled(!on);
    tired_->setEnabled(!on);
    neverSub_->setEnabled(!on);
  });
  connect(usage_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { UsagePreferenceChosen(i); });

  auto* wishes = new QGroupBox("Computer GM Roster Preferences", this);
  auto* wishGrid = new QGridLayout(wishes);
  for (int k = 1; k <= 5; ++k) {
    // "No Pref" stands at index 0, so the index is the wished number of players and 0 means no
    // wish.
    QStringList items{"No Pref"};
    for (int n = 1; n <= RosterWishTop(k); ++n) items << QString::number(n);
    roster_[k] = NewList(QString("RosterPrefList%1").arg(k), items);
    wishGrid->addWidget(new QLabel(RosterWishLabel(k), wishes), k - 1, 0);
    wishGrid->addWidget(roster_[k], k - 1, 1);
    connect(roster_[k], QOverload<int>::of(&QComboBox::activated), this, [this, k](int index) {
      ManagerRecord& m = Record();
      // The unused first entry lets the wish number 1 to 5 pick its field directly; the order must
      // match RosterWishLabel. The value goes into the record in memory, and the next save writes
      // it.
      std::uint8_t* fields[] = {nullptr, &m.RosterPrefPitchers, &m.RosterPrefStarters, &m.RosterPrefCatchers,
                                &m.RosterPrefInfielders, &m.RosterPrefOutfielders};
      *fields[k] = static_cast<std::uint8_t>(std::max(0, index));
    });
  }

  auto* oneTime = new QGroupBox(this);
  auto* oneGrid = new QGridLayout(oneTime);
  oneGrid->addWidget(new QLabel("One time settings for all players. Not a team setting.", oneTime), 0, 0, 1, 2);
  const QString dashes = Text(DashLine());
  // The dashes take index 0, so the index equals the number of runs.
  QStringList runs{dashes};
  for (int n = 1; n <= 10; ++n) runs << Text(RunsText(n));
  pullStarter_ = NewList("PullStarterList", runs);
  pullReliever_ = NewList("PullRelieverList", runs);
  pullTired_ = NewList("PullWhenTiredList", {dashes, "Always Pull When Tired"});
  // Two entries stand before the pitch counts: 0 changes nothing and 1 clears. A count is
  // therefore found at index minus 2: starter index 4 is EpcChoices(false)[2], 60 pitches. Code
  // that reads these lists relies on this offset.
  auto epcItems = [&](bool relievers) {
    QStringList items{dashes, "Clear Permanent Settings"};
    for (int n : EpcChoices(relievers)) items << QString("%1 pitches").arg(n);
    return items;
  };
  starterEpc_ = NewList("StarterEpcList", epcItems(false));
  relieverEpc_ = NewList("RelieverEpcList", epcItems(true));
  const std::pair<const char*, QComboBox*> rows[] = {{"Pull Starters After Allowing", pullStarter_},
                                                     {"Pull Relievers After Allowing", pullReliever_},
                                                     {"Pull When Tired", pullTired_},
                                                     {"Starter EPC", starterEpc_},
                                                     {"Reliever EPC", relieverEpc_}};
  int row = 1;
  for (const auto& [caption, list] : rows) {
    oneGrid->addWidget(new QLabel(caption, oneTime), row, 0);
    oneGrid->addWidget(list, row++, 1);
    // A plain pointer is copied for the lambda because a structured binding cannot be captured
    // before C++20.
    QComboBox* l = list;
    connect(l, QOverload<int>::of(&QComboBox::activated), this, [this, l](int index) { OneTimeListChosen(l, index); });
  }

  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  // The list is sorted by city, so its index says nothing about the team; the team number travels
  // as the item's data.
  connect(teamList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { ChooseTeam(teamList_->itemData(index).toInt()); });

  auto button = [&](const char* name, const char* text, void (ManagerWindow::*slot)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("Command1", "&Ok", &ManagerWindow::OkCommand));
  buttons->addWidget(button("ComputerCommand", "Computer ", &ManagerWindow::ComputerCommand));
  buttons->addWidget(button("ResetDepthAndLineupsCommand", "Reset Depth and Lineups",
                            &ManagerWindow::ResetDepthAndLineupsCommand));
  buttons->addWidget(button("AboutGeneralManagerCommand", "General Manager Info",
                            &ManagerWindow::AboutGeneralManagerCommand));
  auto* rename = new QPushButton("Rename Lineups", this);
  rename->setObjectName("RenameLineupsCommand");
  connect(rename, &QPushButton::clicked, this, [this] { OpenRenameLineupsWindow(p_, this); });
  buttons->addWidget(rename);
  buttons->addWidget(button("Command2", "Set All Teams To Above Settings", &ManagerWindow::SetAllTeamsCommand));

  auto* menuBar = new QMenuBar(this);
  tools_ = menuBar->addMenu("Tools");
  tools_->setObjectName("ToolsMenu");
  QAction* exportAction = tools_->addAction("Export Manager");
  exportAction->setObjectName("ExportManagerMenu");
  connect(exportAction, &QAction::triggered, this, [this] { ExportManagerCommand(); });
  QAction* importAction = tools_->addAction("Import Manager");
  importAction->setObjectName("ImportManagerMenu");
  connect(importAction, &QAction::triggered, this, [this] { ImportManagerCommand(); });

  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName("Grid");
  grid_->setHorizontalHeaderLabels({"Pitcher", "Lineup Choice"});
  // Cells are read-only; a double click on a row opens the lineup choice instead of an editor.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->setMinimumHeight(140);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { PitcherRowChosen(row); });
  chooseFrame_ = new QGroupBox(this);
  chooseFrame_->setObjectName("ChooseLineupAgainstFrame");
  auto* frameLayout = new QGridLayout(chooseFrame_);
  chooseList_ = new QListWidget(chooseFrame_);
  chooseList_->setObjectName("ChooseLineupList");
  auto* x = new QPushButton("X", chooseFrame_);
  x->setObjectName("XLabel");
  frameLayout->addWidget(x, 0, 1);
  frameLayout->addWidget(chooseList_, 1, 0, 1, 2);
  // X closes the choice frame without changing the pitcher's stored lineup.
  connect(x, &QPushButton::clicked, chooseFrame_, &QWidget::hide);
  connect(chooseList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { LineupChosen(chooseList_->row(item)); });
  chooseFrame_->hide();
  auto* pitcherBox = new QVBoxLayout;
  pitcherBox->addWidget(grid_);
  auto* clear = new QPushButton("Clear Selections", this);
  clear->setObjectName("ClearSelectionsCommand");
  connect(clear, &QPushButton::clicked, this, [this] { ClearSelectionsCommand(); });
  pitcherBox->addWidget(clear);
  pitcherBox->addWidget(chooseFrame_);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Team", this));
  top->addWidget(teamList_, 1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(offense);
  lists->addWidget(defense);
  auto* lower = new QHBoxLayout;
  lower->addWidget(rules, 2);
  auto* right = new QVBoxLayout;
  right->addWidget(wishes);
  right->addWidget(oneTime);
  lower->addLayout(right, 1);
  lower->addLayout(pitcherBox, 1);
  // The settings scroll where the screen is smaller than they are.
  auto* layout = new QVBoxLayout(ScrollingContent(*this, "ManagerScroll"));
  layout->setMenuBar(menuBar);
  layout->addLayout(top);
  layout->addLayout(lists);
  layout->addLayout(lower);
  layout->addLayout(buttons);
}

// Returns the live record, not a copy, so an assignment through it takes effect in memory at once.
// Without a valid team it falls back to entry 0, which lets the fill functions run without a check
// of their own.
ManagerRecord& ManagerWindow::Record() {
  return p_.directory->ManagerTable.at(static_cast<std::size_t>(IsTeamNumber(team_) ? team_ : 0));
}

// The window object is reused between openings, so its contents are refreshed at each show, before
// the base class handles the event.
void ManagerWindow::showEvent(QShowEvent* e) {
  Activate();
  QDialog::showEvent(e);
}

// Closing saves nothing; it only asks first. OkCommand uses hide(), which sends no close event, so
// that way out does not ask.
void ManagerWindow::closeEvent(QCloseEvent* e) {
  if (!YesNo(p_, "Exit Manager Screen?", "Exit Manager Screen?")) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void ManagerWindow::FillTeamList() {
  std::vector<std::pair<QString, int>> teams;
  for (int team : TeamsInUse(p_)) teams.emplace_back(City(p_, team), team);
  // The stable sort keeps teams of one city in the order TeamsInUse gave them.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  teamList_->clear();
  for (const auto& [city, team] : teams) teamList_->addItem(city, team);
  // When the team is not in use, findData gives -1 and the list shows no selection.
  teamList_->setCurrentIndex(teamList_->findData(team_));
}

// Callers must have loading_ set: clear() leaves the lists without a selection, and a save at that
// moment would store lineups 1 and 6. The team must also be in slot 1 already, since the numbers
// in brackets are counted from there.
void ManagerWindow::FillNextLineupLists(bool fixedLabels) {
  ManagerRecord& m = Record();
  PositionDepth depth = CountPositionDepth(p_, 1);
  const auto& names = p_.directory->ManagerPlanTable.at(static_cast<std::size_t>(IsTeamNumber(team_) ? team_ : 0))
                          .SavedLineupNames;
  auto label = [&](int k) {
    // Lineups 1 to 5 face left-handers and 6 to 10 right-handers, each numbered from 1: k = 7
    // gives (7 - 1) % 5 + 1 = 2, so "2 vs R".
    QString name = fixedLabels ? QString("%1 vs %2").arg((k - 1) % 5 + 1).arg(k <= 5 ? "L" : "R")
                               : Text(Cp1252ToUtf8(Trim(names[static_cast<std::size_t>(k)])));
    return name + " (" + QString::number(depth.LineupSpotsFilled[static_cast<std::size_t>(k)]) + ")";
  };
  nextLeft_->clear();
  nextRight_->clear();
  for (int k = 1; k <= 5; ++k) nextLeft_->addItem(label(k));
  for (int k = 6; k <= 10; ++k) nextRight_->addItem(label(k));
  // The stored number becomes a list position: 3 against left is index 2, and 8 against right is
  // also index 2, as that list starts at 6.
  nextLeft_->setCurrentIndex(std::clamp<int>(m.NextLineupVsLeft, 1, 5) - 1);
  nextRight_->setCurrentIndex(std::clamp<int>(m.NextLineupVsRight, 6, 10) - 6);
}

void ManagerWindow::Activate() {
  // DisplayZtManager begins with a save. Without this flag, the empty or outdated controls would
  // be written into the team about to be shown.
  loading_ = true;
  team_ = p_.working->CurrentTeam;
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  dailyLineups_->setVisible(p_.rules->LeagueRules.UseDailyLineups != 0);
  for (QComboBox* l : {pullStarter_, pullReliever_, pullTired_, starterEpc_, relieverEpc_}) l->setCurrentIndex(0);
  chooseFrame_->hide();
  DisplayOpposingPitchers();
  FillTeamList();
  if (IsTeamNumber(team_)) {
    // The records are read again from the file, so what is shown is the stored state and not
    // leftovers in memory.
    ReadManagerRecords(p_, team_);
    // Called for the repairs it makes in the record; the returned choices are not needed, as
    // DisplayZtManager asks for them again.
    ChoicesOf(Record());
    setWindowTitle(City(p_, team_) + " Manager Preferences");
  }
  FillNextLineupLists(false);
  keptUsagePreference_ = Record().PlayerUsagePreference;
  DisplayZtManager();
  loading_ = false;
}

// Saves what the controls hold, then shows the record. A caller that has changed the record, or
// the team, behind the controls must set loading_ first, which makes that save do nothing.
void ManagerWindow::DisplayZtManager() {
  SaveManagerSettings();
  // The earlier state of the flag is restored instead of false, because callers may still be in
  // the middle of their own loading.
  const bool wasLoading = loading_;
  loading_ = true;
  ManagerRecord& m = Record();
  ManagerChoices c = ChoicesOf(m);
  RepairShownProfile(m);
  usage_->setCurrentIndex(m.PlayerUsagePreference);
  for (int i = 1; i <= 20; ++i) tendencies_[i]->setCurrentIndex(m.ManagerTendencies[static_cast<std::size_t>(i)]);
  // This must come first: its toggle handler enables or disables the pace and tired boxes, and the
  // next two steps look at that state. With strict on, both stay cleared whatever the record says.
  strict_->setChecked(c.NeverAlterPresetLineups == 1);
  if (c.SubForUsagePace <= 1 && pace_->isEnabled()) pace_->setChecked(c.SubForUsagePace == 1);
  if (tired_->isEnabled()) tired_->setChecked(c.SubForTiredPlayers == 1);
  rotate_->setChecked(c.AdvanceNextLineup == 1);
  computerGm_->setChecked(c.ComputerGMAllowed == 1);
  // The league rule only decides whether the box can be changed; the team's own setting stays
  // visible.
  computerGm_->setEnabled(p_.rules->LeagueRules.ComputerGmRosterChanges != 0);
  neverSub_->setCurrentIndex(std::clamp(c.NeverSubAbovePa, 0, 19));
  minimum_->setCurrentIndex(std::clamp(c.MinimumPresetLineupPlayers, 1, 9) - 1);
  const std::uint8_t wishes[] = {0, m.RosterPrefPitchers, m.RosterPrefStarters, m.RosterPrefCatchers,
                                 m.RosterPrefInfielders, m.RosterPrefOutfielders};
  // A stored wish above the list's end is shown as its last entry: 9 catchers appear as 5. The
  // record keeps its number.
  for (int k = 1; k <= 5; ++k) roster_[k]->setCurrentIndex(std::min<int>(wishes[k], RosterWishTop(k)));
  // No clamp is needed, because ChoicesOf has already brought both numbers into 1 to 5 and 6 to
  // 10.
  nextLeft_->setCurrentIndex(c.NextLineupVsLeft - 1);
  nextRight_->setCurrentIndex(c.NextLineupVsRight - 6);
  loading_ = wasLoading;
}

// Reads the controls back with the offsets DisplayZtManager used: index 2 gives lineup 3 against
// left and 8 against right. A list without a selection has index -1, which max turns into the
// first entry.
ManagerChoices ManagerWindow::CurrentChoices() const {
  ManagerChoices c;
  c.NextLineupVsLeft = std::max(0, nextLeft_->currentIndex()) + 1;
  c.NextLineupVsRight = std::max(0, nextRight_->currentIndex()) + 6;
  c.NeverAlterPresetLineups = strict_->isChecked();
  c.SubForUsagePace = pace_->isChecked();
  c.SubForTiredPlayers = tired_->isChecked();
  c.AdvanceNextLineup = rotate_->isChecked();
  c.NeverSubAbovePa = std::max(0, neverSub_->currentIndex());
  c.ComputerGMAllowed = computerGm_->isChecked();
  c.MinimumPresetLineupPlayers = std::max(0, minimum_->currentIndex()) + 1;
  return c;
}

// False means either that saving was blocked, with no message, or that a write failed, after a
// message. The `bb::` in the call is needed, as the member of the same name would otherwise hide
// the free function.
bool ManagerWindow::SaveManagerSettings() {
  if (loading_ || !IsTeamNumber(team_)) return false;
  std::string error;
  // The roster screen, which keeps its own team, is not built yet: the team is saved here.
  if (bb::SaveManagerSettings(p_, team_, CurrentChoices(), true, error)) return true;
  p_.Prompt().Message("The manager settings could not be saved: " + error, "Manager", PromptButtons::Ok,
                      PromptIcon::Critical);
  return false;
}

void ManagerWindow::ChooseTeam(int team) {
  if (!IsTeamNumber(team) || team == team_) return;
  std::string error;
  loading_ = true;
  // The controls still show the old team here, so its choices are collected and saved under the
  // old number; team_ changes only afterwards. Reversing the two would store one team's rules in
  // the other's record.
  SwitchManagerTeam(p_, team_, CurrentChoices(), team, true, error);
  team_ = team;
  setWindowTitle(City(p_, team_) + " Manager Preferences");
  FillNextLineupLists(true);
  DisplayOpposingPitchers();
  keptUsagePreference_ = Record().PlayerUsagePreference;
  DisplayZtManager();
  teamList_->setCurrentIndex(teamList_->findData(team_));
  loading_ = false;
  // A failure is reported only after the new team is fully shown, because the switch has happened
  // all the same.
  if (!error.empty())
    p_.Prompt().Message("The manager settings could not be saved: " + error, "Manager", PromptButtons::Ok,
                        PromptIcon::Critical);
}

void ManagerWindow::OkCommand() {
  chooseFrame_->hide();
  // The window stays open when the save fails, so the choices are not lost. Hiding a modal dialog
  // also ends its exec().
  if (SaveManagerSettings()) hide();
}

void ManagerWindow::ComputerCommand() {
  if (!YesNo(p_, "Computer Generate Preferences?", "Computer Generate Preferences?")) return;
  ClearOpposingPitcherChoices(p_.directory->ManagerPlanTable.at(static_cast<std::size_t>(team_)));
  p_.working->CurrentTeam = team_;
  SetDefaultManagerTendencies(p_, team_);
  SetDefaultManagerEra(p_, team_);
  // The new tendencies sit in the record and are not among the collected choices, so this save
  // does not put the old list positions over them. The display that follows brings them into the
  // lists.
  SaveManagerSettings();
  DisplayZtManager();
  DisplayOpposingPitchers();
}

void ManagerWindow::ResetDepthAndLineupsCommand() {
  if (!NotNo(p_, "Reset depth charts and saved lineups?", "Reset depth charts and lineups?")) return;
  WorkingSet& w = *p_.working;
  // Team and slot are set first because the working set is shared with other screens and may point
  // elsewhere; the resets that follow work on slot 1.
  w.CurrentTeam = team_;
  w.TeamSlot = 1;
  SetDefaultDepthChart(p_, 1);
  SetDefaultPitcherRoles(p_, 1);
  SetDefaultPinchHitterOrder(p_, 1);
  CreateDefaultLineups(p_, 1);
}

void ManagerWindow::AboutGeneralManagerCommand() {
  p_.Prompt().Message(
      "When selected, the computer general manager will activate and deactivate players throughout the season "
      "based on the team general manager settings. However, even when turned off the computer GM will "
      "deactivate\\activate players in order to comply with league roster rules.\r\n\r\nTurn on a teams general "
      "manager and set team roster composition settings via the roster screen manager menu. Upper right corner of "
      "this screen.",
      "Computer General Manager");
}

// The preference is stored before the questions, so the depth charts and lineups built afterwards
// can follow it. Each question stands alone: the person may renew the charts and keep the lineups,
// or the reverse.
void ManagerWindow::UsagePreferenceChosen(int index) {
  Record().PlayerUsagePreference = static_cast<std::uint8_t>(std::max(0, index));
  // Choosing the same entry again asks nothing.
  if (index == keptUsagePreference_) return;
  WorkingSet& w = *p_.working;
  w.CurrentTeam = team_;
  w.TeamSlot = 1;
  if (NotNo(p_, "Reset depth charts to reflect new player usage preference?", "Reset depth charts?")) {
    SetDefaultDepthChart(p_, 1);
    SetDefaultPitcherRoles(p_, 1);
    SetDefaultPinchHitterOrder(p_, 1);
  }
  if (NotNo(p_, "Create new saved lineups to reflect new player usage preference?", "Reset saved lineups?"))
    CreateDefaultLineups(p_, 1);
  // Remembered even when both answers were No, so the same preference does not raise the questions
  // again.
  keptUsagePreference_ = index;
}

// Applies one setting to the loaded team's pitchers as soon as it is chosen and confirmed. Only
// the list that was used fills its field; the others stay at "no change". The players are changed
// in slot 1, and a later save of the team writes them.
void ManagerWindow::OneTimeListChosen(QComboBox* list, int index) {
  if (index <= 0) return;
  const std::string item = list->itemText(index).toStdString();
  PitcherSettings s;
  std::string question;
  bool reset = true, message = true;
  if (list == pullTired_) {
    question = "Set all pitchers to always pull when tired?";
    s.PullWhenTired = true;
  } else if (list == pullReliever_) {
    question = "Set all relievers to pull after allowing " + item + "?";
    // The index is the number of runs, as the dashes take position 0.
    s.PullReliever = index;
  } else if (list == pullStarter_) {
    question = "Set all starters to pull after allowing " + item + "?";
    s.PullStarter = index;
  } else {
    const bool relievers = list == relieverEpc_;
    if (index == 1) {
      question = "Clear All Permanent EPC Settings?";
      (relievers ? s.RelieverEpc : s.StarterEpc) = 0;
      // Clearing through the relievers' list shows no closing message and leaves the list on its
      // clear entry, where SetAllTeamsCommand reads it as a clear.
      reset = message = !relievers;
    } else {
      // Undoes the two leading entries: reliever index 6 is position 4 of 10, 15, 20, 25, 30, so
      // 30 pitches.
      const int pitches = EpcChoices(relievers)[static_cast<std::size_t>(index - 2)];
      question = std::string(relievers ? "Set All Relief Pitcher EPC's to" : "Set All Starting Pitcher EPC's to") +
                 " " + std::to_string(pitches) + " Pitches?";
      (relievers ? s.RelieverEpc : s.StarterEpc) = pitches;
    }
  }
  if (YesNo(p_, question, question)) {
    ApplyPitcherSettingsToSlot(p_, 1, team_, s, StarterTest::HalfOrMore);
    if (message) p_.Prompt().Message("All Pitchers Have Been Updated!", "Pitchers Updated!");
  }
  // Going back to the dashes happens after a No as well, so the list does not show a setting that
  // was not applied.
  if (reset) list->setCurrentIndex(0);
}

void ManagerWindow::SetAllTeamsCommand() {
  if (IsTeamNumber(team_)) SaveManagerSettings();
  const std::string question = "Use " + City(p_, team_).toStdString() + " manager for all teams?";
  if (!YesNo(p_, question, question)) return;
  // The dashes must become -1 and not 0, since 0 would clear the pull setting of all pitchers.
  auto pick = [](const QComboBox* l) { return l->currentIndex() > 0 ? l->currentIndex() : -1; };
  PitcherSettings s;
  s.PullStarter = pick(pullStarter_);
  s.PullReliever = pick(pullReliever_);
  s.PullWhenTired = pullTired_->currentIndex() > 0;
  // Three cases: the dashes give -1 for no change, entry 1 gives 0 for a clear, and the rest give
  // the count at index minus 2, so starter index 2 is 50.
  auto epc = [](const QComboBox* l, bool relievers) {
    int i = l->currentIndex();
    return i <= 0 ? -1 : i == 1 ? 0 : EpcChoices(relievers)[static_cast<std::size_t>(i - 2)];
  };
  s.StarterEpc = epc(starterEpc_, false);
  s.RelieverEpc = epc(relieverEpc_, true);
  setCursor(Qt::WaitCursor);
  SetAllTeamsResult r = SetAllTeamsToManager(p_, team_, CurrentChoices(), s);
  unsetCursor();
  // Both kinds of failure are shown together: an error that stopped the work, and the teams whose
  // records could not be written while the others were.
  if (!r.error.empty() || !r.failedTeams.empty()) {
    std::string text = "Not every team could be given this manager.";
    if (!r.error.empty()) text += "\r\n" + r.error;
    for (int team : r.failedTeams) text += "\r\n" + std::to_string(team) + " " + City(p_, team).toStdString();
    p_.Prompt().Message(text, "Manager", PromptButtons::Ok, PromptIcon::Warning);
  }
  p_.working->CurrentTeam = team_;
  // The flag suppresses the save inside the display, so the source record, just read back from its
  // file, is shown as it stands.
  loading_ = true;
  DisplayZtManager();
  loading_ = false;
}

// The import window works on CurrentTeam; what it brings in is shown afterwards.
void ManagerWindow::ImportManagerCommand() {
  if (!IsTeamNumber(team_)) return;
  p_.working->CurrentTeam = team_;
  ShowImportCoachesWindow(p_, this);
  // Without the flag, the display would first save the old controls over the manager just
  // imported.
  loading_ = true;
  DisplayZtManager();
  loading_ = false;
}

void ManagerWindow::ExportManagerCommand() {
  FileChoice choice;
  choice.title = "Export Manager";
  choice.folderOnly = true;
  choice.folder = p_.folders.ActiveLeagueFolder.string();
  std::optional<std::string> folder = p_.Prompt().ChooseFile(choice);
  if (!folder) {
    p_.Prompt().Message("Export Canceled!", "Export Canceled!");
    return;
  }
  ManagerFileResult r = ExportManager(p_, team_, 1, *folder, ComputerDateText());
  // Keeping an existing file was the person's own answer, so no message follows.
  if (r.declined) return;
  if (r.ok)
    p_.Prompt().Message(ManagerSavedMessage(r), "Saved!");
  else
    p_.Prompt().Message("The manager could not be exported: " + r.error, "Export Manager", PromptButtons::Ok,
                        PromptIcon::Critical);
}

void ManagerWindow::DisplayOpposingPitchers() {
  // Row n of the grid is entry n of this list. PitcherRowChosen depends on that, so the two must
  // be refilled together and the grid must not be sorted by itself.
  pitchers_ = ListOpposingPitchers(p_, team_);
  grid_->setRowCount(static_cast<int>(pitchers_.size()));
  for (int row = 0; row < static_cast<int>(pitchers_.size()); ++row) {
    const OpposingPitcherRow& r = pitchers_[static_cast<std::size_t>(row)];
    // The table takes ownership of each item and deletes the one it replaces.
    grid_->setItem(row, 0, new QTableWidgetItem(Text(r.pitcher)));
    grid_->setItem(row, 1, new QTableWidgetItem(Text(r.choice)));
  }
}

void ManagerWindow::PitcherRowChosen(int row) {
  if (row < 0 || row >= static_cast<int>(pitchers_.size())) return;
  // The record number is kept, not the row, because the choice is made later in another list.
  chosenPitcher_ = pitchers_[static_cast<std::size_t>(row)].recordNumber;
  chooseFrame_->setTitle("Choose Lineup Against: " + Text(pitchers_[static_cast<std::size_t>(row)].pitcher));
  chooseList_->clear();
  // "No Preference" at 0 puts the saved lineups at 1 to 10, so the chosen position can be passed
  // on unchanged as the lineup number.
  chooseList_->addItem("No Preference");
  const auto& names = p_.directory->ManagerPlanTable.at(static_cast<std::size_t>(team_)).SavedLineupNames;
  for (int k = 1; k <= 10; ++k) chooseList_->addItem(Text(Cp1252ToUtf8(Trim(names[static_cast<std::size_t>(k)]))));
  chooseFrame_->show();
}

// Does nothing without a team, a chosen pitcher or a valid row. When the choice finds no room, the
// frame stays open for another try; otherwise the grid is read again to show it.
void ManagerWindow::LineupChosen(int index) {
  if (!IsTeamNumber(team_) || chosenPitcher_ == 0 || index < 0) return;
  if (!ChooseLineupAgainst(p_.directory->ManagerPlanTable.at(static_cast<std::size_t>(team_)), chosenPitcher_, index)) {
    p_.Prompt().Message("Pitcher List Is Full!", "Pitcher List Is Full!");
    return;
  }
  chooseFrame_->hide();
  DisplayOpposingPitchers();
}

void ManagerWindow::ClearSelectionsCommand() {
  if (!YesNo(p_, "Clear all lineup selections?", "Clear all lineup selections?")) return;
  ClearOpposingPitcherChoices(p_.directory->ManagerPlanTable.at(static_cast<std::size_t>(team_)));
  DisplayOpposingPitchers();
}

void OpenManagerWindow(Program& p, QWidget* parent) {
  // Looks only among the parent's direct children, so each parent has its own window, which is
  // created once and then reused.
  ManagerWindow* window = parent ? parent->findChild<ManagerWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new ManagerWindow(p, parent);
  window->exec();
  // A window without a parent has no owner and could not be found again, so it is deleted after
  // exec() returns; otherwise the parent deletes it.
  if (!parent) delete window;
}

}  // namespace bb
