/*
 * Checks the count estimated for a drafted pitcher and the eligibility ranges that decide who may
 * be drafted. Most estimates go through Epc(), which puts one record into the league player table
 * and runs the calculation on it; exact counts depend on many rates, so the tests mostly hold them
 * to limits and to multiples of five. The eligibility tests follow typed texts through
 * normalising, saving and reloading, and then apply the saved values to batters and pitchers.
 */
#include "roster/draft/draft_epc.h"

#include <gtest/gtest.h>

#include "program/era_state.h"
#include "program/rules_state.h"
#include "roster/draft/draft_eligibility.h"
#include "roster/draft/draft_fixture.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

using test::DraftPlayer;
using test::MakeBatter;
using test::MakePitcher;

class DraftEpcTest : public ::testing::Test, public test::DraftLeague {
 protected:
  // The pitcher tests use these three seasons, and each needs league walk and strikeout rates to
  // be measured against. One test later clears a row to see what happens without them.
  void SetUp() override {
    for (int year : {1965, 1985, 2019}) {
      for (int league : {1, 2}) {
        p().era->EraTable(league, year).EraWalks = 90;
        p().era->EraTable(league, year).EraStrikeouts = 160;
      }
    }
  }
  // The table is rebuilt for each call, with entry 0 left blank, so calls do not affect one
  // another. The calculation works on the table's copy and the caller's record stays as it was.
  int Epc(const PlayerRecord& r) {
    p().working->LeaguePlayerTable.assign(2, PlayerRecord{});
    p().working->LeaguePlayerTable[1] = r;
    return FindDraftEPC(p(), 1);
  }
};

// Fills in a plausible season from a few totals using whole-number division: 830 batters faced
// give 69 walks and 138 strikeouts. Tests that need other walks overwrite the same split line
// afterwards.
PlayerRecord Pitcher(int year, int games, int starts, int completeGames, int outs, int battersFaced) {
  PlayerRecord r = DraftPlayer(1, 99, "Pitch");
  r.StatYear = static_cast<std::int16_t>(year);
  MakePitcher(r, games, starts, outs, outs / 9, battersFaced * 9 / 10);
  PitchingTotalsLine& t = r.PitchingTotals[0];
  t.CompleteGames = static_cast<std::uint8_t>(completeGames);
  t.BattersFaced = static_cast<std::int16_t>(battersFaced);
  StatLine& s = BlockLine(r.SplitPitchingLines, 2, kRealKind);
  s.BasesOnBalls = static_cast<std::int16_t>(battersFaced / 12);
  s.Strikeouts = static_cast<std::int16_t>(battersFaced / 6);
  return r;
}

TEST_F(DraftEpcTest, BattersAndPitchersWithoutGamesAfter1969GetNoCount) {
  PlayerRecord batter = DraftPlayer(1, 99, "Bat");
  MakeBatter(batter, 6, 150, 600, 170);
  EXPECT_EQ(Epc(batter), 0);
  EXPECT_EQ(Epc(DraftPlayer(1, 99, "Idle")), 0);
}

TEST_F(DraftEpcTest, AWorkhorseOf1965ReachesAHundredAndStaysUnderTheEraCap) {
  const int epc = Epc(Pitcher(1965, 30, 30, 5, 600, 830));
  EXPECT_GE(epc, 100);
  EXPECT_LE(epc, 145);
  EXPECT_EQ(epc % 5, 0);
}

TEST_F(DraftEpcTest, AModernCloserGetsAtLeastTwentyFiveAndAtMostOneTwenty) {
  PlayerRecord closer = Pitcher(2019, 60, 0, 0, 180, 250);
  closer.PitchingTotals[0].Saves = 40;
  const int epc = Epc(closer);
  EXPECT_GE(epc, 25);
  EXPECT_LE(epc, 120);
  EXPECT_EQ(epc % 5, 0);
}

TEST_F(DraftEpcTest, TheCountIsAlwaysAMultipleOfFiveWithinItsLimits) {
  for (int year : {1965, 1985, 2019}) {
    // Games run 1, 8, 15 and so on to 64. With a single game, half the games is 0 starts, so that
    // case simply repeats the first.
    for (int games = 1; games <= 70; games += 7) {
      for (int starts : {0, games / 2, games}) {
        for (int outs : {1, 60, 300, 700}) {
          // Batters faced follow the outs, and the added 5 keeps short outings plausible: 1 out
          // gives 6 batters and 700 outs give 938.
          PlayerRecord r = Pitcher(year, games, starts, starts / 5, outs, outs * 4 / 3 + 5);
          // Gives the 15, 36 and 57 game seasons a heavy recent workload, so the limits are tested
          // with and without one.
          r.PitchesOnPreviousDays[1] = static_cast<std::uint8_t>(games % 3 == 0 ? 90 : 0);
          const int epc = Epc(r);
          ASSERT_EQ(epc % 5, 0) << year << " " << games << " " << starts << " " << outs;
          ASSERT_GE(epc, 0);
          ASSERT_LE(epc, 150);
        }
      }
    }
  }
}

TEST_F(DraftEpcTest, ASeasonWithoutLeagueRatesMeasuresThePitcherAsHisLeague) {
  PlayerRecord wild = Pitcher(1985, 30, 30, 0, 540, 800);
  // Copied before the walks are set, so 140 against 20 walks is the only difference between the
  // two.
  PlayerRecord control = wild;
  BlockLine(wild.SplitPitchingLines, 2, kRealKind).BasesOnBalls = 140;
  BlockLine(control.SplitPitchingLines, 2, kRealKind).BasesOnBalls = 20;
  // With the league's rates his walks move the count ...
  EXPECT_NE(Epc(wild), Epc(control));
  // ... without them he counts as the league, whatever his walks and strikeouts.
  p().era->EraTable(1, 1985).EraWalks = 0;
  p().era->EraTable(1, 1985).EraStrikeouts = 0;
  EXPECT_EQ(Epc(wild), Epc(control));
  EXPECT_GT(Epc(wild), 0);
}

TEST_F(DraftEpcTest, TheEstimateKeepsTheRecordInOrder) {
  // Twelve starts in ten games cannot be, and the estimate is expected to cut the starts to the
  // games. It also clears the stored count of 120 and sets its marker to 9.
  PlayerRecord r = Pitcher(1985, 10, 12, 0, 150, 200);
  r.PermanentEpc = 120;
  p().working->LeaguePlayerTable.assign(2, PlayerRecord{});
  p().working->LeaguePlayerTable[1] = r;
  FindDraftEPC(p(), 1);
  // Read from the table because the corrections are made there; r still holds the old values.
  const PlayerRecord& m = p().working->LeaguePlayerTable[1];
  EXPECT_EQ(m.PitchingTotals[0].GamesStarted, 10);
  EXPECT_EQ(m.PermanentEpc, 0);
  EXPECT_EQ(m.PermanentEpcMarker, 9);
}

TEST(DraftEligibilityTest, TypedRangesArePutRight) {
  struct Case {
    const char* low;
    const char* high;
    int savedLow, savedHigh;
  };
  // A low above its high falls to 0, as in 50 to 20. Text after a number is ignored, text without
  // one counts as 0, and halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4. Results
  // stay within 0 and 32767.
  const Case cases[] = {
      {"50", "20", 0, 20},         {"5", "-3", 0, 0},          {"", "abc", 0, 0},
      {"12.6x", "300", 13, 300},   {"2.5", "3.5", 2, 4},        {"-7", "40", 0, 40},
      {"10", "99999999", 10, 32767}, {"-99999999", "5", 0, 5}, {"40000", "50000", 32767, 32767},
  };
  for (const Case& c : cases) {
    DraftEligibilityTexts texts;
    texts.fill("1");
    texts[2] = c.low;
    texts[3] = c.high;
    const DraftEligibilityValues v = NormaliseDraftEligibility(texts);
    EXPECT_EQ(v[2], c.savedLow) << c.low << ".." << c.high;
    EXPECT_EQ(v[3], c.savedHigh) << c.low << ".." << c.high;
    EXPECT_EQ(v[0], 1);
  }
}

TEST_F(DraftEpcTest, EligibilityIsSavedWithTheRulesAndTestsPitchersByInnings) {
  LoadLeagueRules(p());
  EXPECT_EQ(DraftEligibilityShown(p()), (DraftEligibilityTexts{"0", "9999", "0", "9999", "0", "99", "0", "9999"}));
  DraftEligibilityTexts texts = {"100", "700", "50", "250", "20", "150", "1950", "2000"};
  ASSERT_TRUE(ApplyDraftEligibility(p(), texts));
  // Wiping the values in memory means the reload can only find them in the saved rules.
  p().rules->LeagueRules.DraftEligibility = {};
  LoadLeagueRules(p());
  const DraftEligibilityValues v = p().rules->LeagueRules.DraftEligibility;
  EXPECT_EQ(v[5], 150);  // stored as typed
  EXPECT_EQ(DraftEligibilityShown(p())[6], "1950");
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> make;
    bool eligible;
  };
  // Pitchers are held to the 50 to 250 range in innings, three outs each: 600 outs are 200 innings
  // and pass, 120 are 40 and fall short. The pitcher with bats has 300 innings and fails, although
  // 500 at-bats would suit a batter. Age stops at 99 even though 150 was saved as the upper limit.
  const std::vector<Case> cases = {
      {"batter in range", [](PlayerRecord& r) { MakeBatter(r, 6, 120, 400, 100, 50); }, true},
      {"batter short", [](PlayerRecord& r) { MakeBatter(r, 6, 20, 90, 20, 5); }, false},
      {"pitcher in range", [](PlayerRecord& r) { MakePitcher(r, 30, 30, 600, 70); }, true},
      {"pitcher short", [](PlayerRecord& r) { MakePitcher(r, 30, 0, 120, 10); }, false},
      {"pitcher with bats", [](PlayerRecord& r) { MakePitcher(r, 30, 30, 900, 70); MakeBatter(r, 0, 30, 500, 100); }, false},
      {"too old", [](PlayerRecord& r) { MakeBatter(r, 6, 120, 400, 100); r.Age = 100; }, false},
      {"old but within", [](PlayerRecord& r) { MakeBatter(r, 6, 120, 400, 100); r.Age = 99; }, true},
      {"too late", [](PlayerRecord& r) { MakeBatter(r, 6, 120, 400, 100); r.StatYear = 2001; }, false},
  };
  for (const Case& c : cases) {
    PlayerRecord r = DraftPlayer(1, 99, "Elig");
    c.make(r);
    EXPECT_EQ(DraftEligible(v, r), c.eligible) << c.name;
  }
}

}  // namespace
}  // namespace bb
