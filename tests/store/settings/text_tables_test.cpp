/*
 * Checks the text tables that the BuildStatLabels, BuildStatCategoryNames and
 * BuildRecordCategoryNames steps write into a test program's settings. The fixture runs the first
 * two on a fresh program, after which table-driven tests look up a table by name, read a slot
 * through TableText and compare it with an expected string. Separate tests pin table lengths, the
 * pairing of category names with headings, and the fielding weights. The plain tests at the end
 * run without the fixture, because they need a partly built program, look at the team directory,
 * or use a hand-made vector.
 */
#include "store/settings/text_tables.h"

#include <map>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

// GoogleTest creates a new fixture object for each TEST_F, so the tables are built again each time
// and a test cannot see changes left by another.
class TextTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both calls are needed. BuildStatLabels alone leaves PositionAbbreviations[0] empty, as a
    // later test shows, while the entry list expects "?" there, so that value and the
    // RecordCategoryNames texts have to be in place once the second call returns.
    BuildStatLabels(t.p());
    BuildStatCategoryNames(t.p());
  }
  // Returns a reference into the settings owned through t, so it must not be kept beyond the life
  // of the fixture.
  const TextTables& tables() { return t.p().settings->tables; }
  test::TestProgram t;
};

// One expectation: the slot at index in the named table reads as text. The index is a signed int
// and may lie past the end of the table, in which case the expected text is empty. The pointers
// refer to string literals, so nothing has to be freed.
struct Entry {
  const char* table;
  int index;
  const char* text;
};

// Turns a table name into the vector it stands for, so that expectations can be plain rows of data
// and the name can double as the failure message. The result refers to storage inside t and lives
// only as long as t does. A new table must be added to the map before rows can mention it.
const std::vector<std::string>& Table(const TextTables& t, const std::string& name) {
  // The map holds pointers to members, not the vectors themselves. It can therefore be built once,
  // on the first call, and still serve the tables of whichever program is passed in later.
  static const std::map<std::string, std::vector<std::string> TextTables::*> tables = {
      {"InjuryNames", &TextTables::InjuryNames},
      {"BatterMilestoneNames", &TextTables::BatterMilestoneNames},
      {"PitcherMilestoneNames", &TextTables::PitcherMilestoneNames},
      {"BatterStatLabels", &TextTables::BatterStatLabels},
      {"PitcherStatLabels", &TextTables::PitcherStatLabels},
      {"PositionAbbreviations", &TextTables::PositionAbbreviations},
      {"PositionNames", &TextTables::PositionNames},
      {"PositionPhraseNames", &TextTables::PositionPhraseNames},
      {"PitchTypeNames", &TextTables::PitchTypeNames},
      {"MonthNames", &TextTables::MonthNames},
      {"MonthFullNames", &TextTables::MonthFullNames},
      {"OrdinalNames", &TextTables::OrdinalNames},
      {"StatCategoryNames", &TextTables::StatCategoryNames},
      {"StatCategoryAbbreviations", &TextTables::StatCategoryAbbreviations},
      {"RecordCategoryNames", &TextTables::RecordCategoryNames},
  };
  // Using at() makes a misspelled name throw std::out_of_range, where operator[] could not be used
  // on a const map at all.
  return t.*tables.at(name);
}

// First, last and telling entries of every table; an index with no entry is empty.
const Entry kEntries[] = {
    {"InjuryNames", 0, "shaken"},
    {"InjuryNames", 4, "knee"},
    {"InjuryNames", 21, "ribs"},
    {"InjuryNames", 22, ""},
    {"InjuryNames", 50, ""},
    {"InjuryNames", 51, "intestinal"},
    {"InjuryNames", 58, "hip pointer"},
    {"InjuryNames", 59, "calf"},
    {"InjuryNames", 60, ""},
    {"InjuryNames", 66, "blister"},
    {"InjuryNames", 67, "head"},
    {"InjuryNames", 80, "knee"},
    {"InjuryNames", 91, "ACL"},
    {"InjuryNames", 98, "back"},
    {"InjuryNames", 101, "bruised lung"},
    {"InjuryNames", 102, ""},
    {"BatterMilestoneNames", 0, "200 Hits"},
    {"BatterMilestoneNames", 15, "50 Stolen Bases"},
    {"BatterMilestoneNames", 23, "40 HR + 40 SB"},
    {"BatterMilestoneNames", 24, ""},
    {"PitcherMilestoneNames", 0, "200 Strikeouts"},
    {"PitcherMilestoneNames", 6, "30 Wins"},
    {"PitcherMilestoneNames", 9, "50 Saves"},
    {"BatterStatLabels", 0, ""},
    {"BatterStatLabels", 1, "G"},
    {"BatterStatLabels", 8, "XB"},
    {"BatterStatLabels", 9, "Rbi"},
    {"BatterStatLabels", 19, "OPS"},
    {"PitcherStatLabels", 1, "ERA"},
    {"PitcherStatLabels", 12, "AVG"},
    {"PitcherStatLabels", 17, "W/9"},
    {"PositionAbbreviations", 0, "?"},
    {"PositionAbbreviations", 3, "1B"},
    {"PositionAbbreviations", 10, "DH"},
    {"PositionAbbreviations", 12, "PR"},
    {"PositionNames", 0, ""},
    {"PositionNames", 1, "Pitcher"},
    {"PositionNames", 8, "Center Fielder"},
    {"PositionNames", 11, "Pinch Hitter"},
    {"PositionNames", 12, "PR"},
    {"PositionPhraseNames", 1, "pitcher"},
    {"PositionPhraseNames", 9, "right field"},
    {"PitchTypeNames", 0, "fastball"},
    {"PitchTypeNames", 4, "screw"},
    {"PitchTypeNames", 10, "forkball"},
    {"MonthNames", 1, "Jan"},
    {"MonthNames", 9, "Sep"},
    {"MonthNames", 12, "Dec"},
    {"MonthFullNames", 1, "January"},
    {"MonthFullNames", 12, "December"},
    {"OrdinalNames", 1, "1st"},
    {"OrdinalNames", 2, "2nd"},
    {"OrdinalNames", 3, "3rd"},
    {"OrdinalNames", 4, "4th"},
    {"OrdinalNames", 11, "11th"},
    {"OrdinalNames", 12, "12th"},
    {"OrdinalNames", 13, "13th"},
    {"OrdinalNames", 21, "21st"},
    {"OrdinalNames", 22, "22nd"},
    {"OrdinalNames", 101, "101st"},
    {"OrdinalNames", 111, "111st"},
    {"OrdinalNames", 112, "112nd"},
    {"OrdinalNames", 999, "999th"},
    {"StatCategoryNames", 0, ""},
    {"StatCategoryNames", 1, "Games Played"},
    {"StatCategoryNames", 15, "Batting Average"},
    {"StatCategoryNames", 29, "Plate Appearances"},
    {"StatCategoryNames", 30, "At Bats vs Lefty"},
    {"StatCategoryNames", 41, "Slugging Pct vs Lefty"},
    {"StatCategoryNames", 45, "At Bats vs Righty"},
    {"StatCategoryNames", 66, "Runs Batted In as Pinch Hitter"},
    {"StatCategoryNames", 86, "Slugging Pct at Home"},
    {"StatCategoryNames", 90, "At Bats on Road"},
    {"StatCategoryNames", 116, "Slugging Pct on Road"},
    {"StatCategoryNames", 117, ""},
    {"StatCategoryNames", 123, "Steals Of 2nd Pct"},
    {"StatCategoryNames", 132, "On Base + Slug vs R"},
    {"StatCategoryNames", 133, "At Bats with RISP"},
    {"StatCategoryNames", 142, "Batting Average with RISP - 2 Out"},
    {"StatCategoryNames", 147, "Batting Average with Bases Loaded"},
    {"StatCategoryNames", 151, "Games Pitched"},
    {"StatCategoryNames", 164, "Earned Runs"},
    {"StatCategoryNames", 165, ""},
    {"StatCategoryNames", 166, "Wild Pitches"},
    {"StatCategoryNames", 180, "Intentional Walks Allowed"},
    {"StatCategoryNames", 181, "At Bats Allowed"},
    {"StatCategoryNames", 189, "Strikeouts Allowed"},
    {"StatCategoryNames", 192, "Opponent Slugging Pct Allowed"},
    {"StatCategoryNames", 196, "At Bats Allowed vs Lefty"},
    {"StatCategoryNames", 237, "Opponent Slugging Pct Allowed at Home"},
    {"StatCategoryNames", 252, "Opponent Slugging Pct Allowed on Road"},
    {"StatCategoryNames", 301, "Games/Total"},
    {"StatCategoryNames", 305, "Douple Plays/Total"},
    {"StatCategoryNames", 309, "Chances/Total"},
    {"StatCategoryNames", 310, "Games/P"},
    {"StatCategoryNames", 314, "Double Plays/P"},
    {"StatCategoryNames", 390, "Chances/RF"},
    {"StatCategoryNames", 412, "Passed Balls"},
    {"StatCategoryNames", 421, "Range/P"},
    {"StatCategoryNames", 429, "Range/RF"},
    {"StatCategoryNames", 433, "Passed Ball Rate"},
    {"StatCategoryNames", 453, "Clutch Hitting"},
    {"StatCategoryNames", 465, "Inherited Runners Scored%"},
    {"StatCategoryNames", 483, "Pitcher Pickoffs"},
    {"StatCategoryNames", 490, "Pitcher Run Support"},
    {"StatCategoryNames", 503, "Pitches/IP"},
    {"StatCategoryNames", 561, "Earned Run Average+"},
    {"StatCategoryNames", 573, "On Base + Slugging+"},
    {"StatCategoryNames", 601, "Durability"},
    {"StatCategoryNames", 614, "Power vs Righty"},
    {"StatCategoryNames", 627, "Closer Rating"},
    {"StatCategoryNames", 651, "Pitcher Loss Streak"},
    {"StatCategoryNames", 700, ""},
    {"StatCategoryNames", 701, "Real G"},
    {"StatCategoryNames", 702, "Replay G"},
    {"StatCategoryNames", 726, "Replay OPS"},
    {"StatCategoryNames", 751, "Real Pitching G"},
    {"StatCategoryNames", 776, "Replay Pitching ERA"},
    {"StatCategoryAbbreviations", 15, "Avg"},
    {"StatCategoryAbbreviations", 36, "BI"},
    {"StatCategoryAbbreviations", 130, "OPS"},
    {"StatCategoryAbbreviations", 171, "Whip"},
    {"StatCategoryAbbreviations", 187, "RBI"},
    {"StatCategoryAbbreviations", 307, "GrP"},
    {"StatCategoryAbbreviations", 425, "3B"},
    {"StatCategoryAbbreviations", 433, "PB Rate"},
    {"StatCategoryAbbreviations", 621, "Specialty"},
    {"StatCategoryAbbreviations", 702, "G"},
    {"StatCategoryAbbreviations", 775, "ERA"},
    {"StatCategoryAbbreviations", 776, "ERA"},
    {"RecordCategoryNames", 1, "At Bats"},
    {"RecordCategoryNames", 16, "Intentional BB"},
    {"RecordCategoryNames", 17, "At Bats vs LHP"},
    {"RecordCategoryNames", 19, "Base On Balls vs LHP"},
    {"RecordCategoryNames", 30, "Home Runs vs RHP"},
    {"RecordCategoryNames", 40, "Batting Average"},
    {"RecordCategoryNames", 47, "Slugging Percentage vs LHP"},
    {"RecordCategoryNames", 50, "Batting Average vs RHP"},
    {"RecordCategoryNames", 100, "ERA"},
    {"RecordCategoryNames", 104, ""},
    {"RecordCategoryNames", 105, "Base On Balls Allowed"},
    {"RecordCategoryNames", 110, ""},
    {"RecordCategoryNames", 112, "Sacrifice Flies Allowed"},
    {"RecordCategoryNames", 114, "At Bats vs LHB"},
    {"RecordCategoryNames", 127, "Home Runs vs RHB"},
    {"RecordCategoryNames", 128, "Wild Pitches"},
    {"RecordCategoryNames", 207, "Assists/P"},
    {"RecordCategoryNames", 208, "Putouts/P"},
    {"RecordCategoryNames", 214, "Assists/C"},
    {"RecordCategoryNames", 267, "Great Plays/RF"},
    {"RecordCategoryNames", 301, "Wins"},
    {"RecordCategoryNames", 308, "Road Losses"},
    {"RecordCategoryNames", 352, "Slugging Percentage vs RHP"},
    {"RecordCategoryNames", 416, "Intentional BB"},
    {"RecordCategoryNames", 500, "ERA"},
    {"RecordCategoryNames", 510, "Grand Slam"},
    {"RecordCategoryNames", 512, "Sacrifice Flies Allowed"},
    {"RecordCategoryNames", 595, "Outfield Assists"},
    {"RecordCategoryNames", 596, ""},
};

TEST_F(TextTablesTest, EveryTableHoldsItsEntries) {
  for (const auto& e : kEntries) {
    // An expected "" is met by a blank slot as well as by an index past the end. InjuryNames has
    // 102 slots, so row 22 reads a blank slot inside the table, while row 102 is one past the last
    // valid index, 101. EXPECT_EQ does not stop the loop, so one run reports every mismatch,
    // labelled for example InjuryNames[22].
    EXPECT_EQ(TableText(Table(tables(), e.table), e.index), e.text) << e.table << "[" << e.index << "]";
  }
}

// Pins exact lengths, which the entry rows cannot do, since a missing slot and a blank one both
// read as empty. Tables counted from 1 include slot 0 in their size: twelve months give 13.
TEST_F(TextTablesTest, TablesHaveTheirSizes) {
  struct Size {
    const char* table;
    std::size_t size;
  } sizes[] = {{"InjuryNames", 102},        {"BatterMilestoneNames", 24}, {"PitcherMilestoneNames", 10},
               {"BatterStatLabels", 20},    {"PitcherStatLabels", 18},    {"PositionAbbreviations", 13},
               {"PositionNames", 13},       {"PositionPhraseNames", 10},  {"PitchTypeNames", 11},
               {"MonthNames", 13},          {"MonthFullNames", 13},       {"OrdinalNames", 1000},
               {"StatCategoryNames", 777},  {"StatCategoryAbbreviations", 777}};
  // The table name is streamed into the message because the two numbers alone would not show which
  // row failed.
  for (const auto& s : sizes) EXPECT_EQ(Table(tables(), s.table).size(), s.size) << s.table;
}

// Compares emptiness only, and in both directions: a name without a heading fails, and so does a
// heading without a name. Index 15 passes with "Batting Average" and "Avg" both filled; index 117
// has an empty name, so its heading must be empty too.
TEST_F(TextTablesTest, EveryCategoryWithANameHasAHeading) {
  // The bound 776 is the last index of the 777-slot tables and must move with their size. A
  // shorter table would not be overrun, because TableText reads empty past the end.
  for (int n = 0; n <= 776; ++n) {
    EXPECT_EQ(TableText(tables().StatCategoryNames, n).empty(), TableText(tables().StatCategoryAbbreviations, n).empty())
        << n;
  }
}

TEST_F(TextTablesTest, FieldingWeightsAreInOrder) {
  // Vector equality checks length, values and positions together, so exchanging 0.6 at index 10
  // with 1.0 at index 11 would fail. Exact comparison of doubles suits constants that are stored
  // as written; weights that were calculated would need a tolerance. The outer parentheses keep
  // the preprocessor from splitting the braced list at its commas.
  EXPECT_EQ(tables().FieldingValueWeights,
            (std::vector<double>{0.05, 0.05, 0.5, 0.1, -0.4, 0.5, 0.15, -0.4, 0.2, -0.3, 0.6, 1.0, -0.2}));
}

// Uses TEST instead of the fixture, whose SetUp would already have gone past the state checked
// first. The suite name differs from the fixture's because GoogleTest rejects mixing TEST and
// TEST_F in one suite.
TEST(TextTables, PositionZeroIsUnknownOnlyOnceTheRecordCategoriesAreBuilt) {
  test::TestProgram t;
  BuildStatLabels(t.p());
  // This check has to stay between the two build calls, as the second one replaces the empty text
  // with "?". Indexing directly with [0] relies on BuildStatLabels having already given the table
  // at least one slot.
  EXPECT_EQ(t.p().settings->tables.PositionAbbreviations[0], "");
  BuildRecordCategoryNames(t.p());
  EXPECT_EQ(t.p().settings->tables.PositionAbbreviations[0], "?");
}

// BuildStatLabels also writes outside the settings: it fills slot 99 of the directory's team
// table, so calling it changes team data as well as labels.
TEST(TextTables, TheFreeAgentPoolIsNamed) {
  test::TestProgram t;
  BuildStatLabels(t.p());
  const TeamRecord& pool = t.p().directory->TeamTable[99];
  // Trim keeps the comparison independent of any padding around the stored text.
  EXPECT_EQ(Trim(pool.TeamCity), "Free Agent");
  EXPECT_EQ(Trim(pool.TeamNickname), "Free Agent");
  EXPECT_EQ(Trim(pool.TeamAbbreviation), "FA");
  // The neighbouring slot must stay blank, which shows that the naming is confined to slot 99.
  EXPECT_EQ(Trim(t.p().directory->TeamTable[98].TeamAbbreviation), "");
}

// Covers both ends of the range on a two-element vector: 1 is the last valid index, 2 the first
// one past it, and -1 lies below zero. The negative case matters because converting -1 to an
// unsigned index would give a huge value, so TableText has to handle it without reading the
// vector. Other tests here rely on this when they probe past the end.
TEST(TextTables, AnIndexOutsideATableReadsEmpty) {
  std::vector<std::string> table = {"a", "b"};
  EXPECT_EQ(TableText(table, 1), "b");
  EXPECT_EQ(TableText(table, 2), "");
  EXPECT_EQ(TableText(table, -1), "");
}

}  // namespace
}  // namespace bb
