// The steps around the windows the game window's menus open during a game: the
// game preferences, the roster screen's copy for "Cancel Changes", the park-layout
// editor and the park picture after it, the standings printed into the box panel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/roster_cancel_copy.h"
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

// Keeps side `side`'s lineup, runners and pitchers, and the play log's length, so
// the roster screen opened now can cancel its changes (nothing held for a side
// other than 1 or 2).
RosterCancelCopy SaveLineupInfoSoWeCanCancelFromRoster(const Program& p, int side);
// Puts the side of `copy` back as the copy holds it (nothing for a copy not held).
// The play log goes back to its length only while the game is under way.
void RestoreLineupInfoFromRoster(Program& p, const RosterCancelCopy& copy);

// The park picture of the game window: the park photo of the ballpark folder, or
// the default park photo when that file is shorter than 50 bytes or missing.
PictureSource GameParkPicture(Program& p);

// The standings during a game: the report file emptied, the league standings
// written into it and read back (the lines printed into the box panel); the game
// stays in progress.
std::vector<std::string> GameStandingsLines(Program& p);

}  // namespace bb
