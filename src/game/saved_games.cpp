/*
 * Saves the game in progress as a box score and film in the active league folder, and finds or
 * removes that game's files there. SaveCurrentPlayGame and SavePreviousPlayGame replace
 * SavedGameName and then go through SaveGameInProgress, which makes the checks and does the
 * writing.
 */
#include "game/saved_games.h"

#include <filesystem>
#include <system_error>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/game_film.h"
#include "game/saved_game.h"
#include "game/saved_game_names.h"
#include "platform/files/paths.h"
#include "program/program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void SaveUnder(Program& p, SavedGameNameKind kind) {
  p.game->SavedGameName = SavedGameFileName(p, kind);
  SaveGameInProgress(p);
}

}  // namespace

void SaveGameInProgress(Program& p) {
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1 || p.session.InternetClientFlag == "Y") return;
  // Without a league folder to keep it in there is no saved game.
  if (p.folders.ActiveLeagueFolder.empty() || !FolderExists(p.folders.ActiveLeagueFolder)) return;
  // The built name is stored in the game, so a later call finds it filled in and keeps it.
  if (g.SavedGameName.empty()) g.SavedGameName = SavedGameFileName(p, SavedGameNameKind::AfterPlay);
  const std::string file = DatedSavedGameFileName(p, g.SavedGameName);
  if (!IsBareName(file)) return;
  WriteBoxScore(p, file);
  g.SavedGameFilesExist = 1;
  WriteGameFilm(p);
}

void SaveCurrentPlayGame(Program& p) { SaveUnder(p, SavedGameNameKind::CurrentPlay); }

void SavePreviousPlayGame(Program& p) { SaveUnder(p, SavedGameNameKind::PreviousPlay); }

std::vector<std::string> CurrentGameSavedFiles(Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  // Folder errors go into ec and do not throw; a missing folder ends the loop at once and gives an
  // empty list.
  for (fs::directory_iterator it(p.folders.ActiveLeagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsSavedFileOfGame(p, name)) names.push_back(name);
  }
  return names;
}

void DeleteCurrentGameHalFiles(Program& p) {
  // The names are gathered before the first removal, so the folder does not change while it is
  // being walked.
  for (const std::string& name : CurrentGameSavedFiles(p)) RemoveNoted(p.folders.ActiveLeagueFolder / name);
}

}  // namespace bb
