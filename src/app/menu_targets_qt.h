// The windows and routines of other areas that the main window's items lead to,
// as far as they exist. An area that builds one of them registers its opener here
// (in DefaultMenuTargets); until then the items that need it are shown disabled.
#pragma once

#include <functional>
#include <map>

#include "app/main_menu.h"

class QWidget;

namespace bb {

struct Program;

// Opens a target over the main window; the command says which item asked (a window
// shared by several items, or the report routines, may tell them apart).
using MenuTargetOpener = std::function<void(Program& p, QWidget* parent, MenuCommand command)>;

class MenuTargets {
 public:
  void Register(MenuTarget target, MenuTargetOpener opener) { openers_[target] = std::move(opener); }
  void Remove(MenuTarget target) { openers_.erase(target); }
  bool Has(MenuTarget target) const { return target == MenuTarget::None || openers_.count(target) > 0; }
  // Runs the opener (a modal window returns when it is closed).
  void Open(MenuTarget target, Program& p, QWidget* parent, MenuCommand command) const;

 private:
  std::map<MenuTarget, MenuTargetOpener> openers_;
};

// The targets built so far.
MenuTargets DefaultMenuTargets();

}  // namespace bb
