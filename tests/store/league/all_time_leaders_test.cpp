/*
 * Checks how careers are ranked into the all-time leader lists. One group of tests builds career
 * figures by hand and ranks them directly, giving a career file size and a depth; the fixture
 * group encodes careers into a file, loads it and reads the lists which that load leaves in the
 * program's report state. Lists are indexed by category number and hold the best rank first. The
 * fixture's options and player must be set before a load, because the load joins his season to the
 * file's figures.
 */
#include "store/league/all_time_leaders.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "store/league/career_totals.h"
#include "support/test_program.h"

namespace bb {
namespace {

using Table = std::array<std::vector<AllTimeLeader>, kAllTimeLeaderCategories + 1>;

std::vector<std::string> Names(const Table& t, int category) {
  std::vector<std::string> out;
  for (const AllTimeLeader& l : t[static_cast<std::size_t>(category)]) out.push_back(l.name);
  return out;
}
// Ranks count from 1. A rank past the end of the list gives -1, so an unfilled rank differs from a
// figure of 0.
double ValueAt(const Table& t, int category, std::size_t rank) {
  const auto& list = t[static_cast<std::size_t>(category)];
  return rank <= list.size() ? list[rank - 1].value : -1;
}

// Pitching fields stay at their defaults, which keeps these careers out of the pitching lists.
// Without walks or sacrifices, plate appearances equal the at-bats.
CareerFigures Batter(const std::string& name, int atBats, int hits, int homeRuns, int born = 1950) {
  CareerFigures f;
  f.name = name;
  f.bats = 'R';
  f.throws = 'R';
  f.born = born;
  f.atBats = atBats;
  f.hits = hits;
  f.homeRuns = homeRuns;
  return f;
}

CareerFigures Pitcher(const std::string& name, int outs, int earnedRuns, int wins) {
  CareerFigures f;
  f.name = name;
  f.bats = 'L';
  f.throws = 'L';
  f.born = 1950;
  f.gamesPitched = 300;
  f.outsPitched = outs;
  f.earnedRuns = earnedRuns;
  f.wins = wins;
  f.atBatsAgainst = 4000;
  f.hitsAllowed = 1000;
  return f;
}

TEST(RankAllTimeLeadersTest, CountingCategoriesRunHighFirstAndTiesGoToTheLaterCareerAtTheCut) {
  std::vector<CareerFigures> careers;
  for (int k = 1; k <= 7; ++k) careers.push_back(Batter("Batter " + std::to_string(k), 500, 100, 10 * k));
  // Ties with rank 5 (30 home runs): the later career takes the last rank, the earlier
  // ones keep theirs.
  careers.push_back(Batter("Late Tie", 500, 100, 30));
  // The second argument is the career file's size, which picks the rate minimums, and need not
  // match the eight careers passed. The third is the depth: Batter 3 holds rank 5 with 30 until
  // Late Tie pushes him out.
  const Table t = RankAllTimeLeaders(careers, 100, 5);
  EXPECT_EQ(Names(t, 3), (std::vector<std::string>{"Batter 7", "Batter 6", "Batter 5", "Batter 4", "Late Tie"}));
  EXPECT_EQ(ValueAt(t, 3, 5), 30);
  // Equal hits everywhere: the ranks hold the last five careers met, the latest last.
  EXPECT_EQ(Names(t, 2).size(), 5u);
  EXPECT_EQ(Names(t, 2).back(), "Late Tie");
  // Plate appearances and extra bases are sums of the career's lines.
  EXPECT_EQ(ValueAt(t, 15, 1), -1);  // a five-rank table ranks only categories 1..10
  const Table deep = RankAllTimeLeaders(careers, 100, 20);
  EXPECT_EQ(ValueAt(deep, 11, 1), 70);
  EXPECT_EQ(ValueAt(deep, 15, 1), 500);
  EXPECT_EQ(Names(deep, 3).size(), 8u);
}

TEST(RankAllTimeLeadersTest, RateCategoriesNeedTheMinimumForTheFileSize) {
  // 1000 at-bats and 500 innings under 1500 careers; 1500/750 under 2500; else 2000/1500.
  struct Case {
    // The sizes sit on the edges of the brackets: 1499 still has the lowest minimum, while 1500
    // and 2500 already ask for the next one.
    std::int64_t records;
    int atBats;
    int outs;
  };
  for (const Case c : {Case{1499, 1000, 1500}, Case{1500, 1500, 2250}, Case{2500, 2000, 4500}}) {
    SCOPED_TRACE(c.records);
    // Three outs more are one whole inning above the minimum. Earned runs are an integer ninth of
    // the outs: 1503 / 9 = 167 runs in 501 innings, an average of 3.00.
    const int aboveOuts = c.outs + 3;
    std::vector<CareerFigures> careers = {
        Batter("Short", c.atBats - 1, c.atBats / 2, 1),  // .500, one at-bat short
        Batter("Enough", c.atBats, c.atBats / 4, 1),     // .250 on the minimum
        Pitcher("At Minimum", c.outs, 0, 1),             // innings must be above it
        Pitcher("Above", aboveOuts, aboveOuts / 9, 2),
    };
    const Table t = RankAllTimeLeaders(careers, c.records, 20);
    // The short career is worth 0 in the rate categories: the qualified one takes
    // its place at the cut.
    EXPECT_EQ(Names(t, 1), std::vector<std::string>{"Enough"});
    EXPECT_DOUBLE_EQ(ValueAt(t, 1, 1), 0.25);
    EXPECT_EQ(Names(t, 9), std::vector<std::string>{"Enough"});
    EXPECT_EQ(Names(t, 3).size(), 2u);  // counting categories take both
    EXPECT_EQ(Names(t, 21), (std::vector<std::string>{"Above", "At Minimum"}));
    EXPECT_DOUBLE_EQ(ValueAt(t, 21, 1), 9.0 * (aboveOuts / 9) / (aboveOuts / 3.0));
    // Where low figures lead, a career short of innings is worth 99999, since a 0 would sort ahead
    // of the real averages. It stays listed, but last.
    EXPECT_EQ(ValueAt(t, 21, 2), 99999);
    EXPECT_DOUBLE_EQ(ValueAt(t, 25, 1), 0.25);
    EXPECT_EQ(ValueAt(t, 25, 2), 99999);
  }
}

TEST(RankAllTimeLeadersTest, LowFirstCategoriesAndTheRateForms) {
  std::vector<CareerFigures> careers = {Pitcher("Three", 4500, 500, 100), Pitcher("Two", 4500, 333, 50),
                                        Pitcher("Four", 4500, 667, 200)};
  // On-base is (600 + 200 + 10) / (2000 + 200 + 10 + 30) = 810 / 2240: sacrifice flies enter the
  // divisor, the 5 sacrifice hits do not. Plate appearances take both and reach 2245. Total bases
  // are 600 + 100 + 2 * 20 + 3 * 50 = 890.
  CareerFigures b = Batter("Full Line", 2000, 600, 50);
  b.doubles = 100;
  b.triples = 20;
  b.walks = 200;
  b.hitByPitch = 10;
  b.sacrificeFlies = 30;
  b.sacrificeHits = 5;
  careers.push_back(b);
  const Table t = RankAllTimeLeaders(careers, 100, 10);
  // Over 1500 innings apiece the averages are 1.998, 3.00 and 4.002, lowest first. Category 22
  // ranks the wins, highest first, which reverses the order.
  EXPECT_EQ(Names(t, 21), (std::vector<std::string>{"Two", "Three", "Four"}));
  EXPECT_EQ(Names(t, 22), (std::vector<std::string>{"Four", "Three", "Two"}));
  EXPECT_DOUBLE_EQ(ValueAt(t, 1, 1), 0.3);
  EXPECT_DOUBLE_EQ(ValueAt(t, 8, 1), 810.0 / 2240.0);
  EXPECT_DOUBLE_EQ(ValueAt(t, 9, 1), (600.0 + 100 + 40 + 150) / 2000.0);
  EXPECT_DOUBLE_EQ(ValueAt(t, 10, 1), 810.0 / 2240.0 + 890.0 / 2000.0);
  EXPECT_EQ(ValueAt(t, 11, 1), 170);
  EXPECT_EQ(ValueAt(t, 15, 1), 2245);
  // A batter is no pitcher and the other way round.
  EXPECT_EQ(Names(t, 21).size(), 3u);
  EXPECT_EQ(Names(t, 3).size(), 1u);
}

TEST(RankAllTimeLeadersTest, TwoCareersOfOnePersonShareARank) {
  std::vector<CareerFigures> careers = {
      Batter("Same Man", 500, 100, 40, 1950),
      Batter("Other Man", 500, 100, 30, 1950),
      Batter("Same Man", 500, 100, 45, 1953),  // three years later: the same man
      Batter("Same Man", 500, 100, 20, 1960),  // ten years later: another man
  };
  // The career born in 1953 takes over the rank of the one born in 1950, so 40 becomes 45. The
  // 1960 birth is too far off and gets a rank of its own with 20.
  const Table t = RankAllTimeLeaders(careers, 100, 5);
  EXPECT_EQ(Names(t, 3), (std::vector<std::string>{"Same Man", "Other Man", "Same Man"}));
  EXPECT_EQ(ValueAt(t, 3, 1), 45);
  EXPECT_EQ(ValueAt(t, 3, 3), 20);
  // The later career's figure is taken even when lower, and the rank moves down.
  careers.push_back(Batter("Same Man", 500, 100, 10, 1951));
  // The 1951 birth matches the entry worth 45, which drops to 10 and falls behind the 30 and the
  // other man's 20.
  const Table later = RankAllTimeLeaders(careers, 100, 5);
  EXPECT_EQ(Names(later, 3), (std::vector<std::string>{"Other Man", "Same Man", "Same Man"}));
  EXPECT_EQ(ValueAt(later, 3, 3), 10);
}

TEST(RankAllTimeLeadersTest, TheDepthIsFiveToForty) {
  std::vector<CareerFigures> careers;
  for (int k = 1; k <= 50; ++k) careers.push_back(Batter("B" + std::to_string(k), 100, 10, k));
  // A depth of 0 is raised to 5 and 99 is cut to 40. With 1 to 50 home runs, forty ranks run from
  // 50 down to 11.
  EXPECT_EQ(RankAllTimeLeaders(careers, 100, 0)[3].size(), 5u);
  EXPECT_EQ(RankAllTimeLeaders(careers, 100, 12)[3].size(), 12u);
  EXPECT_EQ(RankAllTimeLeaders(careers, 100, 99)[3].size(), 40u);
  EXPECT_EQ(RankAllTimeLeaders(careers, 100, 99)[3].back().value, 11);
}

// ---- Through the career file ----

class CareerLeadersTest : public ::testing::Test {
 protected:
  // The player's birth year is derived as 1975 - 41 = 1934 and has to agree with the career
  // written for him. Encyclopedia numbers count from 1 but their names from 0, so number 1 reads
  // name 0 and leads to "Career-Greats".
  void SetUp() override {
    p().rules->LeagueRules.DisplayCareerStats = 1;
    p().settings->record.Set(setting::CurrentEncyclopedia, 1);
    p().settings->record.Set(setting::EncyclopediaNames, 0, "Greats");
    w().LeaguePlayerTable.assign(2, PlayerRecord{});
    PlayerRecord& r = w().LeaguePlayerTable[1];
    r.LastName = "Aaron";
    r.FirstName = "Hank";
    r.Bats = 'R';
    r.Throws = 'R';
    r.StatYear = 1975;
    r.Age = 41;
    r.PlayerRecordNumber = 1;
    // The two splits add up to a season of 400 at-bats, 100 hits and 10 home runs. Reading the
    // real lines by mistake would add 80 home runs instead.
    for (int split = 1; split <= 2; ++split) {
      StatLine& b = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kReplayKind))];
      b.AtBats = 200;
      b.BaseHits = 50;
      b.HomeRuns = 5;
      // The real season is not a replay season.
      r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))].HomeRuns = 40;
    }
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  static CareerRecord Career(const char* last, const char* first, int born, int homeRuns) {
    CareerRecord c;
    c.CareerLastName = last;
    c.CareerFirstName = first;
    c.CareerBats = 'R';
    c.CareerThrows = 'R';
    c.BirthYear = static_cast<std::int16_t>(born);
    c.CareerAtBats = 10000;
    c.CareerHits = 3000;
    c.CareerHomeRuns = static_cast<std::int16_t>(homeRuns);
    return c;
  }
  void Write(const std::vector<CareerRecord>& careers) {
    Bytes all;
    for (const CareerRecord& c : careers) {
      const Bytes one = EncodeCareerRecord(c);
      all.insert(all.end(), one.begin(), one.end());
    }
    WriteWholeFile(p().folders.DataRootFolder / "Career-Greats", all);
  }
  const std::vector<AllTimeLeader>& Category(int c) { return p().reports->AllTimeLeaderTable[static_cast<std::size_t>(c)]; }
  test::TestProgram t;
};

TEST_F(CareerLeadersTest, TheLeagueSeasonNotYetCountedJoinsItsCareer) {
  CareerRecord ruth = Career("Ruth", "Babe", 1895, 714);
  CareerRecord playoff = Career("Ruth", "Babe", 1895, 15);
  playoff.CareerPlayoffMarker = kPlayoffSeasonMark;
  Write({Career("Aaron", "Hank", 1934, 745), ruth, playoff});
  // A depth of 2 is below the least allowed, and the load stores the raised value back in the
  // report state.
  p().reports->AllTimeLeadersPerCategory = 2;
  EXPECT_TRUE(LoadCareerTot(p(), AllTimeLeaderLists::Build));
  EXPECT_EQ(p().reports->AllTimeLeadersPerCategory, 5);
  ASSERT_EQ(Category(3).size(), 2u);  // the playoff career takes no rank
  EXPECT_EQ(Category(3)[0].name, "Hank Aaron");
  EXPECT_EQ(Category(3)[0].value, 755);
  EXPECT_EQ(Category(3)[1].name, "Babe Ruth");
  EXPECT_EQ(Category(3)[1].value, 714);
  // His season's 100 hits in 400 at-bats take him below Ruth's .300.
  ASSERT_EQ(Category(1).size(), 2u);
  EXPECT_EQ(Category(1)[1].name, "Hank Aaron");
  EXPECT_DOUBLE_EQ(Category(1)[1].value, 3100.0 / 10400.0);
  // The card's career table keeps the file's figures.
  EXPECT_EQ(CareerTotalsOf(p(), 1)->CareerHomeRuns, 745);

  // Once the career counts the season, nothing is added; a plain load keeps the lists.
  CareerRecord counted = Career("Aaron", "Hank", 1934, 745);
  // A nonzero entry at the season's index, counted from the first season, marks the season as
  // already in the career.
  counted.CareerSeasonIncluded[1975 - kCareerFirstSeason] = 400;
  Write({counted});
  EXPECT_TRUE(LoadCareerTot(p()));
  // The file now says 745, but a load without Build leaves the lists alone, so the earlier 755 is
  // still there.
  EXPECT_EQ(Category(3)[0].value, 755);
  EXPECT_TRUE(LoadCareerTot(p(), AllTimeLeaderLists::Build));
  ASSERT_EQ(Category(3).size(), 1u);
  EXPECT_EQ(Category(3)[0].value, 745);
}

TEST_F(CareerLeadersTest, OptionOffOrNoFileLeavesTheListsEmpty) {
  // The planted entry shows that a build which fails for want of a file still clears the lists.
  // Further down the file exists and the option alone makes the load fail.
  p().reports->AllTimeLeaderTable[3].push_back({"Stale", 1});
  EXPECT_FALSE(LoadCareerTot(p(), AllTimeLeaderLists::Build));
  EXPECT_TRUE(Category(3).empty());
  Write({Career("Ruth", "Babe", 1895, 714)});
  p().rules->LeagueRules.DisplayCareerStats = 0;
  EXPECT_FALSE(LoadCareerTot(p(), AllTimeLeaderLists::Build));
  EXPECT_TRUE(Category(3).empty());
}

}  // namespace
}  // namespace bb
