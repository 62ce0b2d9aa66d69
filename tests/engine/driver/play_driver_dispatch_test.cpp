/*
 * Tests how a play's result code is matched to its handler and what running that handler does to a
 * game. The first two tests only look codes up, as text and as a ResultCode, and compare the
 * handlers returned. The others share a fixture that starts a headless game, and each sets the
 * count, runners or bunt it needs before sending a code through DispatchPlayResult. Where a play
 * depends on chance, values are queued on the game's random generator first, in the order the play
 * will draw them.
 */
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/conversions/forced_result.h"
#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_handlers.h"
#include "engine/session/headless_game.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/driver/play_dispatch.h"
#include "engine/driver/play_driver.h"
#include "engine/narration/play_narration.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(PlayDispatch, EveryCodeReachesItsHandler) {
  struct Case {
    const char* code;
    ResultHandler handler;
  };
  // Handlers may repeat in this table: WP, PB, BK, BALL-WP and BALL-PB all lead to
  // ResolveWildPitch.
  const Case direct[] = {
      {"BALL", NarrateBall},
      {"STRIKE", NarrateStrike},
      {"FOULE", ResolveFoulError},
      {"W", ResolveWalk},
      {"IBB", ResolveIntentionalWalk},
      {"K", ResolveStrikeout},
      {"KE", ResolveStrikeoutWildPitch},
      {"KE2", ResolveStrikeoutError},
      {"HBP", ResolveHitByPitch},
      {"S", ResolveSingle},
      {"D", ResolveDouble},
      {"T", ResolveTriple},
      {"HR", ResolveHomeRun},
      {"GBE", ResolveGroundBallError},
      {"BANG", ResolveBangBangPlay},
      {"HITRUNNER", ResolveBallHitsRunner},
      {"RUNDOWN-GB", ResolveRundown},
      {"FO", ResolveFlyOut},
      {"FOE", ResolveFlyError},
      {"PO", ResolvePopOut},
      {"POE", ResolvePopError},
      {"LO", ResolveLineOut},
      {"WP", ResolveWildPitch},
      {"PB", ResolveWildPitch},
      {"BK", ResolveWildPitch},
      {"BALL-WP", ResolveWildPitch},
      {"BALL-PB", ResolveWildPitch},
      {"STEAL", ResolveStealAttempt},
      {"IF-CHANCE", ResolveInfieldChance},
      {"OF-CHANCE", ResolveOutfieldChance},
      {"ODD-BASES-EMPTY-HIT", ResolveOddInfieldHit},
      {"ODD-BASES-EMPTY-OUT", ResolveOddGroundOut},
      {"ODD-BASES-EMPTY-EXTRA", ResolveOddExtraBaseHit},
      {"WACKY-EMPTY-SORGB", ResolveWackyPlay},
      {"HIDDEN", ResolveHiddenBallTrick},
      {"HIDDEN-FAILED", ResolveHiddenBallFail},
      {"CATCHERPICKOFF", ResolveCatcherPickoff},
      {"CATCHER-DINGED", NarrateCatcherDinged},
      {"CATCHERINT", ResolveCatcherInterference},
      {"TIME", ResolveTimeOut},
      {"RAINDELAY", DescribeWeatherDelay},
      {"MISCDELAY", DescribeFieldDelay},
  };
  for (const Case& c : direct) EXPECT_EQ(HandlerForResult(c.code), c.handler) << c.code;

  // The driver resolves these itself before (or instead of) a handler.
  std::set<ResultHandler> own;
  // These handlers are not named here, so they are pinned by comparison: each must exist and
  // differ from every handler in the table above.
  for (const char* code : {"FOUL", "GB", "PICKOFF", "PITCHOUT", "GOODBUNT", "BADBUNT", "RAINEDOUT"}) {
    ResultHandler h = HandlerForResult(code);
    ASSERT_NE(h, nullptr) << code;
    own.insert(h);
    for (const Case& c : direct) EXPECT_NE(h, c.handler) << code;
  }
  // The set drops duplicates, so a size of seven proves that no two of the seven codes share a
  // handler.
  EXPECT_EQ(own.size(), 7u);

  // A code must match whole and in the same case: BANGS does not fall back to BANG, nor k to K.
  for (const char* code : {"", "GAME-NOT-STARTED", "BANGS", "SB", "CS", "XYZ", "k"}) {
    EXPECT_EQ(HandlerForResult(code), nullptr) << code;
  }
}

// The play's own code is looked up by its first word: codes that share their first
// eight letters, codes of exactly eight and codes one letter longer or shorter than a
// known one must still reach the same handler as the text, or none.
TEST(PlayDispatch, CodeLookupAgreesWithTextLookup) {
  // The flag says whether the code is known. ODD-BASES-EMPTY-HIT and ODD-BASES-EMPTY-OUT both
  // begin with ODD-BASE, so a lookup that stopped at eight letters would confuse them, and would
  // also accept the bare ODD-BASE.
  const std::pair<const char*, bool> cases[] = {
      {"BALL", true},           {"STRIKE", true},         {"FOUL", true},
      {"GB", true},             {"S", true},              {"KE2", true},
      {"BALL-WP", true},        {"BALL-PB", true},        {"PITCHOUT", true},
      {"GOODBUNT", true},       {"PICKOFF", true},        {"HIDDEN", true},
      {"HIDDEN-FAILED", true},  {"ODD-BASES-EMPTY-HIT", true}, {"ODD-BASES-EMPTY-OUT", true},
      {"ODD-BASES-EMPTY-EXTRA", true}, {"CATCHERPICKOFF", true}, {"CATCHER-DINGED", true},
      {"CATCHERINT", true},     {"RAINDELAY", true},      {"RAINEDOUT", true},
      {"WACKY-EMPTY-SORGB", true},
      {"", false},              {"BALLS", false},         {"BAL", false},
      {"PITCHOUTS", false},     {"PITCHOU", false},       {"GOODBUNTS", false},
      {"ODD-BASE", false},      {"ODD-BASES-EMPTY-", false}, {"ODD-BASES-EMPTY-HITS", false},
      {"HIDDEN-", false},       {"CATCHER", false},       {"CATCHERINTS", false},
      {"RAINDELA", false},      {"KE3", false},           {"k", false},
  };
  for (const auto& [code, known] : cases) {
    const ResultHandler byText = HandlerForResult(code);
    EXPECT_EQ(byText != nullptr, known) << code;
    // For an unknown code both lookups must give null, so text that ResultCode cannot match may
    // not land on some other handler.
    EXPECT_EQ(HandlerForCode(ResultCode::FromText(code)), byText) << code;
  }
}

class DispatchInGame : public ::testing::Test {
 protected:
  // The teams must be loaded before the game starts, since the batting orders read by the tests
  // come from them.
  DispatchInGame() {
    test::LoadFixtureTeams(p());
    StartHeadlessGame(p());
  }
  Program& p() { return t_.p(); }
  GameState& g() { return *t_.p().game; }
  // Sets the batter and pitcher from the lineups as they stand now, because DispatchPlayResult is
  // called directly here and not through PlayNextPlay. They are read again on each call, so one
  // test can dispatch several plays in a row.
  void Dispatch(const std::string& code) {
    g().PlayResult = code;
    g().BatterIndex = g().BattingOrder[g().BattingSide][g().CurrentBattingPlace[g().BattingSide]];
    g().PitcherIndex = g().PlayerAtPosition[g().FieldingSide][1];
    DispatchPlayResult(p());
  }

 private:
  test::TestProgram t_;
};

TEST_F(DispatchInGame, FoulBuntWithTwoStrikesIsAStrikeout) {
  g().BuntOn = true;
  g().Strikes = 2;
  Dispatch("FOUL");
  EXPECT_EQ(g().PlayResult, "K");
  EXPECT_EQ(g().Outs, 1);

  // The game is not restarted, so the strikeout's out stays on the board and Outs must still read
  // 1. One strike with a bunt, or two strikes without one, leaves the result a plain foul.
  g().Strikes = 1;
  Dispatch("FOUL");
  EXPECT_EQ(g().PlayResult, "FOUL");
  EXPECT_EQ(g().Outs, 1);
  g().BuntOn = false;
  g().Strikes = 2;
  Dispatch("FOUL");
  EXPECT_EQ(g().PlayResult, "FOUL");
  EXPECT_EQ(g().Outs, 1);
}

TEST_F(DispatchInGame, PickoffCountsTheThrow) {
  Dispatch("PICKOFF");
  EXPECT_EQ(g().PitchApproach, "PICKOFF");
  EXPECT_EQ(g().PickoffThrowsThisInning, 1);
  EXPECT_EQ(g().PickoffThrowsThisBatter, 1);
}

TEST_F(DispatchInGame, RainoutEndsTheGame) {
  Dispatch("RAINEDOUT");
  EXPECT_EQ(p().session.GameOver, "Y");
  EXPECT_EQ(g().ScoringSummaryText, "Game rained out");
}

TEST_F(DispatchInGame, PitchoutWithNobodyGoingMovesNoRunner) {
  g().Runners.slot[1].RunnerOnBase = g().BattingOrder[1][9];
  Dispatch("PITCHOUT");
  EXPECT_EQ(g().PitchoutsThisInning, 1);
  EXPECT_EQ(g().PitchoutsThisBatter, 1);
  EXPECT_EQ(g().HitAndRunMissed, 1);
  EXPECT_EQ(g().Runners.RunnerOnBase(1), g().BattingOrder[1][9]);
  ASSERT_GE(g().PlayLineCount, 1);
  // The newest line sits at index PlayLineCount, which is why the count is checked first.
  EXPECT_EQ(g().PlayLines[g().PlayLineCount], "nothing going");
}

TEST_F(DispatchInGame, PitchoutWithTheSqueezeOnSendsTheRunners) {
  int runner = g().BattingOrder[1][9];
  g().Runners.slot[3].RunnerOnBase = runner;
  // The runner's slot and BasesOccupied describe the same bases separately, so a test that sets
  // both by hand must keep them in step.
  g().BasesOccupied = Bases{3};
  g().driver.SqueezeOn = true;
  g().driver.PlayedRunnerBase = 3;
  // Fixes the outcome of the steal in advance, so the out below does not hang on a draw.
  g().play.RunnerSafe = "N";
  Dispatch("PITCHOUT");
  EXPECT_TRUE(g().StealCalled);
  EXPECT_EQ(g().RunnerGoing[3], 1);
  EXPECT_EQ(g().Outs, 1);  // the steal attempt was resolved: he was out
}

TEST_F(DispatchInGame, GroundBallTriplePlayOnlyWithFirstAndSecondAndNobodyOut) {
  g().Runners.slot[1].RunnerOnBase = g().BattingOrder[1][8];
  g().Runners.slot[2].RunnerOnBase = g().BattingOrder[1][9];
  g().BasesOccupied = Bases{1, 2};
  p().rng.Queue(0.0);  // RandomInt(30000) = 1
  Dispatch("GB");
  EXPECT_EQ(g().Outs, 3);

  // With an out already made the same draw is never taken: a plain grounder.
  g().Outs = 1;
  // The first grounder left its triple play flag and its outs behind. The flag is cleared and both
  // runners are put back, so that only the out already made differs from the first case.
  g().play.TriplePlayMade = 0;
  g().Runners.slot[1].RunnerOnBase = g().BattingOrder[1][8];
  g().Runners.slot[2].RunnerOnBase = g().BattingOrder[1][9];
  g().BasesOccupied = Bases{1, 2};
  p().rng.Queue(0.0);
  Dispatch("GB");
  // One out before the play plus one on the grounder makes two.
  EXPECT_EQ(g().Outs, 2);
  EXPECT_EQ(g().play.TriplePlayMade, 0);
}

TEST_F(DispatchInGame, GoodBuntWithTheBasesEmptyIsASingleUnlessMisplayed) {
  g().BuntOn = true;
  g().play.FielderPosition = 1;
  g().BallLocation = 1;
  g().driver.BuntCall = "HIT";
  // Error test: RandomInt(1000) of 0.999 is 1000, above any error chance; then the
  // bunt single's fielder (1: the pitcher) and the popped-bunt draw (11: not popped).
  p().rng.Queue(0.999);
  // Each draw takes the next queued value, so the order must follow the play: error test, fielder,
  // popped bunt. A 0.0 gives the lowest result, 1.
  p().rng.Queue(0.0);
  p().rng.Queue(0.5);
  Dispatch("GOODBUNT");
  EXPECT_EQ(g().driver.BuntOutcome, "S");
  EXPECT_EQ(g().PlayResult, "S");
  // The game has just begun, so the batter is the first man in the visitors' order, and he must
  // now stand on first.
  EXPECT_EQ(g().Runners.RunnerOnBase(1), g().BattingOrder[1][1]);
}

TEST_F(DispatchInGame, CodesWithoutAHandlerDoNothing) {
  for (const char* code : {"", "BANGS", "GAME-NOT-STARTED"}) {
    // Cleared on each pass, so a line counted afterwards can only come from this code.
    g().PlayLineCount = 0;
    Dispatch(code);
    EXPECT_EQ(g().PlayLineCount, 0) << code;
    EXPECT_EQ(g().Outs, 0) << code;
  }
}

}  // namespace
}  // namespace bb
