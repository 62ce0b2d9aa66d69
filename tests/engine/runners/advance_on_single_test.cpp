// Extra bases on a single and the throw after it: the managers' tendencies of 0, the
// held lead runner, the throwing error, the third out on the bases, the cut-off
// without a throw and the runner it tells reaching third, the runner judged by the
// safe chance shown whatever the thrower's season, and the walk-off.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/driver/play_driver_state.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "engine/runners/single_throws.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb::test {
namespace {

class Single : public testing::Test, public RunnerGame {
 public:
  // Runner 9 on third (he began on second), runner 8 on second (began on first), the
  // batter on first.
  void LoadedSingle(int outs) {
    SingleWith("23", outs);
    StartedOn(2, 9);
    StartedOn(1, 8);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23 ,12");
  }
  // The throw at the lead runner, set up as the single's resolver leaves it.
  void ThrowAtLead(int a, int chance, bool trailingSent) {
    RunnerAdvanceFlags& r = g.play.runners;
    r.BallFielder = 8;
    r.AdvancingRunnerSlot = a;
    r.TrailingRunnerSlot = a == 3 && g.Runners.RunnerOnBase(2) != 0 ? 2 : 1;
    r.SafeChance[static_cast<std::size_t>(a)] = chance;
    r.RaceSafeChance = chance;
    r.TrailingRunnerSent = trailingSent;
    ResolveThrowOnLeadRunner(p);
  }
};

TEST_F(Single, TheComputerNeverSendsWithTendencyZero) {
  p.directory->ManagerTable[1].ManagerTendencies[1] = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(seed % 3);
    AdvanceOnSingle(p);
    const RunnerAdvanceFlags& r = g.play.runners;
    if (g.play.BaseCoachChoice == "Y") {
      // Only a certain advance, the automatic send or a runner through the stop sign.
      EXPECT_TRUE(r.SafeChance[3] >= 96 || r.StopSignRunThrough == 1) << seed << " " << r.SafeChance[3];
    }
  }
}

TEST_F(Single, TheComputerNeverThrowsWithTendencyZero) {
  p.directory->ManagerTable[2].ManagerTendencies[11] = 0;
  int sent = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(seed % 3);
    AdvanceOnSingle(p);
    sent += g.play.BaseCoachChoice == "Y" ? 1 : 0;
    EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner) << seed;
    EXPECT_EQ(g.play.runners.SingleThrowMade, 0) << seed;
  }
  EXPECT_GT(sent, 0);
}

TEST_F(Single, AHeldLeadRunnerEndsThePlay) {
  for (int seed = 1; seed <= 200; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(0);
    AdvanceOnSingle(p);
    if (g.play.BaseCoachChoice == "Y") continue;
    EXPECT_EQ(Runner(3), 9);
    EXPECT_EQ(Runner(2), 8);
    EXPECT_EQ(Runner(1), g.BatterIndex);
    EXPECT_EQ(Cell(), "S ,23 ,12");
  }
}

TEST_F(Single, EveryRunnerKeepsOneTokenWhateverHappens) {
  for (int seed = 1; seed <= 300; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(seed % 3);
    AdvanceOnSingle(p);
    const std::string& cell = Cell();
    for (const char* from : {",2", ",1", ",B"}) {
      std::size_t first = cell.find(from);
      if (first == std::string::npos) continue;
      EXPECT_EQ(cell.find(from, first + 1), std::string::npos) << seed << " " << cell;
    }
    // The runner from second never reads as if he came from anywhere else.
    EXPECT_NE(cell.find(",2"), std::string::npos) << cell;
  }
}

TEST_F(Single, AThrowingErrorAlwaysMakesTheLeadRunnerSafe) {
  for (int seed = 1; seed <= 100; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(0);
    g.play.runners.ForcedThrowError = ForcedThrow::AlwaysError;
    Player(2, 8).OutfieldArm = 10;
    ThrowAtLead(3, 2, false);
    EXPECT_EQ(g.play.RunnerSafe, "Y");
    EXPECT_EQ(g.Outs, 0);
    EXPECT_EQ(g.RunsBySide[1] > 0, true);
    g.RunsBySide[1] = 0;
  }
}

// The fielders' errors of the side in the field, on their game lines.
int FieldersErrors(Program& p, int side) {
  int sum = 0;
  for (int r = 1; r <= kRosterPlaces; ++r)
    for (int pos = 1; pos <= 9; ++pos)
      sum += p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(r)]
                 .FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))]
                 .FieldingErrors;
  return sum;
}

// The runner from second scores on the throw home and the batter goes on to second;
// when the throw there gets away, its error counts on the line score and in the
// inning as on the thrower's line.
TEST_F(Single, AnErrorOnTheThrowToSecondCountsInTheLineScore) {
  int errors = 0;
  for (int seed = 1; seed <= 3000 && errors < 3; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    SingleWith("3", seed % 2);
    StartedOn(2, 9);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23");
    g.play.runners.ForcedThrowError = ForcedThrow::NoError;
    const int fs = g.FieldingSide;
    const int row = InningRow(g.Inning);
    const int line = g.ErrorsBySide[static_cast<std::size_t>(fs)];
    const int inning = g.InningErrors[static_cast<std::size_t>(fs)][static_cast<std::size_t>(row)];
    const int fielders = FieldersErrors(p, fs);
    ThrowAtLead(3, 99, true);
    const int charged = FieldersErrors(p, fs) - fielders;
    EXPECT_EQ(g.ErrorsBySide[static_cast<std::size_t>(fs)] - line, charged) << seed;
    EXPECT_EQ(g.InningErrors[static_cast<std::size_t>(fs)][static_cast<std::size_t>(row)] - inning, charged) << seed;
    if (charged > 0) ++errors;
  }
  EXPECT_EQ(errors, 3) << "the throw to second got away too seldom to be seen";
}

TEST_F(Single, AThirdOutOnTheBasesEndsThePlay) {
  for (int seed = 1; seed <= 60; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    LoadedSingle(2);
    g.play.runners.ForcedThrowError = ForcedThrow::NoError;
    Player(2, 8).OutfieldArm = 10;
    ThrowAtLead(3, 1, true);
    if (g.play.RunnerSafe == "Y") continue;
    EXPECT_EQ(g.Outs, 3);
    EXPECT_EQ(Runner(2), 8) << "nobody moves after the third out";
    EXPECT_EQ(Runner(1), g.BatterIndex);
    EXPECT_FALSE(HasLineContaining("goes to third"));
    EXPECT_FALSE(HasLineContaining("hustles"));
    EXPECT_EQ(Cell(), "S ,23 ,12/82 ");
  }
}

TEST_F(Single, ACutOffWithoutAThrowLetsTheTrailingRunnerTakeHisBase) {
  SingleWith("3", 0);
  StartedOn(2, 9);
  BatterOnFirst();
  AppendBatterNotation(p, "S ,23");
  RunnerAdvanceFlags& r = g.play.runners;
  r.BallFielder = 8;
  r.AdvancingRunnerSlot = 3;
  r.TrailingRunnerSlot = 1;
  r.SafeChance[3] = 70;
  r.SafeChance[1] = 80;
  r.TrailingRunnerSent = true;
  script.Int(5, 10).Int(1, 3).Int(1, 30).Int(5, 10);
  script.Calm(40);
  ResolveCutoffOnTrailingRunner(p);
  EXPECT_EQ(Lines()[0], "it's cut off by Pruitt");
  EXPECT_TRUE(HasLine("he won't make a throw"));
  EXPECT_TRUE(HasLine("Dalton goes to 2nd"));
  EXPECT_TRUE(HasLine("Ingram scores from third"));
  EXPECT_FALSE(HasLineContaining("the throw to"));
  EXPECT_EQ(Runner(2), g.BatterIndex);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Cell(), "S ,2H,B2 ");
}

// The cut-off that lets the lead runner from second complete his advance to third
// tells it in the summary and marks it told, so the summary's completion after the
// play does not tell it again; a lead runner scoring from third leaves the mark alone.
TEST_F(Single, ACutOffTellsTheRunnerReachingThirdOnce) {
  for (bool leadOnSecond : {true, false}) {
    SingleWith(leadOnSecond ? "2" : "3", 0);
    StartedOn(1, 8);
    StartedOn(2, 9);
    BatterOnFirst();
    Driver(p).ThirdBaseAdvanceTold = 0;
    RunnerAdvanceFlags& r = g.play.runners;
    r.BallFielder = 8;
    r.AdvancingRunnerSlot = leadOnSecond ? 2 : 3;
    r.TrailingRunnerSlot = 1;
    r.SafeChance[static_cast<std::size_t>(r.AdvancingRunnerSlot)] = 70;
    r.SafeChance[1] = 1;
    r.TrailingRunnerSent = true;
    script.Calm(100);
    ResolveCutoffOnTrailingRunner(p);
    const std::string& summary = g.ScoringSummaryText;
    EXPECT_EQ(summary.find(" to 3rd") != std::string::npos, leadOnSecond) << summary;
    EXPECT_EQ(Driver(p).ThirdBaseAdvanceTold, leadOnSecond ? 1 : 0) << summary;
  }
}

// Every draw at the top of its range (no arm roll comes off, no late-era bonus): with
// fewer than two outs a runner's chance home from third is his base value, his speed
// and the fielder's arm alone; two outs add the lift of a runner going on contact.
TEST_F(Single, OnlyTwoOutsLiftTheRunnersChanceHome) {
  ASSERT_GT(p.directory->TeamTable.size(), 1u);
  p.directory->TeamTable[1].TeamSeasonYear = 1990;
  struct Case {
    int outs;
    int speed;
    int chance;
  };
  // One out, speed 5: (35 + 5*3 - 15 + 2*(5.5 - 5) + 5) * 1.2 = 49; with the two-out
  // items applied at every count it would read 84.
  for (const Case& c : {Case{0, 1, 35}, Case{1, 5, 49}, Case{1, 9, 64}, Case{2, 5, 100}, Case{2, 1, 100}}) {
    SingleWith("3", c.outs);
    StartedOn(2, 9);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23");
    g.OutfieldDefense = "";
    Player(1, 9).BaseRunningRating = static_cast<std::uint8_t>(c.speed);
    p.rng.ClearQueue();
    script.Calm(400);
    AdvanceOnSingle(p);
    EXPECT_EQ(g.play.runners.SafeChance[3], c.chance) << "outs " << c.outs << " speed " << c.speed;
    EXPECT_TRUE(script.Unused()) << "the script ran out";
  }
}

// Managers of the usual tendencies, every draw at the top of its range: a runner on
// third with one out, speed 9, has a chance of 64 to score on the single (see the test
// above). An average manager sends him at that chance and the outfielder throws at
// him; a middling runner at 49 is held. Read as a lift of five points a step above the
// middle, the send asked for more than 74 and the throw less than 74, so a runner
// who was sent was almost never thrown at.
TEST_F(Single, AnAverageManagerSendsAFairChanceHomeAndTheOutfielderThrows) {
  ASSERT_GT(p.directory->TeamTable.size(), 1u);
  p.directory->TeamTable[1].TeamSeasonYear = 1990;
  struct Case {
    int speed;
    bool sent;
  };
  for (const Case& c : {Case{9, true}, Case{5, false}}) {
    SingleWith("3", 1);
    StartedOn(2, 9);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23");
    g.OutfieldDefense = "";
    g.CurrentBattingPlace[1] = 7;
    Player(1, 9).BaseRunningRating = static_cast<std::uint8_t>(c.speed);
    p.rng.ClearQueue();
    script.Calm(400);
    AdvanceOnSingle(p);
    EXPECT_EQ(g.play.runners.ThrowAtLeadRunner, c.sent) << "speed " << c.speed;
    EXPECT_EQ(g.play.runners.SingleThrowMade, c.sent ? 1 : 0) << "speed " << c.speed;
    // Every draw at the top of its range loses the race: the runner sent is out at
    // the plate, the one held stays on third.
    EXPECT_EQ(g.Outs, c.sent ? 2 : 1) << "speed " << c.speed;
    EXPECT_EQ(g.Runners.RunnerOnBase(3), c.sent ? 0 : 9) << "speed " << c.speed;
    EXPECT_TRUE(script.Unused()) << "the script ran out";
  }
}

// The lead runner's safe chance, the one the base coach shows a person, decides the
// throw, whatever the centre fielder's replay assists against his real ones (none, 5
// or 10 in 20 replay games against 10 in 20 in life): shown safe at 99 in 100, he is
// out about once in 100.
TEST_F(Single, ARunnerShownSafeAt99In100IsSafeWhateverTheThrowersSeason) {
  for (int replayAssists : {0, 5, 10}) {
    int outs = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      LoadedSingle(0);
      g.play.runners.ForcedThrowError = ForcedThrow::NoError;
      SetHomeAssists(8, 20, 10, 20, replayAssists);
      ThrowAtLead(3, 99, false);
      outs += g.play.RunnerSafe == "Y" ? 0 : 1;
    }
    EXPECT_LT(outs, 6) << replayAssists;
  }
}

// The computer's throw at a lead runner sent does not read the outfielders' seasons:
// behind their real assists or at their real pace, it lets some runners go unthrown.
TEST_F(Single, TheComputersThrowDoesNotReadTheOutfieldersSeasons) {
  for (int replayAssists : {0, 10}) {
    int sent = 0, unthrown = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      LoadedSingle(seed % 3);
      for (int pos = 7; pos <= 9; ++pos) SetHomeAssists(pos, 20, 10, 20, replayAssists);
      AdvanceOnSingle(p);
      const RunnerAdvanceFlags& r = g.play.runners;
      if (g.play.BaseCoachChoice != "Y" || r.SafeChance[static_cast<std::size_t>(r.AdvancingRunnerSlot)] >= 100) continue;
      ++sent;
      if (!r.ThrowAtLeadRunner) ++unthrown;
    }
    EXPECT_GT(sent, 20) << replayAssists;
    EXPECT_GT(unthrown, 0) << replayAssists;
  }
}

// In a league whose real outfielders threw out twice the game's own share of runners
// (the calibration's factor 2), the lead runner's chance on a single is built as in
// any other league and halved before it is held to 100: runners the game makes
// certain become runners the outfielder throws at, and the computer, weighing the
// game's own chance, still sends the same number of them. The same play, seed by
// seed, in both leagues.
TEST_F(Single, TheLeaguesThrowsReachTheRunnersTheGameMakesCertain) {
  // A fast runner in an early season against a weak arm: the game builds his chance
  // past certain on most plays.
  auto& teams = p.directory->TeamTable;
  if (teams.size() < 3) teams.resize(3);
  teams[1].TeamSeasonYear = 1885;
  Player(1, 9).BaseRunningRating = 9;
  Player(2, 8).OutfieldArm = 2;
  int certainOwn = 0, certainLeague = 0, sentOwn = 0, sentLeague = 0, thrownOwn = 0, thrownLeague = 0;
  int lower = 0, plays = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    int chance[2] = {0, 0};
    for (int league = 0; league <= 1; ++league) {
      g.OutfieldAssistFactor = league == 1 ? 2 : 1;
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      g.RunsBySide[1] = g.RunsBySide[2] = 0;
      g.Outs = 0;
      LoadedSingle(seed % 2);
      AdvanceOnSingle(p);
      const RunnerAdvanceFlags& r = g.play.runners;
      chance[league] = r.SafeChance[3];
      const bool sent = g.play.BaseCoachChoice == "Y";
      (league == 1 ? certainLeague : certainOwn) += chance[league] >= 100 ? 1 : 0;
      (league == 1 ? sentLeague : sentOwn) += sent ? 1 : 0;
      (league == 1 ? thrownLeague : thrownOwn) += sent && r.ThrowAtLeadRunner ? 1 : 0;
    }
    g.OutfieldAssistFactor = 1;
    ++plays;
    lower += chance[1] < chance[0] ? 1 : 0;
  }
  EXPECT_GT(lower, plays / 2);
  EXPECT_GT(certainOwn, 40);
  EXPECT_LT(certainLeague, certainOwn / 2);
  EXPECT_GT(thrownLeague, thrownOwn + thrownOwn / 2);
  EXPECT_NEAR(sentLeague, sentOwn, sentOwn / 10 + 5);
}

// The league's throws on a single, as the resolver applies them: the chance as it is
// built divided by the factor (past 100 too, the hold to 100 coming after), and the
// chance the computer weighs for a runner shown a chance under them, the game's own
// held to 100; a league of the game's own throws changes neither.
TEST(LeagueThrowsOnASingle, DivideTheBuiltChanceAndGiveTheComputerTheGamesOwn) {
  GameState g;
  struct Case {
    double factor;
    int built, shown, weighed;
  } cases[] = {
      {2, 130, 65, 100}, {2, 60, 30, 60}, {2, 0, 0, 0},    {1.5, 99, 66, 99},
      {1, 130, 130, 100}, {1, 57, 57, 57}, {0.5, 40, 80, 40},
  };
  for (const Case& c : cases) {
    g.OutfieldAssistFactor = c.factor;
    EXPECT_EQ(LeagueChanceAsBuilt(g, c.built), c.shown) << c.factor << " " << c.built;
    EXPECT_EQ(BuiltChanceAgainstLeagueThrows(g, std::min(100, c.shown)), c.weighed) << c.factor << " " << c.built;
  }
}

TEST_F(Single, AWalkOffRunStopsEveryFurtherAdvance) {
  Bat(2, 4, 9);
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 3;
  LoadedSingle(1);
  ThrowAtLead(3, 100, true);
  EXPECT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(g.RunsBySide[2], 4);
  EXPECT_EQ(Runner(2), 8);
  EXPECT_EQ(Runner(1), g.BatterIndex);
}

}  // namespace
}  // namespace bb::test
