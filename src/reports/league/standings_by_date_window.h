// The standings-by-date window: a calendar whose double-clicked date shows the
// league's standings as they stood at the end of that day.
#pragma once

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace bb {

struct Program;

class ZTStandingsByDate : public QDialog {
  Q_OBJECT
 public:
  ZTStandingsByDate(Program& p, QWidget* parent = nullptr);
  QCalendarWidget* MonthView() const { return monthView_; }
  QPushButton* CancelCommand() const { return cancel_; }
  // The double click on a date.
  void DateChosen(int month, int day);

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  Program& p_;
  bool dateClicked_ = false;
  QCalendarWidget* monthView_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* label_ = nullptr;
};

void OpenStandingsByDateWindow(Program& p, QWidget* parent);

}  // namespace bb
