/*
 * Checks the work done before a play: ResetPlayState clears the flags of the last play, records
 * the score, runners, batter and fielders at the start, credits appearances and may change the
 * weather. Tests build a GameFixture, plant values that the reset must replace or leave alone,
 * call it once and read the game state back. Several also compare the generator's draw count,
 * because an extra draw would shift the later draws of a seeded game. Two helpers that return a
 * number are tested directly, and the last tests cover the forced result, which is set first and
 * then applied over a drawn one.
 */
#include "engine/driver/play_state_reset.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/conversions/forced_result.h"
#include "engine/game_fixture.h"
#include "records/team_record.h"

namespace bb {
namespace {

using test::GameFixture;

// With ChancesOnly at "Y" the reset still clears the stretch flag and the batter override, then
// leaves the play flags, the scoring text, the snapshots and the generator as they were.
TEST(ResetPlayState, ChancesOnlyTouchesNothingOfThePlay) {
  GameFixture f;
  f.g.ChancesOnly = "Y";
  f.g.Inning = 3;
  f.g.SeventhInningStretchFlag = 1;
  f.g.play.MatchupOverrideBatter = 7;
  f.g.play.DoublePlayAttempt = "Y";
  f.g.ScoringSummaryText = "kept";
  // Side 1 has 2 runs, so RunsAtPlayStart[1] still being 0 afterwards shows that no score snapshot
  // was taken.
  f.g.RunsBySide = {0, 2, 0};
  auto draws = f.p.rng.DrawCount();
  ResetPlayState(f.p);
  EXPECT_EQ(f.g.SeventhInningStretchFlag, 0);
  EXPECT_EQ(f.g.play.MatchupOverrideBatter, 0);
  EXPECT_EQ(f.g.play.DoublePlayAttempt, "Y");
  EXPECT_EQ(f.g.ScoringSummaryText, "kept");
  EXPECT_EQ(f.g.RunsAtPlayStart[1], 0);
  EXPECT_EQ(f.p.rng.DrawCount(), draws);
}

TEST(ResetPlayState, TakesTheSnapshotsAndClearsThePlay) {
  GameFixture f;
  f.Bat(1, 4, 3);
  f.PutRunner(2, 2);
  f.g.RunsBySide = {0, 1, 2};
  f.g.LeadingSide = 2;
  f.g.play.DoublePlayAttempt = "Y";
  f.g.play.ErrorWording = "X";
  f.g.play.HomeRunDistance = 410;
  // In inning 7 the stretch flag survives the reset; the test above sees it cleared in inning 3.
  f.g.Inning = 7;
  f.g.SeventhInningStretchFlag = 1;
  ResetPlayState(f.p);
  EXPECT_EQ(f.g.SeventhInningStretchFlag, 1);
  EXPECT_EQ(f.g.play.DoublePlayAttempt, "N");
  EXPECT_EQ(f.g.play.ErrorWording, "BOOT");
  EXPECT_EQ(f.g.play.LineOutThreeWay, "X");
  EXPECT_EQ(f.g.play.RunnerAdvanceDecision, 99);
  EXPECT_EQ(f.g.play.DoublePlayChance, -99);
  EXPECT_EQ(f.g.play.PlayDifficulty, "NORMAL");
  EXPECT_EQ(f.g.play.HomeRunDistance, 0);
  EXPECT_EQ(f.g.RunsAtPlayStart, (BySide<int>{0, 1, 2}));
  // The subscript is the base and the value is the roster index; both are 2 here because
  // PutRunner(2, 2) put player 2 on second.
  EXPECT_EQ(f.g.RunnerAtPlayStart[2], 2);
  EXPECT_EQ(f.g.PlayStartLeader, 2);
  EXPECT_EQ(f.g.PlayStartBatter, 4);
  EXPECT_EQ(f.g.PlayStartFielders[6], 6);
  // Side 2 is in the field, so the pitcher is whoever holds position 1 for that side, roster index
  // 1 in the fixture.
  EXPECT_EQ(f.g.PitcherIndex, 1);
  EXPECT_EQ(f.g.PitcherBattingSlot[1], 1);
  // The runner on base and every fielder have appeared in the game.
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kGameKind - 1].GamesPlayed, 1);
  EXPECT_EQ(f.Player(2, 6).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 6))].GamesAtPosition,
            1);
  // The batting side's man at position 6 gets his game too, so the credit does not depend on which
  // side is in the field.
  EXPECT_EQ(f.Player(1, 6).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 6))].GamesAtPosition,
            1);
}

// The fielders' names are for the screen: a shown game takes them before every pitch,
// a headless one leaves them alone and makes the same draws.
TEST(ResetPlayState, FielderNamesAreTakenOnlyForAShownGame) {
  // Each pass builds a new fixture with the same default seed, so the two differences can be
  // compared directly.
  std::uint64_t drawsShown = 0, drawsHeadless = 0;
  for (bool shown : {true, false}) {
    GameFixture f;
    f.view->shown = shown;
    f.Bat(1, 4, 3);
    f.g.FielderNames[6] = "stale";
    // The trailing blanks must be gone from the name the reset stores.
    f.Player(2, 6).LastName = "Radley   ";
    auto before = f.p.rng.DrawCount();
    ResetPlayState(f.p);
    (shown ? drawsShown : drawsHeadless) = f.p.rng.DrawCount() - before;
    EXPECT_EQ(f.g.FielderNames[6], shown ? "Radley" : "stale") << shown;
    if (shown) { EXPECT_EQ(f.g.FielderNames[1], "Mercer"); }
  }
  EXPECT_EQ(drawsShown, drawsHeadless);
}

TEST(ResetPlayState, TheBattingOrderSaysWhoPlaysWhere) {
  GameFixture f;
  f.g.BattingOrder[1][5] = 12;
  f.g.BattingOrderPosition[1][5] = 11;  // a pinch hitter moves nobody
  f.g.BattingOrder[1][7] = 10;
  f.g.BattingOrderPosition[1][7] = 10;  // the designated hitter
  ResetPlayState(f.p);
  // Place 5 now belongs to player 12 with position 11, yet position 5 still names player 5, and
  // player 12 gets no game there.
  EXPECT_EQ(f.g.PlayerAtPosition[1][5], 5);
  EXPECT_EQ(f.g.PlayerAtPosition[1][10], 10);
  EXPECT_EQ(f.Extra(1, 10).DhGames[1], 1);
  EXPECT_EQ(f.Player(1, 12).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 5))].GamesAtPosition,
            0);
}

TEST(ResetPlayState, AGhostRunnerIsChargedToThePitcherOnTheMound) {
  GameFixture f;
  f.Bat(1, 4, 10);
  f.PutRunner(2, 3, false);
  // PutRunner has just charged the runner to the current pitcher, so the charge is zeroed
  // afterwards to make him a runner without one.
  f.g.Runners.slot[2].RunnerPitcherOfRecord = 0;
  f.g.PlayerAtPosition[2][1] = 11;
  // The order must change along with the position table, since the reset works out who plays where
  // from the batting order.
  f.g.BattingOrder[2][1] = 11;
  ResetPlayState(f.p);
  // Bat ran while player 1 was still pitching, so 11 shows that the reset looks up the present
  // pitcher before charging the runner. The run stays unearned.
  EXPECT_EQ(f.g.Runners.slot[2].RunnerPitcherOfRecord, 11);
  EXPECT_EQ(f.g.Runners.slot[2].RunnerEarnedPitcher, 0);
  EXPECT_EQ(f.g.PitcherIndex, 11);
}

// The first inning's plays count the teams 1..80 in use (at least eight): a team
// marked otherwise, one past the 80th and one past the end of the table are not.
TEST(ResetPlayState, TheFirstInningCountsTheTeamsInUse) {
  struct Case {
    const char* what;
    std::size_t tableSize;
    std::vector<int> inUse;  // team numbers marked in use
    int inning, counted;
  } cases[] = {
      {"nine of them", 81, {1, 2, 3, 10, 20, 40, 60, 79, 80}, 1, 9},
      {"never fewer than eight", 81, {1, 2, 3}, 1, 8},
      {"none past the 80th", 120, {1, 2, 3, 4, 5, 6, 7, 8, 9, 81, 90, 119}, 1, 9},
      {"a short table", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 11},
      {"not after the first inning", 81, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture f;
    auto& teams = f.p.directory->TeamTable;
    teams.assign(c.tableSize, TeamRecord{});
    for (int team : c.inUse) teams[static_cast<std::size_t>(team)].TeamInUse = 1;
    // Only a mark of exactly 1 counts. The size test keeps the 12-entry table from being written
    // past its end.
    if (c.tableSize > 50) teams[50].TeamInUse = 2;  // marked, but not in use
    f.g.Inning = c.inning;
    // A count of -1 cannot come from counting, so finding it again in the second inning shows the
    // field was not touched.
    f.g.ActiveTeamCount = -1;
    ResetPlayState(f.p);
    EXPECT_EQ(f.g.ActiveTeamCount, c.counted);
  }
}

TEST(DrawReversalChance, StaysWithinOneToNinetyNine) {
  Program p;
  p.rng.Seed(4);
  int low = 100, high = 0;
  for (int i = 0; i < 20000; ++i) {
    int c = DrawReversalChance(p);
    low = std::min(low, c);
    high = std::max(high, c);
  }
  EXPECT_GE(low, 1);
  EXPECT_LE(high, 99);
  // These two looser checks make sure the draws really spread toward both ends; a constant 50
  // would pass the bounds above.
  EXPECT_LT(low, 10);
  EXPECT_GT(high, 90);
  // The outer bound holds for the widest spread the draws can give.
  for (double u : {0.9999, 0.0, 0.0, 0.9999, 0.0, 0.9999}) p.rng.Queue(u);
  EXPECT_EQ(DrawReversalChance(p), 99);
}

// Bias 0 favors nobody, and bias 1 gives side 2 even when both managers are "C". Bias 2 gives the
// side whose manager is "H", but 0 when both are of the same kind.
TEST(NarratorFavoredSideFor, BiasAndManagers) {
  EXPECT_EQ(NarratorFavoredSideFor(0, "C", "H"), 0);
  EXPECT_EQ(NarratorFavoredSideFor(1, "C", "C"), 2);
  EXPECT_EQ(NarratorFavoredSideFor(2, "C", "H"), 2);
  EXPECT_EQ(NarratorFavoredSideFor(2, "H", "C"), 1);
  EXPECT_EQ(NarratorFavoredSideFor(2, "H", "H"), 0);
  EXPECT_EQ(NarratorFavoredSideFor(2, "C", "C"), 0);
}

// The weather changes only at the start of a half-inning from the second inning,
// not under a roof and not while the game is played without display.
TEST(ResetPlayState, WhenTheWeatherMayChange) {
  struct Case {
    int inning, outs;
    const char* bases;
    int runsThisInning;
    const char* precipitation;
    int quick;
    bool mayChange;
  };
  // Each row that expects no change breaks one condition of the row that allows it; inning 19 is
  // also expected to stay unchanged. In the last row, byte C4 is the letter D (44) with its top
  // bit set, so a comparison that dropped that bit would wrongly take it for the roof's word.
  const Case cases[] = {
      {1, 0, "", 0, "None", 0, false},  {3, 1, "", 0, "None", 0, false}, {3, 0, "1", 0, "None", 0, false},
      {3, 0, "", 1, "None", 0, false},  {3, 0, "", 0, "dome", 0, false}, {3, 0, "", 0, "None", 1, false},
      {19, 0, "", 0, "None", 0, false}, {3, 0, "", 0, "None", 0, true},
      // Any case of the roof's word; a word that only looks like it is no roof.
      {3, 0, "", 0, "DOME", 0, false},  {3, 0, "", 0, "DoMe", 0, false}, {3, 0, "", 0, "DOM", 0, true},
      {3, 0, "", 0, "DOMES", 0, true},  {3, 0, "", 0, "D0ME", 0, true},  {3, 0, "", 0, "dOmF", 0, true},
      {3, 0, "", 0, "\xC4OME", 0, true},
  };
  for (const auto& c : cases) {
    int changed = 0;
    GameFixture f;
    // A change is a matter of chance, so 60 seeds are tried: an allowed case must change more than
    // 10 times, a barred one never.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      f.p.rng.Seed(seed);
      f.Bat(1, 4, c.inning);
      // The fixture is shared by all seeds of a case, so the weather left by the previous reset
      // has to be wiped before the next.
      f.g.Weather = GameWeather{};
      f.g.Outs = c.outs;
      f.g.BasesOccupied = Bases::FromText(c.bases);
      f.g.InningRuns[1][InningRow(c.inning)] = c.runsThisInning;
      f.g.QuickPlayMode = c.quick;
      f.g.Weather.Temperature = 70;
      f.g.Weather.Precipitation = c.precipitation;
      f.g.StartTemperature = 70;
      GameWeather before = f.g.Weather;
      ResetPlayState(f.p);
      if (!(f.g.Weather == before)) ++changed;
    }
    if (c.mayChange) {
      EXPECT_GT(changed, 10) << c.inning;
    } else {
      EXPECT_EQ(changed, 0) << c.inning << " " << c.outs << " " << c.bases << " " << c.precipitation;
    }
  }
}

TEST(ResetPlayState, TheFirstPlaysWeatherIsKept) {
  GameFixture f;
  f.g.Weather.Temperature = 77;
  f.g.Weather.WindDirection = "Out to LF";
  ResetPlayState(f.p);
  EXPECT_EQ(f.g.StartTemperature, 77);
  EXPECT_EQ(f.g.StartWindDirection, "Out to LF");
  // The second reset sees 60 degrees but must keep 77, because the starting weather is recorded
  // once and not on every play.
  f.g.Weather.Temperature = 60;
  ResetPlayState(f.p);
  EXPECT_EQ(f.g.StartTemperature, 77);
}

TEST(ForcedResult, ReplacesTheDrawOnce) {
  GameFixture f;
  // The code is trimmed and put in capitals, so " d " becomes "D". Location 0 falls back to the
  // fielder's number, 8, and depth "l" supplies both the depth and the hardness "L".
  SetForcedResult(f.p, " d ", 8, 0, "l");
  f.g.PlayResult = "GB";
  EXPECT_TRUE(ApplyForcedResult(f.p));
  EXPECT_EQ(f.g.PlayResult, "D");
  EXPECT_EQ(f.g.play.FielderPosition, 8);
  EXPECT_EQ(f.g.BallLocation, 8);
  EXPECT_EQ(f.g.HitDepth, "L");
  EXPECT_EQ(f.g.BallHardness, "L");
  EXPECT_EQ(f.g.play.BallFlightKind, "LINEDRIVE");
  f.g.PlayResult = "K";
  // The first call used up the entry, so the next drawn result stands.
  EXPECT_FALSE(ApplyForcedResult(f.p));
  EXPECT_EQ(f.g.PlayResult, "K");
}

TEST(ForcedResult, TheScreensEntryStaysUntilCleared) {
  struct Case {
    const char* code;
    int fielder, location;
    const char* depth;
    const char* result;
    int ballLocation;
    const char* hitDepth;
    const char* hardness;
  };
  // An empty code keeps the drawn "S" while a given location or depth still applies. Fielder 9
  // without a location gives 9, but fielder 12 leaves it at 0. Hardness is "L" for "L+" and blank
  // for "L++".
  const Case cases[] = {
      {"", 0, 0, "", "S", 0, "", ""},
      {"", 0, 23, "L+", "S", 23, "L+", "L"},
      {"FO", 9, 0, "L++", "FO", 9, "L++", ""},
      {"HR", 12, 0, "M", "HR", 0, "M", "M"},
  };
  for (const auto& c : cases) {
    GameFixture f;
    // The last argument, true, makes the entry persist, so it applies to both plays below until
    // ClearForcedResult.
    SetForcedResult(f.p, c.code, c.fielder, c.location, c.depth, true);
    for (int play = 0; play < 2; ++play) {
      // The drawn values are put back before each play, so the second pass cannot succeed on what
      // the first one left.
      f.g.PlayResult = "S";
      f.g.BallLocation = 0;
      f.g.HitDepth.clear();
      f.g.BallHardness.clear();
      EXPECT_TRUE(ApplyForcedResult(f.p));
      EXPECT_EQ(f.g.PlayResult, c.result);
      EXPECT_EQ(f.g.BallLocation, c.ballLocation);
      EXPECT_EQ(f.g.HitDepth, c.hitDepth);
      EXPECT_EQ(f.g.BallHardness, c.hardness);
    }
    ClearForcedResult(f.p);
    EXPECT_FALSE(ApplyForcedResult(f.p));
  }
}

}  // namespace
}  // namespace bb
