// The roster window's rules that do not draw: which players are on the roster on the
// date shown, which commands a game state allows, the saved-lineup lists, the date
// captions and the day label, the team list's order, the calendar's step order and
// what each tab shows. The window (roster_window.h) shows what these give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;
struct RosterScreenState;

// The seventeen tabs of the roster window, by index.
inline constexpr int kRosterTabCount = 17;
const std::array<std::string, kRosterTabCount>& RosterTabCaptions();

// The two rules the availability reads ("Use Transaction Dates If Available", "Do
// NOT Use Additional Transaction Dates").
struct AvailabilityRules {
  bool UseTransactionDates = false;
  bool DontUseAdditionalTransactionDates = false;
};
// Whether the player is off the roster on (month, day): before or after his
// availability window, injured until a later date, or in one of his inactive periods.
bool UnavailableOnDate(const PlayerRecord& r, int month, int day, const AvailabilityRules& rules);

// ResetDate for the working slot, outside a game: every roster place's marks for the
// display date, then the pitchers' rest worked out again unless the club played on
// or after the last game's first previous date. Reads the played games in memory.
void ResetDate(Program& p, RosterScreenState& s);

// ---- Commands by game state ----

enum class RosterCommand {
  SetAllPlayersActive, UsageAndAvailability, OpeningDayLimit, SeptemberLimit, ResetStats, ReleaseAllPlayers,
  MoveMultiplePlayers, ViewTransactions, PrintPlayerCards, PhotosNicknamesUniforms, DisplayAllPlayers, Edit,
  DeletePlayer, ReleasePlayer, EditPlayerStatistics, TradePlayer, CopyPlayer, ActiveInactive, Computer,
  CompVsLeft, CompVsRight, LoadDate, SaveDate, Clear, ViewOpponent, PinchHit, Pitch,
};
inline constexpr int kRosterCommandCount = 27;

struct CommandStateInputs {
  bool gameInProgress = false;
  bool gameStarted = false;  // the first play has been made
  int teamSlot = 1;
  char sideManager = 'H';    // of the working side
  int internetLocalSide = 0;
  int battingSide = 1, fieldingSide = 2;
};
// The game state as the command table reads it from the game in progress.
CommandStateInputs CommandStateOf(const Program& p, int teamSlot);
// Enabled or not; unset: left as it is.
std::optional<bool> CommandEnabled(RosterCommand c, const CommandStateInputs& in);

// ---- The labels internet play writes ----

// "   Opponent Is Ready!   " keeps showing only in an internet game (either computer)
// in progress whose first play has not been made; the activation hides it otherwise.
// The peer's OK shows it (GameState::OpponentReady).
bool OpponentReadyLabelKept(const Program& p);

// OppPitcherLabel after a lineup from the other computer: " Opp:" and, when side
// `side` has a pitcher (PlayerAtPosition 1), his short name and throwing hand, with
// the tip that offers his statistics.
struct OpposingPitcherLabel {
  std::string caption, tip;
};
OpposingPitcherLabel OpposingPitcherLabelOf(const Program& p, int side);

// ---- Saved lineups ----

struct SavedLineupLists {
  int nextVsLeft = 1, nextVsRight = 6;
  std::vector<std::string> saveList;   // the trimmed names
  std::vector<std::string> loadList;   // mark, name and " (count)"; also the date and pre-set lists
  std::vector<std::string> nextVsLeftList, nextVsRightList;
};
// Fills in and stores the missing names ("3 vs Right" for lineup 8), then the lists.
// `filled` gives the filled batting places of lineups 1..10.
SavedLineupLists BuildSavedLineupLists(std::array<std::string, 11>& names, int nextVsLeft, int nextVsRight,
                                       bool internetClient, const std::array<int, 11>& filled);

// ---- Dates ----

// "April 1" (empty for a month outside 1..12); `shortMonth` gives "Apr 1".
std::string RosterDateText(const Program& p, int month, int day, bool shortMonth = false);
struct DayLabel {
  std::string caption;  // with one blank before and after; empty when no game that day
  std::int32_t fore = 0xFFFFFF, back = 0;
};
// The club's games on (month, day): the date, " @ " or " vs " and the opponent, in the
// opponent's colours, with " (1)" or " (2)" on a doubleheader. During a game only the
// game of the day being played counts.
DayLabel TodaysDateLabel(const Program& p, int team, int month, int day, bool inGame, int gameOfDay, bool shortMonth);
// The day a calendar must take before its month for a step from `currentDay` into `month`.
bool CalendarStepsDayFirst(int currentDay, int month);
// The year the calendar shows a team's dates in: the team's own season, so its days
// fall on that season's weekdays (1884 as well as 1984); a team without a usable
// season year (a blank team) shows 1900.
int RosterCalendarYear(int seasonYear);

// ---- The team list ----

struct TeamListEntries {
  std::vector<int> teams;  // TeamListTeams
  std::vector<std::string> names;
};
// Teams with a city, sorted by city with the exchange sort; those in use are listed.
TeamListEntries TeamListOf(const Program& p);

// ---- Tabs ----

enum class RosterTabFill { TeamHistory, Box, Manager, Team, Grid };
struct RosterTabContent {
  RosterTabFill fill = RosterTabFill::Grid;
  bool gridShown = true;       // RosterGrid, RosterGridHeader, Zlist
  bool boxListShown = false;
  bool teamGridsShown = false;
  bool visibilityUnchanged = false;
  bool clearTeamGrid = false;
};
RosterTabContent RosterTabContentOf(const std::string& caption);
// The photo strip shows on tabs 0..5 with the photos setting on.
bool PhotoBoxShown(int tab, int photosSetting);

}  // namespace bb
