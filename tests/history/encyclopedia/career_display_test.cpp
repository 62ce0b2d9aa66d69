#include "history/encyclopedia/views/career_display.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/encyclopedia/views/player_season_report.h"
#include "platform/files/text_file.h"
#include "records/career/career_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A regular career as the career build writes it: layout marker 99 and no team.
CareerRecord Career(const std::string& first, const std::string& last, int ab = 0, int h = 0) {
  CareerRecord c;
  c.CareerFirstName = first;
  c.CareerLastName = last;
  c.CareerBats = 'R';
  c.CareerThrows = 'R';
  c.CareerLayoutMarker = 99;
  c.CareerTeamAbbreviation = "   ";
  c.CareerAtBats = ab;
  c.CareerHits = h;
  if (ab > 0) c.CareerGames = 1 + ab / 4;
  return c;
}
CareerRecord Pitcher(const std::string& last, int outs, int er) {
  CareerRecord c = Career("Ed", last);
  c.CareerGamesPitched = 1 + outs / 30;
  c.CareerOutsPitched = outs;
  c.CareerEarnedRuns = er;
  return c;
}

class CareerDisplays : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(t.p());
    BuildStatCategoryNames(t.p());
    BuildReportCategoryNames(t.p());
  }
  CareerDisplayResult Show(const EncFilter& f, const std::vector<CareerRecord>& careers, const FoundList& current = {},
                           bool refreshDone = true) {
    return CareerDisplay(t.p(), f, current, refreshDone, careers);
  }
  static std::vector<std::string> Names(const CareerDisplayResult& d) {
    std::vector<std::string> out;
    for (int row = 1; row < d.Grid.Rows(); ++row) out.push_back(d.Grid.Cell(row, 0));
    return out;
  }
  test::TestProgram t;
};
using NameList = std::vector<std::string>;

// One batting career worked by hand: PA 3345, TB 1410, OB 1215 / 3325, and the OPS
// the sum of the two rates as shown.
TEST_F(CareerDisplays, BattingRowAndHeadings) {
  CareerRecord c = Career("Ty", "Hitter", 3000, 900);
  c.CareerBats = 'L';
  c.CareerGames = 1000;
  c.CareerDoubles = 150;
  c.CareerTriples = 30;
  c.CareerHomeRuns = 100;
  c.CareerWalks = 300;
  c.CareerStrikeouts = 400;
  c.CareerSacrificeHits = 20;
  c.CareerSacrificeFlies = 10;
  c.CareerRbi = 500;
  c.CareerRuns = 450;
  c.CareerStolenBases = 50;
  c.CareerCaughtStealing = 20;
  c.CareerHitByPitch = 15;
  c.CareerGidp = 60;
  const CareerDisplayResult d = Show({}, {c});
  ASSERT_TRUE(d.ran);
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 2);
  ASSERT_EQ(g.Columns(), 24);
  const std::vector<std::string> want = {"Hitter,Ty*", "   ", "1000", "3345", "3000", "900", "150", "30", "100", "1410",
                                         "450", "500", "300", "400", "15", "20", "10", "50", "20", "60",
                                         ".300", ".365", ".470", ".835"};
  for (int col = 0; col < 24; ++col) EXPECT_EQ(g.Cell(1, col), want[static_cast<std::size_t>(col)]) << col;
  EXPECT_EQ(g.Cell(0, 0), "Batting");
  EXPECT_EQ(g.Cell(0, 2), "    G");
  EXPECT_EQ(g.Cell(0, 4), "   AB");
  EXPECT_EQ(g.Cell(0, 14), "  Hbp");
  EXPECT_EQ(g.Cell(0, 20), " Avg");
  EXPECT_EQ(g.Cell(0, 23), " OPS");
  EXPECT_EQ(g.columnWidths[0], 1950);
  EXPECT_EQ(g.columnWidths[19], 575);
  EXPECT_EQ(g.columnWidths[20], 525);
  EXPECT_EQ(g.columnWidths[23], 550);
  EXPECT_EQ(d.ResultRecords.kind, FoundKind::Careers);
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{1}));
  EXPECT_EQ(d.RecordsFoundLabel, " 1 Records Found ");
  // A switch-hitter's mark; a career without at-bats shows zero rates.
  CareerRecord s = Career("Sw", "Both", 10, 0);
  s.CareerBats = 'S';
  EXPECT_EQ(Show({}, {s}).Grid.Cell(1, 0), "Both,Sw#");
  EXPECT_EQ(Show({}, {s}).Grid.Cell(1, 20), ".000");
}

// 4501 outs are 1500.1 innings; W / (W + L), WHIP, average against and the ERA
// rounded to two places after a blank.
TEST_F(CareerDisplays, PitchingRow) {
  CareerRecord c = Pitcher("Arm", 4501, 500);
  c.CareerThrows = 'L';
  c.CareerGamesPitched = 300;
  c.CareerGamesStarted = 200;
  c.CareerCompleteGames = 50;
  c.CareerHitsAllowed = 1400;
  c.CareerRunsAllowed = 600;
  c.CareerHomeRunsAllowed = 100;
  c.CareerSacrificeHitsAllowed = 30;
  c.CareerSacrificeFliesAllowed = 20;
  c.CareerHitBatters = 25;
  c.CareerWalksAllowed = 400;
  c.CareerStrikeoutsPitched = 900;
  c.CareerIntentionalWalksAllowed = 40;
  c.CareerWins = 100;
  c.CareerLosses = 80;
  c.CareerSaves = 10;
  c.CareerAtBatsAgainst = 5600;
  EncFilter f;
  f.ReportList = 1;
  const CareerDisplayResult d = Show(f, {c, Career("No", "Pitching", 100, 30)});
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 2);  // the batter has no pitching games
  ASSERT_EQ(g.Columns(), 23);
  const std::vector<std::string> want = {"Arm,Ed*", "   ", "300", "200", "50", "1500.1", "1400", "600", "500", "100",
                                         "30", "20", "25", "400", "900", "40", "100", "80", ".556", "10",
                                         "1.200", ".250", " 3.00"};
  for (int col = 0; col < 23; ++col) EXPECT_EQ(g.Cell(1, col), want[static_cast<std::size_t>(col)]) << col;
  EXPECT_EQ(g.Cell(0, 0), "Pitching");
  EXPECT_EQ(g.Cell(0, 2), "G   ");
  EXPECT_EQ(g.Cell(0, 20), " WHIP");
  EXPECT_EQ(g.Cell(0, 22), " ERA");
  // Without decisions or outs the rates are zeros.
  const CareerDisplayResult none = Show(f, {Pitcher("Zero", 0, 0)});
  EXPECT_EQ(none.Grid.Cell(1, 18), ".000");
  EXPECT_EQ(none.Grid.Cell(1, 22), " 0.00");
}

// One row per position played, each with the career's passed balls; with a position
// chosen only that one, and a career that never played there keeps one named row.
TEST_F(CareerDisplays, FieldingRowsPerPosition) {
  CareerRecord c = Career("Ss", "Glove");
  c.CareerGamesAtPosition[3] = 100;  // 2B
  c.CareerPutoutsAtPosition[3] = 200;
  c.CareerAssistsAtPosition[3] = 300;
  c.CareerErrorsAtPosition[3] = 10;
  c.CareerGamesAtPosition[5] = 500;  // SS
  c.CareerGamesStartedAtPosition[5] = 450;
  c.CareerPutoutsAtPosition[5] = 800;
  c.CareerAssistsAtPosition[5] = 1500;
  c.CareerErrorsAtPosition[5] = 50;
  c.CareerDoublePlaysAtPosition[5] = 300;
  c.CareerTriplePlaysAtPosition[5] = 1;
  c.CareerGreatPlaysAtPosition[5] = 20;
  c.CareerPassedBalls = 3;
  c.CareerBats = 'L';
  EncFilter f;
  f.ReportList = 2;
  const CareerDisplayResult d = Show(f, {c, Career("No", "Fielding", 100, 30)});
  const TextGrid& g = d.Grid;
  ASSERT_EQ(g.Rows(), 3);
  ASSERT_EQ(g.Columns(), 13);
  EXPECT_EQ(d.ResultRecords.ResultRecords, (std::vector<std::int64_t>{1, 1}));
  const std::vector<std::string> second = {"Glove,Ss", "   ", "  2B", "100", "", "200", "300", "10", "0", "0", "0", "3", ".980"};
  const std::vector<std::string> short_ = {"Glove,Ss", "   ", "  SS", "500", "450", "800", "1500", "50", "300", "1", "20", "3",
                                           ".979"};
  for (int col = 0; col < 13; ++col) {
    EXPECT_EQ(g.Cell(1, col), second[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(g.Cell(2, col), short_[static_cast<std::size_t>(col)]) << col;
  }
  EXPECT_EQ(g.Cell(0, 3), "   G");
  EXPECT_EQ(g.Cell(0, 12), "    %");
  f.PositionList = 6;
  const CareerDisplayResult ss = Show(f, {c});
  ASSERT_EQ(ss.Grid.Rows(), 2);
  EXPECT_EQ(ss.Grid.Cell(1, 2), "  SS");
  // Catcher chosen without a games minimum: the career has fielding games elsewhere
  // and stays listed, on a row that names it.
  f.PositionList = 2;
  const CareerDisplayResult catcher = Show(f, {c});
  ASSERT_EQ(catcher.Grid.Rows(), 2);
  EXPECT_EQ(catcher.Grid.Cell(1, 0), "Glove,Ss");
  EXPECT_EQ(catcher.Grid.Cell(1, 3), "");
}

// The career tests in their order, as a table of filters over one set of careers.
TEST_F(CareerDisplays, FilterCases) {
  CareerRecord playoff = Career("Po", "Octo", 100, 40);
  playoff.CareerPlayoffMarker = 251;
  CareerRecord team = Career("Te", "Team", 100, 40);
  team.CareerTeamAbbreviation = "BOS";  // a current layout with a team is no career
  CareerRecord older = Career("Ol", "Older", 100, 35);
  older.CareerLayoutMarker = 0;  // an older layout: its team is blanked, in memory only
  older.CareerTeamAbbreviation = "NYY";
  CareerRecord nameless = Career("No", "  ", 100, 40);
  CareerRecord slugger = Career("Sl", "Slugger", 400, 100);
  slugger.CareerHomeRuns = 40;
  slugger.CareerGamesAtPosition[6] = 120;  // LF
  slugger.CareerErrorsAtPosition[6] = 4;
  CareerRecord two = Career("Tw", "TwoWay", 200, 66);
  two.CareerGamesPitched = 10;
  two.CareerOutsPitched = 90;
  two.CareerEarnedRuns = 10;  // ERA 3.00
  CareerRecord bad = Career("Ba", "BadArm", 50, 20);
  bad.CareerGamesPitched = 3;  // games pitched but no outs
  const std::vector<CareerRecord> careers = {playoff, team, older, nameless, slugger, two, bad};
  struct Case {
    const char* what;
    EncFilter f;
    NameList names;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto set, NameList names) {
    EncFilter f;
    set(f);
    cases.push_back({what, f, std::move(names)});
  };
  add("regular careers; a team or no last name rejects, an older layout loses its team", [](EncFilter&) {},
      {"Older,Ol", "Slugger,Sl", "TwoWay,Tw", "BadArm,Ba"});
  add("Real lists regular careers too", [](EncFilter& f) { f.Zlist = 0; },
      {"Older,Ol", "Slugger,Sl", "TwoWay,Tw", "BadArm,Ba"});
  add("Playoffs lists playoff careers", [](EncFilter& f) { f.Zlist = 2; }, {"Octo,Po"});
  add("last name prefix", [](EncFilter& f) { f.LastText = "sl"; }, {"Slugger,Sl"});
  add("first name prefix", [](EncFilter& f) { f.FirstText = "TW "; }, {"TwoWay,Tw"});
  add("average in thousandths", [](EncFilter& f) { f.AvgText = "330"; }, {"Older,Ol", "TwoWay,Tw", "BadArm,Ba"});
  add("a maximum ERA leaves out careers without outs", [](EncFilter& f) { f.ERAText = "4"; }, {"TwoWay,Tw"});
  add("a maximum ERA below the career's", [](EncFilter& f) { f.ERAText = "2.99"; }, {});
  add("home runs minimum", [](EncFilter& f) { f.HRText = "40"; }, {"Slugger,Sl"});
  add("innings minimum", [](EncFilter& f) { f.IPText = "30"; }, {"TwoWay,Tw"});
  add("games pitched minimum", [](EncFilter& f) { f.Gtext = "4"; }, {"TwoWay,Tw"});
  add("position games", [](EncFilter& f) {
    f.PositionList = 7;
    f.FldGText = "120";
  }, {"Slugger,Sl"});
  add("position errors", [](EncFilter& f) {
    f.PositionList = 7;
    f.FldEText = "5";
  }, {});
  for (const Case& c : cases) EXPECT_EQ(Names(Show(c.f, careers)), c.names) << c.what;
  EncFilter avg;
  avg.AvgText = "330";
  EXPECT_EQ(Show(avg, careers).filter.AvgText, ".330");
  // The ratings and team reports list one empty row for each career that passes.
  EncFilter ratings;
  ratings.ReportList = 3;
  const CareerDisplayResult r = Show(ratings, careers);
  EXPECT_EQ(Names(r), (NameList{"", "", "", ""}));
  EXPECT_EQ(r.Grid.Cell(0, 0), "Offensive Ratings");
}

// Combo Search does nothing before the first Refresh; afterwards the careers listed
// before stay listed whatever the filter says, a playoff one too.
TEST_F(CareerDisplays, ComboSearch) {
  CareerRecord playoff = Career("Po", "Octo", 100, 40);
  playoff.CareerPlayoffMarker = 251;
  const std::vector<CareerRecord> careers = {Career("Al", "Able", 100, 20), playoff, Career("Bo", "Baker", 100, 30)};
  EncFilter f;
  f.ComboSearch = true;
  f.LastText = "Baker";
  EXPECT_FALSE(Show(f, careers, {}, false).ran);
  FoundList shown;
  shown.kind = FoundKind::Careers;
  shown.ResultRecords = {2};
  const CareerDisplayResult d = Show(f, careers, shown);
  EXPECT_EQ(Names(d), (NameList{"Octo,Po", "Baker,Bo"}));
  EXPECT_EQ(d.PreviousResultRecords, (std::vector<std::int64_t>{2}));
  f.ComboSearch = false;
  EXPECT_TRUE(Show(f, careers, shown).PreviousResultRecords.empty());
}

// The scan stops at 14,000 rows; the fielding report can pass the limit by the rows
// of the last career listed.
TEST_F(CareerDisplays, RowLimit) {
  std::vector<CareerRecord> careers(14001, Career("Al", "Many", 10, 2));
  const CareerDisplayResult d = Show({}, careers);
  EXPECT_EQ(d.ResultRecords.ResultCount(), 14000);
  EXPECT_TRUE(d.ResultLimitReached);
  EXPECT_EQ(d.RecordsFoundLabel, " Display Is Limited To 14,000 Records. Please Refine Your Search. ");
  careers.resize(13999);
  EXPECT_EQ(Show({}, careers).RecordsFoundLabel, " 13999 Records Found ");
  for (CareerRecord& c : careers) c.CareerGamesAtPosition[0] = 1;
  CareerRecord utility = careers.front();
  utility.CareerGamesAtPosition = {1, 1, 1, 0, 0, 0, 0, 0, 0};
  careers.push_back(utility);
  careers.push_back(careers.front());
  EncFilter fielding;
  fielding.ReportList = 2;
  const CareerDisplayResult f = Show(fielding, careers);
  EXPECT_EQ(f.ResultRecords.ResultCount(), 14002);
  EXPECT_EQ(f.ResultRecords.ResultRecords.back(), 14000);
  EXPECT_TRUE(f.ResultLimitReached);
}

// View/Print of the career list goes through the Player-Stats report: names first,
// no totals block.
TEST_F(CareerDisplays, PrintedThroughThePlayerStatsReport) {
  const CareerDisplayResult d = Show({}, {Career("Al", "Able", 400, 120)});
  ViewPrintPlayerStats(t.p(), d.Grid, {1, 0, 1, false});
  const std::vector<std::string> lines = ReadLines(t.p().LeagueFile("VPC.txt"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Replay Stats");
  EXPECT_EQ(lines[3].rfind("Able,Al", 0), 0u);
  EXPECT_NE(lines[3].find(" .300"), std::string::npos);
}

}  // namespace
}  // namespace bb
