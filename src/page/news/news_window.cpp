/*
 * Runs the news dialog: the user picks a day on the calendar and the captions and four lists are
 * refilled for it. Opening the window loads players and schedule, selects the opening date and
 * shows it; a calendar click shows another day through the same DisplayNews. The day's texts come
 * from the NewsDesk member, which also handles printing and headline clicks, so those act on the
 * day last shown. List rows keep the order of the desk's vectors, and a headline's row number is
 * what the desk receives.
 */
#include "page/news/news_window.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "store/league/game_results.h"
#include "store/league/schedule.h"

namespace bb {
namespace {

// The texts are held in code page 1252 while fromStdString reads UTF-8, so without the conversion
// an accented letter in a player's name would come out wrong.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The old rows go first, so an empty vector leaves an empty list. Row n shows lines[n], which the
// headline click relies on.
void Fill(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(Text(line));
}

QListWidget* List(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  return list;
}

}  // namespace

NewsWindow::NewsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p), desk_(p) {
  setObjectName(QStringLiteral("ZTNEWS"));
  setWindowTitle(QStringLiteral("League News"));
  setModal(true);
  setMouseTracking(true);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("MonthView"));

  transactionFrame_ = new QGroupBox(QStringLiteral("Transactions"), this);
  transactionFrame_->setObjectName(QStringLiteral("TransactionFrame"));
  auto* transactions = new QGridLayout(transactionFrame_);
  active_ = List("ActiveList", transactionFrame_);
  inactive_ = List("InactiveList", transactionFrame_);
  transactions->addWidget(new QLabel(QStringLiteral("Active"), transactionFrame_), 0, 0);
  transactions->addWidget(new QLabel(QStringLiteral("Inactive"), transactionFrame_), 0, 1);
  transactions->addWidget(active_, 1, 0);
  transactions->addWidget(inactive_, 1, 1);

  dailyFrame_ = new QGroupBox(QStringLiteral("Daily News"), this);
  dailyFrame_->setObjectName(QStringLiteral("DailyNewsFrame"));
  auto* daily = new QVBoxLayout(dailyFrame_);
  headlines_ = List("HeadLineList", dailyFrame_);
  scheduled_ = List("ScheduledList", dailyFrame_);
  daily->addWidget(new QLabel(QStringLiteral("Headlines - Click to view box score."), dailyFrame_));
  daily->addWidget(headlines_, 2);
  daily->addWidget(new QLabel(QStringLiteral("Scheduled Games"), dailyFrame_));
  daily->addWidget(scheduled_, 1);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  headlines_->setFont(fixed);

  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  auto* print = new QPushButton(QStringLiteral("View/Print"), this);
  print->setObjectName(QStringLiteral("Command2"));

  auto* top = new QHBoxLayout;
  top->addWidget(calendar_);
  top->addWidget(transactionFrame_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(print);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(dailyFrame_, 1);
  layout->addLayout(buttons);
  resize(900, 620);

  // The calendar's clicked signal comes from the user's mouse, not from setSelectedDate, so
  // showEvent has to call DisplayNews itself.
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate) {
    calendarClicked_ = true;
    DisplayNews();
  });
  // Hiding a dialog ends its exec loop, so this is also what lets OpenNewsWindow return.
  connect(ok, &QPushButton::clicked, this, [this] {
    calendarClicked_ = false;
    hide();
  });
  connect(print, &QPushButton::clicked, this, [this] { desk_.Print(); });
  connect(headlines_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { desk_.HeadlineClicked(headlines_->row(item)); });
}

void NewsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Both loads must come before NewsOpeningDate, which works out the date from the schedule in
  // memory.
  LoadNews(p_);
  LoadSchedule(p_);
  const NewsDate d = NewsOpeningDate(p_);
  p_.game->ScheduleMonth = d.month;
  p_.game->ScheduleDay = d.day;
  // A year of 0 means the schedule gives none, and the calendar's current year is kept: with 2024
  // selected, month 12, day 31 and year 0 select December 31, 2024.
  const int year = d.year > 0 ? d.year : calendar_->selectedDate().year();
  calendar_->setSelectedDate(QDate(year, d.month, d.day));
  DisplayNews();
}

void NewsWindow::mouseMoveEvent(QMouseEvent* event) {
  // The first mouse move to reach the dialog after a calendar click takes the keyboard focus off
  // the calendar. Clearing the flag makes this happen once per click, so later moves leave the
  // focus alone.
  if (calendarClicked_) {
    calendarClicked_ = false;
    scheduled_->setFocus();
  }
  QDialog::mouseMoveEvent(event);
}

void NewsWindow::DisplayNews() {
  const QDate date = calendar_->selectedDate();
  // The reference points into the desk's own news, so the lists below must be filled before the
  // desk shows another day.
  const DailyNews& news = desk_.Show(date.month(), date.day());
  transactionFrame_->setTitle(Text(news.transactionsCaption));
  dailyFrame_->setTitle(Text(news.newsCaption));
  Fill(active_, news.active);
  Fill(inactive_, news.inactive);
  Fill(headlines_, news.headlines);
  Fill(scheduled_, news.scheduled);
}

void OpenNewsWindow(Program& p, QWidget* parent) {
  NewsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
