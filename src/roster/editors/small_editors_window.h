// The small modal editors of one loaded player at (TeamSlot, RosterIndex): his
// injury return date, today's estimated pitch count and his original team, and the
// nickname window's note. They change the working set only; the opener saves.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace bb {

struct Program;

class ZTEditInjuryStatus : public QDialog {
 public:
  ZTEditInjuryStatus(Program& p, QWidget* parent);
  void OkClicked();
  QComboBox* MonthList() const { return month_; }
  QComboBox* DayList() const { return day_; }

 private:
  Program& p_;
  QComboBox *month_ = nullptr, *day_ = nullptr;
};

class ZTEditEPC : public QDialog {
 public:
  ZTEditEPC(Program& p, QWidget* parent);
  void SaveClicked();
  QLineEdit* Box() const { return text_; }
  double Pending() const { return pending_; }

 private:
  void TextChanged();
  Program& p_;
  QLabel* line_ = nullptr;
  QLineEdit* text_ = nullptr;
  double pending_ = 0;
};

class ZtChangeOriginalTeamForm : public QDialog {
 public:
  ZtChangeOriginalTeamForm(Program& p, QWidget* parent);
  void SaveClicked();
  QLineEdit* Box() const { return text_; }

 private:
  Program& p_;
  QLineEdit* text_ = nullptr;
};

class ZTNicknameEdit : public QDialog {
 public:
  explicit ZTNicknameEdit(QWidget* parent);
};

// The main window's "Edit Player Nicknames".
void OpenNicknameEditWindow(QWidget* parent);

}  // namespace bb
