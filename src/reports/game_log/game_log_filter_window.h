// "Game Log Search Filter": sixteen minimums for the player card's game logs. The
// boxes live only in the window; every edit is read into the card's minimums
// (ReportState::GameLogMinimums), so the card's next log applies what was last
// typed. Loaded on first use and kept (hidden by "&Ok") while its owner lives.
#pragma once

#include <QDialog>

#include <array>

#include "reports/game_log/player_game_log.h"

class QLineEdit;
class QPushButton;

namespace bb {

struct Program;

class ZTGAMELOGfilter : public QDialog {
  Q_OBJECT
 public:
  ZTGAMELOGfilter(Program& p, QWidget* parent = nullptr);

  // Box k in the order of GameLogBoxTexts.
  QLineEdit* BoxAt(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void TakeBoxes();

  Program& p_;
  std::array<QLineEdit*, 16> boxes_{};
  QPushButton *clear_ = nullptr, *ok_ = nullptr;
};

}  // namespace bb
