/*
 * Paints the standings from team records and a schedule in memory, then checks the captions,
 * order, colours and logos of the labels. Team and Game set up the state; Paint refills the team
 * grid before calling PaintStandings, so changed records reach the page. Row and NameLabel find a
 * team's labels through the page's map from label to team, and Headings picks out the division
 * headings. Most expected captions include their padding, because it keeps the columns aligned.
 */
#include "page/page_standings.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "page/page_grids.h"
#include "page/page_model.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

class StandingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    p.page->PageTopMargin = 300;
    p.settings->TeamLogoFolder = logos.path();
    for (int d = 1; d <= 12; ++d) p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(d - 1)] = "Div" + std::to_string(d);
    p.calendar->ScheduleTable.assign(1, ScheduleGameRecord{});
    p.calendar->ScheduledGameCount = 0;
  }
  // Records a team with colours made from its number: team 12 gets back colour 0x10000C. A colour
  // found on a label therefore tells whose record it came from.
  void Team(int t, int w, int l, const std::string& city = "") {
    TeamRecord& r = program.p().directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    r.TeamCity = city.empty() ? "City" + std::to_string(t) : city;
    r.TeamNickname = "Nick" + std::to_string(t);
    r.TeamSeasonYear = 1990;
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    r.HomeBackColor = 0x100000 + t;
    r.HomeForeColor = 0x200000 + t;
  }
  void Game(int visitor, int home, char status) {
    ScheduleGameRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledGameStatus = status;
    g.ScheduledMonth = 5;
    g.ScheduledDay = 1;
    program.p().calendar->ScheduleTable.push_back(g);
    program.p().calendar->ScheduledGameCount++;
  }
  StandingsResult Paint(bool secondPage = false) {
    // Without this the paint would work from the grid as it was before the test changed the teams.
    FillTeamGrid(program.p(), *program.p().page);
    StandingsInput in;
    in.secondPage = secondPage;
    in.nextGameDateText = "Jun 5";
    return PaintStandings(program.p(), page, in);
  }
  // The captions of a team's row, name first.
  std::vector<std::string> Row(int team) {
    std::vector<std::string> row;
    for (const auto& [label, t] : page.StandingsLabelTeam)
      if (t == team) row.push_back(page.Find(kStandingsLabel, label)->caption);
    return row;
  }
  const DisplayItem& NameLabel(int team) {
    for (const auto& [label, t] : page.StandingsLabelTeam)
      if (t == team) return *page.Find(kStandingsLabel, label);
    // A missing row ends the test with an error, where a reference to a label that isn't there
    // would be undefined.
    throw std::runtime_error("no row");
  }
  // The division headings in their order on the page.
  std::vector<std::string> Headings(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) {
      const DisplayItem* label = page.Find(kStandingsLabel, i);
      if (label->caption.rfind("        Div", 0) == 0) out.push_back(label->caption.substr(8, 5));
    }
    return out;
  }

  test::TestProgram program;
  test::TempDir logos;
  OpeningPageModel page;
};

TEST_F(StandingsTest, ClinchGamesBehindAndTheOneTeamDivision) {
  Team(1, 10, 0);   // division 1's leader; its pursuer cannot catch it
  Team(2, 0, 10);
  Team(3, 7, 3);    // level with nobody: 3 games behind
  Team(4, 12, 2);   // level with the leader in games, below it in percentage
  Team(5, 40, 5);   // a lower percentage but far more games: more than 9 "behind" the wrong way
  Team(11, 10, 0);  // alone in division 2
  Game(2, 11, 'U');
  Game(2, 11, 'U');
  StandingsResult r = Paint();
  EXPECT_EQ(r.divisionsInUse, 2);
  EXPECT_EQ(r.divisionsPainted, 2);
  // No elimination column is asked for, so a row has five captions: name, wins, losses, percentage
  // and games behind.
  EXPECT_EQ(r.elimination, 0);
  const auto leader = Row(1);
  ASSERT_EQ(leader.size(), 5u);
  // Seven characters stand before the name. The clinch mark takes the last two of them, so marked
  // and unmarked names start in the same place.
  EXPECT_EQ(leader[0], "     x-City1          ");  // the city as stored, 15 characters
  EXPECT_EQ(leader[1], "10 ");
  EXPECT_EQ(leader[2], "0 ");
  EXPECT_EQ(leader[3], "1.000 ");
  EXPECT_EQ(leader[4], "-  ");
  // Games behind is half the difference in wins minus losses. The leader has 10: team 4 also has
  // 10 and gets a dash, team 3 has 4 and is 3.0 behind, team 2 has -10 and is 10.0 behind.
  EXPECT_EQ(Row(4)[4], "-  ");
  EXPECT_EQ(Row(3)[4], "3.0  ");
  EXPECT_EQ(Row(3)[3], ".700 ");
  EXPECT_EQ(Row(5)[4], "");  // (10 - 35) / 2 is below -9
  EXPECT_EQ(Row(2)[4], "10.0  ");
  EXPECT_EQ(Row(11)[0], "       City11         ");  // no pursuer: never clinched
  // The caption names the replay set and the next date.
  EXPECT_EQ(page.Find("RealLifeStandingsLabel")->caption, " Replay Standings - Jun 5 ");
}

TEST_F(StandingsTest, EliminationColumnByModeAndSchedule) {
  struct Case {
    int mode;
    int played, unplayed;
    int shown;
  } cases[] = {
      {0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}, {4, 10, 10, 1},
      {1, 1, 3, 1}, {1, 1, 4, 0}, {2, 2, 2, 1}, {2, 2, 3, 0}, {3, 3, 1, 1}, {3, 3, 2, 0},
  };
  for (const Case& c : cases) {
    // Empties the schedule again; otherwise the games of earlier cases would pile up and change
    // the share played.
    SetUp();
    Team(1, 10, 0);
    Team(2, 0, 10);
    for (int i = 0; i < c.played; ++i) Game(1, 2, 'P');
    for (int i = 0; i < c.unplayed; ++i) Game(1, 2, 'N');
    program.p().settings->record.Set(setting::StandingsMagicNumberMode, static_cast<std::uint8_t>(c.mode));
    StandingsResult r = Paint();
    EXPECT_EQ(r.elimination, c.shown) << c.mode << " " << c.played << "/" << c.unplayed;
    EXPECT_EQ(Row(1).size(), static_cast<std::size_t>(5 + c.shown));
    if (c.shown == 1) {
      EXPECT_EQ(Row(1)[5], "  - ");
      EXPECT_EQ(Row(2)[5], "  E ");  // 10 behind with no game left
    }
  }
  // A team still alive shows its number: 1 + (4 + 4) / 2 - 1 + 0.5 -> 4.
  SetUp();
  program.p().calendar->ScheduleTable.assign(1, ScheduleGameRecord{});
  program.p().calendar->ScheduledGameCount = 0;
  program.p().settings->record.Set(setting::StandingsMagicNumberMode, 4);
  Team(1, 5, 3);
  Team(2, 4, 4);
  // Both teams have all four games left, so each ends at 12. The usual count agrees: 12 + 1 less
  // the leader's 5 wins and the pursuer's 4 losses is 4.
  for (int i = 0; i < 4; ++i) Game(1, 2, 'U');
  Paint();
  EXPECT_EQ(Row(2)[5], " 4 ");
  EXPECT_EQ(Row(1)[0].substr(0, 7), "       ");  // 4 games left: not clinched
}

TEST_F(StandingsTest, DivisionOrderReversedOneDivisionAndTheSecondPage) {
  // Divisions hold ten team numbers each, so these are the first teams of divisions 1 to 6, 9 and
  // 10. Divisions 9 and 10 belong to league 1 and are painted before league 2's division 5.
  for (int t : {1, 11, 21, 31, 41, 51, 201, 211}) Team(t, 1, 1);
  EXPECT_EQ(Headings(Paint().labelCount), (std::vector<std::string>{"Div1 ", "Div2 ", "Div3 ", "Div4 ", "Div9 ", "Div10", "Div5 ", "Div6 "}));
  program.p().settings->record.Set(setting::ReverseDivisionOrder, 1);
  // The order turns round within 1 to 4 and within 5 and 6, while 9 and 10 keep theirs.
  EXPECT_EQ(Headings(Paint().labelCount), (std::vector<std::string>{"Div4 ", "Div3 ", "Div2 ", "Div1 ", "Div9 ", "Div10", "Div6 ", "Div5 "}));
  program.p().settings->record.Set(setting::ReverseDivisionOrder, 0);
  program.p().rules->LeagueRules.StandingsAsOneDivision = 1;
  StandingsResult one = Paint();
  // Each league becomes one division, headed by the first two division names. Team 41, otherwise
  // in division 5, still has its row.
  EXPECT_EQ(Headings(one.labelCount), (std::vector<std::string>{"Div1 ", "Div2 "}));
  EXPECT_EQ(one.divisionsInUse, 2);
  EXPECT_EQ(Row(41).size(), 5u);
  program.p().rules->LeagueRules.StandingsAsOneDivision = 0;

  // A big league: the scroll bar and, on its second page, league 2's divisions only.
  for (int t = 1; t <= 80; ++t) Team(t, t % 7, 3);
  StandingsResult first = Paint();
  EXPECT_TRUE(first.scrollShown);
  EXPECT_LT(first.divisionsPainted, first.divisionsInUse);
  StandingsResult second = Paint(true);
  const auto heads = Headings(second.labelCount);
  EXPECT_EQ(heads, (std::vector<std::string>{"Div5 ", "Div6 ", "Div7 ", "Div8 "}));  // 9 and 10 are league 1's
  // The first page's rows must also leave the map from label to team, or a lookup would find a
  // team that is no longer shown.
  EXPECT_TRUE(Row(5).empty());
  EXPECT_EQ(Row(45).size(), 5u);
}

TEST_F(StandingsTest, LogosOnlyAfterGamesYearsAndColours) {
  std::ofstream(logos.path() / "logo1.jpg", std::ios::binary) << "\xFF\xD8" << std::string(100, 'x');
  Team(1, 0, 0);
  Team(2, 0, 0);
  // Both possible leaders have a logo that exists, so the picture missing from division 1 comes
  // from its 0-0 records.
  program.p().directory->TeamTable[1].TeamLogoFile = "logo1.jpg";
  program.p().directory->TeamTable[11].TeamLogoFile = "logo1.jpg";
  Team(11, 3, 1);
  Team(12, 1, 3);
  Paint();
  EXPECT_EQ(page.Find("DivisionLeaderImage", 1), nullptr);  // no game played in division 1
  ASSERT_NE(page.Find("DivisionLeaderImage", 2), nullptr);
  EXPECT_TRUE(page.Find("DivisionLeaderImage", 2)->visible);
  // Its bottom on the leader's row top, 65 left of it.
  const DisplayItem& logo = *page.Find("DivisionLeaderImage", 2);
  EXPECT_EQ(logo.rect.Bottom(), NameLabel(11).rect.top);
  EXPECT_EQ(logo.rect.left, NameLabel(11).rect.left - 65);

  Program& p = program.p();
  p.page->ShowTeamYears = 1;
  Paint();
  // No game is scheduled, so team 11, two games ahead, has clinched and carries the mark.
  EXPECT_EQ(Row(11)[0], "     x-City11          1990");  // city as stored (15), then the year
  p.page->ShowTeamYears = 0;
  struct Case {
    const char* what;
    bool favourite12, all, leaders;
    std::int32_t back11, back12;
    const char* name12;
    int display, upper;
  } cases[] = {
      {"plain", false, false, false, 0xFFFFFF, 0xFFFFFF, "       City12", 0, 0},
      {"favourite", true, false, false, 0xFFFFFF, 0x10000C, "       CITY12", 0, 1},
      {"every team", false, true, false, 0x10000B, 0x10000C, "       City12", 0, 1},
      {"division leaders", false, false, true, 0x10000B, 0xFFFFFF, "       City12", 0, 0},
      {"nicknames of favourites", true, false, false, 0xFFFFFF, 0x10000C, "       Nick12", 2, 0},
      {"nicknames for all", false, false, false, 0xFFFFFF, 0xFFFFFF, "       Nick12", 1, 0},
  };
  // The program is shared between cases, so each one sets all its options, including those it
  // turns off.
  for (const Case& c : cases) {
    p.rules->LeagueRules.FavouriteTeams.fill(0);
    p.rules->LeagueRules.FavouriteTeams[11] = c.favourite12 ? 1 : 0;
    p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kHighlightAllTeamsInStandings] = c.all ? 1 : 0;
    p.rules->LeagueRules.HighlightDivisionLeaders = c.leaders ? 1 : 0;
    p.settings->record.Set(setting::StandingsTeamNameDisplay, static_cast<std::uint8_t>(c.display));
    p.settings->record.Set(setting::FavoriteTeamsUpperCase, static_cast<std::uint8_t>(c.upper));
    Paint();
    EXPECT_EQ(NameLabel(11).backColor, c.back11) << c.what;
    EXPECT_EQ(NameLabel(12).backColor, c.back12) << c.what;
    // Seven leading characters and six of the name make 13.
    EXPECT_EQ(Row(12)[0].substr(0, 13), c.name12) << c.what;
  }
  // A favourite whose record has one colour for both keeps black on white.
  p.directory->TeamTable[12].HomeForeColor = p.directory->TeamTable[12].HomeBackColor;
  p.rules->LeagueRules.FavouriteTeams.fill(0);
  p.rules->LeagueRules.FavouriteTeams[11] = 1;
  Paint();
  // The same colour for text and background would be unreadable, so the highlight is dropped.
  EXPECT_EQ(NameLabel(12).backColor, 0xFFFFFF);
  EXPECT_EQ(NameLabel(12).foreColor, 0);
}

}  // namespace
}  // namespace bb
