// The league-wide roster desk: every team in use by city, the chosen team's roster
// in name order with its games and innings, and for the chosen player his roster
// availability, five further inactive periods, usage targets and status flags. The
// team is always held in working slot 1; choosing another team saves it first, so the
// edits made here reach the league files then, on leaving, or when a command saves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// What the desk keeps while its window lives.
struct TransactionsDesk {
  std::vector<int> Teams;            // the team behind each line of the team list
  std::vector<int> ListPlayerIndex;  // the roster place behind each line of the player list
  int SelectedPlayerIndex = 0;       // the chosen player's roster place (0: none)
  bool Suppress = false;             // the status boxes are being filled
  bool SkipActivation = false;       // the next activation does nothing
  bool InactiveListsFilled = false;  // the inactive-period lists have their entries
};

// The player list's heading.
inline constexpr const char* kTransactionsPlayerHeading = " Players                    G   AB   GP   IP";

// Teams 1..80 and 201..240 in use, by city (an exchange sort, as the list has always
// been ordered).
std::vector<int> TransactionTeams(const Program& p);

// The fielding position 1..9 with the most real games (ties to the lower number),
// 10 with none.
int MainRealPosition(const PlayerRecord& r);

// One line of the player list for a record.
std::string TransactionRosterLine(const Program& p, const PlayerRecord& r);

// The roster places of slot 1 that hold the current team's players, by last name
// then first name.
std::vector<int> TransactionRosterOrder(const Program& p);

// The team's counts over its players in slot 1.
struct TransactionCounts {
  int players = 0, active = 0, pitchers = 0, activePitchers = 0;
};
TransactionCounts CountTransactionRoster(const Program& p);

// What the window shows of a team.
struct TransactionTeamView {
  std::string FrameCaption = "Select A Player To Edit";
  std::string RosterLabel;
  std::string PlayerLabel = " Available Dates ";
  std::int32_t ForeColor = 0, BackColor = 0;
  std::vector<std::string> PlayerLines;
};

// What the window shows of the chosen player.
struct TransactionPlayerView {
  bool chosen = false;                   // false: only the frame caption below
  std::string FrameCaption = "Select A Player To Edit";
  // Names the chosen player; with none, the frame's own caption (a player who has left
  // the list is named nowhere).
  std::string StatusCaption = "Status";
  std::string PlayerLabel;
  std::array<std::string, 4> Targets;    // at-bats, innings, games, starts
  std::array<int, 4> Availability{};     // start month, start day, end month, end day (list positions)
  bool Active = false, WithBatters = false, WithPitchers = false;
  // [period 0..4][start month, start day, stop month, stop day] (list positions, 0 "None")
  std::array<std::array<int, 4>, 5> Inactive{};
};

// The entries of the date lists: the availability months (the twelve month names)
// and days (1..31 as signed number strings), and the inactive-period months and days
// ("None" first).
struct TransactionDateLists {
  std::vector<std::string> months, days, inactiveMonths, inactiveDays;
};
TransactionDateLists TransactionDateEntries(const Program& p);

// The activation: false when it is skipped (once, after a command's modal window).
// Otherwise the team list is rebuilt and the current team loaded into slot 1.
bool ActivateTransactions(Program& p, TransactionsDesk& d);

// Saves the team in slot 1; a failure is told once and false returned.
bool SaveTransactionTeam(Program& p);

// Shows the team at `team`: the team in slot 1 is saved first (when that save fails
// the team stays as it is, so no edit is lost), then `team` loaded and
// its roster drawn; no player is chosen afterwards.
TransactionTeamView ShowTransactionTeam(Program& p, TransactionsDesk& d, int team);
// The team in slot 1 as it stands, without loading it again.
TransactionTeamView TransactionTeamOf(const Program& p, TransactionsDesk& d);

// Chooses the player of list line `line` (0-based).
TransactionPlayerView ChooseTransactionPlayer(Program& p, TransactionsDesk& d, int line);
TransactionPlayerView TransactionPlayerOf(const Program& p, const TransactionsDesk& d);

// The edits; each stores nothing without a chosen player.
enum class AvailabilityField { StartMonth, StartDay, EndMonth, EndDay };
void StoreAvailability(Program& p, const TransactionsDesk& d, AvailabilityField f, int listPosition);
enum class InactiveField { StartMonth, StartDay, StopMonth, StopDay };
void StoreInactivePeriod(Program& p, const TransactionsDesk& d, int period, InactiveField f, int listPosition);
enum class TargetField { AtBats, Innings, Games, Starts };
// On leaving a target box: its leading number rounded, stored when it lies in the
// field's range (an empty text stores 0). True when something was stored.
bool StoreTarget(Program& p, const TransactionsDesk& d, TargetField f, const std::string& text);
// "Active": the team is saved and shown again and the same player chosen again. False
// (nothing stored) while the boxes are being filled or with no player chosen.
bool StoreActive(Program& p, TransactionsDesk& d, bool checked);
// "Display With Batters" / "Display With Pitchers"; true when stored.
bool StoreDisplayWith(Program& p, const TransactionsDesk& d, bool batters, bool checked);
// "Clear Inactive Dates".
void ClearInactiveDates(Program& p, const TransactionsDesk& d);

// The line of the player list that shows roster place `index` (-1 when none).
int LineOfPlace(const TransactionsDesk& d, int index);

}  // namespace bb
