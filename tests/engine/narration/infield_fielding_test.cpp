// The infielder's fielding, the dive, the bunt and the outs remark.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/fielding_narration.h"
#include "records/player/player_record.h"
#include "engine/session/game_inputs.h"
#include "engine/narration/narration_tools.h"

namespace bb::test {
namespace {

// Checks the lines told after the opening: the pickup, the bobble, the dive, the bunt and the
// remark on the outs. These steps share the play's flags, such as whether the fielder has been
// named, is charging or has bobbled, and each test sets the flags that an earlier step would have
// left. Scripted tests queue draws in the order a step takes them, and seeded ones check what must
// not happen under any draw.
class Infield : public testing::Test, public NarrationGame {
 public:
  Infield() { Fresh("GB", 6, 6); }
  // The opening is not run in these tests, so the fielder's name is filled in here for the steps
  // that tell it.
  void Fresh(const std::string& result, int fielder, int zone) {
    NewBall(result, fielder, zone);
    n().FielderName = FielderDisplayName(p, fielder);
  }
};

TEST_F(Infield, AfterTheOpeningsFielderLineABallAtHimAddsNothingUnlessKnockedDownOrBobbled) {
  // This line and the two flags below stand for what the opening leaves behind once it has named
  // the fielder.
  AppendTextLine(p, "grounder to Radley at short");
  n().FieldingLineSaid = 1;
  n().FielderNamed = 1;
  g.BallHardness = "L";
  script.Int(2, 30).Int(2, 100);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"grounder to Radley at short"}));
  EXPECT_FALSE(script.Unused());

  // The same step runs again on the same play with one draw changed: a 1 in 30 gives the
  // knock-down, while the 2 in 100 still means no bobble.
  script.Int(1, 30).Int(2, 100);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"grounder to Radley at short", "he knocks it down"}));
}

TEST_F(Infield, PickupWordsAtHimByNaming) {
  struct Case {
    int named, v;
    std::string line;
  } cases[] = {{1, 1, "he fields it"}, {1, 3, "gloves it"}, {1, 4, "scoops it"}, {1, 7, "fields it"},
               {0, 3, "fielded by Radley"}, {0, 4, "Radley fields it"}, {0, 6, "Radley fields it"}};
  for (const Case& c : cases) {
    Fresh("GB", 6, 6);
    n().FielderNamed = c.named;
    script.Int(c.v, 10);
    // An extra phrase is drawn only when the fielder is not yet named and the value is 5 or more,
    // which is why the row with a 6 needs it and the row with a 4 does not.
    if (c.named == 0 && c.v >= 5) script.Phrase();
    script.Int(2, 30).Int(2, 100);
    DescribeInfieldFielding(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.named << " " << c.v;
    EXPECT_EQ(n().FielderNamed, 1);
  }
}

TEST_F(Infield, BobbleReplacesThePickupAndIsRecovered) {
  g.BallHardness = "M";
  // pickup, no knock-down (not hard), bobble "Radley fumbles it", no scramble, "picks it up"
  script.Int(5, 10).Phrase().Int(2, 30).Int(1, 100).Int(5, 10).Int(2, 5).Int(9, 10);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Radley fumbles it", "picks it up"}));
  EXPECT_EQ(g.play.FielderBobbled, 1);
  EXPECT_EQ(LineData(p, 1).LineFielder, 6);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Infield, NoBobbleOnASlowGrounderOrAfterABangBangPlay) {
  struct Case {
    std::string hardness, prior;
  } cases[] = {{"S", ""}, {"M", "BANG"}, {"L", "BANG"}};
  for (const Case& c : cases) {
    // The scripted tests show a bobble as a 1 in 100 draw, so 400 seeds would be expected to give
    // about four per case if the rule were lost.
    for (int seed = 1; seed <= 400; ++seed) {
      p.rng.Seed(static_cast<std::uint64_t>(seed));
      Fresh("GB", 5, 5);
      g.BallHardness = c.hardness;
      g.play.PriorResultCode = c.prior;
      DescribeInfieldFielding(p);
      ASSERT_EQ(g.play.FielderBobbled, 0) << c.hardness << c.prior << seed;
    }
  }
}

TEST_F(Infield, DirectionAwayFromTheFielder) {
  // The backhand draw is made for the shortstop and the third baseman moving to their right, but
  // not for the first baseman doing the same. A fielder coming in on a bunt gets no such draw
  // either.
  struct Case {
    int fielder, zone;
    std::string bunt;
    bool backhandDrawn;
    std::string line;
  } cases[] = {{6, 56, "N", true, "Radley to his right"}, {6, 64, "N", false, "Radley to his left"},
               {3, 43, "N", false, "Osgood to his right"}, {5, 50, "N", true, "Quade to his right"},
               {4, 43, "N", false, "Pruitt to his left"},  {5, 56, "Y", false, "Quade comes in for it"}};
  for (const Case& c : cases) {
    g.BuntOn = c.bunt == std::string("Y");
    Fresh("GB", c.fielder, c.zone);
    // On a bunt the first of the 1 to 10 draws is not taken, so queuing it would leave a value
    // over and fail the check at the end.
    if (c.bunt != "Y") script.Int(1, 10);
    script.Int(1, 10);
    if (c.backhandDrawn) script.Int(2, 3);
    DescribeInfieldFielding(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line, "he fields it"})) << c.fielder << " " << c.zone;
    EXPECT_FALSE(script.Unused());
  }
  g.BuntOn = false;
}

TEST_F(Infield, BackhandBehindTheBagOnlyForTheThirdBasemanDownTheLine) {
  Fresh("GB", 5, 50);
  // The 1 in 3 gives the backhand, and the last draw, 1 in 2, puts it behind the bag. The
  // shortstop's script below has no such last draw.
  script.Int(1, 10).Int(1, 10).Int(1, 3).Int(1, 10).Int(1, 2);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Quade to his right", "backhands it behind the bag"}));
  Fresh("GB", 6, 56);
  script.Int(1, 10).Int(1, 10).Int(1, 3).Int(2, 10);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Radley to his right", "backhand play"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Infield, ChargingFielderGetsOneLineAndNoDive) {
  // Both flags are set to show which one wins: the charge is told in a single line, the diving
  // flag is cleared, and DescribeDive then adds nothing.
  g.play.ChargingPlayFlag = 1;
  g.play.DivingPlayFlag = 1;
  script.Int(3, 10);
  DescribeInfieldFielding(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"bare hand pick-up"}));
  EXPECT_EQ(g.play.DivingPlayFlag, 0);
  DescribeDive(p);
  EXPECT_EQ(g.PlayLineCount, 1);
}

TEST_F(Infield, DiveLinesByNamingAndTheLine) {
  struct Case {
    int fielder, zone, named;
    std::vector<int> draws;  // RandomInt(10) words, 1 in 3 pause, then the line's draws
    std::string line;
  } cases[] = {{6, 56, 0, {1, 2}, "Radley dives"},
               {6, 56, 1, {2, 1}, "dives for it.."},
               {3, 30, 0, {1, 2, 1, 1}, "diving towards the line is Osgood"},
               {5, 50, 1, {1, 2, 1, 3}, "he dives near the line"},
               {5, 50, 0, {1, 2, 2}, "Quade dives"}};
  for (const Case& c : cases) {
    Fresh("GB", c.fielder, c.zone);
    n().FielderNamed = c.named;
    script.Int(c.draws[0], 10).Int(c.draws[1], 3);
    // This draw is made only for balls down the line to a corner infielder. A 1 leads to one more
    // draw for the wording, while a 2 keeps the plain form, as in the last row, where Quade just
    // dives.
    if (c.draws.size() > 2) script.Int(c.draws[2], 2);
    if (c.draws.size() > 3) script.Int(c.draws[3], 10);
    DescribeDive(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.line;
    EXPECT_EQ(n().FielderNamed, 1);
    EXPECT_FALSE(script.Unused()) << c.line;
  }
}

TEST_F(Infield, TowardsTheLineOnlyForCornerInfieldersOnBallsDownTheLines) {
  const int zones[] = {30, 50, 43, 56, 64, 3, 5};
  for (int fielder = 1; fielder <= 6; ++fielder) {
    for (int zone : zones) {
      for (int seed = 1; seed <= 40; ++seed) {
        // Multiplying by 7 keeps the seeds of the six fielders apart, since the fielder's number
        // is less than 7; no two fielders repeat the same sequence.
        p.rng.Seed(static_cast<std::uint64_t>(seed * 7 + fielder));
        Fresh("GB", fielder, zone);
        DescribeDive(p);
        bool lineForm = AnyLineHas("the line");
        if (lineForm) {
          // The check allows either corner infielder with either line and does not tie each to his
          // own. What it rules out is the other four fielders and the other five zones.
          ASSERT_TRUE((fielder == 3 || fielder == 5) && (zone == 30 || zone == 50)) << fielder << " " << zone;
        }
      }
    }
  }
}

TEST_F(Infield, CatcherPouncesOnABunt) {
  Fresh("GOODBUNT", 2, 2);
  script.Int(5, 10).Phrase().Int(2, 3).Int(7, 10);
  DescribeDive(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Nolan pounces on it"}));
}

TEST_F(Infield, BuntOnAPickoffWritesNothingButMaySetTheCount) {
  g.PitchApproach = "PICKOFF";
  g.Strikes = 0;
  Fresh("GOODBUNT", 1, 1);
  // A 2 on this one draw raises the strikes from 0 to 1, although no line is written.
  script.Int(2, 2);
  DescribeBunt(p);
  EXPECT_EQ(g.PlayLineCount, 0);
  EXPECT_EQ(g.Strikes, 1);
  g.PitchApproach = "NORMAL";
}

TEST_F(Infield, BatterHitByHisOwnBuntGetsOnlyTheBuntLines) {
  g.Strikes = 1;
  Fresh("BADBUNT", 5, 5);
  // The batter's text is set by hand because the summary below starts with it: "Dalton" followed
  // by "bunted to third".
  BatterResultTextOf(p) = "Dalton";
  g.play.BuntHitsBatter = 1;
  // "bunted", towards third, one line
  script.Int(1, 10).Phrase().Int(3, 5);
  DescribeBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"bunted towards third"}));
  EXPECT_EQ(g.play.grounder.FielderWord, "third");
  EXPECT_EQ(g.ScoringSummaryText, "Dalton bunted to third");
  EXPECT_EQ(g.play.grounder.BaseCoachPromptText, g.ScoringSummaryText);
  EXPECT_EQ(CurrentLineData(p).LineFieldSound, 0);
  EXPECT_EQ(LineData(p, 0).LineFieldSound, 4);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Infield, GoodBuntFieldedByTheChargingPitcher) {
  g.Strikes = 1;
  g.Outs = 0;
  Fresh("GOODBUNT", 1, 1);
  // words phrase 102, direction phrase 127, two lines, charge, "Mercer charges", then
  // the fielding line replaced by phrase 70 and kept.
  script.Int(6, 10).Phrase().Phrase().Int(1, 5).Int(1, 2).Phrase().Int(2, 5).Phrase().Int(2, 2).Phrase().Int(2, 4);
  DescribeBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"bunted on the ground", "towards the mound", "Mercer charges", "fields it"}));
  EXPECT_EQ(g.play.ChargingPlayFlag, 1);
  EXPECT_EQ(g.play.BuntOnGroundDescribed, 1);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Infield, BadBuntWithRunnersOnIsOutToTheFielder) {
  g.Strikes = 1;
  PutRunner(1, 7);
  Fresh("BADBUNT", 3, 3);
  // words "bunted", towards first, one line, fielded, not replaced, the unseen remark, lead-in.
  script.Int(1, 10).Phrase().Int(2, 5).Int(2, 5).Phrase().Int(2, 2).Int(1, 2).Int(1, 10).Int(4, 10);
  DescribeBunt(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"bunted towards first", "right to Osgood"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Infield, OutsRemarkIsSkippedAfterAnOutLineAndMadeOncePerPlay) {
  // The last entry shows that punctuation and trailing blanks after "out" do not hide it. Each of
  // these lines already tells the out, so the remark would only repeat it.
  const char* lines[] = {"out", "he's out", "and he's out!  "};
  for (const char* line : lines) {
    Fresh("GB", 6, 6);
    g.Outs = 1;
    AppendTextLine(p, line);
    DescribeOutsRecorded(p);
    EXPECT_EQ(g.PlayLineCount, 1) << line;
  }
  Fresh("GB", 6, 6);
  g.Outs = 2;
  PutRunner(1, 7);
  AppendTextLine(p, "to first");
  script.Phrase().Int(1, 10).Int(3, 10).Int(2, 5);
  DescribeOutsRecorded(p);
  // No draws are queued for this second call; the flag set by the first must stop it before it
  // writes anything.
  DescribeOutsRecorded(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"to first", "two down"}));
  EXPECT_EQ(g.play.OutsRemarkMade, 1);
  // Emptying the slot is not enough, as the bases are rebuilt from the runners and would otherwise
  // still show a man on first.
  g.Runners.slot[1] = RunnerValues{};
  RebuildBases();
}

TEST_F(Infield, OutsRemarkWordsByDraw) {
  struct Case {
    int outs;
    std::vector<int> draws;  // keep-or-replace, verb, 1 in 5 batter line, its words
    std::string line;
  } cases[] = {{1, {9}, "one out"},        {2, {1, 1}, "two away"},
               {1, {9, 1, 3}, "to retire Dalton"}, {3, {9, 1, 1}, "and Dalton is retired"},
               {0, {9}, ""}};
  for (const Case& c : cases) {
    Fresh("PO", 4, 4);
    g.Outs = c.outs;
    if (c.outs >= 1) script.Phrase();
    script.Int(c.draws[0], 10);
    std::size_t k = 1;
    // A first draw of 1 to 8 replaces the words and takes a second draw for the verb; 9 or 10
    // keeps them and takes none. The index moves on only when the verb is drawn, so the values
    // left over are those of the batter's line.
    if (c.draws[0] <= 8 && c.outs >= 1) script.Int(c.draws[k++], 10);
    if (k < c.draws.size()) {
      script.Int(c.draws[k], 5).Int(c.draws[k + 1], 10);
    } else {
      script.Int(2, 5);
    }
    // The third out takes one more draw than the first two, whether or not the batter's line was
    // told.
    if (c.outs == 3) script.Int(2, 3);
    DescribeOutsRecorded(p);
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line})) << c.line;
    EXPECT_FALSE(script.Unused()) << c.line;
  }
}

TEST_F(Infield, ThirdOutInTheLastInningsIsToRetireTheSideWhenTheScoreIsNotTied) {
  // The draws are the same in each row and pick "to end the inning". From the ninth on, an uneven
  // score turns it into "to retire the side", whichever side leads; a tie or an early inning
  // leaves it alone.
  struct Case {
    int inning, visitors, home;
    std::string line;
  } cases[] = {{9, 3, 2, "to retire the side"}, {10, 2, 4, "to retire the side"}, {9, 2, 2, "to end the inning"},
               {5, 3, 2, "to end the inning"}};
  for (const Case& c : cases) {
    Bat(1, 4, c.inning);
    Fresh("GB", 6, 6);
    g.Outs = 3;
    g.RunsBySide[1] = c.visitors;
    g.RunsBySide[2] = c.home;
    PutRunner(1, 7);
    // "three out", kept, no batter line, side's end "to end the inning", not finally
    script.Phrase().Int(9, 10).Int(2, 5).Int(1, 3).Int(1, 10).Int(3, 3);
    DescribeOutsRecorded(p);
    EXPECT_EQ(Lines().back(), c.line) << c.inning;
    g.Runners.slot[1] = RunnerValues{};
    RebuildBases();
  }
  g.RunsBySide[1] = g.RunsBySide[2] = 0;
}

// A kept fielder's name is rewritten in place to the name the lines would tell, for
// every position: padded names trimmed, a stale name replaced, none past the field.
TEST_F(Infield, KeptFielderNameReadsAsTheDisplayedNameAtEveryPosition) {
  const int side = std::clamp(g.FieldingSide, 0, kSides);
  // The shortstop is found through the fielding side's lineup, so the name changed below is the
  // one that position 6 will show.
  PlayerRecord* shortstop = GamePlayer(p, side, g.PlayerAtPosition[static_cast<std::size_t>(side)][6]);
  ASSERT_NE(shortstop, nullptr);
  // Padding longer than a word of blanks, a NUL and a blank before the name.
  shortstop->LastName = " Radley\0" + std::string(21, ' ');
  // Positions 0, 10 and 11 have no fielder, so a name left over there must not survive. The
  // overlong kept name checks that nothing of the old text remains behind a shorter one.
  struct Case {
    int position;
    const char* kept;
  };
  const Case cases[] = {{0, "left over"}, {1, ""}, {2, "Radley"}, {3, "left over"}, {6, "Radley"},
                        {6, "a much longer kept name than any last name"}, {9, "x"}, {10, ""}, {11, "left over"}};
  for (const Case& c : cases) {
    std::string name = c.kept;
    SetFielderName(p, name, c.position);
    // The expected text comes from FielderDisplayName, which keeps the two functions in step. The
    // literal "Radley" at the end catches the case where both are wrong in the same way.
    EXPECT_EQ(name, FielderDisplayName(p, c.position)) << c.position << " " << c.kept;
  }
  std::string name;
  SetFielderName(p, name, 6);
  EXPECT_EQ(name, "Radley");
}

}  // namespace
}  // namespace bb::test
