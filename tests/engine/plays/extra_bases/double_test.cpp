#include <gtest/gtest.h>

#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/extra_base_support.h"
#include "engine/plays/extra_bases/park_remarks.h"
#include "engine/plays/hit_handlers.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/hits/hit_tools.h"
#include "program/catalog_state.h"

namespace bb {
namespace {

using test::ExtraBaseGame;

void Double(ExtraBaseGame& t) { ResolveDouble(t.p); }

bool GroundRule(const ExtraBaseGame& t) {
  return t.g.play.BallFlightKind == "GROUNDRULE-FLY" || t.g.play.BallFlightKind == "GROUNDRULE-INT";
}

// A ground-rule double leaves no continuation, never tries for third and never
// tells the cycle, and moves a runner from first to third only.
TEST(Double, GroundRuleDoubleMovesTheRunnerFromFirstToThirdOnly) {
  ExtraBaseGame t;
  int fly = 0, fan = 0;
  t.Seeds(6000, "D", "1", 0, Double, [&] {
    if (!GroundRule(t)) return;
    (t.g.play.BallFlightKind == "GROUNDRULE-FLY" ? fly : fan) += 1;
    EXPECT_EQ(t.g.PlayContinuation, "N");
    EXPECT_EQ(t.Runner(3), 7);
    EXPECT_EQ(t.Runner(2), t.g.BatterIndex);
    EXPECT_EQ(t.Runner(1), 0);
    EXPECT_EQ(t.Cell(), "D,13 ");
    EXPECT_FALSE(t.HasLineContaining("slides"));
    EXPECT_FALSE(t.HasLineContaining("cycle"));
  });
  EXPECT_GT(fly, 0);
  EXPECT_GT(fan, 0);
}

// The stretch to third is tried only from empty bases.
TEST(Double, NoStretchWithRunnersOn) {
  for (const char* bases : {"", "1", "2", "3", "12"}) {
    ExtraBaseGame t;
    t.Player(1, 4).BaseRunningRating = 10;
    int stretches = 0;
    t.Seeds(1500, "D", bases, 0, Double, [&] { stretches += t.g.PlayContinuation == "STRETCH-D" ? 1 : 0; });
    if (std::string(bases).empty()) EXPECT_GT(stretches, 0);
    else EXPECT_EQ(stretches, 0) << bases;
  }
}

// Bottom of the ninth, tied, runners on second and third: the runner from third
// ends the game; the runner from second is told scoring but his run does not count,
// and the batter is not placed.
TEST(Double, WalkOffWithRunnersOnSecondAndThird) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    ExtraBaseGame t;
    t.p.rng.Seed(seed);
    t.Bat(2, 4, 9);
    t.RealSeason(2, 4, 20, 500, 30, 5);
    t.g.BatterName = "Pruitt";
    t.Play("D", "", 0);
    t.PutRunner(2, 8);
    t.PutRunner(3, 9);
    t.g.RunsBySide = {0, 3, 3};
    ResolveDouble(t.p);
    EXPECT_EQ(t.Runs(2), 4);
    EXPECT_EQ(t.p.session.GameOver, "Y");
    EXPECT_EQ(t.Cell(), "D,3H,2H ");
    EXPECT_EQ(t.CountLines("Tolliver scores") + t.CountLines("Underhill scores"), 2);
    EXPECT_NE(t.Runner(2), t.g.BatterIndex);
    EXPECT_EQ(t.g.PlayContinuation, "N");
  }
}

// With the outfield in, most doubles go off the wall whatever the earlier draws chose.
TEST(Double, OutfieldPlayingInMakesFliesOffTheWall) {
  for (const char* defense : {"IN", "NORMAL"}) {
    ExtraBaseGame t;
    t.g.OutfieldDefense = defense;
    int flies = 0, plays = 1000;
    t.Seeds(plays, "D", "", 0, Double, [&] { flies += t.g.play.BallFlightKind == "FLY" ? 1 : 0; });
    if (std::string(defense) == "IN") EXPECT_GT(flies, plays * 3 / 4);
    else EXPECT_LT(flies, plays / 2);
  }
}

// The rare stumble off second: the tagging infielder makes the out unassisted and
// gets the putout, as the notation's "u" says; the pitcher gets the out.
TEST(Double, StumbleOffSecondIsTheTaggersPutout) {
  ExtraBaseGame t;
  int stumbles = 0;
  t.Seeds(15000, "D", "", 0, Double, [&] {
    if (!t.HasLineContaining("just tagged")) return;
    ++stumbles;
    EXPECT_EQ(t.g.Outs, 1);
    EXPECT_EQ(t.Runner(2), 0);
    const std::string& cell = t.Cell();
    ASSERT_GE(cell.size(), 4u);
    int tagger = cell[cell.size() - 3] - '0';
    EXPECT_TRUE(tagger == 4 || tagger == 6) << cell;
    EXPECT_EQ(cell.substr(cell.size() - 2), "u ");
    EXPECT_TRUE(t.HasLine("and he's out!"));
  });
  ASSERT_GT(stumbles, 0);
  int putouts = t.HomeFielding(4).Putouts + t.HomeFielding(6).Putouts;
  EXPECT_EQ(putouts, stumbles);
  EXPECT_EQ(t.HomeFielding(4).Assists + t.HomeFielding(6).Assists, 0);
  EXPECT_EQ(t.HomePitcherOuts(), stumbles);
}

// The double's credits: the hit and the double for the batter and the pitcher, the
// at-bat, the line score.
TEST(Double, CreditsTheHitAndTheDouble) {
  ExtraBaseGame t;
  t.Play("D", "", 0);
  ResolveDouble(t.p);
  const StatLine& batter = t.BattingLine(1, 4, 2, kGameKind);
  EXPECT_EQ(batter.BaseHits, 1);
  EXPECT_EQ(batter.Doubles, 1);
  EXPECT_EQ(batter.AtBats, 1);
  EXPECT_EQ(t.g.HitsBySide[1], 1);
  EXPECT_EQ(t.Cell().rfind("D ", 0), 0u);
  EXPECT_FALSE(t.g.ScoringSummaryText.empty());
}

TEST(Double, DirectionWordsByZone) {
  struct Case {
    int zone;
    const char* words;
    const char* offTheWall;
  };
  const Case cases[] = {{7, "to left", "in left"},
                        {78, "to left center", "in left center"},
                        {70, "down the left field line", "down the left field line"},
                        {43, "between first and second", "between first and second"},
                        {64, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(HitDirectionWords(c.zone)), c.words);
    EXPECT_EQ(OffTheWallDirection(c.zone), c.offTheWall);
  }
}

// The named-park wall remark: by key, season and zone; never after a wall crash; a
// park name shorter than five letters keeps its blanks in the key.
TEST(Double, NamedParkWallRemark) {
  struct Case {
    const char* name;
    const char* city;
    int season, zone, crash;
    bool told;
  };
  const Case cases[] = {
      {"Wrigley Field", "Chicago", 1990, 8, 0, true},  {"Wrigley Field", "Chicago", 1950, 8, 0, false},
      {"Wrigley Field", "Chicago", 1990, 8, 1, false}, {"Fenway Park", "Boston", 1990, 7, 0, true},
      {"Fenway Park", "Boston", 1990, 9, 0, false},    {"Ace", "Chicago", 1990, 8, 0, true},
      {"Acme Yard", "Chicago", 1990, 8, 0, false},
  };
  for (const Case& c : cases) {
    ExtraBaseGame t;
    t.WriteRemarks(
        "wall|WriglChica|10|1950|*|10:off the vines!\n"
        "wall|FenwaBosto|10|1930|7,70,78|10:off the big wall!\n"
        "wall|Ace  Chica|10|*|*|10:off the short wall!\n"
        "wall|AcmeChicago|10|*|*|10:never read\n");
    t.NamePark(c.name, c.city);
    t.SeasonYear(c.season);
    t.Play("D", "", 0);
    t.g.BallLocation = c.zone;
    t.g.play.FielderPosition = 8;
    t.g.driver.WallCrashFlag = c.crash;
    t.script.Calm(6);
    NarrateDoubleOffTheWall(t.p);
    bool told = t.HasLine("off the vines!") || t.HasLine("off the big wall!") || t.HasLine("off the short wall!");
    EXPECT_EQ(told, c.told) << c.name << " " << c.season << " " << c.zone << " " << c.crash;
    EXPECT_EQ(t.Hits().OffTheWallFlag, 1);
  }
  ExtraBaseGame t;
  t.NamePark("Ace", "Chicago");
  EXPECT_EQ(GameParkKey(t.p), "Ace  Chica");
}

// Without the remarks file no park remark is made.
TEST(Double, NoRemarksFileNoParkRemark) {
  ExtraBaseGame t;
  t.NamePark("Wrigley Field", "Chicago");
  t.Play("D", "", 0);
  t.g.BallLocation = 8;
  t.script.Calm(200);
  NarrateDoubleOffTheWall(t.p);
  // The opening's lines, then "off the wall!" with no park remark after it.
  ASSERT_GE(t.g.PlayLineCount, 2);
  EXPECT_EQ(t.Lines().back(), "off the wall!");
}

// A poor play is charged only to a fielder in the batting order; the badge shows it.
TEST(Double, PoorPlayOnlyForAFielderInTheOrder) {
  for (int inOrder : {1, 0}) {
    ExtraBaseGame t;
    t.Play("D", "", 0);
    t.g.play.FielderPosition = 8;
    if (inOrder == 0) t.g.BattingOrder[2][8] = 12;
    AppendTextLine(t.p, "x");
    ChargePoorPlay(t.p, true);
    EXPECT_EQ(t.Hits().PoorPlayFlag, inOrder);
    EXPECT_EQ(t.Extra(2, 8).PoorPlays[7], inOrder);
    EXPECT_EQ(t.g.LinePresentation[1].LineFieldingHighlight, inOrder == 1 ? -8 : 0);
  }
}

// A park missing from the catalogue has plain fences and walls.
TEST(Double, MissingParkHasPlainFences) {
  ExtraBaseGame t;
  t.p.catalog->BallparkTable.clear();
  EXPECT_EQ(FenceDistanceAt(t.p, 3), 400);
  EXPECT_EQ(FenceDistanceAt(t.p, 1), 330);
  EXPECT_EQ(WallHeightAt(t.p, 2), 8);
}

}  // namespace
}  // namespace bb
