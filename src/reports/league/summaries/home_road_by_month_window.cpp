/*
 * Lists the teams and shows the monthly record of the current one, in a grid that is also the
 * source of the printed report. The choice is kept in the program's shared CurrentTeam, not in the
 * window, so a click and View/Print All both change it for the rest of the program. Showing the
 * window runs Activate, which makes sure the active league's schedule is loaded before anything is
 * counted; DisplayTeam then refills the grid after each choice or resize.
 */
#include "reports/league/summaries/home_road_by_month_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableView>

#include "game/text/report_output.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "reports/league/summaries/home_road_by_month.h"
#include "store/league/schedule.h"

namespace bb {

namespace {

// A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

ZTHomeAndRoadRecordsByMonth::ZTHomeAndRoadRecordsByMonth(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTHomeAndRoadRecordsByMonth");
  setWindowTitle("Home And Road Records By Month");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  // This call also sets model_, so it has to come before the model is used below.
  grid_ = NewReportGridView(this, model_, "Grid");
  // Cells below the headings black on white, and the area past the rows white.
  model_->SetDefaultColours(0, 0xFFFFFF);
  grid_->setStyleSheet("QTableView { background-color: white; }");
  viewPrint_ = Button(this, "View/Print", "ViewPrintCommand");
  viewPrintAll_ = Button(this, "View/Print All", "ViewPrintAllCommand");
  cancel_ = Button(this, "Cancel", "CancelCommand");
  resize(1240, 420);
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = teamList_->row(item);
    // The row is an index into teams_, which Activate fills in the same order as the list.
    if (row < 0 || row >= static_cast<int>(teams_.size())) return;
    p_.working->CurrentTeam = teams_[static_cast<std::size_t>(row)];
    DisplayTeam();
  });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(viewPrintAll_, &QPushButton::clicked, this, [this] { ViewPrintAll(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);
}

// Needs the list, grid and buttons to exist, which is why the constructor creates them first. The
// three buttons are 180 wide with gaps of 20, centred as a group from 290 left of the middle to
// 290 right of it.
void ZTHomeAndRoadRecordsByMonth::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  teamList_->setGeometry(10, 10, 190, height() - 70);
  grid_->setGeometry(210, 10, width() - 220, height() - 70);
  const int y = height() - 48;
  viewPrint_->setGeometry(width() / 2 - 290, y, 180, 34);
  viewPrintAll_->setGeometry(width() / 2 - 90, y, 180, 34);
  cancel_->setGeometry(width() / 2 + 110, y, 180, 34);
  // The column widths are worked out from the grid's width, so the table has to be built again for
  // the new size.
  DisplayTeam();
}

void ZTHomeAndRoadRecordsByMonth::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Activate();
}

int ZTHomeAndRoadRecordsByMonth::GridTwips() const {
  // The width inside the frame, less a few pixels for the columns rounded to pixels.
  return (grid_->viewport()->width() - 8) * kTwipsPerPixel;
}

void ZTHomeAndRoadRecordsByMonth::Activate() {
  // The current team changes here: the roster screen is not drawn again meanwhile.
  p_.calendar->RosterRedrawSuppressed = 1;
  // The records are counted from the schedule in memory; a league whose schedule
  // was not read yet has it read now.
  const CalendarState& c = *p_.calendar;
  // Also reads the schedule again when the one in memory belongs to another league folder, since
  // its team numbers would be counted for the wrong league.
  if (c.ScheduleLoadedFor.empty() || c.ScheduleLoadedFor != p_.folders.ActiveLeagueFolder) LoadSchedule(p_);
  teams_ = bb::MonthlyRecordTeams(p_);
  teamList_->clear();
  for (const std::string& name : MonthlyRecordTeamNames(p_, teams_)) teamList_->addItem(QString::fromStdString(Cp1252ToUtf8(name)));
  // Shows whichever team was current before the window opened; with none (0) the grid has only
  // headings and month names.
  DisplayTeam();
}

void ZTHomeAndRoadRecordsByMonth::DisplayTeam() {
  const TextGrid grid = MonthlyRecordGrid(p_, p_.working->CurrentTeam, GridTwips());
  model_->Set(grid);
  ShowTextGridLayout(grid_, grid);
}

void ZTHomeAndRoadRecordsByMonth::ViewPrint() {
  // With no team chosen the grid holds no figures to print.
  if (p_.working->CurrentTeam == 0) {
    p_.Prompt().Beep();
    return;
  }
  PresentReport(p_, MonthlyRecordLines(model_->Grid()), "DATABASE");
}

// Runs each listed team through the grid and collects its lines into one report. The last listed
// team stays current and on display afterwards.
void ZTHomeAndRoadRecordsByMonth::ViewPrintAll() {
  std::vector<std::string> lines;
  for (int team : teams_) {
    p_.working->CurrentTeam = team;
    DisplayTeam();
    const std::vector<std::string> table = MonthlyRecordLines(model_->Grid());
    lines.insert(lines.end(), table.begin(), table.end());
  }
  PresentReport(p_, lines, "DATABASE");
}

// Under a parent the window is made once and found again by its object name, as Cancel only hides
// it; each opening still refreshes it through showEvent. The name must match the one set in the
// constructor.
void OpenHomeRoadByMonthWindow(Program& p, QWidget* parent) {
  ZTHomeAndRoadRecordsByMonth* window =
      parent != nullptr
          ? parent->findChild<ZTHomeAndRoadRecordsByMonth*>("ZTHomeAndRoadRecordsByMonth", Qt::FindDirectChildrenOnly)
          : nullptr;
  if (window == nullptr) {
    window = new ZTHomeAndRoadRecordsByMonth(p, parent);
    // Without a parent nothing else owns the dialog. With this attribute exec deletes it before
    // returning, so the pointer must not be used after that call.
    if (parent == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->exec();
}

}  // namespace bb
