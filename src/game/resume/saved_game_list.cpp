/*
 * Finds, checks and deletes the saved files in the active league folder. Listing and bulk deletion
 * share one directory scan by name part, and a pick records its name in the session before the
 * file's size decides whether it can be resumed.
 */
#include "game/resume/saved_game_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Only `name` is raised to capitals, so `upperPart` must already be in them. The part may stand
// anywhere: "a.hal.bak" matches ".HAL".
bool HasPart(const std::string& name, const std::string& upperPart) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find(upperPart) != std::string::npos;
}

std::vector<std::string> FilesWith(Program& p, const std::string& upperPart) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(p.folders.ActiveLeagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    // An error on one entry only skips it, because increment() resets `ec`; a folder that can't be
    // opened gives an empty list.
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (HasPart(name, upperPart)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

constexpr std::uintmax_t kSavedGameMinimum = 1000;

}  // namespace

std::vector<std::string> SavedGameFiles(Program& p) { return FilesWith(p, ".HAL"); }

bool IsUsableSavedGame(Program& p, const std::string& name) {
  if (!IsBareName(name)) return false;
  std::error_code ec;
  // On failure file_size returns the largest value, so `ec` must be tested as well as the size.
  // 999 bytes fail, 1000 pass.
  const auto size = fs::file_size(p.LeagueFile(name), ec);
  return !ec && size >= kSavedGameMinimum;
}

void DeleteSavedGames(Program& p, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (IsBareName(name)) RemoveNoted(p.LeagueFile(name));
}

void DeleteAllSavedGames(Program& p) {
  DeleteSavedGames(p, SavedGameFiles(p));
  DeleteSavedGames(p, FilesWith(p, ".HA2"));
}

void RemoveUnnamedPreviousPlay(Program& p) {
  const fs::path stray = p.folders.ActiveLeagueFolder / "Previous Play.hal";
  if (FileExists(stray)) RemoveNoted(stray);
}

ResumePick PickSavedGame(Program& p, const std::string& name) {
  p.session.BoxFileName = name;
  if (IsUsableSavedGame(p, name)) return ResumePick::Resume;
  p.Prompt().Message("Game unavailable!", "Game unavailable!", PromptButtons::Ok, PromptIcon::None);
  p.session.GameInProgress = "N";
  return ResumePick::Unavailable;
}

}  // namespace bb
