/*
 * Checks the team-season display of the encyclopedia and the report printed from it, using
 * hand-built team records whose totals and rates can be worked out on paper. The display tests
 * pass records and a filter to SeasonDisplayTeam, then read the grid, the rewritten filter, the
 * record numbers and the label that come back. The report tests hand such a grid to
 * TeamStatsReportLines, so a change to the display's columns also moves the expected print. The
 * season builders fill the replay set, and some also plant odd figures in the real set so that
 * reading the wrong one shows at once.
 */
#include "history/encyclopedia/views/team_season_display.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "platform/grid/number_text.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "program/report_state.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::TeamSeasonRecord;

// Kind 2 is the replay set and kind 1 the real one, so the default reaches the lines the display
// should read. Split 1 is against left-handers and split 2 against right-handers; season figures
// are the sum of both.
TeamStatLine& Bat(TeamRecord& r, int split, int kind = 2) {
  return r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, kind))];
}
// The same indexing as Bat, but into the lines the opponents hit against this team, which supply
// the hits, walks and strikeouts of the pitching view.
TeamStatLine& Opp(TeamRecord& r, int split, int kind = 2) {
  return r.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, kind))];
}
// Twelve plain ints in a row: the compiler cannot catch two swapped figures, so keep to the
// parameter order. Each is narrowed to 16 bits and must stay at or below 32767.
void SetLine(TeamStatLine& l, int ab, int h, int d, int t, int hr, int bb, int k, int rbi, int ibb, int hbp, int sh, int sf) {
  l.AtBats = static_cast<std::int16_t>(ab);
  l.BaseHits = static_cast<std::int16_t>(h);
  l.Doubles = static_cast<std::int16_t>(d);
  l.Triples = static_cast<std::int16_t>(t);
  l.HomeRuns = static_cast<std::int16_t>(hr);
  l.BasesOnBalls = static_cast<std::int16_t>(bb);
  l.Strikeouts = static_cast<std::int16_t>(k);
  l.RunsBattedIn = static_cast<std::int16_t>(rbi);
  l.IntentionalWalks = static_cast<std::int16_t>(ibb);
  l.HitByPitch = static_cast<std::int16_t>(hbp);
  l.SacrificeHits = static_cast<std::int16_t>(sh);
  l.SacrificeFlies = static_cast<std::int16_t>(sf);
}

// Boston 1950: 5400 AB, 1500 H (.2777), 280 2B, 40 3B, 100 HR over both splits, with a
// real line that must never be read; 750 runs, 60 SB, 30 CS; 4158 outs, 600 ER.
TeamRecord Boston() {
  // 90 + 64 gives the 154 games of the G column, and 4158 outs are exactly 154 × 27, so the ERA is
  // 600 / 154 = 3.90.
  TeamRecord r = TeamSeasonRecord("Boston", "BOS", 1950, 90, 64);
  // The two splits differ in every figure, so a display that read only one of them would miss the
  // expected sums, such as 80 + 200 = 280 doubles.
  SetLine(Bat(r, 1), 1500, 400, 80, 10, 20, 150, 200, 180, 5, 10, 20, 15);
  SetLine(Bat(r, 2), 3900, 1100, 200, 30, 80, 450, 500, 520, 10, 20, 40, 35);
  SetLine(Bat(r, 2, 1), 9999, 9999, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
  // Index 1 of the totals arrays is the replay set, matching kind 2 of the lines; index 0 is the
  // real set, given a single run below as a second decoy.
  r.TeamRunTotals[1].RunsScored = 750;
  r.TeamRunTotals[1].StolenBases = 60;
  r.TeamRunTotals[1].CaughtStealing = 30;
  r.TeamRunTotals[0].RunsScored = 1;
  r.TeamPitchingTotals[1].OutsPitched = 4158;
  r.TeamPitchingTotals[1].EarnedRuns = 600;
  // The opponents' line sits wholly in split 2 here and wholly in split 1 for Brooklyn, so the
  // filter tests on walks need both splits added.
  SetLine(Opp(r, 2), 5500, 1400, 0, 0, 100, 500, 800, 0, 0, 0, 0, 0);
  r.RealWins = 2;  // the division place
  return r;
}
// Brooklyn 1950: 5300 AB, 1431 H (.270), 194 HR; 4158 outs, 500 ER.
TeamRecord Brooklyn() {
  TeamRecord r = TeamSeasonRecord("Brooklyn", "BRO", 1950, 89, 65);
  // 1431 / 5300 is exactly .270, below the .275 limit the filter cases use. Total bases are 1431 +
  // 250 + 2 × 50 + 3 × 194 = 2363.
  SetLine(Bat(r, 2), 5300, 1431, 250, 50, 194, 500, 600, 800, 0, 20, 30, 40);
  r.TeamRunTotals[1].RunsScored = 800;
  r.TeamRunTotals[1].StolenBases = 50;
  r.TeamRunTotals[1].CaughtStealing = 20;
  r.TeamPitchingTotals[1].OutsPitched = 4158;
  // 27 × 500 / 4158 is 3.247, just under the 3.25 maximum that one filter case sets, while
  // Boston's 3.90 is over it.
  r.TeamPitchingTotals[1].EarnedRuns = 500;
  SetLine(Opp(r, 1), 5400, 1350, 0, 0, 90, 450, 700, 0, 0, 0, 0, 0);
  return r;
}

// A pitching staff's replay season: games started, complete games, outs, earned runs,
// runs allowed, saves and the staff's decisions; the batting against comes after.
TeamRecord Staff(const std::string& city, const std::string& abbreviation, int wins, int losses,
                 const std::array<int, 6>& figures, int staffWins, int staffLosses) {
  // Two pairs of decisions are kept apart: `wins` and `losses` go to the standings through
  // TeamSeasonRecord, `staffWins` and `staffLosses` to the pitching totals. Only where they differ
  // can a test tell which pair a cell reads.
  TeamRecord r = TeamSeasonRecord(city, abbreviation, 1950, wins, losses);
  TeamPitchingTotals& t = r.TeamPitchingTotals[1];
  t.EncyclopediaCount = static_cast<std::int16_t>(figures[0]);  // games started
  t.CompleteGames = static_cast<std::int16_t>(figures[1]);
  t.OutsPitched = static_cast<std::int16_t>(figures[2]);
  t.EarnedRuns = static_cast<std::int16_t>(figures[3]);
  t.RunsAllowed = static_cast<std::int16_t>(figures[4]);
  t.Saves = static_cast<std::int16_t>(figures[5]);
  t.Wins = static_cast<std::int16_t>(staffWins);
  t.Losses = static_cast<std::int16_t>(staffLosses);
  return r;
}
// Akron: 4351 outs, 502 ER; 5500 AB, 1400 H, 100 HR, 500 BB, 800 K, 30 IB, 40 HP, 70 SH,
// 50 SF against, over both splits.
TeamRecord Akron() {
  // 4351 outs leave one out over 1450 innings, which tests the .1 form. 27 × 502 / 4351 is 3.115,
  // which rounds to 3.12 but cuts to 3.11, so the grid and the report's totals block can be told
  // apart.
  TeamRecord r = Staff("Akron", "AAA", 90, 64, {154, 60, 4351, 502, 560, 20}, 90, 64);
  SetLine(Opp(r, 1), 2000, 500, 0, 0, 40, 200, 300, 0, 10, 15, 30, 20);
  SetLine(Opp(r, 2), 3500, 900, 0, 0, 60, 300, 500, 0, 20, 25, 40, 30);
  return r;
}
// Bangor: 4350 outs; its staff's decisions (79-75) are not the standings' (80-74).
TeamRecord Bangor() {
  // 79 / 154 is .513 and 80 / 154 is .519, so the percentage cell shows which pair of decisions
  // was used. 4350 outs are exactly 1450 innings.
  TeamRecord r = Staff("Bangor", "BBB", 80, 74, {154, 50, 4350, 450, 500, 30}, 79, 75);
  SetLine(Opp(r, 2), 5400, 1300, 0, 0, 90, 450, 700, 0, 25, 30, 50, 40);
  return r;
}

// Fixture for the display and report tests. GoogleTest builds a new one for each test, so the
// program state in `t` and the name tables filled by SetUp do not carry over from one test to the
// next.
class TeamSeasons : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatCategoryNames(t.p());
    BuildReportCategoryNames(t.p());
  }
  // By default there is no earlier list and the first Refresh has been done, which is the ordinary
  // search. Only the Combo Search tests pass `current` or `refreshDone` themselves.
  TeamSeasonDisplay Show(const EncFilter& f, const std::vector<TeamRecord>& teams, const FoundList& current = {},
                         bool refreshDone = true) {
    return SeasonDisplayTeam(t.p(), f, current, refreshDone, teams);
  }
  // Report list 0 is batting, 1 pitching, 2 fielding and 6 the team view. Zlist 1 is the replay
  // list and 2 the playoff list; every other filter box stays at its default.
  static EncFilter View(int reportList, int zlist = 1) {
    EncFilter f;
    f.ReportList = reportList;
    f.Zlist = zlist;
    return f;
  }
  // Row 0 holds the headings, and the totals row is told by TOT in the abbreviation column, so the
  // result holds the listed seasons alone, in display order.
  static std::vector<std::string> Cities(const TeamSeasonDisplay& d) {
    std::vector<std::string> out;
    for (int row = 1; row < d.Grid.Rows(); ++row)
      if (d.Grid.Cell(row, 2) != "TOT") out.push_back(d.Grid.Cell(row, 1));
    return out;
  }
  // Starts at column 4 because the year, city, abbreviation and a hidden column come first.
  // Headings are stored padded on the left, so they are trimmed here; the padding itself is
  // checked separately in the view tests.
  static std::vector<std::string> Headings(const TextGrid& g) {
    std::vector<std::string> out;
    for (int c = 4; c < g.Columns(); ++c) out.push_back(Trim(g.Cell(0, c)));
    return out;
  }
  test::TestProgram t;
};

// The entry tests, the view's own test and each filter box, one case at a time, over
// one set of team seasons (listed by year, then abbreviation).
TEST_F(TeamSeasons, TheEntryTestsAndTheFilterBoxes) {
  // Chicago is the lone 1951 season that passes, with 80 homers and an ERA of 4.61, so it falls
  // out of the home run and ERA cases. Its 4100 outs are 1366.7 innings, short of the 1386 asked.
  TeamRecord chicago = TeamSeasonRecord("Chicago", "CHI", 1951, 62, 92);
  SetLine(Bat(chicago, 1), 5000, 1375, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0);  // .275 exactly
  chicago.TeamPitchingTotals[1].OutsPitched = 4100;
  chicago.TeamPitchingTotals[1].EarnedRuns = 700;
  // This record and the next each fail one entry test, a blank city and a season before 1880, so
  // neither may appear in any case below.
  TeamRecord noCity = TeamSeasonRecord("   ", "NON", 1950, 70, 70);
  TeamRecord early = TeamSeasonRecord("Hartford", "HAR", 1879, 40, 20);
  // The last argument marks a playoff record. It shares city, year and abbreviation with Boston's
  // regular season, so the playoff case yields one Boston and the replay cases must not yield two.
  TeamRecord playoff = TeamSeasonRecord("Boston", "BOS", 1950, 4, 2, true);
  SetLine(Bat(playoff, 2), 200, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // At-bats but a 0-0 record: a season without games is refused even by the team view, which does
  // not ask for at-bats.
  TeamRecord idle = TeamSeasonRecord("Detroit", "DET", 1950, 0, 0);
  SetLine(Bat(idle, 2), 5000, 1300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Games but no at-bats, so the batting view drops it while the team and fielding views list it.
  TeamRecord noBats = TeamSeasonRecord("Toledo", "TOL", 1952, 50, 50);
  // The order matters: a record number is the position in this list counted from 1, so Boston is 1
  // and Chicago 3 in the check at the end of the test.
  const std::vector<TeamRecord> teams = {Boston(), Brooklyn(), chicago, noCity, early, playoff, idle, noBats};
  using Names = std::vector<std::string>;
  // `set` changes a fresh batting view filter, so a case states only the box it is about, and
  // `cities` is the whole list expected in display order.
  struct Case {
    const char* what;
    std::function<void(EncFilter&)> set;
    Names cities;
  };
  // The seasons left by the default filter. The cases show how the boxes are read: team name and
  // abbreviations ignore case, blank abbreviation boxes are skipped, and a year box may carry text
  // after its number. Minimums include the limit itself: 1375 / 5000 passes 275, and 4158 / 3 =
  // 1386 innings passes 1386. For walks, the pitchers' 500 and 450 decide at 480; the batters' 600
  // and 500 would let both teams through.
  const Names three = {"Boston", "Brooklyn", "Chicago"};
  const Case cases[] = {
      {"no filter", [](EncFilter&) {}, three},
      {"team view lists a season without at-bats", [](EncFilter& f) { f.ReportList = 6; }, {"Boston", "Brooklyn", "Chicago", "Toledo"}},
      {"fielding view too", [](EncFilter& f) { f.ReportList = 2; }, {"Boston", "Brooklyn", "Chicago", "Toledo"}},
      {"playoff records only", [](EncFilter& f) { f.Zlist = 2; }, {"Boston"}},
      {"team name prefix", [](EncFilter& f) { f.FirstText = "bro"; }, {"Brooklyn"}},
      {"team name prefix of two", [](EncFilter& f) { f.FirstText = " B "; }, {"Boston", "Brooklyn"}},
      {"abbreviation", [](EncFilter& f) { f.AbbrevText[3] = "chi"; }, {"Chicago"}},
      {"abbreviations", [](EncFilter& f) { f.AbbrevText = {"BOS", "", "", "", "", "CHI"}; }, {"Boston", "Chicago"}},
      {"first year", [](EncFilter& f) { f.FirstYearText = "1951"; }, {"Chicago"}},
      {"last year", [](EncFilter& f) { f.LastYearText = "1950 (Teams-2)"; }, {"Boston", "Brooklyn"}},
      {"average in thousandths, .275 passes", [](EncFilter& f) { f.AvgText = "275"; }, {"Boston", "Chicago"}},
      {"average above", [](EncFilter& f) { f.AvgText = ".276"; }, {"Boston"}},
      {"home runs at the minimum", [](EncFilter& f) { f.HRText = "100"; }, {"Boston", "Brooklyn"}},
      {"home runs above", [](EncFilter& f) { f.HRText = "101"; }, {"Brooklyn"}},
      {"max ERA", [](EncFilter& f) { f.ERAText = "3.9"; }, {"Boston", "Brooklyn"}},
      {"max ERA below", [](EncFilter& f) { f.ERAText = "3.25"; }, {"Brooklyn"}},
      {"innings as outs / 3", [](EncFilter& f) { f.IPText = "1386"; }, {"Boston", "Brooklyn"}},
      {"walks are the pitchers'", [](EncFilter& f) { f.BBtext = "480"; }, {"Boston"}},
      {"wins", [](EncFilter& f) { f.WINText = "89"; }, {"Boston", "Brooklyn"}},
      {"runs", [](EncFilter& f) { f.Rtext = "751"; }, {"Brooklyn"}},
      {"games, fielding and position boxes take no part",
       [](EncFilter& f) {
         // Each of these would empty the list if it counted, as the listed teams have at most 154
         // games and no fielding figures.
         f.Gtext = "999";
         f.PositionList = 3;
         f.FldGText = "500";
       },
       three},
  };
  // The filter is built anew for each case, so boxes set by an earlier case cannot leak into the
  // next.
  for (const Case& c : cases) {
    EncFilter f = View(0);
    c.set(f);
    const TeamSeasonDisplay d = Show(f, teams);
    EXPECT_EQ(Cities(d), c.cities) << c.what;
  }
  // The rewritten average box, and the record numbers behind the rows.
  EncFilter f = View(0);
  // A whole number is taken as thousandths and written back as a decimal, so the caller sees .275
  // in the returned filter.
  f.AvgText = "275";
  const TeamSeasonDisplay d = Show(f, teams);
  EXPECT_EQ(d.filter.AvgText, ".275");
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{1, 3}));
  EXPECT_EQ(d.ResultRecords.kind, FoundKind::TeamSeasons);
}

// "Real" is the replay's list, a ratings entry the team view; nothing runs under
// Combo Search before the first Refresh; an empty file lists nothing.
TEST_F(TeamSeasons, TheListChoicesAndAnEmptyFile) {
  // Zlist 0 is the real list and report list 4 a ratings entry. The display supports neither for
  // team seasons, so it reports in the returned filter what it used instead: list 1 and view 6.
  EncFilter f = View(4, 0);
  const TeamSeasonDisplay d = Show(f, {Boston()});
  EXPECT_EQ(d.filter.Zlist, 1);
  EXPECT_EQ(d.filter.ReportList, 6);
  EXPECT_EQ(d.Grid.Cell(0, 1), "Team");
  EXPECT_EQ(Show(View(3), {}).filter.ReportList, 6);
  EXPECT_EQ(Show(View(2), {}).filter.ReportList, 2);
  // With Combo Search on and no Refresh yet, `ran` stays false although Boston would qualify.
  f.ComboSearch = true;
  EXPECT_FALSE(Show(f, {Boston()}, {}, false).ran);
  // An empty file still counts as a run: the grid keeps its heading row, and the label gives a
  // count of 0.
  const TeamSeasonDisplay none = Show(View(0), {});
  EXPECT_TRUE(none.ran);
  EXPECT_EQ(none.Grid.Rows(), 1);
  EXPECT_EQ(none.RecordsFoundLabel, " 0 Records Found ");
  EXPECT_FALSE(none.MultiRowResult);
}

// The batting view cell by cell, its headings and widths, and the totals row.
TEST_F(TeamSeasons, TheBattingViewAndItsTotals) {
  // Brooklyn is passed first to prove that the rows are sorted, while the record numbers checked
  // at the end keep the file order.
  const TeamSeasonDisplay d = Show(View(0), {Brooklyn(), Boston()});
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Columns(), 25);
  EXPECT_EQ(g.Cell(0, 1), "Batting");
  EXPECT_EQ(Headings(g), (std::vector<std::string>{"G", "PA", "AB", "H", "2B", "3B", "HR", "TB", "R", "RBI", "BB", "K",
                                                   "Hbp", "SH", "SF", "SB", "CS", "Avg", "OB", "Slg", "OPS"}));
  // Headings are padded to different lengths, and the report takes its column widths from them, so
  // a changed blank here would also shift the print.
  EXPECT_EQ(g.Cell(0, 4), "     G");
  EXPECT_EQ(g.Cell(0, 16), " Hbp");
  EXPECT_EQ(g.Cell(0, 21), "  Avg");
  // Width 0 hides column 3. Its cell still exists, so the figures start at column 4 in every view.
  EXPECT_EQ(g.columnWidths, (std::vector<int>{530, 1800, 530, 0, 580, 580, 580, 580, 580, 580, 580, 580, 580, 580, 580,
                                              580, 580, 580, 580, 580, 580, 550, 550, 550, 575}));
  EXPECT_FALSE(g.ColumnRightAligned(1));
  EXPECT_TRUE(g.ColumnRightAligned(0));
  // Worked for Boston: plate appearances are 5400 + 600 + 30 + 60 + 50 = 6140 and total bases 1500
  // + 280 + 2 × 40 + 3 × 100 = 2160. On-base is 2130 / 6080 = .350; sacrifice hits count in the
  // plate appearances but not in this divisor.
  EXPECT_TRUE(g.ColumnRightAligned(24));
  // Boston comes first (abbreviation order within 1950).
  const std::vector<std::string> boston = {"1950", "Boston", "BOS", "", "154", "6140", "5400", "1500", "280", "40", "100",
                                           "2160", "750", "700", "600", "700", "30", "60", "50", "60", "30", ".278",
                                           ".350", ".400", ".750"};
  EXPECT_EQ(g.cells[1], boston);
  EXPECT_EQ(g.Cell(2, 1), "Brooklyn");
  // Rates come from the summed counts, not from averaging the rows: 2931 / 10700 gives .274 and
  // 4523 / 10700 gives .423. The year and city stay blank, and TOT in column 2 is what marks the
  // row.
  const std::vector<std::string> tot = {"", "", "TOT", "", "308", "12030", "10700", "2931", "530", "90", "294",
                                        "4523", "1550", "1500", "1100", "1300", "50", "90", "90", "110", "50", ".274",
                                        ".342", ".423", ".765"};
  EXPECT_EQ(g.cells[3], tot);
  EXPECT_TRUE(d.MultiRowResult);
  EXPECT_EQ(d.RecordsFoundLabel, " 2 Records Found ");
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{1, 2}));  // in file order
}

// Two pitching staffs: 4351 outs show as 1450.1 and 4350 as 1450.0; the totals row
// sums the outs.
TEST_F(TeamSeasons, ThePitchingViewAndItsTotals) {
  const TeamRecord a = Akron(), b = Bangor();
  // Passed in reverse, so Akron leading the grid again shows the sort by abbreviation.
  const TeamSeasonDisplay d = Show(View(1), {b, a});
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(Headings(g), (std::vector<std::string>{"G", "GS", "CG", "IP", "H", "R", "ER", "HR", "SH", "SF", "HP", "BB", "K",
                                                   "IB", "W", "L", "Pct", "Sv", "WHIP", "Avg", "ERA"}));
  EXPECT_EQ(g.Cell(0, 7), "     IP");
  // The column is hidden by its width alone; its cell keeps the value, and the report prints it.
  EXPECT_EQ(g.columnWidths[5], 0);  // GS is not shown
  EXPECT_EQ(g.columnWidths[7], 650);
  EXPECT_EQ(g.columnWidths[20], 575);
  EXPECT_EQ(g.columnWidths[22], 625);
  EXPECT_EQ(g.columnWidths[4], 560);
  // The WHIP is (1400 + 500) × 3 / 4351 = 1.310, and the average against is 1400 / 5500 = .255.
  const std::vector<std::string> akron = {"1950", "Akron", "AAA", "", "154", "154", "60", "1450.1", "1400", "560", "502",
                                          "100", "70", "50", "40", "500", "800", "30", "90", "64", ".584", "20", "1.310",
                                          ".255", "3.12"};
  EXPECT_EQ(g.cells[1], akron);
  EXPECT_EQ(g.Cell(2, 7), "1450.0");
  EXPECT_EQ(g.Cell(2, 20), ".513");  // 79 / 154
  // The outs are summed before they become innings: 4351 + 4350 = 8701 gives 2900.1. The decisions
  // are those of the standings, 90 + 80 and 64 + 74, so the percentage is 170 / 308 = .552,
  // although Bangor's own row takes its percentage from the staff.
  const std::vector<std::string> tot = {"", "", "TOT", "", "308", "308", "110", "2900.1", "2700", "1060", "952",
                                        "190", "120", "90", "70", "950", "1500", "55", "170", "138", ".552", "50",
                                        "1.258", ".248", "2.95"};
  EXPECT_EQ(g.cells[3], tot);
  // Outs that make whole innings show without a point.
  const TeamSeasonDisplay whole = Show(View(1), {b, b});
  EXPECT_EQ(whole.Grid.Cell(3, 7), "2900");
}

// The fielding and the team views; playoff records hide the place and get no totals.
TEST_F(TeamSeasons, TheFieldingAndTeamViews) {
  // Starts from Boston for its 154 games and batting. The fielding sums to 4100 + 1800 + 120 =
  // 6020 chances, of which 5900 were handled, giving .980. Outfield assists have their own column
  // and are not added to the chances.
  TeamRecord r = Boston();
  TeamFieldingTotals& ft = r.TeamFieldingTotals[1];
  ft.Putouts = 4100;
  ft.Assists = 1800;
  ft.Errors = 120;
  ft.DoublePlays = 150;
  ft.GreatPlays = 12;
  r.OutfieldAssists[1] = 40;
  r.TeamTriplePlays[1] = 1;
  r.TeamPassedBalls[1] = 10;
  // 90 steals in 90 + 60 tries make SB% 60.0: it is the runners' success rate, not the share
  // thrown out.
  r.StolenBasesAllowed[1] = 90;
  r.RunnersCaughtStealing[1] = 60;
  r.TeamFieldingTotals[0].Putouts = 1;  // the real set is never read
  // A single game with no other figures, so the rates without a divisor must come out as zero.
  const TeamRecord bare = TeamSeasonRecord("Camden", "CAM", 1951, 1, 0);
  const TeamSeasonDisplay fd = Show(View(2), {r, bare});
  ASSERT_EQ(fd.Grid.Rows(), 3);  // no totals row for fielding
  EXPECT_EQ(fd.Grid.Columns(), 18);
  EXPECT_EQ(Headings(fd.Grid), (std::vector<std::string>{"G", "PO", "A", "OfA", "E", "TC", "DP", "TP", "Great", "PB", "SB",
                                                         "CS", "SB%", "%"}));
  const std::vector<std::string> fielding = {"1950", "Boston", "BOS", "", "154", "4100", "1800", "40", "120",
                                             "6020", "150",  "1",      "12",  "10", "90",  "60",   "60.0", ".980"};
  EXPECT_EQ(fd.Grid.cells[1], fielding);
  EXPECT_EQ(TextValue(fd.Grid.Cell(2, 16)), 0.0);  // no steals tried
  EXPECT_EQ(fd.Grid.Cell(2, 17), ".000");          // no chances
  const TeamSeasonDisplay td = Show(View(6), {r, bare});
  ASSERT_EQ(td.Grid.Rows(), 3);
  EXPECT_EQ(Headings(td.Grid), (std::vector<std::string>{"W", "L", "Pct", "Place", "Avg", "OB", "Slug", "OPS", "HR", "SB",
                                                         "Runs", "ERA"}));
  EXPECT_EQ(td.Grid.columnWidths[7], 630);
  // 750 runs in 154 games show as 4.87 a game, and the place comes from the record's RealWins. The
  // ERA keeps a leading blank here, unlike in the pitching view.
  const std::vector<std::string> team = {"1950", "Boston", "BOS", "", "90", "64", ".584", "2", ".278", ".350",
                                         ".400", ".750", "100", "60", "4.87", " 3.90"};
  EXPECT_EQ(td.Grid.cells[1], team);
  EXPECT_EQ(td.Grid.Cell(2, 14), "0.00");
  TeamRecord po = r;
  // Only the marker changes, so differences from the regular season come from the playoff list
  // itself.
  po.EncyclopediaTeamMarker = kTeamPlayoffMark;
  const TeamSeasonDisplay playoffs = Show(View(6, 2), {po, po});
  EXPECT_EQ(playoffs.Grid.columnWidths[7], 0);
  EXPECT_EQ(Show(View(0, 2), {po, po}).Grid.Rows(), 3);  // batting, no totals row
}

// The totals row for 2..48 rows only; more than one row is a multi-row list either
// way. The rows are ordered by season, then by abbreviation, the totals row last.
TEST_F(TeamSeasons, TheTotalsRowBoundsAndTheOrder) {
  // Both edges of the range are taken from each side. For one row the last row is Boston itself,
  // so the TOT test is rightly false.
  for (int n : {1, 2, 48, 49}) {
    std::vector<TeamRecord> teams;
    for (int k = 0; k < n; ++k) teams.push_back(Boston());
    const TeamSeasonDisplay d = Show(View(0), teams);
    const bool totals = d.Grid.Cell(d.Grid.Rows() - 1, 2) == "TOT";
    EXPECT_EQ(totals, n >= 2 && n <= 48) << n;
    EXPECT_EQ(d.MultiRowResult, n >= 2) << n;
    EXPECT_EQ(d.Grid.Rows(), 1 + n + (totals ? 1 : 0)) << n;
  }
  std::vector<TeamRecord> teams;
  // The file order agrees with neither key, and the two 1950 seasons need the abbreviation to
  // settle their order. The final entry begins with a blank because the totals row has no year.
  for (const auto& [year, abbreviation] : std::vector<std::pair<int, std::string>>{{1952, "AAA"}, {1950, "ZZZ"}, {1950, "MMM"}, {1951, "BBB"}}) {
    TeamRecord r = Boston();
    r.TeamSeasonYear = static_cast<std::int16_t>(year);
    r.TeamAbbreviation = abbreviation;
    teams.push_back(r);
  }
  const TeamSeasonDisplay d = Show(View(1), teams);
  std::vector<std::string> order;
  for (int row = 1; row < d.Grid.Rows(); ++row) order.push_back(d.Grid.Cell(row, 0) + " " + d.Grid.Cell(row, 2));
  EXPECT_EQ(order, (std::vector<std::string>{"1950 MMM", "1950 ZZZ", "1951 BBB", "1952 AAA", " TOT"}));
}

// Combo Search keeps the records of the list shown before, whatever the new filter and
// the entry tests say.
TEST_F(TeamSeasons, ComboSearchKeepsThePreviousRows) {
  const TeamRecord idle = TeamSeasonRecord("Detroit", "DET", 1950, 0, 0);
  const std::vector<TeamRecord> teams = {Boston(), Brooklyn(), idle};
  FoundList shown;
  shown.kind = FoundKind::TeamSeasons;
  // Record 3 is Detroit, whose 0-0 record would fail the entry tests and whose name does not match
  // the Bro prefix, so it can appear only by being kept from the earlier list.
  shown.ResultRecords = {3};
  EncFilter f = View(6);
  f.ComboSearch = true;
  f.FirstText = "Bro";
  const TeamSeasonDisplay d = Show(f, teams, shown);
  // The kept record and the new match are merged and sorted together, BRO before DET, rather than
  // one being added after the other.
  EXPECT_EQ(Cities(d), (std::vector<std::string>{"Brooklyn", "Detroit"}));
  EXPECT_EQ(d.PreviousResultRecords, (std::vector<std::int64_t>{3}));
  EXPECT_EQ(d.Grid.Cell(2, 14), "0.00");  // no games: runs a game are 0
  // Without Combo Search the same earlier list is ignored, and the result reports no previous
  // records.
  f.ComboSearch = false;
  EXPECT_EQ(Cities(Show(f, teams, shown)), (std::vector<std::string>{"Brooklyn"}));
  EXPECT_TRUE(Show(f, teams, shown).PreviousResultRecords.empty());
}

// The list stops at 10,000 rows and asks for a narrower search.
TEST_F(TeamSeasons, TheRowLimit) {
  // One season over the limit, so the list must stop one short of its input. The grid then has the
  // limit plus its heading row, with no totals row.
  const std::vector<TeamRecord> many(static_cast<std::size_t>(kTeamDisplayRowLimit) + 1, Boston());
  const TeamSeasonDisplay d = Show(View(6), many);
  EXPECT_EQ(d.ResultRecords.ResultCount(), kTeamDisplayRowLimit);
  EXPECT_EQ(d.Grid.Rows(), kTeamDisplayRowLimit + 1);
  EXPECT_TRUE(d.ResultLimitReached);
  EXPECT_EQ(d.RecordsFoundLabel, " Display Is Limited To 10,000 Records. Please Refine Your Search. ");
  // One below the limit gives the ordinary label, whose count has no thousands separator.
  const std::vector<TeamRecord> fewer(static_cast<std::size_t>(kTeamDisplayRowLimit) - 1, Boston());
  const TeamSeasonDisplay e = Show(View(6), fewer);
  EXPECT_FALSE(e.ResultLimitReached);
  EXPECT_EQ(e.RecordsFoundLabel, " 9999 Records Found ");
}

// ---- The report.

// `text` put at character position `at` (from 1) of `line`, blanks before it.
std::string& At(std::string& line, int at, const std::string& text) {
  // The resize pads a short line but also cuts a long one, so pieces must be added from left to
  // right; a position inside text already placed would silently drop its end.
  line.resize(static_cast<std::size_t>(at - 1), ' ');
  line += text;
  return line;
}
// Texts right-aligned in their widths, one after another.
std::string Right(const std::vector<std::pair<std::string, int>>& cells) {
  // The widths are added without gaps, so a text that fills its width touches its neighbour, as
  // 5400 and 1500 do in the batting row.
  std::string out;
  for (const auto& [text, width] : cells) out += RightIn(text, static_cast<std::size_t>(width));
  return out;
}

// Adds nothing of its own; the separate name groups the report tests while reusing the fixture's
// set-up and helpers.
class TeamStatsReport : public TeamSeasons {};

// One batting row: the year in 4, the city in 16, the abbreviation in 5, the figures
// right-aligned in the widths their headings give, then the totals block with its
// rates cut (.2777 prints as .277).
TEST_F(TeamStatsReport, OneBattingRowEndsWithTheTotalsBlock) {
  const TeamSeasonDisplay d = Show(View(0), {Boston()});
  // The inputs are the report list, the season list entry and the multi-row flag. A single batting
  // or pitching row gets the totals block, so there are five lines: headings, row, a blank and the
  // two lines of the block.
  const std::vector<std::string> lines = TeamStatsReportLines(d.Grid, {0, 0, d.MultiRowResult});
  ASSERT_EQ(lines.size(), 5u);
  const std::string headings = "    " + LeftIn("Batting", 16) + "     " +
                               Right({{"G", 4}, {"PA", 4}, {"AB", 4}, {"H", 4}, {"2B", 3}, {"3B", 3}, {"HR", 3},
                                      {"TB", 4}, {"R", 4}, {"RBI", 4}, {"BB", 4}, {"K", 4}, {"Hbp", 4}, {"SH", 3},
                                      {"SF", 3}, {"SB", 3}, {"CS", 3}, {"Avg", 6}, {"OB", 6}, {"Slg", 6}, {"OPS", 6}});
  EXPECT_EQ(lines[0], headings);
  const std::string row = "1950" + LeftIn("Boston", 16) + "  BOS" +
                          Right({{"154", 4}, {"6140", 4}, {"5400", 4}, {"1500", 4}, {"280", 3}, {"40", 3}, {"100", 3},
                                 {"2160", 4}, {"750", 4}, {"700", 4}, {"600", 4}, {"700", 4}, {"30", 4}, {"60", 3},
                                 {"50", 3}, {"60", 3}, {"30", 3}, {".278", 6}, {".350", 6}, {".400", 6}, {".750", 6}});
  EXPECT_EQ(lines[1], row);
  EXPECT_EQ(lines[2], "");
  // The block puts neighbouring columns on alternate lines, G on the first and PA on the second,
  // and so on, which leaves room for wider figures. The rates are worked out again from the counts
  // and cut, while the row above keeps the grid's rounded .278.
  std::string one, two;
  At(one, 30, RightIn("154", 9));
  At(one, 40, RightIn("5400", 7));
  At(one, 47, RightIn("280", 6));
  At(one, 53, RightIn("100", 7));
  At(one, 61, RightIn("750", 7));
  At(one, 69, RightIn("600", 7));
  At(one, 77, RightIn("30", 6));
  At(one, 83, RightIn("50", 6));
  At(one, 93, ".277 ");
  At(one, 105, ".400 ");
  At(two, 34, RightIn("6140", 9));
  At(two, 43, RightIn("1500", 7));
  At(two, 50, RightIn("40", 6));
  At(two, 57, RightIn("2160", 7));
  At(two, 65, RightIn("700", 7));
  At(two, 73, RightIn("700", 7));
  At(two, 80, RightIn("60", 6));
  At(two, 86, RightIn("60", 6));
  At(two, 99, ".350 ");
  At(two, 111, ".750 ");
  EXPECT_EQ(lines[3], one);
  EXPECT_EQ(lines[4], two);
}

// One pitching row: the hidden GS column is printed; the block's percentage and ERA
// are cut (27 × 502 / 4351 = 3.115 prints as 3.11), the ERA on a line of its own.
TEST_F(TeamStatsReport, OnePitchingRowEndsWithTheTotalsBlock) {
  const TeamSeasonDisplay d = Show(View(1), {Akron()});
  // Seven lines: headings, the row, a blank, three block lines with the ERA between the two lines
  // of counts, and a closing blank.
  const std::vector<std::string> lines = TeamStatsReportLines(d.Grid, {1, 0, d.MultiRowResult});
  ASSERT_EQ(lines.size(), 7u);
  const std::string headings = "    " + LeftIn("Pitching", 16) + "     " +
                               Right({{"G", 4}, {"GS", 4}, {"CG", 3}, {"IP", 6}, {"H", 4}, {"R", 4}, {"ER", 4}, {"HR", 3},
                                      {"SH", 3}, {"SF", 3}, {"HP", 4}, {"BB", 4}, {"K", 4}, {"IB", 4}, {"W", 4}, {"L", 4},
                                      {"Pct", 6}, {"Sv", 3}, {"WHIP", 6}, {"Avg", 6}, {"ERA", 6}});
  EXPECT_EQ(lines[0], headings);
  EXPECT_EQ(lines[1], "1950" + LeftIn("Akron", 16) + "  AAA" +
                          Right({{"154", 4}, {"154", 4}, {"60", 3}, {"1450.1", 6}, {"1400", 4}, {"560", 4}, {"502", 4},
                                 {"100", 3}, {"70", 3}, {"50", 3}, {"40", 4}, {"500", 4}, {"800", 4}, {"30", 4}, {"90", 4},
                                 {"64", 4}, {".584", 6}, {"20", 3}, {"1.310", 6}, {".255", 6}, {"3.12", 6}}));
  EXPECT_EQ(lines[2], "");
  std::string one, era, three;
  At(one, 30, RightIn("154", 9));
  At(one, 39, RightIn("60", 7));
  At(one, 48, RightIn("1400", 8));
  At(one, 56, RightIn("502", 8));
  At(one, 64, RightIn("70", 6));
  At(one, 71, RightIn("40", 6));
  At(one, 78, RightIn("800", 7));
  At(one, 86, RightIn("90", 7));
  At(one, 96, RightIn(".584 ", 7));
  // Position 105 on its own line; the row above shows the same ERA rounded to 3.12.
  At(era, 105, RightIn("3.11", 7));
  At(three, 34, RightIn("154", 9));
  // GS fills 34..42, so the innings follow it at 43 (nothing printed is overwritten).
  At(three, 43, RightIn("1450.1", 9));
  At(three, 52, RightIn("560", 8));
  At(three, 60, RightIn("100", 7));
  At(three, 67, RightIn("50", 6));
  At(three, 74, RightIn("500", 7));
  At(three, 82, RightIn("30", 7));
  At(three, 90, RightIn("64", 7));
  At(three, 99, RightIn("20", 7));
  EXPECT_EQ(lines[3], one);
  EXPECT_EQ(lines[4], era);
  EXPECT_EQ(lines[5], three);
  EXPECT_EQ(lines[6], "");
}

// Several rows: a blank after every column, the totals row printed, no block, two
// empty lines; the second entry of the season list adds a blank and widens AB.
TEST_F(TeamStatsReport, SeveralRowsAndTheSecondListEntry) {
  const TeamSeasonDisplay d = Show(View(0), {Boston(), Brooklyn()});
  // The multi-row flag alone brings the blank after every column and leaves out the block; the TOT
  // row is simply the grid's last row printed like the others.
  const std::vector<std::string> lines = TeamStatsReportLines(d.Grid, {0, 0, true});
  ASSERT_EQ(lines.size(), 6u);  // headings, two rows, TOT, two empty lines
  auto startsWith = [](const std::string& line, const std::string& want) { return line.substr(0, want.size()) == want; };
  // The hidden column 3 prints nothing but its blank.
  EXPECT_TRUE(startsWith(lines[1], "1950 " + LeftIn("Boston", 16) + " " + "  BOS" + " " + " " + " 154" + " ")) << lines[1];
  EXPECT_TRUE(startsWith(lines[3], "    " + std::string(" ") + std::string(16, ' ') + " " + "  TOT" + " ")) << lines[3];
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");
  // Same grid with the list entry set to 1: two blanks follow each column instead of one, and AB
  // takes 5 characters instead of 4.
  const std::vector<std::string> second = TeamStatsReportLines(d.Grid, {0, 1, true});
  EXPECT_TRUE(startsWith(second[0], "    " + std::string("  ") + LeftIn("Batting", 16) + "  " + "     " + "  " + "  " +
                                        "   G" + "  " + "  PA" + "  " + "   AB" + "  "))
      << second[0];
}

// The fielding view's name column is 4 characters wide, so the cities are cut.
TEST_F(TeamStatsReport, TheFieldingReportCutsTheCities) {
  const TeamSeasonDisplay d = Show(View(2), {Boston()});
  // The heading is cut to the same 4 characters as the city, so Fielding prints as Fiel and Boston
  // as Bost, directly after the year.
  const std::vector<std::string> lines = TeamStatsReportLines(d.Grid, {2, 0, false});
  ASSERT_EQ(lines.size(), 3u);  // headings, the row, an empty line: no block
  EXPECT_EQ(lines[0].substr(0, 13), "    Fiel     ");
  EXPECT_EQ(lines[1].substr(0, 13), "1950Bost  BOS");
}

// The lines written to the league's print file must equal those TeamStatsReportLines returns for
// the same grid and inputs, so the layout tests above hold for the file too. The report kind must
// also be set in the program's report state.
TEST_F(TeamStatsReport, ViewPrintWritesTheReportFile) {
  const TeamSeasonDisplay d = Show(View(6), {Boston(), Brooklyn()});
  const TeamStatsReportInputs in{6, 0, d.MultiRowResult};
  ViewPrintTeamStats(t.p(), d.Grid, in);
  EXPECT_EQ(ReadLines(t.p().LeagueFile("VPC.txt")), TeamStatsReportLines(d.Grid, in));
  EXPECT_EQ(t.p().reports->ReportKind, "DATA");
}

}  // namespace
}  // namespace bb
