// The league rules window "Rules Menu" (ZTRULESFORM): seven pages of controls built
// from the engine's control table (rules_fields.h). Some controls store their field
// at once, a page change writes the record, Save reads the rest and Cancel reads the
// file again. The window is kept hidden between openings, so its fixed lists are
// filled once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace bb {

struct Program;
struct RulesForm;
struct RulesControl;

class RulesWindow : public QDialog {
  Q_OBJECT
 public:
  RulesWindow(Program& p, QWidget* parent = nullptr);

  // Activation: every control filled from the record, the page memory, the team
  // lists and the locks.
  void Activate();
  // Selects a page as a click on its tab does (the page is remembered at once).
  void ShowPage(int page);
  QTabWidget* Pages() const { return tabs_; }
  // A control by its name ("RosterLimitList", "USEDHcheck(1)").
  QWidget* Control(const std::string& name) const;
  template <class W>
  W* ControlAs(const std::string& name) const {
    return qobject_cast<W*>(Control(name));
  }
  // The values Save would read from the controls.
  RulesForm FormFromControls() const;

 public slots:
  // Cancel, the close mark and Escape: the rules as the file holds them.
  void reject() override;

 private:
  void Build();
  QWidget* BuildPage(int page);
  QGroupBox* BuildFrame(const std::string& frame, const std::vector<const RulesControl*>& controls);
  void Wire();
  void FillControls();
  void FillTeamLists(bool trimPauseBothSides);
  void FillLogoList();
  void ShowLogo(const std::optional<std::string>& file);
  void ShowUsageTables();
  void ApplyLocks();
  void RefreshPresetControls();
  void SaveCommand();
  void CancelCommand();
  void SetCombo(const std::string& name, int position);
  int ComboPosition(const std::string& name) const;

  Program& p_;
  QTabWidget* tabs_ = nullptr;
  QLabel* userCreatedLabel_ = nullptr;
  QGroupBox* alternateRealityFrame_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  std::vector<int> teamOrder_;
  bool activating_ = false;
};

// Opens the rules window modally over `parent` (the one kept there, or a new one),
// activated, on `page` when one is given (the page is then remembered).
void OpenRulesWindow(Program& p, QWidget* parent, std::optional<int> page = std::nullopt);

}  // namespace bb
