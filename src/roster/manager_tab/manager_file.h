// The roster window's Manager menu over the team shown: the folder an export goes
// to, the manager file written there, the computer general manager's permission,
// the address-book check before mailing, and the refusal of the manager editor
// while an internet game is being set up without a full lineup.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

// The export folder chooser: starts in the league folder and offers the data
// folder, the program folder, the league folder and the Downloads folder beside the
// folder the person highlights. The chosen folder as an absolute path, or "CANCEL".
std::string ChooseExportFolder(Program& p);

// "Export Manager" for CurrentTeam in TeamSlot: the folder chosen ("Export
// Canceled!" ends it), the export copies built, the file written (a file of the same
// name replaced only after a Yes), and the saved message only after a good write; a
// failed write names the folder and the error. The current folder never changes.
// The file written, or an empty path.
std::filesystem::path ExportManagerFromRoster(Program& p, const std::string& dateText);

// "Allow Computer GM To Make Roster Changes(Subject to league rules)": the team's
// permission becomes |1 - v| (0 and 1 swap, 2 becomes 1); nothing is written. True
// when the menu item is to be checked.
bool ToggleComputerGm(Program& p, int team);
// Whether the menu item shows checked for `team`.
bool ComputerGmChecked(const Program& p, int team);

// Whether the manager editor is refused: an internet game being set up on the
// joining computer while a batting place of the slot's lineup is empty.
bool ManagerEditorRefused(const Program& p);

}  // namespace bb
