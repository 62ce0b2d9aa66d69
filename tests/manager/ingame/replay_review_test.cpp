// The replay review: which calls go to review and who reviews them, the challenges
// a side spends, and each reviewable call overturned against the same play called
// the other way.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/play_state_reset.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/steal_steps.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "manager/computer_manager.h"
#include "manager/in_game_decisions.h"
#include "manager/replay_review.h"
#include "program/rules_state.h"
#include "relief_test_tools.h"
#include "store/league/league_rules.h"
#include "records/player/player_satellites.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using test::kVisitors;

// A call decided by chance is repeated this many times. Sometimes then means 1 to 299 hits, so the
// count must stay large enough for a rare outcome to turn up at least once and for a likely one to
// fail at least once.
constexpr int kTries = 300;

LeagueRulesRecord& Rules(Program& p) { return p.rules->LeagueRules; }

// The fourth inning, visitors at bat against the home starter, reviews allowed with
// one challenge a side and neither crew-chief nor booth reviews; a close call on a
// base play that the visitors (human) would challenge.
void ReviewSituation(Program& p) {
  // This has to run first, because the lines below read the pitcher, the batting order and the
  // player names out of the game it builds.
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  Rules(p).AllowReplayReviews = 1;
  Rules(p).ManagerReviewsList = 1;
  Rules(p).CrewChiefReviews = 0;
  Rules(p).BoothReviewsFromInning = 0;
  Rules(p).HrReviewsOnly = 0;
  // Inning 4 of 9 keeps the late-inning rules out of the way. Cases about the ninth, the tenth or
  // the booth inning override it or move the rule to meet it.
  g.Inning = 4;
  g.RegulationInnings = 9;
  // Arrays by side are indexed with kVisitors (1) and kHome (2), so entry 0 is padding. {0, 0, 1}
  // further down therefore means that the visitors have none left and the home side has one.
  g.ManagerChallengesLeft = {0, 1, 1};
  g.PitcherIndex = test::HomePitcher(p);
  g.CurrentBattingPlace[kVisitors] = 4;
  g.BatterIndex = test::CurrentVisitorBatter(p);
  // Both display names are looked up by index, so the indexes must be set before them. The tests
  // later compare play lines that begin with BatterName.
  g.BatterName = PlayerDisplayName(p, kVisitors, g.BatterIndex);
  g.PitcherName = PlayerDisplayName(p, kHome, g.PitcherIndex);
  // Both splits are fixed at 2 because the tests read block 2 of the split batting and pitching
  // lines directly. Another value here would send the credits to blocks they don't look at.
  g.BatterSplit = g.PitcherSplit = 2;
  g.PlayResult = "S";
  g.ReversalChance = 60;
  // Only the visitors' manager kind is set here, since they are the challenging side. A case that
  // makes the home side challenge has to set that side's kind itself.
  g.SideManagerKind[kVisitors] = "H";
  g.play.ReviewablePlayCode = "BASEPLAY-OUT-1";
  g.play.ChallengingSide = kVisitors;
}

// ---- Which calls go to review.

enum class How { Never, Sometimes, Always };

// One row of the table. The umpire columns default to Never, so a row that gives only `offered`
// also asserts that neither the crew chief nor the booth took the call.
struct ReviewCase {
  const char* name;
  // Runs after ReviewSituation, so it needs to change only what its case is about.
  std::function<void(Program&)> setup;
  How offered;
  How crewChief = How::Never;
  How booth = How::Never;
};

// Turns a count out of kTries into a pass or a failure. Always demands 300 of 300, so a single
// miss fails it, while Sometimes rejects both 0 and 300.
void Expect(How how, int count, const std::string& what) {
  switch (how) {
    case How::Never: EXPECT_EQ(count, 0) << what; break;
    case How::Sometimes: EXPECT_GT(count, 0) << what; EXPECT_LT(count, kTries) << what; break;
    case How::Always: EXPECT_EQ(count, kTries) << what; break;
  }
}

void Computer(Program& p) { p.game->SideManagerKind[kVisitors] = "C"; }

// Neighbouring rows pin the limits. In inning 4 a booth rule from inning 4 applies and one from
// inning 5 does not, so the limit includes its own inning. A computer side at chance 99 challenges
// every time, at chance 2 only now and then.
const ReviewCase kReviewCases[] = {
    {"a human side with a challenge left", [](Program&) {}, How::Always},
    {"reviews not allowed", [](Program& p) { Rules(p).AllowReplayReviews = 0; }, How::Never},
    {"no challenges in the rules and no umpire reviews", [](Program& p) { p.game->ManagerChallengesLeft = {0, 0, 0}; }, How::Never},
    {"the ninth inning", [](Program& p) { p.game->Inning = 9; }, How::Never},
    {"the tenth with the home side batting",
     [](Program& p) {
       // Batting side, fielding side, challenging side and manager kind move together. The home
       // side is human and still has its challenge, so neither a computer's choice nor a spent
       // challenge can explain the Never.
       GameState& g = *p.game;
       g.Inning = 10;
       g.BattingSide = kHome;
       g.FieldingSide = kVisitors;
       g.play.ChallengingSide = kHome;
       g.SideManagerKind[kHome] = "H";
     },
     How::Never},
    {"the tenth with the visitors batting", [](Program& p) { p.game->Inning = 10; }, How::Always},
    {"an error charged in the inning", [](Program& p) { p.game->InningErrors[kHome][InningRow(4)] = 1; }, How::Never},
    {"a passed ball charged in the inning", [](Program& p) { p.game->InningPassedBalls[kHome][InningRow(4)] = 1; }, How::Never},
    {"a misplay on the play", [](Program& p) { p.game->play.FieldingErrorFlag = "Y"; }, How::Never},
    {"a player hurt on the play", [](Program& p) { p.game->play.InjuryThisPlay = "Y"; }, How::Never},
    {"home-run reviews only, a single", [](Program& p) { Rules(p).HrReviewsOnly = 1; }, How::Never},
    {"home-run reviews only, a home run",
     [](Program& p) {
       // The play code stays the base play from ReviewSituation, and only PlayResult differs from
       // the row before. This shows that the home-run rule goes by PlayResult.
       Rules(p).HrReviewsOnly = 1;
       p.game->PlayResult = "HR";
     },
     How::Always},
    {"a computer side with a good chance", [](Program& p) { Computer(p); p.game->ReversalChance = 99; }, How::Always},
    {"a computer side with a poor chance", [](Program& p) { Computer(p); p.game->ReversalChance = 2; }, How::Sometimes},
    {"a computer side out of challenges, crew chief reviews on",
     [](Program& p) {
       // With no challenge left for the visitors, an offer can come only from the umpires. That is
       // why the offered and crew chief columns are both Sometimes, even at a chance of 99.
       Computer(p);
       p.game->ManagerChallengesLeft = {0, 0, 1};
       Rules(p).CrewChiefReviews = 1;
       p.game->ReversalChance = 99;
     },
     How::Sometimes, How::Sometimes},
    {"crew chief reviews on but a challenge left",
     [](Program& p) { Rules(p).CrewChiefReviews = 1; }, How::Always},
    {"a human challenge in a booth inning",
     [](Program& p) { Rules(p).BoothReviewsFromInning = 4; }, How::Always, How::Never, How::Always},
    {"before the booth inning", [](Program& p) { Rules(p).BoothReviewsFromInning = 5; }, How::Always},
    {"the booth on its own with no challenge left",
     [](Program& p) {
       // With both umpire rules on and no challenge to use, either kind of review may take the
       // call. Both columns are Sometimes, and the loop in the test checks that the two are never
       // set together.
       p.game->ManagerChallengesLeft = {0, 0, 1};
       Rules(p).BoothReviewsFromInning = 3;
       Rules(p).CrewChiefReviews = 1;
       p.game->ReversalChance = 99;
     },
     How::Sometimes, How::Sometimes, How::Sometimes},
};

TEST(ClearPendingChallenge, WhichCallsGoToReviewAndWhoReviewsThem) {
  // Each row gets its own fixed seed, starting at 301, so runs repeat exactly. A row inserted in
  // the middle shifts the seeds of the rows after it.
  std::uint64_t seed = 300;
  for (const ReviewCase& c : kReviewCases) {
    test::TestProgram t(++seed);
    Program& p = t.p();
    ReviewSituation(p);
    c.setup(p);
    GameState& g = *p.game;
    // Copied after the row's setup, so that the flags a row sets, such as the misplay or the
    // injury, are part of what each try starts from.
    const PlayFlags start = g.play;
    int offered = 0, crew = 0, booth = 0;
    for (int i = 0; i < kTries; ++i) {
      // A call marked ReviewDecided is not decided again, so without this reset the tries after
      // the first offer would not be fresh decisions.
      g.play = start;
      ClearPendingChallenge(p);
      // ChallengeOfferDue lives in the driver state, which the reset above does not touch.
      // ClearPendingChallenge has to write it on each call, to 0 as well as to 1.
      bool due = g.driver.ChallengeOfferDue == 1;
      offered += due ? 1 : 0;
      // The conditional binds more loosely than &&, so this adds 1 only when the call was offered
      // and the crew chief took it. The booth count works the same way.
      crew += due && g.play.CrewChiefReview == 1 ? 1 : 0;
      booth += due && g.play.BoothReview == 1 ? 1 : 0;
      // A call that is not offered stays undecided, while an offered one is marked in the same
      // step.
      EXPECT_EQ(g.play.ReviewDecided, due ? 1 : 0) << c.name;
      EXPECT_FALSE(g.play.CrewChiefReview == 1 && g.play.BoothReview == 1) << c.name;
      bool umpires = g.play.CrewChiefReview == 1 || g.play.BoothReview == 1;
      if (due) {
        // ComputerChallenge is expected only when a computer side challenges by itself; an umpire
        // review leaves it 0. Looking at the visitors is enough, since the one row where the home
        // side challenges is never offered.
        EXPECT_EQ(g.play.ComputerChallenge, g.SideManagerKind[kVisitors] == "C" && !umpires ? 1 : 0) << c.name;
      }
    }
    Expect(c.offered, offered, std::string(c.name) + ": offered");
    Expect(c.crewChief, crew, std::string(c.name) + ": crew chief");
    Expect(c.booth, booth, std::string(c.name) + ": booth");
  }
}

TEST(ClearPendingChallenge, ACallAlreadyDecidedIsNotDecidedAgainAndAComputerChallengeIsMarked) {
  test::TestProgram t(41);
  Program& p = t.p();
  ReviewSituation(p);
  Computer(p);
  GameState& g = *p.game;
  // At 99 the table above expects a computer side to challenge on each try, so the first call can
  // be relied on to make the offer.
  g.ReversalChance = 99;
  ClearPendingChallenge(p);
  ASSERT_EQ(g.driver.ChallengeOfferDue, 1);
  EXPECT_EQ(g.play.ComputerChallenge, 1);
  // The second call finds the decision already made. It withdraws the offer, ChallengeOfferDue
  // going from 1 to 0, but must keep the play code, which still names the call under review.
  ClearPendingChallenge(p);
  EXPECT_EQ(g.driver.ChallengeOfferDue, 0);
  EXPECT_EQ(g.play.ReviewablePlayCode, "BASEPLAY-OUT-1");
}

// ---- The challenges a side spends.

struct SpendCase {
  const char* name;
  // The review flags and the visitors' challenges before the ruling; leftAfter holds what must
  // remain. A manager challenge goes from 2 to 1, while either umpire review leaves 2.
  int crewChief, booth, left;
  bool client;
  int leftAfter;
  bool lineAdded;
};

// The ruling stands in each row, so the rows differ in who asked for the review and in whether
// this machine is an internet client.
TEST(RulingStands, OnlyAConfirmedManagerChallengeCostsAChallenge) {
  const SpendCase cases[] = {
      {"manager challenge", 0, 0, 2, false, 1, true},
      {"crew chief review", 1, 0, 2, false, 2, true},
      {"booth review", 0, 1, 2, false, 2, true},
      {"no challenge left", 1, 0, 0, false, 0, true},
      {"internet client", 0, 0, 2, true, 2, false},
  };
  for (const SpendCase& c : cases) {
    test::TestProgram t(5);
    Program& p = t.p();
    ReviewSituation(p);
    GameState& g = *p.game;
    g.ManagerChallengesLeft[kVisitors] = c.left;
    g.play.CrewChiefReview = c.crewChief;
    g.play.BoothReview = c.booth;
    // A client neither spends the challenge nor adds the play line: in its row 2 stays 2 and the
    // line count does not move.
    p.session.InternetClientFlag = c.client ? "Y" : "N";
    int lines = g.PlayLineCount;
    RulingStands(p);
    EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], c.leftAfter) << c.name;
    // The home side keeps the 1 from ReviewSituation, which shows that the charge goes to the
    // challenging side alone.
    EXPECT_EQ(g.ManagerChallengesLeft[kHome], 1) << c.name;
    EXPECT_EQ(g.PlayLineCount, lines + (c.lineAdded ? 1 : 0)) << c.name;
    if (c.lineAdded) {
      // PlayLines counts from 1, so PlayLineCount is itself the index of the newest line.
      EXPECT_EQ(g.PlayLines[g.PlayLineCount], "REPLAY: The ruling on the field stands.") << c.name;
    }
  }
}

// Each of the 60 seeds ends as overturned or as stood. At an even chance both should turn up
// often, so the test asks for more than 10 of each and not for an exact split.
TEST(OfferReplayChallenge, AGameNobodyWatchesDecidesAtOnceAndAnOverturnedCallCostsNothing) {
  int overturned = 0, stood = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    test::TestProgram t(static_cast<std::uint64_t>(seed));
    Program& p = t.p();
    ReviewSituation(p);
    GameState& g = *p.game;
    g.SideManagerKind[kVisitors] = "C";
    // Quick play settles offer and ruling inside the one call, so the result can be read straight
    // after OfferReplayChallenge.
    g.QuickPlayMode = 1;
    g.ReversalChance = 50;
    // The overturned text is built from this name and base: a runner called out on his way to base
    // 3 gives "Jones is safe at 3rd" once RunnerSafe turns from N to Y.
    g.play.runners.RunnerName = "Jones";
    g.play.runners.TargetBase = 3;
    g.play.RunnerSafe = "N";
    OfferReplayChallenge(p);
    if (g.play.CallOverturned == 1) {
      ++overturned;
      EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], 1);
      EXPECT_EQ(g.play.RunnerSafe, "Y");
      EXPECT_EQ(g.PlayLines[g.PlayLineCount], "Jones is safe at 3rd");
    } else {
      ++stood;
      // The count falls from 1 to 0 on each ruling that stands, which also shows that the computer
      // did challenge on that seed.
      EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], 0);
      EXPECT_EQ(g.play.RunnerSafe, "N");
    }
  }
  EXPECT_GT(overturned, 10);
  EXPECT_GT(stood, 10);
}

TEST(OfferReplayChallenge, AWatchedGameBetweenComputersShowsNothingAndSpendsNothing) {
  test::TestProgram t(8);
  Program& p = t.p();
  ReviewSituation(p);
  GameState& g = *p.game;
  g.SideManagerKind[kVisitors] = "C";
  // The same computer side as in the test before, but not in quick play. The offer now ends with
  // ChallengeMade at N, no new play line and the challenge still in hand.
  g.QuickPlayMode = 0;
  int lines = g.PlayLineCount;
  OfferReplayChallenge(p);
  EXPECT_EQ(g.PlayLineCount, lines);
  EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], 1);
  EXPECT_EQ(g.play.ChallengeMade, "N");
}

// Counts the questions and then passes each on to ComputerManager, so the review runs on with the
// default answer. The counter belongs to the test, because the port itself is handed over to the
// program and can't be asked afterwards.
class CountingReviewPort : public ComputerManager {
 public:
  explicit CountingReviewPort(int* asked) : asked_(asked) {}
  void ReviewCall(Program& p) override {
    ++*asked_;
    ComputerManager::ReviewCall(p);
  }

 private:
  int* asked_;
};

TEST(OfferReplayChallenge, AHumanSidesCallOnScreenGoesThroughTheDecisionPort) {
  test::TestProgram t(9);
  Program& p = t.p();
  ReviewSituation(p);
  GameState& g = *p.game;
  g.QuickPlayMode = 0;
  g.ReversalChance = 99;  // the default answer challenges
  int asked = 0;
  // Ownership moves to the program here. This has to come before the offer, or the question would
  // go to the port set earlier and the count would stay 0.
  p.SetManagerPort(std::make_unique<CountingReviewPort>(&asked));
  OfferReplayChallenge(p);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(g.play.ChallengeMade, "Y");
  // Even at a chance of 99 the ruling may stand, so both endings are accepted: 1 left if the call
  // was overturned, 0 if it stood.
  EXPECT_EQ(g.ManagerChallengesLeft[kVisitors], g.play.CallOverturned == 1 ? 1 : 0);
}

// ---- Each reviewable call overturned, against the same play called the other way.

struct Fielders {
  int pitcher, catcher, receiver;
};

// The counts a steal of second touches, held as copies so that two separate programs can be
// compared after both plays are done. The replay and game kinds are sampled across the runner, the
// pitcher, the catcher and the receiver.
struct StealLines {
  BattingExtraLine runnerReplay, runnerGame;
  int stealsOfSecond, caughtSecond;
  std::int16_t pitcherCaught;
  std::uint8_t pitcherAllowed, catcherAllowed;
  std::int16_t catcherCaught;
  FieldingLine catcherFielding, receiverFielding;
  PitchingTotalsLine pitcherGame;
  int gameSteals, gameCaught, gameStealsOfSecond, gameCaughtSecond;
  int outs;
  RunnerValues first, second;
  std::vector<std::string> stolenNotes, caughtNotes;
};

// The position that takes the throw. PlayStealOfSecond sets the same number as ReceivingFielder,
// so the fielding line read below is the one the play credits.
constexpr int kReceiver = 6;

StealLines StealLinesOf(Program& p, int runner) {
  GameState& g = *p.game;
  PlayerRecord& r = test::Player(p, kVisitors, runner);
  PlayerRecord& pitcher = test::Player(p, kHome, g.PitcherIndex);
  PlayerRecord& catcher = test::Player(p, kHome, g.PlayerAtPosition[kHome][2]);
  PlayerRecord& receiver = test::Player(p, kHome, g.PlayerAtPosition[kHome][kReceiver]);
  // The values fill StealLines in the order its members are declared, so a new member needs its
  // value at the same place here. Kinds count from 1 and the arrays from 0, hence the - 1;
  // FieldingIndex takes the kind as it is.
  return {r.BattingExtrasByKind[kReplayKind - 1], r.BattingExtrasByKind[kGameKind - 1], r.StealsOfSecond,
          r.CaughtStealingSecond, pitcher.PitcherCaughtStealing[kReplayKind - 1],
          pitcher.PitcherStolenBasesAllowed[kReplayKind - 1], catcher.CatcherStolenBasesAllowed[kGameKind - 1],
          catcher.CatcherCaughtStealing[kGameKind - 1], catcher.FieldingByPosition[FieldingIndex(kGameKind, 2)],
          receiver.FieldingByPosition[FieldingIndex(kReplayKind, kReceiver)], pitcher.PitchingTotals[kGameKind - 1],
          g.Situational.GameStolenBases[kVisitors][runner], g.Situational.GameCaughtStealing[kVisitors][runner],
          g.steals.GameStealsOfSecond[kVisitors][runner], g.steals.GameCaughtStealingSecond[kVisitors][runner], g.Outs,
          g.Runners.slot[1], g.Runners.slot[2], g.BoxNotes.StolenBaseNotes[kVisitors],
          g.BoxNotes.CaughtStealingNotes[kVisitors]};
}

// Compares member by member, so a failure names the count that differs. A member added to
// StealLines is not checked until it gets a line here.
void ExpectSameSteal(const StealLines& a, const StealLines& b) {
  EXPECT_EQ(a.runnerReplay, b.runnerReplay);
  EXPECT_EQ(a.runnerGame, b.runnerGame);
  EXPECT_EQ(a.stealsOfSecond, b.stealsOfSecond);
  EXPECT_EQ(a.caughtSecond, b.caughtSecond);
  EXPECT_EQ(a.pitcherCaught, b.pitcherCaught);
  EXPECT_EQ(a.pitcherAllowed, b.pitcherAllowed);
  EXPECT_EQ(a.catcherAllowed, b.catcherAllowed);
  EXPECT_EQ(a.catcherCaught, b.catcherCaught);
  EXPECT_EQ(a.catcherFielding, b.catcherFielding);
  EXPECT_EQ(a.receiverFielding, b.receiverFielding);
  EXPECT_EQ(a.pitcherGame, b.pitcherGame);
  EXPECT_EQ(a.gameSteals, b.gameSteals);
  EXPECT_EQ(a.gameCaught, b.gameCaught);
  EXPECT_EQ(a.gameStealsOfSecond, b.gameStealsOfSecond);
  EXPECT_EQ(a.gameCaughtSecond, b.gameCaughtSecond);
  EXPECT_EQ(a.outs, b.outs);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
  EXPECT_EQ(a.stolenNotes, b.stolenNotes);
  EXPECT_EQ(a.caughtNotes, b.caughtNotes);
}

// A runner on first (earned to the starter) steals on the pitch; `safe` is the call.
int PlayStealOfSecond(Program& p, bool safe, bool playoff) {
  GameState& g = *p.game;
  g.PlayoffGameFlag = playoff ? "Y" : "N";
  // The runner comes from batting place 2, while the batter at the plate is at place 4. The tests
  // that need this runner before the play look him up in the same way.
  int runner = g.BattingOrder[kVisitors][2];
  RunnerValues& first = g.Runners.slot[1];
  // The slot is emptied first, so that nothing left from the game's setup shows up as a difference
  // when the runner values are compared.
  first = RunnerValues{};
  first.RunnerOnBase = runner;
  first.RunnerEarnedPitcher = g.PitcherIndex;
  first.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
  // One out leaves room for the play to go either way: a caught stealing makes two and does not
  // end the inning, and overturning it returns to one.
  g.Outs = 1;
  g.driver.InningLabel = "4th";
  g.picker.OtherFielderName = PlayerDisplayName(p, kHome, g.PlayerAtPosition[kHome][2]);
  // The snapshot has to be taken while the runner is still on first with one out, before
  // ApplyStealOutcome changes the bases and the counts.
  TakeReviewSnapshot(p);
  for (int s = 1; s <= 4; ++s) g.RunnerAtPlayStart[static_cast<std::size_t>(s)] = g.Runners.RunnerOnBase(s);
  g.driver.PlayedRunnerBase = 1;
  g.play.ReceivingFielder = kReceiver;
  g.play.RunnerSafe = safe ? "Y" : "N";
  g.RunnerGoing = {};
  // The array is cleared just above, so the runner on first is the only one going.
  g.RunnerGoing[1] = 1;
  // Cleared before the steal is applied, so the text stored in the play log afterwards belongs to
  // this play alone. The log entry must be open by then.
  g.ScoringSummaryText.clear();
  OpenPlayLogEntry(p);
  StealCall call;
  call.playedRunner = runner;
  ApplyStealOutcome(p, call);
  StorePlayLogText(p, g.ScoringSummaryText);
  g.play.ReviewablePlayCode = safe ? "STEAL-SAFE" : "STEAL-OUT";
  // The side the call went against challenges: the home side when the runner is safe, the visitors
  // when he is out.
  g.play.ChallengingSide = safe ? kHome : kVisitors;
  return runner;
}

TEST(OverturnCall, AStealCallTurnedRoundMatchesTheOtherCallCountForCount) {
  for (bool safeOnField : {false, true}) {
    // Both programs use the same seed and the same setup, so they differ only in the call. Once
    // the first is overturned, any remaining difference is a count OverturnCall failed to move.
    test::TestProgram overturned(11), other(11);
    ReviewSituation(overturned.p());
    ReviewSituation(other.p());
    int runner = PlayStealOfSecond(overturned.p(), safeOnField, false);
    PlayStealOfSecond(other.p(), !safeOnField, false);
    GameState& g = *overturned.p().game;
    // Taken after the play but before the review, because the review adds to the cell. A safe call
    // overturned keeps the old notation and gains "Rv*,CS2 ".
    std::string cellBefore = BatterCell(overturned.p());
    OverturnCall(overturned.p());
    SCOPED_TRACE(safeOnField ? "safe at second overturned" : "out at second overturned");
    ExpectSameSteal(StealLinesOf(overturned.p(), runner), StealLinesOf(other.p(), runner));
    EXPECT_EQ(BatterCell(overturned.p()), cellBefore + (safeOnField ? "Rv*,CS2 " : "Rv*,SB2 "));
    std::string summaryEnd = safeOnField ? ", Review: Caught stealing 2nd" : ", Review: stole 2nd";
    EXPECT_TRUE(g.ScoringSummaryText.ends_with(summaryEnd)) << g.ScoringSummaryText;
    std::string logEnd = safeOnField ? ", overturned by replay, out at 2nd" : ", overturned by replay, safe at 2nd";
    EXPECT_TRUE(CurrentPlayLogEntry(g).LogText.ends_with(logEnd)) << CurrentPlayLogEntry(g).LogText;
    // For a steal the headline is the newest play line. The tests of the race to first and of the
    // base play find a line naming the player there.
    EXPECT_EQ(g.PlayLines[g.PlayLineCount], "REPLAY: Replay review overturned the call!");
  }
}

TEST(OverturnCall, TakenBackCountsStopAtZero) {
  test::TestProgram t(12);
  Program& p = t.p();
  ReviewSituation(p);
  int runner = PlayStealOfSecond(p, false, false);
  GameState& g = *p.game;
  // Records edited after the play: nothing left to take back.
  PlayerRecord& r = test::Player(p, kVisitors, runner);
  // The caught stealing, the out pitched and the out in the inning are all set to 0, so each step
  // that takes one back starts from nothing. Plain subtraction would leave -1, or a huge number in
  // an unsigned field.
  for (BattingExtraLine& x : r.BattingExtrasByKind) x.CaughtStealing = 0;
  r.CaughtStealingSecond = 0;
  test::Player(p, kHome, g.PitcherIndex).PitchingTotals[kGameKind - 1].OutsPitched = 0;
  g.Situational.GameCaughtStealing[kVisitors][runner] = 0;
  g.Outs = 0;
  OverturnCall(p);
  EXPECT_EQ(r.BattingExtrasByKind[kReplayKind - 1].CaughtStealing, 0);
  EXPECT_EQ(r.CaughtStealingSecond, 0);
  EXPECT_EQ(test::Player(p, kHome, g.PitcherIndex).PitchingTotals[kGameKind - 1].OutsPitched, 0);
  EXPECT_EQ(g.Situational.GameCaughtStealing[kVisitors][runner], 0);
  EXPECT_EQ(g.Outs, 0);
  // The counts stopping at 0 must not stop the rest of the reversal: the runner is still moved to
  // second.
  EXPECT_EQ(g.Runners.RunnerOnBase(2), runner);
}

TEST(OverturnCall, AnOverturnedCaughtStealingPutsTheRunnerOnSecondWithHisEarnedRunPitcher) {
  test::TestProgram t(13);
  Program& p = t.p();
  ReviewSituation(p);
  int runner = PlayStealOfSecond(p, false, false);
  GameState& g = *p.game;
  // Read after the play, since the out is already in them. From 2 outs the reversal goes to 1, and
  // the error-adjusted count also drops by one but not below 0.
  int outsAfterPlay = g.Outs, adjustedAfterPlay = g.ErrorAdjustedOuts;
  OverturnCall(p);
  EXPECT_EQ(g.Outs, outsAfterPlay - 1);
  EXPECT_EQ(g.ErrorAdjustedOuts, std::max(adjustedAfterPlay - 1, 0));
  EXPECT_EQ(g.Runners.RunnerOnBase(2), runner);
  // The pitcher charged with the runner must travel with him from slot 1 to slot 2, or a later run
  // would be charged wrongly.
  EXPECT_EQ(g.Runners.slot[2].RunnerEarnedPitcher, g.PitcherIndex);
  EXPECT_EQ(g.Runners.RunnerOnBase(1), 0);
}

TEST(OverturnCall, InAPlayoffGameThePlayoffRecordsChangeAndTheSeasonLinesDoNot) {
  test::TestProgram t(14);
  Program& p = t.p();
  ReviewSituation(p);
  GameState& g = *p.game;
  int runner = g.BattingOrder[kVisitors][2];
  // A copy taken before the play, so the last check covers the steal and its reversal together:
  // neither may touch the season line in a playoff game.
  BattingExtraLine seasonBefore = test::Player(p, kVisitors, runner).BattingExtrasByKind[kReplayKind - 1];
  PlayStealOfSecond(p, false, true);
  PlayoffStatsRecord* po = GamePlayerPlayoff(p, kVisitors, runner);
  // ASSERT is used because the lines below read through the pointer. The next one makes sure the
  // play reached the playoff record; otherwise the 0 expected after the reversal would prove
  // nothing.
  ASSERT_NE(po, nullptr);
  ASSERT_EQ(po->PlayoffBattingExtras.CaughtStealing, 1);
  OverturnCall(p);
  EXPECT_EQ(po->PlayoffBattingExtras.CaughtStealing, 0);
  EXPECT_EQ(po->PlayoffBattingExtras.StolenBases, 1);
  EXPECT_EQ(test::Player(p, kVisitors, runner).BattingExtrasByKind[kReplayKind - 1], seasonBefore);
}

// The batter's lines a hit reaches (split line both kinds, home/day-night lines, the
// vs-team and month counts) and the fielders' lines an out on a throw reaches.
struct BatterOutLines {
  StatLine splitReplay, splitGame, pitcherSplit, dayNight;
  int vsTeamHits, monthlyHits;
  FieldingLine shortstop, firstBaseman;
  PitchingTotalsLine pitcher;
  int outs, hits, inningHits;
  RunnerValues first;
  // The defaulted comparison covers all members, so a new one is compared without further work. A
  // failure does not say which member differs, unlike the steal's comparison.
  friend bool operator==(const BatterOutLines&, const BatterOutLines&) = default;
};

BatterOutLines BatterOutLinesOf(Program& p) {
  GameState& g = *p.game;
  PlayerRecord& b = test::Player(p, kVisitors, g.BatterIndex);
  PlayerRecord& k = test::Player(p, kHome, g.PitcherIndex);
  PlayerRecord& ss = test::Player(p, kHome, g.PlayerAtPosition[kHome][6]);
  PlayerRecord& fb = test::Player(p, kHome, g.PlayerAtPosition[kHome][3]);
  PlayerExtraRecord* x = GamePlayerExtra(p, kVisitors, g.BatterIndex);
  PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, kVisitors, g.BatterIndex);
  int slot = VsTeamSlot(SlotTeamNumberOf(p, kHome));
  // Filled in declaration order, like StealLinesOf. A missing extra record gives an empty line and
  // a missing vs-team record or slot gives -1. The day-night number is held to 1 or 2 before 1 is
  // taken off, so the index stays within the two lines.
  return {BlockLine(b.SplitBattingLines, 2, kReplayKind), BlockLine(b.SplitBattingLines, 2, kGameKind),
          BlockLine(k.SplitPitchingLines, 2, kGameKind),
          x != nullptr ? x->DayNightBattingLines[static_cast<std::size_t>(std::clamp(g.GameDayNightNumber, 1, 2) - 1)] : StatLine{},
          vs != nullptr && slot >= 0 ? vs->VsTeamHits[static_cast<std::size_t>(slot)] : -1,
          b.MonthlyHits[static_cast<std::size_t>(MonthIndexOf(g.ScheduleMonth) - 1)],
          ss.FieldingByPosition[FieldingIndex(kGameKind, 6)], fb.FieldingByPosition[FieldingIndex(kReplayKind, 3)],
          k.PitchingTotals[kGameKind - 1], g.Outs, g.HitsBySide[kVisitors], g.InningHits[kVisitors][InningRow(g.Inning)],
          g.Runners.slot[1]};
}

// A grounder to short on a close play at first: `safe` an infield single, else out 6-3.
void PlayBangBang(Program& p, bool safe) {
  GameState& g = *p.game;
  g.Outs = 1;
  // Taken after the outs are set and before anything is credited, so it describes the moment
  // before the ball was hit.
  TakeReviewSnapshot(p);
  g.play.FielderPosition = 6;
  g.play.ReceivingFielder = 3;
  g.ScoringSummaryText = g.BatterName + (safe ? " singled to short" : " grounded to short");
  OpenPlayLogEntry(p);
  StorePlayLogText(p, g.ScoringSummaryText);
  // Stands outside the branch because a single and a ground out both count as an at bat; turning
  // the call round moves the hit and the out, not the at bat.
  CreditAtBat(p);
  if (safe) {
    AddHitCredit(p);
    PutBatterOnFirst(p, true);
    SetBatterNotation(p, "S6 ");
  } else {
    // The out side of the play: one out becomes two, the assist goes to position 6 and the putout
    // to position 3. The reversal has to exchange all of this for the hit and the runner on first.
    g.Outs += 1;
    CreditThrowOut(p, 6, 3);
    SetBatterNotation(p, "G63 ");
  }
  g.PlayResult = safe ? "S" : "GB";
  g.play.ReviewablePlayCode = safe ? "BANGBANG-SAFE" : "BANGBANG-OUT";
  g.play.ChallengingSide = safe ? kHome : kVisitors;
}

TEST(OverturnCall, TheBattersRaceToFirstTurnedRoundMatchesTheOtherCall) {
  for (bool safeOnField : {false, true}) {
    SCOPED_TRACE(safeOnField ? "infield single overturned" : "ground out overturned");
    test::TestProgram overturned(21), other(21);
    ReviewSituation(overturned.p());
    ReviewSituation(other.p());
    PlayBangBang(overturned.p(), safeOnField);
    PlayBangBang(other.p(), !safeOnField);
    GameState& g = *overturned.p().game;
    OverturnCall(overturned.p());
    // After the review the overturned program must equal the one where the other call was made
    // from the start, down to the month, day-night and vs-team counts.
    EXPECT_EQ(BatterOutLinesOf(overturned.p()), BatterOutLinesOf(other.p()));
    std::string name = g.BatterName;
    // Here the old notation is replaced, not kept as with a steal: "S6 " gives way to "  Rv* G63
    // ", and "G63 " to "  Rv* S ".
    EXPECT_EQ(BatterCell(overturned.p()), safeOnField ? "  Rv* G63 " : "  Rv* S ");
    EXPECT_TRUE(g.ScoringSummaryText.ends_with(safeOnField ? ", Review: grounded to short" : ", Review: singled on the infield"));
    EXPECT_EQ(g.PlayLines[g.PlayLineCount], name + (safeOnField ? " is out at 1st" : " is safe at 1st"));
    EXPECT_TRUE(CurrentPlayLogEntry(g).LogText.ends_with(safeOnField ? "overturned by replay, out at 1st" : "overturned by replay, safe at 1st"));
  }
}

TEST(OverturnCall, AnOverturnedHomeRunIsAFoulBallAndThePlayIsGone) {
  test::TestProgram t(31);
  Program& p = t.p();
  ReviewSituation(p);
  GameState& g = *p.game;
  // A runner on first, one out, a 1-1 count; the batter homers.
  int runner = g.BattingOrder[kVisitors][3];
  g.Runners.slot[1].RunnerOnBase = runner;
  g.Runners.slot[1].RunnerEarnedPitcher = g.PitcherIndex;
  g.Outs = 1;
  g.Balls = g.Strikes = 1;
  // The visitors have 2 runs before the play. The two-run homer below makes it 4, and the foul
  // ruling must bring it back to 2.
  g.RunsBySide = {0, 2, 1};
  // The snapshot comes after the runner, outs, count and score are set, because the reversal has
  // to return to exactly this state.
  TakeReviewSnapshot(p);
  const ReviewSnapshot before = g.Review;
  PlayerRecord& b = test::Player(p, kVisitors, g.BatterIndex);
  // These are copies, not references: the play changes the same records in place, and a reference
  // would compare them with themselves.
  const StatLine splitBefore = BlockLine(b.SplitBattingLines, 2, kGameKind);
  const StatLine homePitchingBefore = test::Player(p, kHome, g.PitcherIndex).HomePitchingLine;
  const PitchingTotalsLine pitcherBefore = test::Player(p, kHome, g.PitcherIndex).PitchingTotals[kGameKind - 1];
  OpenPlayLogEntry(p);
  // From here the homer is booked by hand: the at bat, the hit, two runs in each total checked
  // below, the emptied first base, the box note and the notation. The reversal has to undo each of
  // them.
  CreditAtBat(p);
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditPlayStat(p, PlayStat::HomeRun);
  g.HitsBySide[kVisitors] += 1;
  g.InningHits[kVisitors][InningRow(g.Inning)] += 1;
  g.RunsBySide[kVisitors] += 2;
  g.InningRuns[kVisitors][InningRow(g.Inning)] += 2;
  BlockLine(b.SplitBattingLines, 2, kGameKind).RunsBattedIn += 2;
  BlockLine(b.SplitBattingLines, 2, kReplayKind).RunsBattedIn += 2;
  test::Player(p, kHome, g.PitcherIndex).PitchingTotals[kGameKind - 1].PitcherRunsAllowed += 2;
  g.Runners.slot[1] = RunnerValues{};
  g.BoxNotes.HomeRunNotes[kVisitors].push_back("Batter (1)");
  SetBatterNotation(p, "HR ");
  g.PlayResult = "HR";
  g.play.ReviewablePlayCode = "FOUL-HR";
  g.play.ChallengingSide = kHome;

  OverturnCall(p);
  EXPECT_EQ(g.PlayResult, "FOUL");
  EXPECT_EQ(g.Outs, before.Outs);
  // The foul counts as a strike, so the 1-1 count becomes 1-2, while balls and outs stay as they
  // were before the pitch.
  EXPECT_EQ(g.Strikes, 2);
  EXPECT_EQ(g.Balls, 1);
  EXPECT_EQ(g.RunsBySide[kVisitors], 2);
  EXPECT_EQ(g.InningRuns[kVisitors][InningRow(g.Inning)], before.InningRuns);
  EXPECT_EQ(g.HitsBySide[kVisitors], before.Hits);
  EXPECT_EQ(g.Runners.RunnerOnBase(1), runner);
  EXPECT_EQ(BlockLine(b.SplitBattingLines, 2, kGameKind), splitBefore);
  EXPECT_EQ(test::Player(p, kHome, g.PitcherIndex).HomePitchingLine, homePitchingBefore);
  EXPECT_EQ(test::Player(p, kHome, g.PitcherIndex).PitchingTotals[kGameKind - 1], pitcherBefore);
  EXPECT_TRUE(g.BoxNotes.HomeRunNotes[kVisitors].empty());
  // The cell returns to its text before the play with no review mark, because a foul ball leaves
  // no finished at bat to note.
  EXPECT_EQ(BatterCell(p), before.ScoresheetCell);
  EXPECT_EQ(g.PlayLines[g.PlayLineCount], "foul ball");

  // With two strikes already the count stays at two.
  g.Strikes = 2;
  g.play.ReviewablePlayCode = "FOUL-D";
  // Taken again after Strikes is set to 2, so the second reversal starts from the new count. A
  // foul is never the third strike here, so 2 must stay 2.
  TakeReviewSnapshot(p);
  OverturnCall(p);
  EXPECT_EQ(g.Strikes, 2);
}

TEST(OverturnCall, ABasePlayOnlyChangesTheCallTheAdvanceFinishesWith) {
  struct Case {
    const char* code;
    // The base the runner tries for, one past the base number at the end of the code:
    // "BASEPLAY-SAFE-3" goes with target 4, which is home.
    int target;
    const char* safeAfter;
    const char* line;
    const char* summary;
  };
  const Case cases[] = {
      {"BASEPLAY-OUT-2", 3, "Y", "Jones is safe at 3rd", ", Review: safe at 3rd"},
      {"BASEPLAY-SAFE-3", 4, "N", "Jones is out at home", ", Review: out at home"},
      {"BASEPLAY-OUT-1", 2, "Y", "Jones is safe at 2nd", ", Review: safe at 2nd"},
  };
  for (const Case& c : cases) {
    test::TestProgram t(41);
    Program& p = t.p();
    ReviewSituation(p);
    GameState& g = *p.game;
    g.play.ReviewablePlayCode = c.code;
    g.play.runners.RunnerName = "Jones";
    g.play.runners.TargetBase = c.target;
    g.play.ReviewBaseText = ReviewBaseTextFor(c.target);
    // The outs and the cell are kept to show how little this reversal does. The advance is not
    // finished yet, so it flips RunnerSafe and the texts and leaves the outs to the advance
    // itself.
    int outs = g.Outs;
    std::string cell = BatterCell(p);
    OverturnCall(p);
    EXPECT_EQ(g.play.RunnerSafe, Flag(c.safeAfter)) << c.code;
    EXPECT_EQ(g.PlayLines[g.PlayLineCount], c.line) << c.code;
    EXPECT_TRUE(g.ScoringSummaryText.ends_with(c.summary)) << c.code;
    // The review mark is added with no play notation after it, unlike a steal or the race to
    // first, where the new result follows the mark.
    EXPECT_EQ(BatterCell(p), cell + "Rv* ") << c.code;
    EXPECT_EQ(g.Outs, outs) << c.code;
  }
}

TEST(ReviewTexts, EachCodeHasItsOverturnedTextSuffixAndQuestion) {
  struct Case {
    const char* code;
    const char* overturned;
    const char* suffix;
    const char* question;
  };
  const Case cases[] = {
      {"STEAL-OUT", "Safe at 2nd", "", "Runner out at 2nd"},
      {"STEAL-SAFE", "Out at 2nd", "", "Runner safe at 2nd"},
      {"BANGBANG-OUT", "Safe at 1st", ": Out", "Batter out at 1st"},
      {"BANGBANG-SAFE", "Out at 1st", ": Safe", "Batter safe at 1st"},
      {"BASEPLAY-OUT-2", "Safe at home", ": Out", "Runner out at home"},
      {"BASEPLAY-SAFE-1", "Out at home", ": Safe", "Runner safe at home"},
      {"FOUL-D", "Foul ball", ": Double", "Batter hit a fair ball"},
      {"FOUL-T", "Foul ball", ": Triple", "Batter hit a fair ball"},
      {"FOUL-HR", "Foul ball", ": Home Run", "Batter hit a fair ball"},
  };
  for (const Case& c : cases) {
    // "home" is passed for each code, but only the base plays use it. Steals say 2nd and the race
    // to first says 1st, whatever base text they are given.
    EXPECT_EQ(OverturnedCallText(c.code, "home"), c.overturned) << c.code;
    EXPECT_EQ(RulingStandsSuffix(c.code), c.suffix) << c.code;
    EXPECT_EQ(ReviewQuestion(c.code, "Runner", "Batter", "home"), c.question) << c.code;
  }
  EXPECT_EQ(ReviewBaseTextFor(2), "2nd");
  EXPECT_EQ(ReviewBaseTextFor(3), "3rd");
  EXPECT_EQ(ReviewBaseTextFor(4), "home");
  // A base outside 2 to 4 falls back to "2nd" and does not give an empty text.
  EXPECT_EQ(ReviewBaseTextFor(7), "2nd");
}

}  // namespace
}  // namespace bb
