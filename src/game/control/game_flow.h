// The game window's commands that move the game rather than make a call: "Play
// Ball!", deleting the last play, zooming ahead to a chosen point and the options
// that stop a zoom, the spectator's pause and stepping of a watched computer game,
// the plate-music clock, and leaving a game in the middle. The window binds them to
// its buttons, menus and timers and carries out what they return.
#pragma once

#include <cstdint>
#include <string>

#include "game/control/game_control_state.h"

namespace bb {

struct Program;
class GameScreenModel;
class MediaPort;
struct LinkDisplay;

// Players of the game window.
inline constexpr int kUmpirePlayer = 9;
inline constexpr int kPregameMusicPlayer = 7;
inline constexpr int kPlateMusicPlayer = 10;

struct PlayBallResult {
  bool atStart = false;       // the game stands at its first pitch
  bool umpireCalled = false;  // "Play ball!" plays on the umpire's player: wait for it (bounded)
  bool focusPlayList = false;
};
PlayBallResult PlayBall(Program& p, GameScreenModel& m, MediaPort& media);

enum class UndoOutcome : std::uint8_t { Beeped, Unable, Declined, Deleted };
// Takes the last play back from the copy saved before it. `locked`: the control
// marker is red.
UndoOutcome DeleteLastPlay(Program& p, GameControlState& c, bool locked);

// The zoom menu's item n (1..31) as its stop code ("1".."9", "301", "401", "105", ...).
int ZoomCodeForItem(int n);
enum class ZoomOutcome : std::uint8_t { Refused, Stopped, GameOver };
struct ZoomResult {
  ZoomOutcome outcome = ZoomOutcome::Refused;
  int plays = 0;
  std::string bookmark;  // the saved set's name after a zoom that stopped (empty: none)
  bool showTicker = false;  // the ten-minute ticker is brought up to date (DisplayTicker)
};
// Plays without display until the item's stop (or a pause option) is reached.
ZoomResult RunZoom(Program& p, GameControlState& c, int item);

// The "Zoom Options" items: 1 runners on base, 2 runner in scoring position, 3..5
// score within 1..3, 6 a no-hitter from the ninth, 7 a pitching change (the zoom
// stops after the play that brought a new pitcher in). A click
// toggles the item's own option and saves the settings.
void ToggleZoomOption(Program& p, int item);
bool ZoomOptionOn(Program& p, int item);
// The stop options of a zoom taken from the settings (at the zoom's start).
void LoadZoomStops(Program& p);

// The spectator's "Pause"/"Continue" button; returns its new caption.
std::string SpectatorPauseClicked(Program& p, const std::string& caption);
enum class SpectatorStep : std::uint8_t { Idle, GameEnded, PlayRuns };
// One tick of the spectator clock. `caption` is the button's and is updated;
// `playRunning` a play's presentation is still going (no new play starts then).
SpectatorStep SpectatorTick(Program& p, std::string& caption, bool windowVisible, bool baseCoachUp, bool playRunning);

// One second of plate music; true when the music was stopped.
bool PlateMusicTick(Program& p, MediaPort& media, bool windowVisible, bool baseCoachUp);

// A league game begun from the schedule is open to be played again: every entry
// selected for play ("N") goes back to unplayed ("U") and the schedule is written.
// Nothing happens outside such a game. Returns the path of a schedule write that
// failed, empty when none failed.
std::string ReturnSelectedGamesToUnplayed(Program& p);

enum class LeaveOutcome : std::uint8_t { Beeped, Stayed, Left };
// The window's close box in the middle of a game. Leaving empties and hides the
// main window's link label (`mainWindowLink`, when a main window shows one).
LeaveOutcome LeaveGame(Program& p, GameControlState& c, MediaPort& media, LinkDisplay* mainWindowLink = nullptr);

}  // namespace bb
