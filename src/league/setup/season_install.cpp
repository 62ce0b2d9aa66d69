#include "league/setup/season_install.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/changed_bytes.h"
#include "store/journal/journal.h"
#include "store/league/record_book.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_lock.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kNoSeasonChosen = "You must select a season to install!";
constexpr const char* kOverwriteQuestion = "Directory already exists, overwrite?";
// The folder a package is unpacked and refreshed in, beside its place.
constexpr const char* kStagingPrefix = ".installing-";

std::string TrimBlanks(std::string_view s) {
  std::size_t start = 0, end = s.size();
  while (start < end && s[start] == ' ') ++start;
  while (end > start && s[end - 1] == ' ') --end;
  return std::string(s.substr(start, end - start));
}

bool IsCopySuffix(std::string_view last3) {
  return last3.size() == 3 && last3[0] == '(' && last3[2] == ')' && last3[1] >= '1' && last3[1] <= '9';
}

bool HoldsAFile(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) return true;
  }
  return false;
}

std::vector<fs::path> FilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsJournalFile(const std::string& name) { return FoldCase(name).rfind(FoldCase(kJournalFileName), 0) == 0; }

std::string FolderText(const fs::path& folder) { return NormaliseFolderText(folder.string()); }

// Everything the install does, step by step. Until the last step the work stays in
// a folder of its own; a failure removes it, so the target is as it was, and the
// league that was active is read back.
class SeasonInstall {
 public:
  SeasonInstall(Program& p, const SeasonInstallRequest& r, std::string name)
      : p_(p), request_(r), name_(std::move(name)) {}

  // False when the person answered No to installing over a league.
  bool Prepare();
  void Run();
  const fs::path& Target() const { return target_; }
  // After a failure: the staging folder goes and the league active before is read back.
  void Undo();

 private:
  // The package unpacked into the staging folder and proved to hold a league.
  void Unpack();
  // Over a league with files: its files the package does not bring come along, so
  // the refresh sees the league as it will be, and its played games are emptied.
  void BringTargetFiles();
  // The install's league-file steps, the team refresh and the photo names, all in
  // the staging folder.
  void Refresh();
  // The staging folder becomes the league: renamed into place when the target is
  // new, or committed over it in one journal.
  void Place();
  void CommitOverTarget();

  Program& p_;
  const SeasonInstallRequest& request_;
  std::string name_;
  fs::path target_;
  fs::path staging_;
  bool overLeague_ = false;          // the target holds files (the person answered Yes)
  std::set<std::string> unpacked_;   // the package's files, names folded
  fs::path before_;                  // the active league before the install
};

bool SeasonInstall::Prepare() {
  const fs::path seasons = SeasonsFolder(p_);
  target_ = InFolder(seasons, name_);
  staging_ = seasons / (kStagingPrefix + name_);
  before_ = p_.folders.ActiveLeagueFolder;
  if (FolderExists(target_) && HoldsAFile(target_)) {
    if (p_.Prompt().Message(kOverwriteQuestion, kOverwriteQuestion, PromptButtons::YesNo, PromptIcon::Critical) !=
        PromptAnswer::Yes)
      return false;
    overLeague_ = true;
  }
  return true;
}

void SeasonInstall::Run() {
  MakeFolder(SeasonsFolder(p_));
  UnpublishedFolder unpublished(staging_);
  Unpack();
  if (overLeague_) BringTargetFiles();
  Refresh();
  Place();
}

void SeasonInstall::Unpack() {
  std::error_code ec;
  fs::remove_all(staging_, ec);
  if (!MakeFolderNoted(staging_)) throw std::runtime_error("the folder " + staging_.string() + " cannot be made");
  ExtractOptions options;
  options.bareNames = true;
  ZipResult r = ExtractArchive(request_.packageFolder / request_.package, staging_, SeasonPackageLimits(), options);
  if (!r.ok) throw std::runtime_error("the package " + request_.package + " cannot be unpacked: " + r.error);
  for (const fs::path& file : FilesOf(staging_)) unpacked_.insert(FoldCase(file.filename().string()));
  for (const char* file : {kTeamFileName, kPlayerFileName}) {
    if (unpacked_.count(FoldCase(file)) == 0)
      throw std::runtime_error("the package " + request_.package + " holds no league: its file " + file +
                               " is missing");
  }
}

void SeasonInstall::BringTargetFiles() {
  // A commit of the target cut short is finished first, so what comes along is whole.
  ReplayLeagueJournal(p_, target_);
  for (const fs::path& file : FilesOf(target_)) {
    const std::string name = file.filename().string();
    if (IsJournalFile(name) || unpacked_.count(FoldCase(name)) != 0) continue;
    std::error_code ec;
    fs::copy_file(file, staging_ / name, ec);
    if (ec) throw std::runtime_error("the file " + file.string() + " cannot be read (" + ec.message() + ")");
  }
  // The old league's played games are gone, unless the package brings its own.
  if (unpacked_.count(FoldCase(kScoresFileName)) == 0) {
    const fs::path scores = InFolder(staging_, kScoresFileName);
    WriteWholeFile(scores, Bytes{});
  }
}

void SeasonInstall::Refresh() {
  const std::string staging = FolderText(staging_);
  p_.folders.ActiveLeagueFolder = staging;
  // The labels' build reads the settings again, which names the league of the recent
  // list; the league being installed stays the one worked on.
  BuildStatLabels(p_);
  p_.folders.ActiveLeagueFolder = staging;
  LoadTeamDirectory(p_);
  LoadLeagueRules(p_);
  // The league-file change warning is shown again at the next roster change.
  p_.rules->LeagueRules.LeagueFileWarningStamp = 0;
  SaveLeagueRules(p_);
  LoadLeagueRules(p_);
  RefreshTeamsInUse(p_, request_.watch);
  AssignPhotoFileNames(p_);
}

void SeasonInstall::Place() {
  const TeamRefreshWatch* watch = request_.watch;
  if (watch && watch->placing) watch->placing();
  if (!overLeague_) {
    // A new folder is put in place whole (an empty one there is replaced), its
    // files on the disk before it has its name.
    SyncFolderFiles(staging_);
    if (RenameNoted(staging_, target_)) {
      if (watch && watch->placed) watch->placed();
      return;
    }
    if (FolderExists(target_) && HoldsAFile(target_))
      throw std::runtime_error("the folder " + target_.string() + " was filled while the season was installed");
  }
  CommitOverTarget();
  if (watch && watch->placed) watch->placed();
  std::error_code ec;
  fs::remove_all(staging_, ec);
}

void SeasonInstall::CommitOverTarget() {
  MakeFolder(target_);
  Journal j(target_);
  for (const fs::path& file : FilesOf(staging_)) {
    const std::string name = file.filename().string();
    if (IsJournalFile(name)) continue;
    Bytes now = ReadWholeFile(file);
    const fs::path there = InFolder(target_, name);
    if (!FileExists(there)) {
      j.AddNewFile(target_ / name, std::move(now));
      continue;
    }
    // A league installed over one of the same season differs in a few records:
    // only the bytes that changed go out, unless they are spread over most of the
    // file (the photo names touch every player), which then goes out whole.
    const Bytes was = ReadWholeFile(there);
    if (now == was) continue;
    const auto first = std::mismatch(was.begin(), was.end(), now.begin(), now.end());
    const std::size_t from = static_cast<std::size_t>(first.first - was.begin());
    std::size_t to = std::min(was.size(), now.size());
    while (to > from && was[to - 1] == now[to - 1]) --to;
    if (now.size() < was.size() || 2 * (to - from) > was.size()) {
      j.ReplaceFile(there, now);
      continue;
    }
    QueueChangedRuns(j, there, 0, now.data(), was.data(), was.size());
    if (now.size() > was.size()) j.WriteAt(there, was.size(), Bytes(now.begin() + static_cast<std::ptrdiff_t>(was.size()), now.end()));
  }
  j.Commit();
}

void SeasonInstall::Undo() {
  std::error_code ec;
  fs::remove_all(staging_, ec);
  p_.folders.ActiveLeagueFolder = before_;
  ReloadLeague(p_);
}

}  // namespace

// ---- Names ------------------------------------------------------------------------------

bool IsSeasonPackageName(std::string_view fileName, bool displayAll) {
  const std::string folded = FoldCase(fileName);
  const bool archive = folded.find(".zip") != std::string::npos || folded.find(".exe") != std::string::npos;
  return archive && (displayAll || folded.rfind("zt", 0) == 0);
}

std::vector<std::string> SeasonPackageList(const fs::path& folder, bool displayAll) {
  std::vector<std::string> names;
  for (const fs::path& file : FilesOf(folder)) {
    std::string name = file.filename().string();
    if (IsSeasonPackageName(name, displayAll)) names.push_back(std::move(name));
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
  return names;
}

std::string StripLeadingCharacters(std::string text) {
  std::size_t cut = 0;
  while (cut < text.size() && kLeadingNameCharacters.find(text[cut]) != std::string_view::npos) ++cut;
  return text.substr(cut);
}

std::string RemoveDate(std::string text) {
  text = TrimBlanks(text);
  std::size_t length = text.size();
  if (length < 7) return text;
  // Positions as counted from 1: L - 4 and L - 7 are hyphens, L - 10 a hyphen or a blank.
  auto at = [&](std::size_t position) { return text[position - 1]; };
  if (length >= 12 && at(length - 4) == '-' && at(length - 7) == '-' &&
      (at(length - 10) == '-' || at(length - 10) == ' ')) {
    text.resize(length - 10);
    length = text.size();
  }
  if (length >= 4 && IsCopySuffix(std::string_view(text).substr(length - 3))) text.resize(length - 3);
  return text;
}

std::string SettleFolderName(std::string text, bool removeDateSuffix) {
  for (;;) {
    std::string next = StripLeadingCharacters(text);
    if (removeDateSuffix) next = RemoveDate(next);
    if (next == text) return text;
    text = std::move(next);
  }
}

std::string FolderNameOfPackage(std::string_view entry, bool removeDateSuffix) {
  std::string name(entry.substr(0, entry.size() >= 4 ? entry.size() - 4 : 0));
  return SettleFolderName(std::move(name), removeDateSuffix);
}

std::string InstallFolderName(std::string_view text) {
  std::string name = TrimBlanks(text);
  if (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

fs::path PackageFolderPath(const Program& p, PackageFolder which, const std::string& installFromDrive) {
  const std::string drive = installFromDrive.empty() ? p.paths.CurrentDrive() : installFromDrive.substr(0, 2);
  switch (which) {
    case PackageFolder::Game:
      if (FoldCase(drive) == FoldCase(p.paths.CurrentDrive())) return ExchangeFolderPath(p, ExchangeFolder::Program);
      return p.paths.DriveFolder(drive);
    case PackageFolder::Seasons:
      return NormaliseFolderText(p.paths.ToNative(drive + "\\quorvant-data\\baseball\\Seasons").string());
    case PackageFolder::Downloads: return ExchangeFolderPath(p, ExchangeFolder::Downloads);
  }
  return {};
}

// ---- Shared steps ----------------------------------------------------------------

std::vector<int> RefreshTeamsInUse(Program& p, const TeamRefreshWatch* watch) {
  WorkingSet& w = *p.working;
  std::vector<int> teams;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) teams.push_back(team);
  }
  // The files are read once for all the loads, and every load's repairs join the one commit.
  KeepTeamFiles keep(p);
  Journal j(p.folders.ActiveLeagueFolder);
  {
    ManagerWriteBackTo writeBack(p, j);
    for (int team : teams) {
      w.TeamSlot = 1;
      w.CurrentTeam = team;
      w.SlotTeamNumber[1] = team;
      LoadTeam(p);
      if (watch && watch->loaded) watch->loaded(team);
      TeamSaveContext c = GatherTeamSaveContext(p);
      c.Team = team;
      c.Slot = 1;
      if (SaveTeamInto(p, c, j) && watch && watch->saved) watch->saved(team);
      w.RemovedFromRoster[1].clear();
    }
  }
  j.Commit();
  return teams;
}

std::int64_t AssignPhotoFileNames(Program& p) {
  const fs::path file = p.LeagueFile(kPlayerFileName);
  const std::int64_t count = PlayerRecordCount(file);
  p.working->LeaguePlayerTable.clear();
  if (count <= 0) return 0;
  const Bytes old = ReadWholeFile(file);
  Bytes image(static_cast<std::size_t>(count) * kPlayerRecordLength, 0);
  std::copy(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(std::min(old.size(), image.size())), image.begin());
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto at = static_cast<std::ptrdiff_t>((n - 1) * static_cast<std::int64_t>(kPlayerRecordLength));
    PlayerRecord r = DecodePlayerRecord(Bytes(image.begin() + at, image.begin() + at + kPlayerRecordLength));
    r.FirstName = Trim(r.FirstName);
    r.LastName = Trim(r.LastName);
    r.PhotoFile = (r.FirstName + "_" + r.LastName + ".jpg").substr(0, 30);
    Bytes bytes = EncodePlayerRecord(r);
    std::copy(bytes.begin(), bytes.begin() + kPlayerRecordLength, image.begin() + at);
  }
  Journal j(p.folders.ActiveLeagueFolder);
  j.ReplaceFile(file, image);
  j.Commit();
  return count;
}

bool ActivateLeagueFolder(Program& p, const fs::path& folder, const std::function<void(Program&)>& leagueFileSteps) {
  if (!LockLeagueFolder(p, folder)) {
    // Another copy took the league meanwhile (the person was told who): the league
    // this copy holds stays the one in use.
    ActivateRememberedLeague(p, HeldLeagueFolder(p));
    ReloadLeague(p);
    return false;
  }
  p.folders.ActiveLeagueFolder = FolderText(folder);
  EnsureLeagueFolder(p);
  auto& recent = p.settings->RecentLeagueFolders;
  recent.insert(recent.begin(), FolderText(p.folders.ActiveLeagueFolder));
  if (recent.size() > static_cast<std::size_t>(kRecentLeaguesWritten)) recent.resize(kRecentLeaguesWritten);
  SaveRecentFolders(p);
  if (leagueFileSteps) leagueFileSteps(p);
  return true;
}

// ---- The install -------------------------------------------------------------------

ZipLimits SeasonPackageLimits() {
  // The largest shipped season unpacks to about 13 MB in 13 files, the largest of
  // them (the manager file) 6.4 MB.
  ZipLimits limits;
  limits.entryBytes = 32ull << 20;
  limits.totalBytes = 64ull << 20;
  limits.entries = 64;
  return limits;
}

SeasonInstallResult InstallSeason(Program& p, const SeasonInstallRequest& request) {
  SeasonInstallResult result;
  const std::string name = InstallFolderName(request.folderName);
  if (name.empty() || TrimBlanks(request.package).empty()) {
    p.Prompt().Message(kNoSeasonChosen, kNoSeasonChosen);
    result.problem = kNoSeasonChosen;
    return result;
  }
  auto refuse = [&](const std::string& why) {
    result.problem = why;
    const std::string text = "The season was not installed:\r" + why + ".";
    p.Prompt().Message(text, "Season Not Installed", PromptButtons::Ok, PromptIcon::Critical);
    return result;
  };
  if (!IsTypedFolderName(name))
    return refuse("\"" + name + "\" cannot be the name of a league folder; type one folder name, without / \\ or :");

  SeasonInstall install(p, request, name);
  if (!install.Prepare()) return result;
  // Busy from here until the outcome is said, however the work ends.
  struct Busy {
    const std::function<void(bool)>& tell;
    bool on = false;
    void Set(bool now) {
      if (tell && on != now) tell(now);
      on = now;
    }
    ~Busy() { Set(false); }
  } busy{request.busy};
  busy.Set(true);
  try {
    install.Run();
  } catch (const std::exception& e) {
    install.Undo();
    busy.Set(false);
    return refuse(e.what());
  }
  // The league is in place: it becomes the active league.
  const bool opened = ActivateLeagueFolder(p, install.Target(), [](Program& q) {
    SaveSetupFile(q);
    ReloadLeague(q);
  });
  busy.Set(false);
  if (!opened) {
    result.problem = "the league is in use by another copy of the program";
    return result;
  }
  p.session.BusyFlag = 0;
  result.installed = true;
  result.league = p.folders.ActiveLeagueFolder;
  const std::string text = "Season Installed!\r\r" + name;
  p.Prompt().Message(text, text);
  return result;
}

}  // namespace bb
