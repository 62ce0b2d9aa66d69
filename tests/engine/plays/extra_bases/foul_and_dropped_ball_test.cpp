#include <gtest/gtest.h>

#include "engine/plays/extra_bases/extra_base_support.h"
#include "engine/plays/hit_handlers.h"

namespace bb {
namespace {

using test::ExtraBaseGame;

// A foul changes nothing but the lines: no out, no runner, no statistic.
TEST(FoulBall, ChangesNothingButLines) {
  for (int pitchByPitch : {0, 1}) {
    ExtraBaseGame t;
    t.g.PitchByPitchMode = pitchByPitch;
    t.Seeds(400, "FOUL", "13", 1, [](ExtraBaseGame& x) {
      x.g.BuntOn = x.p.rng.DrawCount() % 5 == 0;
      ResolveFoulBall(x.p);
    }, [&] {
      EXPECT_EQ(t.g.Outs, 1);
      EXPECT_EQ(t.Runner(1), 7);
      EXPECT_EQ(t.Runner(3), 9);
      EXPECT_EQ(t.Runs(), 0);
      EXPECT_EQ(t.g.ErrorsBySide[2], 0);
      EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind), StatLine{});
      EXPECT_EQ(t.Cell(), "");
      EXPECT_GT(t.g.PlayLineCount, 0);
      EXPECT_EQ(t.Hits().FoulTerritoryFlag, 1);
      EXPECT_EQ(t.g.play.pitch.FoulStrikeFlag, 1);
    });
  }
}

// The chase of a foul pop that ends with "foul ball" ends the telling there.
TEST(FoulBall, ChaseEndingInFoulBallEndsTheTelling) {
  ExtraBaseGame t;
  int chases = 0;
  t.Seeds(600, "FOUL", "", 0, [](ExtraBaseGame& x) { ResolveFoulBall(x.p); }, [&] {
    if (t.Hits().FoulKind != "PO" || !t.HasLineContaining("giving chase")) return;
    const std::string& last = t.g.PlayLines[static_cast<std::size_t>(t.g.PlayLineCount)];
    if (last != "foul ball") return;
    ++chases;
    EXPECT_FALSE(t.HasLine("out of play"));
    EXPECT_EQ(t.g.LinePresentation[static_cast<std::size_t>(t.g.PlayLineCount)].LineUmpireSound, 60);
  });
  EXPECT_GT(chases, 0);
}

// A dropped foul pop-up: one error to the fielder and his side, nothing else moves;
// with two out in the ninth and the home side behind, "this should end it".
TEST(FoulError, DroppedFoulPopWithTwoOutInTheNinth) {
  struct Case {
    int inning, outs;
    bool homeBehind, told;
  };
  const Case cases[] = {{9, 2, true, true}, {9, 1, true, false}, {8, 2, true, false}, {9, 2, false, false}};
  for (const Case& c : cases) {
    ExtraBaseGame t;
    t.Bat(2, 4, c.inning);
    t.Play("FOULE", "1", c.outs);
    t.g.RunsBySide = {0, 3, c.homeBehind ? 2 : 3};
    t.g.play.FielderPosition = 5;
    t.g.BallLocation = 50;
    ResolveFoulError(t.p);
    EXPECT_EQ(t.HasLine("this should end it"), c.told) << c.inning << " " << c.outs;
    EXPECT_EQ(t.g.Outs, c.outs);
    EXPECT_EQ(t.Runner(1), 7);
    EXPECT_EQ(t.g.ErrorsBySide[1], 1);
    EXPECT_EQ(t.Fielding(1, 5, 5, kGameKind).FieldingErrors, 1);
    EXPECT_EQ(t.Cell(), "E5 ");
    EXPECT_EQ(t.g.ScoringSummaryText, "Foul ball dropped by 3B");
    EXPECT_EQ(t.g.FoulErrorExtendedAtBat, 1);
    EXPECT_TRUE(t.HasLineContaining("dropped it"));
  }
}

// A dropped fly with two out: the runner from second scores, the runner from first
// reaches third, no sacrifice.
TEST(FlyError, TwoOutRunnersTakeTwoBases) {
  ExtraBaseGame t;
  t.Seeds(50, "FOE", "12", 2, [](ExtraBaseGame& x) {
    x.g.play.FielderPosition = 8;
    x.g.BallLocation = 8;
    x.g.HitDepth = "M";
    ResolveFlyError(x.p);
  }, [&] {
    EXPECT_EQ(t.Runner(3), 7);
    EXPECT_EQ(t.g.Outs, 2);
    EXPECT_NE(t.Cell().find(",2H,13"), std::string::npos) << t.Cell();
    EXPECT_EQ(t.Cell().find("/S"), std::string::npos);
    EXPECT_EQ(t.Cell().rfind("E8", 0), 0u);
  });
  EXPECT_EQ(t.Runs(), 50);
  EXPECT_EQ(t.BattingLine(1, 4, 2, kGameKind).SacrificeFlies, 0);
  EXPECT_EQ(t.g.ErrorsBySide[2], 50);
}

// With fewer than two out a run from third is a sacrifice fly from 1954 and a
// sacrifice hit in 1908..1930 and 1939.
TEST(FlyError, RunFromThirdIsASacrificeByTheSeason) {
  struct Case {
    int year;
    const char* mark;
  };
  const Case cases[] = {{1990, "/SF"}, {1920, "/SH"}, {1939, "/SH"}, {1935, ""}, {1900, ""}};
  for (const Case& c : cases) {
    ExtraBaseGame t;
    t.SeasonYear(c.year);
    t.Play("FOE", "3", 0);
    t.g.play.FielderPosition = 7;
    t.g.BallLocation = 7;
    t.g.HitDepth = "L";
    ResolveFlyError(t.p);
    EXPECT_EQ(t.Runs(), 1);
    bool has = std::string(c.mark).empty() ? t.Cell().find("/S") == std::string::npos
                                           : t.Cell().find(c.mark) != std::string::npos;
    EXPECT_TRUE(has) << c.year << " " << t.Cell();
  }
}

// The batter takes more than one base only when first base was open at the start,
// and third only with the bases empty; he is an unearned runner wherever he stands.
TEST(FlyError, BatterBasesByTheBasesAtTheStart) {
  for (const char* bases : {"", "2", "1", "13"}) {
    ExtraBaseGame t;
    t.Player(1, 4).BaseRunningRating = 10;
    bool firstOpen = std::string(bases).find('1') == std::string::npos;
    int second = 0, third = 0;
    t.Seeds(300, "FOE", bases, 0, [](ExtraBaseGame& x) {
      x.g.play.FielderPosition = 9;
      x.g.BallLocation = 9;
      x.g.HitDepth = "S";
      ResolveFlyError(x.p);
    }, [&] {
      int at = 0;
      for (int base = 1; base <= 3; ++base) at = t.Runner(base) == t.g.BatterIndex ? base : at;
      ASSERT_GT(at, 0);
      EXPECT_EQ(t.g.Runners.slot[static_cast<std::size_t>(at)].RunnerEarnedPitcher, 0);
      second += at == 2 ? 1 : 0;
      third += at == 3 ? 1 : 0;
    });
    if (!firstOpen) EXPECT_EQ(second + third, 0) << bases;
    else EXPECT_GT(second, 0) << bases;
    if (std::string(bases).empty()) EXPECT_GT(third, 0);
    else EXPECT_EQ(third, 0) << bases;
  }
}

// A fly dropped in foul territory is a foul ball: the error stands, the batter stays
// at the plate (the driver adds the strike), nobody moves and no at-bat is charged.
// The same drop told in fair ground puts the batter on; a ball in the field's middle
// is never told foul.
TEST(FlyError, DroppedInFoulTerritoryKeepsTheBatterAtThePlate) {
  struct Case {
    int fielder, zone;
    const char* bases;
    int outs;
    bool mayBeFoul;
    const char* cell;
    const char* summary;
  };
  const Case cases[] = {{7, 70, "", 0, true, "E7 ", "Foul ball dropped by LF"},
                        {9, 90, "13", 1, true, "E9 ", "Foul ball dropped by RF"},
                        {7, 70, "123", 2, true, "E7 ", "Foul ball dropped by LF"},
                        {8, 8, "1", 0, false, "", ""}};
  for (const Case& c : cases) {
    ExtraBaseGame t;
    const std::string bases = c.bases;
    int fouls = 0, fair = 0, runsBefore = 0, errorsBefore = 0;
    t.Seeds(300, "FOE", bases, c.outs, [&](ExtraBaseGame& x) {
      runsBefore = x.Runs();
      errorsBefore = x.g.ErrorsBySide[2];
      x.g.FoulErrorExtendedAtBat = 0;
      x.g.play.FielderPosition = c.fielder;
      x.g.BallLocation = c.zone;
      x.g.HitDepth = "M";
      ResolveFlyError(x.p);
    }, [&] {
      EXPECT_EQ(t.g.ErrorsBySide[2], errorsBefore + 1);
      bool batterOn = false;
      for (int base = 1; base <= 3; ++base) batterOn = batterOn || t.Runner(base) == t.g.BatterIndex;
      if (t.HasLineContaining("foul territory")) {
        ++fouls;
        EXPECT_EQ(t.g.PlayResult, "FOULE") << c.zone << " " << bases;
        EXPECT_EQ(t.g.FoulErrorExtendedAtBat, 1);
        EXPECT_FALSE(batterOn);
        EXPECT_EQ(t.g.Outs, c.outs);
        for (int base = 1; base <= 3; ++base) {
          const bool on = bases.find(static_cast<char>('0' + base)) != std::string::npos;
          EXPECT_EQ(t.Runner(base), on ? 6 + base : 0) << "base " << base;
        }
        EXPECT_EQ(t.Runs(), runsBefore);
        EXPECT_EQ(t.g.AtBatChargedFor, 0) << "no at-bat";
        EXPECT_EQ(t.Cell(), c.cell);
        EXPECT_EQ(t.g.ScoringSummaryText, c.summary);
        EXPECT_TRUE(t.HasLineContaining("dropped it")) << "the drop is told";
      } else {
        ++fair;
        EXPECT_EQ(t.g.PlayResult, "FOE");
        EXPECT_EQ(t.g.FoulErrorExtendedAtBat, 0);
        EXPECT_TRUE(batterOn);
        EXPECT_EQ(t.g.AtBatChargedFor, t.g.BatterIndex);
      }
    });
    EXPECT_GT(fair, 0) << c.zone;
    if (c.mayBeFoul) EXPECT_GT(fouls, 0) << c.zone;
    else EXPECT_EQ(fouls, 0) << c.zone;
  }
}

// The infield fly rule on a dropped pop-up: the batter is out, the error stands and
// the runners move up; never for the pitcher or the catcher, nor beside the lines.
TEST(PopError, InfieldFlyRule) {
  struct Case {
    const char* bases;
    int outs, fielder, zone;
    bool rule;
  };
  const Case cases[] = {{"12", 0, 6, 6, true},  {"123", 1, 4, 43, true}, {"12", 2, 6, 6, false},
                        {"1", 0, 6, 6, false},  {"12", 0, 2, 2, false},  {"12", 0, 1, 1, false},
                        {"12", 0, 3, 30, false}};
  for (const Case& c : cases) {
    ExtraBaseGame t;
    t.Play("POE", c.bases, c.outs);
    t.g.play.FielderPosition = c.fielder;
    t.g.BallLocation = c.zone;
    ResolvePopError(t.p);
    EXPECT_EQ(t.Hits().InfieldFlyFlag, c.rule ? 1 : 0) << c.bases << " " << c.fielder;
    EXPECT_EQ(t.g.Outs, c.outs + (c.rule ? 1 : 0));
    EXPECT_EQ(t.g.ErrorsBySide[2], 1);
    bool batterOn = false;
    for (int base = 1; base <= 3; ++base) batterOn = batterOn || t.Runner(base) == t.g.BatterIndex;
    EXPECT_EQ(batterOn, !c.rule);
    EXPECT_EQ(t.Runner(2) == 7 || t.Runner(3) == 7, true) << "the runner from first moved up";
  }
}

// With two out the batter takes second only when first base was open at the start.
TEST(PopError, TwoOutBatterOnSecondOnlyWithFirstOpen) {
  for (const char* bases : {"", "1", "12", "3"}) {
    ExtraBaseGame t;
    t.Player(1, 4).BaseRunningRating = 10;
    bool firstOpen = std::string(bases).find('1') == std::string::npos;
    int onSecond = 0;
    t.Seeds(200, "POE", bases, 2, [](ExtraBaseGame& x) {
      x.g.play.FielderPosition = 5;
      x.g.BallLocation = 5;
      ResolvePopError(x.p);
    }, [&] { onSecond += t.Runner(2) == t.g.BatterIndex ? 1 : 0; });
    if (firstOpen) EXPECT_GT(onSecond, 0) << bases;
    else EXPECT_EQ(onSecond, 0) << bases;
  }
}

// Runs scoring on a dropped pop-up are unearned.
TEST(PopError, RunsAreUnearned) {
  ExtraBaseGame t;
  t.Seeds(40, "POE", "3", 0, [](ExtraBaseGame& x) {
    x.g.play.FielderPosition = 4;
    x.g.BallLocation = 4;
    ResolvePopError(x.p);
  }, [&] { EXPECT_EQ(t.Runner(3), 0); });
  EXPECT_EQ(t.Runs(), 40);
  EXPECT_EQ(t.Earned(2, 1), 0);
}

}  // namespace
}  // namespace bb
