// The home parks of one season's players: the lookup by name and playing time, the
// protocol every caller follows, the table's file, and a team load as one caller.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/text_file.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_records.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kTestedPark2010 = 200;

constexpr const char* kHomeParkRows =
    "TestedPark 200\n"
    "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 12\n"
    "Key FirstSpaceLast Mary Ann Lee | PlayingTime 40 | Value 13\n"
    "Key FirstSpaceLast Bo Van Dyke | PlayingTime 7 | Value 14\n"
    "Key FirstSpaceLast J.D. O'Neal | PlayingTime 25 | Value 15\n"
    "Key FirstSpaceLast Abe Arm | PlayingTime 99 | Value 16\n";

void InstallHomeParks(Program& p, const char* text) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Home-Parks-2010.txt", text);
  SetCorrectionTables(p, std::move(set));
}

PlayerRecord Record2010(const std::string& first, const std::string& last, int atBats, int gamesPitched,
                    int season = 2010, int park = kTestedPark2010) {
  PlayerRecord r;
  r.FirstName = FixedWidthText(first, 15);
  r.LastName = FixedWidthText(last, 15);
  r.StatYear = static_cast<std::int16_t>(season);
  r.StatParkNumber = static_cast<std::int16_t>(park);
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
  r.PitchingTotals[0].GamesPitched = static_cast<std::int16_t>(gamesPitched);
  return r;
}

class HomeParkFix : public ::testing::Test {
 protected:
  void SetUp() override { InstallHomeParks(p, kHomeParkRows); }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(HomeParkFix, ARecordIsLookedUpByItsNameAndPlayingTimeOnly) {
  struct Case {
    const char* what;
    PlayerRecord record;
    int park;  // after the protocol
  } cases[] = {
      {"batter by his at-bats", Record2010("Abe", "Arm", 300, 10), 12},
      {"name without a row", Record2010("Cal", "Cole", 300, 10), kTestedPark2010},
      {"another record of that name", Record2010("Abe", "Arm", 301, 10), kTestedPark2010},
      // The first row of a name ends the search: its later row is never reached.
      {"the name's later row", Record2010("Abe", "Arm", 99, 0), kTestedPark2010},
      {"another season", Record2010("Abe", "Arm", 300, 10, 2011), kTestedPark2010},
      {"another park", Record2010("Abe", "Arm", 300, 10, 2010, kTestedPark2010 + 1), kTestedPark2010 + 1},
      {"letter case", Record2010("abe", "arm", 300, 10), kTestedPark2010},
      {"two-word first name", Record2010("Mary Ann", "Lee", 40, 0), 13},
      {"inner blank of the last name", Record2010("Bo", "Van Dyke", 0, 7), 14},
      {"points and apostrophes", Record2010("J.D.", "O'Neal", 25, 0), 15},
      {"blanks at the field ends", Record2010("  Bo", "Van Dyke  ", 7, 0), 14},
  };
  for (Case& c : cases) {
    const bool changed = ApplyHomePark2010(p, c.record);
    EXPECT_EQ(c.record.StatParkNumber, c.park) << c.what;
    EXPECT_EQ(changed, c.park != kTestedPark2010 && c.park != kTestedPark2010 + 1) << c.what;
  }
  // The lookup on its own: the caller's name and playing time, 0 for nothing to do.
  EXPECT_EQ(FixPlayerHomePark2010(p, "Abe Arm", 310), 12);
  EXPECT_EQ(FixPlayerHomePark2010(p, "Abe Arm", 99), 0);
  EXPECT_EQ(FixPlayerHomePark2010(p, "Abe  Arm", 310), 0);
}

TEST_F(HomeParkFix, ARecordFixedInMemoryIsNotLookedUpAgain) {
  PlayerRecord r = Record2010("Abe", "Arm", 300, 10);
  EXPECT_TRUE(ApplyHomePark2010(p, r));
  EXPECT_EQ(HomePark2010For(p, r), 0);
  EXPECT_FALSE(ApplyHomePark2010(p, r));
  EXPECT_EQ(r.StatParkNumber, 12);
}

TEST_F(HomeParkFix, WithoutRowsOrWithoutTheTestedParkNoParkChanges) {
  for (const char* text : {"", "TestedPark 200\n", "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 12\n"}) {
    InstallHomeParks(p, text);
    PlayerRecord r = Record2010("Abe", "Arm", 300, 10);
    EXPECT_FALSE(ApplyHomePark2010(p, r)) << text;
    EXPECT_EQ(r.StatParkNumber, kTestedPark2010) << text;
  }
}

TEST_F(HomeParkFix, TheFileReadsItsSettingAndSkipsRowsThatDoNotParse) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(
      set, "Corrections-Home-Parks-2010.txt",
      "TestedPark 200\n"
      "TestedPark 201\n"                                                   // a second setting
      "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 12\n"
      "Key FirstSpaceLast Abe Arm | Value 12\n"                            // no playing time
      "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 0\n"           // no park
      "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 1001\n"        // beyond the catalogue
      "Key FirstLast AbeArm | PlayingTime 310 | Value 12\n"                // another key form
      "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Value 12 | Season = 2010\n"
      "Key FirstSpaceLast Abe Arm | PlayingTime 310 | Set Age 3 | Value 12\n");
  EXPECT_EQ(report.rows, 2);
  EXPECT_EQ(report.skipped, 7);
  EXPECT_EQ(set.HomeParks2010.testedPark, 200);
  ASSERT_EQ(set.HomeParks2010.table.rows.size(), 1u);
  EXPECT_TRUE(set.HomeParks2010.table.firstMatchOnly);

  // The shipped file has no tested park either.
  EXPECT_FALSE(ReadCorrectionTables(test::SourceDir() / "data" / "corrections").HomeParks2010.testedPark);
}

// A team load fixes every place of the roster in memory; the file keeps park 200
// until the team is saved, and a load from a file that still holds it looks again.
TEST_F(HomeParkFix, ATeamLoadFixesEveryPlaceInMemoryAndTheSaveKeepsIt) {
  test::WriteFixtureLeague(p);
  // The fixture's batters 1 and 2 have 420 and 440 real at-bats.
  InstallHomeParks(p, "TestedPark 200\n"
                 "Key FirstSpaceLast Abe Arm | PlayingTime 420 | Value 12\n"
                 "Key FirstSpaceLast Bo Van Dyke | PlayingTime 440 | Value 14\n");
  // Record 1 (place 1) is of team 1; record 2 (place 2) has left for team 2.
  PlayerRecord one = ReadPlayerRecord(p, 1);
  one.FirstName = FixedWidthText("Abe", 15);
  one.LastName = FixedWidthText("Arm", 15);
  one.StatYear = 2010;
  one.StatParkNumber = kTestedPark2010;
  ASSERT_EQ(one.CombinedBattingLine.AtBats, 420);
  WritePlayerRecord(p, one);
  PlayerRecord two = ReadPlayerRecord(p, 2);
  two.FirstName = FixedWidthText("Bo", 15);
  two.LastName = FixedWidthText("Van Dyke", 15);
  two.StatYear = 2010;
  two.StatParkNumber = kTestedPark2010;
  two.PlayerTeamNumber = 2;
  ASSERT_EQ(two.CombinedBattingLine.AtBats, 440);
  WritePlayerRecord(p, two);

  for (int slot : {1, 3}) {
    test::SelectTeam(p, 1, slot);
    LoadTeam(p);
    EXPECT_EQ(p.working->PlayerTable[static_cast<std::size_t>(slot)][1].StatParkNumber, 12) << slot;
    EXPECT_EQ(p.working->PlayerTable[static_cast<std::size_t>(slot)][2].StatParkNumber, 14) << slot;
    EXPECT_EQ(ReadPlayerRecord(p, 1).StatParkNumber, kTestedPark2010) << slot;
  }
  test::SelectTeam(p, 1, 1);
  LoadTeam(p);
  SaveTeam(p);
  EXPECT_EQ(ReadPlayerRecord(p, 1).StatParkNumber, 12);
}

}  // namespace
}  // namespace bb
