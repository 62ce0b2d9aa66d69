/*
 * Serves the Manager menu: exports the manager file to a chosen folder, flips and reports the
 * computer manager's permission, and decides when the manager editor is refused. The export passes
 * the text "CANCEL" from the chooser to its caller as the sign to stop, while the other functions
 * work directly on the shared directory, session and game state.
 */
#include "roster/manager_tab/manager_file.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/session/game_state.h"
#include "manager/settings/manager_export.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "store/league/data_folders.h"

namespace bb {

std::string ChooseExportFolder(Program& p) {
  FileChoice choice;
  choice.title = "Export Manager";
  choice.folderOnly = true;
  choice.folder = ExchangeFolderPath(p, ExchangeFolder::League).string();
  for (ExchangeFolder f : {ExchangeFolder::DataRoot, ExchangeFolder::Program, ExchangeFolder::League,
                           ExchangeFolder::Downloads})
    choice.places.push_back(ExchangeFolderPath(p, f).string());
  std::optional<std::string> chosen = p.Prompt().ChooseFile(choice);
  if (!chosen || chosen->empty()) return "CANCEL";
  // With an error code, a path that cannot be made absolute does not throw; the choice is then
  // returned as it was given.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(*chosen, ec);
  return ec ? *chosen : absolute.string();
}

std::filesystem::path ExportManagerFromRoster(Program& p, const std::string& dateText) {
  const std::string folder = ChooseExportFolder(p);
  if (folder == "CANCEL") {
    p.Prompt().Message("Export Canceled!", "Export Canceled!");
    return {};
  }
  WorkingSet& w = *p.working;
  ManagerFileResult r = ExportManager(p, w.CurrentTeam, w.TeamSlot, folder, dateText);
  // Tested before `ok`, so a declined export ends without the failure message.
  if (r.declined) return {};
  if (!r.ok) {
    p.Prompt().Message("The manager file could not be written in the folder:\r\n\r\n" + folder + "\r\n\r\n" + r.error,
                       "Export Manager", PromptButtons::Ok, PromptIcon::Critical);
    return {};
  }
  p.Prompt().Message(ManagerSavedMessage(r), "Manager Saved!");
  return r.file;
}

bool ToggleComputerGm(Program& p, int team) {
  if (!IsTeamNumber(team)) return false;
  std::uint8_t& v = p.directory->ManagerTable[At(team)].ComputerGMAllowed;
  v = static_cast<std::uint8_t>(std::abs(1 - static_cast<int>(v)));
  return v != 0;
}

bool ComputerGmChecked(const Program& p, int team) {
  // Any nonzero value shows as checked, so a stored 2 is checked and still is after one toggle,
  // which makes it 1.
  return IsTeamNumber(team) && p.directory->ManagerTable[At(team)].ComputerGMAllowed != 0;
}

bool ManagerEditorRefused(const Program& p) {
  if (p.session.GameInProgress != "Y" || p.session.GameUnderway == "Y" || p.session.InternetClientFlag != "Y")
    return false;
  // The slot is checked before it indexes the batting order. Row 10 counts too: nine batters
  // without a pitcher in that row are still refused.
  const int slot = p.working->TeamSlot;
  if (slot < 1 || slot > 2) return false;
  const auto& order = p.game->BattingOrder[At(slot)];
  for (int place = 1; place <= 10; ++place)
    if (order[At(place)] == 0) return true;
  return false;
}

}  // namespace bb
