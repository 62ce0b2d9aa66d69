// Misplayed grounders and bunts, bang-bang plays ruled safe, and the wacky plays
// with the bases empty.
#include <map>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_handlers.h"

namespace bb {
namespace {

using test::GrounderGame;
using Lines = std::vector<std::string>;

int Errors(GrounderGame& f, int side = 2) { return f.g.ErrorsBySide[static_cast<std::size_t>(side)]; }

bool HasLine(const Lines& lines, const std::string& text) {
  for (const auto& l : lines) {
    if (l == text) return true;
  }
  return false;
}

// ---- Ground-ball errors.

// A bobble with no throw: the batter is safe, one error, no second-error line.
TEST(GroundBallError, BobbleWithNoThrowChargesOneError) {
  GrounderGame f;
  f.Grounder("GBE", 6, 6, "", 0);
  f.script.Int(1, 2)   // a bobble
      .Int(1, 9)       // his range holds his reach
      .Calm(200);
  ResolveGroundBallError(f.p);
  // The opening names him, so the bobble is his without his name again.
  EXPECT_EQ(f.Lines(), (Lines{"easy hop to Radley at short", "he bobbled it", "Dalton is safe",
                              "Radley will be charged with an error"}));
  EXPECT_EQ(f.Cell(), "E6,B1 ");
  EXPECT_EQ(f.g.PlayResult, "GBE");
  EXPECT_EQ(Errors(f), 1);
  EXPECT_EQ(f.HomeFielding(6).FieldingErrors, 1);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton grounded to short, safe on an error");
}

// A bobble, a late throw and a throw past first with runners on first and second:
// two errors, the runner from second scores, the runner from first reaches third,
// the batter second.
TEST(GroundBallError, BobbleAndThrowPastFirstAreTwoErrors) {
  GrounderGame f;
  f.Grounder("GBE", 6, 6, "12", 0);
  const int opening = f.CalmOpeningDraws();
  f.script.Int(1, 2)     // a bobble
      .Calm(1)           // the double-play ball is not thrown away
      .Int(1, 9)         // reach kept
      .Calm(opening)     // the opening lines
      .Calm(5)           // first base only; "he bobbled it"; no remark
      .Int(1, 30)        // the late throw
      .Phrase().U(0.0)   // "he throws to first"; a sure hand...
      .Int(1, 4)         // ... but it goes past first anyway
      .Calm(200);
  ResolveGroundBallError(f.p);
  EXPECT_EQ(Errors(f), 2);
  EXPECT_EQ(f.HomeFielding(6).FieldingErrors, 2);
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.Runner(3), 7);
  EXPECT_EQ(f.Runner(2), 4);
  EXPECT_EQ(f.Runner(1), 0);
  EXPECT_EQ(f.Cell(), "E6,2h,13,B2 ") << ::testing::PrintToString(f.Lines());
  EXPECT_EQ(f.g.play.FieldingErrorFlag, "Y");
  Lines lines = f.Lines();
  EXPECT_TRUE(HasLine(lines, "and the throw went past first!"));
  EXPECT_TRUE(HasLine(lines, "and everyone will move up a base"));
  EXPECT_EQ(lines[lines.size() - 2], "Radley will be charged with two errors on the play");
}

struct GuardCase {
  std::string name;
  int battingSide;
  bool throws;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
class LateThrowGuard : public testing::TestWithParam<GuardCase> {};

// A home runner on third in the last regulation inning blocks the late throw.
TEST_P(LateThrowGuard, HomeRunnerOnThirdBlocksTheLateThrow) {
  const GuardCase& c = GetParam();
  GrounderGame f;
  f.Bat(c.battingSide, 4, 9);
  f.Grounder("GBE", 6, 6, "3", 0);
  const int opening = f.CalmOpeningDraws();
  // a bobble, reach kept, the opening, first base only, "he bobbled it", no
  // remark, then the late throw
  f.script.Int(1, 2).Int(1, 9).Calm(opening).Calm(5).Int(1, 30).Calm(200);
  ResolveGroundBallError(f.p);
  EXPECT_EQ(HasLine(f.Lines(), "he throws to first"), c.throws) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LateThrowGuard,
                         testing::Values(GuardCase{"home side batting", 2, false},
                                         GuardCase{"visitors batting", 1, true}));

// FielderPosition 0 becomes an infielder 3..6, and the ball goes to him.
class UnknownFielder : public testing::TestWithParam<int> {};
TEST_P(UnknownFielder, BecomesAnInfielder) {
  int k = GetParam();
  GrounderGame f;
  f.Grounder("GBE", 0, 0, "", 0);
  f.script.Calm(2).Int(k, 4).Calm(200);
  ResolveGroundBallError(f.p);
  EXPECT_EQ(f.g.play.FielderPosition, k + 2);
  EXPECT_EQ(f.g.BallLocation, k + 2);
  EXPECT_EQ(f.HomeFielding(k + 2).FieldingErrors, 1);
}
INSTANTIATE_TEST_SUITE_P(Draws, UnknownFielder, testing::Values(1, 2, 3, 4));

// With every draw at its lowest the error on a double-play ball is a throw into
// the outfield, but never with two out.
TEST(GroundBallError, TwoOutErrorsAreAlwaysBootsOrBobbles) {
  for (int outs : {0, 2}) {
    GrounderGame f;
    f.Grounder("GBE", 6, 6, "1", outs);
    for (int i = 0; i < 300; ++i) f.script.U(0.0);
    ResolveGroundBallError(f.p);
    EXPECT_EQ(f.g.play.grounder.WildThrowErrorFlag, outs == 0 ? 1 : 0) << outs;
    EXPECT_EQ(f.Runner(1), 4) << outs;
    EXPECT_EQ(Errors(f), 1) << outs;
  }
}

// After a shortstop's boot the batter tries for second and is thrown out.
TEST(GroundBallError, BatterThrownOutTryingForSecondAfterABoot) {
  GrounderGame f;
  f.Player(1, 4).BaseRunningRating = 9;
  f.Grounder("GBE", 6, 6, "", 0);
  const int opening = f.CalmOpeningDraws();
  f.script.Calm(1)          // a boot
      .Int(1, 9)            // reach kept
      .Calm(opening)        // the opening lines
      .Calm(3)              // first base only
      .Int(1, 10)           // "off his glove"
      .Calm(1)              // no late throw
      .Int(1, 3).Int(1, 5)  // into the outfield...
      .Calm(1)              // "it's into the outfield"
      .Calm(3)              // he goes
      .Calm(1)              // "is going for second"
      .Int(1, 10)           // out
      .Calm(200);
  ResolveGroundBallError(f.p);
  EXPECT_EQ(f.Cell(), "E6,64 ") << ::testing::PrintToString(f.Lines());
  EXPECT_EQ(f.g.Outs, 1);
  EXPECT_EQ(f.Runner(1), 0);
  EXPECT_EQ(f.HomeFielding(4).Putouts, 1);
  EXPECT_EQ(f.HomeFielding(6).Assists, 1);
  EXPECT_EQ(Errors(f), 1);
  EXPECT_TRUE(HasLine(f.Lines(), "Dalton is going for second"));
}

// ---- Bang-bang plays ruled safe.

TEST(BangBangSafe, OutfielderThrowingToFirstIsExclaimed) {
  GrounderGame f;
  f.Grounder("BANG", 8, 8, "", 0);
  f.script.Calm(200);
  ResolveBangBangSafe(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"throws to first!", "safe!", "that's a hit for Dalton"}));
  EXPECT_EQ(f.g.PlayResult, "BANGS");
  EXPECT_EQ(f.Cell(), "S ");
  EXPECT_EQ(f.g.HitsBySide[1], 1);
  EXPECT_EQ(f.Runner(1), 4);
}

// A ball let roll: no throw, no error, no doubt and no argument, but the hit and the
// runners' moves.
TEST(BangBangSafe, LetItRollSingleTellsNoThrow) {
  GrounderGame f;
  f.Grounder("BANG", 5, 50, "1", 0);
  f.g.play.BuntLetRoll = 1;
  f.g.NarratorFavoredSide = 2;
  f.Player(2, 5).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 5))].FieldingErrors = 20;
  for (int i = 0; i < 100; ++i) f.script.U(0.0);
  ResolveBangBangSafe(f.p);
  EXPECT_EQ(f.Lines(), (Lines{"Garrick goes to 2nd", "base hit for Dalton"}));
  EXPECT_EQ(f.g.play.FieldingErrorFlag, "N");
  EXPECT_EQ(Errors(f), 0);
  EXPECT_EQ(f.g.HitsBySide[1], 1);
  EXPECT_EQ(f.Runner(2), 7);
  EXPECT_EQ(f.Runner(1), 4);
  EXPECT_EQ(f.Cell(), "S,12 ");
}

// After a throwing error the batter ends on second.
TEST(BangBangSafe, ThrowingErrorPutsTheBatterOnSecond) {
  GrounderGame f;
  f.Grounder("BANG", 6, 6, "", 0);
  f.Player(2, 6).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 6))].FieldingErrors = 10;
  f.script.Calm(10).Int(1, 50).Calm(200);  // the hit and the play told calmly; then the throw gets away
  ResolveBangBangSafe(f.p);
  EXPECT_EQ(f.Runner(2), 4);
  EXPECT_EQ(f.Runner(1), 0);
  EXPECT_EQ(Errors(f), 1);
  EXPECT_EQ(f.HomeFielding(6).FieldingErrors, 1);
  EXPECT_EQ(f.Cell(), "S,E6,32 ");
  EXPECT_EQ(f.g.ScoringSummaryText.substr(f.g.ScoringSummaryText.size() - 15), ", Dalton to 2nd");
}

struct RunnerCase {
  std::string name;
  std::string bases;
  int outs, thirdDraw;
  bool thirdStays;
};
void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }
class BangBangRunners : public testing::TestWithParam<RunnerCase> {};

// A runner on third stays only with no runner on second, fewer than two out and a
// draw of 9 or 10; a runner forced from first always moves up.
TEST_P(BangBangRunners, RunnerOnThirdScoresUnlessFreeToStay) {
  const RunnerCase& c = GetParam();
  GrounderGame f;
  f.Grounder("BANG", 6, 6, c.bases, c.outs);
  f.g.play.BuntLetRoll = 1;
  f.script.Int(c.thirdDraw, 10).Calm(200);
  ResolveBangBangSafe(f.p);
  EXPECT_EQ(f.Runner(3) == 9, c.thirdStays) << c.name;
  EXPECT_EQ(f.g.RunsBySide[1], c.thirdStays ? 0 : 1) << c.name;
  if (c.bases.find('1') != std::string::npos) { EXPECT_EQ(f.Runner(2), 7) << c.name; }
  EXPECT_EQ(f.Runner(1), 4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BangBangRunners,
                         testing::Values(RunnerCase{"draw 9 stays", "3", 0, 9, true},
                                         RunnerCase{"draw 8 scores", "3", 0, 8, false},
                                         RunnerCase{"two out scores", "3", 2, 10, false},
                                         RunnerCase{"forced from first", "13", 1, 10, true}));

// ---- Wacky plays with the bases empty.


// The wacky play over many seeded plays: every ending is one the handler knows, with
// the errors, outs and runners that ending brings.
TEST(WackyPlay, EveryEndingChargesItsErrors) {
  GrounderGame f;
  f.p.rng.Seed(77);
  f.g.picker.Rates.HitRate = 320;
  std::map<std::string, int> seen;
  for (int i = 0; i < 6000; ++i) {
    f.g.Runners.Clear();
    f.g.Outs = 0;
    f.g.ErrorsBySide = {};
    int runs = f.g.RunsBySide[1];
    BatterCell(f.p).clear();
    f.Grounder("WACKY-EMPTY-SORGB", 0, 0, "", 0);
    ResolveWackyPlay(f.p);
    const std::string& cell = f.Cell();
    int errors = Errors(f);
    bool single = cell.rfind("S", 0) == 0;
    std::string ending;
    if (f.g.Outs == 1) {
      ending = cell.substr(cell.size() - 2, 1) == "4" ? "out at 2nd" : cell.substr(cell.size() - 2, 1) == "5" ? "out at 3rd" : "out at home";
      int expected = ending == "out at 2nd" ? 0 : ending == "out at 3rd" ? 1 : 2;
      EXPECT_EQ(errors, expected) << cell;
      EXPECT_EQ(f.Runner(1) + f.Runner(2) + f.Runner(3), 0) << cell;
    } else if (f.g.RunsBySide[1] > runs) {
      ending = "safe at home";
      EXPECT_EQ(errors, 3) << cell;
      EXPECT_EQ(cell.substr(cell.size() - 4), ",BH ") << cell;
    } else if (f.Runner(3) == 4) {
      ending = "safe at 3rd";
      EXPECT_EQ(errors, 2) << cell;
    } else if (f.Runner(2) == 4) {
      ending = "safe at 2nd";
      EXPECT_EQ(errors, 1) << cell;
    } else {
      ending = "plain single";
      EXPECT_TRUE(single) << cell;
      EXPECT_EQ(f.Runner(1), 4) << cell;
      EXPECT_EQ(errors, 0) << cell;
    }
    if (ending == "out at 2nd" && single) { EXPECT_EQ(cell.substr(0, 2), "S/") << cell; }
    seen[ending] += 1;
    EXPECT_EQ(f.g.PlayContinuation, "N");
  }
  for (const char* ending : {"out at 2nd", "out at 3rd", "safe at 2nd", "safe at 3rd", "safe at home", "out at home"}) {
    EXPECT_GT(seen[ending], 0) << ending;
  }
}

// A single to a sure-handed outfielder stays a plain single.
TEST(WackyPlay, SingleToASureHandedOutfielderIsAPlainSingle) {
  GrounderGame f;
  for (int pos = 7; pos <= 9; ++pos) {
    FieldingLine& real = f.Player(2, pos).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    real.GamesAtPosition = 120;
    real.FieldingErrors = 0;
  }
  f.p.rng.Seed(5);
  f.g.picker.Rates.HitRate = 1000;
  int singles = 0;
  for (int i = 0; i < 300; ++i) {
    f.g.Runners.Clear();
    f.g.ErrorsBySide = {};
    BatterCell(f.p).clear();
    int hits = f.g.HitsBySide[1];
    f.Grounder("WACKY-EMPTY-SORGB", 0, 0, "", 0);
    ResolveWackyPlay(f.p);
    if (f.g.HitsBySide[1] == hits) continue;
    ++singles;
    EXPECT_EQ(Errors(f), 0);
    EXPECT_EQ(f.Runner(1), 4);
    EXPECT_EQ(f.Cell(), "S ");
    EXPECT_EQ(f.g.Outs, 0);
  }
  EXPECT_GT(singles, 30);
}

}  // namespace
}  // namespace bb
