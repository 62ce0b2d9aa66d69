/*
 * Paints the four team panels over made-up team records and checks labels, borders, links and row
 * order. The figures go from the records through the team grid to the painter, which leaves
 * numbered labels and a target for each linked label on the page; the tests read both by index, so
 * the helpers' index arithmetic has to match the painters' label order. Changed records show only
 * after another Paint, which refills the grid first. The panels draw from the page's own random
 * source, and the last test plays a seeded game to show that painting leaves the game's draws
 * alone.
 */
#include "page/panels/team_panels.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "page/panels/count_down.h"
#include "support/fixture_league.h"
#include "support/proportional_measure.h"
#include "support/readable_texts.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The line holds one of two splits for statistics set 2, the set the tests show. The panels add
// both splits, so a test that fills only split 1 gets exactly those figures.
TeamStatLine& Batting(TeamRecord& r, int split = 1) { return r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, 2))]; }
// The same layout for what opponents batted against the team, the source of the hits, walks and
// strikeouts in the pitching panel.
TeamStatLine& Against(TeamRecord& r, int split = 1) { return r.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, 2))]; }

class TeamPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    p.page->PageStatSet = 2;
    p.page->PageTopMargin = 300;
    metrics.newsWidth = 8000;
    metrics.leaderWidth = 9000;
    // Far below the lists, so the league list cuts none of them short until a test moves it up.
    metrics.choiceListTop = 30000;
  }
  // A team in use with league games; its batting average follows its number
  // unless set afterwards.
  TeamRecord& Team(int t, int games = 10) {
    // Calling this again for the same team overwrites all the figures below, so special values
    // have to be set after it.
    TeamRecord& r = program.p().directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    r.TeamCity = "City" + std::to_string(t);
    r.TeamCity.resize(15, ' ');
    // With an odd number of games the extra one is a loss.
    r.ReplayWins = static_cast<std::int16_t>(games / 2);
    r.ReplayLosses = static_cast<std::int16_t>(games - games / 2);
    Batting(r).AtBats = 1000;
    // In 1,000 at-bats the hits read as the average: team 36 has 236 hits, .236. The remainder
    // starts again at team 80, so the average rises with the number only below that.
    Batting(r).BaseHits = static_cast<std::int16_t>(200 + t % 80);
    r.TeamPitchingTotals[1].OutsPitched = 270;
    r.TeamPitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(t % 50 + 1);
    r.TeamFieldingTotals[1].Putouts = 270;
    r.TeamFieldingTotals[1].Errors = static_cast<std::int16_t>(t % 7 + 1);
    return r;
  }
  // Gives the record as it stands, to adjust a team that Team has already filled.
  TeamRecord& R(int t) { return program.p().directory->TeamTable[static_cast<std::size_t>(t)]; }

  // The panel painted as the page does: reset, painted, finished.
  PanelFrame Paint(PanelPainter painter) {
    // Refilled for each paint, so that changes a test makes to the records reach the painter
    // through the grid.
    FillTeamGrid(program.p(), *program.p().page);
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    // Set after Reset and before the painter runs, so the panel starts at the page's top margin.
    f.CurrentTop = program.p().page->PageTopMargin;
    painter(f);
    f.Finish();
    return f;
  }
  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }
  std::string C(int i) { return L(i).caption; }
  // Finds the first visible label with exactly this text, blanks included. Labels count from 1, so
  // 0 means not found. Hidden labels are passed over because they may still hold the text of an
  // earlier paint.
  int IndexOf(const std::string& caption) {
    for (int i = 1; i <= kPanelLabelLast; ++i)
      if (const DisplayItem* l = page.Find(kPanelLabel, i); l && l->visible && l->caption == caption) return i;
    return 0;
  }
  int VisibleBorders() {
    int n = 0;
    for (int i = 1; i <= kPanelBorderLast; ++i)
      if (const DisplayItem* b = page.Find(kPanelBorder, i); b && b->visible) ++n;
    return n;
  }
  // The teams of a list under `heading` (four labels a row), in order.
  std::vector<int> ListTeams(const std::string& heading) {
    std::vector<int> teams;
    const int h = IndexOf(heading);
    EXPECT_GT(h, 0) << heading;
    // A row is ordinal, name, spacer and value. The list ends where the next expected ordinal is
    // missing: after three rows the label at h + 13 should read " 4", and a following heading
    // there stops the walk.
    for (int i = h + 1; i + 3 <= kPanelLabelLast; i += 4) {
      const DisplayItem* l = page.Find(kPanelLabel, i);
      if (!l || !l->visible || l->caption != SignedTextOf(static_cast<int>(teams.size()) + 1)) break;
      teams.push_back(page.PanelTargets[i].target);
    }
    return teams;
  }
  std::vector<std::string> ListValues(const std::string& heading) {
    std::vector<std::string> values;
    const int h = IndexOf(heading);
    // The value is the fourth label of a row, so the values stand at h + 4, h + 8 and so on.
    for (std::size_t n = 0; n < ListTeams(heading).size(); ++n) values.push_back(C(h + 4 + 4 * static_cast<int>(n)));
    return values;
  }
  static std::string SignedTextOf(int n) { return " " + std::to_string(n); }
  // The value captions of the table row whose ordinal is `row` (15 or 14 columns).
  std::vector<std::string> TableRow(int row, int columns) {
    // The title is label 1 and the headings fill the next `columns` labels. A row takes two labels
    // more than its values, for ordinal and name. With 15 columns rows start at 17, 34 and 51;
    // with 14 at 16, 32 and 48.
    const int first = 1 + columns + 1 + (row - 1) * (columns + 2);
    std::vector<std::string> v;
    // Adding 2 steps over the ordinal and the name.
    for (int c = 0; c < columns; ++c) v.push_back(C(first + 2 + c));
    return v;
  }

  test::TestProgram program;
  // Measured as the screen's font is: the tables fit their texts to it.
  OpeningPageModel page{std::make_unique<test::ProportionalMeasure>()};
  PanelMetrics metrics;
};

// Lets one test body run over all four panels; the label counts it expects are worked out from
// `columns`.
struct PanelCase {
  PanelPainter painter;
  const char* title;
  int columns;  // 0: the four side-by-side lists
};
// The titles carry their leading blanks because they are compared as whole captions.
const PanelCase kPanels[] = {{DisplaySnapShotTeamBatting, "  Team Batting", 15},
                             {DisplaySnapShotTeamPitching, "   Team Pitching", 15},
                             {DisplaySnapShotTeamFielding, "   Team Fielding", 14},
                             {DisplaySnapShotTeamStatistics, "Batting", 0}};

TEST_F(TeamPanelsTest, TheProgramsPaintersAreTheTeamPanels) {
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "Team Batting"), &DisplaySnapShotTeamBatting);
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "Team Pitching"), &DisplaySnapShotTeamPitching);
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "Team Fielding"), &DisplaySnapShotTeamFielding);
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "Team Statistics"), &DisplaySnapShotTeamStatistics);
}

TEST_F(TeamPanelsTest, RealStatisticsModeShowsHeadingsAndNoGames) {
  Team(1);
  Team(2);
  // The records were filled for set 2 alone, so set 1 has no games to show.
  program.p().page->PageStatSet = 1;
  for (const PanelCase& c : kPanels) {
    PanelFrame f = Paint(c.painter);
    EXPECT_EQ(C(1), c.title);
    if (c.columns > 0) {
      // Title, headings, the table's line unframed; then three framed lists.
      EXPECT_EQ(C(c.columns + 2), " No Games Played") << c.title;
      EXPECT_EQ(L(c.columns + 2).align, TextAlign::Center);
      // Three lists of a heading and a note add six labels: with 15 columns the table's note is
      // label 17 and the last list's note label 23.
      EXPECT_EQ(f.LeaderLabelIndex, c.columns + 2 + 6) << c.title;
      for (int i = c.columns + 4; i <= c.columns + 8; i += 2) EXPECT_EQ(C(i), " No Games Played");
      EXPECT_EQ(VisibleBorders(), 3) << c.title;
      // Border 1 is the table's, and without rows it stays hidden.
      EXPECT_FALSE(page.Find(kPanelBorder, 1)->visible);
    } else {
      // Four pairs of heading and note, so headings have odd numbers and notes even ones.
      EXPECT_EQ(f.LeaderLabelIndex, 8);
      for (int i = 2; i <= 8; i += 2) EXPECT_EQ(C(i), " No Games Played");
      EXPECT_EQ(C(3), "Runs/Game");
      EXPECT_EQ(VisibleBorders(), 0);
    }
    EXPECT_TRUE(page.PanelTargets.empty());
  }
}

TEST_F(TeamPanelsTest, HiddenRealStatisticsInALeagueWithoutGames) {
  // The record still holds hits and outs, but without a win or a loss the team gets no row.
  Team(1, 0);
  program.p().page->PageStatSet = 1;
  program.p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // The page asks for set 1; with real statistics hidden the panels turn to set 2 instead.
  EXPECT_EQ(TeamPanelStatSet(program.p()), 2);
  for (const PanelCase& c : kPanels) {
    PanelFrame f = Paint(c.painter);
    if (c.columns > 0) {
      // The table: title and headings framed, no row; each list only its heading, framed.
      EXPECT_EQ(f.LeaderLabelIndex, c.columns + 1 + 3) << c.title;
      EXPECT_EQ(VisibleBorders(), 4) << c.title;
      const DisplayItem& border = *page.Find(kPanelBorder, 1);
      // The frame runs from the title's left edge to the lower right corner of the last heading.
      EXPECT_EQ(border.rect.left, L(1).rect.left);
      EXPECT_EQ(border.rect.Right(), L(c.columns + 1).rect.Right());
      EXPECT_EQ(border.rect.Bottom(), L(c.columns + 1).rect.Bottom());
    } else {
      EXPECT_EQ(f.LeaderLabelIndex, 4);
      EXPECT_EQ(VisibleBorders(), 4);
    }
  }
}

TEST_F(TeamPanelsTest, OneLeagueChosenCountsItsTeamsOnly) {
  for (int t : {1, 2, 41, 42, 201, 221}) Team(t);
  // Only the second league is shown: 41, 42 and 221 belong to it, while 1, 2 and 201 drop out.
  program.p().page->ShownLeagueFlags = {0, 1};
  Paint(DisplaySnapShotTeamFielding);
  std::set<int> listed;
  int rows = 0;
  for (int row = 1; row <= 3; ++row) {
    const int ordinal = 1 + 14 + 1 + (row - 1) * 16;
    if (C(ordinal) != SignedTextOf(row)) break;
    ++rows;
    listed.insert(page.PanelTargets[ordinal].target);
  }
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(listed, (std::set<int>{41, 42, 221}));
  // The loop above cannot count past three rows. This list has room for five, so three entries
  // show that no other team slipped in.
  EXPECT_EQ(ListTeams("Errors").size(), 3u);
}

TEST_F(TeamPanelsTest, ThirtyListedTeamsEndTheBattingAndPitchingPanelsWithoutADraw) {
  for (int t = 1; t <= 29; ++t) Team(t);
  Program& p = program.p();
  for (PanelPainter painter : {DisplaySnapShotTeamBatting, DisplaySnapShotTeamPitching}) {
    auto draws = page.PanelRng.DrawCount();
    Paint(painter);
    // The single draw picks which three lists stand beside the table.
    EXPECT_EQ(page.PanelRng.DrawCount(), draws + 1);  // 29 rows: the lists follow
  }
  Team(30);
  for (PanelPainter painter : {DisplaySnapShotTeamBatting, DisplaySnapShotTeamPitching, DisplaySnapShotTeamFielding}) {
    const auto draws = page.PanelRng.DrawCount();
    const auto gameDraws = p.rng.DrawCount();
    PanelFrame f = Paint(painter);
    // With 30 teams the table takes the whole panel: no lists, so nothing to draw for, and the
    // table's border is the only one left.
    EXPECT_EQ(page.PanelRng.DrawCount(), draws);
    EXPECT_EQ(p.rng.DrawCount(), gameDraws);
    EXPECT_EQ(VisibleBorders(), 1);
    EXPECT_EQ(f.LeaderRowNumber, 30);
  }
}

TEST_F(TeamPanelsTest, LevelCountsFollowTeamOrderAndRangesLeaveTeamsOut) {
  // Errors, fewest first from 0: 3 error-free, then 5 and 201 level; double plays
  // from 0 include a team without one; great plays end at 1.
  for (int t : {201, 3, 5, 7}) Team(t);
  R(3).TeamFieldingTotals[1].Errors = 0;
  R(5).TeamFieldingTotals[1].Errors = 4;
  R(201).TeamFieldingTotals[1].Errors = 4;
  R(7).TeamFieldingTotals[1].Errors = 9;
  R(3).TeamFieldingTotals[1].GreatPlays = 2;
  R(201).TeamFieldingTotals[1].GreatPlays = 2;
  R(5).TeamFieldingTotals[1].DoublePlays = 3;
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors"), (std::vector<int>{3, 5, 201, 7}));
  EXPECT_EQ(ListValues("Errors"), (std::vector<std::string>{"0 ", "4 ", "4 ", "9 "}));
  // Teams 5 and 7 made no great play and are left out; 3 and 201 are level at 2 and go by number.
  EXPECT_EQ(ListTeams("Great Plays"), (std::vector<int>{3, 201}));
  // Here none is a valid count: team 5 leads with 3 and the three teams at 0 follow by number.
  EXPECT_EQ(ListTeams("Double Plays"), (std::vector<int>{5, 3, 7, 201}));
}

TEST_F(TeamPanelsTest, FavouriteAndFirstRowColoursAndLinksOfEveryLabel) {
  for (int t : {1, 2, 3}) {
    // A different pair of colours for each team, so a label painted in another team's colours
    // fails.
    Team(t).HomeBackColor = 0x100000 * t;
    R(t).HomeForeColor = 0x000010 * t;
  }
  R(2).TeamFieldingTotals[1].Errors = 0;  // heads the table and the error list
  // The flags count from 0, so index 2 stands for team 3.
  program.p().rules->LeagueRules.FavouriteTeams[2] = 1;  // team 3
  for (bool highlight : {false, true}) {
    program.p().settings->record.Set(setting::HighlightLeagueLeaders, highlight ? 1 : 0);
    Paint(DisplaySnapShotTeamFielding);
    for (const auto& [index, target] : page.PanelTargets) {
      ASSERT_EQ(target.kind, PanelTargetKind::Team);
      const DisplayItem& l = L(index);
      const TeamRecord& r = R(target.target);
      // The row's ordinal (the first label of the same row) tells its place.
      int first = index;
      // Steps back while the label before it has the same target and the same top, which ends on
      // the row's ordinal. The count comes first because the brackets alone would add an entry to
      // the targets while the loop walks them.
      while (first > 1 && page.PanelTargets.count(first - 1) && page.PanelTargets[first - 1].target == target.target &&
             L(first - 1).rect.top == l.rect.top)
        --first;
      // Each table or list has its own row " 1", so with highlighting on the leader of every one
      // is coloured, and the favourite wherever it appears.
      const bool leader = highlight && C(first) == " 1";
      const bool coloured = target.target == 3 || leader;
      EXPECT_EQ(l.backColor, coloured ? r.HomeBackColor : 0xFFFFFF) << index << " " << highlight;
      EXPECT_EQ(l.foreColor, coloured ? r.HomeForeColor : 0) << index;
    }
    // Every label of the first table row links to its team: ordinal, name, 14 values.
    for (int i = 16; i < 16 + 16; ++i) EXPECT_EQ(page.PanelTargets[i].target, 2) << i;
    // Every label of the first error row: ordinal, name, spacer, value.
    const int h = IndexOf("Errors");
    for (int i = h + 1; i <= h + 4; ++i) EXPECT_EQ(page.PanelTargets[i].target, 2) << i;
    // The spacer is empty but still links, so a click between name and value also reaches the
    // team.
    EXPECT_EQ(C(h + 3), "");
  }
}

TEST_F(TeamPanelsTest, ListRowsBeforeAndAfterTheScheduleMakerCounted) {
  for (int t = 1; t <= 8; ++t) Team(t);
  Program& p = program.p();
  // The schedule's team count is not set yet, and the lists take five rows.
  EXPECT_EQ(TeamListRows(p), 5);
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors").size(), 5u);
  // 25 is the first count that shortens the lists to three; 24, tried below, still allows five.
  p.directory->ScheduleTeamCount = 25;
  EXPECT_EQ(TeamListRows(p), 3);
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors").size(), 3u);
  p.directory->ScheduleTeamCount = 24;
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors").size(), 5u);
}

TEST_F(TeamPanelsTest, TheThirdListStopsAtTheLeagueList) {
  for (int t = 1; t <= 8; ++t) Team(t);
  // Painted once with room to spare, only to learn where the third row stands.
  PanelFrame f = Paint(DisplaySnapShotTeamFielding);
  const int h = IndexOf("Errors");
  // The third row's value label (exact place) reaches the league list.
  const PanelFrame::Place third = f.PlaceOf(h + 12);
  // One row height below the third row's foot, which is where a fourth row would end. Touching the
  // league list is already too far, so the list stops at three; one twip more lets the fourth in.
  metrics.choiceListTop = third.top + 2 * third.height;
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors").size(), 3u);
  // Another list of the same panel keeps its five rows: the league list limits only the one above
  // it.
  EXPECT_EQ(ListTeams("Double Plays").size(), 5u);
  metrics.choiceListTop += 1;
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(ListTeams("Errors").size(), 4u);
}

TEST_F(TeamPanelsTest, BattingValuesBothTriosAndTheWidenedLastColumn) {
  for (int t : {1, 2, 3}) Team(t);
  TeamStatLine& b = Batting(R(1));
  b.AtBats = 300, b.BaseHits = 60, b.Doubles = 10, b.Triples = 2, b.HomeRuns = 5, b.BasesOnBalls = 30;
  b.Strikeouts = 40, b.RunsBattedIn = 33, b.HitByPitch = 4, b.SacrificeFlies = 6, b.SacrificeHits = 9;
  // A second split to be added in: 300 + 100 at-bats, 60 + 40 hits and 5 + 1 home runs make the
  // 400, 100 and 6 of the row.
  TeamStatLine& b2 = Batting(R(1), 2);
  b2.AtBats = 100, b2.BaseHits = 40, b2.HomeRuns = 1;
  R(1).TeamRunTotals[1].RunsScored = 47;
  R(1).TeamRunTotals[1].StolenBases = 7;
  // Clears both splits, so every rate of this team would divide by zero.
  R(2).TeamBattingLines = {};  // no at-bat
  R(2).TeamRunTotals[1].RunsScored = 0;
  R(3).TeamRunTotals[1].RunsScored = 12;
  std::set<std::string> trios;
  // Each paint shows one of two trios of lists, chosen by a draw. Painting goes on until both have
  // been seen, 40 times at most, and the count after the loop fails if one never came.
  for (int paint = 0; paint < 40 && trios.size() < 2; ++paint) {
    Paint(DisplaySnapShotTeamBatting);
    // Team 1 leads the batting average: 100 hits in 400.
    ASSERT_EQ(page.PanelTargets[17].target, 1);
    EXPECT_EQ(TableRow(1, 15), (std::vector<std::string>{"10", "400", "100", "10", "2", "6", "47", "33", "30", "40", "7",
                                                         ".250", ".305", ".330", " .635 "}));
    // OB: H + BB + HBP = 134 over AB + BB + HBP + SF = 440 (sacrifice hits left out);
    // TB = 100 + 10 + 2 x 2 + 3 x 6 = 132 over 400.
    int row2 = 0;
    for (int r = 1; r <= 3; ++r)
      if (page.PanelTargets[17 + (r - 1) * 17].target == 2) row2 = r;
    ASSERT_GT(row2, 0);
    const auto v = TableRow(row2, 15);
    // Without at-bats the rates read .000, and the team keeps its row in the table.
    EXPECT_EQ(v[11], ".000");
    EXPECT_EQ(v[13], ".000");
    const double P = metrics.leaderWidth;
    // The last heading keeps the common width of .055, here 495 twips of 9,000; only the values
    // under it get .059, or 531.
    EXPECT_EQ(L(16).rect.width, RoundTwips(P * .055));
    EXPECT_EQ(L(17 + 16).rect.width, RoundTwips(P * .059));
    EXPECT_EQ(L(17 + 15).rect.width, RoundTwips(P * .055));
    if (IndexOf("Home Runs") > 0) {
      trios.insert("first");
      EXPECT_EQ(ListTeams("Home Runs"), (std::vector<int>{1}));  // teams without one are left out
      EXPECT_EQ(ListTeams("Stolen Bases"), (std::vector<int>{1}));
      EXPECT_EQ(ListTeams("Runs/Game"), (std::vector<int>{1, 3}));
      // Runs over the 10 games played: 47 give 4.7 and 12 give 1.2. Team 2 scored none and is not
      // listed.
      EXPECT_EQ(ListValues("Runs/Game"), (std::vector<std::string>{"4.7 ", "1.2 "}));
    } else {
      trios.insert("second");
      EXPECT_GT(IndexOf("On Base + Slugging"), 0);
      EXPECT_EQ(ListTeams("On Base%").front(), 1);
      EXPECT_EQ(ListValues("Slugging%").front(), ".330 ");
    }
  }
  EXPECT_EQ(trios.size(), 2u);
}

// A whole season's team figures (four-figure strikeouts beside two-figure shutouts,
// long city names) in the three tables: no two texts of a row run into each other and
// none leaves the panel. Fixed shares of the panel ran the headings "K" and "SHO" together.
TEST_F(TeamPanelsTest, TableTextsOfARowStandApartAndInsideThePanel) {
  // Indexed by team number, so entry 0 is never read.
  const char* cities[] = {"", "San Francisco", "Philadelphia", "Los Angeles"};
  for (int t : {1, 2, 3}) {
    TeamRecord& r = Team(t, 162);
    r.TeamCity = cities[t];
    r.TeamCity.resize(15, ' ');
    TeamStatLine& b = Batting(r);
    b.AtBats = 5600, b.BaseHits = static_cast<std::int16_t>(1500 + t), b.Doubles = 300, b.Triples = 44;
    b.HomeRuns = 210, b.RunsBattedIn = 810, b.BasesOnBalls = 620, b.Strikeouts = 1250;
    r.TeamRunTotals[1].RunsScored = 850;
    r.TeamRunTotals[1].StolenBases = 140;
    TeamStatLine& a = Against(r);
    a.AtBats = 5500, a.BaseHits = 1402, a.HomeRuns = 160, a.BasesOnBalls = 590, a.Strikeouts = 1385;
    TeamPitchingTotals& pt = r.TeamPitchingTotals[1];
    pt.OutsPitched = 4350, pt.EarnedRuns = static_cast<std::int16_t>(600 + t), pt.RunsAllowed = 700;
    pt.CompleteGames = 44, pt.Shutouts = 21, pt.Saves = 48;
    TeamFieldingTotals& ft = r.TeamFieldingTotals[1];
    ft.Putouts = 4350, ft.Assists = 1800, ft.Errors = 120, ft.DoublePlays = 160, ft.GreatPlays = 95;
  }
  for (const PanelCase& c : kPanels) {
    if (c.columns == 0) continue;
    Paint(c.painter);
    ASSERT_EQ(C(1), c.title);
    std::vector<const DisplayItem*> labels;
    // Title, headings and the three rows: 67 labels for a table of 15 columns, 63 for one of 14.
    for (int i = 1; i <= 1 + c.columns + 3 * (c.columns + 2); ++i) labels.push_back(&L(i));
    EXPECT_EQ(test::RunTogetherTexts(page, labels, metrics.leaderWidth), std::vector<std::string>{}) << c.title;
  }
  // Real statistics: no rows, so the name needs nothing of its own, yet it keeps the
  // title whole over it.
  program.p().page->PageStatSet = 1;
  // Narrow enough that a name column cut to its share of the width could no longer hold the title.
  metrics.leaderWidth = metrics.newsWidth = 5000;
  FontSpec bold;
  bold.bold = true;
  for (const PanelCase& c : kPanels) {
    if (c.columns == 0) continue;
    Paint(c.painter);
    ASSERT_EQ(C(1), c.title);
    EXPECT_GE(L(1).rect.width, page.Measure().WidthTwips(c.title, bold)) << c.title;
  }
}

TEST_F(TeamPanelsTest, PitchingValuesEraWithoutOutsAndItsCap) {
  for (int t : {1, 2, 3}) Team(t);
  TeamPitchingTotals& a = R(1).TeamPitchingTotals[1];
  // 100 outs show as 33, whole innings with the odd out dropped.
  a.OutsPitched = 100, a.EarnedRuns = 0, a.RunsAllowed = 3, a.CompleteGames = 2, a.Shutouts = 1, a.Saves = 4;
  TeamStatLine& h = Against(R(1));
  // No walks and no home runs, so the row's three rates all come to 30 / 120 = .250.
  h.AtBats = 120, h.BaseHits = 30, h.HomeRuns = 0, h.BasesOnBalls = 0, h.Strikeouts = 25;
  R(2).TeamPitchingTotals[1].OutsPitched = 0;
  // Without outs the earned runs are simply multiplied by 9, which avoids dividing by zero: 5 give
  // 45.00.
  R(2).TeamPitchingTotals[1].EarnedRuns = 5;  // 45.00
  R(3).TeamPitchingTotals[1].OutsPitched = 0;
  R(3).TeamPitchingTotals[1].EarnedRuns = 12;  // 108, shown as 99.00
  Against(R(3)).HomeRuns = 4;
  Against(R(3)).BasesOnBalls = 8;
  std::set<std::string> trios;
  for (int paint = 0; paint < 40 && trios.size() < 2; ++paint) {
    Paint(DisplaySnapShotTeamPitching);
    std::map<int, std::vector<std::string>> rows;
    // Kept by team number, since only the first place is fixed here and the order of the other two
    // is left open.
    for (int r = 1; r <= 3; ++r) rows[page.PanelTargets[17 + (r - 1) * 17].target] = TableRow(r, 15);
    EXPECT_EQ(page.PanelTargets[17].target, 1);  // the lowest ERA first
    EXPECT_EQ(rows[1], (std::vector<std::string>{"10", "2", "33", "30", "3", "0", "0", "0", "25", "1", "4", ".250", ".250",
                                                 ".250", "0.00 "}));
    EXPECT_EQ(rows[2].back(), "45.00 ");
    EXPECT_EQ(rows[3].back(), "99.00 ");
    if (IndexOf("Strikeouts") > 0) {
      trios.insert("first");
      // Teams 2 and 3 have no strikeouts, and in this list a count of 0 is left out.
      EXPECT_EQ(ListTeams("Strikeouts"), (std::vector<int>{1}));
      // Allowing none heads the list; level teams in number order.
      EXPECT_EQ(ListTeams("Home Runs Allowed"), (std::vector<int>{1, 2, 3}));
      EXPECT_EQ(ListTeams("Base On Balls"), (std::vector<int>{1, 2, 3}));
    } else {
      trios.insert("second");
      EXPECT_GT(IndexOf("Bullpen ERA"), 0);
      // A team that faced no at-bat counts as .000 and so heads the list.
      EXPECT_EQ(ListValues("Opponent Average").front(), ".000 ");
    }
  }
  EXPECT_EQ(trios.size(), 2u);
}

TEST_F(TeamPanelsTest, FieldingValues) {
  Team(1);
  TeamRecord& r = R(1);
  // Drops the totals that Team filled in, so the zeros and the new figures are all that is left.
  r.TeamFieldingTotals[1] = {};
  r.TeamFieldingTotals[1].Putouts = 300, r.TeamFieldingTotals[1].Assists = 100, r.TeamFieldingTotals[1].Errors = 8;
  r.TeamFieldingTotals[1].DoublePlays = 0, r.TeamFieldingTotals[1].GreatPlays = 0;
  r.OutfieldAssists[1] = 5, r.TeamTriplePlays[1] = 1, r.TeamPassedBalls[1] = 2;
  // Poor plays are read from entry 0 of the pitching totals, unlike the other figures, which come
  // from entry 1.
  r.TeamPitchingTotals[0].TeamPoorPlays = 6;
  Paint(DisplaySnapShotTeamFielding);
  // The last value is putouts and assists over all chances: 400 / 408 = .980. With no steal
  // attempts the percentage before it reads 0.0.
  EXPECT_EQ(TableRow(1, 14), (std::vector<std::string>{"10 ", "300 ", "100 ", "5 ", "8 ", "0 ", "1 ", "0 ", "6 ", "2 ",
                                                       "0 ", "0 ", "0.0 ", ".980 "}));
  r.StolenBasesAllowed[1] = 3, r.RunnersCaughtStealing[1] = 1;
  Paint(DisplaySnapShotTeamFielding);
  // One runner caught in 3 + 1 attempts; the figure is the share of steals that succeeded, 75.0.
  EXPECT_EQ(TableRow(1, 14)[12], "75.0 ");
  EXPECT_TRUE(ListTeams("Great Plays").empty());
  EXPECT_EQ(ListTeams("Double Plays"), (std::vector<int>{1}));
}

TEST_F(TeamPanelsTest, StatisticsListsStopAt35AndFollowTheirKeys) {
  for (int t = 1; t <= 36; ++t) Team(t);
  // An empty batting record gives the lowest key, which makes this the one team of 36 beyond the
  // limit.
  R(4).TeamBattingLines = {};
  PanelFrame f = Paint(DisplaySnapShotTeamStatistics);
  EXPECT_EQ(VisibleBorders(), 4);
  // Four lists of a heading and 35 three-label rows.
  EXPECT_EQ(f.LeaderLabelIndex, 4 * (1 + 35 * 3));
  EXPECT_EQ(f.LeaderImageIndex, 4);
  for (int list = 0; list < 4; ++list) {
    // A heading and 35 rows of three labels make 106, so the lists start at 1, 107, 213 and 319.
    const int h = 1 + list * 106;
    const char* headings[] = {"Batting", "Runs/Game", "Team ERA", "Fielding"};
    EXPECT_EQ(C(h), headings[list]);
    EXPECT_EQ(C(h + 1), " 1");
    // The last row's ordinal: its three labels are h + 103 to h + 105.
    EXPECT_EQ(C(h + 105 - 2), " 35");
  }
  // The batting leader has the most hits (236 in 1,000); team 4, without an at-bat,
  // is last by the key and so left out past the 35th row.
  EXPECT_EQ(page.PanelTargets[2].target, 36);
  EXPECT_EQ(C(4), ".236 ");
  for (int r = 0; r < 35; ++r) EXPECT_NE(page.PanelTargets[2 + 3 * r].target, 4);
  // The fielding key is the grid's: rows follow it even where the shown value is equal.
  const int fh = 1 + 3 * 106;
  std::vector<int> order;
  for (int r = 0; r < 35; ++r) order.push_back(page.PanelTargets[fh + 1 + 3 * r].target);
  // The expected order is worked out apart from the painter, from a freshly filled grid sorted by
  // the fielding key.
  FillTeamGrid(program.p(), *program.p().page);
  TextGrid& g = program.p().page->TeamGrid;
  g.SortGeneric(page_col::kTeamFieldingPct, false);
  std::vector<int> key;
  // Row 0 of the grid is not a team, so the teams are read from row 1 on.
  for (int row = 1; row <= 35; ++row) key.push_back(std::stoi(g.cells[static_cast<std::size_t>(row)][page_col::kTeamId]));
  EXPECT_EQ(order, key);
}

TEST_F(TeamPanelsTest, ShownPercentagesThatDisagreeWithTheGridKeyKeepTheKeysOrder) {
  // The grid's key counts one chance more than the shown percentage: 2/3 against
  // 6/10 puts team 1 first, although it shows .500 against .556.
  for (int t : {1, 2}) {
    // Emptied first, so that the few plays set below are all the chances there are.
    Team(t).TeamFieldingTotals[1] = {};
  }
  R(1).TeamFieldingTotals[1].Putouts = 1, R(1).TeamFieldingTotals[1].Errors = 1;
  R(2).TeamFieldingTotals[1].Putouts = 5, R(2).TeamFieldingTotals[1].Errors = 4;
  Paint(DisplaySnapShotTeamFielding);
  EXPECT_EQ(page.PanelTargets[16].target, 1);
  // Shown are 1 / 2 and 5 / 9, so the lower figure stands above the higher one.
  EXPECT_EQ(TableRow(1, 14).back(), ".500 ");
  EXPECT_EQ(TableRow(2, 14).back(), ".556 ");
  Paint(DisplaySnapShotTeamStatistics);
  const int fh = IndexOf("Fielding");
  EXPECT_EQ(page.PanelTargets[fh + 1].target, 1);
  // Rows here have three labels with the value last, so the two values are at fh + 3 and fh + 6.
  EXPECT_EQ(C(fh + 3), ".500 ");
  EXPECT_EQ(C(fh + 6), ".556 ");
}

TEST_F(TeamPanelsTest, CountingSortEqualsACountDown) {
  Program& p = program.p();
  // A fixed seed gives the same figures in each run, so a failure can be repeated. The product
  // wraps in unsigned arithmetic, and the upper bits are taken because the low ones of such a
  // generator repeat quickly.
  std::uint64_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(n));
  };
  std::vector<int> teams;
  for (int t = 1; t <= 80; t += 3) teams.push_back(t);
  for (int t = 201; t <= 240; t += 4) teams.push_back(t);
  for (int t : teams) {
    // About one team in three gets no games and tests that both methods leave out the same teams.
    Team(t, next(3) == 0 ? 0 : 20);  // some without games
    R(t).TeamFieldingTotals[1].Errors = static_cast<std::int16_t>(next(6));  // many ties
    // From -50 to 549, so counts below zero are among them.
    R(t).TeamFieldingTotals[1].DoublePlays = static_cast<std::int16_t>(next(600) - 50);  // some out of range
    Against(R(t)).Strikeouts = static_cast<std::int16_t>(next(4) * 900);
    Against(R(t)).HomeRuns = static_cast<std::int16_t>(next(3));
    // Put in the second split, so that a sort which read only the first would give a different
    // order.
    Against(R(t), 2).BasesOnBalls = static_cast<std::int16_t>(next(3) * 1000);
    Batting(R(t)).HomeRuns = static_cast<std::int16_t>(next(3));
    R(t).TeamRunTotals[1].StolenBases = static_cast<std::int16_t>(next(3) * 600);
    R(t).TeamFieldingTotals[1].GreatPlays = static_cast<std::int16_t>(next(3));
  }
  p.page->ShownLeagueFlags = {1, 1};
  for (const TeamCategorySpec& spec : test::CountingSpecs()) {
    const std::vector<int> sorted = CountingListTeams(p, 2, spec);
    EXPECT_EQ(sorted, test::CountDown(p, 2, spec));
    // Two empty lists would also be equal; this makes sure that something was compared.
    EXPECT_FALSE(sorted.empty());
  }
}

// What a seeded game leaves, played after `paints` paints of each team panel.
struct GameOutcome {
  bool finished = false;
  int plays = 0;
  std::uint64_t draws = 0;
  std::string summary;
  // Compares all four fields, so the two games must agree in plays, draws and scoring text, not
  // just in ending.
  bool operator==(const GameOutcome&) const = default;
};
GameOutcome PlayAfterPaints(int paints) {
  // Each call builds its own program from the same seed, so the number of paints is the only thing
  // that differs between two calls.
  test::TestProgram t{4242};
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  for (int team = 1; team <= 6; ++team) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamInUse = 1;
    r.ReplayWins = static_cast<std::int16_t>(team);
    r.ReplayLosses = 3;
    // Games and hits give the panels rows to sort and lists to choose, so the paints do their full
    // work.
    Batting(r).AtBats = 500;
    Batting(r).BaseHits = static_cast<std::int16_t>(100 + team);
  }
  p.page->PageStatSet = 2;
  FillTeamGrid(p, *p.page);
  OpeningPageModel page;
  PanelMetrics metrics;
  for (int i = 0; i < paints; ++i) {
    for (PanelPainter painter : {DisplaySnapShotTeamBatting, DisplaySnapShotTeamPitching, DisplaySnapShotTeamFielding,
                                 DisplaySnapShotTeamStatistics}) {
      PanelFrame f(p, page, metrics);
      f.Reset();
      painter(f);
      f.Finish();
    }
  }
  // The batting and pitching panels each draw once a round. Without this check, paints that drew
  // nothing would pass the test for no reason.
  if (paints > 0) { EXPECT_GE(page.PanelRng.DrawCount(), static_cast<std::uint64_t>(2 * paints)); }
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
  const HeadlessGameResult r = PlayHeadlessGame(p);
  // The draw count is that of the program's source, which the game uses; a single draw taken from
  // it by a painter would show up here.
  return {r.finished, r.plays, p.rng.DrawCount(), p.game->ScoringSummaryText};
}

TEST(TeamPanelsGame, ASeededGameIsTheSameAfterAHundredPaints) {
  const GameOutcome none = PlayAfterPaints(0);
  EXPECT_TRUE(none.finished);
  // A game that broke off at once could match another for the wrong reason, so a real length is
  // required first.
  EXPECT_GT(none.plays, 50);
  EXPECT_EQ(PlayAfterPaints(100), none);
}

}  // namespace
}  // namespace bb
