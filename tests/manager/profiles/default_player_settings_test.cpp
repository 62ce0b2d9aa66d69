/*
 * These tests put a real-season line on one player of slot 1, run SetDefaultPlayerManagerSettings
 * for him and read the settings back from his own record. Where a test runs several cases, each
 * gets a fresh ProfileTeam, so no setting made for one pitcher can leak into the next. Fields are
 * often preset to something other than the expected value, so that a routine that skipped them
 * would show. The last test turns this round: its presets must survive, because the player belongs
 * to another team.
 */
#include <array>

#include <gtest/gtest.h>

#include "manager/default_manager.h"
#include "manager/profiles/profile_test_tools.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::ProfileTeam;

constexpr int kPitcher = 19;

TEST(DefaultPlayerSettings, APositionPlayer) {
  ProfileTeam t;
  PlayerRecord& r = t.Player(3);
  // PullForCloser, DontPitchAsStarter and BattingSpotRule start out different from what is
  // expected below, so the test sees the routine both set a flag and clear old ones. PullWhenTired
  // is 0 before and after: for this player it has to stay off.
  r.PullWhenTired = 0;
  r.PullForCloser = 0;
  r.DontPitchAsStarter = 1;
  r.BattingSpotRule = {4, 5};
  SetDefaultPlayerManagerSettings(t.p(), 1, 3);
  EXPECT_EQ(r.DontPitchUntilInning, 9);  // "8th"
  EXPECT_EQ(r.PullWhenTired, 0);
  EXPECT_EQ(r.PullStarterSetting, 0);
  EXPECT_EQ(r.PullRelieverSetting, 0);
  EXPECT_EQ(r.PullForCloser, 1);
  EXPECT_EQ(r.DontPitchAsStarter, 0);
  EXPECT_EQ(r.BattingSpotRule, (std::array<std::uint8_t, 2>{0, 0}));
}

// The first row of numbers goes in as the real season, the second is the expected settings.
// Innings are given as outs, so 195 stands for 65 innings. DontPitchAsStarter has no column
// because it is 0 for all four pitchers.
struct PitcherCase {
  const char* name;
  int year;
  char hand;
  int g, gs, sv, outs, er, cg;
  int until, behind, blowouts, forCloser, tired, oneBatter, oneInning, noRelief, pullStarter, pullReliever;
  std::array<std::uint8_t, 4> pinchHit;  // leading by 3+, by 1-2, tied, trailing
};

TEST(DefaultPlayerSettings, PitchersByTheirRealSeason) {
  const PitcherCase cases[] = {
      // 40 saves in 60 games and 65 innings: save rate .66, 1.07 innings a game.
      {"a closer", 1985, 'R', 60, 0, 40, 195, 15, 0, 9, 1, 1, 0, 1, 0, 0, 0, 0, 3, {9, 8, 7, 6}},
      // 70 games at 0.9 outs: 4 for the innings, 3 more for 70 of 162 games.
      {"a left-handed specialist", 1985, 'L', 70, 0, 0, 63, 10, 0, 7, 0, 0, 1, 1, 1, 1, 0, 0, 3, {8, 7, 6, 5}},
      // 40 starts, 38 complete, 320 innings.
      {"an old-time starter", 1900, 'R', 40, 40, 0, 960, 100, 38, 0, 0, 0, 0, 0, 0, 0, 1, 9, 0, {10, 10, 10, 10}},
      {"a modern starter", 1985, 'R', 32, 32, 0, 600, 80, 2, 0, 0, 0, 0, 1, 0, 0, 1, 7, 0, {9, 9, 7, 7}},
  };
  for (const PitcherCase& c : cases) {
    ProfileTeam t;
    PlayerRecord& r = t.Player(kPitcher);
    // This is the season of the statistics. The club's own season stays as the fixture loaded it,
    // so the 1900 pitcher is not on a club of his own year here.
    r.StatYear = static_cast<std::int16_t>(c.year);
    r.Throws = c.hand;
    t.SetPitching(kPitcher, c.g, c.gs, c.sv, c.outs, c.er, c.cg);
    SetDefaultPlayerManagerSettings(t.p(), 1, kPitcher);
    EXPECT_EQ(r.DontPitchUntilInning, c.until) << c.name;
    EXPECT_EQ(r.DontPitchWhenBehind, c.behind) << c.name;
    EXPECT_EQ(r.DontPitchInBlowouts, c.blowouts) << c.name;
    EXPECT_EQ(r.PullForCloser, c.forCloser) << c.name;
    EXPECT_EQ(r.PullWhenTired, c.tired) << c.name;
    EXPECT_EQ(r.OneBatterMax, c.oneBatter) << c.name;
    EXPECT_EQ(r.OneInningMax, c.oneInning) << c.name;
    EXPECT_EQ(r.DontPitchInRelief, c.noRelief) << c.name;
    EXPECT_EQ(r.DontPitchAsStarter, 0) << c.name;
    // The two starters show the effect of complete games: 38 of 40 gives 9, 2 of 32 gives 7. The
    // two relief pitchers get 0 here and 3 in the reliever's setting.
    EXPECT_EQ(r.PullStarterSetting, c.pullStarter) << c.name;
    EXPECT_EQ(r.PullRelieverSetting, c.pullReliever) << c.name;
    EXPECT_EQ(r.PullForPinchHitterInning, c.pinchHit) << c.name;
  }
}

// The starter's run limit of a pitcher on the club whose season his statistics are
// (its season and its park): before 1901 a pitcher of more than two innings a game
// gets none, as his pinch-hit lists are "Never"; elsewhere the limit follows his
// complete-game rate.
TEST(DefaultPlayerSettings, AStarterBefore1901OnHisRealClubHasNoRunLimit) {
  struct Case {
    const char* name;
    int year, statYear, park, g, gs, outs, cg, pullStarter;
  };
  // The second and third rows each change one thing from the first, the park or the club's season,
  // and either change brings the limit back to 9. The ace has 1560 outs in 60 games, 26 a game and
  // far above two innings. The change pitcher meets the season and park conditions but not the
  // innings one, so he gets a limit.
  const Case cases[] = {
      {"an 1886 ace on his real club", 1886, 1886, 12, 60, 58, 1560, 55, 0},
      {"the same ace on another club's park", 1886, 1886, 13, 60, 58, 1560, 55, 9},
      {"the same ace in a club of another season", 1887, 1886, 12, 60, 58, 1560, 55, 9},
      {"an 1886 change pitcher of 1.4 innings a game", 1886, 1886, 12, 20, 2, 90, 0, 7},
      {"a 1914 ace on his real club", 1914, 1914, 12, 40, 38, 900, 33, 9},
  };
  for (const Case& c : cases) {
    ProfileTeam t;
    t.SetSeason(c.year);
    // The club's park is fixed at 12, so a row's park of 12 matches it and 13 does not. It has to
    // be set on the same directory record that SetSeason writes, as the two are compared together.
    t.p().directory->TeamTable[1].TeamHomeParkNumber = 12;
    PlayerRecord& r = t.Player(kPitcher);
    r.StatYear = static_cast<std::int16_t>(c.statYear);
    r.StatParkNumber = static_cast<std::int16_t>(c.park);
    t.SetPitching(kPitcher, c.g, c.gs, 0, c.outs, 100, c.cg);
    SetDefaultPlayerManagerSettings(t.p(), 1, kPitcher);
    EXPECT_EQ(r.PullStarterSetting, c.pullStarter) << c.name;
  }
}

TEST(DefaultPlayerSettings, OpenersSince2018) {
  struct Case {
    int year, outs, opener;
  };
  // Ten starts without a complete game: under 2 innings a start opens "1-2 inn", under 1 "0-1 inn".
  const Case cases[] = {{2019, 45, 5}, {2019, 27, 3}, {2019, 60, 0}, {2017, 27, 0}};
  for (const Case& c : cases) {
    ProfileTeam t;
    t.Player(kPitcher).StatYear = static_cast<std::int16_t>(c.year);
    // 45 outs over ten starts are 4.5 a start, or 1.5 innings, which gives 5. 27 outs are 0.9
    // innings and give 3. 60 outs are exactly two innings and give 0, so the upper bound is
    // exclusive. The same 27 outs in 2017 give 0 because of the year alone.
    t.SetPitching(kPitcher, 10, 10, 0, c.outs, 5);
    // The opener setting is kept in PlayerExtraTable, under the same slot and roster place as the
    // player. Presetting 9 proves that the routine writes a 0 for a pitcher who is no opener
    // instead of leaving the old value.
    t.p().working->PlayerExtraTable[1][kPitcher].PullStarterOpenerSetting = 9;
    SetDefaultPlayerManagerSettings(t.p(), 1, kPitcher);
    EXPECT_EQ(t.p().working->PlayerExtraTable[1][kPitcher].PullStarterOpenerSetting, c.opener) << c.year << " " << c.outs;
  }
}

TEST(DefaultPlayerSettings, HittersByTheirRealSeason) {
  ProfileTeam t;
  // A .311 hitter with 450 at-bats, only 5 of them against left-handers.
  t.SetBatting(3, 1, 5, 2, 0, 0);
  // Together with the line before, this makes 140 hits in 450 at-bats, which is .311. SetBatting
  // rebuilds the combined line on each call, so after this second call it covers both hands.
  t.SetBatting(3, 2, 445, 138, 10, 40);
  t.Player(3).BaseRunningRating = 7;
  SetDefaultPlayerManagerSettings(t.p(), 1, 3);
  const PlayerRecord& r = t.Player(3);
  EXPECT_EQ(r.NeverPullForPinchHitter, 1);
  // The total of 450 at-bats does not help him here: the 5 against left-handers are judged by
  // themselves, while the 445 against right-handers keep the next flag at 0.
  EXPECT_EQ(r.NeverHitVsLefty, 1);
  EXPECT_EQ(r.NeverHitVsRighty, 0);
  EXPECT_EQ(r.DontUseAsLateInningDefense, 1);  // 490 plate appearances
  EXPECT_EQ(r.NeverPullForPinchRunner, 1);
  EXPECT_EQ(r.UseAsPinchRunner, 0);  // an everyday player
  EXPECT_EQ(r.PullForPinchRunner, 0);
}

TEST(DefaultPlayerSettings, AnotherTeamsPlayerIsLeftAlone) {
  ProfileTeam t;
  PlayerRecord& r = t.Player(kPitcher);
  // The team in slot 1 is team 1, so a player numbered 7 is not its own and the routine must not
  // write anything for him.
  r.PlayerTeamNumber = 7;
  r.PullStarterSetting = 2;
  r.DontPitchUntilInning = 4;
  PlayerExtraRecord& x = t.p().working->PlayerExtraTable[1][kPitcher];
  x.PullStarterOpenerSetting = 6;
  // A season length of 0 is what gets raised to 162 for a player of the team, as the end of this
  // test shows. That it stays 0 here proves the team check covers this table too.
  t.p().working->PlayerSeasonGames[1][kPitcher] = 0;
  // Comparing the encoded bytes covers the whole stored record, not just the two settings changed
  // above. Both copies have to be taken before the call.
  const Bytes before = EncodePlayerRecord(r);
  const Bytes extraBefore = EncodePlayerExtraRecord(x);
  SetDefaultPlayerManagerSettings(t.p(), 1, kPitcher);
  EXPECT_EQ(EncodePlayerRecord(r), before);
  EXPECT_EQ(EncodePlayerExtraRecord(x), extraBefore);
  EXPECT_EQ(t.p().working->PlayerSeasonGames[1][kPitcher], 0);
  // His own team's player with no season games gets 162.
  t.p().working->PlayerSeasonGames[1][20] = 0;
  SetDefaultPlayerManagerSettings(t.p(), 1, 20);
  EXPECT_EQ(t.p().working->PlayerSeasonGames[1][20], 162);
}

}  // namespace
}  // namespace bb
