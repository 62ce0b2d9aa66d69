#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_builder_steps.h"
#include "manager/lineups/lineup_test_tools.h"
#include "manager/lineups/lineup_tools.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SetUpGame;

TEST(ChooseComputerLineupPlayers, TopOfTheDepthChartPlaysFirstBase) {
  for (std::uint64_t seed : {1u, 8u, 64u}) {
    test::TestProgram t(seed);
    Program& p = t.p();
    SetUpGame(p);
    GameState& g = *p.game;
    g.PlayerAtPosition[2][1] = test::kFirstStarterPlace;  // facing a right-hander (hand 2)
    test::Player(p, 2, test::kFirstStarterPlace).Throws = 'R';
    // The first bench player heads the chart at first base against right-handers, and
    // played most of his real season (a part-timer's chart place counts for less).
    for (int r = 1; r <= 25; ++r) test::Player(p, 1, r).DepthChartChoice[9 + 3 - 2] = 0;
    PlayerRecord& first = test::Player(p, 1, test::kFirstBenchPlace);
    first.DepthChartChoice[9 + 3 - 2] = 7;
    first.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 150;
    ChooseComputerLineupPlayers(p, 1);
    EXPECT_EQ(g.PlayerAtPosition[1][3], test::kFirstBenchPlace) << "seed " << seed;
    EXPECT_EQ(g.manager.LineupHand, 2);
  }
}

// A player is held by a position or a batting place of his own side up to the
// lineup's count (the tenth only with ten), never by the other side's, and places
// outside the roster mark nobody.
TEST(HeldInLineup, PositionsAndPlacesOfTheSideUpToTheCount) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    g.PlayerAtPosition[side].fill(0);
    g.BattingOrder[side].fill(0);
  }
  g.PlayerAtPosition[1][1] = 11;  // the pitcher
  g.PlayerAtPosition[1][6] = 3;
  g.BattingOrder[1][4] = 17;       // a batter without a position yet
  g.PlayerAtPosition[1][10] = 22;  // the designated hitter
  g.BattingOrder[1][10] = 23;      // the tenth place
  g.PlayerAtPosition[2][5] = 8;    // the other side's
  g.BattingOrder[2][2] = 9;
  g.BattingOrder[1][7] = 250;  // outside the roster
  struct Case {
    int count;
    std::vector<int> held;
  };
  const Case cases[] = {{9, {3, 11, 17}}, {10, {3, 11, 17, 22, 23}}};
  for (const Case& c : cases) {
    lineup::BuildFrame f;
    f.side = 1;
    f.positionCount = c.count;
    const lineup::HeldPlayers held = lineup::HeldInLineup(g, f);
    for (int r = 0; r < static_cast<int>(held.size()); ++r) {
      const bool expected = std::find(c.held.begin(), c.held.end(), r) != c.held.end();
      EXPECT_EQ(held[static_cast<std::size_t>(r)], expected) << "count " << c.count << " place " << r;
    }
  }
}

// An attempt's values of each player are his own: the season length of his league and
// year (players of differing seasons stand next to each other and apart), each
// position's highest rank against the hand, and where no draw could make him a
// regular (no games there and a rank of 4 or less). Outside a game nothing is drawn.
TEST(PrepareAttempt, EachPlayersSeasonRanksAndRegularMarks) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpGame(p);
  p.session.GameInProgress = "N";
  p.era->EraTable(1, 1990).EraSeasonGames = 144;
  p.era->EraTable(1, 1991).EraSeasonGames = 154;
  p.era->EraTable(2, 1990).EraSeasonGames = 100;
  struct Season {
    int league, year, games;
  };
  // 1992 has no row: the common 162 games.
  const Season seasons[] = {{1, 1990, 144}, {1, 1990, 144}, {1, 1991, 154}, {2, 1990, 100},
                            {1, 1990, 144}, {2, 1990, 100}, {1, 1992, 162}, {1, 1991, 154}};
  const lineup::TeamRoster team = lineup::TeamRosterOf(p, 1);
  ASSERT_GE(team.count, 10);
  int k = 0;
  for (const int r : team) {
    PlayerRecord& rec = test::Player(p, 1, r);
    const Season& s = seasons[static_cast<std::size_t>(k % std::size(seasons))];
    rec.StatLeague = static_cast<std::int16_t>(s.league);
    rec.StatYear = static_cast<std::int16_t>(s.year);
    for (int pos = 2; pos <= 9; ++pos) {
      // Ranks 0..7 and games none or some, varying with the place and the position.
      rec.DepthChartChoice[static_cast<std::size_t>(9 + pos - 2)] = static_cast<std::uint8_t>((k * 3 + pos) % 8);
      rec.DepthChartChoice[static_cast<std::size_t>(pos - 2)] = static_cast<std::uint8_t>((k + pos) % 3 == 0 ? 6 : 0);
      test::SetRealGamesAt(p, 1, r, pos, (k + 2 * pos) % 5 == 0 ? 0 : (k * 7 + pos) % 4);
    }
    ++k;
  }
  lineup::BuildFrame f;
  f.side = 1;
  f.hand = 2;
  f.inGame = false;
  const std::uint64_t drawsBefore = p.rng.DrawCount();
  lineup::PrepareAttempt(p, f);
  EXPECT_EQ(p.rng.DrawCount(), drawsBefore);
  std::array<int, 10> highest{};
  k = 0;
  for (const int r : team) {
    const PlayerRecord& rec = test::Player(p, 1, r);
    const auto ri = static_cast<std::size_t>(r);
    EXPECT_EQ(f.seasonGames[ri], seasons[static_cast<std::size_t>(k % std::size(seasons))].games) << "place " << r;
    EXPECT_DOUBLE_EQ(f.seasonScale[ri], f.seasonGames[ri] / 162.0) << "place " << r;
    std::uint16_t never = 0, top = 0;
    for (int pos = 2; pos <= 9; ++pos) {
      const int games = lineup::RealGames(rec, pos), depth = lineup::Depth(rec, 2, pos);
      if (games <= 0 && depth <= 4) never |= static_cast<std::uint16_t>(1u << pos);
      if (depth == 7) top |= static_cast<std::uint16_t>(1u << pos);
      highest[static_cast<std::size_t>(pos)] = std::max(highest[static_cast<std::size_t>(pos)], depth);
    }
    EXPECT_EQ(f.neverRegularAt[ri], never) << "place " << r;
    EXPECT_EQ(f.topOfChartAt[ri], top) << "place " << r;
    ++k;
  }
  for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(f.topDepth[static_cast<std::size_t>(pos)], highest[static_cast<std::size_t>(pos)]) << "position " << pos;
}

// The settled test gives what the plain comparison with the draw gives, and leaves
// the stream where the draw leaves it, from the source itself and from a run over it,
// for values that cannot pass and values that may.
TEST(PassesDraw, AsTheComparisonWithTheDraw) {
  struct Case {
    int value, n, offset;
  };
  const Case cases[] = {{-3, 20, 0}, {0, 20, 0}, {1, 20, 0},  {2, 20, 0},   {7, 20, 0},  {25, 20, 0},
                        {0, 10, 10}, {11, 10, 10}, {12, 10, 10}, {15, 10, 10}, {30, 10, 10}, {1, 0, 0}, {2, 0, 0}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      RandomSource plain(seed), settled(seed), run(seed);
      const bool expected = c.value > RandomInt(plain, c.n) + c.offset;
      EXPECT_EQ(lineup::PassesDraw(settled, c.value, c.n, c.offset), expected) << c.value << " " << c.n << " " << seed;
      const bool inRun = run.InRun([&](auto& d) { return lineup::PassesDraw(d, c.value, c.n, c.offset); });
      EXPECT_EQ(inRun, expected) << c.value << " " << c.n << " " << seed;
      for (RandomSource* after : {&settled, &run}) {
        EXPECT_EQ(after->DrawCount(), plain.DrawCount());
        EXPECT_EQ(RandomSource(*after).Uniform(), RandomSource(plain).Uniform());
      }
    }
  }
}

TEST(ChooseComputerLineupPlayers, KeepsWhatTheCallerPlaced) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p);
  GameState& g = *p.game;
  g.PlayerAtPosition[1][6] = test::kFirstBenchPlace + 1;  // a bench player at shortstop
  ChooseComputerLineupPlayers(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][6], test::kFirstBenchPlace + 1);
  for (int pos = 2; pos <= 9; ++pos) EXPECT_GT(g.PlayerAtPosition[1][pos], 0) << pos;
  EXPECT_EQ(g.PlayerAtPosition[1][1], 0) << "the pitcher is left to the starter's choice";
}

TEST(ChooseComputerLineupPlayers, HumanWhoMakesHisOwnSubsKeepsTheHole) {
  for (bool humanOnly : {true, false}) {
    test::TestProgram t;
    Program& p = t.p();
    SetUpGame(p);
    GameState& g = *p.game;
    for (int pos = 2; pos <= 9; ++pos) g.PlayerAtPosition[1][pos] = pos - 1;
    g.PlayerAtPosition[1][6] = 0;
    p.session.GameUnderway = "Y";
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
    g.SideManagerKind[2] = "H";
    g.driver.options.HumanSubsOnly = humanOnly ? 1 : 0;
    ChooseComputerLineupPlayers(p, 1);
    if (humanOnly) EXPECT_EQ(g.PlayerAtPosition[1][6], 0);
    else EXPECT_GT(g.PlayerAtPosition[1][6], 0);
  }
}

TEST(ChooseComputerLineupPlayers, DesignatedHitterIsAHitterNotAPitcher) {
  test::TestProgram t(3);
  Program& p = t.p();
  SetUpGame(p, "Y");
  ChooseComputerLineupPlayers(p, 1);
  int dh = p.game->PlayerAtPosition[1][10];
  ASSERT_GT(dh, 0);
  EXPECT_EQ(test::Player(p, 1, dh).PitchingTotals[kRealKind - 1].GamesPitched, 0);
}

TEST(ChooseComputerLineupPlayers, PitcherWithABattingPlaceMeansNoDesignatedHitter) {
  test::TestProgram t;
  Program& p = t.p();
  SetUpGame(p, "Y");
  GameState& g = *p.game;
  g.PitcherBattingSlot[1] = 9;
  ChooseComputerLineupPlayers(p, 1);
  EXPECT_EQ(g.PlayerAtPosition[1][10], 0);
  EXPECT_EQ(g.manager.LineupPositionCount, 9);
}

// What a player brings to every one of his ratings (his rest, his days in a row, his
// games) is read for each position he is rated at: the regular catcher starts there,
// also after nine days in a row of his ten, unless he must rest or has not caught.
TEST(ChooseComputerLineupPlayers, TheRegularCatchersStandingDecidesWhetherHeCatches) {
  struct Case {
    const char* what;
    int needsRest;
    int daysPlayed;
    int gamesCaught;  // real games at catcher, -1 as the fixture has them
    bool catches;
  };
  const Case cases[] = {
      {"as loaded", 0, 0, -1, true},
      {"needs rest", 1, 0, -1, false},
      {"nine days in a row", 0, 9, -1, true},
      {"never caught", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed : {1u, 8u, 64u}) {
      test::TestProgram t(seed);
      Program& p = t.p();
      SetUpGame(p);
      GameState& g = *p.game;
      g.PlayerAtPosition[2][1] = test::kFirstStarterPlace;
      p.working->NeedsRest[1][test::kCatcherPlace] = c.needsRest;
      test::Player(p, 1, test::kCatcherPlace).ConsecutiveDaysPlayed = static_cast<std::uint8_t>(c.daysPlayed);
      if (c.gamesCaught >= 0) test::SetRealGamesAt(p, 1, test::kCatcherPlace, 2, c.gamesCaught);
      ChooseComputerLineupPlayers(p, 1);
      EXPECT_EQ(g.PlayerAtPosition[1][2] == test::kCatcherPlace, c.catches) << c.what << ", seed " << seed;
      EXPECT_GT(g.PlayerAtPosition[1][2], 0) << c.what << ", seed " << seed;
    }
  }
}


// The regular first baseman, top of the chart, has played the club's first sixty games
// and batted 280 times against the 218 of his real pace (500 at-bats over a season of
// 140 games): a quarter ahead, under the half that always lets him play, and five days
// in a row, under his limit of ten. A real season replayed with its real rosters rests
// him, while he is ahead, for the man behind him on the chart; a league of its own
// rosters, or a replay in which he is behind his pace, plays him every day.
TEST(ChooseComputerLineupPlayers, ARegularAheadOfHisRealPaceRestsInAReplayOfARealSeason) {
  struct Case {
    const char* what;
    int realSeasonRosters;
    int replayAtBats;
    bool everyDay;
  };
  const Case cases[] = {
      {"replay, ahead of his pace", 1, 280, false},
      {"own rosters, ahead of his pace", 0, 280, true},
      {"replay, behind his pace", 1, 200, true},
  };
  constexpr int kFirstBase = 3;    // the position
  constexpr int kRegularPlace = 2;  // the fixture's first baseman
  for (const Case& c : cases) {
    int started = 0, games = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      test::TestProgram t(seed);
      Program& p = t.p();
      SetUpGame(p);
      GameState& g = *p.game;
      p.directory->RealParksSeason = c.realSeasonRosters;
      g.PlayerAtPosition[2][1] = test::kFirstStarterPlace;
      test::Player(p, 2, test::kFirstStarterPlace).Throws = 'R';
      TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(p.working->SlotTeamNumber[1])];
      team.ReplayWins = 30;
      team.ReplayLosses = 30;
      for (int r = 1; r <= 25; ++r) test::Player(p, 1, r).DepthChartChoice[9 + kFirstBase - 2] = 0;
      PlayerRecord& regular = test::Player(p, 1, kRegularPlace);
      regular.DepthChartChoice[9 + kFirstBase - 2] = 7;
      regular.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 135;
      regular.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 60;
      regular.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, kFirstBase))].GamesAtPosition = 60;
      regular.UsageLimitAtBats = 500;
      BlockLine(regular.SplitBattingLines, 2, kReplayKind).AtBats = static_cast<std::int16_t>(c.replayAtBats);
      BlockLine(regular.SplitBattingLines, 1, kReplayKind).AtBats = 0;
      regular.ConsecutiveDaysPlayed = 5;
      p.working->PlayerSeasonGames[1][kRegularPlace] = 140;
      test::SetRealGamesAt(p, 1, kRegularPlace, kFirstBase, 130);
      PlayerRecord& behind = test::Player(p, 1, test::kFirstBenchPlace);
      behind.DepthChartChoice[9 + kFirstBase - 2] = 6;
      test::SetRealGamesAt(p, 1, test::kFirstBenchPlace, kFirstBase, 40);
      ChooseComputerLineupPlayers(p, 1);
      ++games;
      started += g.PlayerAtPosition[1][kFirstBase] == kRegularPlace;
      // Rested, he gives the place to the man behind him on the chart.
      if (g.PlayerAtPosition[1][kFirstBase] != kRegularPlace) {
        EXPECT_EQ(g.PlayerAtPosition[1][kFirstBase], test::kFirstBenchPlace) << c.what << ", seed " << seed;
      }
      EXPECT_GT(g.PlayerAtPosition[1][kFirstBase], 0) << c.what << ", seed " << seed;
    }
    if (c.everyDay) {
      EXPECT_EQ(started, games) << c.what;
    } else {
      EXPECT_LT(started, games) << c.what;
    }
  }
}

// A club of ten or eleven men on the day, few of whom play the field (as the real
// dates of a season's short-lived clubs leave them), built as the roster's
// "Computer Lineup" builds it at the game's lineup entry: once with the starter
// chosen, and again to complete the card after the saved lineup is put on it. The
// exchanges after each fill (the catcher and shortstop checks among them) move a
// batting place's position with its fielder, and every cycle starts again from the
// lineup given: each position holds one man, each batting place names the position
// its man holds, and every fielder is one of the men on call.
TEST(ChooseComputerLineupPlayers, AThinRosterBuiltTwiceKeepsOneManAtEachPosition) {
  struct Games {
    int place, position, games;
  };
  struct Case {
    const char* what;
    std::vector<int> men;  // the places on call besides the starter
    std::vector<Games> games;
  };
  // Fixture places: 1..8 catcher to right field, 10..13 bench men who played all
  // over (10 never caught), 14 the starter, 19..25 relievers.
  const Case cases[] = {
      {"no catcher or shortstop", {2, 3, 4, 6, 8, 10, 19, 21, 22}, {{8, 4, 1}, {21, 3, 14}}},
      {"no catcher, shortstop or right fielder", {2, 3, 4, 6, 7, 13, 19, 20, 21}, {{6, 7, 25}, {7, 2, 25}}},
      {"no catcher, first baseman or right fielder", {3, 6, 7, 8, 10, 19, 21, 22, 23}, {{10, 7, 11}, {22, 4, 16}}},
      {"every regular", {1, 2, 3, 4, 5, 6, 7, 8, 19, 20}, {}},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      test::TestProgram t(seed);
      Program& p = t.p();
      SetUpGame(p);
      GameState& g = *p.game;
      std::vector<int> onCall = c.men;
      onCall.push_back(test::kFirstStarterPlace);
      for (int r = 1; r <= test::kFixturePlayersPerTeam; ++r)
        p.working->PlayerOutByDate[1][r] = std::find(onCall.begin(), onCall.end(), r) != onCall.end() ? 0 : 1;
      for (const Games& x : c.games) test::SetRealGamesAt(p, 1, x.place, x.position, x.games);
      g.PlayerAtPosition[2][1] = test::kFirstStarterPlace;
      g.PlayerAtPosition[1][1] = test::kFirstStarterPlace;
      g.BattingOrder[1][9] = test::kFirstStarterPlace;
      g.BattingOrderPosition[1][9] = 1;
      for (int pass = 1; pass <= 2; ++pass) {
        ChooseComputerLineupPlayers(p, 1);
        SetComputerBattingOrder(p, 1);
      }
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      test::ExpectCompleteLineup(p, 1, false);
      std::array<int, 11> named{};
      for (int place = 1; place <= 9; ++place) {
        const int code = g.BattingOrderPosition[1][place];
        if (code >= 1 && code <= 10) ++named[static_cast<std::size_t>(code)];
      }
      for (int pos = 1; pos <= 9; ++pos) {
        EXPECT_EQ(named[static_cast<std::size_t>(pos)], 1) << "position " << pos;
        const int who = g.PlayerAtPosition[1][pos];
        EXPECT_NE(std::find(onCall.begin(), onCall.end(), who), onCall.end()) << "position " << pos << " player " << who;
      }
    }
  }
}

}  // namespace
}  // namespace bb
