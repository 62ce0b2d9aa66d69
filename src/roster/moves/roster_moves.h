// The roster window's moves: every command that adds, removes or moves players of
// the team in the window's slot, and the roster tools that change every place at
// once. Each command follows one pattern: the league-file warning where it applies,
// a check of the picked player, a question, the change in the loaded team, and,
// where a player record is written, one commit of the player records it writes with
// the team's record and manager records (a move cut short leaves the league folder
// wholly as before or wholly as after). The outcome says what the window redraws.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct RosterScreenState;

// Windows of other areas the commands open, modally: the call returns once the
// window is closed.
enum class RosterMoveWindow { PlayerEditor, ImportPlayers, Draft, TradePlayer, MoveMultiplePlayers };
using RosterWindowOpener = std::function<void(RosterMoveWindow)>;

// What the commands hand to those windows and read back afterwards.
struct RosterHandoff {
  int SavedCurrentTeam = 0;
  int ImportTargetTeam = 0;
  int ImportFreePlaces = 0;
  int DraftingTeam = 0;
  bool ManualDraftChosen = false;  // the draft window opens with "Manual Draft" set
  int TradePlayerCount = 0;
  std::array<std::uint8_t, 101> TradeSelection{};  // by roster place 1..100
  std::filesystem::path ChosenLeagueFolder;
  // For the multi-player window: the roster window's rows (roster places, element 0
  // unused) in their order, and its team label.
  std::vector<int> ListPlayerIndex{0};
  std::string TeamLabelText;
};

struct RosterMoveOutcome {
  bool redrawGrid = false;
  bool redrawCharts = false;   // the manager tab's charts
  bool redrawHeader = false;   // the team header
  bool hidePick = false;       // the drag panel and the player menu entry
};

// The record number a new player takes: one past every record the player file holds,
// a partial last record counted whole, so nothing already written is overwritten.
std::int64_t NewPlayerRecordNumber(Program& p);

// Whether a loaded player has played in the league's season (replay games batting
// or pitching).
bool HasPlayedReplay(const Program& p, int slot, int rosterIndex);

// ---- Adding players ----
// "Create Player": `tab` is the roster window's current tab (0 batters, 1 pitchers).
RosterMoveOutcome CreatePlayer(Program& p, RosterScreenState& s, int tab, const RosterWindowOpener& open);
RosterMoveOutcome CopyPlayer(Program& p, RosterScreenState& s);
RosterMoveOutcome ImportPlayers(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open);
RosterMoveOutcome DraftPlayers(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open);

// ---- Taking players off ----
RosterMoveOutcome DeletePlayer(Program& p, RosterScreenState& s);
RosterMoveOutcome ReleasePlayer(Program& p, RosterScreenState& s);
RosterMoveOutcome ReleaseAllPlayers(Program& p, RosterScreenState& s);

// ---- Trades and several players ----
RosterMoveOutcome TradePlayer(Program& p, RosterScreenState& s, RosterHandoff& h, const RosterWindowOpener& open);
RosterMoveOutcome MoveMultiplePlayers(Program& p, RosterScreenState& s, RosterHandoff& h,
                                      const RosterWindowOpener& open);

// ---- Active and inactive ----
RosterMoveOutcome ToggleActive(Program& p, RosterScreenState& s);
RosterMoveOutcome SetAllPlayersActive(Program& p, RosterScreenState& s);

// ---- Roster tools (in memory; the team's save writes them) ----
RosterMoveOutcome ResetStats(Program& p, RosterScreenState& s);
RosterMoveOutcome DayOff(Program& p, RosterScreenState& s);
RosterMoveOutcome ClearPlayerNotes(Program& p, RosterScreenState& s);
RosterMoveOutcome ResetPlayerNotes(Program& p, RosterScreenState& s);
RosterMoveOutcome ResetPlayerNicknames(Program& p, RosterScreenState& s);

}  // namespace bb
