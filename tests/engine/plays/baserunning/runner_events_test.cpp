// Wild pitches, passed balls and balks, the hidden-ball trick, the catcher's and
// the pitcher's pickoffs and the moments that change nothing, with scripted draws.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/report_state.h"
#include "engine/grounder_support.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/scoring/play_log.h"
#include "platform/bytes/bytes.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_satellites.h"

namespace bb::test {
namespace {

using LineList = std::vector<std::string>;

bool HasLine(const LineList& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

// The visitors bat: Garrick (7) on first, Holloway (8) on second, Ingram (9) on
// third; the home side fields with Mercer pitching and Nolan catching.
class RunnerEventGame : public GrounderGame {
 public:
  RunnerEventGame() { g.picker.OtherFielderName = "Nolan"; }
  void Play(const std::string& result, const std::string& bases, int outs = 0) {
    g.Runners.Clear();
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    RebuildBases();
    g.Outs = outs;
    NewPlay(result);
    g.PlayLineCount = 0;
    BatterCell(p).clear();
  }
  int Runs() const { return g.RunsBySide[1]; }
  int BatterRbi() {
    int n = 0;
    for (int split = 1; split <= 2; ++split) n += BattingLine(1, 4, split, kGameKind).RunsBattedIn;
    return n;
  }
  const BattingExtraLine& Extras(int idx, int kind = kGameKind) { return Player(1, idx).BattingExtrasByKind[kind - 1]; }
};

class RunnerEventTest : public ::testing::Test, public RunnerEventGame {
 protected:
  // A slow runner on first and a catcher of few real games, whose snap throw gets
  // away: the ball, the throw, safe, no dive; the throw gets away (1 in 10, the
  // catcher's few games); the runner: no 1 in 10 out, no slow-runner out, and the
  // last draw of 10 keeps him on first (1) or sends him on (10).
  void PickoffThrowGetsAway(int staysOrGoes) {
    Play("CATCHERPICKOFF", "1");
    g.play.CatcherPickoffBase = 1;
    Player(1, 7).BaseRunningRating = 0;
    Player(2, 2).FieldingByPosition[FieldingIndex(kRealKind, 2)].GamesAtPosition = 0;
    script.Calm(4).Int(100, 100).Int(2, 2).Int(1, 10).Int(100, 100).Int(3, 3);
    script.Int(10, 10).Int(7, 7).Int(10, 10).Int(3, 3).Int(staysOrGoes, 10).Calm(20);
    ResolveCatcherPickoff(p);
  }
};

// ---- Wild pitches, passed balls and balks.

TEST_F(RunnerEventTest, AWildPitchWithTheBasesLoadedScoresTheRunnerFromThirdWithoutARunBattedIn) {
  Play("WP", "123");
  script.Calm(60);
  ResolveWildPitch(p);
  EXPECT_EQ(Cell(), "WP,3H,23,12 ");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(BatterRbi(), 0);
  EXPECT_EQ(Runner(3), 8);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(g.ScoringSummaryText.rfind("Wild pitch", 0), 0u);
  EXPECT_EQ(Pitching(2, 1, kGameKind).WildPitches, 1);
  EXPECT_EQ(Pitching(2, 1, kReplayKind).WildPitches, 1);
  EXPECT_TRUE(HasLine(Lines(), "Ingram scores"));
}

struct PassedBallCase {
  std::string name;
  int thirdDraw;  // RandomInt(100) deciding whether the runner on third goes
  int nextDraw;   // the RandomInt(10) after it (a 1 in 3 when the first missed)
  bool thirdScores;
};

TEST_F(RunnerEventTest, APassedBallWithFirstAndThirdAlwaysMovesTheRunnerFromFirst) {
  const std::vector<PassedBallCase> cases = {
      {"the runner on third holds", 100, 10, false},
      {"the runner on third scores", 1, 1, true},
  };
  for (const auto& c : cases) {
    RunnerEventGame f;
    f.Play("PB", "13");
    // The ball's place, the catcher's miss, the backstop and the charge line (a
    // phrase drawn high takes two draws), and no play at home: ten draws before
    // the runner on third decides.
    f.script.Calm(10).Int(c.thirdDraw, 100).Int(c.nextDraw, 10).Calm(40);
    ResolveWildPitch(f.p);
    EXPECT_EQ(f.Runner(2), 7) << c.name;
    EXPECT_EQ(f.Runner(1), 0) << c.name;
    EXPECT_EQ(f.Runner(3), c.thirdScores ? 0 : 9) << c.name;
    EXPECT_EQ(f.Runs(), c.thirdScores ? 1 : 0) << c.name;
    EXPECT_EQ(f.Cell(), c.thirdScores ? "PB,3H,12 " : "PB,12 ") << c.name;
    EXPECT_EQ(f.Player(2, 2).PassedBalls[kGameKind - 1], 1) << c.name;
    // The runner moved up on the passed ball gained his bases on a misplay.
    EXPECT_GT(f.g.Runners.slot[2].RunnerMisplayBases, 0) << c.name;
    EXPECT_EQ(f.g.InningPassedBalls[2][1], 1) << c.name;
  }
}

TEST_F(RunnerEventTest, ABalkScoresTheRunnerFromThird) {
  Play("BK", "3");
  script.Calm(30);
  ResolveWildPitch(p);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Cell(), "BK,3H ");
  EXPECT_EQ(Pitching(2, 1, kGameKind).Balks, 1);
  EXPECT_EQ(g.ScoringSummaryText.rfind("Balk", 0), 0u);
}

TEST_F(RunnerEventTest, ABalkForTooManyPickoffAttemptsResetsTheCountAndSaysSo) {
  Play("BK", "1");
  g.play.PickoffLimitBalk = 1;
  g.driver.PickoffBase = 1;
  g.PickoffAttempts = 4;
  script.Calm(30);
  ResolveWildPitch(p);
  EXPECT_EQ(g.PickoffAttempts, 0);
  LineList lines = Lines();
  EXPECT_TRUE(HasLine(lines, "too many pickoff attempts"));
  EXPECT_TRUE(HasLine(lines, "by rule, that's a balk"));
  EXPECT_EQ(Runner(2), 7);
}

TEST_F(RunnerEventTest, ARunnerThrownOutAtHomeForTheThirdOutTakesBackTheWildPitch) {
  Play("WP", "13", 2);
  Player(1, 9).BaseRunningRating = 0;
  // The pitch in the dirt, no backstop, the charge; the play at home on a 1 in 10,
  // the toss, no slide or pause, and the out.
  script.Calm(5).Int(1, 10).Int(5, 5).Int(10, 10).Int(10, 10).Int(5, 5).Int(1, 10).Calm(30);
  ResolveWildPitch(p);
  EXPECT_EQ(g.Outs, 3);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(Pitching(2, 1, kGameKind).WildPitches, 0);
  EXPECT_EQ(Pitching(2, 1, kReplayKind).WildPitches, 0);
  EXPECT_EQ(HomeFielding(1).Putouts, 1);
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(g.ScoringSummaryText, "Wild pitch, runner out");
}

TEST_F(RunnerEventTest, AWildPitchDuringAnIntentionalWalkIsThrownOverTheBatter) {
  Play("WP", "2");
  g.IntentionalWalkOn = true;
  script.Calm(30);
  ResolveWildPitch(p);
  EXPECT_EQ(Lines().front(), "Mercer threw one over Dalton!");
  EXPECT_EQ(Runner(3), 8);
}

TEST_F(RunnerEventTest, TheThirdWildPitchOfTheGameIsCountedAndTheFifthMarksAHighlight) {
  const std::vector<std::pair<int, std::string>> cases = {{2, "N"}, {4, "Y"}};
  for (const auto& [before, highlight] : cases) {
    RunnerEventGame f;
    for (int kind : {kReplayKind, kGameKind}) f.Player(2, 1).PitchingTotals[kind - 1].WildPitches = static_cast<std::uint8_t>(before);
    f.Play("WP", "1");
    f.script.Calm(30);
    ResolveWildPitch(f.p);
    EXPECT_TRUE(HasLine(f.Lines(), std::to_string(before + 1) + " wild pitches for Mercer today!")) << before;
    EXPECT_EQ(f.g.HighlightMarked, highlight) << before;
  }
}

TEST_F(RunnerEventTest, ABallThatGetsAwayIsResolvedByTheHandlerWithoutDisplay) {
  Play("WP", "1");
  // The 1 in 1000 draw at most 276 lets the ball get away.
  script.Int(1, 1000).Calm(200);
  ResolveWildPitch(p);
  EXPECT_EQ(g.PlayContinuation, "N");
  EXPECT_EQ(Lines().size() >= 2, true);
  EXPECT_EQ(Cell().rfind("WP", 0), std::string::npos);
}

// ---- The hidden-ball trick.

TEST_F(RunnerEventTest, TheHiddenBallTrickForTheThirdOutChargesACaughtStealing) {
  Play("HIDDEN", "1", 2);
  Player(1, 7).ShortName = "G. Garrick";
  Player(2, 3).ShortName = "O. Osgood";
  g.picker.HiddenBallBase = 1;
  g.play.FielderPosition = 3;
  ResolveHiddenBallTrick(p);
  EXPECT_EQ(g.Outs, 3);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Cell(), "CS1(3u) ");
  EXPECT_EQ(Lines(), (LineList{"O. Osgood just tagged G. Garrick!", "and he's out!", "the old hidden ball trick!"}));
  EXPECT_EQ(g.ScoringSummaryText, "G. Garrick tagged out at 1st");
  EXPECT_EQ(HomeFielding(3).Putouts, 1);
  EXPECT_EQ(HomeFielding(3).Assists, 0);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(Extras(7).CaughtStealing, 1);
  EXPECT_EQ(g.LinePresentation[3].LineSoundCue, 61);
}

TEST_F(RunnerEventTest, TheFailedTrickChangesNothingButTheLines) {
  Play("HIDDEN-FAILED", "2", 1);
  Player(1, 8).ShortName = "H. Holloway";
  Player(2, 6).ShortName = "R. Radley";
  g.picker.HiddenBallBase = 2;
  g.play.FielderPosition = 6;
  ResolveHiddenBallFail(p);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(2), 8);
  EXPECT_EQ(Cell(), "");
  EXPECT_EQ(Lines(), (LineList{"R. Radley just tagged H. Holloway!", "but he's safe", "R. Radley tried old hidden ball trick"}));
  EXPECT_EQ(g.ScoringSummaryText, "H. Holloway tagged, safe");
  EXPECT_EQ(HomeFielding(6).Putouts, 0);
}

// ---- Time, the foul off the mask, the pitchout with nobody going.

TEST_F(RunnerEventTest, TimeChangesNothingEvenAfterGone) {
  const std::vector<int> kinds = {10, 50, 90};  // a liner, a pop-up, a long drive
  for (int r : kinds) {
    RunnerEventGame f;
    f.Play("TIME", "12", 1);
    f.g.Balls = 2;
    f.script.Int(r, 100).Calm(80);
    ResolveTimeOut(f.p);
    LineList lines = f.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "...") << r;
    EXPECT_EQ(lines.back(), "time had been called!") << r;
    EXPECT_EQ(f.g.Outs, 1) << r;
    EXPECT_EQ(f.g.Balls, 2) << r;
    EXPECT_EQ(f.Runner(1), 7) << r;
    EXPECT_EQ(f.Runner(2), 8) << r;
    EXPECT_EQ(f.Runs(), 0) << r;
    EXPECT_EQ(f.Cell(), "") << r;
    EXPECT_EQ(f.HomePitcherOuts(), 0) << r;
    EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 0) << r;
    if (r == 90) { EXPECT_TRUE(HasLine(lines, "gone!")); }
  }
}

TEST_F(RunnerEventTest, AFoulOffTheMaskLeavesAnEmptySummary) {
  Play("CATCHER-DINGED", "");
  g.ScoringSummaryText = "left over";
  script.Int(1, 10);
  NarrateCatcherDinged(p);
  EXPECT_EQ(Lines(), (LineList{"Dalton fouled it off the mask of Nolan", "foul ball"}));
  EXPECT_EQ(g.ScoringSummaryText, "");
  EXPECT_EQ(g.LinePresentation[2].LineFieldSound, 2);
}

TEST_F(RunnerEventTest, APitchoutWithNobodyGoingSaysSoAndMovesNobody) {
  Play("PITCHOUT", "1");
  g.play.pitch.BatterArguing = 1;
  script.Phrase();
  ClearStealState(p);
  EXPECT_EQ(Lines(), (LineList{"nothing going"}));
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(g.play.pitch.BatterArguing, 0);
}

TEST_F(RunnerEventTest, TheFieldDelayNamesTheHomeCityAndInsultsNobody) {
  for (int who : {1, 2, 3, 4, 5}) {
    RunnerEventGame f;
    f.Play("S", "");
    f.script.Int(50, 100).Int(10, 10).Int(who * 2 - 1, 10).Calm(20);
    NarrateFieldDelay(f.p);
    LineList lines = f.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "we'll have a slight delay here");
    for (const char* bad : {"moron", "idiot", "drunk"}) {
      for (const std::string& l : lines) EXPECT_EQ(l.find(bad), std::string::npos) << l;
    }
  }
}

// ---- The catcher's pickoff.

TEST_F(RunnerEventTest, ACatcherPickoffOfARunnerNotGoingIsACaughtStealingNote) {
  Play("CATCHERPICKOFF", "1");
  g.play.CatcherPickoffBase = 1;
  g.driver.InningLabel = "3rd";
  // The ball (a phrase drawn high takes two draws), the throw, the call out, no
  // dive, no throw away.
  script.Calm(4).Int(1, 100).Int(2, 2).Int(2, 10).Calm(20);
  ResolveCatcherPickoff(p);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Cell(), "CS2(23) ");
  EXPECT_EQ(HomeFielding(2).Assists, 1);
  EXPECT_EQ(HomeFielding(3).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  EXPECT_EQ(Extra(2, 2).CatcherPickoffs[kGameKind - 1], 1);
  EXPECT_EQ(g.ScoringSummaryText, "Garrick picked off 1st by the catcher");
  EXPECT_EQ(p.reports->CatcherPickoffCount, 1);
  EXPECT_EQ(p.reports->ThrowingErrorCount, 0);
  ASSERT_EQ(g.BoxNotes.CaughtStealingNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.CaughtStealingNotes[1][0], "Garrick picked off by Nolan(1) in the 3rd Inn");
  EXPECT_EQ(g.Balls, 0);
}

TEST_F(RunnerEventTest, ACatcherPickoffThrowThatGetsAwayWithARunnerWhoStaysChargesNothing) {
  PickoffThrowGetsAway(1);
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(g.Outs, 0);
  EXPECT_EQ(g.ErrorsBySide[2], 0);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 0);
  EXPECT_EQ(Lines().back(), "but Garrick isn't going anywhere");
  // No error charged, no pickoff: the counters stay.
  EXPECT_EQ(p.reports->ThrowingErrorCount, 0);
  EXPECT_EQ(p.reports->CatcherPickoffCount, 0);
}

TEST_F(RunnerEventTest, ACatcherPickoffThrowThatGetsAwayWithTheRunnerTakingABaseIsACatcherThrowingError) {
  PickoffThrowGetsAway(10);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(HomeFielding(2).FieldingErrors, 1);
  EXPECT_EQ(p.reports->ThrowingErrorCount, 1);
  EXPECT_EQ(p.reports->ThrowingErrorsByPosition[2], 1);
  EXPECT_EQ(p.reports->CatcherPickoffCount, 0);
}

// A catcher of a real season (10 errors in 109 chances, a rate of .1 against the
// throw's draw of .15 x .8 = .12): his snap throw to first stays in hand, unless the
// league replays a real season with its real rosters and its factor at catcher (1.3)
// says its catchers threw away more than the replay's so far; then it gets away and
// the runner who takes second is on a catcher's throwing error, the batter still up.
TEST_F(RunnerEventTest, TheLeaguesErrorFactorAtCatcherLeansHisPickoffThrowOnlyInARealSeason) {
  for (int realRosters : {0, 1}) {
    RunnerEventGame f;
    f.g.RealSeasonRosters = realRosters;
    f.g.GameEra = 0;
    f.g.PositionErrorFactor.fill(1.0);
    f.g.PositionErrorFactor[2] = 1.3;
    f.Play("CATCHERPICKOFF", "1");
    f.g.play.CatcherPickoffBase = 1;
    f.Player(1, 7).BaseRunningRating = 0;
    FieldingLine& real = f.Player(2, 2).FieldingByPosition[FieldingIndex(kRealKind, 2)];
    real.GamesAtPosition = 100;
    real.Putouts = 80;
    real.Assists = 19;
    real.FieldingErrors = 10;
    f.script.Calm(4).Int(100, 100).Int(2, 2).Int(1, 10).Int(100, 100).Int(3, 3).U(0.8);
    f.script.Int(10, 10).Int(7, 7).Int(10, 10).Int(3, 3).Int(10, 10).Calm(20);
    ResolveCatcherPickoff(f.p);
    const bool away = realRosters == 1;
    EXPECT_EQ(f.Runner(away ? 2 : 1), 7) << realRosters;
    EXPECT_EQ(f.g.ErrorsBySide[2], away ? 1 : 0) << realRosters;
    EXPECT_EQ(f.HomeFielding(2).FieldingErrors, away ? 1 : 0) << realRosters;
    EXPECT_EQ(f.g.Outs, 0) << realRosters;
  }
}

// ---- The pitcher's pickoff.

TEST_F(RunnerEventTest, APickoffThrownAwayMovesEveryRunnerAndChargesThePitcher) {
  Play("PICKOFF", "13");
  g.PickoffAttempts = 5;
  // The wild-throw chance reaches its cap of 10 from the sixth throw: the draw of
  // 1 is wild and neither of the pitcher's or the inning's errors holds it back;
  // the runner does not take off.
  script.Int(3, 3).Int(3, 3).Int(1, 100).Int(10, 10).Int(10, 10).Int(5, 5).Calm(30);
  ResolvePitcherPickoff(p);
  EXPECT_EQ(Cell(), "E1 ");
  // The error's entry of the play log is written, and a fresh one follows.
  EXPECT_EQ(Trim(PlayLogAt(g, g.PlayLogCount - 1).LogText), "Error on pickoff attempt");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(BatterRbi(), 0);
  EXPECT_EQ(Runner(2), 7);
  EXPECT_EQ(Runner(3), 0);
  EXPECT_EQ(g.ErrorsBySide[2], 1);
  EXPECT_EQ(HomeFielding(1).FieldingErrors, 1);
  EXPECT_EQ(g.PickoffAttempts, 0);
  EXPECT_EQ(g.driver.PickoffThrowWild, 1);
  // The pitcher's own throw counts in the total only.
  EXPECT_EQ(p.reports->ThrowingErrorCount, 1);
  for (int position = 1; position <= 9; ++position)
    EXPECT_EQ(p.reports->ThrowingErrorsByPosition[static_cast<std::size_t>(position)], 0) << position;
}

TEST_F(RunnerEventTest, APickoffThatDoesNotRetireTheRunnerLeavesHimOnHisBase) {
  Play("PICKOFF", "1");
  script.Calm(60);
  ResolvePitcherPickoff(p);
  EXPECT_EQ(Runner(1), 7);
  EXPECT_EQ(g.Outs, 0);
  EXPECT_EQ(g.play.RunnerSafe, "Y");
  EXPECT_EQ(g.PickoffAttempts, 1);
  EXPECT_EQ(Lines().front(), "Mercer fires to first");
}

TEST_F(RunnerEventTest, WithTheLeagueLimitReachedAPickoffNeverRetiresTheRunner) {
  for (int attempts : {0, 1, 2}) {
    RunnerEventGame f;
    f.p.rules->LeagueRules.MaximumPickoffAttemptsList = 2;
    f.Play("PICKOFF", "1");
    f.g.PickoffAttempts = attempts;
    f.Player(2, 1).HoldRunnersRating = 10;
    f.g.StealCalled = true;
    // Never wild; the pickoff draw of 1 would retire him; nothing else holds it back.
    f.script.Int(3, 3).Int(3, 3).Int(100, 100).Int(1, 100).Int(100, 100).Calm(40);
    ResolvePitcherPickoff(f.p);
    bool limited = attempts + 1 >= 2;
    EXPECT_EQ(f.Runner(1), limited ? 7 : 0) << attempts;
    EXPECT_EQ(f.g.Outs, limited ? 0 : 1) << attempts;
  }
}

TEST_F(RunnerEventTest, APickoffWithTheRunnerGoingIsACaughtStealing) {
  Play("PICKOFF", "1");
  g.StealCalled = true;
  g.RunnerGoing[1] = 1;
  g.driver.InningLabel = "5th";
  Player(2, 1).HoldRunnersRating = 10;
  script.Int(3, 3).Int(3, 3).Int(100, 100).Int(1, 100).Int(100, 100).Calm(60);
  ResolvePitcherPickoff(p);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(Runner(1), 0);
  EXPECT_EQ(Extras(7).CaughtStealing, 1);
  EXPECT_EQ(Player(1, 7).CaughtStealingSecond, 1);
  EXPECT_EQ(Player(2, 1).PitcherCaughtStealing[kGameKind - 1], 1);
  EXPECT_EQ(Player(2, 2).CatcherCaughtStealing[kGameKind - 1], 1);
  EXPECT_EQ(Pitching(2, 1, kGameKind).Pickoffs, 1);
  EXPECT_EQ(g.ScoringSummaryText.rfind("Garrick picked off 1st(caught stealing), 1 out", 0), 0u) << g.ScoringSummaryText;
  // Caught leaning (the runner was going): the rundown to the shortstop.
  EXPECT_EQ(Cell(), "CS136 ");
  EXPECT_EQ(HomeFielding(3).Assists, 1);
  EXPECT_EQ(HomeFielding(1).Assists, 1);
  EXPECT_EQ(HomeFielding(6).Putouts, 1);
  EXPECT_EQ(HomePitcherOuts(), 1);
  ASSERT_EQ(g.BoxNotes.CaughtStealingNotes[1].size(), 1u);
  EXPECT_EQ(g.BoxNotes.CaughtStealingNotes[1][0], "Garrick(1) picked off by Mercer(1) in the 5th Inn");
}

}  // namespace
}  // namespace bb::test
