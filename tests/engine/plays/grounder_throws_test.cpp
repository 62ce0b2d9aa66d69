/*
 * Checks the words the play-by-play puts on a throw: to first, the receiver's handling of it,
 * forces at second, third and the plate, and the relay. A test usually sets up a grounder, queues
 * the random draws the narration will take, calls one Narrate function and compares the text lines
 * left behind. Draws are consumed in order, so adding, dropping or moving one inside a narration
 * changes what those behind it decide; many tests therefore also require an empty queue at the
 * end. The force wordings rewrite the current last line, so their tests append one first, while
 * throws to first and relays can start their own.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/grounder_support.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

// The narration is called directly, so the thrower and the receiver at first are set here instead
// of coming from a grounder played out. The zone is separate from the fielder's position: 6 is a
// ball at short, 56 one between third and short, both fielded by the shortstop.
void ShortstopThrows(GrounderGame& f, int zone, const std::string& bases, int outs) {
  f.Grounder("GB", 6, zone, bases, outs);
  f.g.play.InitialFielderPosition = 6;
  f.g.play.ReceivingFielder = 3;
}

TEST(ThrowToFirst, JoinsTheFieldersOwnLineOnAClearChance) {
  GrounderGame f;
  ShortstopThrows(f, 6, "", 2);
  // With the bases empty the throw may be joined to the line already there. That line holds just
  // the name, so a successful join shows as one longer line, not two, and the two draws queued are
  // all it uses.
  AppendTextLine(f.p, "Radley");
  f.script.Int(8, 10).Int(3, 10);
  NarrateThrowToFirst(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Radley fields and throws to first"}));
  EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 101);
  // The out-call tests set this flag by hand before NarrateOutAtFirst; a throw worded by joining
  // has to raise it too.
  EXPECT_EQ(GrounderOf(f.p).ThrowToFirstWorded, 1);
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u);
}

// The plain throw line by its draw, with the runner on first so no joining is tried.
TEST(ThrowToFirst, PlainWordings) {
  struct Case {
    int draw;
    std::string text;
  };
  // Draws 3 and 7 reach the same text by different routes: 3 needs no further wording draw, while
  // 7 goes through a phrase and then drops its "he ".
  for (const Case& c : {Case{1, "fires to first"}, Case{3, "throws to first"}, Case{5, "the throw to first"},
                        Case{6, "to first"}, Case{7, "throws to first"}}) {
    GrounderGame f;
    ShortstopThrows(f, 6, "1", 0);
    f.script.Int(c.draw, 10);
    if (c.draw >= 7) f.script.Phrase().Int(1, 2);  // "he throws to first" loses "he "
    // The five checks for a special throw: the draw of 4, one for sidearm, two for the knees and
    // one for on the run. Calm answers turn them all down, so the plain line stands.
    f.script.Calm(5);
    NarrateThrowToFirst(f.p);
    EXPECT_EQ(f.Lines(), (Lines{c.text})) << c.draw;
    EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 101);
    EXPECT_EQ(f.g.LinePresentation[1].LineFielder, 3);
    EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << c.draw;
  }
}

// The special throws, each with the draws that decide it.
struct SpecialThrowCase {
  std::string name;
  std::string hardness;
  int zone;
  // Copied into the play's flags, which decide what can be tried: a dive opens the throw from the
  // knees, and charging a slow ball opens the throw on the run.
  int diving, charging;
  std::vector<std::pair<int, int>> draws;  // after the plain line (draw 1: "fires to first") and the draw of 4
  Lines lines;
};

void PrintTo(const SpecialThrowCase& c, std::ostream* os) { *os << c.name; }

class SpecialThrow : public testing::TestWithParam<SpecialThrowCase> {};

TEST_P(SpecialThrow, ReplacesThePlainLine) {
  const SpecialThrowCase& c = GetParam();
  GrounderGame f;
  ShortstopThrows(f, c.zone, "1", 0);
  f.g.BallHardness = c.hardness;
  f.g.play.DivingPlayFlag = c.diving;
  f.g.play.ChargingPlayFlag = c.charging;
  // Draw 1 words the plain line without a phrase, so a case expecting other text shows that the
  // line was replaced, not added to.
  f.script.Int(1, 10).Int(4, 4);
  for (auto [k, n] : c.draws) {
    if (n == 0) f.script.Phrase();
    else f.script.Int(k, n);
  }
  NarrateThrowToFirst(f.p);
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << c.name;
}

// Trace of "on the run": 10 of 10 refuses sidearm, 3 of 3 and 10 of 10 refuse the knees, 1 of 5
// accepts the run and the last 1 of 10 picks the wording. "across line" takes one draw more than
// "across" because its medium ball must first win 1 of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialThrow,
    testing::Values(
        // across the diamond: a hard ball between third and short always; "..": 1 of 2
        SpecialThrowCase{"across", "L", 56, 0, 0, {{1, 10}, {1, 2}, {10, 10}, {3, 3}, {10, 10}, {5, 5}},
                         {"throws across the diamond", ".."}},
        // a medium ball down the line on 1 of 2
        SpecialThrowCase{"across line", "M", 50, 0, 0, {{1, 2}, {6, 10}, {2, 2}, {10, 10}, {3, 3}, {10, 10}, {5, 5}},
                         {"the throw across"}},
        // a dive cancels it, except down the third-base line
        SpecialThrowCase{"dive", "L", 56, 1, 0, {{10, 10}, {3, 3}, {10, 10}, {5, 5}}, {"fires to first"}},
        // sidearm at second base
        SpecialThrowCase{"sidearm", "M", 4, 0, 0, {{1, 10}, {2, 10}, {3, 3}, {10, 10}, {5, 5}},
                         {"submarine throw to first"}},
        // from his knees after a dive
        SpecialThrowCase{"knees", "M", 6, 1, 0, {{10, 10}, {1, 3}, {5, 10}, {3, 10}, {5, 5}},
                         {"to first from his knees"}},
        // on the run, charging a slow ball
        SpecialThrowCase{"on the run", "S", 6, 0, 1, {{10, 10}, {3, 3}, {10, 10}, {1, 5}, {1, 10}},
                         {"to first on the run"}}));

TEST(ThrowToFirst, OutfieldersThrowIsAnOut) {
  GrounderGame f;
  f.Grounder("GB", 9, 9, "", 0);
  f.g.play.InitialFielderPosition = 9;
  f.g.play.ReceivingFielder = 3;
  // An outfielder's throw calls the batter out by itself, without NarrateOutAtFirst. The queue is
  // not checked afterwards, so 12 is an allowance and not an exact count.
  f.script.Calm(12);
  NarrateThrowToFirst(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Underhill fires to first!", "and Dalton is out!"}));
}

TEST(ThrowToFirst, RunnerFromThirdGoingNamesTheThrower) {
  GrounderGame f;
  ShortstopThrows(f, 6, "13", 0);
  ThirdRunnerGoesOf(f.p) = "Y";
  // The nine calm draws are the plain line's four and the five special-throw checks. The tenth
  // picks the wording with the thrower's name, which replaces the plain line.
  f.script.Calm(9).Int(2, 10);
  NarrateThrowToFirst(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Radley fires to first"}));
}

TEST(ThrowToFirst, NothingWhenTheThrowWasWordedAlready) {
  GrounderGame f;
  ShortstopThrows(f, 6, "", 0);
  // With this flag up the function returns before it writes a line or raises ThrowToFirstWorded.
  GrounderOf(f.p).ThrowWordingDone = 1;
  NarrateThrowToFirst(f.p);
  EXPECT_EQ(f.g.PlayLineCount, 0);
  EXPECT_EQ(GrounderOf(f.p).ThrowToFirstWorded, 0);
}

// A throw that is not clean, by the draw of 10 that picks its kind.
struct ScoopCase {
  std::string name;
  bool error;
  std::vector<std::pair<int, int>> draws;  // the kind first; (0, 0) is a phrase
  Lines lines;
  // The expected ThrowKind. In these cases a first draw of 1 gives NORMAL, 2 to 5 LOW, 6 and 7
  // WIDE, 8 and 10 HIGH, with or without an error.
  std::string kind;
  // Two separate results: "low knocked down" takes the receiver off the bag yet leaves ErrorBases
  // at 0, while "pulled off" and "wide off the bag" set both to 1.
  int pulledOff, errorBases;
};

void PrintTo(const ScoopCase& c, std::ostream* os) { *os << c.name; }

class ThrowAndScoop : public testing::TestWithParam<ScoopCase> {};

TEST_P(ThrowAndScoop, TellsTheThrowAndWhatTheReceiverDid) {
  const ScoopCase& c = GetParam();
  GrounderGame f;
  ShortstopThrows(f, 6, "", 0);
  f.g.QuickPlayMode = 0;
  f.g.play.FieldingErrorFlag = c.error ? "Y" : "N";
  // Seeded so that a change shows. A throw without an error turns the double-play attempt to "N"
  // and keeps the highlight at 6; an error keeps "Y" and clears the highlight to 0.
  f.g.play.DoublePlayAttempt = "Y";
  f.g.LinePresentation[1].LineFieldingHighlight = 6;
  for (auto [k, n] : c.draws) {
    if (n == 0) f.script.Phrase();
    else f.script.Int(k, n);
  }
  // The crowd's volume: a reaction only a shown game cues is the screen's own draw.
  if (c.error) f.g.presentation.rng.Queue(0.5);
  NarrateThrowAndScoop(f.p);
  EXPECT_EQ(f.Lines(), c.lines) << c.name;
  EXPECT_EQ(GrounderOf(f.p).ThrowKind, c.kind) << c.name;
  EXPECT_EQ(GrounderOf(f.p).PulledOffBag, c.pulledOff) << c.name;
  EXPECT_EQ(f.g.play.ErrorBases, c.errorBases) << c.name;
  // Set even when nothing is said, as in "clean", so it means the step was run and not that a line
  // exists.
  EXPECT_EQ(f.g.play.ScoopNarrated, 1) << c.name;
  EXPECT_EQ(f.g.play.DoublePlayAttempt, c.error ? "Y" : "N") << c.name;
  EXPECT_EQ(f.g.LinePresentation[1].LineFieldingHighlight, c.error ? 0 : 6) << c.name;
  // The cue belongs to the last line told, and an error takes one to three lines, hence the index
  // by PlayLineCount.
  if (c.error) {
    EXPECT_EQ(f.g.LinePresentation[static_cast<std::size_t>(f.g.PlayLineCount)].LineSoundCue, 70) << c.name;
  }
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << c.name;
}

// The error flag is settled before the narration and steers the ending. A first draw of 1 is
// silent without an error, but with one it tells that Osgood was pulled off the bag. In "low scoop
// fails", 4 makes the throw low, 2 words it, 1 has Osgood scoop, and the error makes the closing
// phrase a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThrowAndScoop,
    testing::Values(
        ScoopCase{"clean", false, {{1, 10}}, {}, "NORMAL", 0, 0},
        ScoopCase{"pulled off", true, {{1, 10}}, {"and the throw pulled Osgood off the bag"}, "NORMAL", 1, 1},
        ScoopCase{"low kept", false, {{2, 10}, {2, 10}, {3, 3}}, {"low throw", "but Osgood comes up with it"}, "LOW", 0, 0},
        ScoopCase{"low blocked", false, {{3, 10}, {1, 10}, {1, 3}, {1, 10}},
                  {"the throw is in the dirt", "Osgood blocked it"}, "LOW", 0, 0},
        ScoopCase{"low scoop fails", true, {{4, 10}, {2, 10}, {1, 10}, {0, 0}},
                  {"low throw", "Osgood scoops", "he can't dig it out"}, "LOW", 0, 0},
        ScoopCase{"low knocked down", true, {{5, 10}, {2, 10}, {3, 10}, {9, 10}, {1, 10}},
                  {"low throw", "Osgood knocks it down", "but Dalton is safe"}, "LOW", 1, 0},
        ScoopCase{"wide kept", false, {{6, 10}, {1, 10}, {3, 10}, {1, 10}},
                  {"the throw is wide of first", "nice grab by Osgood to stop it", "and he kept a toe on the bag"},
                  "WIDE", 0, 0},
        ScoopCase{"wide off the bag", true, {{7, 10}, {4, 10}, {1, 2}, {5, 10}, {4, 10}},
                  {"wide throw", "diving stop by Osgood", "his foot came off the bag"}, "WIDE", 1, 1},
        ScoopCase{"wide away", true, {{7, 10}, {9, 10}, {2, 2}}, {"bad throw"}, "WIDE", 0, 0},
        ScoopCase{"high caught", false, {{8, 10}, {0, 0}, {0, 0}, {0, 0}},
                  {"high throw", "Osgood leaps..", "and comes down with it!"}, "HIGH", 0, 0},
        ScoopCase{"high over him", true, {{10, 10}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {0, 0}},
                  {"high throw", "Osgood leaps..", "it's over his head"}, "HIGH", 0, 0}));

TEST(ThrowAndScoop, NoneAfterTheBallWasCarriedToTheBag) {
  GrounderGame f;
  ShortstopThrows(f, 6, "", 0);
  f.g.play.UnassistedPlayFlag = 1;
  NarrateThrowAndScoop(f.p);
  EXPECT_EQ(f.g.PlayLineCount, 0);
  EXPECT_EQ(f.g.play.ScoopNarrated, 0);
}

TEST(ThrowAndScoop, LowThrowKeepsTheCoveringPitcherAsReceiver) {
  GrounderGame f;
  ShortstopThrows(f, 6, "", 0);
  // The draws are those of "low kept", so only the name may differ: the pitcher must be neither
  // replaced by the first baseman nor lose his place as receiver.
  f.g.play.PitcherCoveringFirst = "Y";
  f.g.play.ReceivingFielder = 1;
  f.script.Int(2, 10).Int(2, 10).Int(3, 3);
  NarrateThrowAndScoop(f.p);
  EXPECT_EQ(f.g.play.ReceivingFielder, 1);
  EXPECT_EQ(f.Lines(), (Lines{"low throw", "but Mercer comes up with it"}));
}

// ---- Throws of forces and double plays.

struct ForceThrowCase {
  int draw, outs, zone;
  std::string text;
};

void PrintTo(const ForceThrowCase& c, std::ostream* os) { *os << "draw " << c.draw << " outs " << c.outs << " zone " << c.zone; }

class ThrowToSecond : public testing::TestWithParam<ForceThrowCase> {};

TEST_P(ThrowToSecond, SaysForOneOnlyWithFewerThanTwoOut) {
  const ForceThrowCase& c = GetParam();
  GrounderGame f;
  f.Grounder("GB", 5, c.zone, "1", c.outs);
  f.g.play.ReceivingFielder = 4;
  // The wording goes into the last line, so an empty one is supplied; the result is still one
  // line, and its number is recorded as the throw line.
  AppendTextLine(f.p, "");
  f.script.Int(c.draw, 10);
  if (c.draw >= 8) f.script.Phrase();
  NarrateThrowToSecond(f.p);
  EXPECT_EQ(f.Lines(), (Lines{c.text}));
  EXPECT_EQ(f.g.play.ThrowLineNumbers[1], 1);
  EXPECT_EQ(f.p.rng.QueuedCount(), 0u);
}

// The same draw is repeated with different outs or zones to isolate each effect. Draw 6 with two
// out is "fires" from zone 5 but "throws" from zone 64; with one out, zone 64 gives "to second for
// one".
INSTANTIATE_TEST_SUITE_P(Cases, ThrowToSecond,
                         testing::Values(ForceThrowCase{1, 2, 5, "to second"}, ForceThrowCase{1, 1, 5, "to second for one"},
                                         ForceThrowCase{2, 0, 5, "to Pruitt for one"},
                                         ForceThrowCase{6, 2, 5, "fires to second"},
                                         ForceThrowCase{6, 2, 64, "throws to second"},
                                         ForceThrowCase{6, 1, 64, "to second for one"},
                                         ForceThrowCase{7, 0, 5, "to Pruitt at second for one"},
                                         ForceThrowCase{9, 2, 5, "he throws to 2nd"},
                                         ForceThrowCase{9, 1, 5, "he throws to 2nd for one"}));

// The center fielder's throw tells the out on the runner in a second line. A first draw of 3 gives
// the shortstop a flip from zone 64, but the second baseman on a bunt a normal throw.
TEST(ThrowToSecond, CenterFielderAndMiddleInfieldersHaveTheirOwnWords) {
  GrounderGame f;
  f.Grounder("GB", 8, 8, "1", 0);
  f.g.play.ReceivingFielder = 4;
  AppendTextLine(f.p, "");
  f.script.Int(1, 10);
  NarrateThrowToSecond(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Tolliver fires to 2nd!", "and Garrick is out!"}));

  GrounderGame s;
  s.Grounder("GB", 6, 64, "1", 0);
  s.g.play.ReceivingFielder = 4;
  AppendTextLine(s.p, "");
  s.script.Int(3, 10).Int(1, 2).Phrase().Int(2, 5000);
  NarrateThrowToSecond(s.p);
  EXPECT_EQ(s.Lines(), (Lines{"he flips to 2nd for one"}));

  GrounderGame b;
  b.g.BuntOn = true;
  b.Grounder("GOODBUNT", 4, 4, "1", 0);
  b.g.play.ReceivingFielder = 6;
  AppendTextLine(b.p, "");
  b.script.Int(3, 10).Phrase();
  NarrateThrowToSecond(b.p);
  EXPECT_EQ(b.Lines(), (Lines{"he throws to 2nd for one"}));
}

TEST(ThrowToThird, LeftFielderFiresAndTheRunnerIsOut) {
  GrounderGame f;
  f.Grounder("GB", 7, 7, "12", 1);
  f.g.play.InitialFielderPosition = 7;
  // No draw is scripted for the left fielder: his two lines are expected whatever the generator
  // gives.
  AppendTextLine(f.p, "");
  NarrateThrowToThird(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Sutter fires to 3rd!", "and Holloway is out!"}));

  GrounderGame n;
  n.Grounder("GB", 6, 6, "12", 1);
  n.g.play.ReceivingFielder = 5;
  AppendTextLine(n.p, "");
  n.script.Int(4, 10);
  NarrateThrowToThird(n.p);
  EXPECT_EQ(n.Lines(), (Lines{"throws to Quade for one"}));
}

TEST(ThrowHome, ForOneUnlessTheLoadedForceWasBeaten) {
  // With the bases loaded, RunnerSafe "Y" drops "for one" even with nobody out, and "N" keeps it.
  // Without that force the outs alone decide: one out keeps it, two out drop it.
  struct Case {
    int thrower, draw, outs, loaded;
    std::string safe;
    std::string text;
  };
  for (const Case& c : {Case{6, 1, 1, 0, "", "to the plate for one"}, Case{6, 2, 2, 0, "", "to Nolan"},
                        Case{6, 5, 0, 1, "Y", "throws home"}, Case{6, 6, 0, 1, "N", "fires home for one"},
                        Case{2, 4, 1, 0, "", "tags the plate for one"}}) {
    GrounderGame f;
    f.Grounder("GB", c.thrower, c.thrower, "123", c.outs);
    GrounderOf(f.p).LoadedForceAtPlate = c.loaded;
    f.g.play.RunnerSafe = c.safe;
    AppendTextLine(f.p, "");
    f.script.Int(c.draw, 10);
    // The catcher makes the play at the plate himself and gets a second draw, with words for
    // touching the plate instead of throwing.
    if (c.thrower == 2) f.script.Int(1, 10);
    NarrateThrowHome(f.p);
    EXPECT_EQ(f.Lines(), (Lines{c.text})) << c.text;
  }
}

TEST(NamedThrows, PrefixTheThrowerUnlessHisDiveWasTold) {
  GrounderGame f;
  f.Grounder("GB", 6, 6, "12", 0);
  f.g.play.ReceivingFielder = 5;
  AppendTextLine(f.p, "");
  f.script.Int(5, 10);
  NarrateThrowToThirdNamed(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Radley throws to third for one"}));
  // The working roster index is left on the thrower once his name has been used.
  EXPECT_EQ(f.p.working->RosterIndex, 6);

  GrounderGame d;
  d.Grounder("GB", 6, 6, "12", 0);
  d.g.play.DiveDescribed = 1;
  d.g.play.ReceivingFielder = 4;
  AppendTextLine(d.p, "");
  d.script.Int(6, 10);
  NarrateThrowToSecondNamed(d.p);
  EXPECT_EQ(d.Lines(), (Lines{"fires to second for one"}));

  GrounderGame t;
  t.Grounder("GB", 6, 64, "12", 2);
  // The line still says "second": the text set here does not reach this wording.
  GrounderOf(t.p).ThrowBaseText = "2nd";
  AppendTextLine(t.p, "");
  t.script.Int(6, 10);
  NarrateThrowToSecondNamed(t.p);
  EXPECT_EQ(t.Lines(), (Lines{"throws to second"}));
  EXPECT_EQ(t.g.play.ThrowLineNumbers[1], 1);

  GrounderGame w;
  w.Grounder("GB", 6, 6, "12", 0);
  // One flag silences all three functions, and the line already there must survive untouched.
  GrounderOf(w.p).ThrowWordingDone = 1;
  AppendTextLine(w.p, "kept");
  NarrateThrowToSecondNamed(w.p);
  NarrateThrowToThirdNamed(w.p);
  NarrateThrowToPlate(w.p);
  EXPECT_EQ(w.Lines(), (Lines{"kept"}));
}

TEST(NamedThrows, ThrowToThePlateNamesAThrowerTheLineDoesNotMention) {
  GrounderGame f;
  f.Grounder("GB", 5, 5, "3", 0);
  f.g.play.DiveDescribed = 1;
  PlayedRunnerBaseOf(f.p) = 4;
  // This line does not name the thrower, so "Quade" is put in front even though his dive was told.
  // The line itself is overwritten, not kept above the throw.
  AppendTextLine(f.p, "a line about someone else");
  f.script.Int(8, 10);
  NarrateThrowToPlate(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Quade throws home for one"}));

  GrounderGame c;
  c.Grounder("GB", 2, 2, "3", 2);
  AppendTextLine(c.p, "Nolan pounces on it");
  c.script.Int(3, 10).Int(5, 10);
  NarrateThrowToPlate(c.p);
  EXPECT_EQ(c.Lines(), (Lines{"Nolan steps on the plate"}));
}

TEST(RelayToFirst, WordingsAndTheCoveringFielder) {
  GrounderGame f;
  f.Grounder("GB", 6, 6, "1", 0);
  f.script.Int(7, 10).Phrase().Int(2, 2).Int(2, 3);
  NarrateRelayToFirst(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"throws to first"}));
  EXPECT_EQ(f.g.LinePresentation[1].LineAnimationCode, 101);
  EXPECT_EQ(f.g.LinePresentation[1].LineFielder, 3);

  GrounderGame c;
  c.Grounder("GB", 6, 6, "1", 0);
  // ReceivingFielder is not set here: the covering flag alone makes the pitcher the one named and
  // shown on the line.
  c.g.play.PitcherCoveringFirst = "Y";
  c.script.Int(2, 10).Int(1, 3);
  NarrateRelayToFirst(c.p);
  EXPECT_EQ(c.Lines(), (Lines{"to Mercer at first"}));
  EXPECT_EQ(c.g.LinePresentation[1].LineFielder, 1);

  GrounderGame b;
  b.Grounder("GB", 3, 3, "1", 0);
  b.script.Int(4, 10).Int(3, 3);
  NarrateRelayToFirst(b.p);
  EXPECT_EQ(b.Lines(), (Lines{"back to first"}));

  GrounderGame w;
  w.Grounder("GB", 6, 6, "1", 0);
  // NarrateRelayWording rewrites the last line, where NarrateRelayToFirst above began a line of
  // its own.
  AppendTextLine(w.p, "to second for one");
  w.script.Int(6, 10).Phrase();
  NarrateRelayWording(w.p);
  EXPECT_EQ(w.Lines(), (Lines{"over to first"}));
}

}  // namespace
}  // namespace bb
