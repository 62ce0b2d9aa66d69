// The general managers window ZTDRAFTGENERALMANAGERS: for every team in use a human
// or a computer general manager, and the computer's six priorities.
#pragma once

#include <QDialog>

#include "roster/draft/general_managers.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSlider;

namespace bb {

struct Program;

class GeneralManagersWindow : public QDialog {
  Q_OBJECT
 public:
  explicit GeneralManagersWindow(Program& p, QWidget* parent = nullptr);
  void Activate();
  const GeneralManagersState& State() const { return s_; }

 private:
  void ShowTeam();

  Program& p_;
  GeneralManagersState s_;
  bool showing_ = false;
  QListWidget* teams_ = nullptr;
  QGroupBox* kindFrame_ = nullptr;
  QGroupBox* preferences_ = nullptr;
  QRadioButton* options_[2] = {};
  QSlider* sliders_[6] = {};
  QLabel* teamLabel_ = nullptr;
};

void OpenGeneralManagersWindow(Program& p, QWidget* parent);

}  // namespace bb
