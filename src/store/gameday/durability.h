// A player's durability (1 = can play rarely, 10 = every day) from his real
// statistics, measured against the part of his real season he was there for.
// The slot routines work on a player of a loaded team; the database routines on a
// player of the whole-league table, for the draft and the player database.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct GameDayInputs;

// The rules and league values the season-length step reads.
struct SeasonLengthRules {
  double ShortSeasonScale = 1.0;  // 2.7 when the league's players carry a short season
  int UseTransactionDates = 0;
  int IgnoreAdditionalTransactionDates = 0;
};

// Games of his real season the player was available for: the league's season
// length cut by his availability window and inactive periods. `eraSeasonGames` is
// the era table's season length for his league and `year` (his statistics year).
// Only a cut window is kept within 30..162; the callers bound the rest.
int AvailableSeasonGames(const PlayerRecord& r, int year, int eraSeasonGames, const SeasonLengthRules& rules);

// The position of his most real games: 1 (pitcher) for his games pitched, then 2..9
// by games at the position, each taking over only with strictly more games; 10 for
// a player who never pitched and never fielded.
int RealPrimaryPosition(const PlayerRecord& r);

// Which formula variant: the slot routine (loaded team) or the database routine.
enum class DurabilityFormula { Slot, Database };

// Durability 1..10 from the real lines. `seasonGames` is the player's available
// season games (N), `eraSeasonGames` the league season length (S; 0 = no era row).
int DurabilityFromStats(const PlayerRecord& r, int seasonGames, int eraSeasonGames, double shortSeasonScale,
                        DurabilityFormula formula);

// The early-league rating (league 5 seasons before 1946) from the team's real games.
int EarlyLeagueDurabilityFromStats(const PlayerRecord& r, int teamRealGames);
bool UsesEarlyLeagueDurability(const PlayerRecord& r);

// Slot routines: the player at (slot 1..4, rosterIndex 1..100).
void SetSlotPlayerSeasonGames(Program& p, int slot, int rosterIndex);
void RateSlotPlayerFromStats(Program& p, int slot, int rosterIndex);
void RateSlotPlayerFromStats(Program& p, int slot, int rosterIndex, const GameDayInputs& in);

// Database routines: the player of LeaguePlayerTable at `recordNumber`.
void SetDatabasePlayerBaseline(Program& p, int recordNumber);
void RateDatabasePlayerFromStats(Program& p, int recordNumber);

}  // namespace bb
