// The steal attempt and its outcomes, with scripted draws: strike three and ball
// four on the steal's pitch, the double steal with the runner from third stealing
// home, the catcher's throwing error, the runner caught, defensive indifference.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/report_state.h"
#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

bool HasLine(const LineList& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The visitors bat (Dalton); Garrick (7) on first, Ingram (9) on third; the home
// side fields with Mercer pitching and Nolan catching. Both sides are managed by
// the computer.
class StealGame : public GrounderGame {
 public:
  StealGame() {
    g.picker.OtherFielderName = "Nolan";
    g.driver.InningLabel = "3rd";
    g.StealSuccessChance = {0, 60, 60, 60};
  }
  void Steal(const std::string& bases, const std::string& going, int outs = 0) {
    g.Runners.Clear();
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    RebuildBases();
    g.Outs = outs;
    NewPlay("STEAL");
    g.StealCalled = true;
    g.RunnerGoing = {};
    for (char c : going) g.RunnerGoing[static_cast<std::size_t>(c - '0')] = 1;
    g.PlayLineCount = 0;
    BatterCell(p).clear();
  }
  // The draws up to the pitch call for a runner alone on first (or first and
  // third, the throw played at second): the call, the late out chance, no jump.
  void OpeningDraws(int safeDraw) { script.Int(safeDraw, 100).Int(20, 20).Int(100, 100).Int(30, 30).Int(2, 2); }
  const BattingExtraLine& Extras(int idx, int kind = kGameKind) { return Player(1, idx).BattingExtrasByKind[kind - 1]; }
  int Runs() const { return g.RunsBySide[1]; }
  template <class T>
  int BatterCount(T StatLine::*field) {
    int n = 0;
    for (int split = 1; split <= 2; ++split) n += BattingLine(1, 4, split, kGameKind).*field;
    return n;
  }
};

class StealTest : public ::testing::Test, public StealGame {};

TEST_F(StealTest, AStealWithTwoOutsOnStrikeThreeEndsTheInningByTheStrikeout) {
  Steal("1", "1", 2);
  g.Strikes = 2;
  OpeningDraws(1);
  script.Int(1, 100).Int(1, 10).Int(1, 10).Calm(30);  // a strike, "strike", "strikeout"
  ResolveStealAttempt(p);
  EXPECT_EQ(Lines(), (LineList{"strike", "strikeout"}));
  EXPECT_EQ(g.Outs, 3);
  EXPECT_EQ(g.PlayResult, "K");
  EXPECT_EQ(Cell(), "K ");
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(Extras(7).StolenBases, 0);
  EXPECT_EQ(Extras(7).CaughtStealing, 0);
  EXPECT_EQ(BatterCount(&StatLine::Strikeouts), 1);
  EXPECT_EQ(BatterCount(&StatLine::AtBats), 1);
  EXPECT_EQ(HomeFielding(2).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(g.ScoringSummaryText, "Dalton struck out");
}

TEST_F(StealTest, BallFourOnAStealWalksTheBatterAndEndsThePlay) {
  Steal("1", "1");
  g.Balls = 3;
  OpeningDraws(1);
  script.Int(100, 100).Int(1, 10).Calm(200);  // a ball, "ball"
  ResolveStealAttempt(p);
  EXPECT_EQ(Lines().front(), "ball");
  EXPECT_EQ(g.PlayResult, "W");
  EXPECT_EQ(Runner(1), 4);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(BatterCount(&StatLine::BasesOnBalls), 1);
  EXPECT_EQ(Extras(7).StolenBases, 0);
  EXPECT_EQ(Extras(7).CaughtStealing, 0);
  EXPECT_FALSE(Contains(Cell(), "SB"));
}

TEST_F(StealTest, ADoubleStealPlayedAtSecondScoresTheRunnerFromThirdOnAStealOfHome) {
  Steal("13", "13");
  g.StealSuccessChance = {0, 90, 60, 50};
  // Both going: the throw goes to second (1 in 2), no rule sends it home.
  script.Int(1, 2).Int(2, 2).Int(10, 10).Int(30, 30);
  OpeningDraws(1);
  script.Int(100, 100).Calm(300);  // a ball; then every draw at its top
  ResolveStealAttempt(p);
  EXPECT_EQ(g.PlayContinuation, "N");
  EXPECT_EQ(Cell(), "SB2 SBh ");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(BatterCount(&StatLine::RunsBattedIn), 0);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Extras(9, kReplayKind).StolenBases, 1);
  EXPECT_EQ(Player(1, 9).StealsOfHome, 1);
  EXPECT_EQ(Extras(7, kReplayKind).StolenBases, 1);
  EXPECT_EQ(Player(1, 7).StealsOfSecond, 1);
  EXPECT_EQ(Player(2, 1).PitcherStolenBasesAllowed[kGameKind - 1], 2);
  EXPECT_EQ(Player(2, 2).CatcherStolenBasesAllowed[kGameKind - 1], 2);
  EXPECT_TRUE(Contains(g.ScoringSummaryText, "Ingram stole home")) << g.ScoringSummaryText;
  EXPECT_TRUE(Contains(g.ScoringSummaryText, "Garrick stole 2nd")) << g.ScoringSummaryText;
  bool homeNote = false;
  for (int n = 1; n <= g.GameNoteCount; ++n) homeNote = homeNote || g.GameNotes[static_cast<std::size_t>(n)].GameNoteText == "stole home";
  EXPECT_TRUE(homeNote);
  ASSERT_EQ(g.BoxNotes.StolenBaseNotes[1].size(), 2u);
  EXPECT_EQ(g.BoxNotes.StolenBaseNotes[1][0], "Ingram(1) off Mercer(1) + Nolan(1), 3rd");
  EXPECT_TRUE(g.BoxNotes.CaughtStealingNotes[1].empty());
  EXPECT_TRUE(HasLine(Lines(), "Ingram scores!"));
  EXPECT_TRUE(HasLine(Lines(), "first steal for Garrick"));
}

struct ErrorCase {
  std::string name;
  int errorDraw;   // RandomInt(10000) against the chance of 1515
  bool plusE;      // the forced result's "+E" tick
};

TEST_F(StealTest, AThrowingErrorOnAStealOfSecondPutsTheRunnerOnThirdAndChargesTheCatcher) {
  const std::vector<ErrorCase> cases = {
      {"the catcher throws it away", 1, false},
      {"+E makes the error certain", 10000, true},
  };
  for (const auto& c : cases) {
    StealGame f;
    f.Steal("1", "1");
    f.g.play.ForcedEntryUsed.ThrowError = c.plusE;
    f.OpeningDraws(100);                    // called out ...
    f.script.Int(100, 100).Int(1, 10);      // a ball, "ball"
    f.script.Int(1, 10);                    // "Nolan fires to 2nd"
    f.script.Int(3, 3).Int(c.errorDraw, 10000).Int(1, 100);
    f.script.Int(2, 2).Int(1, 10).Calm(40);  // "the throw is into center field!"
    ResolveStealAttempt(f.p);
    EXPECT_EQ(f.g.play.RunnerSafe, "Y") << c.name;
    EXPECT_EQ(f.Runner(3), 7) << c.name;
    EXPECT_EQ(f.Runner(1), 0) << c.name;
    EXPECT_EQ(f.Cell(), "SB2/e2,23 ") << c.name;
    EXPECT_EQ(f.g.ErrorsBySide[2], 1) << c.name;
    EXPECT_EQ(f.HomeFielding(2).FieldingErrors, 1) << c.name;
    EXPECT_EQ(f.p.reports->ThrowingErrorCount, 1) << c.name;
    EXPECT_EQ(f.p.reports->ThrowingErrorsByPosition[2], 1) << c.name;
    EXPECT_EQ(f.p.reports->CatcherPickoffCount, 0) << c.name;
    EXPECT_EQ(f.Extras(7).StolenBases, 1) << c.name;
    EXPECT_TRUE(Contains(f.g.ScoringSummaryText, ", to third on error")) << c.name;
    LineList lines = f.Lines();
    EXPECT_TRUE(HasLine(lines, "Nolan fires to 2nd")) << c.name;
    EXPECT_TRUE(HasLine(lines, "the throw is into center field!")) << c.name;
    EXPECT_TRUE(HasLine(lines, "Garrick ends up at third!")) << c.name;
    EXPECT_TRUE(HasLine(lines, "Nolan will be charged with an error")) << c.name;
    EXPECT_EQ(f.g.LinePresentation[2].LineAnimationCode, 108) << c.name;
  }
}

// A catcher with a real season at catcher: his chance of throwing the ball away, 15
// times his errors per 10000 chances (1515 at .990), is held to 1000 before his own
// record corrects it, so a replay error rate above his real one brings it to 300 and
// one below it lifts it to 1700.
TEST_F(StealTest, TheCatchersOwnRecordCorrectsHisBoundedThrowingErrorChance) {
  struct Case {
    const char* name;
    int replayErrors;  // of 100 replay chances; his real rate is 30 of 631
    int errorDraw;     // RandomInt(10000) against the chance
    bool thrownAway;
  };
  const Case cases[] = {
      {"replay errors above his real rate: 300 errs", 20, 300, true},
      {"replay errors above his real rate: 301 does not", 20, 301, false},
      {"replay errors below his real rate: 1700 errs", 1, 1700, true},
      {"replay errors below his real rate: 1701 does not", 1, 1701, false},
  };
  for (const Case& c : cases) {
    StealGame f;
    FieldingLine& real = f.Player(2, 2).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))];
    real.GamesAtPosition = 100;
    real.Putouts = 500;
    real.Assists = 100;
    real.FieldingErrors = 30;
    FieldingLine& replay = f.Player(2, 2).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))];
    replay.GamesAtPosition = 20;
    replay.Putouts = 80;
    replay.Assists = 20 - c.replayErrors;
    replay.FieldingErrors = c.replayErrors;
    f.Steal("1", "1");
    f.OpeningDraws(100);                // called out ...
    f.script.Int(100, 100).Int(1, 10);  // a ball, "ball"
    f.script.Int(1, 10);                // "Nolan fires to 2nd"
    f.script.U(0.5).U(0.5).Int(3, 3).Int(c.errorDraw, 10000).Calm(60);
    ResolveStealAttempt(f.p);
    EXPECT_EQ(f.HomeFielding(2).FieldingErrors, c.thrownAway ? 1 : 0) << c.name;
    EXPECT_EQ(f.g.ErrorsBySide[2], c.thrownAway ? 1 : 0) << c.name;
  }
}

// A season whose catchers threw the ball away more often than the replay's so far:
// the league's factor at catcher leans the bounded and corrected chance (1700 for a
// catcher whose replay errors run below his real ones) by its 1.3, to 2210, but only
// when the league replays a real season with its real rosters, every man in his own
// season. Anywhere else the factor is not read.
TEST_F(StealTest, TheLeaguesErrorFactorAtCatcherLeansAStealThrowOnlyInARealSeason) {
  struct Case {
    const char* name;
    int realRosters, gameEra;
    int errorDraw;  // RandomInt(10000) against the chance
    bool thrownAway;
  };
  const Case cases[] = {
      {"a real season: 2210 errs", 1, 0, 2210, true},
      {"a real season: 2211 does not", 1, 0, 2211, false},
      {"rosters not the real season's: 1701 does not", 0, 0, 1701, false},
      {"rosters not the real season's: 1700 errs", 0, 0, 1700, true},
      {"players normalised to one season: 1701 does not", 1, 1, 1701, false},
  };
  for (const Case& c : cases) {
    StealGame f;
    f.g.RealSeasonRosters = c.realRosters;
    f.g.GameEra = c.gameEra;
    f.g.PositionErrorFactor.fill(1.0);
    f.g.PositionErrorFactor[2] = 1.3;
    FieldingLine& real = f.Player(2, 2).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))];
    real.GamesAtPosition = 100;
    real.Putouts = 500;
    real.Assists = 100;
    real.FieldingErrors = 30;
    FieldingLine& replay = f.Player(2, 2).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))];
    replay.GamesAtPosition = 20;
    replay.Putouts = 80;
    replay.Assists = 19;
    replay.FieldingErrors = 1;
    f.Steal("1", "1");
    f.OpeningDraws(100);
    f.script.Int(100, 100).Int(1, 10);
    f.script.Int(1, 10);
    f.script.U(0.5).U(0.5).Int(3, 3).Int(c.errorDraw, 10000).Calm(60);
    ResolveStealAttempt(f.p);
    EXPECT_EQ(f.HomeFielding(2).FieldingErrors, c.thrownAway ? 1 : 0) << c.name;
    EXPECT_EQ(f.g.ErrorsBySide[2], c.thrownAway ? 1 : 0) << c.name;
    // The runner the call put out is safe on the throw away: the error costs a base.
    EXPECT_EQ(f.g.Outs, c.thrownAway ? 0 : 1) << c.name;
  }
}

TEST_F(StealTest, ARunnerThrownOutAtSecondOnAThrowToTheShortstopIsCS26) {
  Steal("1", "1");
  g.PitcherSplit = 1;
  OpeningDraws(100);
  script.Int(100, 100).Int(1, 10).Calm(60);
  ResolveStealAttempt(p);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Cell(), "CS2(26) ");
  EXPECT_EQ(Extras(7).CaughtStealing, 1);
  EXPECT_EQ(Player(1, 7).CaughtStealingSecond, 1);
  EXPECT_EQ(Player(2, 2).CatcherCaughtStealing[kGameKind - 1], 1);
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(6).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(g.ScoringSummaryText, "Garrick caught stealing 2nd");
  ASSERT_EQ(g.BoxNotes.CaughtStealingNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.CaughtStealingNotes[1][0], "Garrick(1) by Mercer(1) and Nolan(1), 3rd");
  EXPECT_TRUE(g.BoxNotes.StolenBaseNotes[1].empty());
  EXPECT_EQ(Lines().back(), "out");
}

// The steal's chance decides, whatever the catcher's replay assists against his real
// ones (none, 5 or 10 in 20 replay games against 10 in 20 in life): the runner the
// chance leaves safe steals.
TEST_F(StealTest, TheRunnerTheChanceLeavesSafeStealsWhateverTheCatchersSeason) {
  for (int replayAssists : {0, 5, 10}) {
    StealGame f;
    f.SetHomeAssists(2, 20, 10, 20, replayAssists);
    f.Steal("1", "1");
    f.script.Int(1, 100).Int(20, 20).Int(100, 100);  // safe at 60, no late out
    f.script.Int(30, 30).Int(2, 2);                    // no jump
    f.script.Int(100, 100).Int(1, 10).Calm(60);        // a ball, "ball"
    ResolveStealAttempt(f.p);
    EXPECT_EQ(f.g.Outs, 0) << replayAssists;
    EXPECT_EQ(f.Extras(7).CaughtStealing, 0) << replayAssists;
    EXPECT_EQ(f.Extras(7).StolenBases, 1) << replayAssists;
    EXPECT_EQ(f.Runner(2), 7) << replayAssists;
    EXPECT_EQ(f.HomeFielding(2).Assists, 0) << replayAssists;
  }
}

TEST_F(StealTest, NoThrowIsIndifferenceFromTheEighthInningAndAStolenBaseBefore) {
  struct Case {
    int inning;
    std::string cell;
    int steals;
  };
  for (const Case& c : {Case{8, "DI2 ", 0}, Case{7, "SB2 ", 1}}) {
    StealGame f;
    f.g.Inning = c.inning;
    f.Steal("1", "1");
    f.g.driver.NoThrowOn = 1;
    f.script.Calm(60);
    ResolveStealAttempt(f.p);
    LineList lines = f.Lines();
    EXPECT_EQ(f.Cell(), c.cell) << c.inning;
    EXPECT_EQ(f.Runner(2), 7) << c.inning;
    EXPECT_EQ(f.Extras(7).StolenBases, c.steals) << c.inning;
    EXPECT_TRUE(HasLine(lines, "Garrick will be in without a throw")) << c.inning;
    EXPECT_EQ(HasLine(lines, "defensive indifference"), c.steals == 0) << c.inning;
    EXPECT_EQ(f.g.BoxNotes.StolenBaseNotes[1].size(), static_cast<std::size_t>(c.steals)) << c.inning;
  }
}

TEST_F(StealTest, FirstAndThirdWithAPersonManagingLeavesTheDoubleStealToRunnerAdvancement) {
  Steal("13", "13");
  g.SideManagerKind[2] = "H";
  script.Int(1, 2).Int(2, 2).Int(10, 10).Int(30, 30);
  OpeningDraws(1);
  script.Int(100, 100).Calm(300);
  ResolveStealAttempt(p);
  // Until runner advancement plays it, the runners hold.
  EXPECT_EQ(g.driver.PlayedRunnerBase, 1);
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(Runner(3), 9);
  EXPECT_EQ(g.Balls, 1);
}

}  // namespace
}  // namespace bb::test
