/*
 * Checks the usage grids of the player card, which set a player's replay figures against his real
 * season and project them over a full schedule. The fixture helpers fill the team record, the
 * schedule and the player's lines, and Show() builds a fresh result from them, so a test sets its
 * numbers first and calls Show() again after a change. Column 1 of a grid reads downwards as
 * replay so far, real total, share used, projected total and projected share.
 */
#include "roster/player_card/usage_pace.h"

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

class UsagePaceTest : public test::CardFixture {
 protected:
  // The team has played `played` games and has `left` still to play.
  void Season(int played, int left) {
    // Subtracting the half keeps wins plus losses equal to `played` when it is odd: 81 gives 40
    // wins and 41 losses.
    Team(kTeam).ReplayWins = static_cast<std::int16_t>(played / 2);
    Team(kTeam).ReplayLosses = static_cast<std::int16_t>(played - played / 2);
    auto& schedule = p().calendar->ScheduleTable;
    // One entry more than the games left, because games are numbered from 1 and entry 0 stays
    // blank.
    schedule.assign(static_cast<std::size_t>(left + 1), ScheduleGameRecord{});
    for (int g = 1; g <= left; ++g) {
      schedule[static_cast<std::size_t>(g)].GameTeamNumbers = {0, static_cast<std::uint8_t>(g % 2 ? kTeam : kOtherTeam),
                                                               static_cast<std::uint8_t>(g % 2 ? kOtherTeam : kTeam)};
      schedule[static_cast<std::size_t>(g)].ScheduledGameStatus = g % 3 ? 'U' : 'N';
    }
    p().calendar->ScheduledGameCount = left;
  }
  UsagePace Show() { return DisplayUsagePace(p(), 1, 1, kTeam, 3000); }
  // Skips row 0, which holds the heading. A blank cell comes back as an empty string, so a test
  // can tell blank from "0".
  static std::vector<std::string> Values(const TextGrid& g) {
    std::vector<std::string> v;
    for (int row = 1; row <= 5; ++row) v.push_back(g.Cell(row, 1));
    return v;
  }
  // Fills split 2 alone, which leaves split 1 free for the walks of the plate appearance test.
  void AtBats(int real, int replay) {
    Real(Player().SplitBattingLines, 2).AtBats = static_cast<std::int16_t>(real);
    Replay(Player().SplitBattingLines, 2).AtBats = static_cast<std::int16_t>(replay);
    Player().CombinedBattingLine.AtBats = static_cast<std::int16_t>(real);
  }
  // Takes outs, not innings: 540 means 180 innings. Entry 0 is the real total, entry 1 the replay
  // total.
  void Innings(int realOuts, int replayOuts) {
    Player().PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(realOuts);
    Player().PitchingTotals[1].OutsPitched = static_cast<std::int16_t>(replayOuts);
  }
};

TEST_F(UsagePaceTest, AtBatsBasisHalfwayThroughTheSeason) {
  Season(81, 81);
  AtBats(500, 200);
  const UsagePace u = Show();
  // 200 of 500 is 40 %. With 81 of 162 games played the pace is 200 * 162 / 81 = 400, or 80 % of
  // 500, so no warning shows.
  EXPECT_EQ(Values(u.BattingUsageGrid), (std::vector<std::string>{"200", "500", "40%", "400", "80%"}));
  EXPECT_FALSE(u.BattingUsageWarningLabel.visible);
  EXPECT_EQ(u.BattingUsageGrid.Cell(0, 0), "Batting");
  EXPECT_EQ(u.BattingUsageGrid.Cell(2, 0), "Real AB");
  EXPECT_EQ(u.BattingUsageGrid.columnWidths, (std::vector<int>{2100, 900}));
}

TEST_F(UsagePaceTest, InningsBasisAndBothWarnings) {
  Season(81, 81);
  Innings(540, 300);  // 180 real innings, 100 replay
  UsagePace u = Show();
  // 100 / 180 is 55.6 % but shows as 55 %: this share drops its fraction. The pace of 200 innings
  // is 111 % of 180 and brings up the warning.
  EXPECT_EQ(Values(u.PitchingUsageGrid), (std::vector<std::string>{"100", "180", "55%", "200", "111%"}));
  EXPECT_EQ(u.PitchingUsageWarningLabel.text, "On Pace To Exceed Real Life!");
  EXPECT_TRUE(u.PitchingUsageWarningLabel.visible);
  // One out above the real 540 is enough, and the new message replaces the one about pace.
  Innings(540, 541);
  u = Show();
  EXPECT_EQ(u.PitchingUsageWarningLabel.text, "Exceeded Real Life Total!");
}

TEST_F(UsagePaceTest, PlateAppearancesAndBattersFacedBases) {
  Rules().BattingUsageBasis = 1;
  Rules().PitchingUsageBasis = 1;
  Season(81, 81);
  AtBats(450, 180);
  Real(Player().SplitBattingLines, 1).BasesOnBalls = 50;  // 500 real plate appearances
  Replay(Player().SplitBattingLines, 1).BasesOnBalls = 20;  // 200 replay
  Player().ReachedOnInterference = 2;
  Player().PitchingTotals[0].BattersFaced = 800;
  Player().PitchingTotals[1].BattersFaced = 300;
  const UsagePace u = Show();
  EXPECT_EQ(u.BattingUsageGrid.Cell(1, 0), "PA");
  // The replay side is 180 + 20 + 2 reached on interference = 202; the real side stays at 450 +
  // 50. The pace of 404 is 80.8 % of 500 and shows as 81 %, so this figure is rounded.
  EXPECT_EQ(Values(u.BattingUsageGrid), (std::vector<std::string>{"202", "500", "40%", "404", "81%"}));
  EXPECT_EQ(u.PitchingUsageGrid.Cell(2, 0), "Real BF");
  EXPECT_EQ(Values(u.PitchingUsageGrid), (std::vector<std::string>{"300", "800", "37%", "600", "75%"}));
}

TEST_F(UsagePaceTest, BeforeTheFirstGameThereIsNoPace) {
  Season(0, 162);
  AtBats(500, 0);
  Innings(540, 0);
  const UsagePace u = Show();
  // With no game played there is nothing to project from, so the replay rows are blank and not 0.
  EXPECT_EQ(Values(u.BattingUsageGrid), (std::vector<std::string>{"", "500", "", "", ""}));
  EXPECT_EQ(Values(u.PitchingUsageGrid), (std::vector<std::string>{"", "180", "", "", ""}));
}

TEST_F(UsagePaceTest, BattingWarningsForHittersOnly) {
  Season(40, 122);
  // 60 at-bats in 40 games project to 60 * 162 / 40 = 243, well above the real 100.
  AtBats(100, 60);
  UsagePace u = Show();
  EXPECT_EQ(u.BattingUsageWarningLabel.text, "On Pace To Exceed Real Life!");
  AtBats(100, 101);
  u = Show();
  EXPECT_EQ(u.BattingUsageWarningLabel.text, "Exceed Real Life Total!");
  Player().PitchingTotals[0].GamesPitched = 4;  // a pitcher gets no batting warning
  EXPECT_FALSE(Show().BattingUsageWarningLabel.visible);
}

TEST_F(UsagePaceTest, SeasonLengthScalesThePitchingFigures) {
  Rules().SeasonLength = 81;
  Season(40, 41);  // an 81-game league season against a 162-game real one: s = .5
  Innings(540, 150);
  UsagePace u = Show();
  // real = 180 / .5 = 360: 50 innings are 13 %, shown as 13 / .5 = 26 %.
  EXPECT_EQ(u.PitchingUsageGrid.Cell(3, 1), "26%");
  // A season with no length in the era table scales by 1 and shows no pace.
  Player().StatYear = 1890;
  u = Show();
  // Unscaled, 50 / 180 is 27.8 %, cut to 27 %.
  EXPECT_EQ(u.PitchingUsageGrid.Cell(3, 1), "27%");
  EXPECT_EQ(u.PitchingUsageGrid.Cell(4, 1), "");
  EXPECT_EQ(u.PitchingUsageGrid.Cell(5, 1), "");
}

TEST_F(UsagePaceTest, HiddenRealStatsKeepOnlyTheCaptions) {
  Season(81, 81);
  AtBats(500, 300);
  // These figures would raise both warnings if real stats were shown: 600 outs exceed 540, and 300
  // at-bats are on pace for 600 against 500.
  Innings(540, 600);
  HideRealStats();
  const UsagePace u = Show();
  EXPECT_EQ(Values(u.BattingUsageGrid), std::vector<std::string>(5));
  EXPECT_EQ(Values(u.PitchingUsageGrid), std::vector<std::string>(5));
  EXPECT_EQ(u.PitchingUsageGrid.Cell(1, 0), "IP");
  EXPECT_FALSE(u.BattingUsageWarningLabel.visible);
  EXPECT_FALSE(u.PitchingUsageWarningLabel.visible);
}

TEST_F(UsagePaceTest, DaysInARowLabelTurnsRedWhenHeNeedsRest) {
  Player().ConsecutiveDaysPlayed = 6;
  UsagePace u = Show();
  EXPECT_EQ(u.UsageConsecutiveLabel.text, "6 consecutive day(s) played");
  EXPECT_EQ(u.UsageConsecutiveLabel.fore, kCardBlack);
  Player().InjuredUntilMonth = 99;
  EXPECT_EQ(Show().UsageConsecutiveLabel.fore, kCardRed);
  // He is still injured here, yet a run of zero days hides the label altogether.
  Player().ConsecutiveDaysPlayed = 0;
  EXPECT_FALSE(Show().UsageConsecutiveLabel.visible);
}

}  // namespace
}  // namespace bb
