/*
 * Checks how the careers of an encyclopedia file are matched to the players of a league and kept
 * in memory. Each test writes a career file, then loads it explicitly or lets the first lookup do
 * so, and asks for a player's totals by his number. The table stays as read until it is cleared,
 * so a test that rewrites the file must clear it or load again to see the change.
 */
#include "store/league/career_totals.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Sets up three league players in slots 1 to 3 and selects the encyclopedia; the file itself is
// left to the test, so that a missing one can be tried too.
class CareerTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p().rules->LeagueRules.DisplayCareerStats = 1;
    // Encyclopedia numbers count from 1 and the names from 0: number 2 reads name 1, which must
    // agree with the path in File().
    p().settings->record.Set(setting::CurrentEncyclopedia, 2);
    p().settings->record.Set(setting::EncyclopediaNames, 1, "Classic Years");
    w().LeaguePlayerTable.assign(4, PlayerRecord{});
    // Players 1..3 of the league: born 1950, 1960 and (from his figures) 1870.
    Player(1, "Ruth", "Babe", 'L', 'L', 1975, 25);
    Player(2, "Mays", "Willie", 'R', 'R', 1985, 25);
    Player(3, "Young", "Cy", 'R', 'R', 1890, 20);
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  // No birth year is stored: matching derives it from the season and the age, as 1975 - 25 = 1950.
  // Changing either one moves the player's match.
  void Player(int n, const char* last, const char* first, char bats, char throws, int year, int age) {
    PlayerRecord& r = w().LeaguePlayerTable[static_cast<std::size_t>(n)];
    r.LastName = last;
    r.FirstName = first;
    r.Bats = bats;
    r.Throws = throws;
    r.StatYear = static_cast<std::int16_t>(year);
    r.Age = static_cast<std::uint8_t>(age);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  }
  static CareerRecord Career(const char* last, const char* first, char bats, char throws, int born, int homeRuns) {
    CareerRecord c;
    c.CareerLastName = last;
    c.CareerFirstName = first;
    c.CareerBats = bats;
    c.CareerThrows = throws;
    c.BirthYear = static_cast<std::int16_t>(born);
    c.CareerHomeRuns = static_cast<std::int16_t>(homeRuns);
    c.CareerGames = 100;
    return c;
  }
  std::filesystem::path File() { return t.p().folders.DataRootFolder / "Career-Classic Years"; }
  void Write(const std::vector<CareerRecord>& careers) {
    Bytes all;
    for (const CareerRecord& c : careers) {
      const Bytes one = EncodeCareerRecord(c);
      all.insert(all.end(), one.begin(), one.end());
    }
    WriteWholeFile(File(), all);
  }
  // Returns -1 for a player without a career, which no career written here has as its home runs.
  // The lookup itself reads the file if nothing is loaded yet.
  int HomeRunsOf(int n) {
    const CareerTotals* c = CareerTotalsOf(p(), n);
    return c == nullptr ? -1 : c->CareerHomeRuns;
  }
  test::TestProgram t;
};

TEST_F(CareerTotalsTest, MatchesNamesHandsAndBirthYearFirstInFileOrder) {
  Write({
      Career("RUTH", "babe", 'L', 'R', 1950, 1),       // throws differ
      Career("  Ruth", "Babe  ", 'L', 'L', 1947, 2),   // born three years off
      Career("Ruth", "Babe", 'L', 'L', 1952, 714),     // two years off: the first match
      Career("Ruth", "Babe", 'L', 'L', 1950, 999),     // a later match is not taken
      Career("Mays", "Willy", 'R', 'R', 1960, 3),      // another first name
      Career("Young", "Cy", 'R', 'R', 1870, 18),       // born before 1880
  });
  // Two years between the birth years still match and three do not. This is tighter than the
  // leader lists, where careers born three years apart share a rank.
  EXPECT_TRUE(LoadCareerTot(p()));
  EXPECT_EQ(HomeRunsOf(1), 714);
  EXPECT_EQ(HomeRunsOf(2), -1);
  EXPECT_EQ(HomeRunsOf(3), -1);
  // Numbers outside the league's table, here 0 and 99, give no career instead of reading past it.
  EXPECT_EQ(HomeRunsOf(0), -1);
  EXPECT_EQ(HomeRunsOf(99), -1);
  EXPECT_TRUE(CareerTableOf(p()).CareerTotalsLoaded);
}

TEST_F(CareerTotalsTest, OptionOffLeavesEveryPlayerWithoutACareer) {
  Write({Career("Ruth", "Babe", 'L', 'L', 1950, 714)});
  p().rules->LeagueRules.DisplayCareerStats = 0;
  EXPECT_FALSE(LoadCareerTot(p()));
  EXPECT_EQ(HomeRunsOf(1), -1);
}

TEST_F(CareerTotalsTest, ACutLastRecordIsIgnored) {
  Write({Career("Mays", "Willie", 'R', 'R', 1960, 660), Career("Ruth", "Babe", 'L', 'L', 1950, 714)});
  // The first record stays whole and 1100 bytes of the second remain. The load still succeeds,
  // with the whole record alone.
  TruncateFile(File(), kCareerRecordLength + 1100);
  EXPECT_TRUE(LoadCareerTot(p()));
  EXPECT_EQ(HomeRunsOf(2), 660);
  EXPECT_EQ(HomeRunsOf(1), -1);
}

TEST_F(CareerTotalsTest, ReadOnFirstUseAndAgainAfterClearing) {
  Write({Career("Ruth", "Babe", 'L', 'L', 1950, 714)});
  EXPECT_EQ(HomeRunsOf(1), 714);  // no explicit load
  Write({Career("Ruth", "Babe", 'L', 'L', 1950, 700)});
  EXPECT_EQ(HomeRunsOf(1), 714);  // kept until cleared
  // The flag is set by hand to show that clearing resets it along with the totals; the next lookup
  // then reads 700 from the rewritten file.
  CareerTableOf(p()).EncyclopediaKeysLoaded = true;
  ClearCareerTotals(p());
  EXPECT_FALSE(CareerTableOf(p()).EncyclopediaKeysLoaded);
  EXPECT_EQ(HomeRunsOf(1), 700);
}

TEST_F(CareerTotalsTest, NoFileMeansNoCareers) {
  EXPECT_FALSE(LoadCareerTot(p()));
  EXPECT_EQ(HomeRunsOf(1), -1);
}

TEST_F(CareerTotalsTest, SeasonFlagsTellWhetherTheSeasonIsCounted) {
  CareerRecord c = Career("Ruth", "Babe", 'L', 'L', 1950, 714);
  // The season flags are indexed by year from the first season; 1975 gets a nonzero entry and 1976
  // keeps its 0.
  c.CareerSeasonIncluded[1975 - kCareerFirstSeason] = 600;
  c.CareerStrikeoutsPitched = 12;
  Write({c});
  const CareerTotals* got = CareerTotalsOf(p(), 1);
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->CoversSeason(1975));
  EXPECT_FALSE(got->CoversSeason(1976));
  EXPECT_EQ(got->CareerStrikeoutsPitched, 12);
}

}  // namespace
}  // namespace bb
