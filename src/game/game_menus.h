// The game window's menus as the engine sees them: every menu and item by its name
// and index, with its caption and check mark from the preferences. The window only
// shows them; an item whose window or routine is not there yet is disabled.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct MenuModelEntry {
  std::string name;
  int index = -1;  // the element of a menu array; -1 for a single item
  std::string caption;
  bool enabled = false;
  bool checked = false;
  bool separatorBefore = false;
  std::vector<MenuModelEntry> items;  // a submenu's items
};

struct MenuModel {
  std::vector<MenuModelEntry> menus;  // the menu bar, left to right
  // The entry of that name and index anywhere in the bar; null when there is none.
  const MenuModelEntry* Find(const std::string& name, int index = -1) const;
  // What a change to an entry the bar does not hold writes to, then forgets.
  MenuModelEntry spare;
};

// The game window's menu bar, its check marks read from the preferences.
MenuModel BuildGameMenus(Program& p);

}  // namespace bb
