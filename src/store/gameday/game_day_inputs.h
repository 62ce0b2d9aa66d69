// What the game-day derivations of a loaded team read from the rest of the
// program: the game being prepared, the league rules, the team's record and the
// league's season length. They are gathered once per call, so each derivation can
// be tested on a fixture without setting up the whole program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "program/calendar_state.h"

namespace bb {

struct Program;
class EraRecordTable;

// [day][month]: 1 where a team has a result dated that day.
using TeamPlayedOnDateTable = std::array<std::array<std::uint8_t, 13>, 32>;

struct GameDayInputs {
  // The game being prepared.
  bool GameInProgress = false;
  bool LeagueGame = true;       // a league game ("L")
  bool ExhibitionGame = false;  // an exhibition ("E")
  bool PlayoffGame = false;
  bool ScheduledGame = false;
  bool InternetClient = false;
  bool LineupPreview = false;         // a probable lineup is being worked out for display
  bool PostGameReportShowing = false;
  int ScheduleMonth = 0;
  int ScheduleDay = 0;
  int CurrentScheduleGame = 0;
  int GameNumberOfDay = 0;  // of the current schedule entry; 2 = second game of a double-header
  int DailyLineupGame = 1;
  // The slot's team already has a result dated on the game date.
  bool PlayedToday = false;

  // League rules.
  int UseTransactionDates = 0;
  int IgnoreAdditionalTransactionDates = 0;
  int UseDailyLineups = 0;
  bool AlternateReality = false;
  bool OutfieldersOutOfPosition = false;
  int SeasonLength = 162;
  int UniversalDurability = 0;  // 0 = none
  int MaximumInjuryDays = 0;    // 0 = no limit
  double ShortSeasonScale = 1.0;
  int EditionYear = 2024;

  // The teams.
  int SlotTeam = 0;               // the team loaded in the slot
  int CurrentTeam = 0;            // the team being loaded
  int SlotTeamReplayGames = 0;    // replay wins + losses of the slot's team
  int CurrentTeamReplayGames = 0; // the same for the team being loaded
  int SlotTeamRealGames = 0;      // real wins + losses of the slot's team

  // Per roster index 1..100 of the slot.
  std::array<bool, 101> PlannedStarter{};     // named to start today in the stored daily lineup
  std::array<double, 101> PitchesPerBatter{}; // overall pitches per batter faced
};

// Reads everything above for `slot` from the program's state.
GameDayInputs GatherGameDayInputs(Program& p, int slot);
// Reads PitchesPerBatter alone again, after the slot's pitch-count estimates were
// set anew (nothing else of the inputs comes from them).
void GatherPitchesPerBatter(Program& p, int slot, GameDayInputs& in);

// What tells the played-games table apart from any later state of it: a read from
// the file takes a new stamp, an appended game a new count, and the table is
// otherwise changed only where no team or date is written.
struct ResultsTableLook {
  const GameResultRecord* results = nullptr;
  std::size_t size = 0;
  std::int32_t count = 0;
  FileStamp stamp;

  static ResultsTableLook Of(const CalendarState& c);
  bool operator==(const ResultsTableLook& o) const;
  // The same as comparing with Of(c), without taking a copy of the stamp.
  bool Describes(const CalendarState& c) const;
};

// A team's played dates as a walk over the played-games table marked them
// ([day][month] set for every valid date of one of its results), kept for the
// gatherings that follow on the same day: each would walk the whole table, and a
// season's table grows by every game played. A gathering answers from them only
// while the table looks as it did when they were marked. The last two teams kept
// are remembered (the two teams of a game).
void KeepPlayedDates(const Program& p, int team, const ResultsTableLook& marked, const TeamPlayedOnDateTable& dates);

// Wins + losses of a team record (0 for a number outside the team table).
int TeamReplayGames(Program& p, int team);
int TeamRealGames(Program& p, int team);

// Games of a league season from the era table, or 0 when the league or year has no row.
int EraSeasonGamesOf(const EraRecordTable& era, int league, int year);
// The same, with an empty row taken as the common 162-game season, for the ratios
// that divide by it.
int SeasonGamesOrStandard(const EraRecordTable& era, int league, int year);

// Pitches per batter faced taken for a pitcher whose estimate has not been made
// (about what a modern league throws).
inline constexpr double kTypicalPitchesPerBatter = 3.8;

}  // namespace bb
