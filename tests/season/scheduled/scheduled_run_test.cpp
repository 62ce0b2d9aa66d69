// The window's run, a step at a time, over a four-team fixture league: a game
// followed play by play is the game played at once, the pause rules hold it, Next
// steps one play, Finish posts without further holds and Pause waits for the game.
#include "season/scheduled/scheduled_run.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/session/game_state.h"
#include "game/start/start_gate.h"
#include "game/text/game_texts.h"
#include "platform/media/media_port.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "records/game/box_score_record.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_commands.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "records/settings/settings_record.h"
#include "game/game_preferences.h"
#include "platform/bytes/bytes.h"
#include "store/settings/text_tables.h"
#include "records/schedule_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

using test::SkedGame;

// Drives ScheduledRun through Step and compares what it leaves on disk, in the session and in the
// random generator with what other paths leave. Each test builds a League, marks games unless the
// schedule already holds them as 'N', calls Start, then steps until a tick it waits for. The run,
// its AutoPlayRun flags and the Program share state, so the panel calls for Next, Finish, Exit and
// Join act between steps through the Program and flags, and the next Step reports the effect. Two
// Leagues start from the same seed, which makes their games comparable play for play.
struct League {
  test::TestProgram t{2024};
  Program& p = t.p();
  explicit League(const std::vector<SkedGame>& games) {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 4);
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
    p.rules->LeagueRules.SeasonLength = 3;
    LeagueRulesRecord& r = p.rules->LeagueRules;
    for (int team = 1; team <= 240; ++team) r.PauseChoiceByTeam[static_cast<std::size_t>(team)] = 255;
    r.SkipPausesInBlowouts = 0;
    test::SetSked(p, games);
    LoadGameScores(p);
  }
  // Reads game i back from disk, not from the table in memory, so it proves what was posted. The
  // text joins the status letter, the runs of sides 1 and 2 and the winning pitcher, for example
  // "P 4-2 " followed by the name. Games count from 1.
  std::string Result(int i) {
    const ScheduleGameRecord e = test::OnDisk(p, i);
    return std::string(1, e.ScheduledGameStatus) + " " + std::to_string(e.FinalRuns[1]) + "-" +
           std::to_string(e.FinalRuns[2]) + " " + e.WinningPitcherText;
  }
};

// Each entry is two teams, month and day; with no status letter a game starts as 'U'. Games 1 and
// 2 fall on May 1, 3 and 4 on May 2, and 5 on May 3, so marking the day takes two games and
// marking the month takes five.
const std::vector<SkedGame> kMonth = {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}, {2, 4, 5, 2}, {4, 1, 5, 3}};

// Steps until one of `until` (or a limit), counting the plays.
RunTick StepUntil(League& l, ScheduledRun& run, AutoPlayRun& flags, bool live, std::initializer_list<RunTick> until,
                  int* plays = nullptr) {
  // The cap turns a run that stays held, and so answers Idle without end, into a failure instead
  // of a hang.
  for (int k = 0; k < 20000; ++k) {
    const RunTick tick = run.Step(l.p, flags, live);
    // Counted before the stop check, so a Played tick that is itself awaited is included.
    if (tick == RunTick::Played && plays) ++*plays;
    for (RunTick u : until)
      if (tick == u) return tick;
  }
  // ADD_FAILURE doesn't leave the function, so a tick must still be returned. Idle differs from
  // the ticks the callers here wait for, and their own comparison fails as well.
  ADD_FAILURE() << "the run never reached the step";
  return RunTick::Idle;
}

TEST(ScheduledRun, AGameFollowedPlayByPlayIsTheGamePlayedAtOnce) {
  League once({{1, 2, 5, 1, 'N'}});
  AutoPlayRun a;
  a.SuppressEndMessage = 1;
  // The quick game takes three calls in this order: choose the command, play the game, commit the
  // result. ASSERT stops the test at the first that fails, as a comparison with an uncommitted
  // game would say nothing.
  ASSERT_EQ(PlayCommandChosen(once.p, a), AutoPlayStep::QuickGame);
  ASSERT_TRUE(PlayStartedQuickGame(once.p));
  ASSERT_TRUE(CommitQuickGame(once.p));

  League followed({{1, 2, 5, 1, 'N'}});
  AutoPlayRun b;
  b.SuppressEndMessage = 1;
  ScheduledRun run;
  run.Start(followed.p);
  int plays = 0;
  EXPECT_EQ(StepUntil(followed, run, b, true, {RunTick::GamePosted}, &plays), RunTick::GamePosted);
  // Shows that the game really went by in single plays; a run that played it in one step would
  // still match the result below.
  EXPECT_GT(plays, 50);
  EXPECT_EQ(followed.Result(1), once.Result(1));
  // Equal draw counts catch an extra or missing random draw even when the score and winning
  // pitcher happen to agree.
  EXPECT_EQ(followed.p.rng.DrawCount(), once.p.rng.DrawCount());
}

TEST(ScheduledRun, AMonthFollowedOnTheLiveTab) {
  League l(kMonth);
  l.p.rules->LeagueRules.PauseHitsList = 2;  // a batter's second hit of a game holds it
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  // The schedule is marked before Start, and the run then counts all five May games as its own.
  MarkScheduledGames(l.p, MarkRange::Month, 0, 5, 1);
  ScheduledRun run;
  run.Start(l.p);
  EXPECT_EQ(run.GamesMarked(), 5);
  // GamePosted is also a stop, so a first game that ends without a hold fails here instead of
  // letting the run go on into later games.
  EXPECT_EQ(StepUntil(l, run, flags, true, {RunTick::Held, RunTick::GamePosted}), RunTick::Held);
  EXPECT_FALSE(run.HeldBy().empty());
  EXPECT_EQ(l.p.session.AutoPlayRunning, "N");
  // While held nothing moves.
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::Idle);
  // Next: exactly one play, then held again.
  NextPlayOfHeldGame(l.p, flags);
  // The one allowed play and the new hold come back as a single Held tick; no separate Played tick
  // is seen in between.
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::Held);
  // Finish: the game ends and is posted without further holds, then the run holds.
  FinishHeldGame(l.p, flags);
  // One Step carries the game from the held play to its posted result, even though the hit limit
  // of 2 is still set.
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::GamePosted);
  EXPECT_EQ(run.GamesPlayed(), 1);
  // The finish request is still set in the flags, and the run stays idle between games. Clearing
  // it below is what lets the next Step start the second game.
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::Idle);
  EXPECT_EQ(run.ProgressText(l.p), "Playing May 1: 1 of 5 games");
  // A pause asked during the next game takes effect after it; the rest stays "U".
  flags.AutoPlayFinishRequested = 0;
  // With the limit still at 2 a hit could hold the second game. StepUntil waits for GamePosted
  // alone, so a hold would leave it on Idle ticks until its cap.
  l.p.rules->LeagueRules.PauseHitsList = 0;
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::GameStarted);
  // Asked after GameStarted, so the request meets a game in progress: that game is still posted,
  // and the following Step answers Paused.
  run.RequestPause();
  EXPECT_EQ(StepUntil(l, run, flags, true, {RunTick::GamePosted}), RunTick::GamePosted);
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::Paused);
  int played = 0, unplayed = 0;
  // The conditional picks which counter to raise, and any status other than 'P' counts as
  // unplayed. Two games were posted, one finished from the hold and one before the pause, which
  // leaves three of five.
  for (int i = 1; i <= 5; ++i) (test::OnDisk(l.p, i).ScheduledGameStatus == 'P' ? played : unplayed) += 1;
  EXPECT_EQ(played, 2);
  EXPECT_EQ(unplayed, 3);
}

// The limit of one hit holds a game on the live tab, as the exit test shows. Here Step gets false
// for live, so the same rule must not stop the run.
TEST(ScheduledRun, AnotherTabHoldsNothing) {
  League l(kMonth);
  l.p.rules->LeagueRules.PauseHitsList = 1;
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  MarkScheduledGames(l.p, MarkRange::Season, 0, 5, 1);
  ScheduledRun run;
  run.Start(l.p);
  int posted = 0;
  for (;;) {
    const RunTick tick = run.Step(l.p, flags, false);
    // The loop has no cap of its own. A fatal assertion leaves the test at the first hold, which
    // would otherwise be followed by endless Idle ticks.
    ASSERT_NE(tick, RunTick::Held);
    if (tick == RunTick::GamePosted) ++posted;
    if (tick == RunTick::Ended) break;
  }
  EXPECT_EQ(posted, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(test::OnDisk(l.p, i).ScheduledGameStatus, 'P') << i;
}

TEST(ScheduledRun, ExitAbandonsTheHeldGame) {
  League l(kMonth);
  l.p.rules->LeagueRules.PauseHitsList = 1;
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  MarkScheduledGames(l.p, MarkRange::Day, 0, 5, 1);
  ScheduledRun run;
  run.Start(l.p);
  ASSERT_EQ(StepUntil(l, run, flags, true, {RunTick::Held}), RunTick::Held);
  ExitHeldGame(l.p, flags);
  EXPECT_EQ(run.Step(l.p, flags, true), RunTick::Abandoned);
  // Marking the day had put games 1 and 2 to 'N'. Both are back at 'U', so abandoning the held
  // game also drops the mark of the other one.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(test::OnDisk(l.p, i).ScheduledGameStatus, 'U') << i;
  // Scores are loaded again before the count is read, so that it reflects the state after the exit
  // and not a number left in memory.
  LoadGameScores(l.p);
  EXPECT_EQ(l.p.calendar->GameResultCount, 0);
  // A later run plays the day normally.
  l.p.rules->LeagueRules.PauseHitsList = 0;
  // The exit took the marks away, so the day must be marked again before the same run object is
  // restarted.
  MarkScheduledGames(l.p, MarkRange::Day, 0, 5, 1);
  run.Start(l.p);
  EXPECT_EQ(StepUntil(l, run, flags, true, {RunTick::Ended}), RunTick::Ended);
  EXPECT_EQ(run.GamesPlayed(), 2);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(test::OnDisk(l.p, i).ScheduledGameStatus, 'P') << i;
}

TEST(ScheduledRun, TheLivePanelsBoxShowsTheHeldGameAndLeavesItHeld) {
  // The same held game with and without a look at its box ends the same way.
  auto held = [](League& l, AutoPlayRun& flags, ScheduledRun& run) {
    l.p.rules->LeagueRules.PauseHitsList = 2;
    flags.SuppressEndMessage = 1;
    MarkScheduledGames(l.p, MarkRange::Day, 0, 5, 1);
    run.Start(l.p);
    return StepUntil(l, run, flags, true, {RunTick::Held, RunTick::GamePosted});
  };
  // Both leagues have the same seed, schedule and limit, so they hold at the same play. The report
  // on one of them is then the sole difference up to the final comparison.
  League looked(kMonth), plain(kMonth);
  AutoPlayRun a, b;
  ScheduledRun ra, rb;
  ASSERT_EQ(held(looked, a, ra), RunTick::Held);
  ASSERT_EQ(held(plain, b, rb), RunTick::Held);
  // This is a reference to the live game, so the inning, runs and draw count are copied now;
  // compared through g alone, a change made by the report would go unnoticed.
  const GameState& g = *looked.p.game;
  const int inning = g.Inning, draws = static_cast<int>(looked.p.rng.DrawCount());
  const std::array<int, 3> runs{0, g.RunsBySide[1], g.RunsBySide[2]};
  // Set to "Y" beforehand so that the "N" checked below must come from the report call.
  a.TimerContinuation = "Y";
  const std::vector<std::string> lines = LiveGameBoxReport(looked.p, a);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(ReadLines(looked.p.LeagueFile("VPC.txt")), lines);
  // The work set is a whole current set of this game's two teams.
  const Bytes set = ReadWholeFile(looked.p.folders.ActiveLeagueFolder / "Temp.box");
  ASSERT_GE(set.size(), kBoxRecordLength);
  const BoxScoreHeaderRecord h = DecodeBoxHeader(Bytes(set.begin(), set.begin() + kBoxRecordLength));
  // The box header counts its teams from 0 and the working slots count from 1, hence the shift by
  // one.
  EXPECT_EQ(h.TeamNumber[0], looked.p.working->SlotTeamNumber[1]);
  EXPECT_EQ(h.TeamNumber[1], looked.p.working->SlotTeamNumber[2]);
  // Without this, a header and slots that were all zero would pass the two comparisons above.
  EXPECT_GT(h.TeamNumber[0], 0);
  EXPECT_EQ(looked.p.session.AutoPlayRunning, "N");
  EXPECT_EQ(looked.p.session.GameUnderway, "Y");
  EXPECT_EQ(a.TimerContinuation, "N");
  EXPECT_EQ(g.Inning, inning);
  EXPECT_EQ(g.RunsBySide[1], runs[1]);
  EXPECT_EQ(g.RunsBySide[2], runs[2]);
  EXPECT_EQ(static_cast<int>(looked.p.rng.DrawCount()), draws);
  // Still held: nothing moves until a panel button.
  EXPECT_EQ(ra.Step(looked.p, a, true), RunTick::Idle);
  FinishHeldGame(looked.p, a);
  FinishHeldGame(plain.p, b);
  EXPECT_EQ(StepUntil(looked, ra, a, true, {RunTick::GamePosted}), RunTick::GamePosted);
  EXPECT_EQ(StepUntil(plain, rb, b, true, {RunTick::GamePosted}), RunTick::GamePosted);
  // Each run stopped at its first posted game, so one of the day's two games is compared as played
  // and the other as it stands on disk.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(looked.Result(i), plain.Result(i)) << i;
  EXPECT_EQ(looked.p.rng.DrawCount(), plain.p.rng.DrawCount());
}

TEST(ScheduledRun, TheLivePanelsBoxKeepsEveryPlayOfALongGame) {
  // A held game whose log runs past 500 lines: the box's play-by-play is the whole
  // play-by-play, the first plays as well as the last.
  League l(kMonth);
  AutoPlayRun flags;
  ScheduledRun run;
  l.p.rules->LeagueRules.PauseHitsList = 2;
  flags.SuppressEndMessage = 1;
  MarkScheduledGames(l.p, MarkRange::Day, 0, 5, 1);
  run.Start(l.p);
  ASSERT_EQ(StepUntil(l, run, flags, true, {RunTick::Held}), RunTick::Held);
  // With the score sheet off, the play-by-play is the last part of the report and can be compared
  // from the end of the lines.
  l.p.settings->record.Set(setting::BoxIncludeScoresheet, std::uint8_t{0});
  l.p.settings->record.Set(setting::BoxIncludePlayByPlay, std::uint8_t{1});
  GameState& g = *l.p.game;
  const int played = g.PlayLogCount;
  // One total lies below 500 lines and one above, so the short log serves as a check on the long
  // one. The game stays held, and the report is taken twice from it.
  for (const int total : {300, 650}) {
    // Log entries count from 1, so a total of 650 needs 651 slots, with slot 0 left out of the
    // count.
    g.PlayLogTable.resize(static_cast<std::size_t>(total + 1));
    // Filling starts after the real plays in both passes, which leaves them at the front. The
    // second pass writes the notes up to 300 again with the same text and adds those up to 650.
    for (int n = played + 1; n <= total; ++n) {
      PlayLogEntry& e = g.PlayLogTable[static_cast<std::size_t>(n)];
      e = PlayLogEntry{};
      e.LogInning = 199;
      e.LogText = "note " + std::to_string(n);
    }
    g.PlayLogCount = total;
    const std::vector<std::string> plays = SavePlayByPlayText(l.p);
    ASSERT_GT(plays.size(), static_cast<std::size_t>(total)) << total;
    const std::vector<std::string> lines = LiveGameBoxReport(l.p, flags);
    // Beyond the plays and the three empty lines at least one line must remain, namely the box
    // itself. It also keeps the iterator arithmetic below inside the vector.
    ASSERT_GT(lines.size(), plays.size() + 3) << total;
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(plays.size()), lines.end()), plays)
        << total;
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(plays.size() + 3),
                                       lines.end() - static_cast<std::ptrdiff_t>(plays.size())),
              std::vector<std::string>(3))
        << total;
    EXPECT_EQ(ReadLines(l.p.LeagueFile("VPC.txt")), lines) << total;
    EXPECT_EQ(g.PlayLogCount, total);
  }
}

TEST(ScheduledRun, APlayedGamesBoxPutsTheScoreSheetAndThePlaysAfterTheBoxAsChosen) {
  League l({{1, 2, 5, 1, 'N'}});
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  ScheduledRun run;
  run.Start(l.p);
  ASSERT_EQ(StepUntil(l, run, flags, false, {RunTick::GamePosted}), RunTick::GamePosted);
  const std::string box = Trim(test::OnDisk(l.p, 1).BoxScoreName);
  ASSERT_FALSE(box.empty());
  // Both settings are written on each call, so no choice carries over from the report before.
  auto report = [&](bool sheet, bool plays) {
    l.p.settings->record.Set(setting::BoxIncludeScoresheet, static_cast<std::uint8_t>(sheet ? 1 : 0));
    l.p.settings->record.Set(setting::BoxIncludePlayByPlay, static_cast<std::uint8_t>(plays ? 1 : 0));
    return AssembleBoxReport(l.p, box, kCurrentBoxFormat);
  };
  // The four initialisers run from left to right, so the report with both parts is made last. The
  // check of VPC.txt further down relies on that, as the file then holds this report.
  const std::vector<std::string> bare = report(false, false), withSheet = report(true, false),
                                 withPlays = report(false, true), both = report(true, true);
  ASSERT_FALSE(bare.empty());
  const std::vector<std::string> gap(3);
  auto tail = [](const std::vector<std::string>& v, std::size_t from) {
    return std::vector<std::string>(v.begin() + static_cast<std::ptrdiff_t>(from), v.end());
  };
  // The box first; each part after three empty lines; the score sheet before the plays.
  ASSERT_GT(withSheet.size(), bare.size() + 3);
  ASSERT_GT(withPlays.size(), bare.size() + 3);
  EXPECT_EQ(std::vector<std::string>(withSheet.begin(), withSheet.begin() + static_cast<std::ptrdiff_t>(bare.size())), bare);
  EXPECT_EQ(std::vector<std::string>(withSheet.begin() + static_cast<std::ptrdiff_t>(bare.size()),
                                     withSheet.begin() + static_cast<std::ptrdiff_t>(bare.size() + 3)),
            gap);
  // Skips the box and the gap. With a box of 60 lines the plays start at index 63.
  const std::vector<std::string> plays = tail(withPlays, bare.size() + 3);
  EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + static_cast<std::ptrdiff_t>(withSheet.size())), withSheet);
  // The lambda is called on the spot to build the expected rest, three empty lines and then the
  // plays. If the box has 60 lines and the sheet 30, withSheet has 93 and the plays in both start
  // at index 96.
  EXPECT_EQ(tail(both, withSheet.size()), [&] {
    std::vector<std::string> v = gap;
    v.insert(v.end(), plays.begin(), plays.end());
    return v;
  }());
  EXPECT_EQ(ReadLines(l.p.LeagueFile("VPC.txt")), both);
  // The plays are the stored game's whole play-by-play, not a buffer's share of it.
  EXPECT_EQ(plays, SavePlayByPlayText(l.p));
}

TEST(ScheduledRun, AJoinedGameGoesOnFromItsHeldPlayOnTheGameScreen) {
  League l(kMonth);
  AutoPlayRun flags;
  ScheduledRun run;
  l.p.rules->LeagueRules.PauseHitsList = 2;
  flags.SuppressEndMessage = 1;
  MarkScheduledGames(l.p, MarkRange::Day, 0, 5, 1);
  run.Start(l.p);
  ASSERT_EQ(StepUntil(l, run, flags, true, {RunTick::Held}), RunTick::Held);
  GameState& g = *l.p.game;
  // Copied before the join, because g refers to the same game that the game screen takes over.
  const int inning = g.Inning, outs = g.Outs, game = g.CurrentScheduleGame;
  const std::array<int, 3> runs{0, g.RunsBySide[1], g.RunsBySide[2]};
  ASSERT_TRUE(JoinHeldGame(l.p, flags));
  // The game screen takes the game as it stands: no set-up, no lineups, the next
  // call offered to the two people now managing it.
  StartGateState gate;
  SilentMediaPort media;
  // The gate state is new, so a game not recognised as already underway could not reach
  // PlayCallReady by way of earlier screen state.
  const GateResult r = ActivateGameScreen(l.p, gate, media);
  EXPECT_EQ(r.step, GateStep::PlayCallReady);
  EXPECT_EQ(l.p.session.GameInProgress, "Y");
  EXPECT_EQ(g.ScheduledGameFlag, "Y");
  EXPECT_EQ(g.CurrentScheduleGame, game);
  EXPECT_EQ(g.Inning, inning);
  EXPECT_EQ(g.Outs, outs);
  EXPECT_EQ(g.RunsBySide[1], runs[1]);
  EXPECT_EQ(g.RunsBySide[2], runs[2]);
  // Checked in the schedule table in memory: after the join both sides, 1 and 2, are managed by
  // 'H'.
  EXPECT_EQ(l.p.calendar->ScheduleTable[static_cast<std::size_t>(game)].SideManagerKinds[1], 'H');
  EXPECT_EQ(l.p.calendar->ScheduleTable[static_cast<std::size_t>(game)].SideManagerKinds[2], 'H');
}

}  // namespace
}  // namespace bb
