/*
 * Opens the shared league-folder import window with this import's captions and a callback that
 * runs the import on the chosen folder.
 */
#include "media/team_looks/team_look_import_window.h"

#include <filesystem>

#include "media/folder_picker_qt.h"
#include "media/team_looks/team_look_import.h"

namespace bb {

void OpenImportTeamColorsWindow(Program& p, QWidget* parent) {
  OpenLeagueFolderImport(
      p, parent,
      {"ZTImportTeamColorsNicknamesLogos", "Import Team Logos, Nicknames, Colors",
       "Double-click a folder to import team nicknames, abbreviations, colors, logos and stadiums.", "Command2",
       [](Program& program, const std::filesystem::path& folder) {
         // A refusal during a game and an answer of No both come back without a value, so the
         // window gets false for either.
         return ImportTeamColorsNicknamesLogos(program, folder).has_value();
       }});
}

}  // namespace bb
