// The player card's "Manager" tab on screen: the three rule frames, the targets, the
// roster availability and inactive periods, the permanent pitch count and the two
// buttons, filled from DisplayUsage and handing each change to its handler
// (roster/player_card/usage_rules.h).
#pragma once

#include <array>
#include <vector>

#include <QObject>

#include "roster/player_card/usage_rules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bb {

struct Program;

class UsageRulesTab : public QObject {
  Q_OBJECT
 public:
  UsageRulesTab(Program& p, QWidget* page);
  // Shows the player at (slot, rosterIndex); a new player's pitch count for today is
  // the one the card opened with.
  void Show(int slot, int rosterIndex);
  QWidget* Page() const { return page_; }

 private:
  void Fill(const UsageTabView& v);
  QComboBox* List(QWidget* parent, const char* name, int x, int y, int w);
  QCheckBox* Box(QWidget* parent, const char* caption, const char* name, int x, int y, int w);

  Program& p_;
  QWidget* page_;
  UsageTabState state_;
  int slot_ = 0, player_ = 0;
  std::array<QGroupBox*, 7> frames_{};
  std::array<QCheckBox*, kUsageFlagCount> flags_{};
  std::array<std::array<QComboBox*, 5>, kUsageListCount> lists_{};
  std::array<QLineEdit*, 4> targets_{};
  std::array<QComboBox*, 4> availability_{};
  std::array<QCheckBox*, 3> availabilityFlags_{};
  std::array<std::array<QComboBox*, 4>, 6> inactive_{};
  QLabel* demotion_ = nullptr;
  QLineEdit* epc_ = nullptr;
  QPushButton* clearInactive_ = nullptr;
  QPushButton* generate_ = nullptr;
};

}  // namespace bb
