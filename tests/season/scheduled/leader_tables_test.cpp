// The leaders and news tabs' tables.
#include "season/scheduled/leader_tables.h"

#include <gtest/gtest.h>

#include "platform/random_source.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "store/records/posting_records.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"

namespace bb {
namespace {

TEST(LeaderTables, ValuesAsTheirCategoriesShowThem) {
  struct Case { int category, value; const char* text; };
  for (const Case& c : std::vector<Case>{{0, 345, ".345"}, {7, 1012, "1.012"}, {8, 9700, "3.00"}, {8, 10000, "0.00"},
                                         {11, 200, " 66"}, {1, 41, " 41"}, {12, 250, " 250"}})
    EXPECT_EQ(LeaderValueText(c.category, c.value), c.text) << c.category;
}

TEST(LeaderTables, PlayerTablesShowOnlyPositiveValues) {
  SeasonLeadersRecord r;
  for (int rank = 1; rank <= 3; ++rank) {
    r.LeaderName[static_cast<std::size_t>(LeaderElement(1, rank))] = "Player " + std::to_string(rank);
    r.LeaderTeamCode[static_cast<std::size_t>(LeaderElement(1, rank))] = "ABC";
    r.LeaderValue[static_cast<std::size_t>(LeaderElement(1, rank))] = static_cast<std::int16_t>(10 - rank);
  }
  const LeaderTable t = PlayerLeaderTable(r, 1, "Home Runs", 1, 5, false);
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[0], (std::array<std::string, 3>{"Player 1", "ABC", " 9"}));
  EXPECT_EQ(t.rows[2][2], " 7");
  EXPECT_EQ(t.rows[3][0], "");
  const LeaderTable masked = PlayerLeaderTable(r, 1, "Home Runs", 1, 5, true);
  EXPECT_EQ(masked.rows[1][0], "*******************");
  EXPECT_EQ(masked.rows[4][0], "");
}

struct TeamTables : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  void SetUp() override { BuildStatLabels(p); }
};

TEST_F(TeamTables, BestTeamsWithTheirTies) {
  for (int team = 1; team <= 4; ++team) test::UseTeam(p, team);
  auto era = [&](int team, int er, int outs) {
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamPitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(er);
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamPitchingTotals[1].OutsPitched = static_cast<std::int16_t>(outs);
  };
  era(1, 10, 270);
  era(2, 10, 270);
  era(3, 5, 270);
  const LeaderTable t = TeamLeaderTable(p, 14, "Team ERA", false);
  EXPECT_EQ(t.rows[0], (std::array<std::string, 3>{"City3", "", "0.50"}));
  EXPECT_EQ(t.rows[1][0], "City2");  // a tie goes to the higher team number
  EXPECT_EQ(t.rows[2][0], "City1");
  EXPECT_EQ(t.rows[3][0], "");       // only three teams have pitched
  // Team ERA of the leaders tab keeps what a row showed before.
  LeaderTable before = t;
  before.rows[3] = {"Old", "", "9.99"};
  EXPECT_EQ(TeamLeaderTable(p, 21, "Team ERA", false, &before).rows[3][0], "Old");

  auto scoring = [&](int team, int runs, int w, int l) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(runs);
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
  };
  scoring(1, 50, 5, 5);
  scoring(2, 50, 6, 4);
  scoring(4, 0, 1, 0);
  const LeaderTable s = TeamLeaderTable(p, 5, "Team Scoring", false);
  EXPECT_EQ(s.rows[0], (std::array<std::string, 3>{"City1", "", "5.0"}));  // tie: the lower number
  EXPECT_EQ(s.rows[1][0], "City2");
  EXPECT_EQ(s.rows[2][0], "");  // a team needs a value above 0
}

TEST_F(TeamTables, RandomCaptionsComeFromTheScreensGenerator) {
  test::UseTeam(p, 1);
  RandomSource screen(9);
  const std::uint64_t gameDraws = p.rng.DrawCount();
  for (int k = 0; k < 20; ++k) {
    const auto pitching = PitchingLeaderTables(p, screen);
    ASSERT_EQ(pitching.size(), 7u);
    EXPECT_NE(pitching[4].caption, pitching[5].caption);
    const auto batting = BattingLeaderTables(p, screen);
    EXPECT_TRUE(batting[4].caption == "Stolen Bases" || batting[4].caption == "Doubles" ||
                batting[4].caption == "Triples" || batting[4].caption == "Runs");
  }
  EXPECT_EQ(p.rng.DrawCount(), gameDraws);
}

TEST_F(TeamTables, NewsOnOrBeforeTheCalendarsDateNewestFirst) {
  test::UseTeam(p, 1);
  CalendarState& c = *p.calendar;
  c.NewsTable.assign(1, Bytes{});
  for (int n = 1; n <= 16; ++n) {
    NewsItemRecord item;
    item.NewsMonth = 5;
    item.NewsDay = static_cast<std::uint8_t>(n);
    item.NewsTeamNumber = 1;
    item.NewsText = "Item " + std::to_string(n);
    Bytes b = EncodeNewsItem(item);
    b.resize(kNewsSlotLength, 0);
    c.NewsTable.push_back(b);
  }
  c.NewsCount = 16;
  const auto slots = DisplayNews(p, 5, 15);
  ASSERT_EQ(slots.size(), 14u);
  EXPECT_EQ(slots[0].text, "Item 15");
  EXPECT_EQ(slots[0].headline, "May 15");
  EXPECT_EQ(slots[13].text, "Item 2");
  const auto early = DisplayNews(p, 5, 3);
  EXPECT_EQ(early[2].item, 1);
  EXPECT_EQ(early[3].item, 0);
}

}  // namespace
}  // namespace bb
