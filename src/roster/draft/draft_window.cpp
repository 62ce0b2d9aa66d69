/*
 * Builds and runs the modal draft screen: the filtered free agent list, the clock, the draft's
 * settings and a team snapshot. Settings live in the rules' draft log, while the drafting team and
 * the selected player live in the working set's DraftPool, which child windows and draft commands
 * share. A window is constructed, then filled by Activate, then run with exec. Filter changes go
 * through Redraw, which fills list_ from the Screen() values and hands it to ShowGrids. Draft
 * commands advance flow_ and the pool, and ShowRun puts their outcome on the clock.
 */
#include "roster/draft/draft_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/numbers/leading_number.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "reports/csv_window.h"
#include "platform/desktop/colour_qt.h"
#include "platform/desktop/prompt.h"
#include "records/player/player_satellites.h"
#include "roster/draft/computer_draft.h"
#include "roster/draft/draft_dialog_qt.h"
#include "roster/draft/draft_eligibility_window.h"
#include "roster/draft/draft_order_window.h"
#include "roster/draft/draft_state.h"
#include "roster/draft/draft_teams.h"
#include "roster/draft/free_agent_cleanup.h"
#include "roster/draft/general_managers_window.h"
#include "roster/player_card_window.h"
#include "store/gameday/pitch_repertoire.h"
#include "store/league/league_records.h"
#include "store/team/salary_value.h"
#include "engine/ratings/rating_frame.h"
#include "game/text/report_output.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/save_failure.h"
#include "platform/widgets/window_exit_qt.h"

namespace bb {

namespace {

// An item's position is the value the draft log stores for most of these lists, so inserting or
// reordering items changes what saved filters mean. New items belong at the end.
QComboBox* FilterList(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  return box;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaximumWidth(width);
  return box;
}

// The program's texts are in code page 1252 and Qt's are Unicode. Screen() converts the other way
// for the search texts.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Keeps the list from being redrawn while a year is half typed: on the way to 1985, the values 1,
// 19 and 198 fall outside the range and only 1985 passes.
bool YearInRange(const QLineEdit* box) {
  const double v = LeadingNumber(box->text().toStdString());
  return v >= 1880 && v <= 2100;
}

}  // namespace

// Builds the widgets and wires them, but fills in no league data; that is Activate's work. The
// combo boxes use activated and the radio buttons clicked, which Qt sends for user actions only,
// so Activate can set them without storing anything back. The check boxes use toggled and the text
// boxes textChanged, which also fire on changes made by code; building_ holds those back.
DraftWindow::DraftWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDRAFT");
  setWindowTitle("Varnix! PC Baseball Draft");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);

  auto* menus = new QMenuBar(this);
  QMenu* player = menus->addMenu("&Player");
  player->setObjectName("PlayerMenu");
  QAction* draftMenu = player->addAction("Draft");
  draftMenu->setObjectName("DraftPlayerMenu");
  QAction* viewMenu = player->addAction("View");
  viewMenu->setObjectName("ViewPlayerMenu");
  QAction* del = player->addAction("Delete");
  del->setObjectName("DeletePlayerMenu");
  QMenu* tools = menus->addMenu("&Tools");
  tools->setObjectName("ToolsMenu");
  QAction* all = tools->addAction("Delete ALL Free Agents");
  all->setObjectName("DeleteAllMenu");
  QAction* partial = tools->addAction("Delete Partial Players");
  partial->setObjectName("DeletePartialMenu");
  QAction* eligibility = tools->addAction("Set Draft Eligibility");
  eligibility->setObjectName("EligibilityMenu");
  connect(draftMenu, &QAction::triggered, this, [this] {
    // The menu action itself stays enabled, so it follows the state of the Draft Player button.
    // Without this test the menu could draft when it is not the user's turn.
    if (!draft_->isEnabled()) {
      p_.Prompt().Beep();
      return;
    }
    DraftPlayerCommand();
  });
  connect(viewMenu, &QAction::triggered, this, [this] {
    if (view_->isEnabled()) ViewPlayerCommand();
  });
  connect(del, &QAction::triggered, this, [this] { DeleteCommand(); });
  connect(all, &QAction::triggered, this, [this] { DeleteAllCommand(); });
  connect(partial, &QAction::triggered, this, [this] { DeletePartialCommand(); });
  connect(eligibility, &QAction::triggered, this, [this] { EligibilityCommand(); });

  auto* filter = new QGroupBox("Filter", this);
  filter->setObjectName("FilterFrame");
  auto* f = new QGridLayout(filter);
  bats_ = FilterList(filter, "BatsList", {"Either", "Left", "Right", "Both"});
  throws_ = FilterList(filter, "ThrowsList", {"Either", "Left", "Right"});
  players_ = FilterList(filter, "PlayerList", FreeAgentPlayerListItems());
  battingMin_ = FilterList(filter, "BattingMin", {"None", "100", "200", "300", "400", "500", "600"});
  std::vector<std::string> innings = {"None"};
  // The steps are 25 innings, so the list index times 25 is the minimum: index 4 is "100" and
  // index 12 is "300". Index 0 is "None".
  for (int k = 1; k <= 12; ++k) innings.push_back(std::to_string(25 * k));
  pitchingMin_ = FilterList(filter, "PitchingMin", innings);
  display_ = FilterList(filter, "DisplayList", {"Batting", "Pitching", "General"});
  int column = 0;
  // Label and box share a column, and column moves on only after the box is placed. The six pairs
  // fill columns 0..5, which the check box row below spans.
  for (auto [label, box] : {std::pair{"Bats", bats_}, {"Throws", throws_}, {"Players", players_}, {"AB Min", battingMin_},
                            {"IP Min", pitchingMin_}, {"Display", display_}}) {
    f->addWidget(new QLabel(label, filter), 0, column);
    f->addWidget(box, 1, column++);
  }
  firstYear_ = TextBox(filter, "FirstYearText", 60);
  lastYear_ = TextBox(filter, "LastYearText", 60);
  search_ = TextBox(filter, "SearchText", 160);
  abbrev_ = TextBox(filter, "AbbrevText", 60);
  auto* years = new QHBoxLayout;
  years->addWidget(new QLabel("Year", filter));
  years->addWidget(firstYear_);
  years->addWidget(new QLabel("-", filter));
  years->addWidget(lastYear_);
  f->addLayout(years, 2, 0, 1, 2);
  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel("Name: Last,First", filter));
  name->addWidget(search_);
  f->addLayout(name, 2, 2, 1, 2);
  auto* team = new QHBoxLayout;
  team->addWidget(new QLabel("Original Team", filter));
  team->addWidget(abbrev_);
  f->addLayout(team, 2, 4, 1, 2);
  age_ = new QCheckBox("Age", filter);
  age_->setObjectName("AgeCheck");
  salary_ = new QCheckBox("Value", filter);
  salary_->setObjectName("SalaryCheck");
  originalTeam_ = new QCheckBox("Original Team", filter);
  originalTeam_->setObjectName("OriginalTeamCheck");
  combo_ = new QCheckBox("Combo Search", filter);
  combo_->setObjectName("ComboSearchCheck");
  auto* checks = new QHBoxLayout;
  for (QCheckBox* c : {age_, salary_, originalTeam_, combo_}) checks->addWidget(c);
  checks->addStretch();
  f->addLayout(checks, 3, 0, 1, 6);

  playerFrame_ = new QGroupBox("", this);
  playerFrame_->setObjectName("PlayerFrame");
  playerFrame_->setMinimumWidth(220);
  auto* pf = new QVBoxLayout(playerFrame_);
  batsLabel_ = new QLabel(playerFrame_);
  batsLabel_->setObjectName("BatsLabel");
  throwsLabel_ = new QLabel(playerFrame_);
  throwsLabel_->setObjectName("ThrowsLabel");
  ageLabel_ = new QLabel(playerFrame_);
  ageLabel_->setObjectName("AgeLabel");
  positionLabel_ = new QLabel(playerFrame_);
  positionLabel_->setObjectName("PositionLabel");
  for (QLabel* l : {batsLabel_, throwsLabel_, ageLabel_, positionLabel_}) pf->addWidget(l);
  pf->addStretch();
  view_ = DraftButton(playerFrame_, "&View Player", "Command4", [this] { ViewPlayerCommand(); });
  draft_ = DraftButton(playerFrame_, "&Draft Player", "DraftCommand", [this] { DraftPlayerCommand(); });
  auto* playerButtons = new QHBoxLayout;
  playerButtons->addWidget(view_);
  playerButtons->addWidget(draft_);
  pf->addLayout(playerButtons);

  headerModel_ = new TextGridModel(this);
  gridModel_ = new TextGridModel(this);
  // The column titles have a view of their own, so they stay in place while the list below scrolls
  // vertically.
  header_ = new QTableView(this);
  header_->setObjectName("HeaderGrid");
  grid_ = new QTableView(this);
  grid_->setObjectName("AgentGrid");
  header_->setModel(headerModel_);
  grid_->setModel(gridModel_);
  // The grids' small font lets the columns' widths hold their figures.
  QFont small = font();
  small.setPointSize(8);
  for (QTableView* v : {header_, grid_}) {
    v->setFont(small);
    v->setTextElideMode(Qt::ElideNone);
    v->horizontalHeader()->setVisible(false);
    v->verticalHeader()->setVisible(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setDefaultSectionSize(18);
  }
  header_->setFixedHeight(22);
  header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // keeps both grids' columns in line
  // The header's horizontal bar is hidden, so it takes its position from the list's bar. Without
  // this the titles would stand over the wrong columns after a sideways scroll.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& i) { HeaderClicked(i.column()); });
  // The first press of a double click arrives here before doubleClicked is sent, so the player is
  // already selected when ViewPlayerCommand runs.
  connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& i) { RowPressed(i.row()); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
    if (view_->isEnabled()) ViewPlayerCommand();
  });

  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("NotAllPlayersDisplayedLabel");
  QPushButton* refresh = DraftButton(this, "&Refresh", "RefreshCommand", [this] { RefreshCommand(); });
  QPushButton* csv = DraftButton(this, "CSV", "CsvCommand", [this] { CsvCommand(); });
  QPushButton* print = DraftButton(this, "&View/Print", "PrintCommand", [this] { ViewPrintCommand(); });
  QPushButton* exit = DraftButton(this, "Exit", "ExitCommand", [this] { ExitCommand(); });
  ExitsBy(*this, *exit);

  opening_ = new QCheckBox("Opening Screen", this);
  opening_->setObjectName("OpeningCheck");
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) { SetDraftOpeningScreen(p_, on); });

  // "On The Clock", with the draft's specifications inside it.
  auto* clock = new QGroupBox("On The Clock", this);
  clock->setObjectName("OnTheClockFrame");
  clock->setFixedWidth(320);
  auto* cl = new QVBoxLayout(clock);
  pickLabel_ = new QLabel("Pick", clock);
  pickLabel_->setObjectName("PickLabel");
  teamLabel_ = new QLabel(clock);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  // ShowClock sets the team's back colour in the label's palette; a plain label does not paint
  // that colour unless its background is filled.
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setMinimumHeight(28);
  QFont bold = teamLabel_->font();
  bold.setBold(true);
  bold.setPointSize(11);
  teamLabel_->setFont(bold);
  viewPicks_ = new QComboBox(clock);
  viewPicks_->setObjectName("ViewDraftPicksList");
  viewPicks_->setMinimumWidth(120);
  auto* picksRow = new QHBoxLayout;
  picksRow->addWidget(pickLabel_);
  picksRow->addStretch();
  picksRow->addWidget(new QLabel("View Picks>", clock));
  picksRow->addWidget(viewPicks_);
  cl->addLayout(picksRow);
  cl->addWidget(teamLabel_);
  auto* specs = new QGroupBox("Draft Specifications", clock);
  specs->setObjectName("DraftSpecificationsFrame");
  auto* sp = new QGridLayout(specs);
  teamList_ = new QComboBox(specs);
  teamList_->setObjectName("TeamList");
  sp->addWidget(new QLabel("Draft Team", specs), 0, 0);
  sp->addWidget(teamList_, 0, 1);
  const char* modes[2] = {"Manual Draft", "Round-By-Round"};
  auto* modeGroup = new QButtonGroup(specs);
  for (int i = 0; i < 2; ++i) {
    modeOptions_[i] = new QRadioButton(modes[i], specs);
    modeOptions_[i]->setObjectName(QString("DraftOption%1").arg(i + 1));
    modeGroup->addButton(modeOptions_[i]);
    sp->addWidget(modeOptions_[i], 1, i);
    // Options count from 1 as the draft log stores them: index 0 is stored as 1 for "Manual
    // Draft", index 1 as 2 for "Round-By-Round".
    connect(modeOptions_[i], &QRadioButton::clicked, this, [this, i] { DraftModeClicked(i + 1); });
  }
  auto* pause = new QGroupBox("Pause", specs);
  pause->setObjectName("PauseFrame");
  auto* pl = new QVBoxLayout(pause);
  const char* pauses[3] = {"After Each Pick", "After Each Round", "After Draft"};
  auto* pauseGroup = new QButtonGroup(pause);
  for (int i = 0; i < 3; ++i) {
    pauseOptions_[i] = new QRadioButton(pauses[i], pause);
    pauseOptions_[i]->setObjectName(QString("PauseOption%1").arg(i + 1));
    pauseGroup->addButton(pauseOptions_[i]);
    pl->addWidget(pauseOptions_[i]);
    // Index plus one is the number of the DraftPauseChoice value, so the order of the captions
    // must match that enum.
    connect(pauseOptions_[i], &QRadioButton::clicked, this, [this, i] { PauseClicked(i + 1); });
  }
  sp->addWidget(pause, 2, 0, 1, 2);
  continue_ = DraftButton(specs, "&Continue Draft", "ContinueCommand", [this] { ContinueCommand(); });
  sp->addWidget(continue_, 3, 0);
  sp->addWidget(DraftButton(specs, "&Computer Suggest", "Command5", [this] { ComputerSuggestCommand(); }), 3, 1);
  sp->addWidget(DraftButton(specs, "&General Managers", "Command3", [this] { GeneralManagersCommand(); }), 4, 0);
  sp->addWidget(DraftButton(specs, "Modify Draft &Order", "Command2", [this] { DraftOrderCommand(); }), 4, 1);
  cl->addWidget(specs);
  connect(teamList_, &QComboBox::activated, this, [this](int i) { DraftTeamChosen(i); });
  connect(viewPicks_, &QComboBox::activated, this, [this](int i) { ViewPicksChosen(i); });

  auto* snapshot = new QGroupBox("Team Snapshot", this);
  snapshot->setObjectName("TeamSnapshotFrame");
  snapshot->setFixedWidth(320);
  auto* sn = new QVBoxLayout(snapshot);
  viewTeam_ = new QComboBox(snapshot);
  viewTeam_->setObjectName("ViewTeamList");
  rosterList_ = new QListWidget(snapshot);
  rosterList_->setObjectName("RosterList");
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPointSize(8);
  rosterList_->setFont(fixed);
  sn->addWidget(viewTeam_);
  sn->addWidget(rosterList_, 1);
  connect(viewTeam_, &QComboBox::activated, this, [this](int i) { SnapshotTeamChosen(i); });

  auto* left = new QVBoxLayout;
  left->addWidget(clock);
  left->addWidget(snapshot, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(filter, 1);
  top->addWidget(playerFrame_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(countLabel_, 1);
  buttons->addWidget(opening_);
  for (QPushButton* b : {refresh, csv, print, exit}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addWidget(header_);
  right->setSpacing(4);
  right->addWidget(grid_, 1);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  resize(1270, 760);

  // The handlers below keep this reference for the life of the window, so p_.rules must not be
  // replaced while it is open. Loading the log again has to fill the same object.
  DraftStateRecord& state = p_.rules->DraftLog.State;
  connect(bats_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftBatsFilter, i); });
  connect(throws_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftThrowsFilter, i); });
  connect(players_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftPlayerFilter, i); });
  connect(battingMin_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftAtBatMinimum, i); });
  connect(pitchingMin_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftInningsMinimum, i); });
  connect(display_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftDisplayView, i); });
  // These texts are not stored in the draft log; Screen() reads them afresh at each drawing.
  for (QLineEdit* box : {search_, abbrev_}) connect(box, &QLineEdit::textChanged, this, [this] { Redraw(); });
  for (QLineEdit* box : {firstYear_, lastYear_})
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      if (YearInRange(box)) Redraw();
    });
  // Combo Search is not wired here. Its state is read by Screen() the next time the list is drawn
  // for another reason.
  for (QCheckBox* box : {age_, salary_, originalTeam_}) connect(box, &QCheckBox::toggled, this, [this] { Redraw(); });
}

// Gathers what the list functions need into a plain value, so they never touch widgets. Years go
// over as typed text, and names are converted to the code page of the records they are compared
// with. Visible is false while Activate is filling the controls.
FreeAgentScreen DraftWindow::Screen() const {
  FreeAgentScreen s;
  s.FirstYearText = firstYear_->text().toStdString();
  s.LastYearText = lastYear_->text().toStdString();
  s.SearchText = Utf8ToCp1252(search_->text().toStdString());
  s.AbbrevText = Utf8ToCp1252(abbrev_->text().toStdString());
  s.AgeCheck = age_->isChecked();
  s.SalaryCheck = salary_->isChecked();
  s.OriginalTeamCheck = originalTeam_->isChecked();
  s.ComboSearchCheck = combo_->isChecked();
  s.Visible = !building_;
  return s;
}

// Fills the controls from the league and the draft log, and must run after construction and before
// exec. The steps are ordered: the team lists come first, then the log, the settings read from it,
// the pool, and last the clock and the list.
void DraftWindow::Activate() {
  DraftPoolState& pool = p_.working->DraftPool;
  // Back from a child window with a player chosen, the screen stays as it was.
  if (pool.SelectedPlayerIndex > 0) return;
  // Setting the check boxes below sends toggled, which calls Redraw. While this flag is set Redraw
  // returns at once, so the list is drawn a single time, at the end, and not from half-set
  // filters.
  building_ = true;
  opening_->setChecked(DraftOpeningScreenChecked(p_));
  pickLabel_->clear();
  teamLabel_->clear();
  teams_ = DraftTeamList(p_);
  // The three lists are filled in the order of teams_, so an index in one of them is also an index
  // into teams_. The handlers rely on this to get from a choice to a team number.
  for (QComboBox* list : {teamList_, viewPicks_, viewTeam_}) {
    list->clear();
    for (int t : teams_) list->addItem(Shown(DraftTeamCity(p_, t)));
    // Qt selects the first item by itself when an empty list gets one. Without -1 the first city
    // would look chosen though no team was.
    list->setCurrentIndex(-1);
  }
  if (teams_.empty()) {
    building_ = false;
    return;
  }
  LoadDraftLog(p_);
  DraftStateRecord& s = p_.rules->DraftLog.State;
  const bool manual = ReadManualDraft(s);
  modeOptions_[manual ? 0 : 1]->setChecked(true);
  teamList_->setEnabled(manual);
  SetDraftButtons(manual);
  // A stored filter outside the list is held to its ends: a DraftBatsFilter of 9 with four items
  // selects index 3, "Both". Only the control is corrected, not the log.
  auto set = [](QComboBox* box, int index) { box->setCurrentIndex(std::clamp(index, 0, box->count() - 1)); };
  set(bats_, s.DraftBatsFilter);
  set(throws_, s.DraftThrowsFilter);
  set(players_, s.DraftPlayerFilter);
  set(battingMin_, s.DraftAtBatMinimum);
  set(pitchingMin_, s.DraftInningsMinimum);
  set(display_, std::min<int>(s.DraftDisplayView, 2));
  const FreeAgentScreen checks = FreeAgentChecksFromSettings(p_);
  age_->setChecked(checks.AgeCheck);
  salary_->setChecked(checks.SalaryCheck);
  originalTeam_->setChecked(checks.OriginalTeamCheck);
  // From here on the default is in the log in memory, and it reaches the file with the next save
  // of the draft log.
  if (s.DraftPause == 0) s.DraftPause = 3;
  // ReadDraftPause gives 1..3 whatever is stored, so the index stays within 0..2: a stored 3
  // checks button 2, "After Draft".
  pauseOptions_[static_cast<int>(ReadDraftPause(s)) - 1]->setChecked(true);
  // ExitCommand sets the mark to "N", so the next opening loads the pool again. A pool already
  // marked "Y", as when the main menu built it, is not loaded twice.
  if (pool.FreeAgentsLoaded != "Y") {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadAgents(p_);
    QApplication::restoreOverrideCursor();
  }
  // Cleared before the final Redraw, which would otherwise do nothing.
  building_ = false;
  if (pool.DraftingTeam == 0) ShowClock(NoTeamClock(true));
  if (!manual) {
    ShowClock(FindPickOnTheClock(p_, flow_));
  } else if (pool.DraftingTeam > 0) {
    // Finds the team's place in the list. setCurrentIndex does not send activated, so
    // DraftTeamChosen is called directly. A team no longer listed matches nothing and leaves the
    // list without a choice.
    for (std::size_t k = 0; k < teams_.size(); ++k) {
      if (teams_[k] != pool.DraftingTeam) continue;
      teamList_->setCurrentIndex(static_cast<int>(k));
      DraftTeamChosen(static_cast<int>(k));
    }
  }
  Redraw();
}

// Reads the radio button, not the log. DraftModeClicked and ExitCommand bring the log's DraftMode
// into line with it.
bool DraftWindow::Manual() const { return modeOptions_[0]->isChecked(); }

// Enables one button and disables the other, which is the resting state of each mode. In
// Round-By-Round, ShowRun enables Draft Player as well while a human is on the clock.
void DraftWindow::SetDraftButtons(bool draftEnabled) {
  draft_->setEnabled(draftEnabled);
  continue_->setEnabled(!draftEnabled);
}

// An empty PickLabel keeps the pick text already shown, while the team and its colours are
// replaced each time.
void DraftWindow::ShowClock(const DraftClock& c) {
  if (!c.PickLabel.empty()) pickLabel_->setText(Shown(c.PickLabel));
  teamLabel_->setText(Shown(c.TeamLabel));
  QPalette pal = teamLabel_->palette();
  pal.setColor(QPalette::WindowText, ToQColor(c.ForeColor));
  pal.setColor(QPalette::Window, ToQColor(c.BackColor));
  teamLabel_->setPalette(pal);
}

// Changes the log in memory only; the file follows at the next save. SelectManualDraft also calls
// this, because checking a radio button from code does not send clicked.
void DraftWindow::DraftModeClicked(int option) {
  p_.rules->DraftLog.State.DraftMode = static_cast<std::uint8_t>(option);
  const bool manual = option == 1;
  teamList_->setEnabled(manual);
  SetDraftButtons(manual);
  // A team already on the clock stays shown when the mode changes.
  if (p_.working->DraftPool.DraftingTeam == 0) ShowClock(NoTeamClock(manual));
}

void DraftWindow::PauseClicked(int option) { p_.rules->DraftLog.State.DraftPause = static_cast<std::uint8_t>(option); }

// Switches to manual mode whatever the log said, and shows the pool's drafting team as chosen. It
// needs the teams_ that Activate filled. With no drafting team nothing matches, and the list keeps
// the choice it has.
void DraftWindow::SelectManualDraft() {
  modeOptions_[0]->setChecked(true);
  DraftModeClicked(1);
  const int team = p_.working->DraftPool.DraftingTeam;
  for (std::size_t k = 0; k < teams_.size(); ++k) {
    if (teams_[k] != team) continue;
    teamList_->setCurrentIndex(static_cast<int>(k));
    DraftTeamChosen(static_cast<int>(k));
  }
}

void DraftWindow::DraftTeamChosen(int listIndex) {
  // A list without a choice reports -1, so both ends are checked before indexing teams_.
  if (listIndex < 0 || listIndex >= static_cast<int>(teams_.size())) return;
  const int team = teams_[static_cast<std::size_t>(listIndex)];
  ChooseManualDraftTeam(p_, team);
  ShowClock(TeamClock(p_, team, ""));
}

void DraftWindow::ClearPlayerFrame() {
  playerFrame_->setTitle("");
  for (QLabel* l : {batsLabel_, throwsLabel_, ageLabel_, positionLabel_}) l->clear();
}

// Shows where a run of picks ended. The pool's DraftingTeam decides: above 0 a team is waiting and
// its clock shows the current round; otherwise the clock shows no team and the last round.
void DraftWindow::ShowRun(const DraftRun& run) {
  const int team = p_.working->DraftPool.DraftingTeam;
  if (team > 0) {
    ShowClock(TeamClock(p_, team, "Round:" + std::to_string(flow_.CurrentDraftRound)));
  } else {
    DraftClock done = NoTeamClock(false);
    const int rounds = ReadRounds(p_.rules->DraftLog.State);
    // A draft of 25 rounds ends with "Round:25". With 0 rounds the label from NoTeamClock is left
    // as it is.
    if (rounds > 0) done.PickLabel = "Round:" + std::to_string(rounds);
    ShowClock(done);
  }
  // Both callers leave the button disabled in Round-By-Round mode, so this is what gives the user
  // the turn. For other stops it stays off.
  if (run.Stop == DraftStop::HumanOnTheClock) draft_->setEnabled(true);
  Redraw();
}

void DraftWindow::ContinueCommand() {
  // Off for the whole run; ShowRun turns it on again if the run stops at a human's pick.
  draft_->setEnabled(false);
  // Between picks only the clock is drawn again.
  const DraftRun run = ContinueDraft(p_, flow_, [this] {
    const int team = p_.working->DraftPool.DraftingTeam;
    if (team > 0) ShowClock(TeamClock(p_, team, "Round:" + std::to_string(flow_.CurrentDraftRound)));
    // The run has not yet returned to the event loop, so an ordinary update would wait. repaint()
    // draws at once and lets the user follow the picks.
    teamLabel_->repaint();
    pickLabel_->repaint();
  });
  ShowRun(run);
}

void DraftWindow::DraftPlayerCommand() {
  const bool manual = Manual();
  // The bb:: is needed: inside the class the plain name finds this method and hides the free
  // function that makes the pick.
  const DraftPlayerResult r = bb::DraftPlayerCommand(p_, flow_, manual);
  // Neither flag set means no pick went through, so the player frame and the buttons stay as they
  // were for another try.
  if (!r.Placed && !r.Continued) return;
  // Must come before ShowRun, which may enable the button again for the next human pick; the other
  // way round that turn would be lost.
  if (!manual) draft_->setEnabled(false);
  ClearPlayerFrame();
  if (r.Continued) {
    ShowRun(r.Run);
  } else {
    Redraw();
  }
}

void DraftWindow::ShowPlayerFrame(int n) {
  const FreeAgentFrame f = DisplayPlayer(p_, n);
  playerFrame_->setTitle(Shown(f.Caption));
  batsLabel_->setText(Shown(f.BatsLabel));
  throwsLabel_->setText(Shown(f.ThrowsLabel));
  ageLabel_->setText(Shown(f.AgeLabel));
  positionLabel_->setText(Shown(f.PositionLabel));
}

void DraftWindow::ComputerSuggestCommand() {
  // 0 means there is no player to suggest, and the frame keeps its last player.
  const int n = bb::ComputerSuggestCommand(p_);
  if (n == 0) return;
  ShowPlayerFrame(n);
}

// Shows the player card for the selected free agent. The card works on the current team and roster
// slot, so the player is copied into slot [1][1], the working set is pointed at it, and the
// earlier position is restored afterwards. The check boxes and the log are saved first, even when
// no player turns out to be selected.
void DraftWindow::ViewPlayerCommand() {
  StoreFreeAgentChecks(p_, Screen());
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  WorkingSet& w = *p_.working;
  const int n = w.DraftPool.SelectedPlayerIndex;
  // Player numbers index the table directly and start at 1, so a table of size 501 holds players
  // 1..500.
  if (n < 1 || static_cast<std::size_t>(n) >= w.LeaguePlayerTable.size()) {
    p_.Prompt().Message("You must specify a player!", "You must specify a player!");
    return;
  }
  const int savedTeam = w.CurrentTeam, savedSlot = w.TeamSlot, savedIndex = w.RosterIndex, savedStatSet = w.StatSet;
  PlayerRecord& slot = w.PlayerTable[1][1];
  // The adjustments that follow are made to this copy and leave the entry in LeaguePlayerTable
  // unchanged. What slot [1][1] held before is not kept.
  slot = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
  SetSalaryValue(p_, 1, 1, slot);
  w.PlayerExtraTable[1][1] = ReadPlayerExtraRecord(p_, n);
  w.CurrentTeam = kFreeAgentTeam;
  w.TeamSlot = 1;
  w.RosterIndex = 1;
  // Values within 100..150 here, and 50..100 for the speed below, are taken as already set.
  // Anything else is filled in for the card, in the slot just prepared.
  if (slot.SpecialtyPitch > 150 || slot.SpecialtyPitch < 100) SetPitchRepertoire(p_, 1, 1);
  if (slot.FastballSpeed > 100 || slot.FastballSpeed < 50) SetPitcherVelocity(p_, 1, 1);
  // Clears the range rating at positions where the player has no real games. Positions count from
  // 1 and the array from 0, so position 9 is element 8.
  for (int pos = 1; pos <= 9; ++pos)
    if (RealGamesAt(slot, pos) == 0) slot.FieldingRange[static_cast<std::size_t>(pos - 1)] = 0;
  PlayerCardRequest request;
  request.slot = 1;
  request.team = kFreeAgentTeam;
  request.player = 1;
  request.draftMode = true;
  request.singleCard = true;
  request.cardPlayerRecordNumber = n;
  // From two games pitched on, the card opens on tab 1; a player with a single game keeps the
  // request's default tab.
  if (AgentTotals(slot).GamesPitched > 1) {
    request.tab = 1;
    request.pitchingTabOnce = true;
  }
  ShowPlayerCardWindow(p_, this, request);
  // Puts the selection back whatever the card did with it, so the viewed player can be drafted or
  // deleted next.
  w.DraftPool.SelectedPlayerIndex = n;
  w.StatSet = savedStatSet;
  w.CurrentTeam = savedTeam;
  w.TeamSlot = savedSlot;
  w.RosterIndex = savedIndex;
}

void DraftWindow::GeneralManagersCommand() {
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  OpenGeneralManagersWindow(p_, this);
}

// The log is saved before the order window opens and read again afterwards, so changes go both
// ways through the file. Without the save, settings held only in memory would be lost at the
// reload.
void DraftWindow::DraftOrderCommand() {
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  // The callback redraws the list while the order window is still open, since a cancelled pick
  // rebuilds the pool.
  OpenDraftOrderWindow(p_, this, [this] { Redraw(); });
  LoadDraftLog(p_);
  // A new order can put another team on the clock, so it is worked out again. In manual mode the
  // team is the user's choice and is left alone.
  if (!Manual()) ShowClock(FindPickOnTheClock(p_, flow_));
  Redraw();
}

void DraftWindow::ViewPicksChosen(int listIndex) {
  const int team = listIndex >= 0 && listIndex < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(listIndex)] : 0;
  if (team == 0) {
    p_.Prompt().Message("You must specify a team!", "You must specify a team!");
    return;
  }
  const std::vector<std::string> lines = DraftPicksLines(p_, team);
  draft_->setEnabled(false);
  PresentReport(p_, lines);
}

void DraftWindow::SnapshotTeamChosen(int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(teams_.size())) return;
  rosterList_->clear();
  for (const std::string& line : TeamSnapshotLines(p_, teams_[static_cast<std::size_t>(listIndex)]))
    rosterList_->addItem(Shown(line));
}

// Closing by the title bar is refused, because only ExitCommand stores the settings and marks the
// pool for reloading.
void DraftWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  p_.Prompt().Beep();
}

// QDialog calls this for the Escape key, which is refused like the title bar's close.
void DraftWindow::reject() { p_.Prompt().Beep(); }

// The field is a reference into the draft log, so one method serves all six lists. No choice (-1)
// is stored as 0, the first item. The log is written to disk at every change.
void DraftWindow::StoreFilter(std::uint8_t& field, int index) {
  field = static_cast<std::uint8_t>(std::max(index, 0));
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  Redraw();
}

// Leaves the grids alone when DisplayAgents returns false, so the previous list stays on screen.
// The override cursor is a stack in Qt: each set needs its restore, so any early return belongs
// outside the pair.
void DraftWindow::Redraw() {
  if (building_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool drawn = DisplayAgents(p_, list_, Screen());
  QApplication::restoreOverrideCursor();
  if (drawn) ShowGrids();
}

void DraftWindow::RefreshCommand() {
  DraftStateRecord& s = p_.rules->DraftLog.State;
  // Takes these two choices into the log in memory before the list is built again; unlike
  // StoreFilter, nothing is saved here.
  s.DraftDisplayView = static_cast<std::uint8_t>(display_->currentIndex());
  s.DraftPlayerFilter = static_cast<std::uint8_t>(players_->currentIndex());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool drawn = RefreshAgents(p_, list_, Screen());
  QApplication::restoreOverrideCursor();
  if (drawn) ShowGrids();
}

void DraftWindow::ShowGrids() {
  // A copy, cut down to row 0 for the header view. Row heights and hidden rows describe the full
  // list and would not fit a single row, so they are dropped.
  TextGrid head = list_.Grid;
  head.cells.resize(1);
  head.rowHeights.clear();
  head.hiddenRows.clear();
  // The blanks that right-align a header in a fixed-width report are no use in the
  // proportional font of the header grid.
  for (std::string& text : head.cells[0]) text = Trim(text);
  headerModel_->Set(head);
  ShowTextGridLayout(header_, head);
  gridModel_->Set(list_.Grid);
  ShowTextGridLayout(grid_, list_.Grid);
  // The title row is hidden, not removed, so a row number in the view is the same as in list_.Grid
  // and RowPressed can pass it on unchanged.
  grid_->setRowHidden(0, true);
  countLabel_->setText(Shown(list_.NotAllPlayersDisplayedLabel));
  countLabel_->setVisible(list_.LabelVisible);
}

void DraftWindow::HeaderClicked(int column) {
  // Sorts the list already held, without reading the pool again; the next Redraw builds the list
  // anew.
  SortAgentsByHeader(list_, column);
  ShowGrids();
}

void DraftWindow::RowPressed(int row) {
  // Sorting and filtering move players between rows, so the number is looked up in list_ and never
  // derived from the row itself.
  const int n = FreeAgentAtRow(list_, row);
  p_.working->DraftPool.SelectedPlayerIndex = n;
  ShowPlayerFrame(n);
}

// Passes the grid as last drawn, with its current filters and sort order.
void DraftWindow::CsvCommand() { ShowCsvWindow(p_, this, list_.Grid); }

void DraftWindow::ViewPrintCommand() { ViewPrintFreeAgents(p_, list_, Screen()); }

// The way out of the window. The check boxes and the mode are stored before the save so that the
// save includes them.
void DraftWindow::ExitCommand() {
  p_.working->DraftPool.FreeAgentsLoaded = "N";
  StoreFreeAgentChecks(p_, Screen());
  p_.rules->DraftLog.State.DraftMode = static_cast<std::uint8_t>(Manual() ? 1 : 2);
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  // Hiding a dialog ends its exec(), without passing through closeEvent or reject, which would
  // refuse.
  hide();
}

void DraftWindow::DeleteCommand() {
  // The list is drawn again only when the call returns true; the two commands below follow the
  // same rule.
  if (DeleteChosenFreeAgent(p_, p_.working->DraftPool.SelectedPlayerIndex)) Redraw();
}

void DraftWindow::DeleteAllCommand() {
  if (DeleteAllFreeAgents(p_)) Redraw();
}

void DraftWindow::DeletePartialCommand() {
  if (DeletePartialPlayers(p_)) Redraw();
}

void DraftWindow::EligibilityCommand() {
  OpenDraftEligibilityWindow(p_, this);
  Redraw();
}

void OpenDraftWindow(Program& p, QWidget* parent) {
  // Checked before the window is built, as Activate stops early without teams and would leave the
  // controls unfilled.
  if (DraftTeamList(p).empty()) {
    p.Prompt().Message("There are no teams in this league!", "There are no teams in this league!");
    return;
  }
  // The team on the clock stays: the main menu's command clears it before it opens
  // the window, the team hub's "Free Agents" keeps the draft as it stands.
  p.working->DraftPool.SelectedPlayerIndex = 0;
  DraftWindow w(p, parent);
  w.Activate();
  // Blocks until ExitCommand hides the window; w is a local object, so the window and its widgets
  // are destroyed on return.
  w.exec();
}

void OpenDraftWindowFromRoster(Program& p, QWidget* parent) {
  // Activate returns at once while a player is selected. A number left from an earlier window
  // would leave this new one with empty lists.
  p.working->DraftPool.SelectedPlayerIndex = 0;
  DraftWindow w(p, parent);
  w.Activate();
  // Comes after Activate, which fills the team list and sets the mode from the log; called
  // earlier, its choice of mode would be overwritten.
  w.SelectManualDraft();
  w.exec();
}

}  // namespace bb
