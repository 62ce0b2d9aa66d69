// Start-up, activation and shut-down of the program, as the engine sees them. The
// main window runs these steps in order and shows what they decide.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;

// Fixes the edition, the program folder (the folder holding the program) and the
// windows' background picture in it.
void BeginStartup(Program& p, const std::filesystem::path& programFolder);

// What the main window's loading needs of the engine: the data folders, the
// narrator translations and speech voices, and the system's version text.
void PrepareMainWindowData(Program& p);

// The ten loaders, in their fixed order. From the first one on the active league
// folder is the first entry of the recent-league list.
void RunStartupLoaders(Program& p);

// --- splash panel --------------------------------------------------------------

struct SplashPlayer {
  std::int64_t record = 0;            // the player's record number
  std::filesystem::path photo;        // the photo file
  std::string toolTip;                // " First Last "
};

struct SplashContent {
  std::optional<std::filesystem::path> ballpark;        // the park picture, if one was found
  std::vector<std::optional<SplashPlayer>> players;     // 11 images, index 0..10
  std::vector<bool> playerShown;                        // which of the 11 are shown
};

// Picks the splash's ballpark picture (ten tries at a random file of the ballpark
// picture folder longer than 1000 bytes) and up to 11 player photos from the player
// file of the league folder known at that moment.
SplashContent PickSplashContent(Program& p);
// Image k (1..10) is shown only when it and image k - 1 both hold a photo.
std::vector<bool> SplashVisibility(const std::vector<bool>& holdsPhoto);

// --- activation -------------------------------------------------------------------

struct Activation {
  bool menusEnabled = false;       // the game menus (off while a game is in progress)
  bool internetConnected = false;  // host or client of an internet game
  bool recolourBar = false;        // labels 0..12 take the theme colour
  bool rebuildOpeningPage = false; // the opening page is rebuilt and the splash hidden
  bool hideSecondMonitor = false;  // the second-monitor window of the game just ended is hidden
};

// First part of every activation of the main window; the window applies the result,
// rebuilds the opening page when told to, then calls CompleteActivation.
Activation BeginActivation(Program& p);
// Reads the settings again and, once per edition, unpacks the media packages.
void CompleteActivation(Program& p);

// --- shut-down -----------------------------------------------------------------------

// "\quorvant-data\Baseball-status.txt" on the program's drive, beside the data root.
std::filesystem::path StatusFilePath(const Program& p);
// Writes the word Closed (quoted, CR LF) to the status file; a failure is ignored.
void WriteStatusFile(Program& p);

}  // namespace bb
