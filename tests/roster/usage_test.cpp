/*
 * Checks the usage views: the cells of a batter's or pitcher's row, the penalty labels, the
 * columns, and the photo strip and player count beside them. A UsageContext carries games played,
 * games scheduled and the percentages in force. The fixture loads a club into slot 1 and sets
 * neutral rules, and tests change the context or the league rules before filling a row with Row.
 * Results are read back as text, so rounding and spacing are checked along with the figures.
 */
#include "roster/usage.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class UsageTest : public ::testing::Test {
 protected:
  static constexpr int kClub = 3;
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p());
    test::WriteFixtureLeagueOf(p(), {kClub, 4});
    // The directory is read from the league written just above, and LoadTeam needs the slot filled
    // in first.
    LoadTeamDirectory(p());
    w().TeamSlot = 1;
    w().CurrentTeam = kClub;
    w().SlotTeamNumber[1] = kClub;
    LoadTeam(p());
    // 40 of 160 games are played, so a season's pace is the usage so far times 4.
    c.TeamGamesPlayed = 40;
    c.TeamSeasonGames = 160;
    c.thresholds.batting = c.thresholds.regularBatting = 100;
    c.thresholds.pitching = c.thresholds.regularPitching = 100;
    c.thresholds.starts = c.thresholds.regularStarts = 100;
    c.BattingPenaltyStart = c.PitchingPenaltyStart = c.StartsPenaltyStart = 100;
    LeagueRulesRecord& rules = p().rules->LeagueRules;
    rules.BattingUsageBasis = 0;
    rules.PitchingUsageBasis = 0;
    // At 0 the exemptions are off. Tests that want one set it themselves.
    rules.UsageExemptAtBats = 0;
    rules.UsageExemptInnings = 0;
    rules.UsageExemptOps = 0;
    rules.UsageExemptWhip = 0;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  PlayerRecord& Player(int index) { return w().PlayerTable[1][static_cast<std::size_t>(index)]; }
  // Player 1's at-bats: real and replay, all against right-handers.
  void AtBats(int real, int replay) {
    // All three kinds and both splits are cleared first, so the totals in the row come from the
    // two lines set below.
    for (int kind = 1; kind <= 3; ++kind)
      for (int split = 1; split <= 2; ++split) BlockLine(Player(1).SplitBattingLines, split, kind) = StatLine{};
    BlockLine(Player(1).SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(real);
    BlockLine(Player(1).SplitBattingLines, 2, kReplayKind).AtBats = static_cast<std::int16_t>(replay);
  }
  TextGrid Row(const std::string& caption, int index) {
    TextGrid g;
    g.Reset(2, caption == "Usage Batting" ? 11 : 18);
    FillUsageRow(p(), c, caption, 1, index, g, 1);
    return g;
  }
  test::TestProgram t;
  UsageContext c;
};

TEST_F(UsageTest, BattingRowRealPaceAndToGo) {
  AtBats(400, 100);
  Player(1).ConsecutiveDaysPlayed = 4;
  w().ConsecutiveDaysLimit[1][1] = 7;
  TextGrid g = Row("Usage Batting", 1);
  EXPECT_EQ(g.Cell(1, 3), p().settings->tables.PositionAbbreviations[static_cast<std::size_t>(PrimaryPosition(Player(1), 1, true))]);
  // 100 of 400 real at-bats is 25%. The pace is 100 x 160 / 40 = 400, or 100% of real life, which
  // is not past the start of 100 and so carries no warning.
  EXPECT_EQ(g.Cell(1, 4), "100");
  EXPECT_EQ(g.Cell(1, 5), "400");
  EXPECT_EQ(g.Cell(1, 6), "25%");
  EXPECT_EQ(g.Cell(1, 7), "400");
  EXPECT_EQ(g.Cell(1, 8), "100%");
  EXPECT_EQ(g.Cell(1, 9), "304");  // Int(1.01 x 400) - 100
  EXPECT_EQ(g.Cell(1, 10), "     4(7)");

  // On a pace past the start: " U!"; past the allowance: "Penalty!" and the mark.
  AtBats(400, 140);
  g = Row("Usage Batting", 1);
  EXPECT_EQ(g.Cell(1, 8), "140% U!");
  // The exemption goes by real at-bats: 400 is under 500, so this batter is still charged. His
  // allowance is 404, and 405 passes it by one.
  p().rules->LeagueRules.UsageExemptAtBats = 500;
  AtBats(400, 405);
  g = Row("Usage Batting", 1);
  EXPECT_EQ(g.Cell(1, 9), "Penalty!");
  EXPECT_EQ(g.Cell(1, 1), "Usage!");
  // An exempt batter: no warning, no count to go.
  p().rules->LeagueRules.UsageExemptAtBats = 300;
  // The 400 real at-bats now reach the limit of 300; the 140 replay ones would not.
  AtBats(400, 140);
  g = Row("Usage Batting", 1);
  EXPECT_EQ(g.Cell(1, 8), "140%");
  EXPECT_EQ(g.Cell(1, 9), "    N/A");
  // No table: "-".
  c.thresholds.batting = -1;
  // The exemption of 300 is still set, so a missing table takes precedence over "N/A".
  EXPECT_EQ(Row("Usage Batting", 1).Cell(1, 9), "-");
  // No usage at all: only the days in a row.
  AtBats(0, 0);
  g = Row("Usage Batting", 1);
  for (int col = 4; col <= 9; ++col) EXPECT_EQ(g.Cell(1, col), "") << col;
  EXPECT_EQ(g.Cell(1, 10), "     4(7)");
  // Another view: nothing.
  g.Reset(2, 11);
  FillUsageRow(p(), c, "Batters", 1, 1, g, 1);
  EXPECT_EQ(g.Cell(1, 10), "");
}

TEST_F(UsageTest, PlayoffCarryOverAddsTheUnusedRegularAllowance) {
  PlayerRecord& r = Player(14);
  r.PitchingTotals[0].OutsPitched = 600;  // 200 innings
  r.PitchingTotals[1].OutsPitched = 300;  // 100 replay innings in the season
  r.PitchingTotals[0].GamesStarted = 30;
  r.PitchingTotals[1].GamesStarted = 10;
  w().PlayerPlayoffTable[1][14].PlayoffPitchingTotals.OutsPitched = 30;  // 10 playoff innings
  w().PlayerPlayoffTable[1][14].PlayoffPitchingTotals.GamesStarted = 2;
  c.InPlayoffs = 1;
  c.PlayoffGamesScheduled = 7;
  // The factors are the percentage plus one: 10 gives 0.11 for the playoffs, 100 gives 1.01 for
  // the season.
  c.thresholds.pitching = 10;
  c.thresholds.regularPitching = 100;
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = 0;
  TextGrid plain = Row("Usage Pitching", 14);
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = 1;
  TextGrid carried = Row("Usage Pitching", 14);
  // Allowed in the playoffs: Int(0.11 x 200) = 22; carried over: Int(2.00 x 1.01 x 100) - 100 = 102.
  EXPECT_EQ(plain.Cell(1, 9), "12");
  // 22 - 10 = 12 innings left from the playoffs, plus the 102 carried over. The usage column grows
  // in the same way, from 10 to 10 + 100.
  EXPECT_EQ(carried.Cell(1, 9), "114");
  EXPECT_EQ(plain.Cell(1, 4), "10");
  EXPECT_EQ(carried.Cell(1, 4), "110");
  EXPECT_EQ(carried.Cell(1, 5), "200");
  // In the playoffs there is no pace warning; the starts block is filled too.
  EXPECT_EQ(carried.Cell(1, 8).find("U!"), std::string::npos);
  EXPECT_EQ(carried.Cell(1, 12), "30");
  EXPECT_EQ(carried.Cell(1, 10), "");
}

TEST_F(UsageTest, PitchingExemptionsAndWhip) {
  PlayerRecord& r = Player(15);
  r.PitchingTotals[0].OutsPitched = 30;  // 10 innings
  r.PitchingTotals[1].OutsPitched = 90;  // 30
  r.PitchingTotals[0].GamesStarted = 0;
  r.PitchingTotals[1].GamesStarted = 0;
  TextGrid g = Row("Usage Pitching", 15);
  // Int(1.01 x 10) = 10 innings are allowed and 30 are used. The pace of 30 x 4 = 120 is far above
  // 10 as well, hence the warning in column 8.
  EXPECT_EQ(g.Cell(1, 9), "Penalty!");
  EXPECT_EQ(g.Cell(1, 1), "");  // pitchers get no mark
  EXPECT_EQ(g.Cell(1, 6), "300%");
  EXPECT_NE(g.Cell(1, 8).find(" U!"), std::string::npos);
  p().rules->LeagueRules.UsageExemptInnings = 10;
  g = Row("Usage Pitching", 15);
  EXPECT_EQ(g.Cell(1, 9), "    N/A");
  EXPECT_EQ(g.Cell(1, 8).find("U!"), std::string::npos);
  p().rules->LeagueRules.UsageExemptInnings = 0;
  // Both splits are cleared so that no walks or other hits count: 20 hits in 10 innings give 2.0,
  // above the limit of 1.5.
  for (int split = 1; split <= 2; ++split) BlockLine(r.SplitPitchingLines, split, kRealKind) = StatLine{};
  BlockLine(r.SplitPitchingLines, 1, kRealKind).BaseHits = 20;  // WHIP 2.0
  p().rules->LeagueRules.UsageExemptWhip = 1.5;
  g = Row("Usage Pitching", 15);
  EXPECT_EQ(g.Cell(1, 8).find("U!"), std::string::npos);
  EXPECT_EQ(g.Cell(1, 9), "Penalty!");  // the WHIP takes only the warning away
}

TEST_F(UsageTest, LabelsByTheTablesInForce) {
  struct Case {
    int inForce, regular, inPlayoffs;
    bool carry;
    double scale;
    const char* batting;
    int start;
  };
  // With a scale of 1 the label is one above the stored start: 10 gives 11%, and carried over, 10
  // + 110 + 1 = 121 gives 122%. The scale of 1.2 raises the label to 133% but leaves the start at
  // 110. A threshold of -1 means no table: as the one in force it leaves no penalties, as the
  // regular one nothing to carry over.
  const Case cases[] = {
      {-1, -1, 0, false, 1, "No batting AB/PA usage penalties.", 0},
      {110, 110, 0, false, 1.2, "Batting AB/PA penalties start at 133% of total real life (AB).", 110},
      {10, 110, 1, true, 1, "Batting AB/PA penalties start at 122% of total real life (AB).", 121},
      {10, 110, 1, false, 1, "Batting AB/PA penalties start at 11% of total real life (AB).", 10},
      {10, -1, 1, true, 1, "Batting AB/PA penalties start at 11% of total real life (AB).", 10},
      {-1, 110, 1, true, 1, "No batting AB/PA usage penalties.", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.batting);
    UsageContext u;
    u.thresholds.batting = k.inForce;
    u.thresholds.regularBatting = k.regular;
    u.InPlayoffs = k.inPlayoffs;
    u.TeamUsageScale = k.scale;
    u.TeamSeasonGames = 162;
    p().rules->LeagueRules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = k.carry ? 1 : 0;
    // The call also writes BattingPenaltyStart into the context, which is made anew for each case.
    const UsageLabels l = UsageViewLabels(p(), kClub, u);
    EXPECT_EQ(l.batting, k.batting);
    EXPECT_EQ(u.BattingPenaltyStart, k.start);
    EXPECT_EQ(l.pitching, "No pitching IP/BF usage penalties.");
    EXPECT_EQ(l.starts, "No pitching GS usage penalties.");
    EXPECT_EQ(l.scheduled, "162 scheduled games for Town3.");
  }
  UsageContext u;
  u.TeamSeasonGames = 1;
  u.thresholds.starts = 50;
  p().rules->LeagueRules.PitchingUsageBasis = 1;
  const UsageLabels l = UsageViewLabels(p(), kClub, u);
  EXPECT_EQ(l.scheduled, "No scheduled games for Town3.");
  // The percentage comes from the starts threshold, 50 + 1, but the unit follows the pitching
  // basis, so BF stands here even for games started.
  EXPECT_EQ(l.starts, "Pitching GS penalties start at 51% of total real life (BF).");
}

TEST_F(UsageTest, ColumnsOfBothViews) {
  std::vector<UsageColumn> b = UsageColumns(p(), "Usage Batting");
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[4].heading, "  AB");
  EXPECT_EQ(b[8].width, 723);
  EXPECT_EQ(b[10].heading, "Cons(Max)");
  p().rules->LeagueRules.BattingUsageBasis = 1;
  p().rules->LeagueRules.PitchingUsageBasis = 1;
  EXPECT_EQ(UsageColumns(p(), "Usage Batting")[4].heading, "  PA");
  std::vector<UsageColumn> q = UsageColumns(p(), "Usage Pitching");
  ASSERT_EQ(q.size(), 18u);
  // A column of zero width still counts among the 18, so the numbers of the columns after it do
  // not shift.
  EXPECT_EQ(q[3].width, 0);
  EXPECT_EQ(q[4].heading, "  BF");
  EXPECT_EQ(q[13].width, 490);
  EXPECT_EQ(q[17].heading, "Consec");
  EXPECT_TRUE(UsageColumns(p(), "Status").empty());
}

TEST_F(UsageTest, PhotoStripAndCountLabel) {
  // A slot takes 60 + 4. A width of 10000 would hold 156, but the strip stops at 20; 660 / 64
  // leaves 10 whole slots.
  EXPECT_EQ(PhotoStripSlots(10000, 60, 4), 20);
  EXPECT_EQ(PhotoStripSlots(660, 60, 4), 10);
  TextGrid grid;
  grid.Reset(1, 3);
  // Column 0 holds the roster index as text, which is where the strip finds the player for a row.
  for (int r = 1; r <= 25; ++r) grid.Cell(grid.AddRow(), 0) = std::to_string(r);
  p().settings->record.Set(setting::RosterPhotosSetting, 1);
  PhotoStrip s = BuildPhotoStrip(p(), grid, 0, 20);
  EXPECT_TRUE(s.visible);
  ASSERT_EQ(s.photos.size(), 20u);
  EXPECT_EQ(s.photos[0].rosterIndex, 1);
  EXPECT_EQ(s.photos[0].label.substr(0, s.photos[0].label.find('\r')), std::string(TrimmedView(Player(1).LastName)));
  EXPECT_FALSE(BuildPhotoStrip(p(), grid, 6, 20).visible);
  // During a game: the nine batting places, an empty one as its number and "-".
  p().session.GameInProgress = "Y";
  for (auto& side : p().game->BattingOrder) side.fill(0);
  // Place 1 gets player 2 at position 2. The other places stay 0, so photos[4], place 5, shows the
  // empty form.
  p().game->BattingOrder[1][1] = 2;
  p().game->BattingOrderPosition[1][1] = 2;
  s = BuildPhotoStrip(p(), grid, 0, 20);
  ASSERT_EQ(s.photos.size(), 9u);
  EXPECT_EQ(s.photos[0].label, "1-" + std::string(TrimmedView(Player(2).LastName)) + "\r" +
                                   p().settings->tables.PositionAbbreviations[2]);
  EXPECT_EQ(s.photos[4].label, "5-");
  p().session.GameInProgress = "N";

  const PlayerCountText count = PlayerCountLabel(p(), 1);
  EXPECT_EQ(count.text.substr(0, 13), " 25 players, ");
  const int limit = p().calendar->ActiveRosterLimit;
  if (limit >= 1 && limit <= 100) {
    EXPECT_NE(count.text.find(" - Limit " + std::to_string(limit) + " "), std::string::npos);
    // The warning is expected exactly when the available count differs from the limit, whether
    // over or under it.
    EXPECT_EQ(count.warning, count.text.find(" " + std::to_string(limit) + " available") == std::string::npos);
  }
  EXPECT_EQ(count.text.back(), ' ');
}

}  // namespace
}  // namespace bb
