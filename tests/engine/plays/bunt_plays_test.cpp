/*
 * Plays bunts through the ground-ball code with the random draws fixed in advance, then checks the
 * announced lines, the scoresheet cell, the bases, the outs and the credits. A test sets the
 * situation on a GrounderGame, calls Grounder to set up the ball and the runners, queues draws on
 * the script and calls a resolver. Draws are used up in order, so the script has to follow the
 * path the resolver takes. Most sacrifices and the caught pop-ups enter through ResolveGroundBall,
 * while the tag at first and the uncaught pop-ups call their own resolvers directly.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"
#include "records/player/player_satellites.h"
#include "program/rules_state.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// A sacrifice bunt to third with a runner on first, by the infield's alignment.
struct SacrificeCase {
  std::string name;
  std::string infield;
  // Passed to DragBuntFlag; 1 sends the throw to the pitcher even with the infield at NORMAL.
  int dragBunt;
  Lines lines;
  std::string cell;
  // Position number of whoever takes the throw at first, and so the one who gets the putout.
  int receiver;
  // Not implied by receiver: the NORMAL and IN rows both have position 4 taking the throw, but
  // only IN expects "Y".
  std::string secondCovers;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SacrificeCase. It makes a failing parameter print its name.
void PrintTo(const SacrificeCase& c, std::ostream* os) { *os << c.name; }

// Serves only the TEST_P below. The plain TESTs that share its name derive from testing::Test and
// build their own game.
class SacrificeBunt : public testing::TestWithParam<SacrificeCase> {};

TEST_P(SacrificeBunt, BunterOutAndRunnerMovesUp) {
  const SacrificeCase& c = GetParam();
  GrounderGame f;
  f.g.BuntOn = true;
  f.g.InfieldDefense = c.infield;
  f.Grounder("GOODBUNT", 5, 5, "1", 0);
  f.g.play.DragBuntFlag = c.dragBunt;
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  ASSERT_TRUE(f.script.Unused());
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  // The cell reads fielder, receiver, then the advance: "B54,12 " is 5 to 4 with the runner going
  // from first to second. The trailing space is part of the text.
  EXPECT_EQ(f.Cell(), c.cell) << c.name;
  EXPECT_EQ(f.g.play.ReceivingFielder, c.receiver) << c.name;
  EXPECT_EQ(f.g.play.SecondBasemanCoveringFirst, c.secondCovers) << c.name;
  EXPECT_EQ(f.g.Outs, 1) << c.name;
  EXPECT_EQ(f.g.play.SacrificeCredit, 1) << c.name;
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton bunted out to third") << c.name;
  // Runners are held by lineup index, with 0 for an empty base; the man from first is index 7.
  EXPECT_EQ(f.Runner(1), 0) << c.name;
  EXPECT_EQ(f.Runner(2), 7) << c.name;
  EXPECT_EQ(f.HomeFielding(c.receiver).Putouts, 1) << c.name;
  EXPECT_EQ(f.HomeFielding(5).Assists, 1) << c.name;
  EXPECT_EQ(f.HomePitcherOuts(), 1) << c.name;
  // No crowd cue for a sacrifice.
  for (const auto& line : f.g.LinePresentation) EXPECT_EQ(line.LineSoundCue, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    ByInfield, SacrificeBunt,
    testing::Values(
        SacrificeCase{"normal", "NORMAL", 0,
                      {"bunted on the ground towards third", "Quade fields it", "his only play is to first", "he throws to Pruitt covering", "out", "Garrick moves to second"},
                      "B54,12 ", 4, "N"},
        SacrificeCase{"in", "IN", 0,
                      {"bunted on the ground towards third", "Quade fields it", "his only play is to first", "he throws to Pruitt covering", "out", "Garrick moves to second"},
                      "B54,12 ", 4, "Y"},
        SacrificeCase{"back", "BACK", 0,
                      {"bunted on the ground towards third", "Quade fields it", "his only play is to first", "he throws to first", "out", "Garrick moves to second"}, "B53,12 ",
                      3, "N"},
        SacrificeCase{"drag", "NORMAL", 1,
                      {"bunted on the ground towards third", "Quade fields it", "his only play is to first", "he throws to Mercer covering", "out", "Garrick moves to second"},
                      "B51,12 ", 1, "N"}));

// The same bunt and the same out as the normal row, but with nobody to advance there is no
// sacrifice credit, and the throw is announced without "his only play is to first".
TEST(SacrificeBunt, WithTheBasesEmptyItIsNoSacrifice) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("GOODBUNT", 5, 5, "", 0);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"bunted on the ground towards third", "Quade fields it", "he throws to first",
                              "he throws to Pruitt covering", "out"}));
  EXPECT_EQ(f.g.play.SacrificeCredit, 0);
  EXPECT_EQ(f.g.Outs, 1);
}

// The batter's out takes the count from 2 to 3, so the runners stay where they were, the credit is
// cleared and the cell ends at "B54 " with no advances.
TEST(SacrificeBunt, TheThirdOutClearsTheSacrifice) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("GOODBUNT", 5, 5, "12", 2);
  f.script.Calm(200);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.g.Outs, 3);
  EXPECT_EQ(f.g.play.SacrificeCredit, 0);
  EXPECT_EQ(f.Runner(1), 7);
  EXPECT_EQ(f.Runner(2), 8);
  EXPECT_EQ(f.Cell(), "B54 ");
}

TEST(SacrificeBunt, FirstBasemanTagsTheBunter) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("GOODBUNT", 3, 30, "12", 0);
  // The resolver is entered directly, so the fielder's word and the opening "B3 " are put in by
  // hand. The resolver turns that cell into "B3u,23,12 ", lead runner first.
  GrounderOf(f.p).FielderWord = "first";
  SetBatterNotation(f.p, "B3 ");
  // A draw of 1 in 3 has the first baseman make the tag himself, which gives him a putout and no
  // assist.
  f.script.Int(1, 3).Calm(20);
  ResolveSacrificeBunt(f.p);
  EXPECT_EQ(f.g.play.FirstBasemanTag, 1);
  EXPECT_EQ(f.Lines(), (Lines{"Osgood will tag Dalton for the out", "Holloway moves to third", "Garrick moves to second"}));
  EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 13);
  EXPECT_EQ(f.Cell(), "B3u,23,12 ");
  EXPECT_EQ(f.HomeFielding(3).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(3).Assists, 0);
  EXPECT_EQ(f.Runner(3), 8);
  EXPECT_EQ(f.Runner(2), 7);
}

// The squeeze is on and the bunt is popped up: the runner on third is always
// doubled off.
TEST(PoppedUpBunt, SqueezeDoublesOffTheRunnerOnThird) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("BADBUNT", 5, 50, "13", 0);
  SqueezeOnFlag(f.p) = true;
  f.script.Calm(11)                    // 6, 500, 9, 9, travel, five of the double-play chance, 250
      .Calm(1).Int(1, 5)               // not 1 of 12, but 1 of 5 with the squeeze
      .Int(5, 10)                      // the third baseman
      .Int(3, 10)                      // "popped up!"
      .Int(6, 10).Calm(1)              // charging, no dive
      .Int(2, 3)                       // the drawn base (first): the squeeze makes it third
      .Calm(2)                         // "he fires to 3rd"; the draw of 2 (the squeeze decides)
      .Int(1, 10)                      // "and they got"
      .Calm(20);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"popped up!", "Quade charging..", "and makes the catch", "he fires to 3rd",
                              "and they got Ingram!"}));
  EXPECT_EQ(f.g.LinePresentation[3].LineSoundCue, 60);
  // The third baseman catches it and the shortstop covers third, hence 5 then 6; the one play
  // takes the outs from 0 to 2.
  EXPECT_EQ(f.Cell(), "P56/dp ");
  EXPECT_EQ(f.g.play.ShortstopCoversThird, "Y");
  EXPECT_EQ(f.g.Outs, 2);
  EXPECT_EQ(f.Runner(3), 0);
  EXPECT_EQ(f.Runner(1), 7);
  EXPECT_EQ(f.g.SideDoublePlays[2], 1);
  EXPECT_EQ(f.HomeFielding(6).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(5).Assists, 1);
}

TEST(PoppedUpBunt, NobodyDoubledOffFromAnEmptyBase) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("BADBUNT", 5, 50, "1", 0);
  // The 1 of 12 passes the double-play chance that the squeeze test misses, but the only runner is
  // on first and the base drawn is empty, so the catch is the only out.
  f.script.Calm(11).Int(1, 12).Calm(1).Int(8, 10).Int(1, 10).Int(1, 10).Int(3, 3).Calm(20);
  ResolveGroundBall(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"it's popped up!", "caught by Osgood"}));
  EXPECT_EQ(f.Cell(), "P3 ");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.Runner(1), 7);
  EXPECT_EQ(f.g.PlayResult, "PO");
}

// A bunt single popped up and not caught, with the bases loaded.
TEST(PoppedBunt, BatterAlwaysReachesAndEveryRunnerMovesUp) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.Grounder("S", 5, 50, "123", 1);
  f.script.Int(5, 10).Int(5, 10).Calm(1).Int(1, 3).Int(16, 20).Phrase();  // ... the plain base-hit line
  ResolvePoppedBunt(f.p);
  // An empty queue shows that the resolver took every scripted draw; one left over would mean it
  // followed a shorter path.
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u);
  EXPECT_EQ(f.Lines(), (Lines{"he pops it up!", "Quade charging..", "he can't make the catch", "he won't have a play",
                              "Ingram scores", "Holloway goes to third", "Garrick goes to 2nd", "base hit"}));
  // Advances are written from the lead runner back: third to home, second to third, first to
  // second. The batter, index 4, then holds first.
  EXPECT_EQ(f.Cell(), "S,3H,23,12 ");
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Runner(2), 7);
  EXPECT_EQ(f.Runner(3), 8);
  EXPECT_EQ(f.g.HitsBySide[1], 1);
  EXPECT_EQ(f.g.InningHits[1][1], 1);
  // The hit goes into both the replay and the game lines, while the real-season line has to stay
  // untouched.
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).BaseHits, 1) << kind;
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).AtBats, 1) << kind;
  }
  EXPECT_EQ(f.BattingLine(1, 4, 2, kRealKind).BaseHits, 0);
  EXPECT_EQ(f.Extra(1, 4).BuntSingles[0], 0);
  // Compares only the first 27 characters, the length of the expected phrase, so text after it is
  // not checked.
  EXPECT_EQ(f.g.ScoringSummaryText.substr(0, 27), "Dalton popped a bunt single");
}

TEST(PoppedBunt, PinchHitterAndPlayoffCounts) {
  GrounderGame f;
  f.g.BuntOn = true;
  f.g.PinchHitterBatting = 1;
  f.Grounder("S", 5, 50, "", 0);
  f.script.Calm(2).Calm(1).Int(1, 3);
  ResolvePoppedBunt(f.p);
  EXPECT_EQ(f.Player(1, 4).PinchBattingLine.BaseHits, 1);
  EXPECT_EQ(f.g.Situational.GamePinchHits[1][4], 1);

  // With the playoff flag set, the same hit goes to the playoff lines of batter and pitcher, and
  // the pinch-hit and game counts stay at 0.
  GrounderGame po;
  po.g.BuntOn = true;
  po.g.PinchHitterBatting = 1;
  po.g.PlayoffGameFlag = "Y";
  po.Grounder("S", 5, 50, "", 0);
  po.script.Calm(3).Int(1, 3);
  ResolvePoppedBunt(po.p);
  EXPECT_EQ(po.Playoff(1, 4).PlayoffBattingLines[1].BaseHits, 1);
  EXPECT_EQ(po.Playoff(2, 1).PlayoffPitchingLines[1].BaseHits, 1);
  EXPECT_EQ(po.Player(1, 4).PinchBattingLine.BaseHits, 0);
  EXPECT_EQ(po.g.Situational.GamePinchHits[1][4], 0);
  EXPECT_EQ(po.BattingLine(1, 4, 2, kGameKind).BaseHits, 0);
}

// The close call at first: the announcer's correction, unless the league reviews calls.
TEST(PoppedBunt, AnnouncerCorrectsHimselfOnlyWithoutReplayReviews) {
  for (int reviews : {0, 1}) {
    GrounderGame f;
    f.p.rules->LeagueRules.AllowReplayReviews = static_cast<std::uint8_t>(reviews);
    f.g.BuntOn = true;
    f.Grounder("S", 5, 5, "", 0);
    f.script.Int(5, 10).Int(5, 10).Calm(1)  // third baseman, "he pops it up!", no dive
        .Int(2, 3).Int(2, 3)                 // a play is made; not the fast runner's
        .Phrase()                            // the throw
        .Int(5, 5)                           // not marked close
        .Int(1, 10).Phrase();                // "he is..", "safe!"
    // The correction costs one extra draw, here 1 of 30, taken only when reviews are off. Queuing
    // it in both cases would leave the later draws out of step.
    if (reviews == 0) f.script.Int(1, 30);
    f.script.U(0.5);
    f.script.Int(16, 20).Phrase();  // the plain base-hit line
    ResolvePoppedBunt(f.p);
    EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << reviews;
    Lines expected{"he pops it up!", "Quade charging..", "he can't make the catch", "throws to first", "he is.."};
    if (reviews == 0) {
      for (const char* l : {"out!", "no", "safe", "that's a bad call"}) expected.push_back(l);
    } else {
      expected.push_back("safe!");
    }
    expected.push_back("base hit");
    EXPECT_EQ(f.Lines(), expected) << reviews;
    // The announcer's "out!" is only talk: the batter is on first either way.
    EXPECT_EQ(f.Runner(1), 4) << reviews;
  }
}

}  // namespace
}  // namespace bb
