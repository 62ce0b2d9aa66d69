// The "Playoff Series Formats" window: days off, the playoff roster limit and the
// home-and-road format of each series length, each stored as soon as it is chosen.
#pragma once

#include <array>

#include <QDialog>

#include "season/playoffs/playoff_formats.h"

class QComboBox;

namespace bb {

struct Program;

class PlayoffFormatWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PlayoffFormatWindow(Program& p, QWidget* parent = nullptr);

  void Activate();
  void OkCommand();

  const PlayoffFormatView& View() const { return view_; }
  QComboBox* DaysOffList() const { return daysOff_; }
  QComboBox* TravelDaysList() const { return travel_; }
  QComboBox* RosterLimitList() const { return roster_; }
  // The format list of series of 3, 5, 7 or 9 games (index 0..3).
  QComboBox* FormatList(int index) const { return formats_[static_cast<std::size_t>(index)]; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  PlayoffFormatView view_;
  QComboBox* daysOff_ = nullptr;
  QComboBox* travel_ = nullptr;
  QComboBox* roster_ = nullptr;
  std::array<QComboBox*, 4> formats_{};
};

// Shows the window modally over `parent`.
void OpenPlayoffFormatWindow(Program& p, QWidget* parent);

}  // namespace bb
