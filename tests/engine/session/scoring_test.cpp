/*
 * Checks what happens when a runner crosses the plate: the score, player totals, earned runs,
 * RBIs, pitching decisions, summary notes and the end of the game. A test sets the batter and
 * runners, calls NewPlay, moves runners with AdvanceRunnerOneBase and posts runs with ScoreRunner,
 * which works from the shared game state. Slot 0 is the batter, 1 to 3 the bases and 4 the plate;
 * runners who have scored go on to a past-the-plate list that TakeBackUnearnedRuns reads later.
 * Side 1 is the visitors and side 2 the home team, and many arrays leave element 0 unused.
 */
#include "engine/session/scoring/scoring.h"

#include <gtest/gtest.h>

#include "engine/session/scoring/highlights.h"
#include "program/random_draws.h"
#include "engine/game_fixture.h"
#include "records/player/player_satellites.h"
#include "program/rules_state.h"

namespace bb {
namespace {

using test::GameFixture;

// The home pitcher (roster index 1 of side 2) is "Mercer"; visitors 2 and 4 are
// "Barlow" and "Dalton".
TEST(ScoreRunner, RunOnASingleCountsEverywhere) {
  GameFixture f;
  f.Bat(1, 4);
  f.PutRunner(3, 2);
  f.NewPlay("S");
  f.g.ScoringSummaryText = "Dalton singled";
  // Moving the runner from third only places him in slot 4. Nothing is counted until ScoreRunner
  // is called for that slot, which then empties it.
  AdvanceRunnerOneBase(f.p, 3);
  EXPECT_EQ(f.g.Runners.slot[3].RunnerOnBase, 0);
  EXPECT_EQ(f.g.Runners.slot[4].RunnerOnBase, 2);
  ScoreRunner(f.p, 4);

  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.g.InningRuns[1][1], 1);
  EXPECT_EQ(f.g.Runners.slot[4].RunnerOnBase, 0);
  // Both kinds are credited by one call, while the kRealKind totals must stay untouched. Kinds are
  // numbered from 1, hence the kind - 1 in the array indexes.
  for (int kind : {kReplayKind, kGameKind}) {
    EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kind - 1].BatterRuns, 1) << kind;
    EXPECT_EQ(f.Pitching(2, 1, kind).PitcherRunsAllowed, 1) << kind;
    EXPECT_EQ(f.Pitching(2, 1, kind).EarnedRuns, 1) << kind;
    EXPECT_EQ(f.BattingLine(1, 4, 2, kind).RunsBattedIn, 1) << kind;
    EXPECT_EQ(BlockLine(f.Player(2, 1).SplitPitchingLines, 2, kind).RunsBattedIn, 1) << kind;
  }
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kRealKind - 1].BatterRuns, 0);
  // Each player's line against a team is indexed by the opponent: the runner and batter on side 1
  // use team 2's slot, the pitcher on side 2 uses team 1's.
  EXPECT_EQ(f.VsTeam(1, 2).VsTeamRuns[static_cast<std::size_t>(VsTeamSlot(2))], 1);
  EXPECT_EQ(f.VsTeam(2, 1).VsTeamRunsAllowed[static_cast<std::size_t>(VsTeamSlot(1))], 1);
  EXPECT_EQ(f.VsTeam(1, 4).VsTeamRbi[static_cast<std::size_t>(VsTeamSlot(2))], 1);
  EXPECT_EQ(f.g.ScoredInInning.At(1, 1, 2), 1);
  EXPECT_EQ(f.g.RbiInInning.At(1, 1, 4), 1);

  EXPECT_EQ(f.g.ScoringSummaryText, "Dalton singled, Barlow scored");
  EXPECT_EQ(CurrentPlayLogEntry(f.g).LogText, "Dalton singled, Barlow scored");
  ASSERT_EQ(f.g.GameNoteCount, 1);
  const GameNote& note = f.g.GameNotes[1];
  // The note leaves out the batter's name, which the summary text does include; GameNotePlayer
  // holds his roster index instead.
  EXPECT_EQ(note.GameNoteText, "singled scoring Barlow");
  EXPECT_EQ(note.GameNoteKind, 2);
  EXPECT_EQ(note.GameNotePlayer, 4);
  EXPECT_EQ(note.GameNoteScore[1], 1);
  EXPECT_EQ(note.GameNoteScore[2], 0);

  EXPECT_EQ(f.g.LeadingSide, 1);
  EXPECT_EQ(f.g.TrailingSide, 2);
  // Both pitchers of record are 1 because each is a roster index within its own side: the winner
  // belongs to the leading side, the loser to the trailing one.
  EXPECT_EQ(f.g.WinningPitcher, 1);
  EXPECT_EQ(f.g.LosingPitcher, 1);
  EXPECT_EQ(f.g.GameWinningRbiBatter, 4);
  EXPECT_EQ(f.g.GameWinningRbiSide, 1);
  EXPECT_EQ(f.g.PaRunnersScored, 1);
}

// Putting the same runner back on the plate within a play must not count him again. A different
// runner in the same slot does score, as the tests with several runs on a play show.
TEST(ScoreRunner, ARunnerIsPostedOnceAPlay) {
  GameFixture f;
  f.Bat(1, 4);
  f.PutRunner(4, 2);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  f.PutRunner(4, 2);
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kGameKind - 1].BatterRuns, 1);
}

// A slot holding runner 0 is empty, and scoring it must leave both the score and the notes alone.
// That lets callers loop over the bases without checking which are occupied. Slot 7, beyond the
// plate, behaves the same way.
TEST(ScoreRunner, AnEmptySlotPostsNoRun) {
  GameFixture f;
  f.Bat(1, 4);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  ScoreRunner(f.p, 7);
  EXPECT_EQ(f.g.RunsBySide[1], 0);
  EXPECT_EQ(f.g.GameNoteCount, 0);
}

// The texts are the single note's wording after the first, second and third run of the play.
struct SummaryCase {
  const char* firstRunner;
  const char* texts[3];
};

TEST(ScoreRunner, ThreeRunsOnOneSingleNumberTheRuns) {
  const SummaryCase cases[] = {
      {"Barlow", {"singled scoring Barlow", "singled scoring 2", "singled scoring 3"}},
      {"Whittingham", {"singled scoring 1", "singled scoring 2", "singled scoring 3"}},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.Player(1, 2).LastName = c.firstRunner;
    f.Bat(1, 4);
    f.PutRunner(3, 2);
    f.PutRunner(2, 3);
    f.PutRunner(1, 5);
    f.NewPlay("S");
    for (int k = 0; k < 3; ++k) {
      // The lead runner moves first so that each base is vacated before the runner behind arrives;
      // counting upward would push a runner onto one still there.
      for (int b = 3; b >= 1; --b) AdvanceRunnerOneBase(f.p, b);
      ScoreRunner(f.p, 4);
      // The later runs rewrite note 1 instead of adding notes. "singled scoring Barlow" is 22
      // characters and fits, while "singled scoring Whittingham" is 27 and falls back to the
      // number, as do the second and third runs whatever the name.
      EXPECT_EQ(f.g.GameNotes[1].GameNoteText, c.texts[k]) << c.firstRunner << " run " << k + 1;
    }
    EXPECT_EQ(f.g.GameNoteCount, 1);
    EXPECT_EQ(f.g.RunsBySide[1], 3);
    EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).RunsBattedIn, 3);
  }
}

TEST(ScoreRunner, ErrorsAreNamedInTheSummary) {
  GameFixture f;
  f.Bat(1, 4);
  f.PutRunner(4, 3);
  f.NewPlay("S");
  // The play's run number is the side's score less its score at the start of the play: 1 - (-1) =
  // 2. That reaches the wording for a second run without having to score a first.
  f.g.RunsAtPlayStart[1] = -1;  // this run is the second of the play
  f.g.play.ErrorPositionsText = "6";
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.GameNotes[1].GameNoteText, "singled scoring 2, E6");
}

// Each result's wording: the runner is named only when his is the play's one run,
// and a long form past 24 characters gives way to the run's number.
TEST(ScoreRunner, EachResultTellsItsOwnSummary) {
  struct Case {
    const char* result;
    const char* runnerName;
    int runsBefore;  // runs the side had already scored on this play
    bool stealCalled;
    const char* text;
  };
  // The length limit shows in the pairs: "singled scoring Robinson" is exactly 24 characters and
  // stays, one letter more gives the number. "hit a liner scoring Ott" is 23, but with Barlow it
  // would be 26. Spacing is compared exactly.
  const Case cases[] = {
      {"T", "Barlow", 0, false, "tripled scoring Barlow"},
      {"S", "Robinson", 0, false, "singled scoring Robinson"},
      {"S", "Robinsons", 0, false, "singled scoring 1"},
      {"D", "Whittingham", 0, false, "doubled  scoring 1"},
      {"D", "Barlow", 1, false, "doubled scoring 2"},
      {"BANGS", "Barlow", 0, false, "singled scoring Barlow"},
      {"FO", "Barlow", 0, false, "hit a fly ball scoring 1"},
      {"LO", "Barlow", 0, false, "hit a liner scoring 1"},
      {"LO", "Ott", 0, false, "hit a liner scoring Ott"},
      {"GBE", "Barlow", 2, false, "hit a grounder scoring 3"},
      {"W", "Barlow", 0, false, "walked scoring Barlow"},
      {"W", "Barlow", 4, false, "walked "},
      {"HBP", "Barlow", 3, false, "HBP scoring 4"},
      {"GOODBUNT", "Barlow", 0, false, "bunted scoring Barlow"},
      {"K", "Barlow", 0, false, "struck out scoring Barlow"},
      {"K", "Barlow", 0, true, "scored on a stolen base"},
      {"KE", "Barlow", 0, false, "struck out on a WP scoring 1"},
      {"WP", "Barlow", 0, false, "scored on a WP by Mercer"},
      {"BK", "Barlow", 1, false, "scored on a balk by Mercer"},
      {"STEAL", "Barlow", 0, false, "scored on a stolen base"},
      {"CATCHERINT", "Barlow", 0, false, "scored on a catcher int"},
      {"FOUL", "Barlow", 0, false, ""},
  };
  for (const Case& c : cases) {
    GameFixture f;
    f.Player(1, 2).LastName = c.runnerName;
    f.Bat(1, 4);
    f.PutRunner(4, 2);
    f.NewPlay(c.result);
    if (c.stealCalled) f.g.StealCalled = true;
    // The side's score starts at 0, so a start value of -4 makes the coming run the fifth of the
    // play.
    f.g.RunsAtPlayStart[1] = -c.runsBefore;
    ScoreRunner(f.p, 4);
    // A note is made even for a result that has no wording, such as FOUL, whose text stays empty.
    ASSERT_EQ(f.g.GameNoteCount, 1) << c.result;
    EXPECT_EQ(f.g.GameNotes[1].GameNoteText, c.text) << c.result << " " << c.runnerName << " " << c.runsBefore;
  }
}

// bases lists the occupied bases as digits, and homeRunsSoFar is the total stored before the runs
// are posted. The text quotes that total as it stands, except for an inside-the-park home run,
// where 10 stored reads (11). The distance is quoted at 425 and 450 feet but left out at 380, for
// the grand slam and inside the park.
struct HomeRunCase {
  std::string bases;
  int distance;
  int homeRunsSoFar;
  int insidePark;
  std::string text;
};

TEST(ScoreRunner, HomeRunTexts) {
  const HomeRunCase cases[] = {
      {"123", 399, 30, 0, "hit a Grand Slam(30)"},     {"1", 425, 23, 0, "hit a 425 foot 2 run HR(23)"},
      {"", 450, 5, 0, "hit a 450 foot solo HR(5)"},    {"13", 380, 7, 0, "hit a 3 run HR(7)"},
      {"", 420, 10, 1, "inside the park solo HR(11)"},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.Bat(1, 4);
    BlockLine(f.Player(1, 4).SplitBattingLines, 1, kReplayKind).HomeRuns = static_cast<std::uint8_t>(c.homeRunsSoFar);
    int runner = 5;
    // Runners take roster indexes from 5 up, keeping clear of batter 4; the digit character less
    // '0' gives the base number.
    for (char b : c.bases) f.PutRunner(b - '0', runner++);
    f.PutRunner(0, 4);
    f.g.BasesOccupied = Bases::FromText(c.bases);
    f.NewPlay("HR");
    f.g.play.HomeRunDistance = c.distance;
    f.g.play.InsideParkHomeRun = c.insidePark;
    // The lead runner scores first and the batter, in slot 0, last, so the final text reflects the
    // whole play. Empty bases post nothing, which makes the total the number of runners plus one:
    // "13" gives 3.
    for (int b = 3; b >= 0; --b) ScoreRunner(f.p, b);
    EXPECT_EQ(f.g.RunsBySide[1], static_cast<int>(c.bases.size()) + 1) << c.text;
    EXPECT_EQ(f.g.GameNotes[1].GameNoteText, c.text);
    EXPECT_EQ(f.Extra(1, 4).InsideParkHomeRuns[0], c.insidePark) << c.text;
    EXPECT_EQ(f.Extra(1, 4).InsideParkHomeRuns[1], c.insidePark) << c.text;
  }
}

TEST(ScoreRunner, BasesLoadedWalkInTheNinthEndsTheGame) {
  GameFixture f;
  f.Bat(2, 5, 9);
  f.g.RunsBySide = {0, 3, 3};
  f.g.InningRuns[1][1] = 3;
  f.PutRunner(3, 2);
  f.PutRunner(2, 3);
  f.PutRunner(1, 4);
  f.NewPlay("W");
  // All three runners move up, but only the one from third is scored. The other two are left on
  // second and third, which sets up the check after the game has ended.
  for (int b = 3; b >= 1; --b) AdvanceRunnerOneBase(f.p, b);
  ScoreRunner(f.p, 4);

  EXPECT_EQ(f.p.session.GameOver, "Y");
  EXPECT_EQ(f.g.WinningRunNote, "0 out when winning run scored");
  EXPECT_EQ(f.g.play.WalkOffRunScored, 1);
  EXPECT_EQ(f.g.ZoomMode, 0);
  EXPECT_EQ(HighlightCount(f.p), 1);
  EXPECT_EQ(f.BattingLine(2, 5, 2, kGameKind).RunsBattedIn, 1);
  EXPECT_EQ(f.g.GameNotes[1].GameNoteText, "walked scoring Nolan");
  // Nothing more scores once the game is over.
  AdvanceRunnerOneBase(f.p, 3);
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.RunsBySide[2], 4);
}

TEST(ScoreRunner, AWalkOffHomeRunEndsOnlyWithTheBattersRun) {
  GameFixture f;
  f.Bat(2, 3, 9);
  f.g.RunsBySide = {0, 2, 2};
  f.PutRunner(1, 2);
  f.PutRunner(0, 3);
  f.NewPlay("HR");
  // This run already puts the home side ahead 3 to 2 in the ninth. On a home run the game must
  // stay open until the batter is in, otherwise his run and second RBI would be lost.
  ScoreRunner(f.p, 1);
  EXPECT_EQ(f.p.session.GameOver, "N");
  EXPECT_EQ(HighlightCount(f.p), 0);
  ScoreRunner(f.p, 0);
  EXPECT_EQ(f.p.session.GameOver, "Y");
  EXPECT_EQ(f.g.RunsBySide[2], 4);
  // The highlight is saved with the end of the game, so one play gives one highlight although two
  // runs scored on it.
  EXPECT_EQ(HighlightCount(f.p), 1);
  EXPECT_EQ(f.BattingLine(2, 3, 2, kReplayKind).RunsBattedIn, 2);
}

// The run makes it 2 to 5, so the visitors are still behind with three out in the ninth and the
// game ends here. As this is no winning run, no highlight is saved.
TEST(ScoreRunner, VisitorsScoringAfterTheThirdOutBehindEndTheGame) {
  GameFixture f;
  f.Bat(1, 4, 9);
  f.g.RunsBySide = {0, 1, 5};
  f.g.Outs = 3;
  f.PutRunner(4, 2);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.p.session.GameOver, "Y");
  EXPECT_EQ(HighlightCount(f.p), 0);
}

TEST(ScoreRunner, AfterTheErrorAdjustedThirdOutRunsAreUnearned) {
  GameFixture f;
  f.Bat(1, 4, 3);
  f.g.Outs = 2;
  // Only two are really out, but counting the out lost to the error there would be three. From
  // then on a run is charged to the pitcher without being earned.
  f.g.ErrorAdjustedOuts = 3;
  f.g.InningErrors[2][3] = 1;
  f.PutRunner(3, 2);
  f.PutRunner(2, 3, true, 0);
  f.NewPlay("S");
  AdvanceRunnerOneBase(f.p, 3);
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).PitcherRunsAllowed, 1);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, 0);
  // The runner who stays on second has also lost his earned-run pitcher, so his run will be
  // unearned if he scores later.
  EXPECT_EQ(f.g.Runners.slot[2].RunnerEarnedPitcher, 0);
}

TEST(ScoreRunner, AWalkOffOnARunnerWhoReachedOnAnErrorEndsUnearned) {
  GameFixture f;
  f.Bat(2, 5, 9);
  f.g.RunsBySide = {0, 1, 1};
  // Errors are stored under the fielding side, here the visitors in the ninth.
  f.g.InningErrors[1][9] = 1;
  // The last argument is the number of bases the runner owes to misplays. The run is posted as
  // usual, and because the game ends on it the unearned runs are settled at once: his entry past
  // the plate is marked as taken back and the earned run is gone for both kinds.
  f.PutRunner(3, 2, true, 1);
  f.NewPlay("S");
  AdvanceRunnerOneBase(f.p, 3);
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.p.session.GameOver, "Y");
  EXPECT_EQ(f.Pitching(1, 1, kGameKind).PitcherRunsAllowed, 1);
  EXPECT_EQ(f.Pitching(1, 1, kGameKind).EarnedRuns, 0);
  EXPECT_EQ(f.Pitching(1, 1, kReplayKind).EarnedRuns, 0);
  ASSERT_EQ(f.g.Runners.RunnersPastPlate.size(), 1u);
  EXPECT_EQ(f.g.Runners.RunnersPastPlate.front().TakenBackUnearned, 1);
}

TEST(ScoreRunner, TheExtraInningRunnerScoresUnearnedEvenOnATriple) {
  // The rule decides, not the hit: with it on the run is charged but unearned, with it off the
  // same run is earned. The runner needs two advances to reach the plate from second.
  for (int rule : {1, 0}) {
    GameFixture f;
    f.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] =
        static_cast<std::uint8_t>(rule);
    f.Bat(1, 4, 10);
    f.PutRunner(2, 3, false);  // placed on second: a pitcher of record, no earned-run pitcher
    f.NewPlay("T");
    AdvanceRunnerOneBase(f.p, 2);
    AdvanceRunnerOneBase(f.p, 3);
    ScoreRunner(f.p, 4);
    EXPECT_EQ(f.Pitching(2, 1, kGameKind).PitcherRunsAllowed, 1) << rule;
    EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, rule == 1 ? 0 : 1) << rule;
  }
}

// The visitors bat in the fifth with `runs` in and an error behind the home
// pitcher, who has `today` earned runs in this game and `replay` in the Replay.
void InningWithAnError(GameFixture& f, int runs, int today, int replay) {
  f.Bat(1, 4, 5);
  f.g.InningRuns[1][5] = runs;
  // The error is stored under side 2 because the home team is fielding, while the runs on the line
  // above belong to side 1.
  f.g.InningErrors[2][5] = 1;
  f.Player(2, 1).PitchingTotals[kGameKind - 1].EarnedRuns = static_cast<std::int16_t>(today);
  f.Player(2, 1).PitchingTotals[kReplayKind - 1].EarnedRuns = static_cast<std::int16_t>(replay);
}

TEST(TakeBackUnearnedRuns, NeverTakesARunBackTwice) {
  GameFixture f;
  InningWithAnError(f, 2, 3, 10);
  // The first value is the runner, then his pitcher of record, his earned-run pitcher, the bases
  // gained on misplays, and last the mark that the run was taken back. A zero earned-run pitcher
  // means the run was never counted as earned.
  RunnerValues through{2, 1, 1, 1, 1, 0};   // scored through one misplayed base
  RunnerValues clean{3, 1, 1, 0, 1, 0};     // no misplay: his run stays earned
  RunnerValues unearned{5, 1, 0, 2, 1, 0};  // already unearned
  f.g.Runners.EnterPastPlate(through);
  f.g.Runners.EnterPastPlate(clean);
  f.g.Runners.EnterPastPlate(unearned);
  TakeBackUnearnedRuns(f.p);
  // The second call must find the first runner's mark and change nothing. Of the three only he
  // qualifies, so the totals drop once: 3 to 2 for the game and 10 to 9 for the Replay.
  TakeBackUnearnedRuns(f.p);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, 2);
  EXPECT_EQ(f.Pitching(2, 1, kReplayKind).EarnedRuns, 9);
}

TEST(TakeBackUnearnedRuns, NeedsAMisplayInTheInning) {
  GameFixture f;
  f.Bat(1, 4, 5);
  f.g.InningRuns[1][5] = 1;
  f.Player(2, 1).PitchingTotals[kGameKind - 1].EarnedRuns = 1;
  f.g.Runners.EnterPastPlate(RunnerValues{2, 1, 1, 1, 1, 0});
  // The runner's own misplayed base isn't enough: with no error or passed ball recorded for the
  // inning, the run stays earned.
  TakeBackUnearnedRuns(f.p);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, 1);
  // A passed ball alone opens the inning to the check, and the same runner's run is now taken
  // back.
  f.g.InningPassedBalls[2][5] = 1;
  TakeBackUnearnedRuns(f.p);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, 0);
}

// A run that came through misplays stays earned when the plays after it would have
// carried the runner home without them: the bases they carried him past the plate
// against the bases the misplays gave him.
TEST(TakeBackUnearnedRuns, ARunIsUnearnedOnlyWhileTheLaterPlaysFallShortOfTheMisplays) {
  struct Case {
    int misplays, carried;
    bool takenBack;
  };
  // A run is taken back only if carried is less than misplays. With three misplayed bases, two
  // carried fall short and the run is unearned; at equality, as in 2 and 2, it stays earned.
  const Case cases[] = {{1, 0, true}, {1, 1, false}, {2, 1, true}, {2, 2, false}, {3, 5, false}, {3, 2, true}};
  for (const Case& c : cases) {
    GameFixture f;
    InningWithAnError(f, 1, 1, 1);
    f.g.Runners.EnterPastPlate(RunnerValues{2, 1, 1, c.misplays, 1, 0});
    // Set by hand here in place of the later plays that would have carried him on.
    f.g.Runners.RunnersPastPlate.front().BasesPastPlate = c.carried;
    TakeBackUnearnedRuns(f.p);
    const std::string what = std::to_string(c.misplays) + " misplayed, " + std::to_string(c.carried) + " carried";
    EXPECT_EQ(f.Pitching(2, 1, kGameKind).EarnedRuns, c.takenBack ? 0 : 1) << what;
    EXPECT_EQ(f.Pitching(2, 1, kReplayKind).EarnedRuns, c.takenBack ? 0 : 1) << what;
    EXPECT_EQ(f.g.Runners.RunnersPastPlate.front().TakenBackUnearned, c.takenBack ? 1 : 0) << what;
  }
}

struct RbiCase {
  const char* result;
  int outs;
  const char* tweak;
  int rbi;
};

// A runner on third scores; the tweak sets the play's flags.
TEST(ScoreRunner, RunsBattedInRules) {
  // Some results depend on the out count or a flag: FOE gives an RBI with none out but not with
  // two out, or once the error-adjusted outs reach three. A fielding error costs the batter his
  // RBI on a grounder or liner but not on a double.
  const RbiCase cases[] = {
      {"S", 0, "", 1},
      {"W", 0, "", 1},
      {"KE", 0, "", 0},
      {"WP", 0, "", 0},
      {"PB", 0, "", 0},
      {"BK", 0, "", 0},
      {"FOE", 0, "", 1},
      {"FOE", 2, "", 0},
      {"FOE", 0, "adjusted", 0},
      {"S", 0, "steal", 0},
      {"S", 0, "denied", 0},
      {"GB", 0, "doubleplay", 0},
      {"GB", 0, "doubleplay granted", 1},
      {"GB", 2, "error", 0},
      {"GB", 0, "force", 1},
      {"FO", 0, "", 1},
      {"LO", 0, "error", 0},
      {"D", 0, "error", 1},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.Bat(1, 4);
    f.g.Outs = c.outs;
    f.PutRunner(3, 2);
    f.NewPlay(c.result);
    std::string t = c.tweak;
    if (t == "adjusted") f.g.ErrorAdjustedOuts = 3;
    if (t == "steal") f.g.StealCalled = true;
    if (t == "denied") f.g.play.RbiDenied = 1;
    // A substring search, so "doubleplay granted" sets both this flag and RbiGranted, and the
    // grant outweighs the double play.
    if (t.find("doubleplay") != std::string::npos) f.g.play.DoublePlayAttempt = "Y";
    if (t.find("granted") != std::string::npos) f.g.play.RbiGranted = 1;
    if (t == "error") f.g.play.FieldingErrorFlag = "Y";
    if (t == "force") f.g.play.ForceRbiCredit = 1;
    AdvanceRunnerOneBase(f.p, 3);
    ScoreRunner(f.p, 4);
    EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).RunsBattedIn, c.rbi) << c.result << " " << c.outs << " " << t;
    // The per-inning table has to agree with the batter's line; an RBI refused in one must not
    // appear in the other.
    EXPECT_EQ(f.g.RbiInInning.At(1, 1, 4), c.rbi) << c.result << " " << t;
  }
}

// A draw of -1 means none is queued. The other values replace the next random number, so the
// outcome of a chance-based case is fixed.
struct GroundErrorCase {
  const char* infield;
  const char* hardness;
  int sentHome;
  double draw;  // the uniform behind the hardness draw, when there is one
  int rbi;
};

TEST(ScoreRunner, MisplayedGrounderRbiFollowsTheInfieldDepth) {
  // For a soft grounder at normal depth RandomInt(6) decides: 0.5 gives 4 and an RBI, 0.0 gives 1
  // and none. Fielder 6 is the shortstop, so CORNERS follows the normal rule for him, while
  // HALFWAY gives no RBI even on a medium grounder.
  const GroundErrorCase cases[] = {
      {"IN", "L", 0, -1, 0},   // infield in: no RBI
      {"IN", "L", 1, -1, 0},   // sent home, but hit hard into a drawn-in infield
      {"IN", "S", 1, 0.9, 1},  // soft and the draw spares it
      {"IN", "S", 1, 0.1, 0},     {"NORMAL", "L", 0, -1, 0},   {"NORMAL", "M", 0, 0.9, 1},
      {"NORMAL", "M", 0, 0.1, 0}, {"NORMAL", "S", 0, 0.5, 1},   // RandomInt(6) = 4
      {"NORMAL", "S", 0, 0.0, 0},                               // RandomInt(6) = 1
      {"HALFWAY", "M", 0, -1, 0}, {"CORNERS", "S", 0, 0.5, 1},  // the shortstop is not a corner: normal depth
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.Bat(1, 4);
    f.PutRunner(3, 2);
    f.NewPlay("GBE");
    f.g.InfieldDefense = c.infield;
    f.g.BallHardness = c.hardness;
    f.g.play.FielderPosition = 6;
    f.g.play.RunnerSentHome = c.sentHome;
    if (c.draw >= 0) f.p.rng.Queue(c.draw);
    AdvanceRunnerOneBase(f.p, 3);
    ScoreRunner(f.p, 4);
    EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).RunsBattedIn, c.rbi) << c.infield << " " << c.hardness;
    // A queued draw left over would mean the rule decided without consulting chance where it
    // should have.
    EXPECT_EQ(f.p.rng.QueuedCount(), 0u) << c.infield << " " << c.hardness;
  }
}

TEST(ScoreRunner, LeadChangesFixThePitchersOfRecordAndBlownSaves) {
  GameFixture f;
  // Visitors go ahead in the second.
  f.Bat(1, 4, 2);
  f.PutRunner(4, 2);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.WinningPitcher, 1);
  EXPECT_EQ(f.g.LosingPitcher, 1);

  // The visitors' closer (roster 10) is in line for a save in the eighth; the
  // home side ties the game: a blown save, and every decision is open again.
  f.g.PlayerAtPosition[1][1] = 10;
  f.g.PitchersUsedList[1][2] = 10;
  f.g.PitchersUsedCount[1] = 2;
  // SavePitcher is what marks a save as at stake. PlayerAtPosition and the list of pitchers used
  // are set with it, so that the new pitcher is on the mound and in the record of the game.
  f.g.SavePitcher = 10;
  f.Player(2, 1).PitchingTotals[kGameKind - 1].Holds = 1;
  f.Bat(2, 6, 8);
  f.PutRunner(4, 3);
  f.NewPlay("D");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.LeadingSide, 0);
  EXPECT_EQ(f.g.WinningPitcher, 0);
  EXPECT_EQ(f.g.LosingPitcher, 0);
  EXPECT_EQ(f.g.SavePitcher, 0);
  EXPECT_EQ(f.g.GameWinningRbiBatter, 0);
  EXPECT_EQ(f.Pitching(1, 10, kReplayKind).SaveOpportunities, 1);
  EXPECT_EQ(f.Pitching(1, 10, kGameKind).SaveOpportunities, 1);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).Holds, 0);
  // The visitors' run took note 1, so this play writes note 2. Kind 1 goes with a run that ties
  // the game, kind 2 with one that takes the lead.
  EXPECT_EQ(f.g.GameNotes[2].GameNoteKind, 1);

  // The home side goes ahead on the same play: the win to its pitcher, the loss to
  // the closer charged with the runner.
  f.PutRunner(4, 5);
  f.g.Runners.slot[4].RunnerPitcherOfRecord = 10;
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.g.LeadingSide, 2);
  EXPECT_EQ(f.g.WinningPitcher, 1);
  EXPECT_EQ(f.g.LosingPitcher, 10);
  EXPECT_EQ(f.g.GameWinningRbiBatter, 6);
  // It is still the same play, so note 2 is changed from kind 1 to kind 2 and no third note is
  // needed.
  EXPECT_EQ(f.g.GameNotes[2].GameNoteKind, 2);
}

TEST(ScoreRunner, ATiedGameCountsOneBlownSave) {
  GameFixture f;
  f.g.RunsBySide = {0, 2, 1};
  // The score is set directly, so the leading and trailing sides must be set to match it;
  // ScoreRunner changes them only as runs come in.
  f.g.LeadingSide = 1;
  f.g.TrailingSide = 2;
  f.g.SavePitcher = 9;
  f.Bat(2, 4, 9);
  f.PutRunner(4, 2);
  f.NewPlay("T");
  // Besides counting the lost chance, the tie clears SavePitcher. That is why the run that wins
  // the game finds no save left to blow and the count stays at 1.
  ScoreRunner(f.p, 4);  // ties: blown save for visitor 9
  f.PutRunner(4, 3);
  ScoreRunner(f.p, 4);  // home ahead, game over
  EXPECT_EQ(f.Pitching(1, 9, kReplayKind).SaveOpportunities, 1);
  EXPECT_EQ(f.g.SavePitcher, 0);
  EXPECT_EQ(f.p.session.GameOver, "Y");
}

TEST(ScoreRunner, FullCountersSaturateAndTheGameGoesOn) {
  GameFixture f;
  f.Bat(1, 4);
  // A full one-byte counter has to stay at 255, since adding 1 would wrap it to 0.
  f.Player(1, 2).BattingExtrasByKind[kReplayKind - 1].BatterRuns = 255;
  f.VsTeam(1, 2).VsTeamRuns[static_cast<std::size_t>(VsTeamSlot(2))] = 255;
  f.Player(2, 1).PitchingTotals[kReplayKind - 1].PitcherRunsAllowed = 2000;
  f.Player(1, 4).RispRbi = 255;
  // Without this flag the RBI would not go to RispRbi. That counter has a lower limit: it starts
  // at 255 and ends at 251, so a value above the limit is brought down to it.
  f.g.RispFlag = 1;
  f.PutRunner(4, 2);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kReplayKind - 1].BatterRuns, 255);
  EXPECT_EQ(f.VsTeam(1, 2).VsTeamRuns[static_cast<std::size_t>(VsTeamSlot(2))], 255);
  EXPECT_EQ(f.Pitching(2, 1, kReplayKind).PitcherRunsAllowed, 2000);
  EXPECT_EQ(f.Player(1, 4).RispRbi, 251);
  // Full totals must not stop the run itself from counting or the game from going on.
  EXPECT_EQ(f.g.RunsBySide[1], 1);
  EXPECT_EQ(f.p.session.GameInProgress, "Y");
}

TEST(ScoreRunner, PlayoffGamesCreditThePlayoffRecordOnly) {
  GameFixture f;
  // With the flag set, runs and RBIs go to the separate playoff record and the ordinary game
  // totals stay at zero. The per-inning tables belong to the game in progress and are filled
  // either way.
  f.g.PlayoffGameFlag = "Y";
  f.Bat(1, 4);
  f.PutRunner(4, 2);
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.Playoff(1, 2).PlayoffBattingExtras.BatterRuns, 1);
  EXPECT_EQ(f.Playoff(2, 1).PlayoffPitchingTotals.PitcherRunsAllowed, 1);
  EXPECT_EQ(f.Playoff(2, 1).PlayoffPitchingTotals.EarnedRuns, 1);
  EXPECT_EQ(f.Playoff(1, 4).PlayoffBattingLines[1].RunsBattedIn, 1);
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kGameKind - 1].BatterRuns, 0);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).RunsBattedIn, 0);
  EXPECT_EQ(f.g.RbiInInning.At(1, 1, 4), 1);
  EXPECT_EQ(f.g.ScoredInInning.At(1, 1, 2), 1);
}

TEST(ScoreRunner, ARelieverIsChargedWithInheritedRunnersWhoScore) {
  GameFixture f;
  f.Bat(1, 4, 6);
  f.PutRunner(4, 2);  // charged to the starter, roster 1
  // The pitcher changes after the runner is on base, so the run follows the pitcher of record kept
  // with the runner and not the man now on the mound. The reliever is charged no run, but it
  // counts among his inherited runners and in PitcherRunsThisInning.
  f.g.PlayerAtPosition[2][1] = 11;
  f.g.PitcherIndex = 11;
  f.g.EnteredInRelief[2][11] = 1;
  f.NewPlay("S");
  ScoreRunner(f.p, 4);
  EXPECT_EQ(f.Pitching(2, 1, kGameKind).PitcherRunsAllowed, 1);
  EXPECT_EQ(f.Pitching(2, 11, kGameKind).PitcherRunsAllowed, 0);
  EXPECT_EQ(f.Extra(2, 11).InheritedRunnersScored[0], 1);
  EXPECT_EQ(f.Extra(2, 11).InheritedRunnersScored[1], 1);
  EXPECT_EQ(f.g.PitcherRunsThisInning[11], 1);
}

TEST(RunnerSlots, RunnersPastThePlateKeepTheirOrder) {
  RunnerSlots s;
  // Two more than fit are entered, so runners 1 and 2 are pushed out and 3 is the oldest left. New
  // entries go to the front, at slot 5, and shift the others back.
  for (int r = 1; r <= kMaxPastPlate + 2; ++r) s.EnterPastPlate(RunnerValues{r, 0, 0, 1, 1, 0});
  ASSERT_EQ(s.RunnersPastPlate.size(), static_cast<std::size_t>(kMaxPastPlate));
  EXPECT_EQ(s.At(5).RunnerOnBase, kMaxPastPlate + 2);  // the newest at slot 5
  EXPECT_EQ(s.At(kLastRunnerSlot).RunnerOnBase, 3);    // the two oldest dropped out
  // A slot past the last one reads as an empty runner instead of failing.
  EXPECT_EQ(s.At(31).RunnerOnBase, 0);
  s.Clear();
  EXPECT_TRUE(s.RunnersPastPlate.empty());
}

TEST(AdvanceRunnerOneBase, AnOutfieldersPlayCountsTheExtraBase) {
  GameFixture f;
  f.Bat(1, 4);
  f.PutRunner(1, 2);
  f.NewPlay("S");
  // The continued single and a fielder at position 8 together make this an outfielder's play; the
  // extra base is then counted in the fielding side's OutfieldArmPlays.
  f.g.play.ResolvingContinuation = "S-CONTINUE";
  f.g.play.FielderPosition = 8;
  AdvanceRunnerOneBase(f.p, 1);
  EXPECT_EQ(f.g.Runners.slot[2].RunnerOnBase, 2);
  // The pitcher of record travels with the runner from slot to slot, since a later run is charged
  // through it.
  EXPECT_EQ(f.g.Runners.slot[2].RunnerPitcherOfRecord, 1);
  EXPECT_EQ(f.Extra(2, 8).OutfieldArmPlays[1], 1);
  EXPECT_EQ(f.Extra(2, 8).OutfieldArmPlays[4], 1);
  // Clearing resets every value of the slot, not just the runner's number, so no pitcher or
  // misplay count passes to the next man there.
  ClearRunnerSlot(f.p, 2);
  EXPECT_EQ(f.g.Runners.slot[2], RunnerValues{});
}

}  // namespace
}  // namespace bb
