// "Default Manager": regenerates the ticked parts of the manager profiles with their
// defaults, for the team on the roster screen ("ONE") or every team ("ALL").
#pragma once

#include <QDialog>

#include "manager/settings/default_managers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace bb {

struct Program;

class DefaultManagersWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DefaultManagersWindow(Program& p, QWidget* parent = nullptr);
  // Sets the captions and lists for the scope in p.session.DefaultsScope.
  void Activate();
  DefaultManagerChoices Choices() const;
  // "Generate Manager(s)": asks, generates and hides; No changes nothing.
  void GenerateCommand();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool AllTeams() const;
  Program& p_;
  QPushButton* generate_ = nullptr;
  QLabel* applyLabel_ = nullptr;
  QComboBox* tendencies_[21] = {};
  QComboBox* roster_[6] = {};
  QComboBox* pullStarter_ = nullptr;
  QComboBox* pullReliever_ = nullptr;
  QComboBox* pullTired_ = nullptr;
  QComboBox* starterEpc_ = nullptr;
  QComboBox* relieverEpc_ = nullptr;
};

void OpenDefaultManagersWindow(Program& p, QWidget* parent);

}  // namespace bb
