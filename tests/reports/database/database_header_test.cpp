// The database grid's headings and widths, the pairs shown under one heading, the
// stat key, and the sorts: by a heading click, kept per layout through a refill,
// and over a column that mixes numbers, texts and empty cells.
#include "reports/database/database_header.h"

#include "platform/grid/number_text.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/database/player_database_fixture.h"

namespace bb {
namespace {

using Texts = std::vector<std::string>;

class DatabaseHeaderTest : public test::PlayerDatabaseFixture {};

TEST_F(DatabaseHeaderTest, HeadingsAndWidthsOfBasicBatting) {
  q.layout = 0;
  const DatabaseHeader h = DisplayHeader(p, q);
  const Texts expected = {"", "Basic Batting", "Team", "     G", "   AB", "     H", "  2B", "  3B", "  HR", "     R",
                          "  RBI", "   BB", "     K", "  SB", "   Avg", "    OB", "   Slg", "   OPS", ""};
  EXPECT_EQ(h.headings, expected);
  // Design widths times 1.1 (the window at its designed width).
  const std::vector<int> widths = {572, 2090, 825, 495, 495, 495, 440, 440, 440, 495, 495, 495, 495, 440, 627, 627, 627, 682, 0};
  EXPECT_EQ(h.widths, widths);
  EXPECT_EQ(h.firstLayoutColumn, 3);
  // A window twice as wide doubles them.
  q.windowWidth = 2000;
  q.designWidth = 1000;
  EXPECT_EQ(DisplayHeader(p, q).widths[1], 4180);
}

TEST_F(DatabaseHeaderTest, CategoryHeadingsAndWidthsByAbbreviation) {
  struct Case {
    const char* abbreviation;
    const char* heading;
    int width;
  } cases[] = {
      {"IP", "        IP", 620},   {"Pct", "      Pct", 650}, {"ERA", "     ERA", 650}, {"Ir%", "    Ir%", 575},
      {"Whip", "  Whip", 650},     {"Sv", "   Sv", 400},      {"Type", "Type", 1000},  {"SB%", " SB%", 570},
      {"PB Rate", "PB Rate", 600}, {"W", "     W", 475},     {"Dur", "Dur", 400},     {"Zzz", "Zzz", 450},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CategoryHeading(c.abbreviation), c.heading) << c.abbreviation;
    EXPECT_EQ(CategoryWidth(c.abbreviation), c.width) << c.abbreviation;
  }
}

TEST_F(DatabaseHeaderTest, OptionalColumnsPairsAndCategoriesPastTheCatalogue) {
  UserLayout(60, "Mixed", {0, 22, 0, 6, 900});
  q.layout = 60;
  q.yearColumn = q.valueColumn = true;
  for (int rule : {0, 1, 2}) {
    p.rules->LeagueRules.SalaryValueRule = static_cast<std::uint8_t>(rule);
    const DatabaseHeader h = DisplayHeader(p, q);
    const std::string value = rule == 0 ? "  Val(M)" : rule == 1 ? "         Salary" : "";
    EXPECT_EQ(h.headings, (Texts{"", "Mixed", "Team", "Year", value, "  TB", "  HR", ""})) << rule;
    EXPECT_EQ(h.firstLayoutColumn, 5);
  }
  // The column past the catalogue is gone from the saved layout too.
  EXPECT_EQ(ReportColumnLayout(p.settings->record, 60, 5), 0);
  EXPECT_EQ(ReportColumnLayout(p.settings->record, 60, 4), 6);
  // The real and replay figures of a pair stand under one heading, wherever the
  // layout's columns begin.
  q.layout = 44;
  for (bool ticked : {false, true}) {
    q.ageColumn = ticked;
    const DatabaseHeader h = DisplayHeader(p, q);
    const auto first = static_cast<std::size_t>(h.firstLayoutColumn);
    EXPECT_EQ(Trim(h.headings[first]), "G");
    EXPECT_EQ(h.headings[first + 1], "");
    EXPECT_EQ(Trim(h.headings[first + 2]), "AB");
    EXPECT_EQ(h.headings[first + 3], "");
  }
}

TEST_F(DatabaseHeaderTest, TheStatKey) {
  const Texts lines = StatKeyLines(p, 41);  // "Hitting Streaks"
  EXPECT_EQ(lines, (Texts{"", "", RightIn("HS", 15) + "  Current Hit Streak", RightIn("LS", 15) + "  Long Hit Streak", "",
                          std::string(15, ' ') + "Rp Replay Stat"}));
}

TEST(DatabaseSort, AMixedColumnHasOneOrderInEachDirection) {
  TextGrid g;
  g.Reset(1, 2);
  const Texts cells = {"10", "2", "1a", "", ".350", "abc", "-3", "2", " "};
  for (std::size_t i = 0; i < cells.size(); ++i) g.cells.push_back({cells[i], std::to_string(i)});
  SortDatabaseRows(g, 0, true);
  Texts order, rows;
  for (int r = 1; r < g.Rows(); ++r) {
    order.push_back(g.Cell(r, 0));
    rows.push_back(g.Cell(r, 1));
  }
  EXPECT_EQ(order, (Texts{"-3", ".350", "2", "2", "10", "1a", "abc", "", " "}));
  EXPECT_EQ(rows, (Texts{"6", "4", "1", "7", "0", "2", "5", "3", "8"}));  // equal keys keep their order
  SortDatabaseRows(g, 0, false);
  order.clear();
  for (int r = 1; r < g.Rows(); ++r) order.push_back(g.Cell(r, 0));
  EXPECT_EQ(order, (Texts{"10", "2", "2", ".350", "-3", "abc", "1a", "", " "}));
}

class DatabaseSortTest : public DatabaseHeaderTest {
 protected:
  void SetUp() override {
    DatabaseHeaderTest::SetUp();
    UserLayout(61, "Streaks", {550, 551});
    // Home runs are not a column yet; the streak columns are filled by no rule either,
    // so the sorts here go by the year column.
    for (auto [name, year] : {std::pair{"Carr", 1990}, {"Able", 1985}, {"Bell", 2001}}) {
      PlayerRecord r = Batter(name, 1, 300);
      r.StatYear = static_cast<std::int16_t>(year);
      Add(r);
    }
    q.yearColumn = true;
    ASSERT_TRUE(Fill(61));
  }
  Texts Years() const { return Column(3); }
};

TEST_F(DatabaseSortTest, HeadingClicksSortAndRenumber) {
  EXPECT_EQ(Names(), (Texts{"Carr", "Able", "Bell"}));  // a user layout never sorted: as filled
  ASSERT_TRUE(DatabaseHeadingClick(p, v, 3));
  EXPECT_EQ(Years(), (Texts{"2001", "1990", "1985"}));  // a new column: descending
  EXPECT_EQ(Column(0), (Texts{"1", "2", "3"}));
  ASSERT_TRUE(DatabaseHeadingClick(p, v, 3));
  EXPECT_EQ(Years(), (Texts{"1985", "1990", "2001"}));  // again: ascending
  ASSERT_TRUE(DatabaseHeadingClick(p, v, 3));
  EXPECT_EQ(Years(), (Texts{"2001", "1990", "1985"}));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(DatabaseHeadingClick(p, v, 1));
    EXPECT_EQ(Names(), (Texts{"Able", "Bell", "Carr"}));  // the name: always A..Z
  }
  // The fill order stays in the found list.
  EXPECT_EQ(p.reports->Database.FoundPlayerList, (std::vector<int>{1, 2, 3}));
  // Nothing while the lists are set up, nor on the hidden record column.
  v.SuppressRefresh = 1;
  EXPECT_FALSE(DatabaseHeadingClick(p, v, 3));
  v.SuppressRefresh = 0;
  EXPECT_FALSE(DatabaseHeadingClick(p, v, Grid().Columns() - 1));
}

TEST_F(DatabaseSortTest, TheSalaryHeadingDoesNotSort) {
  p.rules->LeagueRules.SalaryValueRule = 1;
  q.valueColumn = true;
  ASSERT_TRUE(Refill());
  ASSERT_EQ(Trim(Grid().Cell(0, 4)), "Salary");
  const Texts before = Names();
  EXPECT_FALSE(DatabaseHeadingClick(p, v, 4));
  EXPECT_EQ(Names(), before);
}

TEST_F(DatabaseSortTest, ARefillKeepsTheLayoutsSort) {
  ASSERT_TRUE(DatabaseHeadingClick(p, v, 3));  // years descending
  const LayoutChoices kept = LayoutChoicesOf(p, 61);
  EXPECT_EQ(kept.sortColumn, 3);
  EXPECT_EQ(kept.sortOrder, 2);
  PlayerRecord r = Batter("Dean", 1, 300);
  r.StatYear = 1995;
  Add(r);
  q.search = "";  // a filter change
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Years(), (Texts{"2001", "1995", "1990", "1985"}));
  EXPECT_EQ(Column(0), (Texts{"1", "2", "3", "4"}));
  // A user layout keeps it when chosen again; a built-in one starts by name.
  ASSERT_TRUE(Fill(0));
  ASSERT_TRUE(Fill(61));
  EXPECT_EQ(Years(), (Texts{"2001", "1995", "1990", "1985"}));
}

}  // namespace
}  // namespace bb
