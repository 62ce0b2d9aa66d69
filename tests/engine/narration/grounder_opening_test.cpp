// The opening of a grounder or a bunt: the words, the bunt's side, the dive and the
// deflection, the one-line forms, the fielder's line, and the contact line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/narration_support.h"
#include "engine/narration/play_narration.h"
#include "platform/text/trimmed.h"

namespace bb::test {
namespace {

// Checks the opening that BeginGrounderDescription writes for a ground ball or a bunt, through the
// lines themselves, the narration flags and the play's own fields. Some tests script the random
// draws in the order the opening takes them, so each queued value is the answer to one particular
// draw, and they finish by checking that the queue is empty. Others run hundreds of seeds and
// check a rule that must hold whatever is drawn, often with a count to show that the case came up
// at all.
class GrounderOpening : public testing::Test, public NarrationGame {
 public:
  GrounderOpening() { Fresh("GB", 6, 6, "M"); }
  void Fresh(const std::string& result, int fielder, int zone, const std::string& hardness) {
    NewBallAfterSwing(result, fielder, zone);
    g.BallHardness = hardness;
  }
  // The opening takes thirteen phrase draws before the one that picks words such as "grounded". A
  // scripted test must queue them first; one too few or too many shifts every later value onto the
  // wrong draw.
  void QueueZoneWords() {
    for (int k = 0; k < 13; ++k) script.Phrase();
  }
};

TEST_F(GrounderOpening, GrounderToTheShortstopNamesHimAndHisPosition) {
  QueueZoneWords();
  script.Phrase().Int(2, 3).Int(2, 5);       // "grounded"
  script.Int(2, 25).Int(2, 500).Int(50, 100);  // no deflection, no broken bat, no dive
  script.Int(9, 10);                           // the opening follows the swing line
  script.Int(10, 20).Int(2, 4).Int(8, 10);     // "grounded to short", not rewritten
  script.Int(2, 2).Int(2, 20);                 // not routine, no "gets the bat on it"
  script.Int(1, 2).Int(3, 10);                 // the fielder line
  BeginGrounderDescription(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton swings..", "grounder to Radley at short"}));
  EXPECT_EQ(n().FieldingLineSaid, 1);
  EXPECT_EQ(n().FielderNamed, 1);
  EXPECT_EQ(n().FielderName, "Radley");
  EXPECT_EQ(n().ContactLine, 2);
  EXPECT_EQ(LineData(p, 2).LineAnimationCode, 2);
  EXPECT_FALSE(script.Unused());
}

TEST_F(GrounderOpening, TakenBackTheOpeningWritesOverTheSwingLineAndNamesTheBatter) {
  QueueZoneWords();
  script.Phrase().Int(2, 3).Int(2, 5);
  script.Int(2, 25).Int(2, 500).Int(50, 100);
  script.Int(7, 10);                        // taken back
  script.Int(10, 20).Int(1, 4).Phrase();    // "Dalton hits a ground ball to short"
  script.Int(2, 2).Int(2, 20);
  script.Int(2, 2).Int(2, 30);              // no fielder line; not a hop to him
  script.Int(1, 10);                        // "one hop to Radley"
  BeginGrounderDescription(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one hop to Radley at short"}));
  EXPECT_EQ(n().ContactLine, 1);
  EXPECT_EQ(n().BatterNamed, 0);
  EXPECT_EQ(LineData(p, 1).LineAnimationCode, 2);
  EXPECT_EQ(LineData(p, 2).LineAnimationCode, 0);
  EXPECT_FALSE(script.Unused());
}

TEST_F(GrounderOpening, ContactLineNeverReachesLineZero) {
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    NewPlay("GB");
    g.PlayLineCount = 0;
    g.play.FielderPosition = 4;
    g.BallLocation = 43;
    g.BallHardness = "M";
    n().ContactLine = 1;
    BeginGrounderDescription(p);
    ASSERT_GE(g.PlayLineCount, 1) << seed;
    ASSERT_EQ(n().ContactLine, 1) << seed;
    ASSERT_FALSE(Lines()[0].empty()) << seed;
  }
}

TEST_F(GrounderOpening, BuntToTheFirstBasemanEndsWithItsSide) {
  g.BuntOn = true;
  Fresh("GOODBUNT", 3, 30, "M");
  QueueZoneWords();
  script.Phrase().Int(2, 4).Int(2, 5);  // "slow roller"
  script.Int(5, 10).Int(1, 10).Int(1, 2);
  BeginGrounderDescription(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton swings..", "he lays it down", "first base line"}));
  EXPECT_EQ(n().BuntLaidDown, 1);
  EXPECT_EQ(n().BuntSide, 0);
  // The ball was set up with hardness "M", so the "S" comes from the opening, which tells a bunt
  // as a slow ball. BuntSide 0 is the first-base side.
  EXPECT_EQ(g.BallHardness, "S");
  EXPECT_FALSE(script.Unused());
}

TEST_F(GrounderOpening, BuntsToTheInfieldersEndWithTheirSideOrAreToldInOneLine) {
  g.BuntOn = true;
  // The expected side is 0 for fielders 3 and 4 and 1 for fielders 5 and 6. Either closing line is
  // accepted, because the draw chooses between naming the side and naming the base line.
  struct Case {
    int fielder, zone, side;
    const char* sideLine;
    const char* lineLine;
  } cases[] = {{3, 30, 0, "right side", "first base line"},
               {4, 4, 0, "right side", "first base line"},
               {5, 50, 1, "left side", "third base line"},
               {6, 6, 1, "left side", "third base line"}};
  for (const Case& c : cases) {
    int oneLine = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      Fresh("BADBUNT", c.fielder, c.zone, "M");
      // A 7 is neither side, so it shows whether the opening wrote the field: the one-line form
      // must leave the 7 alone, and the three-line form must replace it with 0 or 1.
      n().BuntSide = 7;
      BeginGrounderDescription(p);
      const std::vector<std::string> lines = Lines();
      // Two lines are the swing line and a single "bunted ..." line. Three are the swing, the bunt
      // being laid down and its side.
      if (lines.size() == 2) {
        ++oneLine;
        ASSERT_EQ(lines[1].rfind("bunted ", 0), 0u) << lines[1];
        ASSERT_EQ(n().BuntSide, 7);
        ASSERT_EQ(n().BuntLaidDown, 0);
        continue;
      }
      ASSERT_EQ(lines.size(), 3u) << seed;
      ASSERT_TRUE(lines[2] == c.sideLine || lines[2] == c.lineLine) << lines[2];
      ASSERT_EQ(n().BuntSide, c.side);
      ASSERT_EQ(n().BuntLaidDown, 1);
    }
    // The one-line form must come up in 51 to 129 of the 300 seeds, roughly 17 to 43 percent. The
    // band tolerates chance but fails if either form disappears or takes over.
    EXPECT_GT(oneLine, 50) << c.fielder;
    EXPECT_LT(oneLine, 130) << c.fielder;
  }
  g.BuntOn = false;
}

TEST_F(GrounderOpening, GrounderFieldedByTheCatcherIsToldAsSlow) {
  for (int seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    // The hardness starts as "L+", so the test fails if the change to "S" for the catcher is lost
    // or comes after the words are chosen.
    Fresh("GB", 2, 2, "L+");
    BeginGrounderDescription(p);
    ASSERT_EQ(g.BallHardness, "S") << seed;
    ASSERT_FALSE(AnyLineHas("hard")) << seed;
    ASSERT_FALSE(AnyLineHas("smash")) << seed;
  }
}

TEST_F(GrounderOpening, SoftGroundersAndErrorGroundersNeverDive) {
  struct Case {
    std::string result, hardness;
  } cases[] = {{"GB", "S"}, {"GBE", "M"}, {"GBE", "L"}};
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      // Zone 56 is where a plain "GB" with hardness "L" to the same shortstop does produce dives
      // in the next test. The lack of dives here is thus due to the soft ball or the error result,
      // not to the zone.
      Fresh(c.result, 6, 56, c.hardness);
      BeginGrounderDescription(p);
      ASSERT_EQ(g.play.DivingPlayFlag, 0) << c.result << c.hardness << seed;
      ASSERT_FALSE(AnyLineHas("dives")) << c.result << seed;
    }
  }
}

TEST_F(GrounderOpening, HardGroundersAwayFromTheFielderSometimesDive) {
  int dives = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    Fresh("GB", 6, 56, "L");
    BeginGrounderDescription(p);
    if (g.play.DivingPlayFlag == 1) {
      ++dives;
      // A dive that is flagged must also be told. The reverse, a line about a dive without the
      // flag, is not checked here.
      ASSERT_TRUE(AnyLineHas("dive")) << seed;
    }
  }
  EXPECT_GT(dives, 5);
}

TEST_F(GrounderOpening, HighHopSingleAndHighChopperAreOneLine) {
  for (int seed = 1; seed <= 200; ++seed) {
    Seed(seed);
    Fresh("S", 6, 6, "S");
    // Set after Fresh, which prepares a new ball, so that this is the type the opening reads.
    g.play.BattedBallType = "HIGH-HOP";
    BeginGrounderDescription(p);
    ASSERT_EQ(g.PlayLineCount, 2) << seed;
    ASSERT_EQ(n().SuppressSingleLine, 1);
  }
  int choppers = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    Fresh("GB", 5, 5, "S");
    BeginGrounderDescription(p);
    // The chopper is one of several random forms, so seeds that draw another form are passed over.
    // The count after the loop keeps the test from succeeding without having seen a chopper.
    if (n().HighChopper == 1) {
      ++choppers;
      ASSERT_EQ(g.PlayLineCount, 2) << seed;
      ASSERT_EQ(n().FieldingLineSaid, 0);
    }
  }
  EXPECT_GT(choppers, 20);
}

TEST_F(GrounderOpening, FoulsDoublesAndSinglesGetNoFielderLineHopOrCharge) {
  const char* results[] = {"FOUL", "D", "S"};
  for (const char* result : results) {
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      // The home side bats in the ninth, trailing 3 to 1 with two out, which is the situation
      // where a plain "GB" does bring "this should end it". Its absence here is therefore owed to
      // the result code.
      Bat(2, 4, 9);
      g.RunsBySide[1] = 3;
      g.RunsBySide[2] = 1;
      Fresh(result, 4, 4, seed % 2 == 0 ? "S" : "M");
      g.Outs = 2;
      BeginGrounderDescription(p);
      ASSERT_EQ(n().FieldingLineSaid, 0) << result << seed;
      ASSERT_FALSE(AnyLineHas(" at second")) << result << seed;
      ASSERT_FALSE(AnyLineHas("bad hop")) << result << seed;
      ASSERT_FALSE(AnyLineHas("charges")) << result << seed;
      ASSERT_FALSE(AnyLineHas("this should end it")) << result << seed;
      ASSERT_EQ(g.play.ChargingPlayFlag, 0);
    }
  }
}

TEST_F(GrounderOpening, LastOutHopeOnlyWhenTheHomeSideTrailsWithTwoOutLate) {
  // The first row meets every condition and each later row breaks one: a tie, a home lead, the
  // visitors batting, the eighth inning, one out. In the row with the visitors batting they do
  // trail 1 to 3, so trailing alone is not enough.
  struct Case {
    int battingSide, inning, visitors, home, outs;
    bool possible;
  } cases[] = {{2, 9, 3, 1, 2, true}, {2, 9, 2, 2, 2, false}, {2, 9, 1, 3, 2, false},
               {1, 9, 1, 3, 2, false}, {2, 8, 3, 1, 2, false}, {2, 9, 3, 1, 1, false}};
  for (const Case& c : cases) {
    int said = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      Seed(seed);
      Bat(c.battingSide, 4, c.inning);
      g.RunsBySide[1] = c.visitors;
      g.RunsBySide[2] = c.home;
      Fresh("GB", 6, 6, "M");
      g.Outs = c.outs;
      BeginGrounderDescription(p);
      said += AnyLineHas("this should end it") ? 1 : 0;
    }
    // The remark is frequent but still drawn, so the possible case asks for more than 150 of 200
    // seeds, while the others must give exactly none.
    if (c.possible) EXPECT_GT(said, 150);
    else EXPECT_EQ(said, 0) << c.battingSide << " " << c.inning << " " << c.visitors << c.home << c.outs;
  }
  g.RunsBySide[1] = g.RunsBySide[2] = 0;
}

// A fielder the opening has no position word for (the pitcher, the catcher) is named
// without one: no line of the opening ends in "at".
TEST_F(GrounderOpening, AFielderWithoutAPositionWordIsNamedWithoutOne) {
  int pitcherNamed = 0, shortNamed = 0;
  for (int fielder : {1, 2, 3, 6}) {
    for (int seed = 1; seed <= 300; ++seed) {
      Seed(seed);
      Fresh("GB", fielder, fielder, seed % 2 ? "M" : "L");
      BeginGrounderDescription(p);
      for (const std::string& line : Lines()) {
        // Trailing blanks are cut first, since a line ending in "at" and padding would otherwise
        // slip past the check.
        const std::string_view text = TrimmedRight(line);
        ASSERT_FALSE(text.ends_with(" at")) << "fielder " << fielder << " seed " << seed << ": " << line;
        // These counts show that lines naming the pitcher and the shortstop really were told.
        // Without them the loop could pass on seeds that never named a fielder.
        if (fielder == 1 && text.ends_with("to Mercer")) ++pitcherNamed;
        if (fielder == 6 && text.ends_with("Radley at short")) ++shortNamed;
      }
    }
  }
  EXPECT_GT(pitcherNamed, 0);
  EXPECT_GT(shortNamed, 0);
}

TEST_F(GrounderOpening, PitcherNeverDeflectsABallHeFields) {
  for (int seed = 1; seed <= 500; ++seed) {
    Seed(seed);
    Fresh("GB", 1, 1, "L");
    BeginGrounderDescription(p);
    ASSERT_EQ(g.play.DeflectedOffPitcher, "N") << seed;
  }
  int deflected = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    Seed(seed);
    // The hardness is the same as in the loop above; only the fielder and the zone differ, so this
    // half shows that a deflection can happen at all. It is rare, which is why 2000 seeds are run
    // for a bound of 20.
    Fresh("GB", 6, 64, "L");
    BeginGrounderDescription(p);
    if (g.play.DeflectedOffPitcher == "Y") {
      ++deflected;
      ASSERT_TRUE(AnyLineHas("Mercer") || AnyLineHas("pitchers glove")) << seed;
    }
  }
  EXPECT_GT(deflected, 20);
}

}  // namespace
}  // namespace bb::test
