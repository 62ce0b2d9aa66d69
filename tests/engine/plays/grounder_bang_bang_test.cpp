#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// A bunt single reaches the close play at first: it is always safe.
void BuntSingle(GrounderGame& f, const std::string& bases) {
  f.g.BuntOn = true;
  f.Grounder("S", 3, 30, bases, 0);
}

TEST(BangBang, BuntThatReachesTheCloseCallIsASingle) {
  for (bool playoff : {false, true}) {
    GrounderGame f;
    if (playoff) f.g.PlayoffGameFlag = "Y";
    BuntSingle(f, "1");
    f.script.Calm(40);
    ResolveBangBangPlay(f.p);
    EXPECT_EQ(f.g.PlayResult, "S") << playoff;
    EXPECT_EQ(f.g.ScoringSummaryText.substr(0, 26), "Dalton bunted for a single") << playoff;
    EXPECT_EQ(f.g.BallHardness, "S") << playoff;
    EXPECT_EQ(f.g.Outs, 0) << playoff;
    EXPECT_EQ(f.Runner(1), 4) << playoff;
    EXPECT_EQ(f.Runner(2), 7) << playoff;
    EXPECT_EQ(f.g.play.SacrificeCredit, 0) << playoff;
    // A bunt single counts among his bunt singles outside the playoffs only.
    EXPECT_EQ(f.Extra(1, 4).BuntSingles[0], playoff ? 0 : 1) << playoff;
    EXPECT_EQ(f.Extra(1, 4).BuntSingles[1], playoff ? 0 : 1) << playoff;
  }
}

TEST(BangBang, BuntDownTheLineLetRollStaysFair) {
  GrounderGame f;
  BuntSingle(f, "");
  // hardness 10, the first baseman's 10, speed 4; then let it roll, its two wordings
  f.script.Calm(3).Int(1, 3).Int(1, 10).Int(1, 10).Calm(30);
  ResolveBangBangPlay(f.p);
  EXPECT_EQ(f.g.play.BuntLetRoll, 1);
  Lines lines = f.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Osgood lets it roll");
  EXPECT_EQ(lines[1], "the ball stayed fair");
  EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 13);
}

// A call on a play with no throw (the bunt let roll) may be offered for review; a
// throw to first takes the offer back, and so does a runner on third.
TEST(BangBang, CloseCallMayBeOfferedForReviewButNotWithARunnerOnThird) {
  for (const std::string bases : {"", "3"}) {
    GrounderGame f;
    BuntSingle(f, bases);
    // hardness 10, the first baseman's 10, speed 4; let it roll and its two
    // wordings; then the review's 4 of 10
    f.script.Calm(3).Int(1, 3).Int(1, 10).Int(1, 10).Int(4, 10).Calm(40);
    ResolveBangBangPlay(f.p);
    if (bases.empty()) {
      EXPECT_EQ(f.g.play.ReviewablePlayCode, "BANGBANG-SAFE");
      EXPECT_EQ(f.g.play.ChallengingSide, 2);
    } else {
      EXPECT_EQ(f.g.play.ReviewablePlayCode, "");
      EXPECT_EQ(f.g.play.ChallengingSide, 0);
    }
  }
  GrounderGame thrown;
  BuntSingle(thrown, "");
  thrown.script.Calm(4).Int(4, 10).Calm(40);
  ResolveBangBangPlay(thrown.p);
  EXPECT_EQ(thrown.g.play.ThrowToFirstMade, 1);
  EXPECT_EQ(thrown.g.play.ReviewablePlayCode, "");
}

// Without a bunt the ball is drawn afresh and the call is a coin flip. Over a run of
// seeded plays both calls occur, and each is noted and credited by the fielder drawn.
TEST(BangBang, GrounderCalledOutOrSafeAtFirst) {
  int outs = 0, safes = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    GrounderGame f;
    f.p.rng.Seed(seed);
    f.Grounder("BANG", 6, 6, "", 0);
    ResolveBangBangPlay(f.p);
    int fielder = f.g.play.FielderPosition, receiver = f.g.play.ReceivingFielder;
    ASSERT_GE(fielder, 1) << seed;
    ASSERT_LE(fielder, 9) << seed;
    EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1) << seed;
    if (f.g.PlayResult == "BANG") {
      ++outs;
      EXPECT_EQ(f.g.play.BangBangFlag, "Y") << seed;
      EXPECT_EQ(f.g.Outs, 1) << seed;
      EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to " + FielderWordOf(fielder)) << seed;
      std::string tail = receiver == fielder ? "u " : std::to_string(receiver) + " ";
      EXPECT_EQ(f.Cell(), "G" + std::to_string(fielder) + tail) << seed;
      EXPECT_EQ(f.HomePitcherOuts(), 1) << seed;
      EXPECT_EQ(f.HomeFielding(receiver).Putouts, 1) << seed;
      EXPECT_EQ(f.HomeFielding(fielder).Assists, fielder == receiver ? 0 : 1) << seed;
      // The call is recorded as the play's throw line, and the umpire calls the out.
      EXPECT_EQ(f.g.play.ThrowLineCount, 1) << seed;
      EXPECT_GE(f.g.play.ThrowLineNumbers[1], 1) << seed;
      bool called = false;
      for (int n = 1; n <= f.g.PlayLineCount; ++n) {
        called = called || f.g.LinePresentation[static_cast<std::size_t>(n)].LineUmpireSound == 50;
      }
      EXPECT_TRUE(called) << seed;
      EXPECT_EQ(f.Runner(1), 0) << seed;
    } else {
      ++safes;
      EXPECT_EQ(f.g.PlayResult, "BANGS") << seed;
      EXPECT_EQ(f.g.Outs, 0) << seed;
      EXPECT_EQ(f.g.ScoringSummaryText, "Dalton singled on the infield") << seed;
      EXPECT_EQ(f.Runner(1), 4) << seed;
      EXPECT_EQ(f.g.HitsBySide[1], 1) << seed;
      EXPECT_EQ(f.g.play.BangBangFlag, "N") << seed;
    }
    EXPECT_EQ(f.Extra(1, 4).BuntSingles[0], 0) << seed;
  }
  EXPECT_GT(outs, 0);
  EXPECT_GT(safes, 0);
}

TEST(BangBang, RaceToTheBagWording) {
  for (const std::string result : {"BANG", "BANGS"}) {
    GrounderGame f;
    f.Grounder(result, 3, 3, "", 0);
    AppendTextLine(f.p, "he'll take it to 1st himself");
    f.g.LinePresentation[1].LineUmpireSound = 50;
    f.script.Phrase().Int(1, 10).Phrase();
    if (result == "BANGS") f.script.U(0.5);
    NarrateRaceToTheBag(f.p);
    bool safe = result == "BANGS";
    EXPECT_EQ(f.Lines(), (Lines{"he'll take it to 1st himself", "it's a race to the bag", "Osgood dives for the bag",
                                safe ? "safe!" : "out!"}))
        << result;
    EXPECT_EQ(f.g.LinePresentation[1].LineUmpireSound, 0) << result;
    EXPECT_EQ(f.g.LinePresentation[4].LineUmpireSound, safe ? 40 : 50) << result;
    EXPECT_EQ(f.g.play.ThrowLineCount, safe ? 0 : 1) << result;
    EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << result;
  }
}

}  // namespace
}  // namespace bb
