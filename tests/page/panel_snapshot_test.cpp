/*
 * Checks the opening page's snapshot panel from its small helpers up to the finished labels. Plain
 * tests cover the random choice of lists, the value texts, the row order, the most valuable player
 * and the manager race. The SnapshotTest fixture writes team and player records, rebuilds the
 * page's grids from them, paints the panel and reads labels, links and frames back by number. Its
 * helpers share the program, the page, the lists of qualified players and the label count of the
 * latest paint. Random draws are queued beforehand, because the painter uses them up in a fixed
 * order, batting before pitching.
 */
#include "page/panels/panel_snapshot.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "page/opening_lists.h"
#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "page/panels/panel_snapshot_awards.h"
#include "platform/grid/text_grid.h"
#include "platform/numbers/random_source.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "reports/all_star_vote/all_star_voting.h"
#include "roster/transactions/combo_players.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace col = page_col;

// Returns a reference into the record, so the tests assign through it. Kind and split both count
// from 1, and the default is the first split.
StatLine& Bat(PlayerRecord& p, int kind, int split = 1) { return BlockLine(p.SplitBattingLines, split, kind); }
StatLine& Pitch(PlayerRecord& p, int kind, int split = 1) { return BlockLine(p.SplitPitchingLines, split, kind); }

// Uniform values that make RandomInt(n) give k.
double Draw(int k, int n) { return (k - 0.5) / n; }

// A batting column is the first draw of 14 plus 6, a pitching column the first draw of 9 plus 9.
// Home runs, runs batted in and stolen bases (3, 4 and 6) are drawn again. A second draw may then
// replace the choice: hit by pitch stays on a 10, but a 9 leads to a draw of three, where 1 gives
// on-base.
TEST(SnapshotRandomColumns, DrawsAsManyValuesAsTheChoiceNeeds) {
  struct Case {
    const char* what;
    bool batting;
    // Used by the pitching choice alone, where complete games need an extra draw after 1999;
    // batting cases leave it at 0.
    int year;
    std::vector<double> draws;
    int want;
  } cases[] = {
      {"home runs drawn again, then doubles", true, 0, {Draw(3, 14), Draw(1, 14), Draw(5, 10)}, col::kDoubles},
      {"runs batted in and stolen bases drawn again", true, 0,
       {Draw(4, 14), Draw(6, 14), Draw(5, 14), Draw(10, 10)}, col::kRuns},
      {"hit by pitch survives a ten", true, 0, {Draw(11, 14), Draw(10, 10)}, col::kHitByPitch},
      {"GIDP survives a ten", true, 0, {Draw(14, 14), Draw(10, 10)}, col::kGidp},
      {"hit by pitch becomes on-base", true, 0, {Draw(11, 14), Draw(9, 10), Draw(1, 3)}, col::kOnBase},
      {"caught stealing becomes OPS", true, 0, {Draw(13, 14), Draw(1, 10), Draw(3, 3)}, col::kOps},
      {"walks stay", true, 0, {Draw(7, 14), Draw(1, 10)}, col::kWalks},
      {"losses", false, 2005, {Draw(3, 9), Draw(2, 2)}, col::kLosses},
      {"games started become the streak", false, 2005, {Draw(8, 9), Draw(2, 2)}, col::kWinStreak},
      {"complete games after 1999 turn into a rate", false, 2005,
       {Draw(5, 9), Draw(9, 10), Draw(1, 2), Draw(2, 2)}, col::kOpponentAverage},
      {"complete games after 1999 survive a ten", false, 2005, {Draw(5, 9), Draw(10, 10), Draw(2, 2)},
       col::kCompleteGames},
      {"complete games in 1999 stay without a draw", false, 1999, {Draw(5, 9), Draw(2, 2)}, col::kCompleteGames},
      {"a one turns any list into WHIP", false, 2005, {Draw(7, 9), Draw(1, 2), Draw(2, 2), Draw(2, 3)}, col::kWhip},
      {"and a second one into the streak", false, 2005, {Draw(7, 9), Draw(1, 2), Draw(2, 2), Draw(1, 3)},
       col::kWinStreak},
  };
  for (const Case& c : cases) {
    RandomSource rng(7);
    for (double u : c.draws) rng.Queue(u);
    rng.Queue(0.999);  // must be left for the next draw
    const int got = c.batting ? SnapshotRandomBattingColumn(rng) : SnapshotRandomPitchingColumn(rng, c.year);
    EXPECT_EQ(got, c.want) << c.what;
    // One value left means exactly the listed draws were used. A draw too many would take the
    // 0.999 and leave 0, a draw too few would leave 2 or more.
    EXPECT_EQ(rng.QueuedCount(), 1u) << c.what;
    // Whatever column is chosen must also have a heading text, or its list would be painted
    // without a title.
    EXPECT_FALSE(SnapshotCaption(c.batting, got).empty()) << c.what;
  }
}

TEST(SnapshotRandomColumns, AnEmptyQueueFallsBackToRealDrawsInTheDrawnRange) {
  RandomSource rng(99);
  // The queue holds a single value that forces a second draw, so the switch from queued to real
  // numbers happens in the middle of one choice.
  rng.Queue(Draw(3, 14));  // home runs: drawn again from the source itself
  for (int i = 0; i < 200; ++i) {
    const int b = SnapshotRandomBattingColumn(rng);
    // Columns 9, 10 and 12 are missing because home runs, runs batted in and stolen bases are
    // drawn again; they have fixed lists on the panel.
    EXPECT_TRUE(b == 7 || b == 8 || b == 11 || (b >= 13 && b <= 20)) << b;
    const int c = SnapshotRandomPitchingColumn(rng, 2005);
    // Column 17, games started, must not come out: it is turned into the streak, column 18.
    EXPECT_TRUE((c >= 10 && c <= 16) || c == 18) << c;
  }
}

// Counts have a leading blank, rates have none, and a rate without a denominator prints as zero.
// Both splits are added up, for one set of statistics only. OPS for 2 hits in 4 at-bats with a
// homer is .500 + 5/4 = 1.750. ERA for 7 earned runs in 60 outs is 7 * 27 / 60 = 3.15, while 50
// runs in one out would be 1350 and is capped at 999.00.
TEST(SnapshotValueText, CountsRatesCapsAndZeroDenominators) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // on the two records passed in.
    void (*fill)(PlayerRecord&, PlayerExtraRecord&);
    bool batting;
    int column;
    const char* want;
  } cases[] = {
      {"average", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).AtBats = 30; Bat(p, 1, 2).AtBats = 10;
                                                           // 13 hits over the 30 + 10 at-bats of both splits
                                                           // give .325; reading the first split alone would
                                                           // give .433.
                                                           Bat(p, 1).BaseHits = 13; }, true, col::kBattingAverage, ".325"},
      {"average without at-bats", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).BasesOnBalls = 4; }, true,
       col::kBattingAverage, ".000"},
      {"home runs of both splits", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).HomeRuns = 3; Bat(p, 1, 2).HomeRuns = 4; },
       true, col::kHomeRuns, " 7"},
      {"the other set is not read", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 2).HomeRuns = 3; }, true,
       col::kHomeRuns, " 0"},
      {"stolen bases", [](PlayerRecord& p, PlayerExtraRecord&) { p.BattingExtrasByKind[0].StolenBases = 12; }, true,
       col::kStolenBases, " 12"},
      {"on-base of walks only", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).BasesOnBalls = 2; }, true,
       col::kOnBase, "1.000"},
      {"on-base without plate appearances", [](PlayerRecord&, PlayerExtraRecord&) {}, true, col::kOnBase, ".000"},
      {"OPS needs at-bats", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).BasesOnBalls = 2; }, true, col::kOps,
       ".000"},
      {"OPS", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).AtBats = 4; Bat(p, 1).BaseHits = 2; Bat(p, 1).HomeRuns = 1; },
       true, col::kOps, "1.750"},
      {"slugging", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1).AtBats = 4; Bat(p, 1).BaseHits = 1; Bat(p, 1).Triples = 1; },
       true, col::kSlugging, ".750"},
      {"GIDP", [](PlayerRecord& p, PlayerExtraRecord&) { p.BattingExtrasByKind[0].GroundedIntoDoublePlays = 5; }, true,
       col::kGidp, " 5"},
      {"caught stealing", [](PlayerRecord& p, PlayerExtraRecord&) { p.BattingExtrasByKind[0].CaughtStealing = 2; }, true,
       col::kCaughtStealing, " 2"},
      {"sacrifice hits", [](PlayerRecord& p, PlayerExtraRecord&) { Bat(p, 1, 2).SacrificeHits = 3; }, true,
       col::kSacrificeHits, " 3"},
      {"ERA", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].OutsPitched = 60; p.PitchingTotals[0].EarnedRuns = 7; },
       false, col::kEra, "3.15"},
      {"ERA capped", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].OutsPitched = 1; p.PitchingTotals[0].EarnedRuns = 50; },
       false, col::kEra, "999.00"},
      {"ERA without outs", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].EarnedRuns = 5; }, false,
       col::kEra, "0.00"},
      {"WHIP", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].OutsPitched = 9; Pitch(p, 1).BaseHits = 2;
                                                        // 2 hits and 2 walks, one in each split, over 9 outs
                                                        // or 3 innings give 4 / 3 = 1.333.
                                                        Pitch(p, 1, 2).BasesOnBalls = 2; }, false, col::kWhip, "1.333"},
      {"WHIP capped", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].OutsPitched = 1; Pitch(p, 1).BaseHits = 400; },
       false, col::kWhip, "999.000"},
      {"opponent average", [](PlayerRecord& p, PlayerExtraRecord&) { Pitch(p, 1).AtBats = 8; Pitch(p, 1).BaseHits = 2; },
       false, col::kOpponentAverage, ".250"},
      {"strikeouts of both splits", [](PlayerRecord& p, PlayerExtraRecord&) { Pitch(p, 1).Strikeouts = 5; Pitch(p, 1, 2).Strikeouts = 6; },
       false, col::kStrikeouts, " 11"},
      {"a losing streak", [](PlayerRecord&, PlayerExtraRecord& x) { x.DecisionStreak = -3; }, false, col::kWinStreak, "-3"},
      {"wild pitches", [](PlayerRecord& p, PlayerExtraRecord&) { p.PitchingTotals[0].WildPitches = 4; }, false,
       col::kWildPitches, " 4"},
  };
  for (const Case& c : cases) {
    // New records for each case, so figures set by one case cannot leak into the next.
    PlayerRecord p;
    PlayerExtraRecord x;
    c.fill(p, x);
    EXPECT_EQ(SnapshotValueText(p, &x, 1, c.batting, c.column), c.want) << c.what;
  }
  PlayerRecord p;
  // A null extra record is allowed and reads as a streak of 0. The blank stands where a negative
  // streak has its minus sign.
  EXPECT_EQ(SnapshotValueText(p, nullptr, 1, false, col::kWinStreak), " 0");
}

// The keys are compared as numbers: as text, "1000" would sort below "300". The three rows with
// 300 stay in grid order 1, 3, 7 in both directions, and the row with "x", which is no number,
// comes last both ways.
TEST(SnapshotRowOrder, NumbersOnceEqualKeysKeepTheGridsOrder) {
  TextGrid g;
  g.Reset(1, 3);
  for (const char* key : {"300", ".5", "300", "x", "1000", "-2", "300"}) {
    const int row = g.AddRow();
    g.Cell(row, 2) = key;
    g.Cell(row, 0) = std::to_string(row);
  }
  EXPECT_EQ(SnapshotRowOrder(g, 2, false), (std::vector<int>{5, 1, 3, 7, 2, 6, 4}));
  EXPECT_EQ(SnapshotRowOrder(g, 2, true), (std::vector<int>{6, 2, 1, 3, 7, 5, 4}));
  // The grid itself is left as it was.
  EXPECT_EQ(g.Cell(1, 2), "300");
  EXPECT_EQ(g.Cell(4, 2), "x");
}

// A league of two teams in league 1 (1 "BOS", 2 "NYY") and one in league 2 (41
// "CHI"), with the page's grids built from the records as the page builds them.
class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    p.page->PageTopMargin = 300;
    // Set 2 matches the default kind of Batter and Pitcher and the lines Played fills. A test that
    // switches the page to set 1 has to pass kind 1 as well.
    p.page->PageStatSet = 2;
    // Index 0 holds a blank record in both tables, so a record number is also its index.
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    const char* abbreviations[] = {"BOS", "NYY", "CHI"};
    const int numbers[] = {1, 2, 41};
    for (int i = 0; i < 3; ++i) {
      TeamRecord& t = Team(numbers[i]);
      t.TeamInUse = 1;
      t.TeamAbbreviation = abbreviations[i];
      t.TeamCity = std::string("City ") + abbreviations[i];
      // The city is a padded field of 15 characters, and the team rows are expected to show it in
      // full, blanks included.
      t.TeamCity.resize(15, ' ');
      t.TeamManagerName = std::string("Boss ") + abbreviations[i] + "          ";
      // A different background for each team makes a row coloured for the wrong team visible.
      t.HomeBackColor = 0x0000FF * (i + 1);
      t.HomeForeColor = 0x00FF00;
      t.TeamSeasonYear = 2005;
    }
    metrics.newsWidth = 8000;
    metrics.leaderWidth = 9000;
    metrics.choiceListTop = 30000;
    // Doubles and losses for the random lists unless a test queues others.
    QueueDraws(col::kDoubles, col::kLosses);
  }

  TeamRecord& Team(int t) { return program.p().directory->TeamTable[static_cast<std::size_t>(t)]; }
  // A new player of `team`; his record number.
  int Player(int team, const std::string& last) {
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Al";
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.StatYear = 2005;
    r.PhotoFile = "none.jpg";
    program.p().working->LeaguePlayerTable.push_back(r);
    // The extra table grows together with the player table, since both are read with the same
    // record number. The count leaves out the blank record 0.
    program.p().working->LeaguePlayerExtraTable.emplace_back();
    program.p().working->LeaguePlayerCount = static_cast<std::int64_t>(program.p().working->LeaguePlayerTable.size()) - 1;
    return static_cast<int>(program.p().working->LeaguePlayerCount);
  }
  // Looks the record up again on each call. A reference kept across a call of Player may dangle,
  // because the table grows there.
  PlayerRecord& R(int r) { return program.p().working->LeaguePlayerTable[static_cast<std::size_t>(r)]; }
  // A batter with at-bats in the page's set.
  int Batter(int team, const std::string& last, int ab, int h, int hr = 0, int kind = 2) {
    // Figures go into the first split of the chosen set, and ten games played go into the extras
    // line of the same set. Kind counts from 1, the extras array from 0.
    const int r = Player(team, last);
    Bat(R(r), kind).AtBats = static_cast<std::int16_t>(ab);
    Bat(R(r), kind).BaseHits = static_cast<std::int16_t>(h);
    Bat(R(r), kind).HomeRuns = static_cast<std::int16_t>(hr);
    R(r).BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = 10;
    return r;
  }
  // Outs stand for innings: 90 outs are 30 innings, so 10 earned runs there make an ERA of 3.00.
  int Pitcher(int team, const std::string& last, int outs, int er, int losses = 0, int kind = 2) {
    const int r = Player(team, last);
    PitchingTotalsLine& t = R(r).PitchingTotals[static_cast<std::size_t>(kind - 1)];
    t.GamesPitched = 3;
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(er);
    t.Losses = static_cast<std::uint8_t>(losses);
    return r;
  }
  // Each team's league games and figures.
  void Played(int t, int w, int l, int ab, int h, int er, int outs = 270) {
    TeamRecord& r = Team(t);
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    // The batting lines form one flat array over splits and sets, so the index is computed; the
    // totals below are held per set, where index 1 is set 2.
    r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, 2))].AtBats = static_cast<std::int16_t>(ab);
    r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(1, 2))].BaseHits = static_cast<std::int16_t>(h);
    r.TeamPitchingTotals[1].OutsPitched = static_cast<std::int16_t>(outs);
    r.TeamPitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(er);
    // Fixed fielding figures: 270 / (270 + 5) is about .982 for each team, so the fielding order
    // is a tie unless a test changes the errors afterwards.
    r.TeamFieldingTotals[1].Putouts = 270;
    r.TeamFieldingTotals[1].Errors = 5;
  }
  // The random lists' draws: a batting and a pitching column (pitching: the plain
  // draw, kept by a second draw of 2).
  void QueueDraws(int batting, int pitching) {
    RandomSource& rng = page.PanelRng;
    // Values left over from an earlier paint would be used first and shift all later choices.
    rng.ClearQueue();
    // The inverse of the choice: column less 6 for batting, less 9 for pitching. This suits
    // columns settled by exactly two draws. Home runs would be drawn again, and complete games in
    // 2005 would need a third value.
    rng.Queue(Draw(batting - 6, 14));
    // Gives the highest number of any range, 10 of 10 or 2 of 2, which keeps the column drawn
    // before it.
    rng.Queue(0.99);
    rng.Queue(Draw(pitching - 9, 9));
    rng.Queue(0.99);
  }

  // The page's grids rebuilt, then the panel painted as the page paints it.
  void Paint() {
    Program& p = program.p();
    // The order matters: the grids are set up, then filled from the records, and only then marked
    // as qualified, because the marks are found by the player numbers that the filling writes. The
    // painter reads the finished grids.
    SetUpPlayerGrids(*p.page);
    FillPlayerGrids(p, *p.page);
    FillTeamGrid(p, *p.page);
    // Marks the players by hand instead of giving them enough playing time. Row 0 is skipped, and
    // the two lists keep their contents between paints until a test changes them.
    for (auto [grid, rows] : {std::pair{&p.page->BatterGrid, &qualifiedBatters}, std::pair{&p.page->PitcherGrid, &qualifiedPitchers}})
      for (int row = 1; row < grid->Rows(); ++row)
        for (int q : *rows)
          if (grid->Cell(row, col::kPlayerId) == std::to_string(q)) grid->Cell(row, col::kQualified) = "1";
    PanelFrame f(p, page, metrics);
    f.Reset();
    PanelPainters().snapshot(f);
    f.Finish();
    last = f.LeaderLabelIndex;
  }
  // Needs a label that exists, because Find may return null. Check an index from IndexOf before
  // using it.
  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }
  std::string C(int i) { return L(i).caption; }
  // Searches the labels of the latest paint for an exact caption, blanks included, and returns the
  // first match. A result of 0 would make "index + 1" point at the panel's first heading, which is
  // why the tests assert on it.
  int IndexOf(const std::string& caption) {
    for (int i = 1; i <= last; ++i)
      if (C(i) == caption) return i;
    return 0;
  }
  // The record numbers (or team numbers) linked from the rows under `heading`:
  // `width` labels to a row, rows while the first label is the next rank.
  std::vector<int> Listed(const std::string& heading, int width = 4) {
    std::vector<int> out;
    // With a missing heading this records a failure and the loop does not start, so the result is
    // an empty list.
    const int h = IndexOf(heading);
    EXPECT_GT(h, 0) << heading;
    for (int i = h + 1; h > 0 && i + width - 1 <= last; i += width) {
      // The list ends at the first label that is not the next rank, " 1", " 2" and so on. That may
      // be the following heading or a line such as " None".
      if (C(i) != " " + std::to_string(out.size() + 1)) break;
      out.push_back(page.PanelTargets[i].target);
    }
    return out;
  }
  // The value is the fourth label of a player row, so row 1 is at heading + 4 and row 2 at heading
  // + 8. Team rows have three labels and cannot be read this way.
  std::string ValueOf(const std::string& heading, int row) { return C(IndexOf(heading) + 4 * row); }
  // Uses find rather than the index operator, so asking about a label without a link does not add
  // an entry to the map.
  PanelTarget Target(int i) {
    auto it = page.PanelTargets.find(i);
    return it == page.PanelTargets.end() ? PanelTarget{} : it->second;
  }

  test::TestProgram program;
  OpeningPageModel page;
  PanelMetrics metrics;
  std::vector<int> qualifiedBatters, qualifiedPitchers;
  int last = 0;
};

// Paint calls the painter through this table, so this pins down which function the other fixture
// tests run.
TEST_F(SnapshotTest, TheProgramsSnapshotPainterIsThisPanel) {
  EXPECT_EQ(PanelPainters().snapshot, &DisplayOpeningSnapshot);
}

TEST_F(SnapshotTest, ColumnsHeadingsAndGapsByTheLayout) {
  // 12 hits in 40 at-bats give the .300 looked for in the first row, and the 80 hits in 300
  // at-bats below give the team's .267.
  const int a = Batter(1, "Adams", 40, 12, 2);
  Played(1, 6, 4, 300, 80, 20);
  qualifiedBatters = {a};
  Paint();
  const double N = 8000, W = 9000;
  // Left and width come from the two page widths: 0.345 * 9000 = 3105 for the second column, 0.68
  // * 9000 = 6120 for the third, and 0.315 * 8000 - 14 = 2506 for a heading. The gap is a multiple
  // of the height of the label just above. Doubles and Losses are there because SetUp queued those
  // draws.
  struct Case {
    const char* caption;
    double left;
    double gap;  // 0: at the panel's top
    double width;
  } cases[] = {
      {"Batting Leaders", 141, 0, 0.315 * N - 14}, {"Home Runs", 141, 2.25, 0.315 * N - 14},
      {"Runs Batted In", 141, 2.25, 0.315 * N - 14}, {"Stolen Bases", 141, 2.25, 0.315 * N - 14},
      {"Doubles", 141, 2.25, 0.315 * N - 14},      {"ERA", 0.345 * W, 0, 0.315 * N - 14},
      {"Wins", 0.345 * W, 2.25, 0.315 * N - 14},   {"Losses", 0.345 * W, 2.25, 0.315 * N - 14},
      {"Team Batting", 0.68 * W, 0, 0.315 * N - 14}, {"Team Pitching", 0.68 * W, 1.95, 0.315 * N - 14},
      {"Team Fielding", 0.68 * W, 1.95, 0.315 * N - 14}, {"All-Stars", 0.68 * W, 1.25, 0.315 * N - 21},
      {"MVP", 0.68 * W, 1.15, 0.315 * N - 14},     {"Cy Young", 0.68 * W, 1.2, 0.315 * N - 14},
      {"Manager Of The Year", 0.68 * W, 1.2, 0.315 * N - 14},
  };
  ASSERT_EQ(C(1), "Batting Leaders");
  for (const Case& c : cases) {
    const int i = IndexOf(c.caption);
    ASSERT_GT(i, 0) << c.caption;
    const DisplayItem& h = L(i);
    EXPECT_EQ(h.rect.left, RoundTwips(c.left)) << c.caption;
    EXPECT_EQ(h.rect.width, RoundTwips(c.width)) << c.caption;
    EXPECT_TRUE(h.font.bold) << c.caption;
    EXPECT_EQ(h.backColor, 0) << c.caption;
    EXPECT_EQ(h.align, TextAlign::Center) << c.caption;
    // A heading's top depends on the label painted just before it. The first label has a gap of 0,
    // so label 0 is never looked up.
    const int top = c.gap == 0 ? 300 : RoundTwips(L(i - 1).rect.top + c.gap * L(i - 1).rect.height);
    // One twip of tolerance, since positions built up over several rows may round differently from
    // this single step.
    EXPECT_NEAR(h.rect.top, top, 1) << c.caption;
  }
  // A player row: rank, name, team, value; linked to the player, the value right of
  // the team label.
  const int h = IndexOf("Batting Leaders");
  EXPECT_EQ(C(h + 1), " 1");
  EXPECT_EQ(C(h + 2), "   Adams");
  EXPECT_EQ(C(h + 3), "BOS ");
  EXPECT_EQ(C(h + 4), ".300 ");
  EXPECT_EQ(L(h + 4).align, TextAlign::Right);
  // The value label overlaps the team label by 7 twips.
  EXPECT_EQ(L(h + 4).rect.left, L(h + 3).rect.left + L(h + 3).rect.width - 7);
  EXPECT_EQ(L(h + 4).rect.width, RoundTwips(0.05 * N));
  for (int i = h + 1; i <= h + 4; ++i) EXPECT_EQ(Target(i), (PanelTarget{PanelTargetKind::Player, a, {}}));
  for (const Case& c : cases) {
    // These two headings are left out because they carry a link themselves when an award has a
    // winner.
    if (std::string(c.caption) == "MVP" || std::string(c.caption) == "Cy Young") continue;
    EXPECT_EQ(Target(IndexOf(c.caption)).kind, PanelTargetKind::None) << c.caption;
  }
  // A team row: rank, "   " and the full city, value; linked to the team.
  const int t = IndexOf("Team Batting");
  EXPECT_EQ(C(t + 1), " 1");
  EXPECT_EQ(C(t + 2), "   City BOS       ");
  EXPECT_EQ(C(t + 3), ".267 ");
  // 0.235 * 8000 = 1880 twips: a team row has no separate team label, so its name column is wider.
  EXPECT_EQ(L(t + 2).rect.width, RoundTwips(0.235 * N));
  for (int i = t + 1; i <= t + 3; ++i) EXPECT_EQ(Target(i), (PanelTarget{PanelTargetKind::Team, 1, {}}));
}

TEST_F(SnapshotTest, BeforeTheFirstGameRealLeadersAndNoTeamsOrAwards) {
  Program& p = program.p();
  p.page->PageStatSet = 1;
  // Baker leads in average, .350 to .300, and Adams in home runs, 9 to 4, so the two lists must
  // come out in opposite orders. Both have their figures in set 1.
  const int a = Batter(1, "Adams", 100, 30, 9, 1);
  const int b = Batter(41, "Baker", 100, 35, 4, 1);
  qualifiedBatters = {a, b};
  Paint();
  EXPECT_EQ(Listed("Batting Leaders"), (std::vector<int>{b, a}));
  EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{a, b}));
  for (const char* heading : {"Team Batting", "Team Pitching", "Team Fielding", "All-Stars"}) {
    const int h = IndexOf(heading);
    ASSERT_GT(h, 0) << heading;
    EXPECT_EQ(C(h + 1), " No Games Played") << heading;
    EXPECT_EQ(L(h + 1).align, TextAlign::Center) << heading;
    EXPECT_EQ(L(h + 1).rect.top, RoundTwips(L(h).rect.top + L(h).rect.height - 9)) << heading;
  }
  EXPECT_EQ(C(last), " No Games Played");
  // The last label is the line under All-Stars, and the award headings are not painted at all,
  // unlike in the next test.
  for (const char* absent : {"MVP", "Cy Young", "Manager Of The Year"}) EXPECT_EQ(IndexOf(absent), 0) << absent;
  // Only the ten player lists are framed.
  int borders = 0;
  for (int i = 1; i <= kPanelBorderLast; ++i)
    if (const DisplayItem* border = page.Find(kPanelBorder, i); border && border->visible) ++borders;
  EXPECT_EQ(borders, 10);
  // The vote did not run: no report file.
  EXPECT_FALSE(std::filesystem::exists(program.league() / "VPC.txt"));
}

TEST_F(SnapshotTest, HiddenRealStatisticsWithoutGamesLeaveEveryListEmpty) {
  Program& p = program.p();
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // The set is worked out only after the rule is switched on. The players have figures in set 1
  // alone, so the page then finds nothing to list.
  p.page->PageStatSet = PageStatSetOf(p, false, false);
  const int a = Batter(1, "Adams", 100, 30, 9, 1);
  Pitcher(2, "Cole", 90, 10, 2, 1);
  qualifiedBatters = {a};
  Paint();
  for (const char* heading : {"Batting Leaders", "Home Runs", "Doubles", "ERA", "Losses", "Team Batting"})
    EXPECT_TRUE(Listed(heading).empty()) << heading;
  // Replay statistics: the vote runs and every award but the heading is empty.
  EXPECT_GT(IndexOf("Manager Of The Year"), 0);
  EXPECT_EQ(C(last), "Manager Of The Year");
  // The two headings follow each other directly: with replay statistics there is neither a team
  // row nor a line saying that no games were played.
  EXPECT_EQ(C(IndexOf("Team Batting") + 1), "Team Pitching");
}

TEST_F(SnapshotTest, AListWithNobodyToShowSaysSo) {
  // A season whose tables hold no runs batted in or stolen bases.
  const int a = Batter(1, "Adams", 100, 30, 5);
  qualifiedBatters = {a};
  // A paint before, with a leader of runs batted in (and his photo).
  Bat(R(a), 2).RunsBattedIn = 4;
  Paint();
  // The second paint has to replace the leader's row and take away his photo. Painting once,
  // without a leader from the start, would not test that.
  Bat(R(a), 2).RunsBattedIn = 0;
  // The queued draws were used by the first paint, so the random lists are not predictable here;
  // the checks below keep to the fixed headings.
  Paint();
  EXPECT_EQ(Listed("Home Runs"), std::vector<int>{a});
  // No photo beside a list without a leader.
  const TwipRect heading = L(IndexOf("Runs Batted In")).rect;
  for (const DisplayItem* item : page.PaintOrder()) {
    if (item->id.name != kPanelImage || !page.Shown(*item)) continue;
    const TwipRect& r = item->rect;
    // A photo counts as beside the heading when it ends no more than 100 twips past the heading's
    // left edge, starts within two photo widths of it, and shares some height with it.
    const bool beside = r.Right() <= heading.left + 100 && r.left >= heading.left - 2 * r.width &&
                        r.top <= heading.Bottom() && r.Bottom() >= heading.top;
    EXPECT_FALSE(beside) << r.left << "," << r.top;
  }
  for (const char* heading : {"Runs Batted In", "Stolen Bases"}) {
    EXPECT_TRUE(Listed(heading).empty()) << heading;
    ASSERT_GT(IndexOf(heading), 0) << heading;
    // The first paint used this label number too, so the test asks for the visible flag as well as
    // the text.
    const DisplayItem& row = L(IndexOf(heading) + 1);
    EXPECT_EQ(row.caption, " None") << heading;
    EXPECT_TRUE(row.visible) << heading;
  }
}

// Home runs are 5, 5 and 7: Clark leads, and of the two with 5 the higher record, Baker, comes
// first. The averages are .300, .300 and .200, where the tie leaves Adams ahead.
TEST_F(SnapshotTest, TiesListTheHigherRecordFirstUnlessTheKeyHasNoSuffix) {
  const int a = Batter(1, "Adams", 100, 30, 5);
  const int b = Batter(2, "Baker", 100, 30, 5);
  const int c = Batter(41, "Clark", 100, 20, 7);
  qualifiedBatters = {a, b, c};
  Paint();
  EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{c, b, a}));
  // Equal averages carry no suffix: grid order.
  EXPECT_EQ(Listed("Batting Leaders"), (std::vector<int>{a, b, c}));
}

TEST_F(SnapshotTest, RandomPitchingCountEndsAtTheFirstZero) {
  const int a = Pitcher(1, "Able", 90, 10, 3);
  const int b = Pitcher(41, "Bond", 90, 10, 0);
  const int c = Pitcher(2, "Cole", 90, 10, 0);
  Paint();
  EXPECT_EQ(Listed("Losses"), (std::vector<int>{a}));
  // Padded on both sides: the count's own leading blank and one blank at the right edge.
  EXPECT_EQ(ValueOf("Losses", 1), " 3 ");
  // The row after it is the next heading, not a withdrawn row, and no label past the
  // list links to a pitcher.
  EXPECT_EQ(C(IndexOf("Losses") + 5), "Team Batting");
  for (int i = IndexOf("Losses") + 5; i <= last; ++i) {
    // Team rows use the same target field, and 2 and 3 could be team numbers too. The loop depends
    // on no team having played, so that no such rows appear.
    EXPECT_NE(Target(i).target, b) << i;
    EXPECT_NE(Target(i).target, c) << i;
  }
  // A batting count lists zeros.
  QueueDraws(col::kCaughtStealing, col::kLosses);
  page.PanelRng.ClearQueue();
  // 13 + 6 is caught stealing, and the 10 keeps it; 3 + 9 is losses, and 0.99 keeps that.
  page.PanelRng.Queue(Draw(13, 14));
  page.PanelRng.Queue(Draw(10, 10));
  page.PanelRng.Queue(Draw(3, 9));
  page.PanelRng.Queue(0.99);
  Batter(1, "Dunn", 10, 1);
  Batter(2, "Earl", 10, 1);
  Paint();
  ASSERT_GT(IndexOf("Caught Stealing"), 0);
  // Both batters are listed with 0, where the losses list above dropped its zeros.
  EXPECT_EQ(Listed("Caught Stealing").size(), 2u);
  EXPECT_EQ(ValueOf("Caught Stealing", 1), " 0 ");
}

TEST_F(SnapshotTest, ACombinedTwoLeagueEntryShowsInEitherLeaguesView) {
  const int combined = Batter(777, "Cross", 100, 30, 6);
  const int one = Batter(1, "Adams", 100, 30, 4);
  const int two = Batter(41, "Baker", 100, 30, 3);
  // Leaves the entry's number above the file's count, the relation a scan produces in the next
  // test, where the combined entry is the number after the last file record.
  program.p().page->FilePlayerCount = combined - 1;
  program.p().reports->ComboTeamsText.assign(8, "");
  // The team text is found by record number, so the array must reach at least to the combined
  // entry.
  program.p().reports->ComboTeamsText[static_cast<std::size_t>(combined)] = "BOS-CHI";
  for (int shown : {1, 2}) {
    program.p().page->ShownLeagueFlags = {shown == 1 ? 1 : 0, shown == 2 ? 1 : 0};
    // Each paint uses up its draws, so they are queued again for the second view.
    QueueDraws(col::kDoubles, col::kLosses);
    Paint();
    // The combined entry leads with 6 in both views, followed by the one player of the league
    // shown, with 4 or with 3.
    EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{combined, shown == 1 ? one : two})) << shown;
    EXPECT_EQ(C(IndexOf("Home Runs") + 3), "BOS-CHI ") << shown;
  }
}

TEST_F(SnapshotTest, AScannedPairIsListedOnceThroughItsCombinedEntry) {
  const int first = Batter(1, "Moved", 100, 30, 4);
  const int second = Batter(2, "Moved", 100, 30, 5);
  const int other = Batter(41, "Baker", 100, 30, 6);
  Program& p = program.p();
  // The pair agrees in last name, first name and age and sits on the rosters of two teams; Baker
  // differs in name and must stay apart.
  for (int r : {first, second, other}) R(r).Age = 30;
  Team(1).RosterPlayerNumbers[1] = static_cast<std::int16_t>(first);
  Team(2).RosterPlayerNumbers[1] = static_cast<std::int16_t>(second);
  Team(41).RosterPlayerNumbers[1] = static_cast<std::int16_t>(other);
  // The file's count has to be set before the scan; the combined entry is expected at the next
  // number.
  p.page->FilePlayerCount = p.working->LeaguePlayerCount;
  ScanComboPlayers(p);
  const int combined = other + 1;
  ASSERT_EQ(ListedPlayerCount(p), combined);
  Paint();
  // Nine home runs for the two stints together; the stints themselves are left out.
  EXPECT_EQ(Listed("Home Runs"), (std::vector<int>{combined, other}));
  EXPECT_EQ(C(IndexOf("Home Runs") + 2), "   Moved");
  EXPECT_EQ(C(IndexOf("Home Runs") + 3), "BOS-NYY ");
  EXPECT_EQ(ValueOf("Home Runs", 1), " 9 ");
  // The table holds the file's records only.
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), static_cast<std::size_t>(combined));
}

TEST_F(SnapshotTest, TeamListsOrderAndTies) {
  Played(1, 5, 5, 300, 90, 30);
  Played(2, 5, 5, 300, 90, 20);
  Played(41, 5, 5, 300, 60, 20);
  // Set after Played, which writes 5 errors for each team. With none, team 41 fields 1.000, while
  // teams 1 and 2 stay tied and the higher number goes first.
  Team(41).TeamFieldingTotals[1].Errors = 0;
  Paint();
  // Equal batting: the higher team first; equal earned run averages: the lower.
  EXPECT_EQ(Listed("Team Batting", 3), (std::vector<int>{2, 1, 41}));
  EXPECT_EQ(Listed("Team Pitching", 3), (std::vector<int>{2, 41, 1}));
  EXPECT_EQ(Listed("Team Fielding", 3), (std::vector<int>{41, 2, 1}));
  // 20 earned runs in 270 outs: 20 * 27 / 270 = 2.00. Team 1 with 30 runs has 3.00 and comes last.
  EXPECT_EQ(C(IndexOf("Team Pitching") + 3), "2.00 ");
  EXPECT_EQ(C(IndexOf("Team Fielding") + 3), "1.000 ");
  // A team without a decision, or of a league not shown, is not listed.
  Team(2).ReplayWins = Team(2).ReplayLosses = 0;
  // Team 2 now has no decision and team 41 is in the hidden league, so each of the two reasons for
  // leaving a team out is covered by one team.
  program.p().page->ShownLeagueFlags = {1, 0};
  QueueDraws(col::kDoubles, col::kLosses);
  Paint();
  EXPECT_EQ(Listed("Team Batting", 3), (std::vector<int>{1}));
}

TEST_F(SnapshotTest, TeamRowsTakeTheirColoursForAFavouriteOrTheHighlightedLeader) {
  Played(1, 5, 5, 300, 90, 30);
  Played(2, 5, 5, 300, 80, 20);
  program.p().settings->record.Set(setting::HighlightLeagueLeaders, 1);
  Paint();
  const int t = IndexOf("Team Batting");
  EXPECT_EQ(L(t + 2).backColor, Team(1).HomeBackColor);
  EXPECT_EQ(L(t + 2).foreColor, Team(1).HomeForeColor);
  // With three labels to a row, heading + 5 is the name in the second row; the highlight stops
  // after the leader.
  EXPECT_EQ(L(t + 5).backColor, 0xFFFFFF);
}

// Adds players with enough figures in set 2 to take part in the all-star vote, which also decides
// the most valuable player and the best pitcher.
class SnapshotAwardsTest : public SnapshotTest {
 protected:
  int Fielder(int team, const std::string& last, int position, int hits, int games = 30) {
    // Every fifth hit is a home run, so 45 hits also bring 9 homers, and a batter with more hits
    // is better in both figures.
    const int r = Batter(team, last, 100, hits, hits / 5);
    R(r).BattingExtrasByKind[1].GamesPlayed = static_cast<std::int16_t>(games);
    R(r).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
    return r;
  }
  int Starter(int team, const std::string& last, int wins) {
    const int r = Pitcher(team, last, 270, 20);
    R(r).PitchingTotals[1].Wins = static_cast<std::uint8_t>(wins);
    R(r).PitchingTotals[1].GamesStarted = 10;
    Pitch(R(r), 2).AtBats = 300;
    Pitch(R(r), 2).BaseHits = 60;
    Pitch(R(r), 2).Strikeouts = 80;
    // The pitching figures are matched by games at position 1, the pitcher's place in the fielding
    // table.
    R(r).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 1))].GamesAtPosition = 10;
    return r;
  }
  // The all-star rows: position, name, team captions.
  std::vector<std::vector<std::string>> AllStarRows() {
    std::vector<std::vector<std::string>> rows;
    const int h = IndexOf("All-Stars");
    // Rows of three labels up to the MVP heading. Empty places are collected too, because their
    // labels exist with empty captions.
    for (int i = h + 1; i + 2 <= last && C(i) != "MVP"; i += 3) rows.push_back({C(i), C(i + 1), C(i + 2)});
    return rows;
  }
};

// A tenth row appears when a league that is shown uses the designated hitter. {1, 0, 1, 9} has the
// rule in league 2 alone while league 1 is shown, so it stays at nine; with choice 2 the same
// rules give ten.
TEST_F(SnapshotAwardsTest, NineOrTenPositionsByTheShownLeaguesDesignatedHitter) {
  Played(1, 6, 4, 300, 80, 20);
  Played(41, 6, 4, 300, 80, 20);
  const int c = Fielder(1, "Catch", 2, 40);
  struct Case {
    int choice;
    int dh1, dh2;
    std::size_t rows;
  } cases[] = {{0, 0, 0, 9}, {0, 0, 1, 10}, {1, 0, 1, 9}, {2, 0, 1, 10}, {1, 1, 0, 10}};
  for (const Case& k : cases) {
    Program& p = program.p();
    p.page->LeagueListIndex = k.choice;
    // Choice 0 shows both leagues, 1 and 2 a single one. The flags are derived from the choice so
    // that the two settings cannot contradict each other.
    p.page->ShownLeagueFlags = {k.choice != 2 ? 1 : 0, k.choice != 1 ? 1 : 0};
    p.rules->LeagueRules.UseDhLeague1 = static_cast<std::uint8_t>(k.dh1);
    p.rules->LeagueRules.UseDhLeague2 = static_cast<std::uint8_t>(k.dh2);
    QueueDraws(col::kDoubles, col::kLosses);
    Paint();
    const auto rows = AllStarRows();
    ASSERT_EQ(rows.size(), k.rows) << k.choice << k.dh1 << k.dh2;
    const char* positions[] = {" P", " C", " 1B", " 2B", " 3B", " SS", " LF", " CF", " RF", " DH"};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], positions[i]);
    // The catcher of league 1 only when league 1 is voted.
    EXPECT_EQ(rows[1][1], k.choice == 2 ? "" : "  Al Catch") << k.choice;
    EXPECT_EQ(rows[1][2], k.choice == 2 ? "" : "BOS ") << k.choice;
    // Empty places show their position alone and link nothing.
    EXPECT_EQ(rows[2][1], "");
    // Three labels to a row make heading + 7 the first label of the third row, first base, where
    // nobody is placed.
    EXPECT_EQ(Target(IndexOf("All-Stars") + 7).kind, PanelTargetKind::None);
    // The vote's report replaced the report file.
    std::ifstream in(program.league() / "VPC.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Finding the text at position 0 means the report begins with it, so nothing from an earlier
    // report stands in front.
    EXPECT_EQ(text.rfind("Varnix! PC Baseball All-Star Voting", 0), 0u);
  }
  // Reads the state left by the last case, which shows league 1 only: its team is selected, the
  // one in league 2 is not.
  EXPECT_EQ(program.p().reports->TeamSelectionFlags[1], 1);
  EXPECT_EQ(program.p().reports->TeamSelectionFlags[41], 0);
  EXPECT_GT(c, 0);
}

TEST_F(SnapshotAwardsTest, MostValuablePlayerAndBestPitcherLinkFromTheirHeadings) {
  Played(1, 6, 4, 300, 80, 20);
  const int weak = Fielder(1, "Weak", 3, 20);
  const int star = Fielder(2, "Star", 6, 45);
  const int ace = Starter(2, "Ace", 8);
  Paint();
  const int mvp = IndexOf("MVP");
  ASSERT_GT(mvp, 0);
  EXPECT_EQ(C(mvp + 1), "  Al Star");
  EXPECT_EQ(C(mvp + 2), "NYY ");
  EXPECT_EQ(L(mvp + 1).rect.width, RoundTwips(0.2 * 8000));
  EXPECT_EQ(L(mvp + 2).rect.width, RoundTwips(0.115 * 8000));
  // The loop starts at the heading, which opens the same player as his name and team labels.
  for (int i = mvp; i <= mvp + 2; ++i) EXPECT_EQ(Target(i), (PanelTarget{PanelTargetKind::Player, star, {}})) << i;
  const int cy = IndexOf("Cy Young");
  ASSERT_EQ(cy, mvp + 3);
  EXPECT_EQ(C(cy + 1), "  Al Ace");
  for (int i = cy; i <= cy + 2; ++i) EXPECT_EQ(Target(i), (PanelTarget{PanelTargetKind::Player, ace, {}})) << i;
  EXPECT_GT(program.p().reports->AllStarVotes[static_cast<std::size_t>(star)],
            program.p().reports->AllStarVotes[static_cast<std::size_t>(weak)]);
}

TEST_F(SnapshotAwardsTest, WithoutAVotedPitcherCyYoungShowsItsHeadingAlone) {
  Played(1, 6, 4, 300, 80, 20);
  Fielder(2, "Star", 6, 45);
  Paint();
  const int cy = IndexOf("Cy Young");
  ASSERT_GT(cy, 0);
  // The heading is followed directly by the next one, so no empty name or team label is painted
  // for a missing pitcher.
  EXPECT_EQ(C(cy + 1), "Manager Of The Year");
  EXPECT_EQ(Target(cy).kind, PanelTargetKind::None);
  EXPECT_EQ(C(IndexOf("MVP") + 1), "  Al Star");
}

TEST(SnapshotAwardCandidates, MostValuablePlayerByScoreTheLowerPositionOnATie) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> places;  // position, votes (record = position)
    int mvp;
  } cases[] = {
      {"catcher and first base tie: the catcher", {{2, 500}, {3, 500}, {6, 400}}, 2},
      {"the best score wins", {{2, 300}, {3, 500}, {9, 501}}, 9},
      {"scores of 0 name nobody", {{2, 0}, {3, 0}}, 0},
      {"the pitcher and the designated hitter do not count", {{1, 900}, {10, 900}, {4, 10}}, 4},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    Program& p = program.p();
    // Votes are found by record number. Here that equals the position, 10 at most, so 12 entries
    // are enough.
    p.reports->AllStarVotes.assign(12, 0);
    // A ranking of 0 means nobody at that place, so positions a case does not mention stay empty.
    for (auto& row : p.reports->AllStarRanking) row.fill(0);
    for (auto [position, votes] : c.places) {
      // Row 1 of the ranking holds the first choice at each position, the row the award is decided
      // from.
      p.reports->AllStarRanking[1][static_cast<std::size_t>(position)] = position;
      p.reports->AllStarVotes[static_cast<std::size_t>(position)] = votes;
    }
    EXPECT_EQ(AllStarMostValuablePlayer(p), c.mvp) << c.what;
  }
}

// The key is (pct + luck) * 1000 + wins. Luck is half the gap between the winning percentage and
// the expectation rs² / (rs² + ra²). Team 2 wins .600 on equal runs: luck (.600 - .500) / 2 =
// .050, key 650 + 60 = 710. That beats team 1 at about 681, which wins more games but no more than
// its runs suggest.
TEST(ManagerOfTheYearRace, KeysLuckAndOrder) {
  test::TestProgram program;
  Program& p = program.p();
  auto team = [&](int t, int w, int l, int rs, int ra) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(rs);
    r.TeamPitchingTotals[1].RunsAllowed = static_cast<std::int16_t>(ra);
  };
  team(1, 62, 38, 500, 390);            // pct .620, expectation about .622
  team(2, 60, 40, 400, 400);            // pct .600, expectation .500: lucky
  team(3, 5, 5, 30, 0);                 // no runs allowed: expectation 1
  team(41, 90, 10, 600, 300);           // league 2, not shown
  team(201, 0, 0, 0, 0);                // no decision
  team(4, 5, 5, 0, 0);                  // no runs either way: expectation 0
  // Hides league 2. Team 41 stays in the result with a key of 0, although its record is the best
  // of all.
  const int shown[2] = {1, 0};
  const auto race = ManagerOfTheYearRace(p, shown);
  std::vector<int> order;
  for (const auto& e : race) order.push_back(e.team);
  // Team 4 wins half its games on no runs at all: expectation 0, luck .25.
  EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3, 41, 201}));
  auto of = [&](int t) {
    for (const auto& e : race)
      if (e.team == t) return e;
    // An unknown team gives an empty entry, so a missing one fails the comparisons below.
    return ManagerRaceEntry{};
  };
  EXPECT_NEAR(of(2).key, 650 + 60, 1e-9);
  const double e = 500.0 * 500 / (500.0 * 500 + 390.0 * 390);
  EXPECT_NEAR(of(1).key, (0.62 + (0.62 - e) * 0.5) * 1000 + 62, 1e-9);
  // Half the games won and expectation 0: (.5 + .25) * 1000 + 5. With no runs on either side the
  // formula would divide by zero, so this case needs its own answer.
  EXPECT_NEAR(of(4).key, 755, 1e-9);
  EXPECT_NEAR(of(3).luck, (0.5 - 1) * 0.5, 1e-12);
  EXPECT_NEAR(of(4).luck, 0.25, 1e-12);
  EXPECT_EQ(of(41).key, 0);
  EXPECT_EQ(of(41).pct, 0);
  EXPECT_EQ(of(201).key, 0);
}

// The limit is strict. At 5-5 with 40 runs to 30 the race key is still about 435, yet the heading
// stands alone, so it is the winning percentage that decides and not the key.
TEST_F(SnapshotAwardsTest, ManagerShownOnlyAboveFiveHundred) {
  struct Case {
    int w, l;
    bool shown;
  } cases[] = {{6, 4, true}, {5, 5, false}, {3, 7, false}};
  for (const Case& k : cases) {
    Played(1, k.w, k.l, 300, 80, 20);
    Team(1).TeamRunTotals[1].RunsScored = 40;
    Team(1).TeamPitchingTotals[1].RunsAllowed = 30;
    program.p().rules->LeagueRules.FavouriteTeams[0] = 1;
    QueueDraws(col::kDoubles, col::kLosses);
    Paint();
    const int m = IndexOf("Manager Of The Year");
    ASSERT_GT(m, 0);
    // Two labels, manager and team, follow the heading when he is shown, and none otherwise.
    EXPECT_EQ(last, k.shown ? m + 2 : m) << k.w;
    if (!k.shown) continue;
    EXPECT_EQ(C(m + 1), " Boss BOS");
    EXPECT_EQ(C(m + 2), "BOS");
    EXPECT_EQ(L(m + 1).align, TextAlign::Left);
    EXPECT_FALSE(L(m + 1).font.bold);
    EXPECT_EQ(Target(m + 1).kind, PanelTargetKind::None);
    // A favourite's colours.
    EXPECT_EQ(L(m + 1).backColor, Team(1).HomeBackColor);
    // One frame round the whole block, from the "All-Stars" heading to the manager.
    const DisplayItem* border = nullptr;
    // Searches from the highest number down, so the first visible frame found is the last one
    // painted, the one round the awards.
    for (int b = kPanelBorderLast; b >= 1 && border == nullptr; --b)
      if (const DisplayItem* x = page.Find(kPanelBorder, b); x && x->visible) border = x;
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->rect.top, L(IndexOf("All-Stars")).rect.top);
    EXPECT_EQ(border->rect.Bottom(), L(m + 2).rect.Bottom());
  }
}

}  // namespace
}  // namespace bb
