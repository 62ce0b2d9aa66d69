// The encyclopedia window (ZTENCYCLOPEDIA, "Baseball Encyclopedia") and the small
// windows its Tools and Edit menus open, each shown modally over `parent`.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenEncyclopediaWindow(Program& p, QWidget* parent);
// "Add Data To Encyclopedia" (ZTENCYCLOPEDIAADD); true when seasons were added.
bool OpenEncyclopediaAddWindow(Program& p, QWidget* parent);
void OpenDeleteYearWindow(Program& p, QWidget* parent);
void OpenEncyclopediaNamesWindow(Program& p, QWidget* parent);
void OpenEncyclopediaPlayerNamesWindow(Program& p, QWidget* parent);
void OpenEncyclopediaAbbreviationsWindow(Program& p, QWidget* parent);

}  // namespace bb
