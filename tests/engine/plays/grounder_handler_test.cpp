#include <ostream>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/play_log.h"
#include "engine/grounder_support.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::GrounderGame;

// With every draw calm (no rare event), a grounder with the bases empty is an out at
// first: the covering fielder, the notation and the credits follow the fielder.
struct BasesEmptyCase {
  int fielder, zone;
  std::string hardness;
  std::string cell;
  std::vector<std::string> lines;
  int receiver;
  bool assist;
};

void PrintTo(const BasesEmptyCase& c, std::ostream* os) { *os << "fielder " << c.fielder << " zone " << c.zone; }

class BasesEmptyGrounder : public testing::TestWithParam<BasesEmptyCase> {};

TEST_P(BasesEmptyGrounder, IsAnOutAtFirst) {
  const BasesEmptyCase& c = GetParam();
  GrounderGame f;
  f.Grounder("GB", c.fielder, c.zone, "", 0);
  f.g.BallHardness = c.hardness;
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  ASSERT_TRUE(f.script.Unused());

  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.g.ErrorAdjustedOuts, 1);
  EXPECT_EQ(f.Cell(), c.cell);
  EXPECT_EQ(f.Lines(), c.lines);
  EXPECT_EQ(f.g.PlayContinuation, "N");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to " + FielderWordOf(c.fielder));
  EXPECT_EQ(CurrentPlayLogEntry(f.g).LogText, f.g.ScoringSummaryText);
  EXPECT_EQ(f.g.play.ReceivingFielder, c.receiver);
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(f.HomePitcherOuts(kind), 1) << kind;
    EXPECT_EQ(f.HomeFielding(c.receiver, kind).Putouts, 1) << kind;
    EXPECT_EQ(f.HomeFielding(c.fielder, kind).Assists, c.assist ? 1 : 0) << kind;
  }
  EXPECT_EQ(f.HomePitcherOuts(kRealKind), 0);
  EXPECT_EQ(f.HomeFielding(c.receiver, kRealKind).Putouts, 0);
  EXPECT_EQ(f.g.InningFielderLog.At(1, 1, 4), c.fielder);
  EXPECT_EQ(f.Runner(1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByFielder, BasesEmptyGrounder,
    testing::Values(
        BasesEmptyCase{6, 6, "M", "G63 ", {"easy hop to Radley at short", "he throws to first", "out"}, 3, true},
        BasesEmptyCase{3, 3, "M", "G3u ", {"easy hop to Osgood at first", "he'll take it to 1st himself"}, 3, false},
        BasesEmptyCase{3, 43, "M", "G31 ", {"grounded between 1st and 2nd", "Osgood goes to his right", "fields it", "he flips to Mercer covering", "out"}, 1, true},
        BasesEmptyCase{4, 43, "M", "G43 ", {"grounded between 1st and 2nd", "Pruitt goes to his left", "fields it", "he throws to first", "out"}, 3, true},
        BasesEmptyCase{6, 56, "L", "G63 ", {"hard grounder between 3rd and short", "Radley goes to his right", "fields it", "long throw to first", "out"}, 3, true},
        BasesEmptyCase{9, 9, "L+", "G93 ", {"easy hop to Underhill", "base hit", "Underhill fires to first!", "and Dalton is out!"}, 3, true},
        BasesEmptyCase{2, 2, "S", "G23 ", {"easy hop to Nolan", "he throws to first", "out"}, 3, true}));

TEST(GroundBall, RangePlayAndCatcherGroundPlayAreCounted) {
  GrounderGame f;
  f.Grounder("GB", 6, 56, "", 0);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.Extra(2, 6).FieldingPlays[5], 1);      // replay, short
  EXPECT_EQ(f.Extra(2, 6).FieldingPlays[9 + 5], 1);  // current game, short

  GrounderGame c;
  c.Grounder("GB", 2, 2, "", 0);
  c.script.Calm(200);
  ResolveGroundBall(c.p);
  EXPECT_EQ(c.Extra(2, 2).CatcherPlays[0], 1);
  EXPECT_EQ(c.Extra(2, 2).CatcherPlays[1], 1);
  EXPECT_EQ(c.Extra(2, 2).FieldingPlays[1], 0);  // hit straight at him: no range play
}

TEST(GroundBall, PlayoffGameCreditsThePlayoffRecordOnly) {
  GrounderGame f;
  f.g.PlayoffGameFlag = "Y";
  f.Grounder("GB", 6, 56, "", 0);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.Playoff(2, 1).PlayoffPitchingTotals.OutsPitched, 1);
  EXPECT_EQ(f.Playoff(2, 3).PlayoffFieldingLines[2].Putouts, 1);
  EXPECT_EQ(f.Playoff(2, 6).PlayoffFieldingLines[5].Assists, 1);
  EXPECT_EQ(f.HomePitcherOuts(kGameKind), 0);
  EXPECT_EQ(f.HomeFielding(6, kReplayKind).Assists, 0);
  EXPECT_EQ(f.Extra(2, 6).FieldingPlays[5], 0);  // no range plays in the playoffs
}

TEST(GroundBall, BuntFieldedBySecondOrShortIsGivenToTheCorners) {
  for (auto [drawn, given] : {std::pair{4, 3}, std::pair{6, 5}, std::pair{0, 1}}) {
    GrounderGame f;
    f.g.BuntOn = true;
    f.Grounder("GOODBUNT", drawn, 5, "", 0);
    f.script.Calm(200);
    ResolveGroundBall(f.p);
    EXPECT_EQ(f.g.play.InitialFielderPosition, given) << drawn;
    EXPECT_EQ(f.Cell().substr(0, 2), "B" + std::to_string(given)) << drawn;
  }
}

TEST(GroundBall, TwoOutsSetTheInfieldBackToNormal) {
  GrounderGame f;
  f.g.InfieldDefense = "IN";
  f.Grounder("GB", 6, 6, "", 2);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.InfieldDefense, "NORMAL");
  EXPECT_EQ(f.g.Outs, 3);
}

TEST(GroundBall, RunnerOnThirdWithFewerThanTwoOutLeavesTheContinuation) {
  GrounderGame f;
  f.g.QuickPlayMode = 0;
  f.g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  f.Grounder("GB", 6, 6, "3", 1);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.PlayContinuation, "GB-CONTINUE");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.Cell(), "G6 ");
  EXPECT_EQ(f.Runner(3), 9);
  EXPECT_EQ(f.g.play.RunnersGoOnContact, 0);
}

// The bunt hits the batter: draws 6, 500, 9, 9 and the travel fraction are calm, then
// 1 of 250; the batter "ran into the bunt".
TEST(GroundBall, BuntThatHitsTheBatterIsAnOutForTheCatcher) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("GOODBUNT", 5, 50, "1", 0);
  f.script.Calm(5).Calm(5).Int(1, 250).Calm(20);  // the five draws of the double-play chance
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton hit by his bunt");
  EXPECT_EQ(f.Cell(), "B2u ");
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"bunted on the ground towards third", "Dalton ran into the bunt", "and he's out"}));
  EXPECT_EQ(f.HomeFielding(2).Putouts, 1);
  EXPECT_EQ(f.HomePitcherOuts(), 1);
  EXPECT_EQ(f.Runner(1), 7);
  EXPECT_EQ(f.g.play.ReceivingFielder, 2);
}

// A bad bunt popped up to the catcher with runners on first and second; the runner
// on second is doubled off.
TEST(GroundBall, PoppedUpBadBuntDoublesOffTheRunner) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("BADBUNT", 5, 50, "12", 0);
  f.script.Calm(11)          // 6, 500, 9, 9, travel, five of the double-play chance, 250
      .Int(1, 12).Calm(1)    // popped up; the squeeze draw
      .Int(1, 10)            // the catcher
      .Int(1, 10)            // "it's popped up!"
      .Int(1, 10)            // "caught by Nolan"
      .Int(2, 3)             // the runner on second
      .Calm(1)               // "he fires to 2nd"
      .Int(1, 2)             // doubled off
      .Int(6, 10)            // "to double up"
      .Calm(20);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.PlayResult, "PO");
  EXPECT_EQ(f.g.play.PoppedBuntCaught, 1);
  EXPECT_EQ(f.g.Outs, 2);
  EXPECT_EQ(f.Cell(), "P24/dp ");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton popped a bunt to the catcher, Holloway out off 2nd");
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"it's popped up!", "caught by Nolan", "he fires to 2nd",
                                                 "to double up Holloway!"}));
  EXPECT_EQ(f.Runner(2), 0);
  EXPECT_EQ(f.Runner(1), 7);
  EXPECT_EQ(f.g.SideDoublePlays[2], 1);
  EXPECT_EQ(f.HomePitcherOuts(), 2);
  EXPECT_EQ(f.HomeFielding(2).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(2).Assists, 1);
  EXPECT_EQ(f.HomeFielding(2).DoublePlaysTurned, 1);
  EXPECT_EQ(f.HomeFielding(4).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(4).DoublePlaysTurned, 1);
}

// The smash to third with runners on first and second and nobody out (1 in 500 with
// a slow batter) is a 5-4-3 triple play.
TEST(GroundBall, SmashToThirdBecomesATriplePlay) {
  GrounderGame f;
  f.Player(1, 4).BaseRunningRating = 3;
  f.Grounder("GB", 6, 6, "12", 0);
  f.script.Calm(1).Int(1, 500).Int(5, 9).Calm(80);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.play.TriplePlayMade, 1);
  EXPECT_EQ(f.g.Outs, 3);
  EXPECT_EQ(f.Cell(), "G543/tp ");
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton ground into a triple play");
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"hard grounder down the 3rd base line", "Quade goes to his right", "fields it",
                                                 "steps on 3rd", "to second", "to first", "triple play!"}));
  EXPECT_EQ(f.HomePitcherOuts(), 3);
  for (int pos : {5, 4}) {
    EXPECT_EQ(f.HomeFielding(pos).Putouts, 1) << pos;
    EXPECT_EQ(f.HomeFielding(pos).Assists, 1) << pos;
    EXPECT_EQ(f.HomeFielding(pos).TriplePlaysTurned, 1) << pos;
  }
  EXPECT_EQ(f.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(3).TriplePlaysTurned, 1);
  EXPECT_EQ(f.g.HighlightMarked, "Y");
}

// A right-handed contact hitter with a runner on first pushes the ball behind him.
TEST(GroundBall, ContactHitterHitsBehindTheRunner) {
  GrounderGame f;
  f.Player(1, 4).CombinedBattingLine.AtBats = 500;
  f.Player(1, 4).CombinedBattingLine.Strikeouts = 20;
  f.Grounder("GB", 6, 6, "1", 0);
  f.script.Calm(1).U(0.5).Int(1, 3).Int(5, 10).Int(4, 10).Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.play.HitBehindRunner, 1);
  EXPECT_EQ(f.g.play.InitialFielderPosition, 3);
  EXPECT_EQ(f.g.BallLocation, 3);
  EXPECT_EQ(f.Cell(), "G3u,12 ");
  EXPECT_EQ(f.Runner(2), 7);
}

}  // namespace
}  // namespace bb
