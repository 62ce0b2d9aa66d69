#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/driver/play_driver.h"
#include "records/player/player_record.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

bool IsYesFlag(const std::string& s) { return s == "Y"; }

int SideOutsPitched(Program& p, int side) {
  const GameState& g = *p.game;
  int outs = 0;
  for (int i = 1; i <= g.PitchersUsedCount[side]; ++i) {
    int pitcher = g.PitchersUsedList[side][i];
    if (pitcher > 0) outs += p.working->PlayerTable[side][pitcher].PitchingTotals[kGameKind - 1].OutsPitched;
  }
  return outs;
}

int BattersFacedBy(Program& p, int side, int pitcher) {
  return p.working->PlayerTable[side][pitcher].PitchingTotals[kGameKind - 1].BattersFaced;
}

// What a whole game looked like, watched play by play from outside the driver.
struct WatchedGame {
  int plays = 0;
  bool finished = false;
  std::vector<int> outsPerHalf;                   // outs the fielding side made in each completed half
  int finalHalfOuts = 0;                          // outs made in the half the game ended in
  std::map<std::pair<int, int>, int> plateAppearances;  // (side, batter) -> plate appearances faced
  std::map<std::pair<int, int>, int> catcherInterference;  // of those, reached on catcher's interference
  std::vector<std::string> results;
};

WatchedGame Watch(Program& p, int playLimit = 5000) {
  GameState& g = *p.game;
  WatchedGame w;
  int half = 0;
  int outsAtHalfStart = 0;
  while (!IsYesFlag(p.session.GameOver) && w.plays < playLimit) {
    int side = g.BattingSide;
    int inning = g.Inning;
    int fielding = g.FieldingSide;
    int pitcher = g.PlayerAtPosition[fielding][1];
    int facedBefore = pitcher > 0 ? BattersFacedBy(p, fielding, pitcher) : 0;
    if (half == 0) outsAtHalfStart = SideOutsPitched(p, fielding);
    half = inning * 2 + side;
    PlayNextPlay(p);
    ++w.plays;
    w.results.push_back(g.PlayResult);
    if (pitcher > 0 && BattersFacedBy(p, fielding, pitcher) > facedBefore) {
      ++w.plateAppearances[{side, g.PlayStartBatter}];
      if (getenv("DBGPA")) fprintf(stderr, "PA %d %d %s %s\n", side, g.PlayStartBatter, std::string(g.PlayResult).c_str(), std::string(g.play.PriorResultCode).c_str());
      if (g.PlayResult == "CATCHERINT") ++w.catcherInterference[{side, g.PlayStartBatter}];
    }
    bool halfChanged = g.Inning * 2 + g.BattingSide != half;
    if (halfChanged) {
      w.outsPerHalf.push_back(SideOutsPitched(p, fielding) - outsAtHalfStart);
      outsAtHalfStart = SideOutsPitched(p, g.FieldingSide);
    }
  }
  w.finished = IsYesFlag(p.session.GameOver);
  w.finalHalfOuts = SideOutsPitched(p, g.FieldingSide) - outsAtHalfStart;
  return w;
}

int PlateAppearanceParts(Program& p, int side, int batter) {
  const PlayerRecord& r = p.working->PlayerTable[side][batter];
  int n = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& s = BlockLine(r.SplitBattingLines, split, kGameKind);
    n += s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  }
  return n;
}

// (seed, with injuries and the extra-inning runner)
class HeadlessGameTest : public ::testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

TEST_P(HeadlessGameTest, PlaysToTheEndWithConsistentTotals) {
  auto [seed, rulesOn] = GetParam();
  test::TestProgram t(seed);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  if (rulesOn) {
    LeagueRulesRecord& rules = p.rules->LeagueRules;
    rules.MultiGameInjuries = 'Y';
    rules.OneGameInjuries = 1;
    rules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
  }
  WatchedGame w = Watch(p);
  GameState& g = *p.game;
  ASSERT_TRUE(w.finished) << "no end after " << w.plays << " plays";

  EXPECT_GE(g.Inning, g.RegulationInnings);
  // Every completed half-inning ended on its third out.
  for (std::size_t i = 0; i < w.outsPerHalf.size(); ++i) EXPECT_EQ(w.outsPerHalf[i], 3) << "half " << i + 1;
  // The last half: three outs, or fewer when the home team won it in its last at-bat.
  EXPECT_EQ(w.finalHalfOuts, g.Outs);
  bool homeWonAtBat = g.BattingSide == 2 && g.RunsBySide[2] > g.RunsBySide[1];
  if (homeWonAtBat) EXPECT_LE(g.Outs, 3);
  else EXPECT_EQ(g.Outs, 3);
  EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]);
  // The halves played: two an inning, the last inning's bottom only when needed.
  int halves = static_cast<int>(w.outsPerHalf.size()) + 1;
  EXPECT_EQ(halves, 2 * g.Inning - (g.BattingSide == 1 ? 1 : 0));

  // Without an injury rule nobody is hurt.
  if (!rulesOn) {
    EXPECT_EQ(g.GameInjuryLineCount, 0);
    EXPECT_FALSE(std::filesystem::exists(t.league() / "ZTInjuryHistory.txt"));
  }

  // Runs equal the line score.
  for (int side = 1; side <= 2; ++side) {
    int byInning = 0;
    // Innings past the table's last row share that row.
    for (int row = 1; row <= std::min(g.Inning, kMaxInnings); ++row) byInning += g.InningRuns[side][row];
    EXPECT_EQ(byInning, g.RunsBySide[side]) << "side " << side;
  }
  // Each batter's plate appearances are his at-bats, walks, hit batsmen and
  // sacrifices (a batter awarded first on catcher's interference has none of them).
  ASSERT_FALSE(w.plateAppearances.empty());
  for (const auto& [who, count] : w.plateAppearances) {
    int interference = w.catcherInterference.count(who) ? w.catcherInterference.at(who) : 0;
    EXPECT_EQ(PlateAppearanceParts(p, who.first, who.second), count - interference)
        << "side " << who.first << " batter " << who.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeadlessGameTest,
                         ::testing::Combine(::testing::Values(1u, 7u, 42u, 2024u, 99991u), ::testing::Bool()));

TEST(HeadlessGame, SameSeedSameGame) {
  auto play = [](std::uint64_t seed) {
    test::TestProgram t(seed);
    test::LoadFixtureTeams(t.p());
    StartHeadlessGame(t.p());
    WatchedGame w = Watch(t.p());
    std::vector<int> line;
    for (int side = 1; side <= 2; ++side) {
      for (int row = 1; row <= std::min(t.p().game->Inning, kMaxInnings); ++row) line.push_back(t.p().game->InningRuns[side][row]);
    }
    return std::make_pair(w.results, line);
  };
  auto a = play(31337);
  auto b = play(31337);
  auto c = play(31338);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.first, c.first);
}

// Players who are not on the team of their slot give the computer nobody to put in
// the lineup: the game stops at its first play with an error naming the side,
// instead of playing thousands of empty plays.
TEST(HeadlessGame, NobodyToBatOrPitchStopsWithAnError) {
  for (int slot = 1; slot <= 2; ++slot) {
    test::TestProgram t(5);
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    for (int i = 1; i <= kRosterSize; ++i) p.working->PlayerTable[slot][i].PlayerTeamNumber = 0;
    StartHeadlessGame(p);
    HeadlessGameResult r = PlayHeadlessGame(p);
    EXPECT_FALSE(r.finished) << "slot " << slot;
    EXPECT_LE(r.plays, 2) << "slot " << slot;
    std::string side = std::to_string(slot);
    bool namesSide = r.error.find("batter for side " + side) != std::string::npos ||
                     r.error.find("pitcher for side " + side) != std::string::npos;
    EXPECT_TRUE(namesSide) << r.error;
  }
}

TEST(HeadlessGame, AFullGameHasNoError) {
  test::TestProgram t(11);
  test::LoadFixtureTeams(t.p());
  StartHeadlessGame(t.p());
  HeadlessGameResult r = PlayHeadlessGame(t.p());
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.error, "");
}

}  // namespace
}  // namespace bb
