#include "engine/session/fielding_ratings_memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/gameday/fielding_positions.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Each kept rating is the rating made afresh, through any run of changes to what the
// rating reads (ranges, real fielding lines, the season's era, the outfield rule) and
// of set-ups where nothing changed; and every kind of change is seen to move some
// rating, so a memo that missed one would be caught.
TEST(FieldingRatingsMemo, KeptRatingsAreTheRatingsMadeAfresh) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  auto& flags = p.rules->LeagueRules.LeagueRuleFlags;
  FieldingRatingsMemo memo;
  std::mt19937_64 gen(99);
  auto upTo = [&gen](int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n + 1)); };
  std::array<int, 6> moved{};  // by kind of change: how often a rating moved after it
  for (int step = 0; step < 4000; ++step) {
    const int slot = 1 + upTo(1);
    const int r = 1 + upTo(test::kFixturePlayersPerTeam - 1);
    PlayerRecord& rec = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
    const int kind = upTo(9);  // 6..9: nothing changes
    const int pos = 1 + upTo(8);
    FieldingLine& line = rec.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    switch (kind) {
      case 0: rec.FieldingRange[static_cast<std::size_t>(pos - 1)] = static_cast<std::uint8_t>(upTo(8)); break;
      case 1: line.GamesAtPosition = static_cast<std::uint8_t>(upTo(3) == 0 ? 0 : upTo(160)); break;
      case 2: line.Putouts = static_cast<std::int16_t>(upTo(400)); line.Assists = static_cast<std::int16_t>(upTo(400)); break;
      case 3: line.FieldingErrors = static_cast<std::uint8_t>(upTo(40)); break;
      case 4: rec.StatYear = static_cast<std::int16_t>(upTo(4) == 0 ? 1700 : 1871 + upTo(150)); break;
      case 5: flags[rule_flag::kOutfieldersOutOfPosition] = flags[rule_flag::kOutfieldersOutOfPosition] == 1 ? 0 : 1; break;
      default: break;
    }
    const auto s = static_cast<std::size_t>(slot);
    const auto i = static_cast<std::size_t>(r);
    const std::array<int, 10> rangeBefore = w.PositionRange[s][i];
    const std::array<double, 10> pctBefore = w.FieldingPct[s][i];
    w.StatSet = 3;
    RateFieldingPositionsKept(p, memo, slot, r);
    const std::array<int, 10> keptRange = w.PositionRange[s][i];
    const std::array<double, 10> keptPct = w.FieldingPct[s][i];
    EXPECT_EQ(w.StatSet, 1);
    w.PositionRange[s][i].fill(-1);
    w.FieldingPct[s][i].fill(-1);
    RateFieldingPositions(p, slot, r);
    const std::string label = "step " + std::to_string(step) + " change " + std::to_string(kind);
    ASSERT_EQ(keptRange, w.PositionRange[s][i]) << label;
    ASSERT_EQ(keptPct, w.FieldingPct[s][i]) << label;
    if (kind < 6 && (keptRange != rangeBefore || keptPct != pctBefore)) ++moved[static_cast<std::size_t>(kind)];
  }
  for (int kind = 0; kind < 6; ++kind) EXPECT_GT(moved[static_cast<std::size_t>(kind)], 5) << "change " << kind;
}

}  // namespace
}  // namespace bb
