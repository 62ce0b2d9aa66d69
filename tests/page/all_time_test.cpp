/*
 * Paints the all-time leaders panel against a small league and a career file written by each test,
 * then checks the labels, the ranked lists and how often the file is ranked. Each test writes
 * careers to disk, paints, and reads the result from the frame's labels or from the program's
 * leader table. The frame is new for each paint, but the program lives through the whole test, so
 * lists and ranking counts carry over from one paint to the next. The last test checks value
 * formatting alone and needs no program.
 */
#include "page/all_time.h"

#include <gtest/gtest.h>

#include "page/page_model.h"
#include "page/panel_frame.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "store/league/career_totals.h"
#include "support/test_program.h"

namespace bb {
namespace {

class AllTimePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    p.rules->LeagueRules.DisplayCareerStats = 1;
    p.settings->record.Set(setting::CurrentEncyclopedia, 1);
    // Encyclopedia numbers count from 1 and the name slots from 0, so number 1 reads slot 0. The
    // name must agree with the file name in File(), or the panel would look for another career
    // file.
    p.settings->record.Set(setting::EncyclopediaNames, 0, "Classic");
    // Entry 0 is a filler: players count from 1, so a table of two entries goes with a player
    // count of 1.
    p.working->LeaguePlayerTable.assign(2, PlayerRecord{});
    PlayerRecord& r = p.working->LeaguePlayerTable[1];
    r.LastName = "Aaron";
    r.FirstName = "Hank";
    r.Bats = 'R';
    r.Throws = 'R';
    r.StatYear = 1960;
    // Age 26 in 1960 gives 1934, the birth year the tests use for the Aaron career.
    r.Age = 26;
    p.working->LeaguePlayerCount = 1;
    p.page->PageTopMargin = 400;
    metrics.newsWidth = metrics.leaderWidth = 8000;
  }
  static CareerRecord Batter(const char* last, const char* first, int born, int atBats, int hits, int homeRuns) {
    CareerRecord c;
    c.CareerLastName = last;
    c.CareerFirstName = first;
    c.CareerBats = 'R';
    c.CareerThrows = 'R';
    c.BirthYear = static_cast<std::int16_t>(born);
    c.CareerAtBats = atBats;
    c.CareerHits = hits;
    c.CareerHomeRuns = static_cast<std::int16_t>(homeRuns);
    c.CareerGames = 100;
    return c;
  }
  std::filesystem::path File() { return t.p().folders.DataRootFolder / "Career-Classic"; }
  // Joins the encoded records end to end and replaces the whole file, so a second call drops the
  // careers written before.
  void Write(const std::vector<CareerRecord>& careers) {
    Bytes all;
    for (const CareerRecord& c : careers) {
      const Bytes one = EncodeCareerRecord(c);
      all.insert(all.end(), one.begin(), one.end());
    }
    WriteWholeFile(File(), all);
  }
  PanelFrame Paint() {
    PanelFrame f(t.p(), page, metrics);
    f.Reset();
    DisplaySnapShotAllTime(f);
    f.Finish();
    return f;
  }
  std::vector<std::string> Captions(PanelFrame& f) {
    std::vector<std::string> out;
    // Labels count from 1, and LeaderLabelIndex is the last one in use.
    for (int i = 1; i <= f.LeaderLabelIndex; ++i) out.push_back(f.Label(i).caption);
    return out;
  }
  // The rows (name captions) under the block titled `title`.
  std::vector<std::string> Block(PanelFrame& f, const std::string& title) {
    std::vector<std::string> out;
    int i = 1;
    while (i <= f.LeaderLabelIndex && f.Label(i).caption != title) ++i;
    // A row takes three labels, so names lie three apart, starting two after the title. With the
    // title at 3 and four rows, names are at 5, 8, 11 and 14; the next step reaches 17, where
    // label 16 is a bold title and ends the block. A title that isn't found leaves the index past
    // the end and gives an empty list.
    for (i += 2; i <= f.LeaderLabelIndex && !f.Label(i - 1).font.bold; i += 3) out.push_back(f.Label(i).caption);
    return out;
  }
  const std::vector<AllTimeLeader>& List(int n) { return t.p().reports->AllTimeLeaderTable[static_cast<std::size_t>(n)]; }

  test::TestProgram t;
  OpeningPageModel page;
  PanelMetrics metrics;
};

TEST_F(AllTimePanelTest, ListsMarksMinimumsAndOnePlayerTwice) {
  Write({
      Batter("Aaron", "Hank", 1934, 12364, 3771, 755),
      Batter("Cobb", "Ty", 1886, 11434, 4189, 117),
      Batter("Short", "Al", 1950, 999, 400, 10),   // one at-bat under the 1000 minimum
      Batter("Twice", "Joe", 1950, 2000, 500, 300),
      Batter("Twice", "Joe", 1951, 2100, 520, 310),  // the same man, born a year later
  });
  PanelFrame f = Paint();
  EXPECT_EQ(f.Label(1).caption, "All-Time Batting Leaders");
  EXPECT_EQ(f.Label(1).rect.top, 200);
  EXPECT_EQ(f.Label(2).caption, "All-Time Pitching Leaders");
  EXPECT_EQ(f.Label(2).rect.left, RoundTwips(0.67 * 8000));
  // Only Aaron is in the league's player table, and only his name carries the asterisk. Short has
  // his place here because the at-bat minimum does not apply to home runs.
  EXPECT_EQ(Block(f, "Home Runs"), (std::vector<std::string>{"  Hank Aaron*", "  Joe Twice", "  Ty Cobb", "  Al Short"}));
  // Short's 400 for 999 is .400 and would lead this list, ahead of Cobb's .366, if the minimum did
  // not keep him out.
  EXPECT_EQ(Block(f, "Average"), (std::vector<std::string>{"  Ty Cobb", "  Hank Aaron*", "  Joe Twice"}));
  EXPECT_EQ(Block(f, "Hits").size(), 4u);
  // Rows are rank, name and value.
  int hr = 1;
  while (f.Label(hr).caption != "Home Runs") ++hr;
  EXPECT_EQ(f.Label(hr + 1).caption, " 1");
  EXPECT_EQ(f.Label(hr + 3).caption, "    755  ");
  EXPECT_EQ(f.Label(hr).rect.top, RoundTwips(f.PlaceOf(hr - 1).top + 1.5 * kPageLabelHeight));
  // Five ranks a list for the panel, only lists 1..10 and 21..25 ranked.
  EXPECT_TRUE(List(11).empty());
  EXPECT_TRUE(List(26).empty());
  EXPECT_EQ(List(3).size(), 4u);
  EXPECT_EQ(t.p().reports->AllTimeLeadersPerCategory, 20);
}

TEST_F(AllTimePanelTest, TheOptionOffShowsTheTitlesOnly) {
  // The career file is there and would fill a row, so the missing rows come from the option alone.
  Write({Batter("Aaron", "Hank", 1934, 12364, 3771, 755)});
  t.p().rules->LeagueRules.DisplayCareerStats = 0;
  PanelFrame f = Paint();
  EXPECT_EQ(Captions(f), (std::vector<std::string>{"All-Time Batting Leaders", "All-Time Pitching Leaders"}));
}

TEST_F(AllTimePanelTest, EncyclopediaNumbersAndAMissingFile) {
  Write({Batter("Aaron", "Hank", 1934, 12364, 3771, 755)});
  struct Case {
    int number;
    bool listed;
  } cases[] = {{1, true}, {0, true}, {51, false}, {-1, false}};
  // Number 0 lists the same careers as number 1, while 51 and -1 list none.
  for (const Case& c : cases) {
    t.p().settings->record.Set(setting::CurrentEncyclopedia, c.number);
    PanelFrame f = Paint();
    EXPECT_EQ(Block(f, "Home Runs").size(), c.listed ? 1u : 0u) << c.number;
  }
  // Another encyclopedia whose file is missing: empty lists, and no file made.
  t.p().settings->record.Set(setting::CurrentEncyclopedia, 2);
  t.p().settings->record.Set(setting::EncyclopediaNames, 1, "Missing");
  PanelFrame f = Paint();
  EXPECT_TRUE(Block(f, "Home Runs").empty());
  EXPECT_FALSE(std::filesystem::exists(t.p().folders.DataRootFolder / "Career-Missing"));
}

TEST_F(AllTimePanelTest, TheReplaySeasonCountsOnceAndOnlyInMemory) {
  CareerRecord c = Batter("Aaron", "Hank", 1934, 12364, 3771, 700);
  Write({c});
  const Bytes before = ReadWholeFile(File());
  PlayerRecord& r = t.p().working->LeaguePlayerTable[1];
  BlockLine(r.SplitBattingLines, 2, 2).HomeRuns = 30;
  Paint();
  Paint();
  ASSERT_EQ(List(3).size(), 1u);
  // The career's 700 plus the 30 of the replay season; adding the season again at the second paint
  // would give 760.
  EXPECT_EQ(List(3)[0].value, 730);
  EXPECT_EQ(ReadWholeFile(File()), before);
  // A career that counts the season already adds nothing.
  c.CareerSeasonIncluded[1960 - kCareerFirstSeason] = 1;
  c.CareerSeasonMarker = 77;
  Write({c});
  Paint();
  EXPECT_EQ(List(3)[0].value, 700);
}

// The panel ranks the career file once while nothing it ranks from changed, and
// keeps its own lists when another window ranks the file at another length.
TEST_F(AllTimePanelTest, TheListsAreKeptUntilTheCareerFileOrThePlayersChange) {
  Program& p = t.p();
  Write({Batter("Aaron", "Hank", 1934, 12364, 3771, 755)});
  // The tests below compare with this starting count, so only rankings made from here on matter.
  const int start = AllTimePanelRankings(p);
  PanelFrame first = Paint();
  PanelFrame second = Paint();
  EXPECT_EQ(AllTimePanelRankings(p), start + 1);
  EXPECT_EQ(Captions(second), Captions(first));
  // Empties the shared lists only. The third paint still shows its row without a new ranking, so
  // it cannot be drawing from this table.
  for (auto& list : p.reports->AllTimeLeaderTable) list.clear();  // another window's ranking
  PanelFrame third = Paint();
  EXPECT_EQ(AllTimePanelRankings(p), start + 1);
  EXPECT_EQ(Block(third, "Home Runs"), (std::vector<std::string>{"  Hank Aaron*"}));
  // A career added to the file.
  Write({Batter("Aaron", "Hank", 1934, 12364, 3771, 755), Batter("Ruth", "Babe", 1895, 8399, 2873, 714)});
  PanelFrame fourth = Paint();
  EXPECT_EQ(AllTimePanelRankings(p), start + 2);
  EXPECT_EQ(Block(fourth, "Home Runs"), (std::vector<std::string>{"  Hank Aaron*", "  Babe Ruth"}));
  // Another player in the league.
  p.working->LeaguePlayerTable.push_back(PlayerRecord{});
  // The count goes up together with the table, which still has its filler at entry 0.
  p.working->LeaguePlayerCount = 2;
  Paint();
  EXPECT_EQ(AllTimePanelRankings(p), start + 3);
  // The career file gone.
  std::filesystem::remove(File());
  PanelFrame fifth = Paint();
  // A file that disappears counts as a change too: the panel ranks once more and ends with empty
  // lists instead of showing the old ones.
  EXPECT_EQ(AllTimePanelRankings(p), start + 4);
  EXPECT_TRUE(Block(fifth, "Home Runs").empty());
}

TEST(AllTimeValueText, Formats) {
  // Averages drop the zero before the point, but a value of 1 or more keeps its whole digit, as in
  // 1.164.
  EXPECT_EQ(AllTimeValueText(1, 0.3664), "  .366  ");
  EXPECT_EQ(AllTimeValueText(10, 1.1636), "  1.164  ");
  // List 21 shows two decimals, where list 25 shows three.
  EXPECT_EQ(AllTimeValueText(21, 1.82), "  1.82");
  EXPECT_EQ(AllTimeValueText(25, 0.198), "  .198");
  EXPECT_EQ(AllTimeValueText(3, 755), "    755  ");
  // Counts have five places: 755 is padded on the left, and 123456 keeps only its last five
  // digits.
  EXPECT_EQ(AllTimeValueText(2, 123456), "  23456  ");
}

}  // namespace
}  // namespace bb
