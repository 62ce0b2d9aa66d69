// The working set: the teams loaded into slots 1..4 with their players' records
// and the per-slot tables derived at load, and the selectors every area shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/draft_pool_state.h"
#include "program/leader_lists.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_sounds.h"

namespace bb {

// A row of the specialty-pitch table: "Last,First" as stored, the pitch name, and the
// first season the pitch applies to (0 = every season).
struct PitchRepertoireRow {
  std::string Key;
  std::string PitchName;
  int FromYear = 0;
};
// A row of the hard-thrower table: "LAST,FIRST" upper-cased, and his top speed.
struct HardThrowerRow {
  std::string Key;
  int Speed = 0;
};

// Slots: 1 visiting team, 2 home team, 3 a work slot; outside a game the matchup
// analysis compares the teams it loads into 3 and 4; 5 holds the one player of a
// card opened from the leader boards, whichever of the others are in use.
inline constexpr int kSlotCount = 5;
inline constexpr int kRosterPlaces = 100;

// A per-slot table indexed [slot 1..5][roster place 1..100]; index 0 of either is unused.
template <class T>
using SlotTable = std::array<std::array<T, kRosterPlaces + 1>, kSlotCount + 1>;

struct WorkingSet {
  SlotTable<PlayerRecord> PlayerTable;
  SlotTable<PlayerExtraRecord> PlayerExtraTable;
  SlotTable<PlayerVsTeamRecord> PlayerRecord3Table;
  SlotTable<PlayoffStatsRecord> PlayerPlayoffTable;
  SlotTable<PitchCountRecord> PitchCountTable;

  int TeamSlot = 1;                         // the working slot
  int CurrentTeam = 0;                      // the team number shown, edited, loaded or saved
  int RosterIndex = 0;                      // the player within a slot (1..100)
  std::array<int, kSlotCount + 1> SlotTeamNumber{};  // the team loaded in each slot
  int StatSet = 1;                          // 1 real, 2 replay, 3 playoff
  int HandSplit = 1;                        // 1 versus left-handers, 2 versus right-handers
  // Counts the team loads into the slots, so a list kept of a slot's roster places
  // knows when the roster under it was read anew.
  std::uint64_t RosterLoads = 0;

  // Team sound sets by team number 1..240 (81..200 unused).
  std::vector<TeamSoundsRecord> TeamSoundTable = std::vector<TeamSoundsRecord>(241);
  // Dates with a game result of the team last loaded, [day 1..31][month 1..12].
  TeamPlayedOnDateTable TeamPlayedOnDate{};

  // The whole player file by record number (element 0 unused), for the tools that
  // work on every player of the league.
  std::vector<PlayerRecord> LeaguePlayerTable;
  // The league's batting leaders, read by the colour commentary.
  LeaderLists Leaders;

  // ---- Derived by LoadTeam for each slot ----
  // The day's availability (1 = set): cannot be used today; out because of his
  // window, an inactive period or an injury; a catcher who needs a day off.
  SlotTable<int> PlayerUnavailable{};
  SlotTable<int> PlayerOutByDate{};
  SlotTable<int> NeedsRest{};
  // Nicknames as shown (in apostrophes), or empty.
  SlotTable<std::string> PlayerNickname{};
  // Form factors of the game being played (1 = none).
  SlotTable<double> BatterFormFactor{};
  SlotTable<double> PitcherFormFactor{};
  // Players taken off a slot's roster by the load repairs (record numbers); the
  // next save writes them with no team, so no whole-file scan counts them.
  std::array<std::vector<int>, kSlotCount + 1> RemovedFromRoster{};
  // A slot whose last load left its players' extra and versus-team records unread
  // (PartialTeamLoad): the slot holds blanks there, which no step may take for the
  // players' own records and no save may write over the files.
  std::array<bool, kSlotCount + 1> ExtrasNotLoaded{};
  int LargeLeagueFlag = 0;  // 32 or more league teams in use
  int DisplayMonth = 0;     // the day after the loaded team's last game
  int DisplayDay = 0;
  // Per team number 1..240, 1 once the team was set up for a game (a game's set-up
  // marks both its teams, an instant game before it loads them); a load of such a
  // team while a game is in progress skips the historical corrections. Cleared when
  // the scheduled-games window closes and when a headless auto-play run ends.
  std::array<int, 241> TeamLoadedForPlay{};
  // "Y" only while the author's season tools reload every team.
  std::string StatsReloadFlag = "N";
  std::string TransactionsRegistering = "N";
  // "Y" while a transaction import writes the players' availability dates: a team
  // load then leaves the dates as stored.
  std::string TransactionImportRunning = "N";
  // Corrected player record numbers by roster index 1..100 for the box-score id
  // repair, and the request for it; every team load empties both, and nothing asks
  // for the repair on the way.
  int BoxIdCorrectionRequested = 0;
  std::array<int, kRosterPlaces + 1> CorrectedRecordNumbers{};

  // ---- Game-day values of the loaded teams: worked out when a team is loaded and
  // again when a game is set up (durability, pitcher rest and form, injury outlook,
  // day-off limits, fielding by position).
  SlotTable<int> PlayerSeasonGames{};          // games of his real season he was there for, 30..162
  std::vector<int> DatabasePlayerSeasonGames;  // the same for LeaguePlayerTable, by record number
  SlotTable<double> CatchingStreakLimit{};     // games in a row he can catch, 3..199 (199 = no limit)
  SlotTable<int> EstimatedPitchCount{};        // pitches he can throw today; 0 = resting
  SlotTable<int> PitchCountLimit{};            // the count at which he is spent in this game
  SlotTable<double> OverallPitchesPerBatter{};
  SlotTable<std::uint8_t> UsageLimitReached{};  // 1 = past his usage limits this season
  SlotTable<std::uint8_t> ShortRestFlag{};      // 1 = pitches today only on short rest
  SlotTable<int> DailyPitcherForm{};            // -2..2
  SlotTable<int> PitcherExtraSpeed{};           // a second speed adjustment of the day, -2..1
  // The four dates before the game date (index 1 the latest; 0 = not fixed yet).
  std::array<int, 5> PreviousDateMonth{};
  std::array<int, 5> PreviousDateDay{};
  SlotTable<std::uint8_t> InjuryEligible{};    // 1 = may be injured in the coming game
  SlotTable<double> InjuryLengthDays{};        // days out if he is
  SlotTable<double> ConsecutiveDaysLimit{};    // days in a row he may play
  SlotTable<std::array<int, 10>> PositionRange{};     // range by position 1..9
  SlotTable<std::array<double, 10>> FieldingPct{};    // fielding percentage by position 1..9
  // A player's worth from his real statistics: the value in money units and the
  // rating 0..100, per slot and place (filled by SetSalaryValue for each loaded
  // player; the rating of a non-pitcher before its cap at 100) and per player record
  // number (16-bit value, byte rating).
  SlotTable<std::int32_t> PlayerValueTable{};
  SlotTable<std::int32_t> PlayerRatingTable{};
  std::vector<std::int16_t> LeaguePlayerValue;
  std::vector<std::uint8_t> LeaguePlayerRating;
  // Name-keyed pitcher tables, read from the program folder on first use.
  std::vector<PitchRepertoireRow> PitchRepertoireTable;
  std::vector<HardThrowerRow> HardThrowerTable;
  bool PitcherNameTablesLoaded = false;
  // The second player file by record number (element 0 unused), beside
  // LeaguePlayerTable, and the player file's record count Int(length / 1200 + 0.5),
  // as the last whole-file read left them.
  std::vector<PlayerExtraRecord> LeaguePlayerExtraTable;
  std::int64_t LeaguePlayerCount = 0;
  // The draft screen's free-agent pool.
  DraftPoolState DraftPool;
};

}  // namespace bb
