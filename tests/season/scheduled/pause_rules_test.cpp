// The live panel's pause rules, their cancellations and captions.
#include "season/scheduled/pause_rules.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "season/autoplay/auto_play.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

// Checks which plays stop a live game. Each table case starts from these rules, with every team
// from 1 to 240 marked as a pause team and no pause set, switches on the settings for one rule and
// describes one play. PauseRulesHolding then names the rules that hold for the play.
// ApplyPauseRules builds on that to decide whether the run stops: it also honours and clears a
// request to pause after the next play, and blowouts, teams without pauses and a finishing run
// cancel the stop.
LeagueRulesRecord NoPauses() {
  LeagueRulesRecord r;
  for (int t = 1; t <= 240; ++t) r.PauseChoiceByTeam[static_cast<std::size_t>(t)] = 255;
  return r;
}

// A neutral play that no rule picks up by itself: one out in the third, runners on and two hits
// already made. The cases then change only the facts their rule looks at.
PauseFacts Play(const char* result) {
  PauseFacts f;
  f.playResult = result;
  f.visitorTeam = 1;
  f.homeTeam = 2;
  f.inning = 3;
  f.outs = 1;
  f.topHalf = false;
  f.basesEmpty = false;
  // Any hit count above zero keeps the no-hitter rules quiet; cases about them set it back to 0.
  f.battingSideHits = 2;
  return f;
}

// A rule name may appear in several rows, once where it holds and again just beyond its limit. The
// play function replaces the facts as a whole, so it has to start from Play.
struct RuleCase {
  const char* rule;
  std::function<void(LeagueRulesRecord&)> set;
  std::function<void(PauseFacts&)> play;
  bool holds;
};

TEST(PauseRules, EachRuleHoldsOnlyOnItsPlay) {
  // Milestones hold at the moment they are reached: 30 home runs hold and 31 do not. Runs batted
  // in can jump past one, so the play's share counts: 101 with 2 on the play was 99 before and
  // crosses 100, while 102 with 1 was already past it. Wins and saves are given as they stood
  // before the game, so 19 means this is the twentieth win. A close game with setting 2 holds at a
  // margin of 1, but setting 1 does not; it takes a tie.
  const std::vector<RuleCase> cases = {
      {"game strikeouts", [](auto& r) { r.PauseStrikeoutsList = 10; }, [](auto& f) { f = Play("K"); f.pitcherGameStrikeouts = 10; }, true},
      {"game strikeouts", [](auto& r) { r.PauseStrikeoutsList = 10; }, [](auto& f) { f = Play("K"); f.pitcherGameStrikeouts = 9; }, false},
      {"season strikeouts", [](auto& r) { r.PauseStrikeoutsList = 15; r.FurtherPauseFlags[2] = 255; }, [](auto& f) { f = Play("K"); f.pitcherSeasonStrikeouts = 300; }, true},
      {"season strikeouts", [](auto& r) { r.FurtherPauseFlags[2] = 255; }, [](auto& f) { f = Play("K"); f.pitcherSeasonStrikeouts = 300; }, false},
      {"grand slam", [](auto& r) { r.PauseOnGrandSlam = 1; }, [](auto& f) { f = Play("HR"); f.basesAtStart = Bases{1, 2, 3}; }, true},
      {"grand slam", [](auto& r) { r.PauseOnGrandSlam = 1; }, [](auto& f) { f = Play("HR"); f.basesAtStart = Bases{1, 2}; }, false},
      {"game home runs", [](auto& r) { r.PauseHomeRunsList = 2; }, [](auto& f) { f = Play("HR"); f.batterGameHomeRuns = 2; }, true},
      {"season home runs", [](auto& r) { r.PauseFlags[3] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 30; }, true},
      {"season home runs", [](auto& r) { r.PauseFlags[3] = 255; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 30; }, true},
      {"season home runs", [](auto& r) { r.PauseFlags[3] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 31; }, false},
      {"season home runs", [](auto& r) { r.PauseFlags[3] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 30; f.playoff = true; }, false},
      {"home runs and steals", [](auto& r) { r.PauseFlags[22] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 20; f.batterSeasonStolenBases = 20; }, true},
      {"home runs and steals", [](auto& r) { r.PauseFlags[22] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonHomeRuns = 20; f.batterSeasonStolenBases = 19; }, false},
      {"season doubles", [](auto& r) { r.PauseFlags[10] = 1; }, [](auto& f) { f = Play("D"); f.batterSeasonDoubles = 40; }, true},
      {"season triples", [](auto& r) { r.PauseFlags[9] = 1; }, [](auto& f) { f = Play("T"); f.batterSeasonTriples = 20; }, true},
      {"season walks", [](auto& r) { r.PauseFlags[21] = 1; }, [](auto& f) { f = Play("W"); f.batterSeasonWalks = 100; }, true},
      {"game hits", [](auto& r) { r.PauseHitsList = 4; }, [](auto& f) { f = Play("S"); f.batterGameHits = 4; }, true},
      {"season hits", [](auto& r) { r.PauseFlags[1] = 1; }, [](auto& f) { f = Play("D"); f.batterSeasonHits = 200; }, true},
      {"hitting streak", [](auto& r) { r.PauseHittingStreakList = 20; }, [](auto& f) { f = Play("S"); f.batterGameHits = 1; f.batterHitStreak = 20; }, true},
      {"hitting streak", [](auto& r) { r.PauseHittingStreakList = 20; }, [](auto& f) { f = Play("S"); f.batterGameHits = 2; f.batterHitStreak = 21; }, false},
      {"season runs batted in", [](auto& r) { r.PauseFlags[14] = 1; }, [](auto& f) { f = Play("S"); f.batterSeasonRbi = 101; f.batterRbiOnPlay = 2; }, true},
      {"season runs batted in", [](auto& r) { r.PauseFlags[14] = 1; }, [](auto& f) { f = Play("S"); f.batterSeasonRbi = 102; f.batterRbiOnPlay = 1; }, false},
      {"season runs batted in", [](auto& r) { r.PauseFlags[20] = 1; }, [](auto& f) { f = Play("S"); f.batterSeasonRbi = 100; f.batterRbiOnPlay = 1; }, false},
      {"season runs batted in", [](auto& r) { r.PauseFlags[15] = 1; }, [](auto& f) { f = Play("HR"); f.batterSeasonRbi = 150; f.batterRbiOnPlay = 1; }, true},
      {"game stolen bases", [](auto& r) { r.PauseStolenBasesList = 2; }, [](auto& f) { f = Play("SB"); f.stealer = true; f.stealerGameSteals = 2; }, true},
      {"season stolen bases", [](auto& r) { r.PauseFlags[16] = 1; }, [](auto& f) { f = Play("SB"); f.stealer = true; f.stealerSeasonSteals = 50; }, true},
      {"steals and home runs", [](auto& r) { r.PauseFlags[23] = 1; }, [](auto& f) { f = Play("SB"); f.stealer = true; f.stealerSeasonSteals = 30; f.stealerSeasonHomeRuns = 30; }, true},
      {"no-hitter in progress", [](auto& r) { r.PauseNoHitterList = 6; }, [](auto& f) { f = Play("G"); f.inning = 6; f.outs = 0; f.battingSideHits = 0; }, true},
      {"no-hitter in progress", [](auto& r) { r.PauseNoHitterList = 6; }, [](auto& f) { f = Play("G"); f.inning = 5; f.outs = 0; f.battingSideHits = 0; }, false},
      {"no-hitter in progress", [](auto& r) { r.PauseNoHitterList = 6; }, [](auto& f) { f = Play("G"); f.inning = 7; f.outs = 0; f.battingSideHits = 0; f.fieldingErrorsThisInning = 1; }, false},
      {"close game", [](auto& r) { r.PauseScoreWithin[2] = 2; }, [](auto& f) { f = Play("G"); f.inning = 7; f.outs = 0; f.topHalf = true; f.basesEmpty = true; f.visitorRuns = 3; f.homeRuns = 2; }, true},
      {"close game", [](auto& r) { r.PauseScoreWithin[2] = 1; }, [](auto& f) { f = Play("G"); f.inning = 7; f.outs = 0; f.topHalf = true; f.basesEmpty = true; f.visitorRuns = 3; f.homeRuns = 2; }, false},
      {"close game", [](auto& r) { r.PauseScoreWithin[4] = 1; }, [](auto& f) { f = Play("G"); f.inning = 12; f.outs = 0; f.topHalf = true; f.basesEmpty = true; f.visitorRuns = 2; f.homeRuns = 2; }, true},
      {"game over close", [](auto& r) { r.GameOverScoreWithin = 1; }, [](auto& f) { f = Play("G"); f.gameOver = true; f.visitorRuns = 4; f.homeRuns = 3; }, true},
      {"complete-game shutout", [](auto& r) { r.PauseOnCgShutout = 1; }, [](auto& f) { f = Play("G"); f.gameOver = true; f.shutoutByOnePitcher = true; }, true},
      {"no-hitter", [](auto& r) { r.PauseOnNoHitter = 1; }, [](auto& f) { f = Play("G"); f.gameOver = true; f.sideWithoutHits = true; }, true},
      {"season wins", [](auto& r) { r.FurtherPauseFlags[5] = 1; }, [](auto& f) { f = Play("G"); f.gameOver = true; f.winningPitcher = true; f.winnerSeasonWinsBefore = 19; }, true},
      {"season saves", [](auto& r) { r.FurtherPauseFlags[8] = 1; }, [](auto& f) { f = Play("G"); f.gameOver = true; f.savePitcher = true; f.saverSeasonSavesBefore = 29; }, true},
      {"key play", [](auto& r) { r.PauseOnTriplePlay = 1; }, [](auto& f) { f = Play("G"); f.triplePlay = true; }, true},
      {"key play", [](auto& r) { r.PauseOnInjury = 1; }, [](auto& f) { f = Play("G"); f.ejection = true; }, false},
  };
  for (const RuleCase& c : cases) {
    // New rules for every case, so a setting from one row can't make the next one hold.
    LeagueRulesRecord rules = NoPauses();
    c.set(rules);
    PauseFacts f;
    c.play(f);
    const auto held = PauseRulesHolding(rules, f);
    // Only the named rule is looked up. Another rule holding on the same play would not fail the
    // case, but it would show up in the check against NoPauses if it needed no setting.
    const bool found = std::find(held.begin(), held.end(), c.rule) != held.end();
    EXPECT_EQ(found, c.holds) << c.rule;
    // Without the setting the same play holds nothing.
    EXPECT_TRUE(PauseRulesHolding(NoPauses(), f).empty()) << c.rule;
  }
}

TEST(PauseRules, Cancellations) {
  LeagueRulesRecord rules = NoPauses();
  rules.PauseOnGrandSlam = 1;
  rules.SkipPausesInBlowouts = 1;
  PauseFacts slam = Play("HR");
  slam.basesAtStart = Bases{1, 2, 3};
  // One run object goes through all the steps below, and so do the rules and the slam play. The
  // order matters, since each step relies on what the one before left set.
  AutoPlayRun run;
  EXPECT_EQ(ApplyPauseRules(rules, slam, run), 1);
  EXPECT_EQ(run.AutoPlayPauseRuleHit, 1);
  // A six-run game with blowouts skipped.
  slam.visitorRuns = 8;
  // 8 to 2 is a margin of six, enough for the blowout setting to cancel a grand slam that held a
  // moment ago.
  slam.homeRuns = 2;
  EXPECT_EQ(ApplyPauseRules(rules, slam, run), 0);
  // "Next" holds the next play whatever it was, and is cleared.
  PauseFacts quiet = Play("G");
  // The quiet play meets no rule, so the stop can come only from this request. It is used up by
  // that one play.
  run.PauseAfterNextPlay = 1;
  EXPECT_EQ(ApplyPauseRules(rules, quiet, run), 1);
  EXPECT_EQ(run.PauseAfterNextPlay, 0);
  // Not a pause team on either side: never held, the request cleared all the same.
  rules.PauseChoiceByTeam[1] = rules.PauseChoiceByTeam[2] = 0;
  run.PauseAfterNextPlay = 1;
  // The score is level again, so the blowout rule can't explain the 0 below; only the teams' pause
  // choice is left to cancel the slam.
  slam.visitorRuns = slam.homeRuns = 0;
  EXPECT_EQ(ApplyPauseRules(rules, slam, run), 0);
  EXPECT_EQ(run.PauseAfterNextPlay, 0);
  // Finishing: nothing holds, not even at the end.
  rules.PauseChoiceByTeam[1] = 255;
  // The visitor is a pause team again, which leaves the finish request as the reason that nothing
  // holds. It stays set for the end-of-game check as well.
  run.AutoPlayFinishRequested = 1;
  EXPECT_EQ(ApplyPauseRules(rules, slam, run), 0);
  slam.gameOver = true;
  EXPECT_EQ(ApplyPauseRules(rules, slam, run), 0);
}

TEST(PauseRules, LiveCaptions) {
  // The last part lists the occupied bases as digits run together, so runners on first and third
  // read 13. The outer blanks belong to the caption.
  EXPECT_EQ(LiveInningCaption(4, 2, Bases{1, 3}, false), "  Inning: 4   Out: 2   On: 13  ");
  EXPECT_EQ(LiveInningCaption(9, 3, Bases{}, true), "Final");
  // The innings are added only when the game went beyond nine; a nine-inning game above reads just
  // Final.
  EXPECT_EQ(LiveInningCaption(10, 3, Bases{}, true), "Final (10)");
  // Extra starts at the sixteenth character and is cut off. The blanks left after the name go too,
  // and a single one is put in front.
  EXPECT_EQ(LiveTeamCaption("New York       Extra"), " New York");
  EXPECT_EQ(LiveScoreCaption(5), "5  ");
}

}  // namespace
}  // namespace bb
