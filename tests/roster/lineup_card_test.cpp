/*
 * Checks the text of the lineup card against a small league written to disk and loaded back for
 * each test. The fixture loads one club into slot 1 and empties the lineup tables; a test then
 * writes batting order, fielders and session flags straight into the program state and calls
 * `Show`. Expected strings are mostly rebuilt from the same loaded records and tables, so they
 * follow the league's data instead of repeating it. State carries over between calls within a
 * test, which is why flags are put back before the next check.
 */
#include "roster/lineup_card.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class LineupCardTest : public ::testing::Test {
 protected:
  // Differs from slot 1 on purpose of the lookups: slot tables are indexed by 1, the team
  // directory by 3, so mixing the two reads another entry.
  static constexpr int kClub = 3;
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, 4});
    LoadTeamDirectory(p());
    // `LoadTeam` gets no club or slot as an argument, so the working set must name both before the
    // call.
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
    // Cleared after the load, so each test starts with no batters and no fielders on either side.
    for (auto* table : {&g().BattingOrder, &g().BattingOrderPosition, &g().PlayerAtPosition})
      for (auto& side : *table) side.fill(0);
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  GameState& g() { return *t.p().game; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Places 1..n batting: the regulars 1..n at positions 2..9 and 10 in order.
  void Bat(int n) {
    // Player number and place are equal here, and place 9 gets code 10, the designated hitter.
    // `PlayerAtPosition` is not touched, so a test that wants a pitcher sets him itself.
    for (int place = 1; place <= n; ++place) {
      g().BattingOrder[1][static_cast<std::size_t>(place)] = place;
      g().BattingOrderPosition[1][static_cast<std::size_t>(place)] = place + 1;
    }
  }
  // Adds the displayed texts, not the raw rates, so each batter's rounding is part of the sum.
  // Split 1 is compared with "Vs L" and split 2 with "Vs R".
  double RcSum(int n, int split) {
    double sum = 0;
    for (int r = 1; r <= n; ++r) {
      RateStatContext ctx;
      sum += std::atof(CalcBatterRateStats(p(), 1, r, 1, ctx).SplitRcText[static_cast<std::size_t>(split)].c_str());
    }
    return sum;
  }
  std::string Abbr(int pos) { return p().settings->tables.PositionAbbreviations[static_cast<std::size_t>(pos)]; }
  LineupCard Show(int highlight = 0) { return ShowLineupCard(p(), screen, true, highlight); }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(LineupCardTest, PositionListsBetweenGamesAndInAGameWithoutDh) {
  LineupCard c = Show();
  ASSERT_TRUE(c.drawn);
  ASSERT_EQ(c.positionItems.size(), 10u);
  EXPECT_EQ(c.positionItems[0], Abbr(1));
  EXPECT_EQ(c.positionItems[9], Abbr(10));
  EXPECT_EQ(c.opponentText, " Opp:");
  p().session.GameInProgress = "Y";
  g().SideUsesDh[1] = "N";
  // With position 1 filled and the others empty, only the pitcher's entry goes without a question
  // mark.
  g().PlayerAtPosition[1][1] = 14;
  c = Show();
  ASSERT_EQ(c.positionItems.size(), 9u);
  EXPECT_EQ(c.positionItems[0], Abbr(1));
  EXPECT_EQ(c.positionItems[1], Abbr(2) + "?");
  // No opposing pitcher: the label is empty.
  EXPECT_EQ(c.opponentText, "");
  EXPECT_EQ(c.opponentTip, "");
}

TEST_F(LineupCardTest, ValueAndRangeWithAndWithoutAPitcherInTheOrder) {
  struct Case {
    int batters;
    bool pitcherBats;
    double bonus;
  };
  // Only eight batters without a pitcher in the order earn the 1.5 runs, which add about 0.17
  // after the division by 9. An empty order, nine batters, or eight and the pitcher get none.
  for (const Case k : {Case{0, false, 0}, Case{8, false, 1.5}, Case{9, false, 0}, Case{8, true, 0}}) {
    SCOPED_TRACE(std::to_string(k.batters) + (k.pitcherBats ? " with the pitcher" : ""));
    for (auto& side : g().BattingOrder) side.fill(0);
    for (auto& side : g().BattingOrderPosition) side.fill(0);
    g().PlayerAtPosition[1].fill(0);
    Bat(k.batters);
    double left = RcSum(k.batters, 1) + k.bonus, right = RcSum(k.batters, 2) + k.bonus;
    // Player 14 lies outside the 1..n that `RcSum` covers, so his share is added separately.
    if (k.pitcherBats) {
      g().BattingOrder[1][9] = 14;
      g().BattingOrderPosition[1][9] = 1;
      RateStatContext ctx;
      left += std::atof(CalcBatterRateStats(p(), 1, 14, 1, ctx).SplitRcText[1].c_str());
      right += std::atof(CalcBatterRateStats(p(), 1, 14, 1, ctx).SplitRcText[2].c_str());
    }
    const LineupCard c = Show();
    // The range of positions 2..9 by weight; the designated hitter adds nothing.
    double range = 0;
    for (int place = 1; place <= k.batters; ++place) {
      const int pos = place + 1;
      if (pos <= 9) range += w().PositionRange[1][static_cast<std::size_t>(place)][static_cast<std::size_t>(pos)] * kRangeWeights[pos];
    }
    EXPECT_EQ(c.valueText, " " + RightIn(std::string(TrimmedView(p().directory->TeamTable[kClub].TeamAbbreviation)), 3) +
                               ":  Vs L  " + MaskText(left / 9, "###0.0") + "     Vs R  " +
                               MaskText(right / 9, "###0.0") + "           Range " + MaskText(range / 100, "#0.0"));
    // A fixed text for the empty order: zero batters must print as 0.0, whatever the computed
    // expectation says.
    if (k.batters == 0) { EXPECT_NE(c.valueText.find("Vs L  0.0     Vs R  0.0"), std::string::npos); }
  }
  // Weights for positions 1 to 9 total 100, which is what makes the division by 100 a weighted
  // average.
  int sum = 0;
  for (int pos = 1; pos <= 9; ++pos) sum += kRangeWeights[pos];
  EXPECT_EQ(sum, 100);
}

TEST_F(LineupCardTest, LinesMarksAndHiddenStatistics) {
  Bat(9);
  // A nonzero `ActiveFlag` brings the " NA!" mark outside a game.
  Player(3).ActiveFlag = 1;
  g().PlayerAtPosition[1][1] = 14;
  LineupCard c = Show(3);
  // Nine batting places and then the starting pitcher's line.
  ASSERT_EQ(c.lines.size(), 10u);
  const int range = w().PositionRange[1][1][2];
  EXPECT_EQ(c.lines[0], "1  " + std::string(1, Player(1).Bats) + " " + Player(1).ShortName.substr(0, 15) + " " +
                            RightIn(Abbr(2), 2) + " " + RightIn(BareText(range), 2));
  EXPECT_EQ(c.lines[2].substr(c.lines[2].size() - 4), " NA!");
  EXPECT_EQ(c.lines[8].substr(c.lines[8].size() - 2), RightIn(Abbr(10), 2));  // no range for the DH
  EXPECT_EQ(c.lines[9], std::string(TrimmedView(Player(14).FirstName)) + " " +
                            std::string(TrimmedView(Player(14).LastName)) + " " + std::string(1, Player(14).Throws) + "HP");
  // Rows count from 0, so highlight 3 is row 2.
  EXPECT_EQ(c.highlightRow, 2);
  EXPECT_TRUE(c.valueVisible);

  // During a game: the batter at the plate, the runners' bases, no " NA!".
  p().session.GameInProgress = "Y";
  p().session.GameUnderway = "Y";
  g().SideUsesDh[1] = "Y";
  g().BattingSide = 1;
  g().CurrentBattingPlace[1] = 4;
  g().Runners.RunnerOnBase(1) = 3;
  g().Runners.RunnerOnBase(3) = 2;
  c = Show();
  EXPECT_EQ(c.lines[3].substr(0, 2), "> ");
  EXPECT_EQ(c.lines[2].substr(c.lines[2].size() - 4), " 1st");
  EXPECT_EQ(c.lines[1].substr(c.lines[1].size() - 4), " 3rd");
  // Player 3 still has his flag set; being in a game is what drops the mark.
  EXPECT_EQ(c.lines[2].find("NA!"), std::string::npos);
  p().session.GameInProgress = "N";
  p().session.GameUnderway = "N";

  // Hiding the statistics still builds the value text, but with "Range N/A" and marked not
  // visible, and the batting lines end at the position.
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  c = Show();
  EXPECT_FALSE(c.valueVisible);
  EXPECT_EQ(c.valueText.substr(c.valueText.size() - 9), "Range N/A");
  EXPECT_EQ(c.lines[0].substr(c.lines[0].size() - 2), RightIn(Abbr(2), 2));
}

TEST_F(LineupCardTest, OpposingPitcherAndGuards) {
  p().session.GameInProgress = "Y";
  w().SlotTeamNumber[2] = 4;
  // Slot 2 is made current just long enough to load club 4, then slot 1 is restored so the card is
  // drawn for the first club.
  w().TeamSlot = 2;
  w().CurrentTeam = 4;
  LoadTeam(p());
  w().TeamSlot = 1;
  w().CurrentTeam = kClub;
  g().PlayerAtPosition[2][1] = 15;
  const PlayerRecord& op = w().PlayerTable[2][15];
  const LineupCard c = Show();
  const std::string start = " " + RightIn(std::string(TrimmedView(p().directory->TeamTable[4].TeamAbbreviation)), 3) +
                            "    " + std::string(1, op.Throws) + " " + std::string(TrimmedRight(op.ShortName)) + "    ";
  // Only the start is compared in full; what follows the name must merely not be empty.
  EXPECT_EQ(c.opponentText.substr(0, start.size()), start);
  EXPECT_GT(c.opponentText.size(), start.size());
  EXPECT_EQ(c.opponentTip, " Click to view " + std::string(TrimmedView(op.FirstName)) + " " +
                               std::string(TrimmedView(op.LastName)) + " Stats ");
  EXPECT_EQ(c.opponentBack, p().directory->TeamTable[4].HomeBackColor);

  // Each refusal is tried alone: the loading flag is cleared before the hidden window is tried,
  // and slot 3 comes last because the slot is not put back.
  screen.RosterScreenLoading = 1;
  EXPECT_FALSE(Show().drawn);
  screen.RosterScreenLoading = 0;
  EXPECT_FALSE(ShowLineupCard(p(), screen, false, 0).drawn);
  w().TeamSlot = 3;
  EXPECT_FALSE(Show().drawn);
}

}  // namespace
}  // namespace bb
