// Where the program keeps its data: the data drive and the drive marker that
// remembers it, the folder tree of the data root, the edition marker files, the
// list of recently used league folders and the active league folder.
//
// Folders are kept as native paths ending in a separator. A folder written the
// old way ("C:\quorvant-data\baseball\Seasons\ZT1985\") is read through the path
// map, so lists carried over from elsewhere still work.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

struct Program;

inline constexpr const char* kDriveMarkerFile = "Quorvant-Baseball-Drive";
inline constexpr const char* kRecentLeaguesFile = "Baseball-Recent";
inline constexpr const char* kLeagueProbeFile = "TempVPC.txt";
inline constexpr int kRecentLeaguesRead = 51;
inline constexpr int kRecentLeaguesWritten = 50;

// The drive of the program folder ("C:"), which the data drive falls back to.
std::string ProgramDrive(const Program& p);
// The data root on the program's drive ("\quorvant-data\baseball", no closing
// separator), where the encyclopedias and the all-time records lie. Worked out from
// the drive mapping alone, so it is the same before the first activation as after.
std::filesystem::path DataRootFolderOf(const Program& p);
// Native folder text ending in one separator; old-style drive paths go through the
// path map. Empty stays empty.
std::string NativeFolderText(const Program& p, const std::string& folder);
// Ends the text in exactly one separator (adding a missing one, dropping extra ones).
std::string NormaliseFolderText(std::string folder);
// The Seasons folder of the data root on the data drive.
std::filesystem::path SeasonsFolder(const Program& p);
// The folder the program works in while no league has been installed or chosen (the
// first start, a list of recent leagues that names none that can be used): beside
// the Seasons folder, never in it, so the Seasons folder never holds league files,
// and never written to the recent-league list.
std::filesystem::path StarterLeagueFolder(const Program& p);
// Makes the starter folder (if missing) the active league folder.
void UseStarterLeagueFolder(Program& p);
// The recent-league list file in the data root.
std::filesystem::path RecentLeaguesFilePath(const Program& p);

// A projection league: the folder's text is longer than 12 characters and holds
// "PROJECTION" in any letter case. The main window shows its projection label for
// it, and the corrections estimate such a league's missing runs batted in.
bool ProjectionLabelShown(const std::filesystem::path& leagueFolder);

// Creates one folder (its parent must exist), ignoring every error.
void MakeFolder(const std::filesystem::path& folder);
// True when the folder exists and can be entered.
bool TestFolderExists(const std::filesystem::path& folder);

// Sets DataDrive from the drive marker in the program folder, repairing a missing
// or malformed marker, then checks that the drive can be used.
void ReadDataDrive(Program& p);
// A data drive whose folder is missing is not used this run: the person is told
// once and the program's own drive is used; the marker keeps the user's choice.
void SelectDataDrive(Program& p);
void WriteDataDriveFile(Program& p);
// Makes the folder tree of the data root, sets the media folders and keeps the
// edition marker files of the sounds folder.
void CheckDataFoldersAndPackages(Program& p);

// Reads the recent-league list; its first entry becomes the active league folder.
// An empty list starts in the starter folder, and so does a list that cannot be read
// (the person is told once and the file is left alone). The Seasons folder itself,
// which an older list may name, is never a league and is dropped from the list.
void LoadRecentFolders(Program& p);
// Writes the list back (at most 50 entries, no duplicates, none of 10 characters
// or fewer, neither the Seasons folder nor the starter folder, which leave the list
// in memory too) and makes its first entry the active league folder; that folder is
// created when `makeActiveFolder` is set. A list left empty leaves the active league
// folder as it is.
void SaveRecentFolders(Program& p, bool makeActiveFolder = true);
// Proves the active league folder writable (a probe file is appended to); an
// unavailable folder is replaced, for this run, by the starter folder.
void EnsureLeagueFolder(Program& p);
// Settles PlayerPhotoFolder for the active league: the league's own folder below
// PlayerPhotos when its rules keep private photos.
void EnsurePhotoFolders(Program& p);

// The system's version text as the game set-up asks for it; every system this
// program runs on answers "Unknown Windows Version".
std::string GetWindowsVersionName(Program& p);

// The recent-league drop-down: makes entry `entry` (1-based) the active league
// and reloads the league. A folder that is gone is refused with a message and
// nothing changes. Returns true when the league was switched.
bool ChooseRecentLeague(Program& p, int entry);
// "Clear List Of Recent Seasons": asks, empties the list and tells "List Cleared!".
// The league in use stays in use as the list's only entry. Returns true when cleared.
bool ClearRecentSeasons(Program& p);

// The folders the exchange windows offer to look in or write to: the data root
// ("\quorvant-data\baseball" on the data drive), the active league, the program
// folder and the person's downloads folder (the program folder while the
// application has not named one).
enum class ExchangeFolder { DataRoot, League, Program, Downloads };
std::filesystem::path ExchangeFolderPath(const Program& p, ExchangeFolder which);

// Tells the person about a problem of the data folders once per run.
void ReportFolderProblemOnce(Program& p, const std::string& key, const std::string& text);

}  // namespace bb
