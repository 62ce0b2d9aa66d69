// The import window of the league file exchange for manager files, which the manager
// window opens.
#pragma once

class QWidget;

namespace bb {

struct Program;

// Imports a manager file into CurrentTeam's manager profile, modal over `parent`.
void ShowImportCoachesWindow(Program& p, QWidget* parent);

}  // namespace bb
