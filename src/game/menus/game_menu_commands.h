// What the game window's menu items do to the game and the preferences: the display
// options toggled and saved at once, the refusals by game and internet state, the
// reports of the game so far, and which window an item asks the window to open.
// The window opens the windows of other areas through the ports it has; an item
// whose window is not registered stays disabled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct MenuModel;

// The windows of other areas the game window can open from its menus.
struct GameMenuWindows {
  bool roster = false;        // "Visitor", "Home"
  bool bullpen = false;       // "Visitor Bullpen", "Home Bullpen", "Mound Trip"
  bool rules = false;         // "Rules"
  bool ballpark = false;      // "Ball Park &Info"
  bool parkLayout = false;    // "Park Layout" (both menus)
  bool teamLogs = false;      // "Team Versus Team Game Logs"
  bool translations = false;  // "Edit Narrator Translations"
  bool matchup = false;       // "Batter vs Pitcher Matchup Analysis"
  bool chat = false;          // "Chat"
  bool replay = false;        // "Replay" (the play-by-play list of the game)
};

// Enables the items the window carries out, and those of the registered windows;
// the others stay disabled. Run after the menus are brought in line with the game.
void ApplyGameMenuWindows(Program& p, MenuModel& menus, const GameMenuWindows& windows);

enum class GameMenuReply : std::uint8_t {
  Done,     // carried out (settings saved when an option changed); redraw
  Beep,     // refused with the beep
  Message,  // a message box: text and title
  Open,     // the window `open` is to be opened (for `side` where it has one)
  Report,   // a report was written to the report file and handed to the viewer
  Ignored,  // not an item of the engine's
};

struct GameMenuResult {
  GameMenuReply reply = GameMenuReply::Ignored;
  std::string text, title;
  std::string open;  // "roster", "bullpen", "setup" (the game preferences with the game's steps
                     // around them), "preferences" (the window alone), "rules", "ballpark", "park-layout",
                     // "team-logs", "translations", "matchup", "chat", "replay", "score-sheet",
                     // "standings", "ticker", "weather", "reset-display"
  int side = 0;
  bool layoutChanged = false;  // the screen is to be laid out again
  bool crowdStarts = false;    // sound effects just came on: the crowd ambience starts
  int layout = 0;              // "park-layout": the layout record named after the park photo (0 none)
  bool markerBlack = false;    // the control marker is set black (outside an internet game)
  bool silenceScreenPlayers = false;  // media players 2..10 fall silent
  bool hideReplay = false;     // the replay frame is hidden
};

struct GameMenuContext {
  bool locked = false;               // the control marker is red (the opponent's turn)
  bool preferencesShown = false;     // the game preferences window is already up
};

// Carries out the item `name` (`index` for an item of an array, -1 otherwise).
GameMenuResult RunGameMenuItem(Program& p, const std::string& name, int index, const GameMenuContext& context);

// The very start of the game: first inning, visitors at bat, nobody out, no run
// in the inning and nobody on base.
bool GameAtFirstPitch(Program& p);

inline constexpr const char* kGameBoxWorkSet = "BoxTemp.Box";

// The box score of the game so far, as the report file holds it: the work set
// (the game screen's "BoxTemp.Box" unless the caller names its own) is written from
// the game, and its box text follows with the score sheet and the play-by-play the
// box options ask for. The game is left as it was. With `everyPlay` the play-by-play
// is carried whole instead of as the game screen's 500-line buffer keeps it.
std::vector<std::string> GameBoxSoFarLines(Program& p, const char* workSet = kGameBoxWorkSet, bool everyPlay = false);

// The play-by-play as the box score of the game so far carries it: 500 lines are
// kept, and the 501st starts the count again, so a longer play-by-play keeps only
// the lines after it.
std::vector<std::string> LiveBoxPlayByPlay(const std::vector<std::string>& lines);

}  // namespace bb
