/*
 * Shows a modal calendar set to the league's season year and passes an activated date to
 * ShowStandingsByDate. A click also sets a flag that the next mouse move over the dialog uses up
 * to put the focus on Cancel.
 */
#include "reports/league/standings_by_date_window.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

#include "program/program.h"
#include "reports/league/standings_by_date.h"

namespace bb {

ZTStandingsByDate::ZTStandingsByDate(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTStandingsByDate");
  setWindowTitle("Standings By Date");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  // Without tracking, move events would arrive only while a button is held, and the focus change
  // in mouseMoveEvent waits for one.
  setMouseTracking(true);
  resize(330, 300);
  monthView_ = new QCalendarWidget(this);
  monthView_->setObjectName("MonthView");
  monthView_->setGeometry(10, 10, 310, 210);
  monthView_->setGridVisible(true);
  label_ = new QLabel("Double-click date to view standings.", this);
  label_->setObjectName("Label1");
  label_->setAlignment(Qt::AlignCenter);
  label_->setGeometry(10, 226, 310, 20);
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("Command2");
  cancel_->setGeometry(115, 254, 100, 30);
  connect(monthView_, &QCalendarWidget::clicked, this, [this] { dateClicked_ = true; });
  connect(monthView_, &QCalendarWidget::activated, this,
          [this](QDate date) { DateChosen(date.month(), date.day()); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dateClicked_ = false;
    // Hiding a dialog ends its exec loop, so OpenStandingsByDateWindow returns.
    hide();
  });
}

void ZTStandingsByDate::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window; the date chosen so far is then kept.
  if (e->spontaneous()) return;
  // The calendar shows the league's season year, the chosen month and day kept.
  const QDate shown = monthView_->selectedDate();
  const int year = StandingsCalendarYear(p_);
  QDate date(year, shown.month(), 1);
  // The day is cut to the month's length in the new year: February 29 becomes February 28 in 2011.
  date = QDate(year, shown.month(), std::min(shown.day(), date.daysInMonth()));
  monthView_->setSelectedDate(date);
  monthView_->setCurrentPage(year, shown.month());
}

void ZTStandingsByDate::mouseMoveEvent(QMouseEvent* e) {
  QDialog::mouseMoveEvent(e);
  if (!dateClicked_) return;
  dateClicked_ = false;
  cancel_->setFocus();
}

void ZTStandingsByDate::DateChosen(int month, int day) {
  if (!ShowStandingsByDate(p_, month, day)) return;
  dateClicked_ = true;
}

void OpenStandingsByDateWindow(Program& p, QWidget* parent) {
  ZTStandingsByDate window(p, parent);
  window.exec();
}

}  // namespace bb
