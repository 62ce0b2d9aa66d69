#include "history/encyclopedia/views/player_record_book.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "program/era_state.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;

StatLine& Bat(PlayerRecord& r, int split, int kind = kReplayKind) { return BlockLine(r.SplitBattingLines, split, kind); }
FieldingLine& Field(PlayerRecord& r, int position, int kind = kReplayKind) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
}

// The sorted insertion every record book's lists share.
TEST(BestNListTest, SortedInsertionKeepsTheBestN) {
  struct Case {
    const char* what;
    int n;
    bool lowest;
    std::vector<std::pair<double, const char*>> offers;
    std::vector<const char*> kept;  // names, best first
  };
  const Case cases[] = {
      {"highest first", 3, false, {{5, "a"}, {9, "b"}, {7, "c"}, {1, "d"}}, {"b", "c", "a"}},
      {"one place keeps the best", 1, false, {{5, "a"}, {9, "b"}, {7, "c"}}, {"b"}},
      {"a tie above the cut-off keeps file order", 3, false, {{9, "a"}, {9, "b"}, {1, "c"}}, {"a", "b", "c"}},
      {"a tie at the cut-off: the later one stays", 2, false, {{9, "a"}, {5, "b"}, {5, "c"}}, {"a", "c"}},
      {"zero and below take no place", 3, false, {{0, "a"}, {-2, "b"}, {4, "c"}}, {"c"}},
      {"lowest first", 2, true, {{3.5, "a"}, {2.1, "b"}, {4.0, "c"}, {2.1, "d"}}, {"b", "d"}},
      {"lowest first ignores values above the start", 2, true, {{1e7, "a"}, {2.0, "b"}}, {"b"}},
  };
  for (const Case& c : cases) {
    BestNList list(c.n, c.lowest);
    for (const auto& [v, name] : c.offers) {
      BestEntry e;
      e.value = v;
      e.name = name;
      list.Offer(e);
    }
    std::vector<std::string> kept;
    for (const BestEntry& e : list.Entries())
      if (e.filled) kept.push_back(e.name);
    EXPECT_EQ(kept, std::vector<std::string>(c.kept.begin(), c.kept.end())) << c.what;
    EXPECT_EQ(list.Entries().size(), static_cast<std::size_t>(c.n)) << c.what;
  }
}

class PlayerRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    t.p().era->EraTable(1, 1950).EraSeasonGames = 162;
    t.p().era->EraTable(1, 1951).EraSeasonGames = 154;
  }
  // A batter of league 1: replay AB against right-handers, hits, walks and homers.
  static PlayerRecord Batter(const std::string& last, int ab, int h, int bb = 0, int hr = 0, int year = 1950) {
    PlayerRecord r = SeasonRecord({"Al", last, year, 27, 1, 0});
    r.StatLeague = 1;
    Bat(r, 2).AtBats = static_cast<std::int16_t>(ab);
    Bat(r, 2).BaseHits = static_cast<std::int16_t>(h);
    Bat(r, 2).BasesOnBalls = static_cast<std::int16_t>(bb);
    Bat(r, 2).HomeRuns = static_cast<std::int16_t>(hr);
    r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 100;
    return r;
  }
  static PlayerRecord Pitcher(const std::string& last, int outs, int er) {
    PlayerRecord r = SeasonRecord({"Ed", last, 1950, 28, 1, 0, outs});
    r.StatLeague = 1;
    r.PitchingTotals[kReplayKind - 1].EarnedRuns = static_cast<std::int16_t>(er);
    return r;
  }
  PlayerRecordBook Book(const EncFilter& f, const std::vector<PlayerRecord>& seasons, int max = 5, int fieldingMax = 5) {
    return BuildPlayerRecordBook(t.p(), f, max, fieldingMax, seasons);
  }
  // The rows (value, name, year) under a category in its grid; empty when the
  // category is not shown.
  static std::vector<std::string> Rows(const PlayerRecordBook& b, int grid, const std::string& category) {
    const TextGrid& g = b.grids[static_cast<std::size_t>(grid)];
    std::vector<std::string> out;
    for (int row = 1; row < g.Rows(); ++row) {
      if (g.Cell(row, 1) != category + " " + std::string(99, '-')) continue;
      EXPECT_EQ(g.Cell(row, 0), "------");
      for (int e = row + 1; e < g.Rows() && !g.Cell(e, 0).empty() && g.Cell(e, 0) != "------"; ++e)
        out.push_back(g.Cell(e, 0) + " " + g.Cell(e, 1) + " " + g.Cell(e, 3));
      break;
    }
    return out;
  }
  test::TestProgram t;
};

TEST_F(PlayerRecords, HasTheCategoriesInSlotOrder) {
  const auto& cats = PlayerRecordCategories();
  ASSERT_EQ(cats.size(), 152u);
  EXPECT_EQ(cats[0].slot, 1);
  EXPECT_EQ(cats[35].name, "Bases Loaded Avg");
  EXPECT_EQ(cats[36].slot, 101);
  EXPECT_EQ(cats[36].name, "ERA");
  EXPECT_EQ(cats[71].slot, 201);
  EXPECT_EQ(cats[71].name, "Games-P");
  EXPECT_EQ(cats[80].slot, 210);
  EXPECT_EQ(cats[80].name, "Games-C");
  EXPECT_EQ(cats[151].name, "Percentage-RF");
  EXPECT_EQ(cats[151].slot, 281);
}

// 3.1 plate appearances a scheduled game: 502 of 162 games do not qualify, 503 do;
// with an AB minimum typed a single at-bat does.
TEST_F(PlayerRecords, AverageQualifiesByPlateAppearances) {
  const std::vector<PlayerRecord> s = {Batter("Short", 500, 200, 2), Batter("Enough", 500, 150, 3),
                                       Batter("Tiny", 1, 1)};
  EXPECT_EQ(Rows(Book({}, s), 0, "Average"), (std::vector<std::string>{".300 Al Enough 1950"}));
  EncFilter f;
  f.ABText = "1";
  EXPECT_EQ(Rows(Book(f, s), 0, "Average"),
            (std::vector<std::string>{"1.000 Al Tiny 1950", ".400 Al Short 1950", ".300 Al Enough 1950"}));
  // A season outside the era table never qualifies by the season's games, but still
  // counts its hits.
  PlayerRecord outside = Batter("Nowhere", 600, 250, 10);
  outside.StatLeague = 0;
  const PlayerRecordBook b = Book({}, {outside});
  EXPECT_TRUE(Rows(b, 0, "Average").empty());
  EXPECT_TRUE(Rows(b, 0, "On Base%").empty());
  EXPECT_EQ(Rows(b, 0, "Hits"), (std::vector<std::string>{"250 Al Nowhere 1950"}));
}

// Worked by hand: 400 AB, 120 H (30 HR), 50 BB give TB 210, PA 450 and 90 singles.
TEST_F(PlayerRecords, BattingValuesAndTies) {
  PlayerRecord a = Batter("Able", 400, 120, 50, 30);
  PlayerRecord late = Batter("Late", 400, 120, 50, 30, 1951);
  PlayerRecord b = Batter("Baker", 300, 80, 0, 25);
  const PlayerRecordBook book = Book({}, {a, b, late}, 2);
  EXPECT_EQ(Rows(book, 0, "Home Runs"), (std::vector<std::string>{"30 Al Able 1950", "30 Al Late 1951"}));
  EXPECT_EQ(Rows(book, 0, "Total Bases"), (std::vector<std::string>{"210 Al Able 1950", "210 Al Late 1951"}));
  EXPECT_EQ(Rows(book, 0, "Plate Appearances"), (std::vector<std::string>{"450 Al Able 1950", "450 Al Late 1951"}));
  EXPECT_EQ(Rows(book, 0, "Singles"), (std::vector<std::string>{"90 Al Able 1950", "90 Al Late 1951"}));
  // Neither qualifies for the rates: 450 PA are short of 3.1 × 162 and of 3.1 × 154.
  EXPECT_EQ(Rows(book, 0, "On Base%"), (std::vector<std::string>{}));
  // 510 PA: OB 188 / 510, SLG 258 / 460, OPS their sum, .929 to three places.
  PlayerRecord full = Batter("Full", 460, 138, 50, 40);
  const PlayerRecordBook q = Book({}, {full}, 2);
  EXPECT_EQ(Rows(q, 0, "On Base%"), (std::vector<std::string>{".369 Al Full 1950"}));
  EXPECT_EQ(Rows(q, 0, "Slugging%"), (std::vector<std::string>{".561 Al Full 1950"}));
  EXPECT_EQ(Rows(q, 0, "OPS"), (std::vector<std::string>{".929 Al Full 1950"}));
  // The split against right-handers: its AB × 2 above the season's games.
  EXPECT_EQ(Rows(q, 0, "Avg vs RHP"), (std::vector<std::string>{".300 Al Full 1950"}));
  EXPECT_TRUE(Rows(q, 0, "Avg vs LHP").empty());
  // A tie at the cut-off: the later season takes the last place.
  const PlayerRecordBook cut = Book({}, {Batter("First", 10, 5, 0, 40), Batter("Second", 10, 5, 0, 30),
                                         Batter("Third", 10, 5, 0, 30)},
                                    2);
  EXPECT_EQ(Rows(cut, 0, "Home Runs"), (std::vector<std::string>{"40 Al First 1950", "30 Al Third 1950"}));
}

TEST_F(PlayerRecords, MinimumsAndRecordTest) {
  PlayerRecord playoff = Batter("Octo", 50, 20, 0, 9);
  playoff.VelocityMarker = kPlayoffSeasonMark;
  PlayerRecord noTeam = Batter("Gone", 50, 20, 0, 8);
  noTeam.PlayerTeamNumber = 241;
  const std::vector<PlayerRecord> s = {Batter("Big", 50, 20, 0, 7), Batter("Small", 50, 10, 0, 3), playoff, noTeam};
  EXPECT_EQ(Rows(Book({}, s), 0, "Home Runs"), (std::vector<std::string>{"7 Al Big 1950", "3 Al Small 1950"}));
  EncFilter playoffs;
  playoffs.Zlist = 2;
  EXPECT_EQ(Rows(Book(playoffs, s), 0, "Home Runs"), (std::vector<std::string>{"9 Al Octo 1950"}));
  EncFilter hr;
  hr.HRText = "4";
  EXPECT_EQ(Rows(Book(hr, s), 0, "Hits"), (std::vector<std::string>{"20 Al Big 1950"}));
  EncFilter avg;
  avg.AvgText = "300";  // thousandths read as .300
  const PlayerRecordBook a = Book(avg, s);
  EXPECT_EQ(a.filter.AvgText, ".300");
  EXPECT_EQ(Rows(a, 0, "Hits"), (std::vector<std::string>{"20 Al Big 1950"}));
  EncFilter name;
  name.LastText = "sm";
  EXPECT_EQ(Rows(Book(name, s), 0, "Hits"), (std::vector<std::string>{"10 Al Small 1950"}));
}

// ERA is lowest first and needs more innings than the season's games; a list with
// no qualifier is not shown at all.
TEST_F(PlayerRecords, PitchingValues) {
  PlayerRecord enough = Pitcher("Enough", 487, 50);  // 162.1 innings, 27 × 50 / 487 = 2.77
  PlayerRecord better = Pitcher("Better", 600, 40);  // 1.80
  PlayerRecord short_ = Pitcher("Short", 486, 10);   // 162.0: not above 162
  const PlayerRecordBook b = Book({}, {enough, better, short_});
  EXPECT_EQ(Rows(b, 1, "ERA"), (std::vector<std::string>{"1.80 Ed Better 1950", "2.77 Ed Enough 1950"}));
  EXPECT_EQ(Rows(b, 1, "Innings Pitched"),
            (std::vector<std::string>{"200.0 Ed Better 1950", "162.1 Ed Enough 1950", "162.0 Ed Short 1950"}));
  EXPECT_TRUE(Rows(Book({}, {short_}), 1, "ERA").empty());
  // A maximum ERA drops the worse season from every pitching category.
  EncFilter f;
  f.ERAText = "2.5";
  EXPECT_EQ(Rows(Book(f, {enough, better}), 1, "Innings Pitched"), (std::vector<std::string>{"200.0 Ed Better 1950"}));
  // Save% needs ten chances; blown saves are the chances not saved.
  PlayerRecord closer = Pitcher("Closer", 210, 10);
  closer.PitchingTotals[kReplayKind - 1].Saves = 27;
  closer.PitchingTotals[kReplayKind - 1].SaveOpportunities = 32;
  const PlayerRecordBook c = Book({}, {closer});
  EXPECT_EQ(Rows(c, 1, "Save%"), (std::vector<std::string>{"84.4 Ed Closer 1950"}));
  EXPECT_EQ(Rows(c, 1, "Blown Saves"), (std::vector<std::string>{"5 Ed Closer 1950"}));
}

// Real statistics have no home, pinch, loaded, quality-start, hold or great-play
// figures; those categories stay unshown.
TEST_F(PlayerRecords, RealLeavesTheReplayOnlyCategoriesEmpty) {
  auto figures = [](int kind) {
    PlayerRecord r = Batter("Both", 0, 0);
    Bat(r, 2, kind).AtBats = 550;
    Bat(r, 2, kind).BaseHits = 170;
    r.HomeBattingLine.AtBats = 270;
    r.HomeBattingLine.BaseHits = 90;
    r.PinchBattingLine.AtBats = 20;
    r.PinchBattingLine.BaseHits = 5;
    r.LoadedAtBats = 10;
    r.LoadedHits = 4;
    PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    t.GamesPitched = 5;
    t.OutsPitched = 30;
    t.Holds = 3;
    t.SaveOpportunities = 12;
    t.Saves = 10;
    r.QualityStarts = {2, 2};
    Field(r, 6, kind).GamesAtPosition = 140;
    Field(r, 6, kind).GreatPlays = 4;
    return r;
  };
  const char* const batting[] = {"Home Avg", "Road Avg", "Pinch Avg", "Bases Loaded Avg"};
  const char* const pitching[] = {"Quality Starts", "Holds", "Save Opp", "Blown Saves", "Save%"};
  EncFilter real;
  real.Zlist = 0;
  const PlayerRecordBook r = Book(real, {figures(kRealKind)});
  const PlayerRecordBook replay = Book({}, {figures(kReplayKind)});
  for (const char* c : batting) {
    EXPECT_TRUE(Rows(r, 0, c).empty()) << c;
    EXPECT_EQ(Rows(replay, 0, c).size(), 1u) << c;
  }
  for (const char* c : pitching) {
    EXPECT_TRUE(Rows(r, 1, c).empty()) << c;
    EXPECT_EQ(Rows(replay, 1, c).size(), 1u) << c;
  }
  EXPECT_TRUE(Rows(r, 2, "Great Plays-SS").empty());
  EXPECT_EQ(Rows(replay, 2, "Great Plays-SS"), (std::vector<std::string>{"4 Al Both 1950"}));
  EXPECT_EQ(Rows(replay, 0, "Home Avg"), (std::vector<std::string>{".333 Al Both 1950"}));
  EXPECT_EQ(Rows(replay, 0, "Road Avg"), (std::vector<std::string>{".286 Al Both 1950"}));  // 80 / 280
  EXPECT_EQ(Rows(r, 0, "Hits"), (std::vector<std::string>{"170 Al Both 1950"}));
}

TEST_F(PlayerRecords, FieldingByPosition) {
  PlayerRecord ss = Batter("Short", 10, 2);
  Field(ss, 6) = {150, 250, 400, 30, 90, 0, 0, 150};
  Field(ss, 4).GamesAtPosition = 5;
  PlayerRecord part = Batter("Part", 10, 3);
  Field(part, 6) = {20, 30, 50, 2, 9, 0, 0, 20};
  Field(part, 4) = {100, 200, 300, 10, 70, 0, 0, 100};
  const PlayerRecordBook all = Book({}, {ss, part});
  EXPECT_EQ(Rows(all, 2, "Errors-SS"), (std::vector<std::string>{"30 Al Short 1950", "2 Al Part 1950"}));
  EXPECT_EQ(Rows(all, 2, "Chances-SS"), (std::vector<std::string>{"680 Al Short 1950", "82 Al Part 1950"}));
  // 650 / 680, and only with games above 0.7 × 162.
  EXPECT_EQ(Rows(all, 2, "Percentage-SS"), (std::vector<std::string>{".956 Al Short 1950"}));
  EXPECT_EQ(Rows(all, 2, "Games-2B"), (std::vector<std::string>{"100 Al Part 1950", "5 Al Short 1950"}));
  // With SS chosen only the shortstop categories fill, and only from seasons with
  // the games there.
  EncFilter f;
  f.PositionList = 6;
  f.FldGText = "21";
  const PlayerRecordBook shortstops = Book(f, {ss, part});
  EXPECT_EQ(Rows(shortstops, 2, "Errors-SS"), (std::vector<std::string>{"30 Al Short 1950"}));
  EXPECT_TRUE(Rows(shortstops, 2, "Games-2B").empty());
  EXPECT_EQ(Rows(shortstops, 0, "Hits"), (std::vector<std::string>{"2 Al Short 1950"}));
  EncFilter raised;
  raised.PositionList = 6;
  EXPECT_EQ(Book(raised, {}).filter.FldGText, "1");
}

TEST_F(PlayerRecords, GridsAndEmptyEncyclopedia) {
  const PlayerRecordBook empty = Book({}, {});
  const char* const headings[] = {"Player Batting", "Player Pitching", "Player Fielding"};
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(empty.grids[static_cast<std::size_t>(g)].Rows(), 1) << g;
    EXPECT_EQ(empty.grids[static_cast<std::size_t>(g)].Cell(0, 1), headings[g]);
  }
  // One blank row between categories, none before the first: 10 AB, 4 H, 1 HR and
  // a walk show no rates and no doubles, so Home Runs comes first, then Hits.
  const PlayerRecordBook one = Book({}, {Batter("Only", 10, 4, 1, 1)}, 1);
  const TextGrid& g = one.grids[0];
  EXPECT_EQ(g.Cell(1, 0), "------");
  EXPECT_EQ(g.Cell(1, 1), "Home Runs " + std::string(99, '-'));
  EXPECT_EQ(g.Cell(2, 0), "1");
  EXPECT_EQ(g.Cell(2, 1), "Al Only");
  EXPECT_EQ(g.Cell(2, 2), "BOS");
  EXPECT_EQ(g.Cell(2, 3), "1950");
  EXPECT_EQ(g.Cell(3, 0), "");
  EXPECT_EQ(g.Cell(4, 1), "Hits " + std::string(99, '-'));
  EXPECT_EQ(g.Cell(5, 0), "4");
}

// `text` put at character position `at` (from 1) of `line`, blanks before it.
void At(std::string& line, int at, const std::string& text) {
  line.resize(static_cast<std::size_t>(at - 1), ' ');
  line += text;
}

// The three grids side by side from positions 1, 42 and 84; the longer grids go on
// below the shorter ones.
TEST_F(PlayerRecords, ReportLines) {
  PlayerRecord a = Batter("Longname-Beyond-Twenty", 10, 4, 1, 1);
  a.SeasonTeamAbbreviation = "NYYX";
  const PlayerRecordBook b = Book({}, {a, Pitcher("Arm", 30, 1)}, 1);
  const std::vector<std::string> lines = PlayerRecordReportLines(b.grids, 1);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Replay Records");
  EXPECT_EQ(lines[1], "");
  std::string heading;
  At(heading, 1, "       Player Batting");
  At(heading, 42, "       Player Pitching");
  At(heading, 84, "       Player Fielding");
  EXPECT_EQ(lines[2], heading);
  // The category names cut to 23 characters.
  std::string category;
  At(category, 1, "------ Home Runs " + std::string(13, '-'));
  At(category, 42, "------ Games " + std::string(17, '-'));
  EXPECT_EQ(lines[3], category);
  // The name cut to 23, the abbreviation to 3, the value right-aligned in 6.
  std::string entry;
  At(entry, 1, "     1 Al Longname-Beyond-Twen NYY 1950");
  At(entry, 42, "     2 Ed Arm                  BOS 1950");
  EXPECT_EQ(lines[4], entry);
  // Batting holds eight categories (24 rows), pitching three (9 rows): the batting
  // grid goes on alone and ends the report with its singles.
  ASSERT_EQ(b.grids[0].Rows(), 24);
  ASSERT_EQ(b.grids[1].Rows(), 9);
  ASSERT_EQ(lines.size(), 26u);
  std::string below;
  At(below, 1, "     4 Al Longname-Beyond-Twen NYY 1950");
  At(below, 42, "  10.0 Ed Arm                  BOS 1950");
  EXPECT_EQ(lines[7], below);
  EXPECT_EQ(lines[12], "------ Walks " + std::string(17, '-'));
  EXPECT_EQ(lines.back(), "     3 Al Longname-Beyond-Twen NYY 1950");
  EXPECT_EQ(PlayerRecordReportLines(b.grids, 0)[0], "Real Records");
  EXPECT_EQ(PlayerRecordReportLines(b.grids, 2)[0], "Playoff Records");
}

// The report file, every line of it, against lines built here from the grids' cells
// at the report's columns: from positions 1, 42 and 84 the value right-aligned in 6,
// a blank, the name padded or cut to 23, a blank, the abbreviation padded or cut to 3,
// a blank, the year padded or cut to 4; a grid without the row leaves its place blank.
TEST_F(PlayerRecords, TheReportFileLineByLine) {
  PlayerRecord a = Batter("Fielder-With-A-Long-Name", 480, 151, 40, 12);
  a.SeasonTeamAbbreviation = "BOSTON";
  for (const int position : {6, 4}) {
    FieldingLine& l = a.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))];
    l.GamesAtPosition = static_cast<std::uint8_t>(position == 6 ? 120 : 20);
    l.Putouts = 200;
    l.Assists = 300;
    l.FieldingErrors = 15;
  }
  PlayerRecord b = Batter("Second", 300, 80, 10, 3, 1951);
  b.SeasonTeamAbbreviation = "NY";
  const PlayerRecordBook book = Book({}, {a, b, Pitcher("Arm", 600, 70), Pitcher("Other", 30, 2)}, 2, 2);
  ViewPrintPlayerRecords(t.p(), book.grids, 1);
  const std::vector<std::string> file = ReadLines(t.p().LeagueFile("VPC.txt"));
  auto fit = [](std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  };
  std::vector<std::string> expected = {"Replay Records", ""};
  int rows = 0;
  for (const TextGrid& g : book.grids) rows = std::max(rows, g.Rows());
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int g = 0; g < 3; ++g) {
      const TextGrid& grid = book.grids[static_cast<std::size_t>(g)];
      if (row >= grid.Rows()) continue;
      const std::string value = grid.Cell(row, 0);
      At(line, 1 + (g == 0 ? 0 : g == 1 ? 41 : 83),
         std::string(value.size() < 6 ? 6 - value.size() : 0, ' ') + value + " " + fit(grid.Cell(row, 1), 23) + " " +
             fit(grid.Cell(row, 2), 3) + " " + fit(grid.Cell(row, 3), 4));
    }
    line.erase(line.find_last_not_of(' ') == std::string::npos ? 0 : line.find_last_not_of(' ') + 1);
    expected.push_back(line);
  }
  // All three grids hold rows, and fielding (two positions of one season) is the
  // shortest of them.
  ASSERT_GT(book.grids[2].Rows(), 3);
  ASSERT_GT(book.grids[0].Rows(), book.grids[2].Rows());
  ASSERT_EQ(file.size(), expected.size());
  for (std::size_t i = 0; i < file.size(); ++i) EXPECT_EQ(file[i], expected[i]) << "line " << i + 1;
  // Two lines written out whole: the headings and the first entries.
  std::string heading;
  At(heading, 1, "       Player Batting");
  At(heading, 42, "       Player Pitching");
  At(heading, 84, "       Player Fielding");
  EXPECT_EQ(file[2], heading);
  // Average first: .315 from 151 hits in 480 at-bats, the name cut to 23 characters.
  EXPECT_EQ(file[4].substr(0, 41), "  .315 Al Fielder-With-A-Long- BOS 1950  ");
}

TEST_F(PlayerRecords, ViewPrintWritesTheReportFile) {
  const PlayerRecordBook b = Book({}, {Batter("Only", 10, 4, 1, 1)});
  ViewPrintPlayerRecords(t.p(), b.grids, 1);
  EXPECT_EQ(ReadLines(t.p().LeagueFile("VPC.txt")), PlayerRecordReportLines(b.grids, 1));
  EXPECT_EQ(t.p().reports->ReportKind, "DATA");
}

}  // namespace
}  // namespace bb
