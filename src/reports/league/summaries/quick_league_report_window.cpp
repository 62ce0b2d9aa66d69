/*
 * Puts the choices of the quick league report on a fixed-size dialog and starts the build from
 * them. Each time the program shows the window, Activate reads the league names and sets the dates
 * to the last day played. "Build Report" then gathers the controls through Choices and passes them
 * on together with the kept report state. Number lists hold n at index n - 1, a shift that Show
 * and Choices must both respect.
 */
#include "reports/league/summaries/quick_league_report_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/grid/number_text.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

// The parent owns the box, and the position is relative to that parent, here a frame and not the
// dialog.
QCheckBox* Check(QWidget* parent, const char* text, const char* name, int x, int y) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setGeometry(x, y, 250, 24);
  return c;
}

QComboBox* NumberList(QWidget* parent, const char* name, int last, int x, int y) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // Filled from 1 without gaps, so the index of a number is that number less one; the day lists
  // run to 31 whatever the month.
  for (int n = 1; n <= last; ++n) list->addItem(QString::number(n));
  list->setGeometry(x, y, 60, 26);
  return list;
}

QGroupBox* Frame(QWidget* parent, const char* title, int x, int y, int w, int h) {
  auto* frame = new QGroupBox(title, parent);
  frame->setGeometry(x, y, w, h);
  return frame;
}

// Expects a number from 1 to the list's last. 0 would give index -1, which in Qt clears the
// selection.
void Show(QComboBox* list, int n) { list->setCurrentIndex(n - 1); }

}  // namespace

ZTQuickLeagueReport::ZTQuickLeagueReport(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTQuickLeagueReport");
  setWindowTitle("Quick League Report");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  QGroupBox* options = Frame(this, "Quick League Report Options", 10, 10, 600, 330);
  QGroupBox* leagues = Frame(options, "League(s)", 12, 28, 280, 130);
  const char* leagueNames[] = {"LeagueCheck1", "LeagueCheck2", "LeagueCheck3"};
  // The first two boxes get their captions in Activate, once the league names are known; the third
  // has a fixed one.
  for (int i = 0; i < 3; ++i) leagueChecks_[static_cast<std::size_t>(i)] = Check(leagues, "", leagueNames[i], 14, 28 + 32 * i);
  leagueChecks_[2]->setText("Both Combined");
  QGroupBox* reports = Frame(options, "Reports", 306, 28, 280, 160);
  standings_ = Check(reports, "Standings", "StandingsCheck", 14, 28);
  previousDay_ = Check(reports, "Previous Day Scores", "PreviousDayScoresCheck", 14, 60);
  rankings_ = Check(reports, "Team Rankings", "TeamRankingsCheck", 14, 92);
  leaders_ = Check(reports, "League Leaders", "LeadersCheck", 14, 124);
  QGroupBox* boxes = Frame(options, "Box Scores", 12, 200, 574, 116);
  boxScores_ = Check(boxes, "Box Scores", "BoxScoreCheck", 14, 28);
  auto* from = new QLabel("From:", boxes);
  from->setGeometry(14, 70, 50, 24);
  startMonth_ = NumberList(boxes, "StartMonthList", 12, 66, 68);
  startDay_ = NumberList(boxes, "StartDayList", 31, 132, 68);
  auto* to = new QLabel("To:", boxes);
  to->setGeometry(290, 70, 40, 24);
  stopMonth_ = NumberList(boxes, "StopMonthList", 12, 330, 68);
  stopDay_ = NumberList(boxes, "StopDayList", 31, 396, 68);
  // Starts at 1 April, like the defaults of QuickLeagueReportChoices, and stays there if Activate
  // finds no usable date.
  for (QComboBox* month : {startMonth_, stopMonth_}) Show(month, 4);
  for (QComboBox* day : {startDay_, stopDay_}) Show(day, 1);
  build_ = new QPushButton("Build Report", this);
  build_->setObjectName("ViewReportCommand");
  build_->setGeometry(110, 352, 190, 34);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelCommand");
  cancel_->setGeometry(320, 352, 190, 34);
  setFixedSize(620, 400);
  connect(build_, &QPushButton::clicked, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The state is a member, so the league grid loaded for one build serves the next. The result
    // is not used: the window stays open whether or not a report was presented.
    BuildQuickLeagueReport(p_, Choices(), s_);
    QApplication::restoreOverrideCursor();
  });
  // Hiding ends the exec() loop but does not close the dialog, so a window with a parent keeps its
  // check marks for the next time.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);
}

QuickLeagueReportChoices ZTQuickLeagueReport::Choices() const {
  QuickLeagueReportChoices c;
  for (std::size_t i = 0; i < 3; ++i) c.leagues[i] = leagueChecks_[i]->isChecked();
  c.standings = standings_->isChecked();
  c.previousDayScores = previousDay_->isChecked();
  c.teamRankings = rankings_->isChecked();
  c.leaders = leaders_->isChecked();
  c.boxScores = boxScores_->isChecked();
  // Indexes count from 0: April is at index 3 and becomes month 4.
  c.startMonth = startMonth_->currentIndex() + 1;
  c.startDay = startDay_->currentIndex() + 1;
  c.stopMonth = stopMonth_->currentIndex() + 1;
  c.stopDay = stopDay_->currentIndex() + 1;
  return c;
}

void ZTQuickLeagueReport::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show that comes from the window system, such as a restore after minimizing, must not reset
  // the dates the user picked.
  if (!e->spontaneous()) Activate();
}

void ZTQuickLeagueReport::Activate() {
  // Comes first because the captions below are taken from the league rules.
  LoadSetupFile(p_);
  for (std::size_t i = 0; i < 2; ++i) {
    const QString name = QString::fromStdString(Cp1252ToUtf8(LeftIn(p_.rules->LeagueRules.LeagueNames[i], 20)));
    leagueChecks_[i]->setText(name);
    // A season of one league has no second name: a box without a caption offers nothing.
    const bool named = !name.trimmed().isEmpty();
    // A hidden box that stayed ticked would still reach Choices and add a pass nobody can see or
    // untick.
    if (!named) leagueChecks_[i]->setChecked(false);
    leagueChecks_[i]->setVisible(named);
  }
  // The date lists start on the last day played; the schedule is read when the
  // league's is not in memory yet.
  const CalendarState& c = *p_.calendar;
  // The schedule in memory is used again when it was loaded for the active league folder; an empty
  // mark means none was loaded.
  if (c.ScheduleLoadedFor.empty() || c.ScheduleLoadedFor != p_.folders.ActiveLeagueFolder) LoadSchedule(p_);
  int month = 4, day = 15;
  QuickReportDefaultDate(p_, month, day);
  // A date outside the lists leaves them where they stand. Otherwise both ends get the same day,
  // so the first offer is the box scores of a single day.
  if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
    Show(startMonth_, month), Show(stopMonth_, month);
    Show(startDay_, day), Show(stopDay_, day);
  }
}

void OpenQuickLeagueReportWindow(Program& p, QWidget* parent) {
  ZTQuickLeagueReport* window =
      parent != nullptr ? parent->findChild<ZTQuickLeagueReport*>("ZTQuickLeagueReport", Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (window == nullptr) {
    window = new ZTQuickLeagueReport(p, parent);
    // The constructor gives the dialog the object name searched for above, so the next call with
    // the same parent finds it.
    if (parent == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->exec();
}

}  // namespace bb
