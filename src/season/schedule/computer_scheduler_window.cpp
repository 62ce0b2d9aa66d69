/*
 * Builds and runs the two dialogs through which a user sets the schedule preferences, has a season
 * planned, and approves or rejects the plan. Both dialogs hold references to the ComputerScheduler
 * kept in the Program's caches: ReadLists copies the controls into its prefs, and ShowLists copies
 * the prefs back into the lists. Showing the scheduler window runs Activate, and a user's change
 * to a list or to the division check box refreshes the season length and the warnings.
 * CreateSchedule starts the engine, which calls back with a plan; the analysis dialog displays it
 * and records approval in ScheduleApproved. AnalysisGridModel feeds that dialog's table.
 */
#include "season/computer_scheduler_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/computer_scheduler_windows.h"
#include "records/team_record.h"

namespace bb {

namespace {

// Twips to pixels at the usual 15 twips a pixel.
int Pixels(int twips) { return (twips + 14) / 15; }

// The index of an item equals the number it stands for: the dashes at index 0 mean none, and index
// 12 shows "12". ReadLists and ShowLists rely on this and pass indexes as counts without
// converting, so an item added in front would shift every stored preference. Stored counts have to
// stay within 0 to 30 to have an item here.
QComboBox* NumberList(QWidget* parent, const QString& name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItem("--------------");
  for (int k = 1; k <= 30; ++k) list->addItem(QString::number(k));
  return list;
}

}  // namespace

// Returns a reference into the Program's caches, not a copy, so what one window writes is what the
// next one opened on the same Program reads.
ComputerScheduler& SchedulerStateOf(Program& p) {
  return p.caches.Of<ComputerScheduler>(ProgramCache::kComputerScheduler);
}

// ---- The analysis grid.

void AnalysisGridModel::SetGrid(AnalysisGrid grid) {
  // The reset pair tells attached views that the row and column counts and the contents may all
  // have changed. The grid has to be replaced between the two calls, or a view could go on using
  // indexes of the old one.
  beginResetModel();
  grid_ = std::move(grid);
  endResetModel();
}

// Row 0 and column 0 of the grid hold the headings, so model indexes are one lower than grid
// indexes. The games of team 7 against team 12 are in cells[7][16], which the view asks for as row
// 6, column 15. Roles other than display get an empty value, which leaves fonts, colours and
// alignment to the view's defaults.
QVariant AnalysisGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return QString::fromStdString(
      Cp1252ToUtf8(grid_.cells[static_cast<std::size_t>(index.row() + 1)][static_cast<std::size_t>(index.column() + 1)]));
}

// Horizontal headings come from grid row 0 and vertical ones from grid column 0, with the same
// shift of one as in data. Until SetGrid has run the cells are empty and both counts are 0, so a
// view has no section to ask about.
QVariant AnalysisGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QString::fromStdString(grid_.cells[0][static_cast<std::size_t>(section + 1)]);
  return QString::fromStdString(Cp1252ToUtf8(grid_.cells[static_cast<std::size_t>(section + 1)][0]));
}

ScheduleAnalysisWindow::ScheduleAnalysisWindow(Program& p, ComputerScheduler& s, int seasonLength, QWidget* parent)
    : QDialog(parent), p_(p), s_(s), seasonLength_(seasonLength) {
  setObjectName("ZTSchedulerApproval");
  setWindowTitle("Schedule Analysis");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* listLabel = new QLabel("List View", this);
  listLabel->setObjectName("Label1");
  view_ = new QComboBox(this);
  view_->setObjectName("RoadHomeList");
  view_->addItems({"Total vs Opponent", "Road - Home"});
  weeks_ = new QLabel(this);
  weeks_->setObjectName("ScheduleNoteLabel");
  games_ = new QLabel(this);
  games_->setObjectName("GameCtLabel");
  games_->setAutoFillBackground(true);
  model_ = new AnalysisGridModel(this);
  table_ = new QTableView(this);
  table_->setObjectName("Grid");
  table_->setModel(model_);
  table_->setStyleSheet("QHeaderView::section { background-color: black; color: white; }");
  auto* approve = new QPushButton("Approve", this);
  approve->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");

  auto* top = new QHBoxLayout;
  top->addWidget(listLabel);
  top->addWidget(view_);
  top->addStretch();
  top->addWidget(weeks_);
  top->addWidget(games_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(approve);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(1000, 640);

  // The activated signal comes from a choice by the user, not from setting the index in code, so
  // the first fill needs the explicit DISPLAYgrid call at the end of this constructor.
  connect(view_, &QComboBox::activated, this, [this] { DISPLAYgrid(); });
  connect(approve, &QPushButton::clicked, this, [this] {
    // The flag on the shared scheduler carries the approval: CreateSchedule reads it after exec
    // returns and ignores the dialog's own result code.
    s_.ScheduleApproved = 1;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  DISPLAYgrid();
}

// Recomputes the figures from the scheduler's plan on each call, so switching the view also picks
// up the plan as it stands. The model has to receive the new grid before the row and column loops
// below, because hiding and sizing apply to the sections the model currently has.
void ScheduleAnalysisWindow::DISPLAYgrid() {
  const ScheduleAnalysis a = AnalyseSchedulePlan(s_, seasonLength_);
  weeks_->setText(QString::fromStdString(a.weeksText));
  games_->setText(QString::fromStdString(a.gameCountText));
  QPalette palette = games_->palette();
  palette.setColor(QPalette::Window, a.shortOfExpected ? Qt::red : Qt::white);
  palette.setColor(QPalette::WindowText, a.shortOfExpected ? Qt::white : Qt::black);
  games_->setPalette(palette);
  // Slot 0 stays empty so that the arrays are indexed by team number, as AnalysisGridOf expects.
  // TeamTable needs entries up to 240.
  std::array<std::string, 241> city, abbreviation;
  for (std::size_t t = 1; t <= 240; ++t) {
    city[t] = p_.directory->TeamTable[t].TeamCity;
    abbreviation[t] = p_.directory->TeamTable[t].TeamAbbreviation;
  }
  const auto view = view_->currentIndex() == 1 ? AnalysisView::RoadHome : AnalysisView::TotalVsOpponent;
  model_->SetGrid(AnalysisGridOf(s_, a, view, city, abbreviation));
  const AnalysisGrid& g = model_->Grid();
  const int rowHeight = table_->verticalHeader()->defaultSectionSize();
  for (int r = 1; r < g.rows; ++r) {
    // A height of 0 hides the row, a negative one means the table's default height, and a positive
    // one is in twips. The 200 twips of a spacer row become (200 + 14) / 15 = 14 pixels. The table
    // row is r - 1 because grid row 0 is the header.
    const int h = g.rowHeight[static_cast<std::size_t>(r)];
    table_->setRowHidden(r - 1, h == 0);
    table_->setRowHeight(r - 1, h < 0 ? rowHeight : Pixels(h));
  }
  // Grid column 0 is the vertical header, not a table column, so its width is set apart from the
  // loop: 1500 twips give 100 pixels.
  table_->verticalHeader()->setFixedWidth(Pixels(g.columnWidth[0]));
  for (int c = 1; c < g.columns; ++c) {
    const int w = g.columnWidth[static_cast<std::size_t>(c)];
    table_->setColumnHidden(c - 1, w == 0);
    table_->setColumnWidth(c - 1, Pixels(w));
  }
}

// ---- The scheduler window.

ComputerSchedulerWindow::ComputerSchedulerWindow(Program& p, ComputerScheduler& s, QWidget* parent)
    : QDialog(parent), p_(p), s_(s) {
  setObjectName("ZTScheduler2019");
  setWindowTitle("Computer Scheduler");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* prefs = new QGroupBox("Schedule Preferences", this);
  auto* grid = new QGridLayout(prefs);
  const QStringList columns{"2 Game Series'", "3 Game Series'", "4 Game Series'"};
  for (int c = 0; c < 3; ++c) {
    auto* label = new QLabel(columns[c], prefs);
    if (c == 2) label->setToolTip(" Only available for leagues with matching division sizes. ");
    grid->addWidget(label, 0, c + 1);
  }
  grid->addWidget(new QLabel("Home Series'/Team:", prefs), 1, 0);
  // L is the number of games in a series and also the index into the arrays. Slots 0 and 1 stay
  // null, so loops over these lists have to start at 2. The grid column is L - 1, which puts the
  // 4-game list in column 3 under its heading.
  for (int L = 2; L <= 4; ++L) {
    total_[static_cast<std::size_t>(L)] = NumberList(prefs, QString("TotHomeList(%1)").arg(L));
    grid->addWidget(total_[static_cast<std::size_t>(L)], 1, L - 1);
  }
  auto* divFrame = new QGroupBox("Preferred Divisional Games", this);
  auto* divGrid = new QGridLayout(divFrame);
  divGrid->addWidget(new QLabel("Divisional Home Series Per Team", divFrame), 0, 0);
  for (int L = 2; L <= 4; ++L) {
    division_[static_cast<std::size_t>(L)] = NumberList(divFrame, QString("DivHomeList(%1)").arg(L));
    divGrid->addWidget(division_[static_cast<std::size_t>(L)], 0, L - 1);
  }
  interFrame_ = new QGroupBox("Preferred Interleague Games", this);
  interFrame_->setObjectName("Frame5");
  auto* interGrid = new QGridLayout(interFrame_);
  interGrid->addWidget(new QLabel("Interleague Home Series Per Team", interFrame_), 0, 0);
  for (int L = 2; L <= 4; ++L) {
    inter_[static_cast<std::size_t>(L)] = NumberList(interFrame_, QString("InterHomeList(%1)").arg(L));
    interGrid->addWidget(inter_[static_cast<std::size_t>(L)], 0, L - 1);
  }
  interleagueAvailable_ = new QLabel("Not Available", interFrame_);
  interleagueAvailable_->setObjectName("InterleagueAvailableLabel");
  interGrid->addWidget(interleagueAvailable_, 1, 0);

  auto* lengthRow = new QHBoxLayout;
  lengthRow->addWidget(new QLabel("Season Length", this));
  totalLabel_ = new QLabel("162", this);
  totalLabel_->setObjectName("TotalLabel");
  lengthRow->addWidget(totalLabel_);
  lengthRow->addStretch();

  auto* dateFrame = new QGroupBox("Start Date", this);
  dateFrame->setObjectName("Frame4");
  auto* dateLayout = new QVBoxLayout(dateFrame);
  calendar_ = new QCalendarWidget(dateFrame);
  calendar_->setObjectName("MonthView");
  // A league year of 1800 or less gives way to the current year. The year serves the calendar
  // display only: ReadLists keeps just the month and the day.
  const int year = p.calendar->LeagueSeasonYear > 1800 ? p.calendar->LeagueSeasonYear : QDate::currentDate().year();
  calendar_->setSelectedDate(QDate(year, s.prefs.StartMonth, s.prefs.StartDay));
  dateLayout->addWidget(calendar_);

  allStar_ = new QCheckBox("All-Star Break", this);
  allStar_->setObjectName("AllStarCheck");
  sameDivision_ = new QCheckBox("Consider teams in the same league as divisional opponents for scheduling.", this);
  sameDivision_->setObjectName("ConsiderSameDivisionCheck");
  auto* note = new QLabel(
      "For perfect divisional home-home round robins set preferences to one series less than the number of teams in "
      "the division. Example: For a 6 team division, select 5, 10, 15, etc series.",
      this);
  note->setWordWrap(true);
  warningLabel_ = new QLabel(this);
  warningLabel_->setObjectName("WarningLabel");
  warningLabel_->setWordWrap(true);
  warningLabel_->setStyleSheet("color: red;");
  warningLabel_->setVisible(false);
  oddLeague_ = new QLabel("Leagues with an odd number of teams may require limited interleague play.", this);
  oddLeague_->setObjectName("OddLeagueSizeLabel");
  oddLeague_->setWordWrap(true);

  auto* clear = new QPushButton("Clear Selections", this);
  clear->setObjectName("ClearSelectionsCommand");
  auto* create = new QPushButton("Create Schedule", this);
  create->setObjectName("CreateScheduleCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(create);
  buttons->addWidget(cancel);

  auto* left = new QVBoxLayout;
  left->addWidget(prefs);
  left->addWidget(divFrame);
  left->addWidget(interFrame_);
  left->addLayout(lengthRow);
  left->addWidget(allStar_);
  left->addWidget(sameDivision_);
  left->addWidget(note);
  left->addWidget(oddLeague_);
  left->addWidget(warningLabel_);
  left->addStretch();
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addWidget(dateFrame);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("Schedule Preferences");
  layout->addLayout(body);
  layout->addLayout(buttons);
  // Room for every preference row and note: the wrapped notes make the first size too
  // short, and the rows would be squeezed into it.
  resize(880, 470);

  for (auto* lists : {&total_, &division_, &inter_})
    for (int L = 2; L <= 4; ++L)
      connect((*lists)[static_cast<std::size_t>(L)], &QComboBox::currentIndexChanged, this, [this] {
        // ShowLists sets filling_ while it writes the lists. Without the test, the first changed
        // index would run ReadLists and overwrite the prefs with lists that are still half filled.
        if (!filling_) UpdateWarningLabel();
      });
  connect(sameDivision_, &QCheckBox::toggled, this, [this] { UpdateWarningLabel(); });
  connect(clear, &QPushButton::clicked, this, [this] {
    for (auto* lists : {&total_, &division_, &inter_})
      for (int L = 2; L <= 4; ++L) (*lists)[static_cast<std::size_t>(L)]->setCurrentIndex(0);
  });
  connect(create, &QPushButton::clicked, this, [this] {
    // The window closes only when a schedule was built; otherwise it stays open with its lists for
    // another try.
    if (CreateSchedule()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  allStar_->setChecked(s.prefs.AllStarCheck);
  sameDivision_->setChecked(s.prefs.ConsiderSameDivisionCheck);
  ShowLists();  // the choices of the last opening
}

// Activation is tied to showing, so exec triggers it without a call from the opener. The base
// class handles the event first.
void ComputerSchedulerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Copies the controls into the shared prefs; the engine calls in this window work from those, not
// from the widgets. The All-Star check box and the calendar have no change handler, so their state
// reaches the prefs only through this method.
void ComputerSchedulerWindow::ReadLists() {
  SchedulerPreferences& f = s_.prefs;
  for (std::size_t L = 2; L <= 4; ++L) {
    f.TotHomeList[L] = total_[L]->currentIndex();
    f.DivHomeList[L] = division_[L]->currentIndex();
    f.InterHomeList[L] = inter_[L]->currentIndex();
  }
  f.AllStarCheck = allStar_->isChecked();
  f.ConsiderSameDivisionCheck = sameDivision_->isChecked();
  const QDate date = calendar_->selectedDate();
  f.StartMonth = date.month();
  f.StartDay = date.day();
}

// Writes the nine lists and their availability from the prefs. It leaves the check boxes and the
// calendar alone, so an engine change to those prefs would not show here.
void ComputerSchedulerWindow::ShowLists() {
  const SchedulerPreferences& f = s_.prefs;
  filling_ = true;
  for (std::size_t L = 2; L <= 4; ++L) {
    total_[L]->setCurrentIndex(f.TotHomeList[L]);
    division_[L]->setCurrentIndex(f.DivHomeList[L]);
    inter_[L]->setCurrentIndex(f.InterHomeList[L]);
    // A list can be used only if both flags allow it, because Qt also disables the children of a
    // disabled frame.
    inter_[L]->setEnabled(f.InterleagueListsEnabled);
  }
  filling_ = false;
  interFrame_->setEnabled(f.InterleagueFrameEnabled);
  interleagueAvailable_->setVisible(!f.InterleagueFrameEnabled);
  oddLeague_->setVisible(s_.oddLeagueSize);
  // The handlers were silenced during the fill, so the season length and warnings are brought up
  // to date once here.
  UpdateWarningLabel();
}

// ReadLists comes first so that the engine works on what the controls show now. The teams are
// loaded before ActivateScheduler runs, and ShowLists comes last to display whatever the engine
// changed in the lists or their availability.
void ComputerSchedulerWindow::Activate() {
  ReadLists();
  LoadSchedulerTeams(p_, s_);
  ActivateScheduler(p_, s_);
  ShowLists();
}

void ComputerSchedulerWindow::UpdateWarningLabel() {
  ReadLists();
  // The bb:: prefix is needed: inside this method the plain name means the member function, which
  // hides the engine's function of the same name.
  const SchedulerWarning w = bb::UpdateWarningLabel(s_);
  totalLabel_->setText(QString::number(w.seasonLength));
  warningLabel_->setText(QString::fromStdString(w.text));
  const bool shown = !w.text.empty();
  // isVisibleTo answers whether the label would show once the window does. Plain isVisible is
  // false for any label while the window is still hidden, as it is during construction.
  if (warningLabel_->isVisibleTo(this) != shown) {
    warningLabel_->setVisible(shown);
    // Room for the warning lines rather than squeezing the lists.
    if (isVisible()) resize(width(), std::max(height(), sizeHint().height()));
  }
}

// Runs the creation and returns whether a schedule was built. The callback runs inside
// CreateScheduleCommand, so the modal analysis window opens while the engine is waiting for the
// answer.
bool ComputerSchedulerWindow::CreateSchedule(const std::function<bool(ComputerScheduler&)>& approve) {
  ReadLists();
  // Taken before the creation starts, so the analysis compares the plan with the season length
  // that was asked for, even if the engine raises lists afterwards.
  const int seasonLength = bb::UpdateWarningLabel(s_).seasonLength;
  setCursor(Qt::WaitCursor);
  const bool built = CreateScheduleCommand(p_, s_, [&](ComputerScheduler& plan) {
    // The wait cursor goes before the approval step, or the user would see it while reading the
    // analysis. The second unsetCursor below covers a creation that ends without calling back.
    unsetCursor();
    ShowLists();  // the divisional lists the creation raised
    if (approve) return approve(plan);
    ScheduleAnalysisWindow analysis(p_, plan, seasonLength, this);
    analysis.exec();
    return plan.ScheduleApproved == 1;
  });
  unsetCursor();
  // After a failure or a rejection the engine is activated again, so its teams and the lists are
  // ready for the next attempt.
  if (!built) Activate();
  return built;
}

// The flag is set before the window exists, so it is in place when showing the window runs
// ActivateScheduler. Passing false leaves the flag as it was and does not clear it.
void ShowComputerScheduler(Program& p, QWidget* parent, bool presetHomeGames) {
  ComputerScheduler& s = SchedulerStateOf(p);
  if (presetHomeGames) s.ApplyScheduleDefaults = 1;
  ComputerSchedulerWindow window(p, s, parent);
  window.exec();
}

}  // namespace bb
