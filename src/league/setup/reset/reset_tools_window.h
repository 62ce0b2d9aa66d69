// The League Reset Tools window: the reset for a new season and the league-wide team,
// availability, photo-name, partial-player and year tools, six frames over the
// engine routines of this folder. The check boxes are read into the options the
// engine takes; nothing is decided here.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace bb {

struct Program;
struct LeagueResetOptions;

class LeagueResetToolsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LeagueResetToolsWindow(Program& p, QWidget* parent = nullptr);

  QCheckBox* Check(const QString& name) const;
  QPushButton* Button(const QString& name) const;
  QComboBox* List(const QString& name) const;
  QLabel* StatusLabel() const { return label2_; }
  // The reset's options as the boxes stand.
  LeagueResetOptions ResetOptions() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QCheckBox* AddCheck(const char* name, const QString& caption);
  void BeginReset();
  void TeamTools();
  void AvailabilityTools();
  void PhotoNames();
  void PartialPlayers();
  void YearEdits();

  Program& p_;
  QLabel* label2_ = nullptr;
};

void OpenLeagueResetToolsWindow(Program& p, QWidget* parent);

}  // namespace bb
