/*
 * Plays the rare grounder endings (a runner struck by the ball, the triple play down the
 * third-base line, the infield chance) and checks the crowd cues that follow outs and safe calls.
 * Each test builds its own GrounderGame, sets the situation, queues the random draws a resolver
 * will take, makes the call and reads the result back from the bases, the story lines, the
 * scoresheet cell and the credits. Draws are used up in the order queued, so a resolver that takes
 * one more, one fewer or a reordered draw shifts the ones after it and fails these tests.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/session/crowd_cues.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/scoring/play_log.h"
#include "engine/grounder_support.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// ---- The ball hits a runner.

struct HitRunnerCase {
  // The occupied bases as digits: "13" is first and third.
  std::string bases;
  std::vector<std::pair<int, int>> draws;  // which runner, then the fielder
  // The base of the runner who is hit, not his batting place.
  int struck;
  int fielder;
  // Batting places expected on the bases afterwards, 0 for an empty base. The batter is place 4,
  // and the runners start as place 7 on first, 8 on second and 9 on third.
  int onFirst, onSecond, onThird;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter in its
// messages.
void PrintTo(const HitRunnerCase& c, std::ostream* os) { *os << "bases " << c.bases << " struck " << c.struck; }

class BallHitsRunner : public testing::TestWithParam<HitRunnerCase> {};

TEST_P(BallHitsRunner, RunnerOutBatterSingles) {
  const HitRunnerCase& c = GetParam();
  GrounderGame f;
  f.Grounder("HITRUNNER", 0, 0, c.bases, 0);
  for (auto [k, n] : c.draws) f.script.Int(k, n);
  // Calm draws follow the chosen ones and cover whatever else the resolver asks for, such as
  // wordings.
  f.script.Calm(80);
  ResolveBallHitsRunner(f.p);
  // Runners sit at place 6 plus their base, so a struck runner on second is the eighth batter.
  std::string runner = BattingPlayerLastName(f.p, 6 + c.struck);
  EXPECT_EQ(GrounderOf(f.p).HitRunnerBase, c.struck) << c.bases;
  EXPECT_EQ(f.g.play.FielderPosition, c.fielder) << c.bases;
  // The opening of the hard grounder, then the runner struck.
  Lines lines = f.Lines();
  ASSERT_EQ(lines.size(), 4u) << c.bases;
  // The phrase depends on the ball location the resolver settled on, so it is looked up by that
  // location and not written out.
  EXPECT_EQ(lines[0], "hard grounder " + TrimRight(f.g.picker.PlayPhraseSlots[static_cast<std::size_t>(f.g.BallLocation)]));
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), (Lines{"it hit the runner!", runner + " is out", "Dalton gets credit for a single"}))
      << c.bases;
  // Line presentation counts from 1 while the lines vector counts from 0: entry 2 here belongs to
  // lines[1], "it hit the runner!".
  EXPECT_EQ(f.g.LinePresentation[2].LineUmpireSound, 100) << c.bases;
  EXPECT_EQ(f.Cell(), "S/" + std::to_string(c.fielder) + "u ") << c.bases;
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton singled ball hit base runner(" + runner + ")") << c.bases;
  EXPECT_EQ(f.g.Outs, 1) << c.bases;
  EXPECT_EQ(f.Runner(1), c.onFirst) << c.bases;
  EXPECT_EQ(f.Runner(2), c.onSecond) << c.bases;
  EXPECT_EQ(f.Runner(3), c.onThird) << c.bases;
  // The batter takes only first and the others move only when forced, so a runner on third stays
  // there, as place 9 does in the "13" and "23" cases.
  EXPECT_EQ(f.g.RunsBySide[1], 0) << c.bases;
  EXPECT_EQ(f.g.HitsBySide[1], 1) << c.bases;
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).BaseHits, 1) << c.bases;
  EXPECT_EQ(f.HomeFielding(c.fielder).Putouts, 1) << c.bases;
  EXPECT_EQ(f.HomeFielding(c.fielder).Assists, 0) << c.bases;
}

// With first and second occupied, 1 of 3 strikes the runner on second and 2 of 3 the one on first;
// with first and third, 1 of 100 strikes the runner on third and 2 of 100 the one on first. A
// struck runner on third takes no fielder draw: the putout goes to the third baseman.
INSTANTIATE_TEST_SUITE_P(
    ByBases, BallHitsRunner,
    testing::Values(HitRunnerCase{"1", {{2, 3}}, 1, 4, 4, 0, 0},
                    HitRunnerCase{"1", {{1, 3}}, 1, 3, 4, 0, 0},
                    HitRunnerCase{"2", {{1, 2}}, 2, 6, 4, 0, 0},
                    HitRunnerCase{"3", {}, 3, 5, 4, 0, 0},
                    // first struck: the runner on second stays
                    HitRunnerCase{"12", {{2, 3}, {2, 3}}, 1, 4, 4, 8, 0},
                    // second struck: the runner from first is forced to second
                    HitRunnerCase{"12", {{1, 3}, {2, 2}}, 2, 4, 4, 7, 0},
                    HitRunnerCase{"13", {{2, 100}, {2, 3}}, 1, 4, 4, 0, 9},
                    HitRunnerCase{"13", {{1, 100}}, 3, 5, 4, 7, 0},
                    HitRunnerCase{"23", {{2, 100}, {2, 2}}, 2, 4, 4, 0, 9}));

TEST(BallHitsRunner, ThirdOutLeavesTheBatterOffBaseButTheHitCounts) {
  GrounderGame f;
  f.Grounder("HITRUNNER", 0, 0, "1", 2);
  f.script.Calm(10);
  ResolveBallHitsRunner(f.p);
  EXPECT_EQ(f.g.Outs, 3);
  EXPECT_EQ(f.Runner(1), 0);
  EXPECT_EQ(f.g.HitsBySide[1], 1);
  // The story stops at the third out, without the line that credits the batter's single.
  EXPECT_EQ(f.Lines().back(), "Garrick is out");
}

TEST(BallHitsRunner, HitAndRunSendsTheBallToShort) {
  GrounderGame f;
  f.Grounder("HITRUNNER", 0, 0, "1", 0);
  HitAndRunFlag(f.p) = "Y";
  f.script.Int(3, 3).Int(1, 2).Calm(10);
  ResolveBallHitsRunner(f.p);
  EXPECT_EQ(f.g.play.FielderPosition, 6);
  // Location and fielder are separate values: the shortstop, 6, fields a ball at location 4.
  EXPECT_EQ(f.g.BallLocation, 4);
}

// ---- The triple play down the third-base line.

TEST(GroundTriplePlay, ThreeOutsAndTheirCredits) {
  for (int pitcherSplit : {2, 1}) {
    GrounderGame f;
    f.g.PitcherSplit = pitcherSplit;
    // The play is set up as a ball to short; the resolver must move it to the third baseman and
    // location 50 itself.
    f.Grounder("GB", 6, 6, "12", 0);
    f.script.Calm(80);
    ResolveGroundTriplePlay(f.p);
    // The split decides who takes the throw at second: 1 gives the shortstop and the cell "G563/tp
    // ", 2 the second baseman and "G543/tp ".
    int pivot = pitcherSplit == 1 ? 6 : 4;
    EXPECT_EQ(f.g.Outs, 3);
    EXPECT_EQ(f.g.play.TriplePlayMade, 1);
    EXPECT_EQ(f.g.play.FielderPosition, 5);
    EXPECT_EQ(f.g.BallLocation, 50);
    EXPECT_EQ(f.Lines(), (Lines{"grounded down the 3rd base line", "he steps on third", "he fires to 2nd", "out", "over to first",
                                "triple play!"}));
    EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded down the 3rd base line, triple play");
    EXPECT_EQ(CurrentPlayLogEntry(f.g).LogText, f.g.ScoringSummaryText);
    EXPECT_EQ(f.Cell(), "G5" + std::to_string(pivot) + "3/tp ");
    EXPECT_EQ(f.HomePitcherOuts(), 3);
    // The third baseman and the pivot each make an out and then throw on, so both earn a putout
    // and an assist. The first baseman ends the play and has a putout only.
    for (int pos : {5, pivot}) {
      EXPECT_EQ(f.HomeFielding(pos).Putouts, 1) << pos;
      EXPECT_EQ(f.HomeFielding(pos).Assists, 1) << pos;
      EXPECT_EQ(f.HomeFielding(pos).TriplePlaysTurned, 1) << pos;
    }
    EXPECT_EQ(f.HomeFielding(3).Putouts, 1);
    EXPECT_EQ(f.HomeFielding(3).TriplePlaysTurned, 1);
    EXPECT_EQ(f.HomeFielding(pitcherSplit == 1 ? 4 : 6).Putouts, 0);
    EXPECT_EQ(f.g.RunsBySide[1], 0);
    EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
  }
}

// ---- The infield chance.

struct ChanceCase {
  // An alignment can hand the catcher's ball to someone else. A draw of 80 is the catcher's, but
  // with "IN-3RD" a following 1 of 2 gives it to third; "CORNERS" then draws once more, where 1 of
  // 2 passes it on to first with a fresh zone draw. "GUARD" takes no further draw and leaves it
  // with the catcher.
  std::string infield;
  std::vector<std::pair<int, int>> draws;  // the fielder and his zone, then the alignment's draws
  int fielder, zone;
};

void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.infield << " to " << c.fielder << " zone " << c.zone; }

class InfieldChance : public testing::TestWithParam<ChanceCase> {};

TEST_P(InfieldChance, PicksTheFielderAndLeavesThePlayOpen) {
  const ChanceCase& c = GetParam();
  GrounderGame f;
  f.g.QuickPlayMode = 0;
  f.g.SideManagerKind[1] = "H";  // a person manages: the play is left open for the screen
  f.g.InfieldDefense = c.infield;
  f.Grounder("IF-CHANCE", 0, 0, "", 0);
  for (auto [k, n] : c.draws) f.script.Int(k, n);
  f.script.Calm(80);
  ResolveInfieldChance(f.p);
  EXPECT_EQ(f.g.play.FielderPosition, c.fielder);
  EXPECT_EQ(f.g.play.InitialFielderPosition, c.fielder);
  EXPECT_EQ(f.g.BallLocation, c.zone);
  EXPECT_EQ(f.g.BallHardness, "S");
  EXPECT_EQ(f.g.PlayContinuation, "IF-CHANCE-CONTINUE");
  EXPECT_EQ(f.g.PlayResult, "GB");
  EXPECT_EQ(f.g.play.PriorResultCode, "IF-CHANCE");
  // The opening of the slow grounder, then who fields it.
  Lines lines = f.Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "fielded by " + FielderDisplayName(f.p, c.fielder));
  EXPECT_EQ(f.g.Outs, 0);
  // The at-bat is charged in this first stage, with the play still open. Finishing the play must
  // not charge it again, which the next test checks.
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
}

// The "NORMAL" rows sit on the edges of the ranges: 2 goes to the pitcher, 3 and 40 to third, 41
// and 50 to first, 51 and 65 to short, 66 and 100 to the catcher. For a corner fielder a second
// draw sets the zone: 1 of 3 is his own number, 2 of 3 ten times it, so third base gets 5 or 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfieldChance,
    testing::Values(ChanceCase{"NORMAL", {{2, 100}}, 1, 1},
                    ChanceCase{"NORMAL", {{3, 100}, {2, 3}}, 5, 50},
                    ChanceCase{"NORMAL", {{40, 100}, {1, 3}}, 5, 5},
                    ChanceCase{"NORMAL", {{41, 100}, {2, 3}}, 3, 30},
                    ChanceCase{"NORMAL", {{50, 100}, {1, 3}}, 3, 3},
                    ChanceCase{"NORMAL", {{51, 100}}, 6, 6},
                    ChanceCase{"NORMAL", {{65, 100}}, 6, 6},
                    ChanceCase{"NORMAL", {{66, 100}}, 2, 2},
                    ChanceCase{"NORMAL", {{100, 100}}, 2, 2},
                    ChanceCase{"IN-3RD", {{80, 100}, {1, 2}, {2, 3}}, 5, 50},
                    ChanceCase{"IN-3RD", {{80, 100}, {2, 2}}, 2, 2},
                    ChanceCase{"CORNERS", {{80, 100}, {1, 2}, {2, 3}, {1, 2}, {1, 3}}, 3, 3},
                    ChanceCase{"CORNERS", {{80, 100}, {1, 2}, {2, 3}, {2, 2}}, 5, 50},
                    ChanceCase{"IN", {{80, 100}, {1, 5}, {2, 2}}, 6, 6},
                    ChanceCase{"IN", {{80, 100}, {1, 5}, {1, 2}}, 4, 4},
                    ChanceCase{"GUARD", {{80, 100}}, 2, 2}));

TEST(InfieldChance, GameNotShownCompletesThePlayAtOnce) {
  GrounderGame f;
  f.Grounder("IF-CHANCE", 0, 0, "", 0);
  // 60 of 100 falls in the shortstop's range, 51 to 65.
  f.script.Int(60, 100).Phrase().Calm(200);
  ResolveInfieldChance(f.p);
  // A computer defence makes no risky play with the bases empty: an infield single.
  EXPECT_EQ(f.g.PlayResult, "S");
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.g.Outs, 0);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 1);
}

// ---- The crowd's cues for outs and safe calls.

struct CueCase {
  std::string name;
  // The side in the field is 1 for the visitors and 2 for the home team. The outs already include
  // the one being cued, so 3 means it ended the half-inning.
  int fieldingSide, outs;
  std::string result, depth;
  std::string bases;
  int inning, homeRuns, visitorRuns;
  bool hitAndRun, diving;
  int cue;
  double volume;
};

void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

class CrowdForOut : public testing::TestWithParam<CueCase> {};

TEST_P(CrowdForOut, ByTheSituation) {
  const CueCase& c = GetParam();
  GrounderGame f;
  f.Bat(c.fieldingSide == 2 ? 1 : 2, 4, c.inning);
  f.Grounder(c.result, 6, 6, c.bases, c.outs);
  f.g.HitDepth = c.depth;
  f.g.RunsBySide[2] = c.homeRuns;
  f.g.RunsBySide[1] = c.visitorRuns;
  if (c.hitAndRun) HitAndRunFlag(f.p) = "Y";
  f.g.play.DivingPlayFlag = c.diving ? 1 : 0;
  // The cue is attached to a story line, so one has to exist before the call.
  AppendTextLine(f.p, "out");
  // The loudness of the strikeout that strands runners is the screen's own draw.
  f.g.presentation.rng.Queue(0.5);
  // Crowd loudness must not use up a game draw, or the sound would change the plays that come
  // after.
  const std::uint64_t gameDraws = f.p.rng.DrawCount();
  CueCrowdForOut(f.p);
  EXPECT_EQ(f.g.LinePresentation[1].LineSoundCue, c.cue) << c.name;
  EXPECT_NEAR(f.g.LinePresentation[1].LineSoundVolume, c.volume, 1e-9) << c.name;
  EXPECT_EQ(f.p.rng.DrawCount(), gameDraws) << c.name << ": the game's generator is left alone";
}

// Cue 70 answers outs made by the visitors, 60 and 61 those made by the home side. Paired rows
// change one thing: a hit and run lowers 0.2 to 0.06, and depth "L+" in place of "L" raises 0.6 to
// 1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdForOut,
    testing::Values(CueCase{"visitors field", 1, 2, "GB", "", "", 3, 0, 0, false, false, 70, 0.2},
                    CueCase{"visitors hit and run", 1, 2, "GB", "", "", 3, 0, 0, true, false, 70, 0.06},
                    CueCase{"visitors deep fly", 1, 1, "FO", "L+", "", 3, 0, 0, false, false, 70, 0.3},
                    CueCase{"home field", 2, 2, "GB", "", "", 3, 0, 0, false, false, 60, 0.5},
                    CueCase{"home third out traffic", 2, 3, "GB", "", "12", 3, 0, 0, false, false, 60, 0.8},
                    CueCase{"home deep fly", 2, 1, "FO", "L", "", 3, 0, 0, false, false, 60, 0.6},
                    CueCase{"home very deep fly", 2, 1, "FO", "L+", "", 3, 0, 0, false, false, 60, 1.0},
                    CueCase{"home strikeout escape", 2, 3, "K", "", "12", 3, 0, 0, false, false, 61, 0.55},
                    CueCase{"home diving grounder", 2, 1, "GB", "", "", 3, 0, 0, false, true, 61, 0.7},
                    CueCase{"home closing it out", 2, 3, "GB", "", "", 9, 3, 1, false, false, 61, 1.0}));

// A cue of 0 means none was set. In the second half the line already carries cue 80 at 0.1, and
// both values must survive the call.
TEST(CrowdForOut, NothingForASacrificeOrALineWithACue) {
  GrounderGame f;
  f.Grounder("GOODBUNT", 5, 5, "1", 1);
  AppendTextLine(f.p, "out");
  CueCrowdForOut(f.p);
  EXPECT_EQ(f.g.LinePresentation[1].LineSoundCue, 0);

  GrounderGame c;
  c.Grounder("GB", 6, 6, "", 1);
  AppendTextLine(c.p, "out");
  c.g.LinePresentation[1].LineSoundCue = 80;
  c.g.LinePresentation[1].LineSoundVolume = 0.1;
  CueCrowdForOut(c.p);
  EXPECT_EQ(c.g.LinePresentation[1].LineSoundCue, 80);
  EXPECT_EQ(c.g.LinePresentation[1].LineSoundVolume, 0.1);
}

TEST(CrowdNoise, HomeCrowdGroansAtTheVisitorsSafeCalls) {
  GrounderGame home;  // the home side fields
  AppendTextLine(home.p, "safe!");
  // This loudness draw is queued on the game script, unlike the one for outs, which comes from the
  // presentation generator.
  home.script.U(0.0);
  CueCrowdNoiseForLine(home.p);
  EXPECT_EQ(home.g.LinePresentation[1].LineSoundCue, 70);
  EXPECT_NEAR(home.g.LinePresentation[1].LineSoundVolume, 0.15, 1e-9);

  GrounderGame away;
  // With the home side batting, the same "safe!" turns from cue 70 to cue 60.
  away.Bat(2, 4);
  AppendTextLine(away.p, "safe!");
  away.script.U(0.5);
  CueCrowdNoiseForLine(away.p);
  EXPECT_EQ(away.g.LinePresentation[1].LineSoundCue, 60);
  EXPECT_NEAR(away.g.LinePresentation[1].LineSoundVolume, 0.7, 1e-9);
}

}  // namespace
}  // namespace bb
