#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/computer_manager.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/pinch_hit.h"
#include "program/directory_state.h"
#include "relief_test_tools.h"
#include "records/manager_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

class CountingPort : public ComputerManager {
 public:
  CountingPort(int* asked, bool allow) : asked_(asked), allow_(allow) {}
  bool AllowComputerChange(Program&, int, ComputerChange, const std::string& question) override {
    ++*asked_;
    last = question;
    return allow_;
  }
  std::string last;

 private:
  int* asked_;
  bool allow_;
};

int PitcherPlace(Program& p) { return p.game->PitcherBattingSlot[kVisitors]; }
int VisitorPitcher(Program& p) { return p.game->PlayerAtPosition[kVisitors][1]; }

// The visitors' starter due up in the eighth with plenty of pitches left and a
// card that sets no pull rules; the bench and bullpen rated.
void PitcherDueUp(Program& p, int lead) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.Inning = 8;
  g.CurrentBattingPlace[kVisitors] = PitcherPlace(p);
  g.RunsBySide[kVisitors] = lead > 0 ? lead : 0;
  g.RunsBySide[kHome] = lead < 0 ? -lead : 0;
  g.HitsBySide[kHome] = 4;
  const int pitcher = VisitorPitcher(p);
  PlayerRecord& r = test::Player(p, kVisitors, pitcher);
  r.PullForPinchHitterInning = {};
  r.StarterDontPitchPast = {};
  r.DontPitchPastInning = 0;
  r.PullStarterSetting = 0;
  r.PullWhenTired = 0;
  r.NeverPullForPinchHitter = 0;
  p.working->EstimatedPitchCount[kVisitors][pitcher] = 120;
  g.GamePitchCount[kVisitors][pitcher] = 60;
  g.BatterIndex = 0;
  RateAvailableSubstitutes(p, kVisitors);
}

TEST(ChoosePinchHitter, ALeadingStarterWhoFinishesGamesBatsAndIsRemembered) {
  test::TestProgram t(11);
  Program& p = t.p();
  PitcherDueUp(p, 5);
  test::Player(p, kVisitors, VisitorPitcher(p)).PitchingTotals[kRealKind - 1].CompleteGames = 5;
  const int pitcher = VisitorPitcher(p);
  ChoosePinchHitter(p);
  const GameState& g = *p.game;
  EXPECT_EQ(g.BattingOrder[kVisitors][PitcherPlace(p)], pitcher);
  EXPECT_EQ(g.manager.StayingPitcherSide, kVisitors);
  EXPECT_EQ(g.manager.StayingPitcher, pitcher);
  EXPECT_EQ(g.PinchHitterBatting, 0);
}

TEST(ChoosePinchHitter, ATrailingStarterIsHitForAndTheChangeIsRecordedOnce) {
  test::TestProgram t(11);
  Program& p = t.p();
  PitcherDueUp(p, -3);
  GameState& g = *p.game;
  const int place = PitcherPlace(p);
  const int pitcher = VisitorPitcher(p);
  const int logBefore = g.PlayLogCount;
  ChoosePinchHitter(p);
  const int hitter = g.BattingOrder[kVisitors][place];
  ASSERT_NE(hitter, pitcher);
  ASSERT_GT(hitter, 0);
  EXPECT_EQ(g.manager.StayingPitcher, 0);
  EXPECT_EQ(g.BattingOrderPosition[kVisitors][place], 11);
  EXPECT_EQ(g.PlayerAtPosition[kVisitors][1], 0);  // the pitcher's place is open on the mound now
  EXPECT_EQ(g.PinchHitterBatting, 1);
  EXPECT_EQ(g.SubstitutionMark[kVisitors][hitter], "PH");
  EXPECT_EQ(g.LineupSpotCode[kVisitors][hitter], place * 20 + g.BattingSlotPlayerCount[kVisitors][place]);
  EXPECT_EQ(test::Player(p, kVisitors, hitter).BattingExtrasByKind[kGameKind - 1].GamesPlayed, 1);
  ASSERT_EQ(g.PlayLogCount, logBefore + 1);
  EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogInning, 199);
  EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogText,
            ">" + Trim(test::Player(p, kVisitors, hitter).LastName) + " batting");
  // The same batter is not looked at again once his line is the last one.
  EXPECT_FALSE(ShouldConsiderPinchHitter(p, kVisitors));
}

// Pinch hitters replaced in turn before batting: each replaced one gets one note of
// whom he hit for, and each man his own log line, key and mark.
TEST(MakePinchHitChange, APinchHitterReplacedBeforeBattingGetsOneNote) {
  test::TestProgram t(11);
  Program& p = t.p();
  PitcherDueUp(p, -3);
  GameState& g = *p.game;
  g.QuickPlayMode = 1;
  const int place = PitcherPlace(p);
  const int pitcher = VisitorPitcher(p);
  g.LineupSpotCode[kVisitors][pitcher] = place * 20 + 1;
  g.BattingSlotPlayerCount[kVisitors][place] = 1;
  const int first = test::kFirstBenchPlace, second = first + 1, third = first + 2;
  const int logBefore = g.PlayLogCount;
  ASSERT_TRUE(MakePinchHitChange(p, first));
  EXPECT_EQ(g.LineupChangeCount[kVisitors], 0);  // the man he hit for was no pinch hitter
  ASSERT_TRUE(MakePinchHitChange(p, second));
  ASSERT_TRUE(MakePinchHitChange(p, third));
  auto name = [&](int r) { return Trim(test::Player(p, kVisitors, r).LastName); };
  ASSERT_EQ(g.LineupChangeCount[kVisitors], 2);
  EXPECT_EQ(g.LineupChangeText[kVisitors][1], name(first) + " hit for " + name(pitcher) + " in the 8th");
  EXPECT_EQ(g.LineupChangeText[kVisitors][2], name(second) + " hit for " + name(first) + " in the 8th");
  ASSERT_EQ(g.PlayLogCount, logBefore + 3);
  int k = 0;
  for (int r : {first, second, third}) {
    ++k;
    EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(logBefore + k)].LogText, ">" + name(r) + " batting");
    EXPECT_EQ(g.LineupSpotCode[kVisitors][r], place * 20 + 1 + k);
    EXPECT_EQ(g.SubstitutionMark[kVisitors][r], "PH");
  }
  EXPECT_EQ(g.BattingOrder[kVisitors][place], third);
}

TEST(MakePinchHitChange, ADesignatedHitterIsReplacedAsDesignatedHitter) {
  test::TestProgram t(11);
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.QuickPlayMode = 1;
  g.BattingOrderPosition[kVisitors][1] = 10;
  ASSERT_TRUE(MakePinchHitChange(p, test::kFirstBenchPlace));
  EXPECT_EQ(g.BattingOrderPosition[kVisitors][1], 10);
}

TEST(MakePinchHitChange, APersonIsAskedOncePerPlayAndNoLeavesTheBatter) {
  for (bool allow : {false, true}) {
    test::TestProgram t(11);
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    int asked = 0;
    auto port = std::make_unique<CountingPort>(&asked, allow);
    CountingPort* seen = port.get();
    p.SetManagerPort(std::move(port));
    g.SideManagerKind[kHome] = "H";
    const int batter = g.BattingOrder[kVisitors][1];
    const int logBefore = g.PlayLogCount;
    EXPECT_EQ(MakePinchHitChange(p, test::kFirstBenchPlace), allow);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(seen->last, "Allow " + TrimRight(test::Player(p, kVisitors, test::kFirstBenchPlace).FirstName) + " " +
                              TrimRight(test::Player(p, kVisitors, test::kFirstBenchPlace).LastName) + " to pinch hit?");
    EXPECT_EQ(g.BattingOrder[kVisitors][1], allow ? test::kFirstBenchPlace : batter);
    EXPECT_EQ(g.PlayLogCount, logBefore + (allow ? 1 : 0));
    // Within the same play the question is not put again, and nothing changes.
    EXPECT_FALSE(MakePinchHitChange(p, test::kFirstBenchPlace + 1));
    EXPECT_EQ(asked, 1);
  }
}

// A pinch hitter at bat is looked at again only before the first pitch, against a
// new pitcher of his own hand who has faced nobody.
TEST(ChoosePinchHitter, APinchHitterIsReplacedOnlyAfterASameHandedReliever) {
  struct Row {
    const char* name;
    char throws;
    int faced;
    int balls;
    bool mayChange;
  };
  const Row rows[] = {{"opposite-handed reliever", 'R', 0, 0, false},
                      {"same-handed pitcher who has faced a batter", 'L', 1, 0, false},
                      {"same-handed reliever, one ball", 'L', 0, 1, false},
                      {"same-handed reliever", 'L', 0, 0, true}};
  for (const Row& row : rows) {
    int changes = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      test::TestProgram t(seed);
      Program& p = t.p();
      test::SetUpReliefGame(p);
      GameState& g = *p.game;
      g.QuickPlayMode = 1;
      g.Inning = 10;
      const int place = 3;
      g.CurrentBattingPlace[kVisitors] = place;
      const int hitter = g.BattingOrder[kVisitors][place];
      test::Player(p, kVisitors, hitter).Bats = 'L';
      g.BattingOrderPosition[kVisitors][place] = 11;
      g.picker.HalfInningStartPositions[kVisitors][place] = 11;
      g.PinchHitterBatting = 1;
      g.Balls = row.balls;
      g.BatterIndex = row.balls > 0 ? hitter : 0;
      const int pitcher = test::HomePitcher(p);
      test::HomePlayer(p, pitcher).Throws = row.throws;
      test::TodayLine(p, kHome, pitcher).BattersFaced = static_cast<std::int16_t>(row.faced);
      ChoosePinchHitter(p);
      if (g.BattingOrder[kVisitors][place] != hitter) {
        ++changes;
        const char bats = test::Player(p, kVisitors, g.BattingOrder[kVisitors][place]).Bats;
        EXPECT_NE(bats, 'L') << row.name << ": a same-handed batter replaced him";
      }
    }
    if (row.mayChange) EXPECT_GT(changes, 0) << row.name;
    else EXPECT_EQ(changes, 0) << row.name;
  }
}

// The blowout call made with every one of its eight draws in turn, as the rules
// read: the stages of inning and margin, the regular kept, the last coin.
int BlowoutDrawingEach(Program& p, int inning, int reg, int absd, int seen) {
  int blowout = 0;
  const int stages[3][3] = {{2, 8, 1}, {1, 6, 2}, {0, 5, 3}};
  for (const auto& stage : stages) {
    const int a = RandomInt(p, 2), b = RandomInt(p, 10);
    if (inning >= reg - stage[0] && absd >= a + stage[1] && b <= stage[2]) blowout = 1;
  }
  if (const int k = RandomInt(p, 100); seen >= k + 450 && absd < 10) blowout = 0;
  if (seen > 599) blowout = 0;
  if (RandomInt(p, 2) == 1) blowout = 0;
  return blowout;
}

// The answer, the draw count and the stream after the call are those of the rules
// drawn in turn, over innings around the stages, margins at and past each step, and
// regulars on both sides of the keep.
TEST(PinchHitChoice, BlowoutCallMatchesMakingEachDraw) {
  const int seens[] = {0, 450, 451, 500, 549, 550, 599, 600};
  test::TestProgram ta, tb;
  Program& passed = ta.p();
  Program& drawn = tb.p();
  int blowouts = 0, calls = 0;
  for (int inning = 5; inning <= 10; ++inning) {
    for (int absd = 0; absd <= 12; ++absd) {
      for (int seen : seens) {
        for (int rep = 0; rep < 3; ++rep) {
          // A seed of its own for every call, so each stage meets both outcomes.
          const auto seed = static_cast<std::uint64_t>(1000 + calls);
          SCOPED_TRACE(testing::Message() << "inning " << inning << ", margin " << absd << ", seen " << seen
                                          << ", seed " << seed);
          passed.rng.Seed(seed);
          drawn.rng.Seed(seed);
          PlayerRecord batter;
          batter.CombinedBattingLine.AtBats = static_cast<std::int16_t>(seen - seen / 10);
          batter.CombinedBattingLine.BasesOnBalls = static_cast<std::int16_t>(seen / 10);
          pinch::PinchHitCall c;
          c.p = &passed;
          c.g = passed.game.get();
          c.rec = &batter;
          c.inning = inning;
          c.reg = 9;
          c.absd = absd;
          c.g->manager.BlowoutGame = -1;
          pinch::ReevaluateBlowout(c);
          const int expected = BlowoutDrawingEach(drawn, inning, 9, absd, seen);
          ASSERT_EQ(c.g->manager.BlowoutGame, expected);
          ASSERT_EQ(passed.rng.DrawCount(), drawn.rng.DrawCount());
          ASSERT_EQ(passed.rng.Uniform(), drawn.rng.Uniform());
          blowouts += expected;
          ++calls;
        }
      }
    }
  }
  // Both answers come up, so the stages and the keep are each put to the test.
  EXPECT_GT(blowouts, 20);
  EXPECT_LT(blowouts, calls / 2);
}

TEST(PinchHitChoice, ValueGainNeededByInningAndTeamSeason) {
  struct Row {
    int inning, reg, year;
    double gain;
  };
  const Row rows[] = {{3, 9, 1985, 0.061}, {7, 9, 1985, 0.061}, {8, 9, 1985, 0.041}, {9, 9, 1985, 0.021},
                      {12, 9, 1985, 0.021}, {8, 9, 1960, 0.191}, {9, 9, 1960, 0.171}, {5, 7, 1975, 0.061},
                      {6, 7, 1974, 0.051}};
  for (const Row& r : rows) {
    EXPECT_NEAR(pinch::ValueGainNeeded(r.inning, r.reg, r.year), r.gain, 1e-9)
        << "inning " << r.inning << " of " << r.reg << ", " << r.year;
  }
}

// A weak same-handed regular trailing in extra innings: the bench is kept while
// it is thin for the inning, and used once it is deep enough.
int ExtraInningChanges(int inning, int benchLeft) {
  int changes = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    test::TestProgram t(seed);
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    g.QuickPlayMode = 1;
    g.Inning = inning;
    g.RunsBySide[kHome] = 1;
    const int place = 1;
    const int batter = g.BattingOrder[kVisitors][place];
    PlayerRecord& r = test::Player(p, kVisitors, batter);
    r.Bats = 'R';
    r.NeverPullForPinchHitter = 0;
    for (int split = 1; split <= 2; ++split) {
      StatLine& s = BlockLine(r.SplitBattingLines, split, kRealKind);
      s.BaseHits = static_cast<std::int16_t>(s.AtBats / 8);
      s.Doubles = s.Triples = s.HomeRuns = 0;
      s.BasesOnBalls = 0;
    }
    test::HomePlayer(p, test::HomePitcher(p)).Throws = 'R';
    g.picker.HalfInningStartPositions[kVisitors][place] = g.BattingOrderPosition[kVisitors][place];
    // The designated hitter of the fixture sits on the bench in a game without one.
    p.working->PlayerUnavailable[kVisitors][test::kDesignatedHitterPlace] = 1;
    for (int bench = test::kFirstBenchPlace + benchLeft; bench < test::kFirstStarterPlace; ++bench)
      p.working->PlayerUnavailable[kVisitors][bench] = 1;
    ChoosePinchHitter(p);
    EXPECT_EQ(g.manager.Substitutes[kVisitors].AvailablePinchHitterCount, benchLeft);
    changes += g.BattingOrder[kVisitors][place] != batter ? 1 : 0;
  }
  return changes;
}

TEST(ChoosePinchHitter, BenchIsKeptForExtraInnings) {
  EXPECT_EQ(ExtraInningChanges(10, 1), 0);
  EXPECT_GT(ExtraInningChanges(10, 2), 0);
  EXPECT_EQ(ExtraInningChanges(11, 2), 0);
  EXPECT_GT(ExtraInningChanges(11, 3), 0);
  EXPECT_EQ(ExtraInningChanges(12, 3), 0);
  EXPECT_GT(ExtraInningChanges(12, 4), 0);
}

TEST(ChoosePinchHitter, NothingHappensInTheMiddleOfACount) {
  test::TestProgram t(11);
  Program& p = t.p();
  PitcherDueUp(p, -3);
  GameState& g = *p.game;
  const int pitcher = VisitorPitcher(p);
  g.BatterIndex = pitcher;
  g.Balls = 1;
  ChoosePinchHitter(p);
  EXPECT_EQ(g.BattingOrder[kVisitors][PitcherPlace(p)], pitcher);
  EXPECT_EQ(g.manager.StayingPitcher, 0);
}

TEST(ChoosePinchHitter, AnEmptyPlaceIsFilledFromTheBench) {
  test::TestProgram t(11);
  Program& p = t.p();
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  g.QuickPlayMode = 1;
  const int place = 4;
  g.CurrentBattingPlace[kVisitors] = place;
  const int gone = g.BattingOrder[kVisitors][place];
  g.BattingOrder[kVisitors][place] = 0;
  g.LineupSpotCode[kVisitors][gone] = place * 20 + 1;
  ChoosePinchHitter(p);
  const int now = g.BattingOrder[kVisitors][place];
  EXPECT_GT(now, 0);
  EXPECT_NE(now, gone);
  EXPECT_EQ(g.SubstitutionMark[kVisitors][now], "PH");
}

}  // namespace
}  // namespace bb
