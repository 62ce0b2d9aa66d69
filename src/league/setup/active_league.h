// The active league chooser's work: which folder is the active league, which drive
// holds the data root, and whether the program opens with the chooser.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;
struct TeamRefreshWatch;

// Makes `folder` the active league: it heads the recent-league list (written at
// once), the league's files are read again, the player photo folder is settled for
// its rules, and every team in use is loaded and saved once, all in one commit, so
// a league of an older edition is upgraded as a whole. `fromSave` adds the two steps
// only the Save button takes (the settings and the recent list written once more).
// False when the teams could not be written (the person has been told; each file is
// then as it was).
bool SwitchActiveLeague(Program& p, const std::filesystem::path& folder, bool fromSave,
                        const TeamRefreshWatch* watch = nullptr);

// True when the folder chosen for Save is a Seasons folder itself rather than a
// league in it: its text ends in "\seasons" or "seasons\" (either separator, any case).
bool IsSeasonsFolderChoice(std::string_view folderText);

// The Save button with the folder list at `folderText`: refuses a Seasons folder
// ("Please select a season or hit cancel."), asks before a folder without a team file
// becomes a league, then switches. True when the league was switched.
bool ChooseLeagueBySave(Program& p, const std::string& folderText, const TeamRefreshWatch* watch = nullptr);
// A double-click in the recent list, and the main window's recent-league list: a
// folder that is not there is refused with the folder and " is not available!"; one
// without a team file is asked about first; otherwise the switch without the Save
// steps.
bool ChooseLeagueFromRecent(Program& p, const std::string& folderText, const TeamRefreshWatch* watch = nullptr);

// The recent list as the chooser shows it: the entries longer than 3 characters once
// trimmed, trimmed, in list order.
std::vector<std::string> RecentListEntries(const Program& p);

// The "Opening Screen" check box: checked sets the chooser as the start-up screen;
// unchecked clears it only when it was the chooser, leaving another screen chosen
// elsewhere alone. The settings are written when they change.
void SetOpeningScreen(Program& p, bool checked);
inline constexpr int kChooserStartUpScreen = 7;

// A new data drive ("D:"): written to the drive marker at once and read back (a drive
// that cannot be used falls back to the program's own), the data root's folder tree
// made on it. Returns the Seasons folder of the drive now in use.
std::filesystem::path ChangeDataDrive(Program& p, const std::string& drive);

}  // namespace bb
