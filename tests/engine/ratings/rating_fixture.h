// A rating context over its own era table, and small builders of player records
// for the rating generator tests.
#pragma once

#include <array>
#include <vector>

#include "program/era_state.h"
#include "engine/ratings/historical_fielding.h"
#include "program/working_set.h"
#include "engine/ratings/rating_frame.h"

namespace bb::test {

struct RatingFixture {
  EraRecordTable era;
  std::array<double, 10> chances{};
  std::vector<HardThrowerRow> throwers;
  HistoricalCorrectionTable overrides;
  RatingContext ctx{era, chances};

  RatingFixture() {
    ctx.VelocityTable = &throwers;
    ctx.FieldingOverrides = &overrides;
  }
  // A league row with 260 hits, 45 doubles, 8 triples, 20 home runs, 85 walks and 150
  // strikeouts per 1000 at-bats and a 162-game season.
  EraRecord& Row(int league, int year) {
    EraRecord& e = era(league, year);
    e.EraHits = 260;
    e.EraDoubles = 45;
    e.EraTriples = 8;
    e.EraHomeRuns = 20;
    e.EraWalks = 85;
    e.EraStrikeouts = 150;
    e.EraHitByPitch = 5;
    e.EraSacrificeHits = 10;
    e.EraSacrificeFlies = 5;
    e.EraSeasonGames = 162;
    return e;
  }
};

inline PlayerRecord Player(int year = 1990, int league = 1, int team = 1) {
  PlayerRecord r;
  r.FirstName = "Sam";
  r.LastName = "Tester";
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = static_cast<std::int16_t>(league);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.Throws = 'R';
  r.Bats = 'R';
  return r;
}

// The list form the generators walk: element 0 unused.
inline PlayerList ListOf(std::initializer_list<PlayerRecord> players) {
  PlayerList list(1);
  list.insert(list.end(), players.begin(), players.end());
  return list;
}

inline FieldingLine& Fielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

}  // namespace bb::test
