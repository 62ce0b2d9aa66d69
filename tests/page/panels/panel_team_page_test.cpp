/*
 * Paints the one-team panel over fixture records and reads the result back from the page's labels.
 * A test changes records, grid rows or the schedule, calls Paint, then finds the title and streak
 * strips by name and the table cells by number. Numbered labels run from 1 in painting order, so a
 * row more or less shifts all that is painted after it. One page serves all paints of a test, so
 * what one paint left is checked before the next.
 */
#include "page/panels/panel_team_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "page/panels/leader_panel_fixture.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "records/schedule_record.h"
#include "support/readable_texts.h"

namespace bb {
namespace {

using test::Bat;
using test::LeaderPanelTest;
using test::Pitch;

// Players 1 (Adams) and 3 (Clark) are team 3's; team 3 and 5 share division 1.
class TeamPagePanelTest : public LeaderPanelTest {
 protected:
  void SetUp() override {
    LeaderPanelTest::SetUp();
    Program& p = program.p();
    p.settings->tables.OrdinalNames.assign(20, "");
    // Filled from index 1 so that a place number indexes the table directly; entry 0 stays empty.
    for (int i = 1; i < 20; ++i) p.settings->tables.OrdinalNames[static_cast<std::size_t>(i)] = "No" + std::to_string(i);
    // The index is the position number: 4 gives "2B" and 7 gives "LF", with a blank at 0.
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    p.settings->tables.MonthNames = {"", "January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};
    Team(3).TeamInUse = 1;
    Team(3).TeamNickname = "Red Sox";
    Team(3).TeamSeasonYear = 2020;
    Team(3).ReplayWins = 6;
    Team(3).ReplayLosses = 4;  // 10 games: 5 plate appearances or outs are half
    Team(5).TeamInUse = 1;
    // At 1-9 this division rival stands behind team 3's 6-4 until a test changes one of the two.
    Team(5).ReplayWins = 1;
    Team(5).ReplayLosses = 9;
    p.working->LeaguePlayerCount = 6;
    p.page->PageStatSet = 2;
    page.LeaderPicture().rect = {0, 0, 8000, 9000};
  }
  TeamRecord& Team(int t) { return program.p().directory->TeamTable[static_cast<std::size_t>(t)]; }
  PanelFrame Paint(int team = 3) {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    // The painter receives nothing but the frame, so the team must be set on it before the call.
    f.PanelTeamNumber = team;
    DisplaySnapShotFavoriteTeam(f);
    f.Finish();
    return f;
  }
  const DisplayItem& Named(const char* name) { return *page.Find(name); }
  // Keeps the two sources in step: the record gets the at-bats and hits, the player's grid row
  // gets the average as text. 20 at-bats and 6 hits store "0.300000"; with no at-bats the average
  // is 0 and nothing is divided.
  void Batter(int r, int ab, int h) {
    Bat(Player(r), 2, 2).AtBats = static_cast<std::int16_t>(ab);
    Bat(Player(r), 2, 2).BaseHits = static_cast<std::int16_t>(h);
    Row(Batters(), r, true, page_col::kBattingAverage, std::to_string(ab ? 1.0 * h / ab : 0.0));
  }
};

TEST_F(TeamPagePanelTest, TitleBarPlacesAndStreaks) {
  // The rows step over the limits: a streak of 4 reaches the strip at the foot but not the title,
  // 5 reaches both, 2 neither. Losing streaks are stored negative and shown without the sign. A
  // nickname that starts with its own year gets no season year before it, and a team without games
  // gets no place.
  struct Case {
    int wins, losses, otherWins, streak;
    const char* nickname;
    std::string title, footer;
  } cases[] = {
      {6, 4, 1, 4, "Red Sox", "  2020 Red Sox   6-4    No1 Place", " 4 Game Winning Streak "},
      {6, 4, 1, 5, "Red Sox", "  2020 Red Sox   6-4    No1 Place  5 Game Winning Streak ", " 5 Game Winning Streak "},
      {6, 4, 1, -5, "Red Sox", "  2020 Red Sox   6-4    No1 Place  5 Game Losing Streak ", " 5 Game Losing Streak "},
      {6, 4, 1, 2, "1927 Yanks", "  1927 Yanks   6-4    No1 Place", ""},
      {1, 4, 9, -2, "Red Sox", "  2020 Red Sox   1-4    No2 Place", ""},
      {0, 0, 1, 0, "Red Sox", "  2020 Red Sox   0-0  ", ""},
  };
  for (const Case& c : cases) {
    // Each round sets every field the cases vary, so nothing carries over from the round before.
    Team(3).ReplayWins = static_cast<std::int16_t>(c.wins);
    Team(3).ReplayLosses = static_cast<std::int16_t>(c.losses);
    // Team 5 keeps its 9 losses, so 9 wins make it .500, ahead of 1-4 (.200), and team 3 drops to
    // second.
    Team(5).ReplayWins = static_cast<std::int16_t>(c.otherWins);
    Team(3).WinStreak = static_cast<std::int16_t>(c.streak);
    Team(3).TeamNickname = c.nickname;
    Paint();
    // Both sides are trimmed, so blanks at the ends of the title do not count; the streak text
    // below must match exactly.
    EXPECT_EQ(Trim(Named("TeamLabel").caption), Trim(c.title)) << c.title;
    EXPECT_EQ(Named("StreakLabel").visible, !c.footer.empty()) << c.title;
    if (!c.footer.empty()) {
      EXPECT_EQ(Named("StreakLabel").caption, c.footer);
    }
  }
  EXPECT_EQ(Named("TeamLabel").rect.left, 40);
  EXPECT_EQ(Named("TeamLabel").rect.width, 8000 - 80);
}

TEST_F(TeamPagePanelTest, TheTitleAndStreakStripsReadInAnyTeamsColours) {
  // Light grey on grey, as some old clubs' colours are kept.
  Team(3).HomeForeColor = 0xC0C0C0;
  // The background has to stay as stored, so readable text can come only from a changed text
  // colour.
  Team(3).HomeBackColor = 0x808080;
  Team(3).WinStreak = 6;
  Paint();
  for (const char* name : {"TeamLabel", "StreakLabel"}) {
    EXPECT_TRUE(Named(name).visible) << name;
    EXPECT_TRUE(Named(name).backOpaque) << name;
    EXPECT_EQ(Named(name).backColor, 0x808080) << name;
  }
  EXPECT_EQ(test::UnreadableTexts(page), std::vector<std::string>{});
  // The streak line keeps above the lists' row at the picture's foot.
  metrics.choiceListTop = 7000;
  Paint();
  EXPECT_LE(Named("StreakLabel").rect.Bottom(), 7000);
  EXPECT_GT(Named("StreakLabel").rect.top, Named("TeamLabel").rect.Bottom());
  // Colours that read are kept.
  Team(3).HomeForeColor = 0xFFFFFF;
  Team(3).HomeBackColor = 0x000080;
  Paint();
  EXPECT_EQ(Named("TeamLabel").foreColor, 0xFFFFFF);
  EXPECT_EQ(test::UnreadableTexts(page), std::vector<std::string>{});
}

TEST_F(TeamPagePanelTest, PlacesPastTenAreNotShown) {
  for (int t = 4; t <= 13; ++t) {
    Team(t).TeamInUse = 1;
    Team(t).ReplayWins = 9;
  }
  // At 0-9 team 5 falls behind team 3, which leaves six teams of the division ahead and makes team
  // 3 seventh.
  Team(5).ReplayWins = 0;
  // Teams 4 and 6..10 of division 1 beat team 3 (teams 11..13 are division 2's).
  EXPECT_EQ(TeamPagePlace(program.p(), 3), 7);
  // Out of use, these three no longer count. With all in one division, teams 4, 6 to 10 and 14 to
  // 17 are ahead: ten teams, so place 11.
  for (int t = 11; t <= 13; ++t) Team(t).TeamInUse = 0;
  for (int t = 14; t <= 17; ++t) {
    Team(t).TeamInUse = 1;
    Team(t).ReplayWins = 9;
  }
  program.p().rules->LeagueRules.StandingsAsOneDivision = 1;
  EXPECT_EQ(TeamPagePlace(program.p(), 3), 11);
  Paint();
  EXPECT_EQ(Named("TeamLabel").caption.find("Place"), std::string::npos);
}

TEST_F(TeamPagePanelTest, HittingStreakAgainstTheTeamStreak) {
  struct Case {
    int teamStreak, hitStreak;
    bool hitterShown;
  } cases[] = {{5, 12, true}, {6, 12, false}, {-5, 11, true}, {0, 9, false}, {0, 10, true}, {-3, 10, true}};
  // The limits in numbers: 12 games displace a team streak of 5 but not one of 6, 11 displace a
  // losing streak of 5, and with no team streak 10 are enough where 9 are not.
  for (const Case& c : cases) {
    Team(3).WinStreak = static_cast<std::int16_t>(c.teamStreak);
    Player(1).BattingExtrasByKind[1].CurrentHitStreak = static_cast<std::uint8_t>(c.hitStreak);
    Player(2).BattingExtrasByKind[1].CurrentHitStreak = 30;  // team 5's
    Paint();
    const std::string hitter = " Adams With A " + std::to_string(c.hitStreak) + " Game Hitting Streak ";
    EXPECT_EQ(Named("StreakLabel").caption == hitter, c.hitterShown) << c.teamStreak << " " << c.hitStreak;
  }
}

TEST_F(TeamPagePanelTest, BattingTablePositionsAndBoldLeaders) {
  Batter(1, 20, 6);
  Batter(3, 4, 0);  // 4 plate appearances: under half of 10 games
  Batter(2, 30, 10);  // team 5's
  // Positions 6 and 4 both have 3 games, so the tie has to fall to 4, "2B".
  Player(1).FieldingByPosition[FieldingIndex(1, 6)].GamesAtPosition = 3;
  Player(1).FieldingByPosition[FieldingIndex(1, 4)].GamesAtPosition = 3;  // the tie keeps the lower position
  PanelFrame f = Paint();
  EXPECT_EQ(f.Label(1).caption, " Batting");
  EXPECT_EQ(f.Label(1).rect.top, 40 + kPageLabelHeight + 50);
  EXPECT_EQ(f.Label(2).caption, "Avg ");
  // Label 1 is the title and 2 to 16 are the column headings. A row takes 16 labels, the name and
  // 15 figures, so the first row starts at 17 and whatever follows it at 33.
  EXPECT_EQ(f.Label(17).caption, " Al Adams 2B");
  EXPECT_EQ(f.Label(18).caption, ".300 ");
  EXPECT_TRUE(f.Label(18).font.bold);
  EXPECT_FALSE(f.Label(19).font.bold);  // no games: no leader
  EXPECT_EQ(page.PanelTargets[17], (PanelTarget{PanelTargetKind::Player, 1, {}}));
  EXPECT_EQ(f.Label(33).caption, " Pitching");  // one batting row only
  // A team not in use has no games: every player of its number qualifies.
  Team(3).TeamInUse = 0;
  PanelFrame g = Paint();
  // Clark's 4 plate appearances now suffice, so his row takes label 33. He has no games at a
  // position, so no abbreviation follows the name.
  EXPECT_EQ(g.Label(33).caption, " Al Clark");
  // All averages 0: nothing bold in the column.
  Team(3).TeamInUse = 1;
  // Only the record changes here; the grid row set by Batter is left as it was.
  Bat(Player(1), 2, 2).BaseHits = 0;
  PanelFrame h = Paint();
  EXPECT_FALSE(h.Label(18).font.bold);
}

TEST_F(TeamPagePanelTest, ALongNameKeepsItsPositionWhole) {
  Player(1).FirstName = "Christopher";
  Player(1).LastName = "Fusselbachingham";
  Batter(1, 20, 6);
  Player(1).FieldingByPosition[FieldingIndex(1, 7)].GamesAtPosition = 3;
  PanelFrame f = Paint();
  const DisplayItem& name = f.Label(17);
  ASSERT_EQ(name.caption, " Christopher Fusselbachingham LF");
  EXPECT_GE(name.rect.width, page.Measure().WidthTwips(name.caption, name.font));
  // The heading spans the name column, and the figures start right of it.
  EXPECT_EQ(f.Label(1).rect.width, name.rect.width);
  // Up to 7 twips of overlap with the name column is accepted, but no gap.
  EXPECT_GE(f.Label(18).rect.left, name.rect.Right() - 7);
  EXPECT_LE(f.Label(18).rect.left, name.rect.Right());
}

TEST_F(TeamPagePanelTest, PitchingInningsAndEraLeader) {
  Player(1).PitchingTotals[1].OutsPitched = 20;
  Player(1).PitchingTotals[1].EarnedRuns = 5;
  Player(3).PitchingTotals[1].OutsPitched = 21;
  Player(3).PitchingTotals[1].EarnedRuns = 1;
  Row(Pitchers(), 1, true, page_col::kEra, "2");
  Row(Pitchers(), 3, true, page_col::kEra, "1");
  PanelFrame f = Paint();
  const int heading = 1 + 15;  // no batters: the pitching heading follows the batting headings
  ASSERT_EQ(f.Label(heading + 1).caption, " Pitching");
  // After the pitching title come 11 column headings, and a pitcher's row takes 12 labels, the
  // name and 11 figures. Adams stands first although Clark leads: bold type marks the leader, not
  // the place in the table.
  const int adams = heading + 13, clark = adams + 12;
  EXPECT_EQ(f.Label(adams).caption, " Al Adams");
  // Innings are written as whole innings, a point and the outs left over: 20 outs are 6.2, 21 are
  // a plain 7.
  EXPECT_EQ(f.Label(adams + 7).caption, "6.2 ");
  EXPECT_EQ(f.Label(clark + 7).caption, "7 ");
  EXPECT_TRUE(f.Label(clark + 1).font.bold);  // 0.43 against 2.25
  EXPECT_FALSE(f.Label(adams + 1).font.bold);
  EXPECT_TRUE(f.Label(clark + 7).font.bold);
  Player(3).PitchingTotals[1].OutsPitched = 2;
  Team(3).TeamInUse = 0;  // no games: any outs qualify
  PanelFrame g = Paint();
  EXPECT_EQ(g.Label(clark + 7).caption, "0.2 ");
}

TEST_F(TeamPagePanelTest, RecentGamesHomeAndAway) {
  Program& p = program.p();
  auto& schedule = p.calendar->ScheduleTable;
  // Games are numbered from 1, so 13 games need 14 entries.
  schedule.assign(14, ScheduleGameRecord{});
  auto game = [&](int i, int visitor, int home, int v, int h, char status) {
    ScheduleGameRecord& g = schedule[static_cast<std::size_t>(i)];
    // Entry 0 of both arrays is unused; 1 is the visitor and 2 the home team.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.FinalRuns = {0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(h)};
    g.ScheduledGameStatus = status;
    g.ScheduledMonth = 6;
    g.ScheduledDay = static_cast<std::uint8_t>(i);
    // The trailing blanks show that the link's game name comes out trimmed.
    g.BoxScoreName = "BOX" + std::to_string(i) + "  ";
  };
  for (int i = 1; i <= 11; ++i) game(i, 5, 3, 1, 2, 'P');
  game(12, 3, 5, 5, 3, 'P');  // a visiting win
  game(13, 5, 3, 4, 4, 'N');  // not played
  p.calendar->ScheduledGameCount = 13;
  PanelFrame f = Paint();
  const int heading = [&] {
    for (int i = 1; i <= f.LeaderLabelIndex; ++i)
      if (f.Label(i).caption == "Recent Games") return i;
    return 0;
  }();
  ASSERT_GT(heading, 0);
  // Twelve games were played, but the list stops at ten, newest first: 12 down to 3.
  EXPECT_EQ(f.LeaderLabelIndex, heading + 40);  // ten games of four labels
  EXPECT_EQ(f.Label(heading + 1).caption, " Jun 12");
  EXPECT_EQ(f.Label(heading + 2).caption, "W");
  // The visitors' runs come first whichever side the team was on, so the home win below reads " 1-
  // 2" beside its "W".
  EXPECT_EQ(f.Label(heading + 3).caption, " 5- 3");
  EXPECT_EQ(f.Label(heading + 4).caption, "@NYY");
  EXPECT_EQ(page.PanelTargets[heading + 3], (PanelTarget{PanelTargetKind::Game, 0, "BOX12"}));
  EXPECT_EQ(f.Label(heading + 6).caption, "W");
  EXPECT_EQ(f.Label(heading + 7).caption, " 1- 2");
  EXPECT_EQ(f.Label(heading + 8).caption, "   NYY");
  EXPECT_EQ(f.Label(heading + 40).caption, "   NYY");  // game 3 is the tenth
  EXPECT_EQ(page.PanelTargets[heading + 40].gameName, "BOX3");
  // The real set shows no recent games.
  p.page->PageStatSet = 1;
  PanelFrame real = Paint();
  for (int i = 1; i <= real.LeaderLabelIndex; ++i) EXPECT_NE(real.Label(i).caption, "Recent Games");
}

}  // namespace
}  // namespace bb
