// The game preferences window ("Game Preferences"): tabs of plain controls, each
// bound to its settings field. Its lists are filled once, every showing fills the
// controls from the settings (and from the game being set up), and every change
// is stored by the engine's saving, which stores nothing while the window fills
// its own controls.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "game/start/preferences_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace bb {

struct Program;

class GamePreferencesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamePreferencesDialog(Program& p, QWidget* parent = nullptr);

  // Fills every control from the settings and the game being set up, then saves once.
  void Activate();
  // Carries the controls into the settings (the engine's saving), with its messages.
  SaveResult SaveSettings();
  // The &Ok button: confirms the game's managers and saves; the window is hidden.
  void Confirm();

  QTabWidget* Tabs() const { return tabs_; }
  QComboBox* List(const std::string& name) const;
  QListWidget* MultiList(const std::string& name) const;
  QCheckBox* Check(const std::string& field) const;
  PreferencesWindowState& State() { return state_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct ListBinding {
    const char* list;
    const char* field;
    int offset;  // the stored value is the list index plus this
  };
  void Build();
  QComboBox* AddList(QWidget* page, const std::string& name, const std::string& caption);
  QListWidget* AddMultiList(QWidget* page, const std::string& name, const std::string& caption);
  QCheckBox* AddCheck(QWidget* page, const std::string& field, const std::string& caption);
  std::vector<ControlValue> ControlValues() const;
  void FillGamePart();

  Program& p_;
  PreferencesWindowState state_;
  QTabWidget* tabs_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::map<std::string, QComboBox*> lists_;
  std::map<std::string, QListWidget*> multiLists_;
  std::map<std::string, QCheckBox*> checks_;
  std::vector<ListBinding> bindings_;
  QRadioButton* human_[3] = {};
  QRadioButton* computer_[3] = {};
  QLabel* teamLabel_[3] = {};
  QWidget* managerFrame_[3] = {};
  QWidget* parkFrame_ = nullptr;
  QLabel* parkCaption_ = nullptr;
  QLabel* parkFigures_ = nullptr;
  QWidget* weatherFrame_ = nullptr;
  QLabel* folderLabel_ = nullptr;
};

// Shows the window modally over `parent` (made once per run and kept).
int ShowGamePreferences(Program& p, QWidget* parent);

}  // namespace bb
