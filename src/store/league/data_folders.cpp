#include "store/league/data_folders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "store/league/league_lock.h"
#include "store/league/league_switch.h"
#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/desktop/prompt.h"
#include "platform/files/text_file.h"
#include "program/settings_state.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kMediaSubfolders[] = {"PlayerPhotos", "TeamLogos", "Ballparks", "Sounds", "Seasons", "Uniforms"};
constexpr const char* kEditionMarkerFiles[] = {"Baseball-Sound-Edition", "Baseball-Park-Edition", "Baseball-Logos-Edition"};

// A path on the data drive: `below` is written the old way, from the drive's root.
fs::path OnDataDrive(const Program& p, const std::string& below) {
  return p.paths.ToNative(p.folders.DataDrive + below);
}

fs::path WithSeparator(const fs::path& folder) {
  std::string s = folder.string();
  if (s.empty()) return folder;
  return fs::path(NormaliseFolderText(s));
}

bool LooksLikeOldStylePath(const std::string& s) {
  bool driveLetter = s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
  return driveLetter || s.find('\\') != std::string::npos;
}

std::string FirstField(const fs::path& file) {
  auto lines = ReadLines(file);
  if (lines.empty()) return {};
  return UnquoteField(lines.front());
}

void KeepEditionMarker(Program& p, const fs::path& file) {
  if (!CreateFileIfMissing(file)) return;
  long stored = 0;
  try {
    stored = std::stol(Trim(FirstField(file)));
  } catch (const std::exception&) {
    stored = 0;
  }
  if (stored == p.session.EditionYear) return;
  try {
    WriteFieldLines(file, {TextField::Number(p.session.EditionYear)});
  } catch (const std::exception&) {
    // The marker is only a note of the last edition; a folder that cannot take it is left alone.
  }
}

// Folders no recent-league list keeps: the Seasons folder itself and the starter.
bool NeverRemembered(const Program& p, const std::string& folder) {
  const std::string f = FoldCase(NormaliseFolderText(folder));
  return f == FoldCase(NormaliseFolderText(SeasonsFolder(p).string())) ||
         f == FoldCase(NormaliseFolderText(StarterLeagueFolder(p).string()));
}

// A league folder is named by a full path. A relative name (a damaged recent-league
// list can hold one) would be made and probed beside wherever the program was
// started, and a NUL byte would cut the name short of what it says.
bool IsFullFolderText(const std::string& folder) {
  return !folder.empty() && folder.find('\0') == std::string::npos && fs::path(folder).is_absolute();
}

// The list's first entry is the active league, once this copy holds its lock. When
// another copy holds it, the league this copy works on stays active and becomes the
// first entry instead (the other one follows it), so the list keeps naming the league
// in use first.
void FollowListFront(Program& p) {
  auto& list = p.settings->RecentLeagueFolders;
  const std::string front = list.front();
  // A damaged entry is no league: the check of the league folder replaces it.
  if (!IsFullFolderText(front)) {
    p.folders.ActiveLeagueFolder = front;
    return;
  }
  const std::string active = ActivateRememberedLeague(p, front).string();
  if (FoldCase(NormaliseFolderText(front)) != FoldCase(active)) list.insert(list.begin(), active);
}

}  // namespace

std::string ProgramDrive(const Program& p) { return p.paths.CurrentDrive(); }

fs::path DataRootFolderOf(const Program& p) { return p.paths.ToNative(ProgramDrive(p) + "\\quorvant-data\\baseball"); }

std::string NormaliseFolderText(std::string folder) {
  if (folder.empty()) return folder;
  // Every closing separator but one goes at once: text normalised again is the same
  // text, so a list written back at each start does not change from start to start.
  const auto last = folder.find_last_not_of('/');
  folder.resize(last == std::string::npos ? 0 : last + 1);
  folder += '/';
  return folder;
}

std::string NativeFolderText(const Program& p, const std::string& folder) {
  if (folder.empty()) return folder;
  std::string native = LooksLikeOldStylePath(folder) ? p.paths.ToNative(folder).string() : folder;
  return NormaliseFolderText(native);
}

fs::path SeasonsFolder(const Program& p) { return WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\Seasons")); }

fs::path StarterLeagueFolder(const Program& p) {
  return WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\Empty League"));
}

void UseStarterLeagueFolder(Program& p) {
  const fs::path folder = StarterLeagueFolder(p);
  MakeFolder(folder);
  // The starter is a league like any other: this copy writes to it only under its lock.
  ActivateRememberedLeague(p, folder);
}

fs::path RecentLeaguesFilePath(const Program& p) {
  return OnDataDrive(p, std::string("\\quorvant-data\\Baseball\\") + kRecentLeaguesFile);
}

void MakeFolder(const fs::path& folder) { MakeFolderNoted(folder); }

bool ProjectionLabelShown(const fs::path& leagueFolder) {
  std::string folder = leagueFolder.string();
  if (folder.size() <= 12) return false;
  for (char& ch : folder)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return folder.find("PROJECTION") != std::string::npos;
}

bool TestFolderExists(const fs::path& folder) {
  if (folder.empty() || !FolderExists(folder)) return false;
  std::error_code ec;
  auto status = fs::status(folder, ec);
  if (ec) return false;
  return (status.permissions() & fs::perms::owner_exec) != fs::perms::none;
}

void ReportFolderProblemOnce(Program& p, const std::string& key, const std::string& text) {
  if (!p.settings->reportedProblems.insert(key).second) return;
  p.Prompt().Message(text, "Data Folders", PromptButtons::Ok, PromptIcon::Warning);
}

void WriteDataDriveFile(Program& p) {
  WriteFieldLines(p.ProgramFile(kDriveMarkerFile), {TextField::Quoted(Trim(p.folders.DataDrive))});
}

void ReadDataDrive(Program& p) {
  auto& drive = p.folders.DataDrive;
  drive.clear();
  try {
    fs::path marker = p.ProgramFile(kDriveMarkerFile);
    if (CreateFileIfMissing(marker)) drive = FirstField(marker);
    if (drive.size() > 2 || drive.empty() || drive.back() != ':') {
      drive = ProgramDrive(p);
      WriteDataDriveFile(p);
    }
  } catch (const std::exception&) {
    if (drive.size() != 2 || drive.back() != ':') drive = ProgramDrive(p);
  }
  SelectDataDrive(p);
}

void SelectDataDrive(Program& p) {
  auto& drive = p.folders.DataDrive;
  if (drive.size() == 2 && FolderExists(p.paths.DriveFolder(drive))) return;
  std::string fallback = ProgramDrive(p);
  ReportFolderProblemOnce(p, "drive:" + drive,
                          "The data drive " + drive + " (" + p.paths.DriveFolder(drive).string() +
                              ") is not available!\rThis session keeps its data on " + fallback + " instead.");
  drive = fallback;
}

void CheckDataFoldersAndPackages(Program& p) {
  if (Trim(p.folders.DataDrive).empty()) p.folders.DataDrive = ProgramDrive(p);
  MakeFolder(OnDataDrive(p, "\\quorvant-data\\"));
  MakeFolder(OnDataDrive(p, "\\quorvant-data\\baseball"));
  for (const char* sub : kMediaSubfolders) MakeFolder(OnDataDrive(p, std::string("\\quorvant-data\\baseball\\") + sub));

  auto& s = *p.settings;
  s.PlayerPhotoFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\PlayerPhotos"));
  s.TeamLogoFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\TeamLogos"));
  s.BallparkPictureFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\Ballparks"));
  s.SoundsFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\Sounds"));
  s.UniformPictureFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\Uniforms"));

  for (const char* name : kEditionMarkerFiles) KeepEditionMarker(p, InFolder(s.SoundsFolder, name));
  p.session.BusyFlag = 0;
}

void LoadRecentFolders(Program& p) {
  ReadDataDrive(p);
  CheckDataFoldersAndPackages(p);
  std::vector<std::string> list;
  try {
    fs::path file = RecentLeaguesFilePath(p);
    if (!CreateFileIfMissing(file)) throw std::runtime_error("cannot open " + file.string());
    for (const auto& line : ReadLines(file)) {
      if (static_cast<int>(list.size()) >= kRecentLeaguesRead) break;
      list.push_back(NativeFolderText(p, UnquoteField(line)));
    }
  } catch (const std::exception&) {
    // The list is kept as it is on disk; only this run goes without it.
    ReportFolderProblemOnce(p, "recent-list",
                            "The list of recent leagues (" + RecentLeaguesFilePath(p).string() +
                                ") cannot be read!\rThis session uses " + StarterLeagueFolder(p).string() + " instead.");
    UseStarterLeagueFolder(p);
    return;
  }
  list.erase(std::remove_if(list.begin(), list.end(), [&p](const std::string& f) { return NeverRemembered(p, f); }),
             list.end());
  p.settings->RecentLeagueFolders = std::move(list);
  if (p.settings->RecentLeagueFolders.empty()) {
    UseStarterLeagueFolder(p);
  } else {
    FollowListFront(p);
  }
  EnsureLeagueFolder(p);
}

void SaveRecentFolders(Program& p, bool makeActiveFolder) {
  auto& list = p.settings->RecentLeagueFolders;
  const auto forget = [&p](const std::string& f) { return NeverRemembered(p, f); };
  list.erase(std::remove_if(list.begin(), list.end(), forget), list.end());
  if (!list.empty() && IsFullFolderText(list.front())) {
    if (makeActiveFolder) MakeFolder(list.front());
    FollowListFront(p);
    // When another copy holds the front entry, the league this copy falls back on
    // went first; the starter is never remembered.
    list.erase(std::remove_if(list.begin(), list.end(), forget), list.end());
  }
  std::vector<TextField> lines;
  std::vector<std::string> earlier;
  for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kRecentLeaguesWritten); ++i) {
    std::string entry = NormaliseFolderText(list[i]);
    bool duplicate = false;
    for (const auto& e : earlier) duplicate = duplicate || FoldCase(e) == FoldCase(entry);
    earlier.push_back(entry);
    if (duplicate || entry.size() <= 10) continue;
    list[i] = entry;
    lines.push_back(TextField::Quoted(entry));
  }
  try {
    WriteFieldLines(RecentLeaguesFilePath(p), lines);
  } catch (const std::exception&) {
    ReportFolderProblemOnce(p, "recent-list-write",
                            "The list of recent leagues (" + RecentLeaguesFilePath(p).string() + ") cannot be written!");
  }
  p.settings->ViewPhotosAllowed = 1;
  p.settings->PhotoListStale = 1;
  if (list.empty() || list.front().empty()) return;
  // A front entry of a full path became the active league above, by its lock.
  if (!IsFullFolderText(list.front())) p.folders.ActiveLeagueFolder = list.front();
}

void EnsureLeagueFolder(Program& p) {
  std::string folder = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  // The Seasons folder holds the leagues; it is never one itself.
  const bool seasons = FoldCase(folder) == FoldCase(NormaliseFolderText(SeasonsFolder(p).string()));
  if (!seasons && IsFullFolderText(folder) && CreateFileIfMissing(fs::path(folder) / kLeagueProbeFile)) {
    p.folders.ActiveLeagueFolder = folder;
    return;
  }
  const fs::path starter = StarterLeagueFolder(p);
  if (!folder.empty() && !seasons && FoldCase(folder) != FoldCase(NormaliseFolderText(starter.string()))) {
    ReportFolderProblemOnce(p, "league:" + folder,
                            folder + " is not available!\rThis session uses " + starter.string() +
                                " until that folder can be used again.");
  }
  UseStarterLeagueFolder(p);
  CreateFileIfMissing(StarterLeagueFolder(p) / kLeagueProbeFile);
  auto& photos = p.settings->PlayerPhotoFolder;
  if (!photos.empty()) {
    photos = WithSeparator(photos);
    MakeFolder(photos);
  }
}

void EnsurePhotoFolders(Program& p) {
  auto& photos = p.settings->PlayerPhotoFolder;
  photos = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\PlayerPhotos"));
  if (LeagueKeepsOwnPhotos(p)) {
    // The league's own photos live in a folder named like the league folder.
    std::string league = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
    fs::path name = fs::path(league).parent_path().filename();
    if (!name.empty() && IsBareName(name.string())) {
      fs::path own = InFolder(photos, name.string());
      MakeFolder(own);
      // A league folder of its own that cannot be made leaves the shared one in use.
      std::error_code ec;
      if (fs::is_directory(own, ec)) photos = WithSeparator(own);
    }
  }
  photos = WithSeparator(photos);
}

std::string GetWindowsVersionName(Program& p) {
  p.settings->WindowsVersionText = "Unknown Windows Version";
  return p.settings->WindowsVersionText;
}

fs::path ExchangeFolderPath(const Program& p, ExchangeFolder which) {
  switch (which) {
    case ExchangeFolder::DataRoot: return WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball"));
    case ExchangeFolder::League: return WithSeparator(p.folders.ActiveLeagueFolder);
    case ExchangeFolder::Program: return WithSeparator(p.folders.ProgramFolder);
    case ExchangeFolder::Downloads:
      return WithSeparator(p.folders.DownloadsFolder.empty() ? p.folders.ProgramFolder : p.folders.DownloadsFolder);
  }
  return {};
}

bool ChooseRecentLeague(Program& p, int entry) {
  auto& s = *p.settings;
  p.session.BusyFlag = 0;
  if (entry < 1 || entry > static_cast<int>(s.RecentLeagueFolders.size())) return false;
  std::string folder = s.RecentLeagueFolders[static_cast<std::size_t>(entry - 1)];
  if (!TestFolderExists(folder)) {
    std::string text = folder + " is not available!";
    p.Prompt().Message(text, text, PromptButtons::Ok, PromptIcon::Critical);
    return false;
  }
  // A league another copy writes to is not opened (the person is told who holds it).
  if (!LockLeagueFolder(p, folder)) return false;
  s.ChosenLeagueFolder = folder;
  // The old copy further down is dropped as a duplicate when the list is saved.
  s.RecentLeagueFolders.insert(s.RecentLeagueFolders.begin(), folder);
  if (s.RecentLeagueFolders.size() > static_cast<std::size_t>(kRecentLeaguesWritten)) {
    s.RecentLeagueFolders.resize(kRecentLeaguesWritten);
  }
  p.folders.ActiveLeagueFolder = s.RecentLeagueFolders.front();
  EnsureLeagueFolder(p);
  SaveRecentFolders(p);
  ReloadLeague(p);
  p.session.BusyFlag = 0;
  s.PlayerPhotoFolder = WithSeparator(OnDataDrive(p, "\\quorvant-data\\baseball\\PlayerPhotos"));
  MakeFolder(s.PlayerPhotoFolder);
  return true;
}

bool ClearRecentSeasons(Program& p) {
  const std::string question = "Clear list of recent seasons?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) {
    return false;
  }
  // The league in use stays in use: it becomes the only entry of the list, so the
  // folder and the league tables in memory keep belonging together.
  auto& list = p.settings->RecentLeagueFolders;
  list.clear();
  std::string active = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  if (!active.empty()) list.push_back(active);
  SaveRecentFolders(p, false);
  p.Prompt().Message("List Cleared!", "List Cleared!");
  return true;
}

}  // namespace bb
