// What the game-day derivations of a loaded team read from the rest of the
// program: the game being prepared, the league rules, the team's record and the
// league's season length. They are gathered once per call, so each derivation can
// be tested on a fixture without setting up the whole program.
#pragma once

#include <array>

namespace bb {

struct Program;
class EraRecordTable;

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
