// The two ratings the player database shows beside a player's statistics, derived
// from his real season: durability (1..10, how much of a season he can play) and the
// clutch-pitching rating (0..10, how he pitched against the runs his line gave up).
// The roster hub and the main window build the database with the same rules except
// for the year and league a player without a usable statistics season is rated in
// and the rounding of a position player's durability; each passes its rule set.
#pragma once

#include "records/player/player_record.h"

namespace bb {

class EraRecordTable;

// Apart from the engine's own PrimaryPosition (the position of most games in the field).
namespace player_database {

struct PlayerRatingRules {
  // A statistics league outside 1..lastLeague, or a year outside firstYear..lastYear,
  // is replaced by fallbackLeague / fallbackYear. With `replaceBoth` either fault
  // replaces both; otherwise each is replaced on its own.
  int lastLeague;
  int firstYear, lastYear;
  int fallbackLeague, fallbackYear;
  bool replaceBoth;
  // A position player's durability: Int(10 F G / A + 0.1) when false, Int(10 F G / (A + 0.1)) when true.
  bool addToAvailableGames;
};

// The roster hub's database build.
inline constexpr PlayerRatingRules kHubDatabaseRatings{2, 1, 2050, 1, 2000, true, false};
// The main window's database build (the reports menu, the main bar, the opening page).
inline constexpr PlayerRatingRules kMainDatabaseRatings{5, 1879, 2100, 1, 2020, false, true};

// The season a player is rated in and its length from the era table. A season
// without era data counts as the common 162 games, so no ratio divides by zero.
struct RatingSeason {
  int year = 0;
  int league = 0;
  int seasonGames = 0;
};
RatingSeason RatingSeasonOf(const PlayerRecord& r, const EraRecordTable& era, const PlayerRatingRules& rules);

// The games of the season he was there for: the season cut by his availability
// window and inactive periods (27 games a month from April), kept within 30..162.
int AvailableGames(const PlayerRecord& r, int seasonGames);
// The position of his most real games (1 pitcher .. 9; 10 when none).
int PrimaryPosition(const PlayerRecord& r);
// Durability 1..10 from his real games against the available games `available` and
// the season's `seasonGames`.
int Durability(const PlayerRecord& r, int available, int seasonGames, const PlayerRatingRules& rules);
// The clutch-pitching rating 0..10 from his real earned-run average against the runs
// his real lines allowed would make, raised for a closer by his saves.
int ClutchRating(const PlayerRecord& r);

// Both ratings stored in the record (in memory).
void RateDatabasePlayer(PlayerRecord& r, const EraRecordTable& era, const PlayerRatingRules& rules);

}  // namespace player_database
}  // namespace bb
