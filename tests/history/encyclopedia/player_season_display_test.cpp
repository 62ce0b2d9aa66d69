#include "history/encyclopedia/views/player_season_display.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;
using test::SeasonSpec;

StatLine& Bat(PlayerRecord& r, int split, int kind = kReplayKind) { return BlockLine(r.SplitBattingLines, split, kind); }
StatLine& Pit(PlayerRecord& r, int split, int kind = kReplayKind) { return BlockLine(r.SplitPitchingLines, split, kind); }
FieldingLine& Field(PlayerRecord& r, int position, int kind = kReplayKind) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
}

// A pitcher's replay season: `outs` outs, `er` earned runs, hits and at-bats against.
PlayerRecord Pitcher(const std::string& last, int outs, int er, int year = 1950) {
  PlayerRecord r = SeasonRecord({"Ed", last, year, 28, 1, 0, outs});
  PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
  t.EarnedRuns = static_cast<std::int16_t>(er);
  t.Losses = 2;
  Pit(r, 2).AtBats = static_cast<std::int16_t>(outs);
  Pit(r, 2).BaseHits = static_cast<std::int16_t>(outs / 4);
  Pit(r, 1).BasesOnBalls = 3;
  return r;
}

class PlayerSeasons : public ::testing::Test {
 protected:
  // The category names and built-in layouts the headings come from, as the program's
  // start makes them.
  void SetUp() override {
    BuildStatCategoryNames(t.p());
    BuildReportCategoryNames(t.p());
  }
  PlayerSeasonDisplay Show(const EncFilter& f, const std::vector<PlayerRecord>& seasons, const FoundList& current = {},
                           bool refreshDone = true) {
    return SeasonDisplayPlayer(t.p(), f, current, refreshDone, seasons);
  }
  static std::vector<std::string> Names(const PlayerSeasonDisplay& d) {
    std::vector<std::string> out;
    for (int row = 1; row < d.Grid.Rows(); ++row)
      if (d.Grid.Cell(row, 2) != "TOT") out.push_back(d.Grid.Cell(row, 0));
    return out;
  }
  test::TestProgram t;
};

// The record test, one filter at a time, over one set of seasons (sorted by year,
// file order within a year).
TEST_F(PlayerSeasons, TheRecordTestFilterByFilter) {
  std::vector<PlayerRecord> s;
  s.push_back(SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 600, 0, false, "DET"}));
  s.push_back(SeasonRecord({"Tris", "Speaker", 1912, 24, 2, 580, 0, false, "BOS"}));
  s.push_back(SeasonRecord({"Ty", "Cobbler", 1913, 26, 3, 90, 0, false, "PHA"}));
  s.push_back(SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 40, 0, true, "DET"}));  // his playoff record
  s.push_back(SeasonRecord({"", "  ", 1911, 24, 1, 500}));                      // no last name
  s.push_back(SeasonRecord({"Al", "Free", 1911, 24, 99, 500}));                 // team 99
  s.push_back(SeasonRecord({"Al", "Nobody", 1911, 24, 0, 500}));                // team 0
  s.push_back(SeasonRecord({"Al", "Idle", 1911, 24, 1, 0}));                    // no at-bats
  Bat(s[0], 1).HomeRuns = 8;
  Field(s[1], 8).GamesAtPosition = 140;
  Field(s[1], 8).FieldingErrors = 6;
  Field(s[2], 8).GamesAtPosition = 20;
  struct Case {
    const char* what;
    void (*set)(EncFilter&);
    std::vector<std::string> names;
  } cases[] = {
      {"no filter", [](EncFilter&) {}, {"Cobb,Ty", "Speaker,Tris", "Cobbler,Ty"}},
      {"last-name prefix, any case, trimmed", [](EncFilter& f) { f.LastText = " coBB "; }, {"Cobb,Ty", "Cobbler,Ty"}},
      {"first-name prefix", [](EncFilter& f) { f.FirstText = "tr"; }, {"Speaker,Tris"}},
      {"abbreviations", [](EncFilter& f) { f.AbbrevText = {"", "bos", "", " PHA", "", ""}; }, {"Speaker,Tris", "Cobbler,Ty"}},
      {"years", [](EncFilter& f) { f.FirstYearText = "1912"; f.LastYearText = "1912"; }, {"Speaker,Tris"}},
      {"a year box with the seasons-list text", [](EncFilter& f) { f.FirstYearText = f.LastYearText = "1913 (Players-1)"; },
       {"Cobbler,Ty"}},
      {"playoffs", [](EncFilter& f) { f.Zlist = 2; }, {"Cobb,Ty"}},
      {"position", [](EncFilter& f) { f.PositionList = 8; }, {"Speaker,Tris", "Cobbler,Ty"}},
      {"position games", [](EncFilter& f) { f.PositionList = 8; f.FldGText = "21"; }, {"Speaker,Tris"}},
      {"position errors", [](EncFilter& f) { f.PositionList = 8; f.FldEText = "7"; }, {}},
      {"average .300 typed as 300", [](EncFilter& f) { f.AvgText = "300"; }, {}},
      {"average .240", [](EncFilter& f) { f.AvgText = ".24"; }, {"Cobb,Ty", "Speaker,Tris", "Cobbler,Ty"}},
      {"average .250", [](EncFilter& f) { f.AvgText = ".25"; }, {"Cobb,Ty"}},
      {"minimum at-bats", [](EncFilter& f) { f.ABText = "100"; }, {"Cobb,Ty", "Speaker,Tris"}},
      {"minimum home runs", [](EncFilter& f) { f.HRText = "8"; }, {"Cobb,Ty"}},
      {"a minimum of 0 takes no part", [](EncFilter& f) { f.HRText = "0"; }, {"Cobb,Ty", "Speaker,Tris", "Cobbler,Ty"}},
  };
  for (const Case& c : cases) {
    EncFilter f;
    c.set(f);
    const PlayerSeasonDisplay d = Show(f, s);
    EXPECT_EQ(Names(d), c.names) << c.what;
  }
  // The rewritten boxes come back.
  EncFilter f;
  f.AvgText = "300";
  f.PositionList = 2;
  f.FldGText = "0";
  const PlayerSeasonDisplay d = Show(f, s);
  EXPECT_EQ(d.filter.AvgText, ".300");
  EXPECT_EQ(d.filter.FldGText, "1");
}

TEST_F(PlayerSeasons, TheBattingRowTheTotalsAndTheLabel) {
  PlayerRecord a = SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 600, 0, false, "DET"});
  a.Bats = 'L';
  Bat(a, 2).Doubles = 40;
  Bat(a, 2).Triples = 20;
  Bat(a, 1).HomeRuns = 8;
  Bat(a, 2).BasesOnBalls = 44;
  Bat(a, 1).HitByPitch = 4;
  Bat(a, 2).SacrificeHits = 10;
  Bat(a, 2).SacrificeFlies = 2;
  a.BattingExtrasByKind[kReplayKind - 1].StolenBases = 83;
  Field(a, 8, kRealKind).GamesAtPosition = 140;
  PlayerRecord b = SeasonRecord({"Al", "Bench", 1910, 30, 2, 120, 0, false, "BOS"});
  b.Bats = 'S';
  EncFilter f;
  const PlayerSeasonDisplay d = Show(f, {a, b});
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 4);  // heading, two seasons, TOT
  EXPECT_EQ(g.Columns(), 25);
  EXPECT_EQ(g.Cell(0, 0), "Batting");
  EXPECT_EQ(g.fixedForeColor, 0xFFFFFFu);
  EXPECT_EQ(g.fixedBackColor, 0u);
  EXPECT_EQ(g.Cell(0, 4), "     G");
  EXPECT_EQ(g.Cell(0, 5), "    PA");
  EXPECT_EQ(g.Cell(0, 8), "   2B");
  EXPECT_EQ(g.Cell(0, 16), "Hb");
  EXPECT_EQ(g.Cell(0, 24), " OPS");
  // Sorted by year: 1910 first.
  EXPECT_EQ(g.Cell(1, 0), "Bench,Al#");
  EXPECT_EQ(g.Cell(1, 3), "  DH");
  EXPECT_EQ(g.Cell(2, 0), "Cobb,Ty*");
  EXPECT_EQ(g.Cell(2, 1), "DET");
  EXPECT_EQ(g.Cell(2, 2), "1911");
  EXPECT_EQ(g.Cell(2, 3), "  CF");
  // G, PA, AB, H, 2B, 3B, HR, TB, R, RBI, BB, K, HB, SH, SF, SB, CS.
  const std::vector<std::string> counts = {"151", "660", "600", "150", "40", "20", "8", "254", "0",
                                           "0",   "44",  "0",   "4",   "10", "2",  "83", "0"};
  for (int c = 4; c <= 20; ++c) EXPECT_EQ(g.Cell(2, c), counts[static_cast<std::size_t>(c - 4)]) << c;
  EXPECT_EQ(g.Cell(2, 21), ".250");
  EXPECT_EQ(g.Cell(2, 22), FormatNumber((150.0 + 44 + 4) / (600 + 44 + 4 + 2), "#.000"));
  EXPECT_EQ(g.Cell(2, 23), FormatNumber(254.0 / 600, "#.000"));
  // The totals row: sums, and the rates of the sums.
  EXPECT_EQ(g.Cell(3, 2), "TOT");
  EXPECT_EQ(g.Cell(3, 6), "720");
  EXPECT_EQ(g.Cell(3, 7), "180");
  EXPECT_EQ(g.Cell(3, 21), ".250");
  EXPECT_EQ(g.Cell(3, 23), FormatNumber((180.0 + 40 + 40 + 24) / 720, "#.000"));
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{1, 2}));  // in the order added
  EXPECT_EQ(d.ResultRecords.kind, FoundKind::PlayerSeasons);
  EXPECT_TRUE(d.MultiRowResult);
  EXPECT_EQ(d.RecordsFoundLabel, " 2 Records Found. ");
  EXPECT_FALSE(d.labelRed);
}

// The totals row comes with 2 to 48 data rows; the pitching innings add up as outs.
TEST_F(PlayerSeasons, TotalsRowBoundsAndPitchingInnings) {
  for (const auto& [rows, total] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {48, true}, {49, false}}) {
    std::vector<PlayerRecord> s(static_cast<std::size_t>(rows), SeasonRecord({"Al", "Same", 1950, 27, 1, 100}));
    const PlayerSeasonDisplay d = Show(EncFilter{}, s);
    EXPECT_EQ(d.Grid.Cell(d.Grid.Rows() - 1, 2) == "TOT", total) << rows;
    EXPECT_EQ(d.MultiRowResult, rows > 1) << rows;
  }
  EncFilter f;
  f.ReportList = 1;
  for (const auto& [outs, innings] : std::vector<std::pair<int, std::string>>{{5, "3.1"}, {9, "6"}}) {
    const PlayerSeasonDisplay d = Show(f, {Pitcher("One", outs, 1), Pitcher("Two", outs + (outs == 5 ? 0 : -6), 2)});
    const TextGrid& g = d.Grid;
    ASSERT_EQ(g.Cell(g.Rows() - 1, 2), "TOT");
    const int all = outs + outs + (outs == 5 ? 0 : -6);
    EXPECT_EQ(g.Cell(g.Rows() - 1, 7), all % 3 == 0 ? std::to_string(all / 3) : innings) << outs;
    EXPECT_EQ(g.Cell(g.Rows() - 1, 25), FormatNumber(27.0 * 3 / all, "####0.00")) << outs;
  }
  const PlayerSeasonDisplay d = Show(f, {Pitcher("One", 30, 4)});
  EXPECT_EQ(d.Grid.Cell(0, 0), "Pitching");
  EXPECT_EQ(d.Grid.Columns(), 26);
  EXPECT_EQ(d.Grid.Cell(1, 7), "10.0");
  EXPECT_EQ(d.Grid.Cell(1, 10), "4");
  EXPECT_EQ(d.Grid.Cell(1, 19), "2");
  EXPECT_EQ(d.Grid.Cell(1, 20), ".000");
  EXPECT_EQ(d.Grid.Cell(1, 25), "3.60");
  EXPECT_EQ(d.Grid.Cell(0, 23), " WHIP");
  EXPECT_EQ(d.Grid.Cell(0, 7), "       IP");
  EXPECT_EQ(d.Grid.Cell(0, 4), "     G");
  EXPECT_EQ(d.Grid.Cell(0, 6), "    CG");
  EXPECT_EQ(d.Grid.Cell(0, 17), "    IB");
  EXPECT_EQ(d.Grid.Cell(0, 22), "Sho");
}

// A fielder with games at C and LF gives two rows, both counted; his passed balls go
// on the last.
TEST_F(PlayerSeasons, FieldingRowsPerPosition) {
  PlayerRecord r = SeasonRecord({"Yogi", "Berra", 1950, 25, 1, 500});
  Field(r, 2).GamesAtPosition = 100;
  Field(r, 2).Putouts = 600;
  Field(r, 2).Assists = 50;
  Field(r, 2).FieldingErrors = 10;
  Field(r, 2).GamesStartedAtPosition = 98;
  Field(r, 7).GamesAtPosition = 20;
  Field(r, 7).Putouts = 30;
  Field(r, 7).GreatPlays = 2;
  r.PassedBalls[kReplayKind - 1] = 7;
  EncFilter f;
  f.ReportList = 2;
  PlayerSeasonDisplay d = Show(f, {r});
  ASSERT_EQ(d.Grid.Rows(), 3);
  EXPECT_EQ(d.ResultRecords.ResultCount(), 2);
  EXPECT_EQ(d.Grid.Cell(1, 3), "  C");
  EXPECT_EQ(d.Grid.Cell(1, 5), "98");
  EXPECT_EQ(d.Grid.Cell(1, 13), FormatNumber(650.0 / 660, "#.000"));
  EXPECT_EQ(d.Grid.Cell(1, 12), "");
  EXPECT_EQ(d.Grid.Cell(2, 3), "  LF");
  EXPECT_EQ(d.Grid.Cell(2, 5), "");
  EXPECT_EQ(d.Grid.Cell(2, 11), "2");
  EXPECT_EQ(d.Grid.Cell(2, 12), "7");
  EXPECT_EQ(d.Grid.Cell(2, 0), d.Grid.Cell(1, 0));
  // Real statistics show no great plays; a chosen position shows only its row.
  f.Zlist = 0;
  f.PositionList = 7;
  Field(r, 7, kRealKind) = Field(r, 7);
  d = Show(f, {r});
  ASSERT_EQ(d.Grid.Rows(), 2);
  EXPECT_EQ(d.Grid.Cell(1, 3), "  LF");
  EXPECT_EQ(d.Grid.Cell(1, 11), "");
}

// At 10,000 rows the batting list raises its at-bat minimum by 50 and starts again;
// the label turns red and names it. A ratings list stops at 10,000 rows.
TEST_F(PlayerSeasons, TheRowLimitRaisesTheMinimumAndTheRatingsStop) {
  std::vector<PlayerRecord> s;
  for (int i = 0; i < 10100; ++i) s.push_back(SeasonRecord({"Al", "P" + std::to_string(i), 1950, 27, 1, i < 300 ? 20 : 100}));
  PlayerSeasonDisplay d = Show(EncFilter{}, s);
  EXPECT_TRUE(d.ResultLimitReached);
  EXPECT_EQ(d.filter.ABText, "50");
  EXPECT_EQ(d.ResultRecords.ResultCount(), 9800);
  EXPECT_TRUE(d.labelRed);
  EXPECT_EQ(d.RecordsFoundLabel, " 9800 Records Displayed (Max 10K). Displaying players with 50 AB. ");
  EncFilter ratings;
  ratings.ReportList = 3;
  d = Show(ratings, s);
  EXPECT_EQ(d.ResultRecords.ResultCount(), kSeasonDisplayRowLimit);
  EXPECT_EQ(d.Grid.Rows(), kSeasonDisplayRowLimit + 1);
  EXPECT_EQ(d.RecordsFoundLabel, " 10000 Records Displayed (Max 10K). ");
}

// Combo Search: nothing before the first Refresh; afterwards the previous rows stay
// whatever the new filter says, a playoff record among them.
TEST_F(PlayerSeasons, ComboSearchKeepsThePreviousRows) {
  const std::vector<PlayerRecord> s = {SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 600}),
                                       SeasonRecord({"Ty", "Cobb", 1911, 24, 1, 40, 0, true}),
                                       SeasonRecord({"Tris", "Speaker", 1912, 24, 2, 580})};
  EncFilter f;
  f.ComboSearch = true;
  FoundList shown;
  shown.kind = FoundKind::PlayerSeasons;
  shown.ResultRecords = {2};
  EXPECT_FALSE(Show(f, s, shown, false).ran);
  f.LastText = "Speaker";
  const PlayerSeasonDisplay d = Show(f, s, shown, true);
  ASSERT_TRUE(d.ran);
  EXPECT_EQ(d.PreviousResultRecords, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{2, 3}));
  f.ComboSearch = false;
  EXPECT_EQ(Show(f, s, shown, true).ResultRecords.ResultRecords, (std::vector<std::int64_t>{3}));
}

TEST_F(PlayerSeasons, AnEmptyEncyclopedia) {
  const PlayerSeasonDisplay d = Show(EncFilter{}, {});
  EXPECT_EQ(d.Grid.Rows(), 1);
  EXPECT_FALSE(d.MultiRowResult);
  EXPECT_EQ(d.RecordsFoundLabel, " 0 Records Found. ");
}

// The pitching ratings' clutch: the stored rating, and the computed one beside it when
// the rating was edited; a closer's saves raise the computed one.
TEST_F(PlayerSeasons, TheClutchRating) {
  PlayerRecord r = Pitcher("Closer", 240, 40);
  r.PitchingTotals[0] = r.PitchingTotals[kReplayKind - 1];
  r.PitchingTotals[0].Saves = 45;
  r.ClutchPitchingRating = 4;
  r.ClutchEdited = 1;
  EXPECT_GE(ComputedClutchRating(r), 7);
  EncFilter f;
  f.ReportList = 4;
  PlayerSeasonDisplay d = Show(f, {r});
  EXPECT_EQ(d.Grid.Cell(1, 8), "4(" + std::to_string(ComputedClutchRating(r)) + ")");
  r.ClutchEdited = 0;
  d = Show(f, {r});
  EXPECT_EQ(d.Grid.Cell(1, 8), "4");
  // Bands: no earned runs gives 0, whatever the saves below 21.
  PlayerRecord clean = Pitcher("Clean", 30, 0);
  clean.PitchingTotals[0] = clean.PitchingTotals[kReplayKind - 1];
  EXPECT_EQ(ComputedClutchRating(clean), 0);
  clean.PitchingTotals[0].Saves = 25;
  EXPECT_EQ(ComputedClutchRating(clean), 5);
}

// In every layout the cells that are figures stand at the right and the words (the
// name, the team, the position, the ratings' types and role marks) at the left: each
// cell of a season with every rating set is checked against its column's alignment.
TEST_F(PlayerSeasons, FiguresStandAtTheRightInEveryLayout) {
  PlayerRecord r = Pitcher("Rated", 90, 10);
  Bat(r, 1).AtBats = 40;
  Bat(r, 2).BaseHits = 12;
  Field(r, 1).GamesAtPosition = 5;
  r.GroundBallTendency = 101;
  r.BatterType = 1;
  r.BaseRunningRating = 7;
  r.StealJumpRating = 95;
  r.BuntSacRating = 104;
  r.BuntHitRating = 102;
  r.HitAndRunRating = 6;
  r.PowerRating = {120, 130};
  r.PitcherType = 103;
  r.SpecialtyPitch = 102;
  r.FastballSpeed = 94;
  r.HoldRunnersRating = 3;
  r.ClutchPitchingRating = 4;
  r.StarterRating = 2;
  r.ReliefRating = 1;
  r.CloserRating = 0;
  r.FieldingRange = {4, 3, 2, 5, 1, 6, 2, 3, 4};
  r.OutfieldArm = 2;
  r.CatcherArm = 3;
  r.PassedBallRate = 4;
  r.DoublePlayPivot = 5;
  // A figure: an optional minus, digits and at most one point, or a stored clutch
  // followed by the computed one in parentheses.
  auto isFigure = [](const std::string& text) {
    std::string s = text;
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > 2 && s.back() == ')' && s.find('(') != std::string::npos) s = s.substr(0, s.find('('));
    if (!s.empty() && s.front() == '-') s.erase(s.begin());
    if (s.empty() || s == ".") return false;
    int points = 0;
    for (char c : s) {
      if (c == '.') ++points;
      else if (c < '0' || c > '9') return false;
    }
    return points <= 1;
  };
  for (int layout = 0; layout <= 5; ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    EncFilter f;
    f.ReportList = layout;
    const PlayerSeasonDisplay d = Show(f, {r});
    ASSERT_GE(d.Grid.Rows(), 2);
    int figures = 0, words = 0;
    for (int c = 0; c < d.Grid.Columns(); ++c) {
      const std::string& cell = d.Grid.Cell(1, c);
      if (Trim(cell).empty()) continue;
      SCOPED_TRACE("column " + std::to_string(c) + " \"" + cell + "\"");
      const bool figure = isFigure(cell);
      (figure ? figures : words) += 1;
      EXPECT_EQ(d.Grid.ColumnRightAligned(c), figure);
    }
    // Every layout shows both kinds: the name and the team, the year and its own figures
    // (the pitching ratings have the fewest: the fastball, the hold and the clutch).
    EXPECT_GE(figures, 4);
    EXPECT_GE(words, 2);
  }
}

}  // namespace
}  // namespace bb
