/*
 * Shows one day of the league's schedule and passes the person's clicks to the schedule functions,
 * which work on the shared Program state. Each showing of the window runs Activate, which sets the
 * day, fills the lists and draws the grid. After that, most handlers follow one pattern: call a
 * command, then redraw through DisplaySked. Two vectors turn rows back into data: shown_ gives the
 * game behind a grid row, teams_ the team behind a row in the four team lists. Both must be
 * rebuilt together with the widgets they describe, or a click would reach the wrong game or team.
 */
#include "season/schedule/schedule_editor_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/grid/text_grid.h"
#include "reports/report_viewer.h"
#include "manager/settings/manager_settings.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "reports/csv_window.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/computer_scheduler_windows.h"
#include "season/schedule/schedule_import_windows.h"
#include "season/schedule/schedule_name_windows.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/team_record.h"

namespace bb {

namespace {

// Program strings hold Windows-1252 bytes, so they pass through here before Qt shows them;
// ChooseScheduleFile converts the other way.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The grid's column widths in twips before the window's scale, and that scale.
constexpr std::array<int, 12> kGridWidths{900, 500, 1450, 250, 1450, 250, 730, 1200, 1200, 1200, 1930, 600};
constexpr double kGridScale = 1.0823539081121065;

// Fifteen twips make a pixel at 96 dots per inch (1440 twips to the inch). The result is rounded
// to the nearest pixel, not cut off.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The parent given here owns the list, so callers keep the pointer without deleting it.
QListWidget* TeamList(QWidget* parent, const QString& name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setMinimumWidth(150);
  return list;
}

}  // namespace

// Builds the widgets and their connections once. Team, file and game lists stay empty until
// Activate fills them, because the league's data can differ at each opening. The Program is held
// by reference and must outlive the window.
ScheduleEditorWindow::ScheduleEditorWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTSCHEDULEFORM");
  setWindowTitle("Varnix! PC Baseball Schedule");
  setModal(true);
  // A dark ground under white captions, as the grid's fixed cells show them.
  setStyleSheet(
      "QDialog#ZTSCHEDULEFORM { background-color: #1e3350; }"
      "QDialog#ZTSCHEDULEFORM > QLabel, QDialog#ZTSCHEDULEFORM > QCheckBox, QGroupBox { color: white; }"
      "QGroupBox QLabel { color: white; }"
      "QTableWidget#DISPLAYgrid QHeaderView::section { background-color: #1e3350; color: white; }");

  auto* menuBar = new QMenuBar(this);
  BuildToolsMenu(menuBar);

  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  calendar_->setGridVisible(true);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  dateLabel_ = new QLabel(this);
  dateLabel_->setObjectName("DateLabel");
  QFont big = dateLabel_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  dateLabel_->setFont(big);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("DISPLAYgrid");
  grid_->setColumnCount(12);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = 0; c < 12; ++c) grid_->setColumnWidth(c, Pixels(kGridWidths[static_cast<std::size_t>(c)] * kGridScale));

  buildFrame_ = new QGroupBox(this);
  buildFrame_->setObjectName("BuildFrame");
  visitors_ = TeamList(buildFrame_, "TEAMList1");
  homes_ = TeamList(buildFrame_, "TEAMList2");
  seriesLength_ = new QComboBox(buildFrame_);
  seriesLength_->setObjectName("SERIESlist");
  // The items run from 1 in order, so the index plus one is the number of games. AddSeries depends
  // on that, and the preset index 2 means a three-game series.
  for (int n = 1; n <= 162; ++n) seriesLength_->addItem(" " + QString::number(n));
  seriesLength_->setCurrentIndex(2);
  add_ = new QPushButton(buildFrame_);
  add_->setObjectName("ADDGAMECommand");
  auto* buildLayout = new QGridLayout(buildFrame_);
  buildLayout->addWidget(new QLabel("Visitor", buildFrame_), 0, 0);
  buildLayout->addWidget(new QLabel("Home", buildFrame_), 0, 1);
  buildLayout->addWidget(visitors_, 1, 0);
  buildLayout->addWidget(homes_, 1, 1);
  auto* lengthRow = new QHBoxLayout;
  lengthRow->addWidget(new QLabel("Games", buildFrame_));
  lengthRow->addWidget(seriesLength_);
  lengthRow->addStretch();
  lengthRow->addWidget(add_);
  buildLayout->addLayout(lengthRow, 2, 0, 1, 2);

  auto* viewFrame = new QGroupBox("View Schedule", this);
  auto* league = new QPushButton("League", viewFrame);
  league->setObjectName("Command1");
  printList_ = TeamList(viewFrame, "PrintList");
  auto* viewLayout = new QVBoxLayout(viewFrame);
  viewLayout->addWidget(league);
  viewLayout->addWidget(printList_);

  auto* favoriteFrame = new QGroupBox("Always human managed.", this);
  favorites_ = TeamList(favoriteFrame, "FavoriteList");
  (new QVBoxLayout(favoriteFrame))->addWidget(favorites_);

  ticker_ = new QCheckBox("Ten Minute Ticker", this);
  ticker_->setObjectName("TenMinuteTickerCheck");
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");

  auto* left = new QVBoxLayout;
  left->addWidget(calendar_);
  left->addWidget(files_);
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildFrame_, 2);
  lower->addWidget(viewFrame, 1);
  lower->addWidget(favoriteFrame, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ticker_);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* right = new QVBoxLayout;
  right->addWidget(dateLabel_);
  right->addWidget(grid_, 3);
  right->addLayout(lower, 2);
  right->addLayout(buttons);
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(body);
  resize(1280, 760);

  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) {
    // A click that arrives while the editor is hidden is dropped, so it neither moves the day nor
    // saves the rules.
    if (isVisible()) CalendarClicked(d.month(), d.day());
  });
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseScheduleFile(item->text()); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { GridClick(row, column); });
  connect(add_, &QPushButton::clicked, this, [this] { AddSeries(); });
  connect(league, &QPushButton::clicked, this, [this] { LeagueSchedule(); });
  connect(printList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TeamSchedule(printList_->row(item)); });
  connect(favorites_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FavoriteTeam(favorites_->row(item)); });
  // Uses clicked rather than toggled: Activate's setChecked then does not come back as a change
  // and save the rules again.
  connect(ticker_, &QCheckBox::clicked, this, [this](bool on) { TickerClicked(on); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

void ScheduleEditorWindow::BuildToolsMenu(QMenuBar* bar) {
  QMenu* menu = bar->addMenu("Tools");
  // Every entry goes through this helper so that Tool can find it in tools_. The submenu "Set All
  // Game Times" is added directly, so only its two entries are found there, not the submenu
  // itself.
  auto add = [&](QMenu* into, const QString& caption, auto action) {
    QAction* a = into->addAction(caption);
    connect(a, &QAction::triggered, this, action);
    tools_.push_back(a);
  };
  add(menu, "Erase Entire Schedule", [this] {
    // The command reports whether the schedule was really erased; when the person declines, the
    // grid is left as it is.
    if (EraseScheduleCommand(p_)) DisplaySked();
  });
  add(menu, "Set All Managers Computer", [this] {
    SetAllManagers(p_, 'C', 'C');
    DisplaySked();
  });
  add(menu, "Set All Managers Human", [this] {
    SetAllManagers(p_, 'H', 'H');
    DisplaySked();
  });
  add(menu, "Set All Home Managers Human", [this] {
    SetAllManagers(p_, ' ', 'H');
    DisplaySked();
  });
  QMenu* times = menu->addMenu("Set All Game Times");
  add(times, "Day Games", [this] {
    if (SetAllGameTimesCommand(p_, 'D')) DisplaySked();
  });
  add(times, "Night Games", [this] {
    if (SetAllGameTimesCommand(p_, 'N')) DisplaySked();
  });
  menu->addSeparator();
  add(menu, "Create New Blank Schedule", [this] { CreateSchedule(false, "NewSchedule"); });
  add(menu, "Edit Schedule Name", [this] {
    CreateSchedule(true, Text(ScheduleNameStem(p_.calendar->ScheduleFileName)));
  });
  menu->addSeparator();
  add(menu, "Import .csv or .txt Schedule", [this] { Import(true); });
  add(menu, "Import Schedule Template", [this] { Import(false); });
  add(menu, "Export CSV Schedule", [this] { ExportCsv(); });
  add(menu, "Txt File", [this] { TxtFileCommand(p_); });
  menu->addSeparator();
  add(menu, "Computer &Generate Schedule", [this] { GenerateSchedule(); });
}

// The caption must match exactly, including any "&" mark, as in "Computer &Generate Schedule".
// Returns null when no entry has it.
QAction* ScheduleEditorWindow::Tool(const QString& caption) const {
  for (QAction* a : tools_)
    if (a->text() == caption) return a;
  return nullptr;
}

void ScheduleEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// The order matters: the calendar's year range comes before ShowDay, which takes its year from the
// range's first date, and ShowDay comes before DisplaySked, which reads the day it stored.
void ScheduleEditorWindow::Activate() {
  // While the location window is open, a refresh would jump back to the start day and lose the day
  // being edited.
  if (locationOpen_) return;
  // A league without a season year gets the current year, since the calendar needs a real one.
  const int year = p_.calendar->LeagueSeasonYear > 0 ? p_.calendar->LeagueSeasonYear : QDate::currentDate().year();
  calendar_->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
  RefreshFiles();
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  ticker_->setChecked(p_.rules->LeagueRules.TenMinuteTicker != 0);
  ShowDay(EditorStartDay(p_));
  BUILDTEAMlists();
  DisplaySked();
}

// Stores the day as given but clamps the date marked on the calendar, as QDate would be invalid
// otherwise. For February 30 in a 28-day February, day_ keeps 30 while the calendar marks the
// 28th.
void ScheduleEditorWindow::ShowDay(const ScheduleEditorDay& day) {
  day_ = day;
  const QDate min = calendar_->minimumDate();
  const int month = std::clamp(day.ScheduleMonth, 1, 12);
  const int shownDay = std::clamp(day.ScheduleDay, 1, QDate(min.year(), month, 1).daysInMonth());
  // Keeps the calendar's signals quiet while the code, not the person, moves the selection. The
  // blocker ends with the function.
  const QSignalBlocker quiet(calendar_);
  calendar_->setSelectedDate(QDate(min.year(), month, shownDay));
}

void ScheduleEditorWindow::RefreshFiles() {
  files_->clear();
  for (const std::string& name : ScheduleFilesOfLeague(p_)) files_->addItem(Text(name));
}

// All four lists get the same teams in the same order, so one teams_ vector serves them all.
// Clearing them also drops the selected visitor and home team.
void ScheduleEditorWindow::BUILDTEAMlists() {
  teams_ = TeamsInUse(p_);
  for (QListWidget* list : {visitors_, homes_, favorites_, printList_}) {
    list->clear();
    for (int team : teams_) {
      std::string city = p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity;
      // Pads or cuts to 15 characters: a six-letter city gets nine blanks. It happens before the
      // conversion to UTF-8, while one byte is still one character.
      city.resize(15, ' ');
      list->addItem(Text(city));
    }
  }
}

// Returns 0 for a row outside the list, including the -1 that Qt uses for no row. Callers treat 0
// as no team.
int ScheduleEditorWindow::TeamOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(row)] : 0;
}

// Rebuilds everything that depends on the day from the current table. shown_ is replaced first,
// and the rows are then made from it, so that grid row r is always the game shown_[r].
void ScheduleEditorWindow::DisplaySked() {
  shown_ = GamesOfDay(p_, day_.ScheduleMonth, day_.ScheduleDay);
  const auto header = ScheduleGridHeader(day_.ScheduleMonth, day_.ScheduleDay);
  QStringList labels;
  for (const std::string& h : header) labels << Text(h);
  grid_->setHorizontalHeaderLabels(labels);
  grid_->setRowCount(static_cast<int>(shown_.size()));
  for (int r = 0; r < static_cast<int>(shown_.size()); ++r) {
    const auto row = ScheduleGridRow(p_, shown_[static_cast<std::size_t>(r)]);
    // The grid takes ownership of each new item and deletes the one it replaces.
    for (int c = 0; c < 12; ++c) grid_->setItem(r, c, new QTableWidgetItem(Text(row[static_cast<std::size_t>(c)])));
  }
  // The first header cell carries the date text, which the label, the panel title and the button
  // reuse.
  const QString date = labels.front();
  dateLabel_->setText(date);
  buildFrame_->setTitle("Build Game/Series - " + date);
  add_->setText("Add Series " + date);
}

void ScheduleEditorWindow::CalendarClicked(int month, int day) {
  // With April 12 shown, a click on May 20 opens May 1; a click on April 20 opens April 20.
  if (month != day_.ScheduleMonth) day = 1;
  ShowDay({month, day});
  DisplaySked();
  SaveLeagueRules(p_);
  visitors_->setFocus();
}

void ScheduleEditorWindow::ChooseScheduleFile(const QString& name) {
  // A refused name leaves the schedule unchanged, and the lines below then just return to its
  // start day.
  ChooseScheduleFileCommand(p_, Utf8ToCp1252(name.toStdString()));
  ShowDay(EditorStartDay(p_));
  DisplaySked();
}

void ScheduleEditorWindow::AddSeries() {
  // Without a selected team the number passed on is 0, and the command decides what to do with it.
  const int visitor = visitors_->currentItem() ? TeamOfRow(visitors_->currentRow()) : 0;
  const int home = homes_->currentItem() ? TeamOfRow(homes_->currentRow()) : 0;
  AddSeriesCommand(p_, day_, visitor, home, seriesLength_->currentIndex() + 1);
  DisplaySked();
}

void ScheduleEditorWindow::GridClick(int row, int column) {
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  // The game is taken out of shown_ before the command runs, because the redraw at the end
  // replaces that vector.
  const int game = shown_[static_cast<std::size_t>(row)];
  // Only two results need a further window. The others, refusals included, fall through to the
  // redraw.
  switch (ScheduleGridClick(p_, game, column)) {
    case GridClickResult::ShowBoxScore:
      ScheduleGameBoxReport(p_, game);
      ShowReportFile(p_, "BOX");
      break;
    case GridClickResult::ChangeLocation: {
      // Set before the window opens and cleared only after it closes, so that Activate returns
      // early in between.
      locationOpen_ = true;
      GameLocationWindow where(p_, game, this);
      execChild(where);
      locationOpen_ = false;
      break;
    }
    default:
      break;
  }
  DisplaySked();
}

void ScheduleEditorWindow::LeagueSchedule() {
  // The viewer opens only when the report was written; otherwise it could show an earlier report's
  // text.
  if (WriteScheduleReport(p_, LeagueScheduleLines(p_))) ShowReportFile(p_, "SCHEDULE");
}

void ScheduleEditorWindow::TeamSchedule(int row) {
  const int team = TeamOfRow(row);
  if (team != 0 && WriteScheduleReport(p_, TeamScheduleLines(p_, team))) ShowReportFile(p_, "SCHEDULE");
}

void ScheduleEditorWindow::FavoriteTeam(int row) {
  const int team = TeamOfRow(row);
  if (team == 0) return;
  SetFavoriteTeam(p_, team);
  DisplaySked();
}

// Saved at once with the league's rules, so leaving through Cancel does not undo it.
void ScheduleEditorWindow::TickerClicked(bool on) {
  p_.rules->LeagueRules.TenMinuteTicker = on ? 1 : 0;
  SaveLeagueRules(p_);
  DisplaySked();
}

void ScheduleEditorWindow::Save() {
  // The file is written before the dialog closes with the accepted result.
  SaveSortedSchedule(p_);
  accept();
}

void ScheduleEditorWindow::Cancel() {
  const std::string question = "Exit without saving changes?";
  if (p_.Prompt().Message(question, question, PromptButtons::YesNo) == PromptAnswer::Yes) reject();
}

// The name window's result is not used: the file list, the day and the grid are rebuilt after it
// closes in either case.
void ScheduleEditorWindow::CreateSchedule(bool copyCurrent, const QString& name) {
  NewScheduleWindow window(p_, copyCurrent, name, this);
  execChild(window);
  RefreshFiles();
  if (!copyCurrent) LoadSchedule(p_);
  Activate();
}

void ScheduleEditorWindow::Import(bool csv) {
  // A reference to the member pointer, so that the picker created below is stored in the window.
  // Each kind of import has its own picker, made on first use, owned by this window and reused
  // with whatever state it kept.
  ScheduleFilePicker*& picker = csv ? csvPicker_ : templatePicker_;
  if (picker == nullptr) picker = new ScheduleFilePicker(p_, csv, QString::fromStdString(p_.folders.ProgramFolder.string()), this);
  execChild(*picker);
  Activate();
}

void ScheduleEditorWindow::ExportCsv() {
  ShowCsvWindow(p_, this, ScheduleCsvGrid(p_));
  Activate();
}

void ScheduleEditorWindow::GenerateSchedule() {
  // Must come first, so that the scheduler starts from a file that matches the table, with the
  // edits made here.
  PrepareComputerSchedule(p_);
  ComputerScheduler& s = SchedulerStateOf(p_);
  // Set before the scheduler window is built, as that window receives this same state object.
  s.ApplyScheduleDefaults = 1;
  ComputerSchedulerWindow scheduler(p_, s, this);
  execChild(scheduler);
  Activate();
}

void OpenScheduleEditor(Program& p, QWidget* parent) {
  // The editor hides rather than unloads, so its import folders stay from one opening
  // to the next.
  auto* window = parent != nullptr ? parent->findChild<ScheduleEditorWindow*>() : nullptr;
  // Deletes the window only when there is no parent. With a parent, the parent owns it, and the
  // next call finds it again through findChild.
  std::unique_ptr<ScheduleEditorWindow> own;
  if (window == nullptr) {
    window = new ScheduleEditorWindow(p, parent);
    if (parent == nullptr) own.reset(window);
  }
  // Blocks until the dialog closes. Showing it triggers showEvent, so a reused window is refreshed
  // here too.
  window->exec();
}

}  // namespace bb
