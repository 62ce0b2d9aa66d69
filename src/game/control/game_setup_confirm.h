// The confirm button of the game preferences: outside a game it stores the
// preferences; while a game is set up it also fixes who manages each side, picks
// the park photo, writes the game era into the league rules, lets the computer
// general manager adjust the computer's rosters once before the first pitch, and on
// the host of an internet game sends the whole set-up to the opponent in its order.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace bb {

struct Program;
struct LinkDisplay;

// What the window's controls hold when the button is clicked.
struct GameSetupChoices {
  bool announceOpponentReady = false;
  std::string screenName;
  int runEstimateInning = 0;   // list position (0 = 1st inning)
  int analysisDisplay = 0;     // list position
  int parkPhotoKind = 0;       // 0 day, 1 night, 2 alternate (the option set)
  int gameEra = 0;             // the game-era list's position
  std::array<bool, 3> computer{};  // by side 1..2: "Computer" chosen
  bool bothOffences = false, bothDefences = false;
  std::array<bool, 4> boxPrint{};  // "Main Box", "Score Sheet", "Play-By-Play", "Recap"
};

// What the window does around the engine's steps.
struct GameSetupPorts {
  std::function<void()> saveSettings;     // the window's SaveSettings (controls into the record)
  std::function<int()> chooseRemoteSide;  // the internet side choice: NetRemoteSide (0 = cancelled)
  std::function<void()> stopGameMedia;    // the game window's players emptied, its ambience off
  // The main window's link label and internet menu (null when no main window shows them).
  LinkDisplay* mainWindowLink = nullptr;
  std::function<void(bool)> busyPointer;  // the hourglass on (true) and off while the rosters go out
};

enum class SetupOutcome : std::uint8_t {
  Hidden,          // done: the window is hidden
  Declined,        // "No" to the two-computer question: the window stays open
  NoRemoteSide     // the internet side was not chosen: a beep, the window stays open
};

struct GameSetupResult {
  SetupOutcome outcome = SetupOutcome::Hidden;
  bool rosterMovesRun = false;
  int pregameFrame = -1;            // 1 show, 0 hide, -1 leave as it is
  std::filesystem::path parkPicture;  // the photo for the game window (empty: none)
  bool spectatorPauseEnabled = false;
  bool startPaused = false;         // a watched computer game starts paused ("Continue")
};

// The park photo of the game: the park's entry for its configuration and the
// photo kind, else the default photo; a file that is missing or shorter than 50
// bytes falls back to `lastResort`.
// True for a bare file name of the ballpark picture folder whose file holds at least
// 50 bytes (a shorter one is no picture).
bool UsableParkPicture(const Program& p, const std::string& name);
std::string ChooseParkPhotoFile(Program& p, const std::string& lastResort);

GameSetupResult ConfirmGameSetup(Program& p, const GameSetupChoices& c, const GameSetupPorts& ports);

// The host's choice of the side its internet opponent will manage ("Choose Team For
// Internet Opponent"). Each showing forgets the sides chosen before and captions
// the two buttons (by side 1 visitors, 2 home) "Opponent coach " and the team's city.
std::array<std::string, 3> BeginOpponentSideChoice(Program& p);
// Button `side` (1 or 2): the opponent manages that side, the host the other one.
void ChooseOpponentSide(Program& p, int side);

}  // namespace bb
