#include "league/setup/active_league.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "league/setup/season_install.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/league/league_switch.h"
#include "store/save_failure.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

bool SwitchActiveLeague(Program& p, const fs::path& folder, bool fromSave, const TeamRefreshWatch* watch) {
  // A league another copy of the program writes to is not opened: the person is told
  // who holds it, and the league in use stays so.
  if (!LockLeagueFolder(p, folder)) return false;
  auto& recent = p.settings->RecentLeagueFolders;
  // An earlier place of the same folder stays until the list is written, which
  // keeps the first of them only.
  recent.insert(recent.begin(), NormaliseFolderText(folder.string()));
  if (recent.size() > static_cast<std::size_t>(kRecentLeaguesWritten)) recent.resize(kRecentLeaguesWritten);
  p.folders.ActiveLeagueFolder = recent.front();
  SaveRecentFolders(p);
  if (fromSave) SaveSetupFile(p);
  ReloadLeague(p);
  p.session.BusyFlag = 0;
  if (fromSave) SaveRecentFolders(p);
  EnsurePhotoFolders(p);
  return SaveOrTell(p, "The league's teams", [&] { RefreshTeamsInUse(p, watch); });
}

bool IsSeasonsFolderChoice(std::string_view folderText) {
  std::string tail(folderText.substr(folderText.size() >= 8 ? folderText.size() - 8 : 0));
  for (char& c : tail) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == "\\SEASONS" || tail == "SEASONS\\";
}

namespace {

// Whether the folder's team file has a team in use. Any folder the program once had
// open holds a team file, an empty one among them.
bool FolderHoldsTeams(const fs::path& folder) {
  Bytes whole;
  try {
    whole = ReadWholeFile(InFolder(folder, kTeamFileName));
  } catch (const std::exception&) {
    return false;
  }
  for (std::size_t at = 0; at + kTeamRecordLength <= whole.size(); at += kTeamRecordLength) {
    const Bytes record(whole.begin() + static_cast<std::ptrdiff_t>(at),
                       whole.begin() + static_cast<std::ptrdiff_t>(at + kTeamRecordLength));
    if (DecodeTeamRecord(record).TeamInUse == 1) return true;
  }
  return false;
}

// A folder without a team in use becomes the active league only when the person says so.
bool LeagueOrConfirmed(Program& p, const fs::path& folder) {
  if (FolderHoldsTeams(folder)) return true;
  const std::string question = NormaliseFolderText(folder.string()) +
                               " holds no team, so it is not a league yet.\r\r"
                               "Make it the active league anyway?";
  return p.Prompt().Message(question, "Not A League Folder", PromptButtons::YesNo, PromptIcon::Question) ==
         PromptAnswer::Yes;
}

}  // namespace

bool ChooseLeagueBySave(Program& p, const std::string& folderText, const TeamRefreshWatch* watch) {
  if (IsSeasonsFolderChoice(folderText)) {
    const std::string text = "Please select a season or hit cancel.";
    p.Prompt().Message(text, text, PromptButtons::OkCancel, PromptIcon::Critical);
    return false;
  }
  const fs::path folder = ResolveCase(fs::path(folderText));
  if (!LeagueOrConfirmed(p, folder)) return false;
  p.session.BusyFlag = 0;
  return SwitchActiveLeague(p, folder, true, watch);
}

bool ChooseLeagueFromRecent(Program& p, const std::string& folderText, const TeamRefreshWatch* watch) {
  p.session.BusyFlag = 0;
  if (!TestFolderExists(folderText)) {
    const std::string text = folderText + " is not available!";
    p.Prompt().Message(text, text, PromptButtons::Ok, PromptIcon::Critical);
    return false;
  }
  if (!LeagueOrConfirmed(p, ResolveCase(fs::path(folderText)))) return false;
  return SwitchActiveLeague(p, folderText, false, watch);
}

std::vector<std::string> RecentListEntries(const Program& p) {
  std::vector<std::string> entries;
  const auto& recent = p.settings->RecentLeagueFolders;
  for (std::size_t i = 0; i < recent.size() && i < static_cast<std::size_t>(kRecentLeaguesWritten); ++i) {
    std::string entry = Trim(recent[i]);
    if (entry.size() > 3) entries.push_back(std::move(entry));
  }
  return entries;
}

void SetOpeningScreen(Program& p, bool checked) {
  auto& record = p.settings->record;
  const int now = record.Get(setting::StartUpScreen);
  if (checked && now != kChooserStartUpScreen) {
    record.Set(setting::StartUpScreen, kChooserStartUpScreen);
    SaveSetupFile(p);
  } else if (!checked && now == kChooserStartUpScreen) {
    record.Set(setting::StartUpScreen, 0);
    SaveSetupFile(p);
  }
}

fs::path ChangeDataDrive(Program& p, const std::string& drive) {
  p.folders.DataDrive = drive.substr(0, 2);
  WriteDataDriveFile(p);
  ReadDataDrive(p);
  CheckDataFoldersAndPackages(p);
  return SeasonsFolder(p);
}

}  // namespace bb
