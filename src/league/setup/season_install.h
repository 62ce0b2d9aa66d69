// Season installation: a season package (a ZIP archive, or a self-extracting one,
// whose name begins with "ZT") becomes a league folder under the data root's Seasons
// folder, is made the active league, has every team in use repaired and rewritten
// once and every player given his photo file name.
//
// The install never leaves half a league. The package is unpacked into a new folder
// beside the target, checked to hold a league (its team and player files), and
// refreshed there; a new league folder is then renamed into place, while over a
// league that already holds files the unpacked files, its emptied played games and
// the refresh go out as one journal commit of that league. Whatever stops the install
// leaves the target as it was and says why.
//
// The activation steps and the team refresh are shared with the other ways a folder
// becomes the active league (the chooser, league copies, models and new leagues).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/zip_archive.h"

namespace bb {

struct Program;

// ---- The package list and the folder name offered for it ----------------------------

// A file the install window offers: a name matching "*.zip*" or "*.exe*" (letters in
// any case) that begins with "ZT", or any such name when every archive is shown.
bool IsSeasonPackageName(std::string_view fileName, bool displayAll);
// The files of `folder` offered, in the folder list's order (by name, letter case
// aside). Folders and unreadable folders give nothing.
std::vector<std::string> SeasonPackageList(const std::filesystem::path& folder, bool displayAll);

// The characters cut from the front of a folder name, each as often as it leads.
inline constexpr std::string_view kLeadingNameCharacters = "/\\*- =%#";
std::string StripLeadingCharacters(std::string text);
// One pass of the suffix cut over the name trimmed of blanks: a trailing date
// MM-DD-YYYY (after a blank or a hyphen, names of 12 characters or more), then a
// trailing copy number "(1)".."(9)"; names under 7 characters are only trimmed.
std::string RemoveDate(std::string text);
// What the folder-name box settles on after a change: the leading characters cut
// and, with `removeDateSuffix`, the suffixes cut again until nothing more changes.
std::string SettleFolderName(std::string text, bool removeDateSuffix);
// The folder name a chosen package entry gives: the entry without its last four
// characters (".zip", ".exe"), settled.
std::string FolderNameOfPackage(std::string_view entry, bool removeDateSuffix);
// The folder the install creates from the box's text: trimmed, one closing hyphen
// cut. Empty when nothing usable is left.
std::string InstallFolderName(std::string_view text);

// The folders the install window looks in. `installFromDrive` is the drive chosen
// in its drive list ("D:"), empty until one is chosen: the game folder is then the
// program folder, and the Seasons folder that of the program's own drive.
enum class PackageFolder { Game, Seasons, Downloads };
std::filesystem::path PackageFolderPath(const Program& p, PackageFolder which, const std::string& installFromDrive);

// ---- What the install, the switch and the new-league windows share ---------------

// Who is told what the refresh does, team by team, and when an install puts its
// league in place (for tests that count loads and saves, or stop the work there).
struct TeamRefreshWatch {
  std::function<void(int team)> loaded;
  std::function<void(int team)> saved{};
  // The install's league is complete beside its place; and it is in place (renamed,
  // or committed over the league there), before anything else is done.
  std::function<void()> placing{};
  std::function<void()> placed{};
};
// Loads and saves every team in use (1..80 and 201..240) into slot 1, in team-number
// order, so that the load's repairs and upgrades are written back; every file of
// every team goes out in one journal commit of the active league. Returns the teams
// refreshed. Throws std::runtime_error when the commit fails (nothing is changed then).
std::vector<int> RefreshTeamsInUse(Program& p, const TeamRefreshWatch* watch = nullptr);

// Every player of the active league's player file gets his first and last name
// trimmed and left-aligned and the photo file name "First_Last.jpg" (cut at 30
// characters), written back in one commit. Returns the number of players.
std::int64_t AssignPhotoFileNames(Program& p);

// The activation steps: `folder` becomes the active league (with one closing
// separator, proved writable), heads the recent-league list (the fiftieth entry drops
// out) and the list is written; then `leagueFileSteps` runs, the caller's own loads
// and saves of the league's files. False, with the league held before still the
// active one, when another copy of the program holds `folder` (the person is told).
bool ActivateLeagueFolder(Program& p, const std::filesystem::path& folder,
                          const std::function<void(Program&)>& leagueFileSteps);

// ---- The install ------------------------------------------------------------------

// How much a season package may unpack to: a few times the largest shipped season.
ZipLimits SeasonPackageLimits();

struct SeasonInstallRequest {
  std::filesystem::path packageFolder;  // the folder looked in
  std::string package;                  // the entry chosen in the list (empty: none)
  std::string folderName;               // the text of the "Install To" box
  const TeamRefreshWatch* watch = nullptr;  // told of the refresh's loads and saves
  // Told true when the long work starts (after any question) and false when it ends,
  // before the outcome is said: the window shows the busy pointer meanwhile.
  std::function<void(bool busy)> busy{};
};

struct SeasonInstallResult {
  bool installed = false;
  std::filesystem::path league;  // the league folder, once installed
  std::string problem;           // why not (empty after a No to the overwrite question)
};

// The "Install" button: installs the package into the Seasons folder under the
// folder name, asking before it installs over a league folder that holds files, and
// tells the outcome ("Season Installed!" and the folder name, or why nothing was
// installed). Without a folder name, or without a package chosen, it says so and
// creates nothing.
SeasonInstallResult InstallSeason(Program& p, const SeasonInstallRequest& request);

}  // namespace bb
