#include <gtest/gtest.h>

#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/extra_base_support.h"
#include "engine/plays/hit_handlers.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::ExtraBaseGame;

void Triple(ExtraBaseGame& t) { ResolveTriple(t.p); }
void HomeRun(ExtraBaseGame& t) { ResolveHomeRun(t.p); }

// With runners on at the start there is no inside-the-park try, unless the result
// picker kept a fast batter's home run in the park: then he always goes.
TEST(Triple, InsideTheParkTry) {
  struct Case {
    const char* bases;
    int kept;
    bool always, never;
  };
  const Case cases[] = {{"", 0, false, false}, {"1", 0, false, true}, {"23", 0, false, true}, {"1", 1, true, false}};
  for (const Case& c : cases) {
    ExtraBaseGame t;
    t.Player(1, 4).BaseRunningRating = 10;
    int tries = 0, plays = 600;
    t.Seeds(plays, "T", c.bases, 0, [&](ExtraBaseGame& x) {
      x.g.picker.TripleFromHomeRunDraw = c.kept;
      ResolveTriple(x.p);
    }, [&] { tries += t.g.PlayContinuation == "STRETCH-T" ? 1 : 0; });
    if (c.always) EXPECT_EQ(tries, plays) << c.bases;
    else if (c.never) EXPECT_EQ(tries, 0) << c.bases;
    else EXPECT_GT(tries, 0);
  }
}

// Every runner scores and the batter stands on third.
TEST(Triple, ClearsTheBases) {
  ExtraBaseGame t;
  t.Seeds(200, "T", "123", 1, Triple, [&] {
    EXPECT_EQ(t.Runner(3), t.g.BatterIndex);
    EXPECT_EQ(t.Runner(1) + t.Runner(2), 0);
    EXPECT_NE(t.Cell().find(",3H,2H,1H "), std::string::npos) << t.Cell();
    EXPECT_EQ(t.g.PlayContinuation, "N");
  });
  EXPECT_EQ(t.Runs(), 600);
  EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).Triples, 200);
}

// The home side in the ninth or later always stands up at third.
TEST(Triple, HomeSideLateStandsUp) {
  ExtraBaseGame t;
  t.RealSeason(2, 4, 20, 500, 30, 5);
  t.Seeds(200, "T", "", 0, [](ExtraBaseGame& x) {
    x.Bat(2, 4, 9);
    x.g.RunsBySide = {0, 9, 0};
    ResolveTriple(x.p);
  }, [&] {
    EXPECT_FALSE(t.HasLineContaining("slides"));
    EXPECT_TRUE(t.HasLineContaining("with a stand-up triple") || t.HasLine("he's around third!"));
  });
}

// A walk-off triple with runners on second and third scores the runner from third
// and stops: the runner from second is told scoring but not scored.
TEST(Triple, WalkOffStopsAtTheFirstRun) {
  ExtraBaseGame t;
  t.Bat(2, 4, 10);
  t.g.BatterName = "Pruitt";
  t.Play("T", "", 0);
  t.PutRunner(2, 8);
  t.PutRunner(3, 9);
  t.g.RunsBySide = {0, 2, 2};
  ResolveTriple(t.p);
  EXPECT_EQ(t.Runs(2), 3);
  EXPECT_EQ(t.p.session.GameOver, "Y");
  EXPECT_TRUE(t.HasLine("Tolliver scores"));
  EXPECT_EQ(t.Runner(2), 8);
  EXPECT_NE(t.Runner(3), t.g.BatterIndex);
}

// The batter's run after a dropped foul pop in the same plate appearance is unearned.
TEST(HomeRun, AfterADroppedFoulPopTheRunIsUnearned) {
  for (int dropped : {0, 1}) {
    ExtraBaseGame t;
    if (dropped == 1) {
      t.Play("FOULE", "", 0);
      t.g.play.FielderPosition = 2;
      t.g.BallLocation = 2;
      ResolveFoulError(t.p);
    }
    t.Play("HR", "", 0);
    ResolveHomeRun(t.p);
    EXPECT_EQ(t.Runs(), 1);
    EXPECT_EQ(t.Earned(2, 1), dropped == 1 ? 0 : 1);
    EXPECT_EQ(t.Cell(), "HR ");  // the distance is not on the score sheet
  }
}

// A batter without a real home run pulls his down the line, with the ordinary call.
TEST(HomeRun, BatterWithoutRealHomeRunsPullsIt) {
  for (int split : {1, 2}) {
    ExtraBaseGame t;
    t.RealSeason(1, 4, 0, 500, 30, 5);
    t.g.NarratorFavoredSide = 1;
    t.WriteRemarks("call|1|*|*|*|*|*|a call of our own\n");
    t.Seeds(100, "HR", "", 0, [&](ExtraBaseGame& x) {
      x.g.PitcherSplit = split;
      ResolveHomeRun(x.p);
    }, [&] {
      EXPECT_EQ(t.g.BallLocation, split == 1 ? 90 : 70);
      EXPECT_EQ(t.g.HitDepth, "L+");
      EXPECT_FALSE(t.HasLine("a call of our own"));
    });
  }
}

// The home announcer's own calls come from the remarks file; a missing file gives
// the ordinary call.
TEST(HomeRun, HomeTeamCallsFromTheRemarksFile) {
  ExtraBaseGame t;
  t.g.NarratorFavoredSide = 1;
  t.WriteRemarks(
      "call|1|Nowhere|*|*|*|*|never told\n"
      "call|1|*|*|*|*|*|so|long|#44 gone!\n");
  int calls = 0;
  t.Seeds(90, "HR", "", 0, HomeRun, [&] { calls += t.HasLine("so") && t.HasLine("long") ? 1 : 0; });
  EXPECT_GT(calls, 10);
  EXPECT_LT(calls, 60);
  EXPECT_FALSE(t.HasLine("never told"));
  ExtraBaseGame none;
  none.g.NarratorFavoredSide = 1;
  none.Seeds(90, "HR", "", 0, HomeRun, [&] { EXPECT_FALSE(none.HasLine("so")); });
}

// A grand slam that wins the game counts all four runs, the batter's last.
TEST(HomeRun, WalkOffGrandSlamCountsEveryRun) {
  ExtraBaseGame t;
  t.Bat(2, 4, 9);
  t.RealSeason(2, 4, 20, 500, 30, 5);
  t.g.BatterName = "Pruitt";
  t.Play("HR", "", 1);
  for (int base = 1; base <= 3; ++base) t.PutRunner(base, 6 + base);
  t.g.RunsBySide = {0, 5, 3};
  ResolveHomeRun(t.p);
  EXPECT_EQ(t.Runs(2), 7);
  EXPECT_EQ(t.p.session.GameOver, "Y");
  EXPECT_EQ(t.Player(2, 4).BattingExtrasByKind[kGameKind - 1].GrandSlams, 1);
  EXPECT_EQ(t.g.BoxNotes.HomeRunNotes[2].size(), 1u);
}

// The cycle is told once: a later home run in the same game does not repeat it.
TEST(HomeRun, CycleToldOnce) {
  ExtraBaseGame t;
  for (int split = 1; split <= 1; ++split) {
    StatLine& today = BlockLine(t.Player(1, 4).SplitBattingLines, split, kGameKind);
    today.BaseHits = 3;
    today.Doubles = 1;
    today.Triples = 1;
  }
  int told = 0;
  t.Seeds(3, "HR", "", 0, HomeRun, [&] { told += t.HasLine("Dalton has just hit for the cycle!") ? 1 : 0; });
  EXPECT_EQ(told, 1);
  EXPECT_EQ(t.g.hitGame.CycleAnnounced[1][4], 1);
}

// In a playoff game the scoring-position and bases-loaded counts still rise.
TEST(HomeRun, PlayoffGameCountsRunnersInScoringPosition) {
  ExtraBaseGame t;
  t.g.PlayoffGameFlag = "Y";
  t.g.RispFlag = 1;
  t.g.BasesLoadedFlag = 1;
  t.Play("HR", "123", 0);
  ResolveHomeRun(t.p);
  EXPECT_EQ(t.Player(1, 4).RispHomeRuns, 1);
  EXPECT_EQ(t.Player(1, 4).LoadedHomeRuns, 1);
  EXPECT_EQ(t.g.Situational.GameRispHomeRuns[1][4], 1);
  EXPECT_EQ(t.Playoff(1, 4).PlayoffBattingExtras.GrandSlams, 1);
  EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).HomeRuns, 0);  // the playoff lines take it
}

// The home-run log of the box score and the season count.
TEST(HomeRun, LogEntry) {
  ExtraBaseGame t;
  t.g.driver.InningLabel = "3rd";
  t.Play("HR", "2", 0);
  ResolveHomeRun(t.p);
  ASSERT_EQ(t.g.BoxNotes.HomeRunNotes[1].size(), 1u);
  std::string shortName = Trim(t.Player(1, 4).ShortName);
  EXPECT_EQ(t.g.BoxNotes.HomeRunNotes[1][0], shortName + "(1) off Mercer(1) in the 3rd with 1 on base");
  EXPECT_EQ(t.g.hitGame.HomeRunSummaryText, "home run number 1 for Dalton, ");
  EXPECT_EQ(t.Runs(), 2);
  EXPECT_GT(t.g.play.HomeRunDistance, 300);
  EXPECT_EQ(t.Extra(1, 4).LongestHomeRun[1], t.g.play.HomeRunDistance);
}

}  // namespace
}  // namespace bb
