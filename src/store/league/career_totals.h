// A player's career totals as the league's career encyclopedia keeps them, looked up
// by his player record number: the totals the narrators, the game screen's player
// card and the roster grid's career views read.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bb {

struct Program;

struct CareerTotals {
  int CareerSaves = 0;
  int CareerWins = 0;
  int CareerHomeRuns = 0;
  int CareerHits = 0;
  int CareerAtBats = 0;
  int CareerDoubles = 0;
  int CareerTriples = 0;
  int CareerRbi = 0;
  int CareerGamesPitched = 0;
  int CareerLosses = 0;
  int CareerOutsPitched = 0;
  int CareerEarnedRuns = 0;
  // Batting.
  int CareerGames = 0;
  int CareerWalks = 0;
  int CareerStrikeouts = 0;
  int CareerSacrificeHits = 0;
  int CareerSacrificeFlies = 0;
  int CareerRuns = 0;
  int CareerStolenBases = 0;
  int CareerCaughtStealing = 0;
  int CareerHitByPitch = 0;
  int CareerGidp = 0;
  int CareerReachedOnInterference = 0;
  std::array<int, 9> CareerGamesByPosition{};  // positions 1..9 at 0..8
  // Pitching.
  int CareerGamesStarted = 0;
  int CareerCompleteGames = 0;
  int CareerShutouts = 0;
  int CareerHitsAllowed = 0;
  int CareerAtBatsAgainst = 0;
  int CareerHomeRunsAllowed = 0;
  int CareerWalksAllowed = 0;
  int CareerStrikeoutsPitched = 0;
  int CareerRunsAllowed = 0;
  int CareerHitBatters = 0;
  int CareerWildPitches = 0;
  // Beside those the narrators read: the rest of the career record the player
  // card's season grids show.
  int CareerIntentionalWalks = 0;
  int CareerDoublesAllowed = 0;
  int CareerTriplesAllowed = 0;
  int CareerIntentionalWalksAllowed = 0;
  int CareerBattersFaced = 0;
  int CareerBalks = 0;
  int CareerSacrificeHitsAllowed = 0;
  int CareerSacrificeFliesAllowed = 0;
  // Fielding by position 1..9 at 0..8, for the card's fielding lines.
  std::array<int, 9> CareerGamesStartedAtPosition{}, CareerPutoutsAtPosition{}, CareerAssistsAtPosition{};
  std::array<int, 9> CareerErrorsAtPosition{}, CareerDoublePlaysAtPosition{}, CareerTriplePlaysAtPosition{};
  std::array<int, 9> CareerGreatPlaysAtPosition{}, CareerPoorPlays{}, CareerOutsAtPosition{};
  int CareerPassedBalls = 0;
  // By season year - 1870: above 0 when that season is already counted in the totals.
  std::array<std::int16_t, 232> CareerSeasonFlags{};
  // True when the season `year` is part of the career record.
  bool CoversSeason(int year) const {
    int i = year - 1870;
    return i >= 0 && i < static_cast<int>(CareerSeasonFlags.size()) && CareerSeasonFlags[static_cast<std::size_t>(i)] >= 1;
  }
};

struct CareerRecord;

// The career record as the table keeps it.
CareerTotals CareerTotalsFromRecord(const CareerRecord& r);

// The career table of the league's players: PlayerCareerTable by player record number
// (element 0 unused), filled by LoadCareerTot. CareerTotalsLoaded is set once the
// table was read for the current league and encyclopedia (even when it stayed
// empty), so readers do not open the file again; EncyclopediaKeysLoaded is the
// player card's name-key cache of the encyclopedia, dropped with the table.
struct CareerTable {
  bool CareerTotalsLoaded = false;
  bool EncyclopediaKeysLoaded = false;
  std::vector<CareerTotals> PlayerCareerTable;
  std::vector<std::uint8_t> Matched;  // by record number: 1 = a career record was found
};
CareerTable& CareerTableOf(Program& p);

// The career totals of a player record number; nullptr when the league keeps none
// for him. The table is read on first use when it has not been read yet.
const CareerTotals* CareerTotalsOf(Program& p, int playerRecordNumber);

// Whether LoadCareerTot also ranks the career file into the all-time leader lists
// (ReportState::AllTimeLeaderTable), which only the all-time reports show.
enum class AllTimeLeaderLists { Keep, Build };

// Reads the league's career file into the table CareerTotalsOf reads; false when the
// league keeps no career file, the option is off or nothing matched. With Build it
// empties the leader lists, raises AllTimeLeadersPerCategory to 5..40 and ranks the
// file (the lists stay empty when the option is off or there is no file).
bool LoadCareerTot(Program& p, AllTimeLeaderLists leaders = AllTimeLeaderLists::Keep);

// The current encyclopedia's career file in the data root; empty when the number
// names none or the name is not a bare file name.
std::filesystem::path CurrentCareerFile(Program& p);

// Forgets the loaded career table (and the encyclopedia keys matched with it), so the
// next LoadCareerTot reads the file again.
void ClearCareerTotals(Program& p);

}  // namespace bb
