// The scheduled-games window's commands over the run's flags and the schedule: the
// run's Pause and Cancel, the live panel's buttons, who manages each game, the
// Display and Tools items, the close box, and the box-score report of a tile. Each
// returns what the window must do next; refusals beep through the prompter.
#pragma once

#include <string>
#include <vector>

#include "records/settings/settings_record.h"

namespace bb {

// The window's own choices in the settings record, a byte each: "Play Human Games
// Last" (behind its group marker at 26663) and the tab last shown (0..4) have their
// places in the record; the roster tip's 99 has none and is kept in the reserved
// run 17628..17659.
namespace setting {
inline constexpr U8Field PlayHumanGamesLast{26664};
inline constexpr U8Field LeaderTabChoice{16779};
inline constexpr U8Field RosterTipShown{17630};
}  // namespace setting

struct Program;
struct AutoPlayRun;
struct ScheduledGamesState;

// Pause: the run stops and the marked games return to "U" on disk.
void PauseScheduledRun(Program& p, AutoPlayRun& run);
// Cancel: as Pause, and the working slots are emptied (the window then hides).
void CancelScheduledRun(Program& p, ScheduledGamesState& s, AutoPlayRun& run);

// The live panel's buttons while a game is held.
void ContinueHeldGame(Program& p, AutoPlayRun& run);
void NextPlayOfHeldGame(Program& p, AutoPlayRun& run);
void FinishHeldGame(Program& p, AutoPlayRun& run);
// Exit: the game is abandoned (nothing saved or posted), the marks return to "U".
void ExitHeldGame(Program& p, AutoPlayRun& run);
// "Box": the held game's box so far, as the game screen's box view builds it from
// the work set "Temp.box" (but with every play-by-play line, however long the game),
// written to "VPC.txt" for the report viewer. The game is left as it was and stays held: the run does not go on by itself afterwards.
std::vector<std::string> LiveGameBoxReport(Program& p, AutoPlayRun& run);
// Join: both sides become human and the game, set up and under way, goes on from
// the held play on the game screen; false (nothing done) before the first inning
// or after the game's end.
bool JoinHeldGame(Program& p, AutoPlayRun& run);

// A tile's coach button: the side's kind switches "C" <-> "H" and the schedule is
// written; the visiting side is refused while a game is in progress. Returns the
// new letter, or 0 when refused.
char SwitchCoach(Program& p, int game, int side);
// The day-or-night label: a played game is refused with "This game has been
// played!"; otherwise day and night switch and the start slot moves by 6.
bool SwitchDayNight(Program& p, ScheduledGamesState& s, int game);
// A favourite team (0 = "None"): after Yes, its sides human (or every side
// computer); false when refused or answered No.
bool ChooseFavoriteTeam(Program& p, int team);
// The Tools menu's manager items.
enum class ManagerSetting { AllComputer, AllHuman, AllHomeHuman };
bool SetAllManagers(Program& p, ScheduledGamesState& s, const AutoPlayRun& run, ManagerSetting which);
// The league display choice the window opens with: the league rules' byte at
// kLeagueDisplayChoiceAt (a value outside 0..2 reads as 0, both leagues).
inline constexpr std::size_t kLeagueDisplayChoiceAt = 585;
int StoredLeagueDisplay(Program& p);
// "Play Human Games Last": the check's value, saved at once.
void SetPlayHumanGamesLast(Program& p, bool on);
// The tab to show (0..4; a stored value above 4 is reset to 0 and saved), and a
// tab chosen, saved at once.
int StoredLeaderTab(Program& p);
void ChooseLeaderTab(Program& p, int tab);
// The roster tip is due once per settings file: true the first time, when the
// mark is set and saved.
bool RosterTipDue(Program& p);
// The Display menu. The league choice is kept in the league rules and saved.
bool ChooseLeagueDisplay(Program& p, ScheduledGamesState& s, AutoPlayRun& run, int choice);
bool ChooseComputerGameSpeed(Program& p, AutoPlayRun& run, int speed);
bool SwitchTenMinuteTicker(Program& p, ScheduledGamesState& s, const AutoPlayRun& run);
// "Game Preferences", "League Rules" and the roster clicks: allowed unless a game
// is held or in progress (else a beep).
bool WindowCommandAllowed(Program& p, const AutoPlayRun& run);
// The close box: false (refused with a beep) during a game; the selection is
// cleared either way.
bool CloseScheduledWindow(Program& p);

// A tile's "Box": true when the report was assembled into "VPC.txt"; the refusals
// are the messages of an unplayed game and of the ticker.
bool TileBoxReport(Program& p, ScheduledGamesState& s, int tile);
// The box-score report of a box file: the box lines, then the score sheet and the
// play-by-play when the settings include them, each after three empty lines; for
// a box file of an older edition, its header's text lines. Also written to
// "VPC.txt".
// The name is the one the schedule or the news item keeps (".BOX" is added when it
// has no extension); `boxFormatCode` the layout stamp of the schedule entry (a news
// item's game is of this season, kBoxFormatYear). A box of an older layout, by its
// stamp or by its size, is shown by its header's text lines.
std::vector<std::string> AssembleBoxReport(Program& p, const std::string& storedName, int boxFormatCode);

}  // namespace bb
