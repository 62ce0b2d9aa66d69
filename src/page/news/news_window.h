// "League News": a calendar in the schedule's year and, for the day picked, the
// players who join and leave the league's teams, the headlines of the games played
// (a click shows the box score) and the games still scheduled; "View/Print" shows
// the day's headlines and scheduled games as a report.
#pragma once

#include <QDialog>

#include "page/news/league_news.h"

class QCalendarWidget;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class NewsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit NewsWindow(Program& p, QWidget* parent = nullptr);
  QCalendarWidget* MonthView() const { return calendar_; }
  QListWidget* HeadLineList() const { return headlines_; }
  QListWidget* ScheduledList() const { return scheduled_; }
  QListWidget* ActiveList() const { return active_; }
  QListWidget* InactiveList() const { return inactive_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void DisplayNews();

  Program& p_;
  NewsDesk desk_;
  QCalendarWidget* calendar_ = nullptr;
  QGroupBox* dailyFrame_ = nullptr;
  QGroupBox* transactionFrame_ = nullptr;
  QListWidget* headlines_ = nullptr;
  QListWidget* scheduled_ = nullptr;
  QListWidget* active_ = nullptr;
  QListWidget* inactive_ = nullptr;
  bool calendarClicked_ = false;
};

// Opens the window modally over `parent` (the menu command has loaded its players).
void OpenNewsWindow(Program& p, QWidget* parent);

}  // namespace bb
