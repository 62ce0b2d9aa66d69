// The schedule editor window: a calendar picks the day, a grid lists its games, clicks
// on the grid change a game, a panel appends a series, and the Tools menu reaches the
// bulk changes, new and renamed schedules, the imports, the computer scheduler and the
// export. The rules are the editor's engine (season/schedule/schedule_editor.h).
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "season/schedule/schedule_editor.h"

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace bb {

struct Program;
class ScheduleFilePicker;

class ScheduleEditorWindow : public QDialog {
  Q_OBJECT

 public:
  ScheduleEditorWindow(Program& p, QWidget* parent);

  // The refresh at every activation: the start day, the team lists and the grid.
  void Activate();
  void DisplaySked();
  void BUILDTEAMlists();
  // A day picked on the calendar (a new month starts on its first day).
  void CalendarClicked(int month, int day);
  void ChooseScheduleFile(const QString& name);
  void AddSeries();
  void GridClick(int row, int column);
  void LeagueSchedule();
  void TeamSchedule(int row);
  void FavoriteTeam(int row);
  void TickerClicked(bool on);
  void Save();
  void Cancel();

  // The Tools menu's entries by their captions ("Erase Entire Schedule", ...).
  QAction* Tool(const QString& caption) const;
  ScheduleEditorDay Day() const { return day_; }
  // The table positions of the games in the grid's rows.
  const std::vector<int>& Shown() const { return shown_; }

  // Runs a window the editor opens modally (tests answer it in place).
  std::function<int(QDialog&)> execChild = [](QDialog& d) { return d.exec(); };

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildToolsMenu(QMenuBar* bar);
  void RefreshFiles();
  void ShowDay(const ScheduleEditorDay& day);
  void CreateSchedule(bool copyCurrent, const QString& name);
  void Import(bool csv);
  void ExportCsv();
  void GenerateSchedule();
  int TeamOfRow(int row) const;

  Program& p_;
  ScheduleEditorDay day_;
  std::vector<int> shown_;
  std::vector<int> teams_;
  bool locationOpen_ = false;
  QCalendarWidget* calendar_;
  QListWidget* files_;
  QTableWidget* grid_;
  QLabel* dateLabel_;
  QGroupBox* buildFrame_;
  QListWidget* visitors_;
  QListWidget* homes_;
  QComboBox* seriesLength_;
  QPushButton* add_;
  QListWidget* printList_;
  QListWidget* favorites_;
  QCheckBox* ticker_;
  std::vector<QAction*> tools_;
  ScheduleFilePicker* csvPicker_ = nullptr;
  ScheduleFilePicker* templatePicker_ = nullptr;
};

// The editor shown modally over `parent` (the main menu's "Schedule").
void OpenScheduleEditor(Program& p, QWidget* parent);

}  // namespace bb
