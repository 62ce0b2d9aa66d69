#include "history/encyclopedia/views/team_record_lists.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "platform/grid/number_text.h"
#include "program/report_state.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "support/test_program.h"

namespace bb {
namespace {

TeamStatLine& Bat(TeamRecord& r, int split) { return r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))]; }
TeamStatLine& Against(TeamRecord& r, int split) {
  return r.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))];
}
TeamPitchingTotals& Pitching(TeamRecord& r) { return r.TeamPitchingTotals[kReplayKind - 1]; }

// A replay team season of `wins` + `losses` games: its batting all against
// right-handers, `ab` at-bats, `h` hits and `hr` homers.
TeamRecord Team(const std::string& city, int year, int ab, int h, int hr = 0, int wins = 50, int losses = 50,
                const std::string& abbreviation = "BOS") {
  TeamRecord r;
  r.TeamCity = city;
  r.TeamAbbreviation = abbreviation;
  r.TeamSeasonYear = static_cast<std::int16_t>(year);
  r.TeamInUse = 1;
  r.ReplayWins = static_cast<std::int16_t>(wins);
  r.ReplayLosses = static_cast<std::int16_t>(losses);
  Bat(r, 2).AtBats = static_cast<std::int16_t>(ab);
  Bat(r, 2).BaseHits = static_cast<std::int16_t>(h);
  Bat(r, 2).HomeRuns = static_cast<std::int16_t>(hr);
  return r;
}

TeamRecordBook Book(const EncFilter& f, const std::vector<TeamRecord>& teams, int max = 5) {
  return BuildTeamRecordBook(f, max, teams);
}

// The rows (value city year) under a category of a grid (0 batting, 1 pitching);
// empty when the category is not shown.
std::vector<std::string> Rows(const TeamRecordBook& b, int grid, const std::string& category) {
  const TextGrid& g = b.grids[static_cast<std::size_t>(grid)];
  std::vector<std::string> out;
  for (int row = 1; row < g.Rows(); ++row) {
    if (g.Cell(row, 1) != category + " " + std::string(99, '-')) continue;
    EXPECT_EQ(g.Cell(row, 0), "------");
    for (int e = row + 1; e < g.Rows() && !g.Cell(e, 0).empty(); ++e) {
      EXPECT_EQ(g.Cell(e, 3), "");
      out.push_back(g.Cell(e, 0) + " " + g.Cell(e, 1) + " " + g.Cell(e, 2));
    }
    break;
  }
  return out;
}
using Lines = std::vector<std::string>;

// Ranked highest first with ties: one above the cut-off keeps file order, one at the
// cut-off goes to the season read later; with one place only the best shows.
TEST(TeamRecords, RankAndTies) {
  const std::vector<TeamRecord> teams = {Team("Boston", 1950, 5000, 1300, 150), Team("Chicago", 1951, 5000, 1400, 200),
                                         Team("Detroit", 1952, 5000, 1300, 150), Team("Boston", 1953, 5000, 1200, 120)};
  EXPECT_EQ(Rows(Book({}, teams, 2), 0, "Home Runs"), (Lines{"200 Chicago 1951", "150 Detroit 1952"}));
  EXPECT_EQ(Rows(Book({}, teams, 3), 0, "Hits"), (Lines{"1400 Chicago 1951", "1300 Boston 1950", "1300 Detroit 1952"}));
  EXPECT_EQ(Rows(Book({}, teams, 1), 0, "Home Runs"), (Lines{"200 Chicago 1951"}));
  // Singles are the hits less the extra-base hits.
  EXPECT_EQ(Rows(Book({}, teams, 1), 0, "Singles"), (Lines{"1200 Chicago 1951"}));
}

// Each rate's qualification at its boundary, as a table: the category, the season,
// and the rows it gives.
TEST(TeamRecords, QualificationsAtTheirBoundaries) {
  struct Case {
    const char* what;
    int grid;
    const char* category;
    TeamRecord team;
    Lines rows;
    EncFilter filter = {};
  };
  // 100 games: the average asks 310 plate appearances, the home and road averages 155.
  TeamRecord avgShort = Team("Short", 1950, 309, 100);
  TeamRecord avgEnough = Team("Enough", 1950, 310, 93);
  EncFilter anyAb;
  anyAb.ABText = "1";
  // ERA: more innings than games (300 outs are 100 innings, not above 100 games).
  TeamRecord eraIn = Team("In", 1950, 0, 0);
  Pitching(eraIn).OutsPitched = 301;
  Pitching(eraIn).EarnedRuns = 40;
  TeamRecord eraOut = eraIn;
  Pitching(eraOut).OutsPitched = 300;
  TeamRecord eraZero = eraIn;
  Pitching(eraZero).EarnedRuns = 0;
  // The splits: versus left more at-bats than games, versus right twice its at-bats.
  TeamRecord lhp = Team("Lefty", 1950, 0, 0);
  Bat(lhp, 1).AtBats = 101;
  Bat(lhp, 1).BaseHits = 30;
  TeamRecord lhpShort = lhp;
  Bat(lhpShort, 1).AtBats = 100;
  TeamRecord rhp = Team("Righty", 1950, 51, 17);
  TeamRecord rhpShort = Team("Righty", 1950, 50, 17);
  // Home and road: 155 plate appearances; home line 60 AB 20 H, so road 95 AB 25 H.
  TeamRecord home = Team("Home", 1950, 155, 45);
  home.TeamHomeBattingLine.AtBats = 60;
  home.TeamHomeBattingLine.BaseHits = 20;
  TeamRecord homeShort = Team("Home", 1950, 154, 45);
  homeShort.TeamHomeBattingLine = home.TeamHomeBattingLine;
  // Pinch hitting: more than 9 at-bats.
  TeamRecord pinch = Team("Pinch", 1950, 10, 3);
  pinch.TeamPinchBattingLine.AtBats = 10;
  pinch.TeamPinchBattingLine.BaseHits = 4;
  TeamRecord pinchShort = pinch;
  pinchShort.TeamPinchBattingLine.AtBats = 9;
  // Saves: Save% above 9 chances; blown saves when the chances are at least the saves.
  TeamRecord saves = Team("Saves", 1950, 0, 0);
  Pitching(saves).Saves = 8;
  Pitching(saves).SaveOpportunities = 10;
  TeamRecord fewChances = saves;
  Pitching(fewChances).SaveOpportunities = 9;
  TeamRecord odd = saves;
  Pitching(odd).SaveOpportunities = 7;
  const Case cases[] = {
      {"average short of 3.1 PA a game", 0, "Average", avgShort, {}},
      {"average at 3.1 PA a game", 0, "Average", avgEnough, {".300 Enough 1950"}},
      {"an AB minimum drops the PA rule", 0, "Average", avgShort, {".324 Short 1950"}, anyAb},
      {"on-base at 3.1 PA a game", 0, "On Base%", avgEnough, {".300 Enough 1950"}},
      {"on-base short", 0, "On Base%", avgShort, {}},
      {"ERA above the games in innings", 1, "ERA", eraIn, {"3.59 In 1950"}},
      {"ERA at the games in innings", 1, "ERA", eraOut, {}},
      {"an ERA of 0 never enters", 1, "ERA", eraZero, {}},
      {"versus left above the games", 0, "Avg vs LHP", lhp, {".297 Lefty 1950"}},
      {"versus left at the games", 0, "Avg vs LHP", lhpShort, {}},
      {"versus right twice above the games", 0, "Avg vs RHP", rhp, {".333 Righty 1950"}},
      {"versus right twice at the games", 0, "Avg vs RHP", rhpShort, {}},
      {"OPS versus right carries its point", 0, "OPS vs RHP", rhp, {".667 Righty 1950"}},
      {"home at 1.55 PA a game", 0, "Home Avg", home, {".333 Home 1950"}},
      {"road from the whole less home", 0, "Road Avg", home, {".263 Home 1950"}},
      {"home short", 0, "Home Avg", homeShort, {}},
      {"road short", 0, "Road Avg", homeShort, {}},
      {"pinch above 9", 0, "Pinch Avg", pinch, {".400 Pinch 1950"}},
      {"pinch at 9", 0, "Pinch Avg", pinchShort, {}},
      {"save% above 9 chances", 1, "Save%", saves, {"80.0 Saves 1950"}},
      {"save% at 9 chances", 1, "Save%", fewChances, {}},
      {"blown saves", 1, "Blown Saves", saves, {"2 Saves 1950"}},
      {"more saves than chances blow none", 1, "Blown Saves", odd, {}},
      {"save opportunities", 1, "Save Opp", saves, {"10 Saves 1950"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(Book(c.filter, {c.team}), c.grid, c.category), c.rows) << c.what;
}

// The entry tests and the filters of the team-season list, as a table of filters
// over one set of seasons.
TEST(TeamRecords, EntryTestsAndFilters) {
  TeamRecord playoff = Team("Octo", 1950, 100, 90);
  playoff.EncyclopediaTeamMarker = kTeamPlayoffMark;
  TeamRecord unused = Team("Unused", 1950, 100, 80);
  unused.TeamInUse = 0;
  TeamRecord old = Team("Old", 1879, 100, 70);
  TeamRecord nameless = Team("  ", 1950, 100, 60);
  TeamRecord boston = Team("Boston", 1950, 100, 30, 0, 50, 50, "BOS");
  TeamRecord chicago = Team("Chicago", 1952, 100, 25, 0, 60, 40, "CHI");
  Pitching(chicago).Wins = 3;  // the wins box reads the pitchers' wins here
  Pitching(chicago).OutsPitched = 27;
  Pitching(chicago).EarnedRuns = 1;
  Against(chicago, 1).Strikeouts = 12;
  TeamRecord cleveland = Team("Cleveland", 1954, 100, 20, 0, 70, 30, "CLE");
  Pitching(cleveland).Wins = 9;
  Pitching(cleveland).OutsPitched = 27;
  Pitching(cleveland).EarnedRuns = 9;
  const std::vector<TeamRecord> teams = {playoff, unused, old, nameless, boston, chicago, cleveland};
  struct Case {
    const char* what;
    EncFilter f;
    Lines hits;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto set, Lines hits) {
    EncFilter f;
    set(f);
    cases.push_back({what, f, std::move(hits)});
  };
  add("no filter: playoffs, teams not in use, before 1880 and nameless never count", [](EncFilter&) {},
      {"30 Boston 1950", "25 Chicago 1952", "20 Cleveland 1954"});
  add("even when Playoffs was shown", [](EncFilter& f) { f.Zlist = 2; },
      {"30 Boston 1950", "25 Chicago 1952", "20 Cleveland 1954"});
  add("team name prefix", [](EncFilter& f) { f.FirstText = " ch"; }, {"25 Chicago 1952"});
  add("abbreviations", [](EncFilter& f) { f.AbbrevText = {"", "cle", "bos", "", "", ""}; },
      {"30 Boston 1950", "20 Cleveland 1954"});
  add("a year range, from a seasons-list text", [](EncFilter& f) {
    f.FirstYearText = "1951 (Teams-1)";
    f.LastYearText = "1953";
  }, {"25 Chicago 1952"});
  add("average in thousandths", [](EncFilter& f) { f.AvgText = "250"; }, {"30 Boston 1950", "25 Chicago 1952"});
  add("maximum ERA", [](EncFilter& f) { f.ERAText = "2"; }, {"25 Chicago 1952"});
  add("wins are the pitchers' wins", [](EncFilter& f) { f.WINText = "5"; }, {"20 Cleveland 1954"});
  add("strikeouts are the pitchers'", [](EncFilter& f) { f.KText = "12"; }, {"25 Chicago 1952"});
  add("hits minimum", [](EncFilter& f) { f.Htext = "25"; }, {"30 Boston 1950", "25 Chicago 1952"});
  for (const Case& c : cases) {
    const TeamRecordBook b = Book(c.f, teams);
    EXPECT_EQ(Rows(b, 0, "Hits"), c.hits) << c.what;
    EXPECT_EQ(b.filter.Zlist, 1) << c.what;
  }
  EncFilter avg;
  avg.AvgText = "250";
  EXPECT_EQ(Book(avg, teams).filter.AvgText, ".250");
}

// Categories marked none, and those no season reaches, are left out with their
// category row; the grids' heading rows and the gaps between categories.
TEST(TeamRecords, GridsShowOnlyCategoriesWithValues) {
  TeamRecord t = Team("Boston", 1950, 100, 30, 5);
  Pitching(t).OutsPitched = 27;
  const TeamRecordBook b = Book({}, {t}, 2);
  const TextGrid& bat = b.grids[0];
  EXPECT_EQ(bat.Cell(0, 1), "Team Batting");
  EXPECT_EQ(b.grids[1].Cell(0, 1), "Team Pitching");
  EXPECT_EQ(bat.Columns(), 5);
  EXPECT_TRUE(bat.ColumnHidden(4));
  // The first category follows the heading row directly; each later one after a gap.
  EXPECT_EQ(bat.Cell(1, 1), "Home Runs " + std::string(99, '-'));
  EXPECT_EQ(bat.Cell(2, 0), "5");
  EXPECT_EQ(bat.Cell(3, 0), "");
  EXPECT_EQ(bat.Cell(3, 1), "");
  EXPECT_EQ(bat.Cell(4, 1), "Hits " + std::string(99, '-'));
  for (const char* none : {"Games", "RISP Avg", "Bases Loaded Avg", "Doubles", "Walks"})
    EXPECT_TRUE(Rows(b, 0, none).empty()) << none;
  for (const char* none : {"Games", "Innings Pitched", "WHIP", "Opponent Avg", "ERA", "Wins", "Quality Starts"})
    EXPECT_TRUE(Rows(b, 1, none).empty()) << none;
  // An empty team-season file: only the heading rows.
  const TeamRecordBook empty = Book({}, {});
  EXPECT_EQ(empty.grids[0].Rows(), 1);
  EXPECT_EQ(empty.grids[1].Rows(), 1);
  EXPECT_EQ(TeamRecordReportLines(empty.grids),
            (Lines{RightIn("", 6) + " " + LeftIn("Team Batting", 23) + " " + std::string(41 - 31, ' ') + RightIn("", 6) +
                   " " + LeftIn("Team Pitching", 23) + " "}));
}

// Pitching values worked by hand: 4351 outs, 500 earned runs give 27 × 500 / 4351.
TEST(TeamRecords, PitchingValues) {
  TeamRecord t = Team("Boston", 1950, 0, 0);
  TeamPitchingTotals& p = Pitching(t);
  p.OutsPitched = 4351;
  p.EarnedRuns = 500;
  p.RunsAllowed = 560;
  p.CompleteGames = 40;
  p.Wins = 90;
  p.Losses = 64;
  p.Shutouts = 12;
  p.WildPitches = 30;
  p.Balks = 4;
  p.BattersFaced = 6000;
  p.Holds = 25;
  Against(t, 1).Strikeouts = 300;
  Against(t, 2).Strikeouts = 400;
  Against(t, 2).HomeRuns = 99;
  const TeamRecordBook b = Book({}, {t});
  const std::pair<const char*, const char*> values[] = {
      {"ERA", "3.10"},           {"Complete Games", "40"}, {"Wins", "90"},  {"Losses", "64"},
      {"Shutouts", "12"},        {"Strikeouts", "700"},    {"Home Runs", "99"}, {"Wild Pitches", "30"},
      {"Runs", "560"},           {"Earned Runs", "500"},   {"Batters Faced", "6000"}, {"Holds", "25"},
      {"Balks", "4"}};
  for (const auto& [category, value] : values)
    EXPECT_EQ(Rows(b, 1, category), (Lines{std::string(value) + " Boston 1950"})) << category;
  // ERA lowest first, the better season first.
  TeamRecord better = t;
  better.TeamSeasonYear = 1951;
  Pitching(better).EarnedRuns = 400;
  EXPECT_EQ(Rows(Book({}, {t, better}), 1, "ERA"), (Lines{"2.48 Boston 1951", "3.10 Boston 1950"}));
}

// The report: the batting grid from print column 1, the pitching grid from 42, each
// row as its value right-aligned in 6, the city in 23 and the year in 4; a line
// without a pitching row ends at column 40.
TEST(TeamRecords, ReportLinesAndViewPrint) {
  TeamRecord a = Team("Philadelphia-Athletics-Club", 1950, 5000, 1400, 150);
  Pitching(a).Wins = 95;
  TeamRecord b = Team("Boston", 1951, 4000, 1000, 120);
  const TeamRecordBook book = Book({}, {a, b}, 2);
  const std::vector<std::string> lines = TeamRecordReportLines(book.grids);
  const TextGrid& bat = book.grids[0];
  const TextGrid& pit = book.grids[1];
  ASSERT_EQ(static_cast<int>(lines.size()), std::max(bat.Rows(), pit.Rows()));
  auto cells = [](const TextGrid& g, int i) {
    return RightIn(g.Cell(i, 0), 6) + " " + LeftIn(g.Cell(i, 1), 23) + " " + g.Cell(i, 2).substr(0, 4);
  };
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    std::string want = cells(bat, i);
    if (i < pit.Rows()) want += std::string(41 - want.size(), ' ') + cells(pit, i);
    else want += std::string(39 - want.size(), ' ');
    EXPECT_EQ(lines[static_cast<std::size_t>(i)], want) << i;
  }
  // Row 2: the best average, its city cut to 23, beside the pitchers' best wins; row 3
  // has no pitching row beside it.
  EXPECT_EQ(lines[2], "  .280 Philadelphia-Athletics- 1950" + std::string(6, ' ') + "    95 Philadelphia-Athletics- 1950");
  EXPECT_EQ(lines[3], "  .250 Boston" + std::string(17, ' ') + " 1951" + std::string(4, ' '));
  test::TestProgram t;
  ViewPrintTeamRecords(t.p(), book.grids);
  EXPECT_EQ(ReadLines(t.p().LeagueFile("VPC.txt")), lines);
  EXPECT_EQ(t.p().reports->ReportKind, "DATA");
}

}  // namespace
}  // namespace bb
