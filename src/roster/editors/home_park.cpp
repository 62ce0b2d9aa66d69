/*
 * Builds the three lists of a player's real-life league, season and park, and applies one
 * confirmed change to his record. LoadHomeParkChoices takes a snapshot, and ChangeHomePark turns a
 * row of that snapshot back into a league number, year or park number. Both find the player
 * through TeamSlot and RosterIndex, so these must not move between the two calls.
 */
#include "roster/editors/home_park.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "store/catalog/ballparks.h"

namespace bb {
namespace {

// Clamping keeps the lookup inside the table: a RosterIndex of 0 gives the record at place 1, not
// an error.
PlayerRecord& ThePlayer(Program& p) {
  WorkingSet& w = *p.working;
  return w.PlayerTable[static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount))]
                      [static_cast<std::size_t>(std::clamp(w.RosterIndex, 1, kRosterPlaces))];
}

bool Confirmed(Program& p, const std::string& text) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

}  // namespace

HomeParkChoices LoadHomeParkChoices(Program& p) {
  // Comes first because the loop below reads the catalogue's sort keys and park numbers.
  LoadBallparks(p);
  const PlayerRecord& player = ThePlayer(p);
  HomeParkChoices c;
  c.caption = "Change home park for " + Trim(player.ShortName);
  // The parks in the order of their names; parks without a name of their own are left out.
  const CatalogState& cat = *p.catalog;
  for (int n = 1; n <= kParkCount; ++n) {
    const std::string& key = cat.BallparkSortKeys[static_cast<std::size_t>(n)];
    // Skipped parks make list rows differ from sort positions, which is why parkNumbers is filled
    // in step with parks.
    if (key.compare(0, 3, "ZZZ") == 0) continue;
    const int park = cat.BallparkSortIndex[static_cast<std::size_t>(n)];
    c.parks.push_back(key);
    c.parkNumbers.push_back(park);
    // The entry just added is the last one, hence size() - 1. If his park is not listed, park
    // stays -1 and nothing is selected.
    if (park == player.StatParkNumber) c.park = static_cast<int>(c.parks.size()) - 1;
  }
  for (int y = kFirstFactorYear; y <= kLastFactorYear; ++y) c.seasons.push_back(y);
  c.leagues = {"1-National", "2-American"};
  // The names of leagues 3 and up depend on the season, and a StatYear outside the era tables is
  // moved to the nearest year they cover.
  const int year = std::clamp<int>(player.StatYear, kEraFirstYear, kEraLastYear);
  for (int league = 3; league <= kEraLeagueCount; ++league) c.leagues.push_back(p.era->EraTable(league, year).EraLeagueName);
  if (player.StatLeague >= 1 && player.StatLeague <= kEraLeagueCount) c.league = player.StatLeague - 1;
  // The row is the distance from the first season: 1927 in a list starting at 1876 is row 51. A
  // year outside the list leaves -1.
  if (player.StatYear >= kFirstFactorYear && player.StatYear <= kLastFactorYear) c.season = player.StatYear - kFirstFactorYear;
  return c;
}

// The row is checked before the question is asked, so a bad row returns false without a prompt,
// and an answer other than Yes leaves the record untouched.
bool ChangeHomePark(Program& p, const HomeParkChoices& c, HomeParkList list, int entry) {
  PlayerRecord& player = ThePlayer(p);
  switch (list) {
    case HomeParkList::League:
      if (entry < 0 || entry >= static_cast<int>(c.leagues.size())) return false;
      if (!Confirmed(p, "Warning: Changing real life leagues can significantly impact results! Continue?")) return false;
      // Rows follow league numbers from 1, so row 0, "1-National", stores 1.
      player.StatLeague = static_cast<std::int16_t>(entry + 1);
      return true;
    case HomeParkList::Season:
      if (entry < 0 || entry >= static_cast<int>(c.seasons.size())) return false;
      if (!Confirmed(p, "Warning: Changing real life home park years can significantly impact results! Continue?"))
        return false;
      player.StatYear = static_cast<std::int16_t>(c.seasons[static_cast<std::size_t>(entry)]);
      return true;
    case HomeParkList::Park:
      if (entry < 0 || entry >= static_cast<int>(c.parkNumbers.size())) return false;
      if (!Confirmed(p, "Warning: Changing real life home parks can significantly impact results! Continue?")) return false;
      // The row is no park number; parkNumbers gives the one behind it, and the catalogue's
      // current park moves along with the player's.
      p.catalog->ParkNumber = c.parkNumbers[static_cast<std::size_t>(entry)];
      player.StatParkNumber = static_cast<std::int16_t>(p.catalog->ParkNumber);
      return true;
  }
  return false;
}

}  // namespace bb
