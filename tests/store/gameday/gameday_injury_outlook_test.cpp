/*
 * Checks how durability and use set the days in a row a player can play, whether he can be injured
 * and for how long. TeamPlayer and TeamDay give the player and the day the same team number, 5,
 * which makes him one of the current team's men. PutInSlot places him in the working tables,
 * PrepareInjuryOutlook and SetConsecutiveDaysLimits write their results under the same slot and
 * place, and the tests read them there. Eligibility and length can differ from call to call, so
 * those tests repeat the call and check bounds or shares.
 */
#include "store/gameday/injury_outlook.h"

#include <gtest/gtest.h>

#include "store/gameday/game_day_inputs.h"
#include "store/gameday_fixtures.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Fielder;
using test::Pitcher;

// A player of team 5 with his combined batting line at `perGame` plate appearances a game.
PlayerRecord TeamPlayer(PlayerRecord r, int durability, double perGame = 4.0) {
  r.PlayerTeamNumber = 5;
  r.Durability = static_cast<std::uint8_t>(durability);
  // Kinds count from 1 and the array from 0, hence the - 1. These are real games, so a test that
  // changes the replay games afterwards leaves the at bats as they are.
  int games = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  // The cast drops any fraction; 60 games at 1.5 give 90 at bats.
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(perGame * games);
  return r;
}

GameDayInputs TeamDay(int teamGames = 0) {
  GameDayInputs in;
  in.CurrentTeam = 5;
  in.CurrentTeamReplayGames = teamGames;
  in.SeasonLength = 162;
  return in;
}

class GamedayInjury : public ::testing::Test {
 protected:
  // Member t is built before this body runs, so p() can be used here. Only the 2010 row is set,
  // and a player of another year finds no season length from this call.
  GamedayInjury() { test::SetEraRow(p(), 1, 2010, 162); }
  Program& p() { return t.p(); }
  test::TestProgram t;
};

TEST_F(GamedayInjury, DaysInARowByRoleAndUse) {
  struct Case {
    const char* name;
    PlayerRecord player;
    int seasonGames;
    int teamGames;
    double expected;
  };
  // He has played all 60 replay games, while 100 of 162 is about 0.62 of the real season. That
  // excess brings the 0.7 factor: 18.9, cut to 18.
  PlayerRecord overused = TeamPlayer(Fielder(7, 100), 9);
  overused.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 60;  // 60 of 60 against 100 of 162
  // The limit grows with durability to the power 1.5 and loses its fraction at the end: durability
  // 7 gives 18.52, times 0.9 and 0.85 is 14.17, so 14. Durability 1 would give 1, but the bench
  // player gets 7.
  const Case cases[] = {
      {"pitcher, durability 10", TeamPlayer(Pitcher(30, 30, 600), 10, 0), 162, 0, 7},
      {"everyday shortstop", TeamPlayer(Fielder(6, 162), 10), 162, 0, 179},        // 199 x 0.9
      {"everyday left fielder", TeamPlayer(Fielder(7, 160), 10), 162, 0, 199},     // 160 >= 0.98 x 162
      {"left fielder, durability 9", TeamPlayer(Fielder(7, 120), 9), 162, 0, 27},  // 9^1.5
      {"catcher, durability 7", TeamPlayer(Fielder(2, 100), 7), 162, 0, 14},       // 18.5 x 0.9 x 0.85
      {"few plate appearances", TeamPlayer(Fielder(7, 60), 4, 1.5), 162, 0, 11},   // 8 x 1.4
      {"bench player", TeamPlayer(Fielder(3, 20), 1), 162, 0, 7},
      {"used more than his real team did", overused, 162, 60, 18},                 // 27 x 0.7
      {"no fielding games", TeamPlayer(PlayerRecord{}, 0), 162, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord r = c.player;
    r.PlayerTeamNumber = 5;
    test::PutInSlot(p(), 1, 1, r);
    p().working->PlayerSeasonGames[1][1] = c.seasonGames;
    SetConsecutiveDaysLimits(p(), 1, TeamDay(c.teamGames));
    EXPECT_DOUBLE_EQ(p().working->ConsecutiveDaysLimit[1][1], c.expected);
  }
}

TEST_F(GamedayInjury, OtherTeamsPlayersKeepTheirValues) {
  PlayerRecord visitor = TeamPlayer(Fielder(6, 100), 5);
  visitor.PlayerTeamNumber = 6;
  test::PutInSlot(p(), 2, 4, visitor);
  // The three values tell the two kinds of result apart. Eligibility goes back to 1 even for
  // another team's player, while his length and his days limit must stay as stored.
  p().working->InjuryEligible[2][4] = 0;
  p().working->InjuryLengthDays[2][4] = 12.5;
  p().working->ConsecutiveDaysLimit[2][4] = 33;
  PrepareInjuryOutlook(p(), 2, TeamDay(40));
  SetConsecutiveDaysLimits(p(), 2, TeamDay(40));
  EXPECT_EQ(p().working->InjuryEligible[2][4], 1);
  EXPECT_DOUBLE_EQ(p().working->InjuryLengthDays[2][4], 12.5);
  EXPECT_DOUBLE_EQ(p().working->ConsecutiveDaysLimit[2][4], 33);
}

TEST_F(GamedayInjury, IronManIsRarelyEligibleAndOutFourDays) {
  // Played every real game, durability 10, nothing missed yet: the expected misses are
  // reached, so nine times in ten he is not eligible; any length is raised to 4.
  test::PutInSlot(p(), 1, 1, TeamPlayer(Fielder(7, 162), 10));
  int eligible = 0;
  for (int i = 0; i < 3000; ++i) {
    PrepareInjuryOutlook(p(), 1, TeamDay(0));
    eligible += p().working->InjuryEligible[1][1];
    // The floor for durability 10 is 2 x (11 - 10) + 2 = 4, and here no call gives a longer
    // injury.
    ASSERT_DOUBLE_EQ(p().working->InjuryLengthDays[1][1], 4);
  }
  // With 3000 calls the standard error of a share near 0.11 is about 0.006, so 0.03 leaves room
  // for chance.
  EXPECT_NEAR(eligible / 3000.0, 0.11, 0.03);
}

TEST_F(GamedayInjury, MaximumInjuryDaysCutsBeforeTheFloor) {
  // Durability 8 with many games still due: lengths up to 12 days, cut to 6 by a
  // five-day maximum, then raised to the floor of 2 x (11 - 8) + 2 = 8.
  PlayerRecord r = TeamPlayer(Fielder(7, 100), 8);
  r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 78;  // missed 2 of 80
  test::PutInSlot(p(), 1, 1, r);
  GameDayInputs in = TeamDay(80);
  in.MaximumInjuryDays = 5;
  for (int i = 0; i < 500; ++i) {
    PrepareInjuryOutlook(p(), 1, in);
    ASSERT_DOUBLE_EQ(p().working->InjuryLengthDays[1][1], 8);
  }
  // Zero switches the maximum off instead of cutting lengths to nothing, so lengths above the
  // floor of 8 must turn up again.
  in.MaximumInjuryDays = 0;
  double longest = 0;
  for (int i = 0; i < 500; ++i) {
    PrepareInjuryOutlook(p(), 1, in);
    longest = std::max(longest, p().working->InjuryLengthDays[1][1]);
    ASSERT_GE(p().working->InjuryLengthDays[1][1], 8);
    ASSERT_LE(p().working->InjuryLengthDays[1][1], 12);
  }
  EXPECT_GT(longest, 8);
}

TEST_F(GamedayInjury, PlayerBehindHisMissesIsMoreExposed) {
  // Durability 5 late in the season: one who has missed nothing against one who
  // has missed more than his share.
  PlayerRecord healthy = TeamPlayer(Fielder(7, 100), 5);
  healthy.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 120;
  PlayerRecord missedMany = healthy;
  missedMany.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 60;
  test::PutInSlot(p(), 1, 1, healthy);
  test::PutInSlot(p(), 1, 2, missedMany);
  int healthyEligible = 0, missedEligible = 0;
  for (int i = 0; i < 2000; ++i) {
    PrepareInjuryOutlook(p(), 1, TeamDay(120));
    healthyEligible += p().working->InjuryEligible[1][1];
    missedEligible += p().working->InjuryEligible[1][2];
    ASSERT_GE(p().working->InjuryLengthDays[1][1], 0);
  }
  EXPECT_GT(healthyEligible, 2 * missedEligible);
}

TEST_F(GamedayInjury, EmptyEraRowAndNoSeasonLengthStaySound) {
  // His year, 1990, has no row from the fixture and the day gives no season length either, so
  // neither source supplies the number of games in a season.
  PlayerRecord r = TeamPlayer(Fielder(6, 100, 4.0, 1990), 6);
  test::PutInSlot(p(), 1, 1, r);
  GameDayInputs in = TeamDay(30);
  in.SeasonLength = 0;
  in.EditionYear = 2024;
  PrepareInjuryOutlook(p(), 1, in);
  SetConsecutiveDaysLimits(p(), 1, in);
  double length = p().working->InjuryLengthDays[1][1];
  // Both comparisons are false for NaN, so a division by zero games that ended in NaN would fail
  // here too.
  EXPECT_TRUE(length >= 0 && length <= 100) << length;
  EXPECT_DOUBLE_EQ(p().working->ConsecutiveDaysLimit[1][1], 13);  // 6^1.5 x 0.9
}

// Equal games go to the lower position number: 30 each at 4 and 6 gives 4, and 31 at 9 then beats
// both. A record with no games gives 0.
TEST(GamedayInjuryPositions, PrimaryPositionIsTheMostPlayed) {
  PlayerRecord r;
  EXPECT_EQ(PrimaryFieldingPosition(r), 0);
  test::RealFielding(r, 4).GamesAtPosition = 30;
  test::RealFielding(r, 6).GamesAtPosition = 30;
  EXPECT_EQ(PrimaryFieldingPosition(r), 4);
  test::RealFielding(r, 9).GamesAtPosition = 31;
  EXPECT_EQ(PrimaryFieldingPosition(r), 9);
}

}  // namespace
}  // namespace bb
