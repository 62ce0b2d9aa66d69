/*
 * Runs the seasons list, the stored filter, the header sort and the choice of an encyclopedia
 * against a test program, and compares the resulting texts and records. Year counts go from the
 * player and team files through CountEncyclopediaYears into BuildSeasonsIncludedList, and
 * SeasonsEntryChosen turns a chosen entry into the filter's two year texts. The filter passes
 * through the settings record and the file behind it, which lets a test spoil the record and
 * reload it. An encyclopedia has to be chosen before the result of CurrentEncyclopedia is
 * dereferenced.
 */
#include "history/encyclopedia/encyclopedia_frame.h"

#include <gtest/gtest.h>

#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/settings.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;

struct Frame : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
};

TEST_F(Frame, TheSeasonsListCountsPlayersAndTeamsByYear) {
  test::ChooseEncyclopedia(p(), "Years");
  const Encyclopedia e = *CurrentEncyclopedia(p());
  EXPECT_EQ(BuildSeasonsIncludedList(CountEncyclopediaYears(p(), e)).entries, std::vector<std::string>{"None"});
  // The fifth value is the team number. Of the five 1901 players, those with 1 and 240 are
  // counted, while 99, 0 and 241 are not, hence Players-2. The 1875 season gets no entry at all.
  test::WriteSeasons(e, {SeasonRecord({"A", "A", 1901, 30, 1}), SeasonRecord({"A", "B", 1901, 30, 240}),
                         SeasonRecord({"A", "C", 1901, 30, 99}), SeasonRecord({"A", "D", 1901, 30, 0}),
                         SeasonRecord({"A", "E", 1901, 30, 241}), SeasonRecord({"A", "F", 1875, 30, 1}),
                         SeasonRecord({"A", "G", 1950, 30, 1})});
  Bytes teams;
  // The 1902 record with TeamInUse 0 adds nothing, so that year shows Team-1, and 1879 gets no
  // entry. The years 1901, 1902 and 1950 remain, which makes the summary's 3.
  for (auto [year, inUse] : {std::pair{1901, 1}, std::pair{1902, 1}, std::pair{1902, 0}, std::pair{1879, 1}}) {
    TeamRecord t;
    t.TeamSeasonYear = static_cast<std::int16_t>(year);
    t.TeamInUse = static_cast<std::uint8_t>(inUse);
    const Bytes b = EncodeTeamRecord(t);
    teams.insert(teams.end(), b.begin(), b.end());
  }
  WriteWholeFile(e.TeamFile(), teams);
  const SeasonsIncludedList list = BuildSeasonsIncludedList(CountEncyclopediaYears(p(), e));
  EXPECT_EQ(list.entries, (std::vector<std::string>{"1901 (Players-2, Teams-1)", "1902 (Team-1)", "1950 (Players-1)",
                                                    "Seasons: All 3"}));
  EXPECT_EQ(list.shownText, "Seasons:3");
  EXPECT_TRUE(list.enabled);
  // With true as second argument the same counts give a disabled list holding a single dashed
  // entry.
  const SeasonsIncludedList careers = BuildSeasonsIncludedList(CountEncyclopediaYears(p(), e), true);
  EXPECT_EQ(careers.entries, std::vector<std::string>{"------"});
  EXPECT_FALSE(careers.enabled);
  // A click on a year entry puts its whole text in both year boxes; the summary empties them.
  EncFilter f;
  EXPECT_TRUE(SeasonsEntryChosen(list.entries[0], f));
  EXPECT_EQ(f.FirstYearText, "1901 (Players-2, Teams-1)");
  EXPECT_EQ(f.LastYearText, f.FirstYearText);
  EXPECT_TRUE(SeasonsEntryChosen("Seasons: All 3", f));
  EXPECT_EQ(f.FirstYearText, "");
  // "None" is what an empty encyclopedia's list holds; choosing it returns false, unlike a year
  // entry or the summary.
  EXPECT_FALSE(SeasonsEntryChosen("None", f));
}

TEST_F(Frame, TheFilterIsKeptInTheSettingsBetweenRuns) {
  tp.SaveSettingsForThisLeague();
  EncFilter f;
  f.FirstText = "Ty";
  f.LastText = "Cobb";
  f.AbbrevText = {"DET", "PHA", "", "", "X", "Y"};
  f.FirstYearText = "1905";
  f.LastYearText = "1928";
  f.ReportList = 4;
  f.Zlist = 0;
  f.SeasonCareerList = 1;
  f.ABText = "100";
  StoreEncFilter(p(), f);
  // A program started afresh reads what was saved.
  p().settings->record.Set(setting::EncFilterLastName, "changed");
  // The last name in memory has just been overwritten, so "Cobb" can come back only if
  // StoreEncFilter also wrote the settings file.
  LoadSetupFile(p());
  const EncFilter back = LoadEncFilter(p());
  EXPECT_EQ(back.FirstText, "Ty");
  EXPECT_EQ(back.LastText, "Cobb");
  EXPECT_EQ(back.AbbrevText, f.AbbrevText);
  EXPECT_EQ(back.FirstYearText, "1905");
  EXPECT_EQ(back.LastYearText, "1928");
  EXPECT_EQ(back.ReportList, 4);
  EXPECT_EQ(back.Zlist, 0);
  EXPECT_EQ(back.SeasonCareerList, 1);
  EXPECT_EQ(back.ABText, "");  // minimums are not kept
  // Clearing works on both the stored settings and the filter passed in. The first four
  // abbreviations are emptied, but the last two, "X" and "Y", survive.
  ClearEncFilter(p(), f);
  const EncFilter cleared = LoadEncFilter(p());
  EXPECT_EQ(cleared.LastText, "");
  EXPECT_EQ(cleared.AbbrevText, (std::array<std::string, 6>{"", "", "", "", "X", "Y"}));
  EXPECT_EQ(f.ABText, "");
}

TEST(FrameSort, HeaderClicksAlternateAndHideTheTotalsRow) {
  TextGrid g;
  // Row 0 is the heading, so the three added rows are 1 to 3.
  g.Reset(1, 3);
  for (auto [a, b, c] : {std::tuple{"", "", "TOT"}, std::tuple{"x", "2", "5"}, std::tuple{"y", "10", "1"}}) {
    const int r = g.AddRow();
    g.Cell(r, 0) = a;
    g.Cell(r, 1) = b;
    g.Cell(r, 2) = c;
  }
  HeaderSortState s;
  EXPECT_FALSE(HeaderSort(g, 2, 1, s));  // a click below row 1 does not sort
  // Cells compare as numbers here: as text, "10" would come before "2". The row with the blank
  // cell sorts to the top and is hidden.
  ASSERT_TRUE(HeaderSort(g, 0, 1, s));   // ascending: "", 2, 10
  EXPECT_EQ(g.Cell(1, 2), "TOT");
  EXPECT_TRUE(g.RowHidden(1));
  EXPECT_EQ(g.Cell(3, 1), "10");
  ASSERT_TRUE(HeaderSort(g, 0, 2, s));  // another column, descending: 5, 1, TOT
  // From row 1 down the third column now reads TOT, 5, 1. The direction turned although the column
  // changed, because the state in s carries over from click to click.
  EXPECT_EQ(g.Cell(1, 2), "TOT");
  EXPECT_EQ(g.Cell(2, 2), "5");
  EXPECT_FALSE(g.RowHidden(3));
  TextGrid narrow;
  narrow.Reset(2, 2);
  // A grid of two rows and two columns is turned down even for a click on its top row.
  EXPECT_FALSE(HeaderSort(narrow, 0, 0, s));
}

TEST_F(Frame, ChoosingAnEncyclopediaSetsTheLeaguesChoiceAndNamesTheMenus) {
  tp.SaveSettingsForThisLeague();
  test::ChooseEncyclopedia(p(), "First", 1);
  test::ChooseEncyclopedia(p(), "Second", 2);
  // Going back to slot 1 makes the later switch to slot 2 a real change.
  test::ChooseEncyclopedia(p(), "First", 1);
  SaveSetupFile(p());
  ChooseEncyclopediaSlot(p(), 2);
  // The chosen slot must end up in two places, the settings record and the league's rules; the
  // captions then take their name from it.
  EXPECT_EQ(CurrentEncyclopediaSlot(p().settings->record), 2);
  EXPECT_EQ(p().rules->LeagueRules.LeagueEncyclopediaNumber, 2);
  EXPECT_EQ(RebuildCareerCaption(p()), "Rebuild Career Encyclopedia For 'Second'");
  EXPECT_EQ(DeleteYearMenuCaption(p()), "Select A Year To Delete From 'Second'");
}

}  // namespace
}  // namespace bb
