// The leaders over a span of dates, rebuilt from box-score headers on disk: spans
// across months and inside one, playoff games only, the credit limits on suspect box
// lines, the team of a player's latest line, the per-game minimums, the most valuable
// picks, the printed grids and an empty grid's totals, the window's messages, and
// what a refresh reads.
#include "reports/leaders_by_date/leaders_by_date.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// One player's line in a game.
struct Line {
  int player = 0;
  // A line left at its defaults is one hit in four at-bats, so a pitcher who should not bat needs
  // .ab = 0 and .h = 0 spelled out.
  int ab = 4, h = 1, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;
  int runs = 0, sb = 0;
  // Put stores outs, er, ra and hitsAllowed only when this is set; otherwise they are dropped.
  bool pitched = false;
  int outs = 0, er = 0, ra = 0, hitsAllowed = 0;
};

// Each test builds its own small league on disk: Game writes a result record and its box file,
// Window and Span set the choices, and a refresh reads the files back into totals and grids that
// are compared with figures worked out by hand.
class LeadersByDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    // By city the teams run Acton, Bury, Cobham, which is 2, 3, 1 by number, so a list in city
    // order cannot be mistaken for one in team order.
    for (int team = 1; team <= 3; ++team) {
      TeamRecord r;
      r.TeamCity = std::string(team == 1 ? "Cobham" : team == 2 ? "Acton" : "Bury");
      r.TeamCity.resize(15, ' ');
      r.TeamAbbreviation = team == 1 ? "COB" : team == 2 ? "ACT" : "BUR";
      r.TeamInUse = 1;
      WriteTeamRecord(p, team, r);
    }
    // These become records 1 to 5 in this order, and the tests refer to them by those numbers.
    for (const char* name : {"Able", "Baker", "Carter", "Dunn", "Ellis"}) AddPlayer(name);
  }

  int AddPlayer(const std::string& last) {
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Jo";
    r.ShortName = last;
    // The counter moves before it is stored, so the first player is record 1 and the value
    // returned is the record just written.
    r.PlayerRecordNumber = static_cast<std::int16_t>(++players);
    WritePlayerRecord(p, r);
    return players;
  }

  // A played game on month/day between `visitor` and `home`, with the lines of each side.
  void Game(int month, int day, int visitor, int home, const std::vector<Line>& visitors, const std::vector<Line>& homes,
            char kind = 'L', int winner = 0, int loser = 0, int saver = 0) {
    // Taken before AppendGameResult adds the game, because the same number must name the box in
    // the result record and the file on disk.
    const int n = p.calendar->GameResultCount + 1;
    GameResultRecord r;
    // Entry 0 is filler here, with the visitor at 1 and the home team at 2; the box header below
    // holds the same pair starting from entry 0.
    r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    r.ScheduledMonth = static_cast<std::uint8_t>(month);
    r.ScheduledDay = static_cast<std::uint8_t>(day);
    r.BoxFormatCode = kBoxFormatYear;
    r.ResultGameKind = kind;
    r.BoxScoreName = "BOX" + std::to_string(n);
    AppendGameResult(p, r);
    BoxScoreHeaderRecord h;
    h.TeamNumber = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    h.Runs = {2, 5};  // the home side wins
    h.WinningPitcherId = static_cast<std::int16_t>(winner);
    h.LosingPitcherId = static_cast<std::int16_t>(loser);
    h.SavePitcherId = static_cast<std::int16_t>(saver);
    for (int side = 1; side <= 2; ++side) {
      const auto& lines = side == 1 ? visitors : homes;
      for (std::size_t i = 0; i < lines.size(); ++i) Put(h, side, static_cast<int>(i) + 1, lines[i]);
    }
    WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
  }

  // Spreads one batting line over the box's two hand halves, some figures in the first and some in
  // the second, so a total comes out right only if the reader adds both halves.
  static void Put(BoxScoreHeaderRecord& h, int side, int line, const Line& l) {
    const std::size_t at = BoxSideLine(side, line);
    h.BoxPlayerId[at] = static_cast<std::int16_t>(l.player);
    BoxBattingLine& one = h.BattingLines[BoxHandSideLine(1, side, line)];
    BoxBattingLine& two = h.BattingLines[BoxHandSideLine(2, side, line)];
    one.AtBats = static_cast<std::uint8_t>(l.ab / 2);
    // Taking the remainder keeps odd numbers whole: 29 at-bats are stored as 14 and 15, and a
    // single one as 0 and 1.
    two.AtBats = static_cast<std::uint8_t>(l.ab - l.ab / 2);
    one.BaseHits = static_cast<std::uint8_t>(l.h);
    one.Doubles = static_cast<std::uint8_t>(l.d);
    two.Triples = static_cast<std::uint8_t>(l.t);
    two.HomeRuns = static_cast<std::uint8_t>(l.hr);
    one.RunsBattedIn = static_cast<std::uint8_t>(l.rbi);
    two.BasesOnBalls = static_cast<std::uint8_t>(l.bb);
    one.Strikeouts = static_cast<std::uint8_t>(l.k);
    one.HitByPitch = static_cast<std::uint8_t>(l.hbp);
    one.SacrificeHits = static_cast<std::uint8_t>(l.sh);
    two.SacrificeFlies = static_cast<std::uint8_t>(l.sf);
    h.BattingExtras[at] = BoxBattingExtras{1, static_cast<std::uint8_t>(l.runs), static_cast<std::uint8_t>(l.sb), 0, 0, 0};
    if (l.pitched) {
      BoxPitchingLine& pl = h.PitchingLines[at];
      pl.GamesPitched = 1;
      pl.OutsRecorded = static_cast<std::uint8_t>(l.outs);
      pl.EarnedRuns = static_cast<std::uint8_t>(l.er);
      pl.RunsAllowed = static_cast<std::uint8_t>(l.ra);
      h.PitchingAllowedLines[BoxHandSideLine(1, side, line)].BaseHits = static_cast<std::uint8_t>(l.hitsAllowed);
    }
  }

  // The minimums are set after Activate so that these values stand whatever it chose, and a player
  // with a single small game can still reach the grids.
  LeadersByDate Window() {
    LeadersByDate w(p);
    w.Activate(p);
    w.choices.battingMinimum = 0;
    w.choices.pitchingMinimum = 0;
    return w;
  }
  // Takes months and days as people write them; the choices are list positions from 0, so 3/15 is
  // stored as month 2 and day 14.
  void Span(LeadersByDate& w, int m1, int d1, int m2, int d2) {
    w.choices.firstMonth = m1 - 1;
    w.choices.firstDay = d1 - 1;
    w.choices.lastMonth = m2 - 1;
    w.choices.lastDay = d2 - 1;
  }
  // Batting rows' record numbers in grid order (by the name cells).
  static std::vector<std::string> Names(const TextGrid& g) {
    std::vector<std::string> names;
    // Row 0 is the heading, so a grid without players gives an empty list. The cells are read in
    // the order shown, which lets the sort tests use this too.
    for (int row = 1; row < g.Rows(); ++row) names.push_back(g.Cell(row, 0));
    return names;
  }

  test::TestProgram t;
  // Declared after t, since it refers into it and members are initialised in order of declaration.
  Program& p = t.p();
  int players = 0;
};

// With one at-bat in each game, the at-bat total doubles as a count of the games that fell inside
// the span.
TEST_F(LeadersByDateTest, SpansAcrossMonthsAndInsideOne) {
  // One at-bat a game for Able on each of these dates.
  const std::vector<std::pair<int, int>> dates{{3, 14}, {3, 15}, {3, 31}, {4, 10}, {5, 1}, {5, 10}, {5, 11},
                                               {1, 31}, {2, 1}};
  for (const auto& [m, d] : dates) Game(m, d, 1, 2, {{.player = 1, .ab = 1, .h = 0}}, {});
  struct Case {
    int m1, d1, m2, d2, games;
  };
  // Both ends count: 3/15 to 5/10 takes 3/15, 3/31, 4/10, 5/1 and 5/10, leaving out 3/14 and 5/11
  // just beyond them. From 1/31 to 2/1 the first day number is larger than the last, so days
  // cannot be compared without their months.
  const std::vector<Case> cases{{3, 15, 5, 10, 5}, {1, 31, 2, 1, 2}, {3, 31, 3, 31, 1}, {4, 11, 4, 30, 0}};
  for (const Case& c : cases) {
    // A new window for each case, so the number of box files read belongs to that span alone.
    LeadersByDate w = Window();
    Span(w, c.m1, c.d1, c.m2, c.d2);
    ASSERT_TRUE(w.RefreshLeadersByDate(p));
    EXPECT_EQ(w.Totals(1).ab, c.games) << c.m1 << "/" << c.d1;
    EXPECT_EQ(w.TeamGamesInRange(1), c.games);
    EXPECT_EQ(w.BoxFilesRead(), c.games);  // each in-span game's box read once
  }
}

TEST_F(LeadersByDateTest, PlayoffGamesOnlyAndTheirAbsence) {
  Game(5, 1, 1, 2, {{.player = 1, .ab = 4, .h = 2}}, {});
  LeadersByDate w = Window();
  // One day short of the whole year, yet wide enough for both the May and the October game.
  Span(w, 1, 1, 12, 30);
  w.choices.gameType = 1;
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.BattingGrid().Rows(), 1);
  EXPECT_EQ(w.MostValuablePlayerLabel(), "Most Valuable Player: None");
  // Added while the window is open, so the next refresh has to pick it up from disk.
  Game(10, 2, 1, 2, {{.player = 1, .ab = 3, .h = 3}}, {}, 'P');
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  // 3 and not 7: the May game stays out of the playoff totals. The switch back below gives 4 for
  // the same reason, and also shows that a refresh starts its totals afresh.
  EXPECT_EQ(w.Totals(1).ab, 3);
  w.choices.gameType = 0;
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.Totals(1).ab, 4);
}

// Each refused line breaks one limit while its other figures stay ordinary, and the accepted ones
// sit right at an edge: 29 plate appearances, or as many hits as at-bats.
TEST_F(LeadersByDateTest, SuspectLinesAreNotCreditedForBatting) {
  struct Case {
    Line line;
    bool credited;
  };
  const std::vector<Case> cases{
      {{.player = 2, .ab = 29, .h = 1}, true},   // 29 plate appearances
      {{.player = 2, .ab = 30, .h = 1}, false},  // 30
      {{.player = 2, .ab = 10, .h = 7, .hr = 7}, false},
      {{.player = 2, .ab = 12, .h = 12}, true},
      {{.player = 2, .ab = 12, .h = 13}, false},  // more hits than at-bats
      {{.player = 2, .ab = 0, .h = 0}, false},    // no plate appearance
      {{.player = 2, .ab = 4, .h = 1, .sh = 7}, false},
      {{.player = 2, .ab = 4, .h = 1, .runs = 11}, false},
      {{.player = 2, .ab = 4, .h = 1, .sb = 11}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    Line l = c.line;
    l.pitched = true;
    l.outs = 3;
    // Every case gets its own day in June and a span of only that day, so the lines of earlier
    // cases cannot leak into its totals.
    Game(6, 1 + n, 1, 2, {l}, {});
    LeadersByDate w = Window();
    Span(w, 6, 1 + n, 6, 1 + n);
    ASSERT_TRUE(w.RefreshLeadersByDate(p));
    EXPECT_EQ(w.Totals(2).ab, c.credited ? c.line.ab : 0) << n;
    EXPECT_EQ(w.Totals(2).games, c.credited ? 1 : 0) << n;
    // The pitching part is credited all the same.
    EXPECT_EQ(w.Totals(2).outs, 3) << n;
    ++n;
  }
}

TEST_F(LeadersByDateTest, ATradedPlayerCountsWithTheClubOfHisLatestLine) {
  // Carter bats for team 1 in April, then for team 3 in May; team 3 plays twice.
  Game(4, 5, 1, 2, {{.player = 3, .ab = 4, .h = 2}}, {});
  // Carter now has 3 hits in 8 at-bats, .375 over both clubs, which puts him ahead of Dunn's .250
  // in the grid.
  Game(5, 5, 3, 2, {{.player = 3, .ab = 4, .h = 1}}, {});
  Game(5, 6, 3, 2, {{.player = 4, .ab = 4, .h = 1}}, {});
  LeadersByDate w = Window();
  Span(w, 4, 1, 5, 31);
  // Team 3's two games ask for 4 plate appearances: Carter has 8 and Dunn exactly 4, so both are
  // listed under the heading row.
  w.choices.battingMinimum = 3;  // 2 PA a team game
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.Totals(3).ab, 8);
  EXPECT_EQ(w.Totals(3).team, 3);
  EXPECT_EQ(w.TeamGamesInRange(3), 2);
  // 8 plate appearances over team 3's 2 games.
  ASSERT_EQ(w.BattingGrid().Rows(), 3);
  EXPECT_EQ(w.BattingGrid().Cell(1, 0), "Carter,Jo");
  EXPECT_EQ(w.BattingGrid().Cell(1, 1), "BUR");
  // With team 1 alone, his May lines are not counted.
  w.choices.teams = 3 + 2;  // the team list is by city: Acton, Bury, Cobham
  ASSERT_EQ(w.TeamsList()[5], "Cobham");
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.Totals(3).ab, 4);
  // Only his April line is left, so his latest club in this selection is team 1 again.
  EXPECT_EQ(w.Totals(3).team, 1);
  EXPECT_EQ(w.TeamGamesInRange(3), 0);
}

TEST_F(LeadersByDateTest, PerGameMinimumsAndInnings) {
  // Ten games for team 1: Dunn 31 plate appearances, Ellis 30; Able pitches 37 outs.
  for (int g = 1; g <= 10; ++g) {
    // Dunn has 4 + 9 x 3 = 31 plate appearances and Ellis 10 x 3 = 30, one on the limit and one
    // just under it.
    std::vector<Line> lines{{.player = 4, .ab = g == 1 ? 4 : 3, .h = 1}, {.player = 5, .ab = 3, .h = 2}};
    if (g <= 2) lines.push_back({.player = 1, .ab = 0, .h = 0, .pitched = true, .outs = g == 1 ? 19 : 18, .er = 1});
    Game(7, g, 1, 2, lines, {});
  }
  LeadersByDate w = Window();
  Span(w, 7, 1, 7, 31);
  w.choices.battingMinimum = 5;   // 3.1 PA/Game: 31 needed
  w.choices.pitchingMinimum = 4;  // 1.0 IP/Game: 10 innings needed
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(Names(w.BattingGrid()), std::vector<std::string>{"Dunn,Jo"});
  ASSERT_EQ(w.PitchingGrid().Rows(), 2);
  // 19 + 18 = 37 outs are 12 full innings and one out; the digit after the point counts outs, not
  // tenths.
  EXPECT_EQ(w.PitchingGrid().Cell(1, 3), "12.1");
  // Now 25 are needed over the ten games, so Ellis joins with 20 hits in 30 at-bats and leads
  // Dunn's 10 in 31.
  w.choices.battingMinimum = 4;  // 2.5 PA/Game
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  // Ellis .667 before Dunn .323.
  EXPECT_EQ(Names(w.BattingGrid()), (std::vector<std::string>{"Ellis,Jo", "Dunn,Jo"}));
  EXPECT_EQ(w.BattingGrid().Cell(1, 13), ".667");
}

// The game names Dunn as winner, nobody as loser (0) and Ellis for the save.
TEST_F(LeadersByDateTest, MostValuablePicksAndDecisions) {
  // Baker and Carter have the same score: the lower record number is named.
  Game(8, 1, 1, 2, {{.player = 2, .ab = 4, .h = 2}, {.player = 3, .ab = 4, .h = 2}},
       {{.player = 4, .ab = 0, .h = 0, .pitched = true, .outs = 24, .er = 1},
        {.player = 5, .ab = 0, .h = 0, .pitched = true, .outs = 3, .er = 0}},
       'L', 4, 0, 5);
  LeadersByDate w = Window();
  Span(w, 8, 1, 8, 1);
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.MostValuablePlayerLabel(), "MVP: Jo Baker (COB)");
  // Ellis allowed no earned run but got only 3 outs; Dunn's 24 outs and the win put him ahead.
  EXPECT_EQ(w.MostValuablePitcherLabel(), "MVP: Jo Dunn (ACT)");
  EXPECT_EQ(w.Totals(4).wins, 1);
  EXPECT_EQ(w.Totals(5).saves, 1);
  EXPECT_EQ(w.Totals(4).losses, 0);
}

TEST_F(LeadersByDateTest, TheReportAndAnEmptyGridsTotals) {
  // Installed before ViewPrint so that the report is kept for the checks instead of being shown.
  auto* shown = test::RecordReports(p);
  LeadersByDate w = Window();
  w.ViewPrint(p);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "DATABASE");
  const std::vector<std::string> lines = w.ReportLines();
  // No refresh has run, so each grid gives a heading and two lines of totals, with a blank line
  // between batting and pitching: 3 + 1 + 3.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(0, 7), "Batting");
  EXPECT_EQ(lines[0].size(), 97u);
  EXPECT_EQ(lines[0].substr(29, 4), "   G");
  // The totals alternate between two lines because they are wider than the columns. Here the first
  // ends at character 37, under at-bats, and on the next line the first ends at 41, under hits.
  EXPECT_EQ(lines[1], std::string(29, ' ') + "       0       0       0       0       0      .000        .000");
  EXPECT_EQ(lines[2], std::string(33, ' ') + "       0       0       0       0       0        .000        .000");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4].size(), 81u);
  EXPECT_EQ(lines[5], std::string(27, ' ') + "           0       0       0       0       0      0.00");
  EXPECT_EQ(lines[6], std::string(35, ' ') + "       0       0       0       0       0");

  // Rows: the View/Print Max, never past the grid.
  Game(9, 1, 1, 2, {{.player = 1, .ab = 4, .h = 2, .hr = 1}, {.player = 2, .ab = 4, .h = 1}}, {});
  Span(w, 9, 1, 9, 1);
  w.choices.battingMinimum = 0;
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  w.choices.viewMax = 1;  // "10"
  const std::vector<std::string> some = w.ReportLines();
  // The limit of 10 is above the two players there are, so the report grows by two rows, from 7
  // lines to 9.
  ASSERT_EQ(some.size(), 9u);
  std::string head = "Able,Jo";
  // The name takes 26 characters and the abbreviation 3, so the figures begin at 29, each of the
  // first ones 4 wide.
  head.resize(26, ' ');
  EXPECT_EQ(some[1].substr(0, 29), head + "COB");
  EXPECT_EQ(some[1].substr(29, 12), "   1   4   2");
  EXPECT_EQ(some[1].substr(73, 6), "  .500");
  // Totals: 8 at-bats, 3 hits, one home run: .375 and (3 + 3) / 8 slugging.
  EXPECT_EQ(some[3].substr(29, 8), "       8");
  EXPECT_EQ(some[3].substr(some[3].size() - 22), "      .375        .750");
}

TEST_F(LeadersByDateTest, MessagesThroughThePrompts) {
  LeadersByDate w = Window();
  // The dates are still as the window opened with them, and that range is refused. The expected
  // text has to be given before the call that shows it.
  t.prompts().ExpectMessage("You must select a range of dates!");
  EXPECT_FALSE(w.RefreshCommand(p));
  Span(w, 5, 2, 5, 1);
  t.prompts().ExpectMessage("The last day of the range must be after the first day!");
  EXPECT_FALSE(w.RefreshCommand(p));
  // The same day at both ends is a valid range, and a refresh that finds no games still succeeds.
  Span(w, 5, 1, 5, 1);
  EXPECT_TRUE(w.RefreshCommand(p));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(LeadersByDateTest, ThePlayerFileIsReadAgainOnlyWhenItChanged) {
  Game(4, 1, 1, 2, {{.player = 1, .ab = 4, .h = 1}}, {});
  LeadersByDate w = Window();
  Span(w, 4, 1, 4, 1);
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.PlayerFileReads(), 1);
  // Fox plays in no game; the added record alone has to cause the second read.
  AddPlayer("Fox");
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(w.PlayerFileReads(), 2);
}

// Able gives up 1 earned run in 9 outs and Baker 3, an ERA of 3.00 against 9.00, while Baker has
// more hits, so the two grids favour different players.
TEST_F(LeadersByDateTest, HeadingSorts) {
  Game(4, 1, 1, 2, {{.player = 1, .ab = 4, .h = 1, .pitched = true, .outs = 9, .er = 1},
                    {.player = 2, .ab = 4, .h = 3, .pitched = true, .outs = 9, .er = 3}},
       {});
  LeadersByDate w = Window();
  Span(w, 4, 1, 4, 1);
  ASSERT_TRUE(w.RefreshLeadersByDate(p));
  EXPECT_EQ(Names(w.PitchingGrid()), (std::vector<std::string>{"Able,Jo", "Baker,Jo"}));  // ERA ascending
  w.SortPitching(13);  // descending first
  EXPECT_EQ(Names(w.PitchingGrid()), (std::vector<std::string>{"Baker,Jo", "Able,Jo"}));
  // A second call on the same pitching column turns the order round, unlike the batting sort
  // below.
  w.SortPitching(13);
  EXPECT_EQ(Names(w.PitchingGrid()), (std::vector<std::string>{"Able,Jo", "Baker,Jo"}));
  w.SortBatting(4);
  w.SortBatting(4);  // always descending
  EXPECT_EQ(Names(w.BattingGrid()), (std::vector<std::string>{"Baker,Jo", "Able,Jo"}));
  // The rows' players stay in their filling order.
  EXPECT_EQ(w.BattingRowPlayers(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace bb
