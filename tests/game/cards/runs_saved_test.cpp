// Runs saved on the pop-up card: the weights by position, the league's rate from the
// league's files, and the fielder who never played a position.
#include "game/cards/runs_saved.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/cards/card_tables.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Returns a reference into the record, so an assignment through it fills the replay line itself.
// FieldingIndex turns the kind and the position into the array place.
FieldingLine& Replay(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
}
// Takes the position number, while the array starts at zero: position 6 lands at index 5. The
// count is stored in 16 bits.
void Outs(PlayerExtraRecord& x, int position, int outs) {
  x.OutsAtPosition[static_cast<std::size_t>(position - 1)] = static_cast<std::int16_t>(outs);
}

// Each expected figure is the player's weighted plays less his outs times a league rate. The first
// baseman gives 100 * 0.05 = 5, less 300 * 9 / 900 = 3, so 2 runs. The shortstop gives 1 - 2 + 1 +
// 0.6 - 0.4 = 0.2, less 200 * 0.01 = 2, so -1.8.
TEST(RunsSaved, EachPositionWeighsItsOwnCountsAgainstTheLeagueRate) {
  struct Case {
    const char* name;
    int position;
    void (*fill)(PlayerRecord&, PlayerExtraRecord&);
    // The rate is leagueValue / leagueOuts when the league has outs at the position; the shortstop
    // case has none and is charged keptRate instead.
    double leagueOuts, leagueValue, keptRate;
    double expected;
  } cases[] = {
      {"first baseman: putouts count 0.05", 3,
       [](PlayerRecord& r, PlayerExtraRecord& x) {
         Outs(x, 3, 300);
         Replay(r, 3).Putouts = 100;
       },
       900, 9, 0, 5 - 300 * 0.01},
      {"catcher: putouts and assists do not count; his own plays do", 2,
       [](PlayerRecord& r, PlayerExtraRecord& x) {
         Outs(x, 2, 300);
         Replay(r, 2).Putouts = 500;
         Replay(r, 2).Assists = 50;
         r.CatcherCaughtStealing[1] = 10;
         r.CatcherStolenBasesAllowed[1] = 20;
         x.CatcherPlays[0] = 5;
       },
       0, 0, 0, 1.0},
      {"center fielder: the arm, the robbed home run, the bases taken on him", 8,
       [](PlayerRecord& r, PlayerExtraRecord& x) {
         Outs(x, 8, 500);
         Replay(r, 8).Assists = 4;
         x.HomeRunsRobbed[1] = 1;
         x.OutfieldArmPlays[1] = 5;
       },
       1000, 2, 0, 4 * 0.05 + 4 * 0.5 + 1 - 5 * 0.2 - 500 * 0.002},
      {"shortstop: range, great and poor plays, errors, double plays", 6,
       [](PlayerRecord& r, PlayerExtraRecord& x) {
         Outs(x, 6, 200);
         Replay(r, 6).GreatPlays = 2;
         Replay(r, 6).FieldingErrors = 5;
         Replay(r, 6).DoublePlaysTurned = 10;
         x.FieldingPlays[5] = 4;
         x.PoorPlays[5] = 1;
       },
       0, 0, 0.01, 2 * 0.5 - 5 * 0.4 + 10 * 0.1 + 4 * 0.15 - 0.4 - 200 * 0.01},
      {"never played there", 4, [](PlayerRecord& r, PlayerExtraRecord&) { Replay(r, 4).Putouts = 30; }, 900, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r;
    PlayerExtraRecord x;
    c.fill(r, x);
    FieldingRunTable table;
    // These arrays are indexed by the position number itself, unlike OutsAtPosition, which sits
    // one place lower.
    table.outs[static_cast<std::size_t>(c.position)] = c.leagueOuts;
    table.value[static_cast<std::size_t>(c.position)] = c.leagueValue;
    table.rate[static_cast<std::size_t>(c.position)] = c.keptRate;
    EXPECT_NEAR(RunsSaved(table, r, x, c.position), c.expected, 1e-9);
  }
}

TEST(RunsSaved, TheLeagueRateComesFromTheLeaguesPlayerFiles) {
  test::GameFixture fx;
  Program& p = fx.p;
  // Two shortstops in the league's files: 1000 outs worth 15 - 4 = 11.
  PlayerRecord a, b;
  PlayerExtraRecord xa, xb;
  // The numbers tie each pair together: the extra records are written below under the same 1 and
  // 2.
  a.PlayerRecordNumber = 1;
  b.PlayerRecordNumber = 2;
  Replay(a, 6).Putouts = 100;
  Replay(a, 6).Assists = 200;
  Outs(xa, 6, 600);
  Replay(b, 6).FieldingErrors = 10;
  Outs(xb, 6, 400);
  WritePlayerRecord(p, a);
  WritePlayerRecord(p, b);
  WritePlayerExtraRecord(p, 1, xa);
  WritePlayerExtraRecord(p, 2, xb);
  const FieldingRunTable league = LeagueFieldingRunTable(p);
  EXPECT_DOUBLE_EQ(league.outs[6], 1000);
  // Player a earns 100 * 0.05 + 200 * 0.05 = 15 and player b loses 10 * 0.4 = 4.
  EXPECT_NEAR(league.value[6], 11, 1e-9);
  // The fixture's shortstop: two great plays in 300 outs.
  Replay(fx.Player(1, 6), 6).GreatPlays = 2;
  Outs(fx.Extra(1, 6), 6, 300);
  // The league rate is 11 / 1000 = 0.011, so two great plays worth 1.0, less 3.3 for 300 outs,
  // give -2.3.
  EXPECT_NEAR(FindPlayerRS(p, 1, 6, 6), 1.0 - 300 * 0.011, 1e-9);
  EXPECT_EQ(FindPlayerRS(p, 1, 6, 4), 0);  // no outs at second base
}

}  // namespace
}  // namespace bb
