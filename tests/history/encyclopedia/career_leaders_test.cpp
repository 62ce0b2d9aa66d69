#include "history/encyclopedia/views/career_leaders.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "platform/grid/number_text.h"
#include "program/report_state.h"
#include "records/career/career_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

CareerRecord Batter(const std::string& last, int ab, int h, int bb = 0) {
  CareerRecord c;
  c.CareerFirstName = "Al";
  c.CareerLastName = last;
  c.CareerAtBats = ab;
  c.CareerHits = h;
  c.CareerWalks = bb;
  c.CareerGames = 1 + ab / 4;
  return c;
}
CareerRecord Pitcher(const std::string& last, int outs, int er) {
  CareerRecord c;
  c.CareerFirstName = "Ed";
  c.CareerLastName = last;
  c.CareerGamesPitched = 1 + outs / 30;
  c.CareerOutsPitched = outs;
  c.CareerEarnedRuns = er;
  return c;
}
// A career file of `count` records: `careers` first, then nameless ones (still
// records of the file, so they count for its size).
std::vector<CareerRecord> File(std::vector<CareerRecord> careers, std::size_t count) {
  careers.resize(std::max(count, careers.size()));
  return careers;
}

// The heading text of a category's block and the rows under it (value name).
struct Block {
  std::string heading;
  std::vector<std::string> rows;
  bool operator==(const Block&) const = default;
};
Block Find(const CareerLeaderBook& b, int grid, const std::string& category) {
  const TextGrid& g = b.grids[static_cast<std::size_t>(grid)];
  for (int row = 1; row < g.Rows(); ++row) {
    const std::string& head = g.Cell(row, 1);
    if (g.Cell(row, 0) != std::string(20, '-') || head.rfind(category, 0) != 0) continue;
    const std::size_t dashes = head.find(" " + std::string(99, '-'));
    if (dashes == std::string::npos || dashes + 100 != head.size()) continue;
    const std::string shown = head.substr(0, dashes);
    if (shown != category && shown.rfind(category + "(", 0) != 0) continue;
    Block out{shown, {}};
    for (int e = row + 1; e < g.Rows() && !g.Cell(e, 0).empty(); ++e) out.rows.push_back(g.Cell(e, 0) + " " + g.Cell(e, 1));
    return out;
  }
  return {};
}
using Rows = std::vector<std::string>;

TEST(CareerLeaders, MinimumsBySizeOfTheFile) {
  struct Case {
    std::int64_t careers;
    int rate, era;
  };
  for (const Case& c : {Case{0, 1000, 500}, Case{1499, 1000, 500}, Case{1500, 1500, 750}, Case{2499, 1500, 750},
                        Case{2500, 2000, 1500}, Case{100000, 2000, 1500}}) {
    const CareerLeaderMinimums m = CareerLeaderMinimumsFor(c.careers);
    EXPECT_EQ(m.rate, c.rate) << c.careers;
    EXPECT_EQ(m.era, c.era) << c.careers;
  }
}

// At the boundaries of the file sizes: 1,499 careers ask 1000 at-bats for "Average"
// and more than 500 innings for "ERA", 1,500 careers 1500 and more than 750.
TEST(CareerLeaders, QualifiersAtTheBoundaries) {
  const std::vector<CareerRecord> careers = {Batter("Short", 999, 400), Batter("Enough", 1000, 300),
                                             Batter("Long", 1500, 420), Pitcher("Exact", 1500, 100),
                                             Pitcher("Over", 1501, 200), Pitcher("Much", 2251, 100)};
  const CareerLeaderBook small = BuildCareerLeaders({}, 5, File(careers, 1499));
  EXPECT_EQ(Find(small, 0, "Average"), (Block{"Average(Min 1000 AB)", {".300 Al Enough", ".280 Al Long"}}));
  EXPECT_EQ(Find(small, 1, "ERA"), (Block{"ERA(Min 500 IP)", {"1.20 Ed Much", "3.60 Ed Over"}}));
  const CareerLeaderBook large = BuildCareerLeaders({}, 5, File(careers, 1500));
  EXPECT_EQ(Find(large, 0, "Average"), (Block{"Average(Min 1500 AB)", {".280 Al Long"}}));
  EXPECT_EQ(Find(large, 1, "ERA"), (Block{"ERA(Min 750 IP)", {"1.20 Ed Much"}}));
  // On-base and slugging ask plate appearances; their headings carry the same note.
  EXPECT_EQ(Find(large, 0, "On Base%").heading, "On Base%(Min 1500 AB)");
  EXPECT_EQ(Find(large, 0, "Slugging%").rows, (Rows{".280 Al Long"}));
  EXPECT_EQ(Find(large, 0, "OPS").rows, (Rows{".560 Al Long"}));
  // An at-bats box, even "0", removes the length "Average" asks for.
  EncFilter zero;
  zero.ABText = "0";
  EXPECT_EQ(Find(BuildCareerLeaders(zero, 5, File(careers, 1500)), 0, "Average").rows,
            (Rows{".400 Al Short", ".300 Al Enough", ".280 Al Long"}));
  // No one qualifies: the category is left out, heading included.
  EXPECT_EQ(Find(BuildCareerLeaders({}, 5, File(careers, 2500)), 0, "Average"), Block{});
}

// Whole-number categories: fewer qualifiers than places show only those; a regular
// and a playoff career of one player can both appear; a tie at the cut-off goes to
// the career read later.
TEST(CareerLeaders, ListsAndTies) {
  CareerRecord regular = Batter("Twice", 500, 150, 20);
  CareerRecord playoff = Batter("Twice", 40, 12);
  playoff.CareerPlayoffMarker = 251;
  const std::vector<CareerRecord> careers = {regular, playoff, Batter("Other", 100, 12, 20)};
  const CareerLeaderBook b = BuildCareerLeaders({}, 5, careers);
  EXPECT_EQ(Find(b, 0, "Hits").rows, (Rows{"150 Al Twice", "12 Al Twice", "12 Al Other"}));
  EXPECT_EQ(Find(b, 0, "Hits").heading, "Hits");
  EXPECT_EQ(Find(b, 0, "Walks").rows, (Rows{"20 Al Twice", "20 Al Other"}));
  EXPECT_EQ(Find(BuildCareerLeaders({}, 1, careers), 0, "Walks").rows, (Rows{"20 Al Other"}));
  EXPECT_EQ(Find(b, 0, "Singles").rows, (Rows{"150 Al Twice", "12 Al Twice", "12 Al Other"}));
  // The categories without a value never show.
  for (const char* none : {"Intentional Walks", "Avg vs LHP", "Home Avg", "RISP Avg", "Pinch Avg"})
    EXPECT_EQ(Find(b, 0, none), Block{}) << none;
  // Innings as whole innings and the extra outs in tenths; ERA lowest first.
  const CareerLeaderBook p = BuildCareerLeaders({}, 5, {Pitcher("Arm", 100, 10)});
  EXPECT_EQ(Find(p, 1, "Innings Pitched").rows, (Rows{"33.1 Ed Arm"}));
  EXPECT_EQ(Find(p, 1, "Games").rows, (Rows{"4 Ed Arm"}));
  EXPECT_EQ(Find(p, 1, "WHIP"), Block{});
  EXPECT_EQ(p.grids[0].Cell(0, 1), "Player Batting");
  EXPECT_EQ(p.grids[1].Cell(0, 1), "Player Pitching");
  EXPECT_EQ(p.grids[0].Rows(), 1);
}

// The gates: names, position, the batting minimums and average, the pitching
// minimums and maximum ERA (a career without outs stays out under one).
TEST(CareerLeaders, Gates) {
  CareerRecord slugger = Batter("Slugger", 400, 100);
  slugger.CareerHomeRuns = 40;
  slugger.CareerGamesAtPosition[6] = 10;
  CareerRecord nameless = Batter("", 400, 300);
  const std::vector<CareerRecord> careers = {slugger, Batter("Singles", 400, 140), nameless, Pitcher("Good", 300, 20),
                                             Pitcher("Bad", 300, 80), Pitcher("Noout", 0, 0)};
  struct Case {
    const char* what;
    EncFilter f;
    Rows hits, games;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto set, Rows hits, Rows games) {
    EncFilter f;
    set(f);
    cases.push_back({what, f, std::move(hits), std::move(games)});
  };
  add("no filter; a nameless career is passed over", [](EncFilter&) {}, {"140 Al Singles", "100 Al Slugger"},
      {"11 Ed Good", "11 Ed Bad", "1 Ed Noout"});
  add("last name", [](EncFilter& f) { f.LastText = "s"; }, {"140 Al Singles", "100 Al Slugger"}, {});
  add("first name", [](EncFilter& f) { f.FirstText = "ed"; }, {}, {"11 Ed Good", "11 Ed Bad", "1 Ed Noout"});
  add("position games (raised to 1)", [](EncFilter& f) { f.PositionList = 7; }, {"100 Al Slugger"}, {});
  add("home runs minimum", [](EncFilter& f) { f.HRText = "1"; }, {"100 Al Slugger"},
      {"11 Ed Good", "11 Ed Bad", "1 Ed Noout"});
  add("average", [](EncFilter& f) { f.AvgText = "300"; }, {"140 Al Singles"}, {"11 Ed Good", "11 Ed Bad", "1 Ed Noout"});
  add("maximum ERA", [](EncFilter& f) { f.ERAText = "3"; }, {"140 Al Singles", "100 Al Slugger"}, {"11 Ed Good"});
  add("innings minimum", [](EncFilter& f) { f.IPText = "100"; }, {"140 Al Singles", "100 Al Slugger"},
      {"11 Ed Good", "11 Ed Bad"});
  for (const Case& c : cases) {
    const CareerLeaderBook b = BuildCareerLeaders(c.f, 5, careers);
    EXPECT_EQ(Find(b, 0, "Hits").rows, c.hits) << c.what;
    EXPECT_EQ(Find(b, 1, "Games").rows, c.games) << c.what;
  }
  EncFilter boxes;
  boxes.AvgText = "300";
  boxes.PositionList = 7;
  const CareerLeaderBook b = BuildCareerLeaders(boxes, 5, careers);
  EXPECT_EQ(b.filter.AvgText, ".300");
  EXPECT_EQ(b.filter.FldGText, "1");
}

// The report: the title of the statistics chosen, then each row as the last seven
// characters of its value (a heading row's dashes too) and the name in 23, the
// pitching grid from print column 42.
TEST(CareerLeaders, ReportLinesAndViewPrint) {
  const std::vector<CareerRecord> careers = {Batter("Longname-Of-A-Batter-Here", 100, 30), Pitcher("Arm", 100, 10)};
  const CareerLeaderBook b = BuildCareerLeaders({}, 1, careers);
  const std::vector<std::string> lines = CareerLeaderReportLines(b.grids, 1);
  const TextGrid& bat = b.grids[0];
  const TextGrid& pit = b.grids[1];
  ASSERT_EQ(static_cast<int>(lines.size()), 2 + std::max(bat.Rows(), pit.Rows()));
  EXPECT_EQ(lines[0], "Replay Stats");
  EXPECT_EQ(lines[1], "");
  for (int i = 0; i < std::max(bat.Rows(), pit.Rows()); ++i) {
    std::string want = i < bat.Rows() ? RightIn(bat.Cell(i, 0), 7) + " " + LeftIn(bat.Cell(i, 1), 23) : std::string(39, ' ');
    if (i < pit.Rows()) want += std::string(41 - want.size(), ' ') + RightIn(pit.Cell(i, 0), 7) + " " + LeftIn(pit.Cell(i, 1), 23);
    EXPECT_EQ(lines[static_cast<std::size_t>(i) + 2], want) << i;
  }
  // The first block of each grid: "Doubles" has no value, so "Hits" leads the batting.
  EXPECT_EQ(lines[3], "------- Hits " + std::string(18, '-') + std::string(10, ' ') + "------- Games " + std::string(17, '-'));
  EXPECT_EQ(lines[4], "     30 Al Longname-Of-A-Batter" + std::string(10, ' ') + "      4 Ed Arm" + std::string(17, ' '));
  EXPECT_EQ(CareerLeaderReportLines(b.grids, 0)[0], "Real Stats");
  EXPECT_EQ(CareerLeaderReportLines(b.grids, 2)[0], "Playoff Stats");
  test::TestProgram t;
  ViewPrintCareerRecords(t.p(), b.grids, 1);
  EXPECT_EQ(ReadLines(t.p().LeagueFile("VPC.txt")), lines);
  EXPECT_EQ(t.p().reports->ReportKind, "DATA");
}

}  // namespace
}  // namespace bb
