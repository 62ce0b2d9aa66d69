// The steps around the windows the game window's menus open during a game: the
// game preferences, the roster screen's copy for "Cancel Changes", the park-layout
// editor and the park picture after it, the standings printed into the box panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_screen_model.h"
#include "program/game_codes.h"

namespace bb {

struct Program;

// The game screen's media players that fall silent when the preferences window or
// the screen size changes the screen (the first players keep the game's own sounds).
inline constexpr int kFirstScreenPlayer = 2;
inline constexpr int kLastScreenPlayer = 10;

// What the game keeps while the game preferences are up.
struct GamePreferencesVisit {
  int crowdVolume = 0;  // "Ambient Crowd Volume" before the window
};
// Before the window: the game is under way and no play continues; the settings are
// read again from the file.
GamePreferencesVisit BeforeGamePreferences(Program& p);
// After it: a running zoom leaves both sides to the computer at full play speed;
// the internet host sends its rules again. True when the crowd's volume changed
// (the crowd ambience is then started again).
bool AfterGamePreferences(Program& p, const GamePreferencesVisit& visit);

// One side's lineup as it stood when the roster screen was opened during the game,
// for the roster screen's "Cancel Changes".
struct RosterCancelCopy {
  static constexpr std::size_t kEntries = 99;  // players and pitchers 1..99
  bool held = false;
  int side = 0;
  std::string SideUsesDh = "N";
  int PitcherBattingSlot = 0, PitchersUsedCount = 0;
  std::array<int, 11> BattingOrder{}, BattingOrderPosition{}, PlayerAtPosition{};  // 1..10
  std::array<int, 4> RunnerOnBase{}, StealSuccessChance{};                         // bases 1..3
  std::array<int, kEntries + 1> LineupSpotCode{};
  std::array<PositionMark, kEntries + 1> SubstitutionMark{};
  std::array<std::uint8_t, kEntries + 1> PitchersUsed{};
  int PlayLogCount = 0;  // the play log as it stood; the notes after it go with a cancel
};
// Keeps side `side`'s lineup, runners and pitchers, and the play log's length, so
// the roster screen opened now can cancel its changes (nothing held for a side
// other than 1 or 2).
RosterCancelCopy SaveLineupInfoSoWeCanCancelFromRoster(const Program& p, int side);

// The park picture of the game window: the park photo of the ballpark folder, or
// the default park photo when that file is shorter than 50 bytes or missing.
PictureSource GameParkPicture(Program& p);

// The standings during a game: the report file emptied, the league standings
// written into it and read back (the lines printed into the box panel); the game
// stays in progress.
std::vector<std::string> GameStandingsLines(Program& p);

}  // namespace bb
