/*
 * Checks the park catalogue in two ways: by building one from small source tables written under
 * the test program's own root, and by loading the catalogue files that ship with the program. In
 * the first, the source tables are read into a list of parks, and that list is then filled into
 * the program's BallparkTable together with factors from the team table. In the second, copies of
 * the shipped files are loaded and must be left as they were on disk. Each test makes its own
 * TestProgram, so they share no catalogue state.
 */
#include "support/test_paths.h"
#include "history/park_catalogue_build.h"

#include <chrono>
#include <filesystem>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/ballparks.h"
#include "records/park/ballpark_record.h"
#include "store/settings/settings.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) { WriteWholeFile(file, Bytes(text.begin(), text.end())); }

// Three parks: a later one listed first, one known to the team table only by a
// rebuilt name, one by its alias.
void WriteSourceTables(const fs::path& lahman, const fs::path& retro) {
  fs::create_directories(lahman);
  fs::create_directories(retro);
  // Semicolons separate aliases within one cell. The a of the city is written \x61 because a hex
  // escape takes every hex digit that follows it: a plain a after \xA9 would become part of the
  // escape.
  WriteText(lahman / "Parks.csv",
            "park.key,park.name,park.alias,city,state,country\n"
            "NEW01,New Field,,Newtown,NY,US\n"
            "OLD01,Old Grounds,The Yard; Old Park,Oldham,MA,US\n"
            "MID01,Middle \xC3\x89tadium,,Montr\xC3\xA9\x61l,QC,CA\n");
  // This table supplies the years of use, and an empty END means the park is still in use. Its
  // unaccented spellings differ from those in Parks.csv on purpose: the test expects the accented
  // ones in the catalogue. The quoted note holds a comma that must not start a new cell.
  WriteText(retro / "parkcode.txt",
            "PARKID,NAME,AKA,CITY,STATE,START,END,LEAGUE,NOTES\n"
            "NEW01,New Field,,Newtown,NY,04/01/1990,,NL,\"NEW:1990-date\"\n"
            "OLD01,Old Grounds,,Oldham,MA,05/02/1880,09/30/1911,NL,\"a, b\"\n"
            "MID01,Middle Etadium,,Montreal,QC,04/03/1930,10/01/1960,AL,\"\"\n");
  // BPF and PPF differ in each row that names a known park, so the expected factors show which
  // column was used. The last row names a park found in neither table, and its 150 must not turn
  // up anywhere.
  WriteText(lahman / "Teams.csv",
            "yearID,lgID,teamID,name,park,BPF,PPF\n"
            "1900,NL,OL1,Oldham Ones,Old Grounds II,110,108\n"
            "1900,NL,OL2,Oldham Twos,The Yard,104,100\n"
            "1901,NL,OL1,Oldham Ones,old grounds,90,92\n"
            "1995,NL,NW1,Newtown,New Field (Newtown),97,99\n"
            "1995,NL,XX1,Nowhere,Unknown Park,150,150\n");
}

TEST(ParkCatalogueBuild, ParksComeInSeasonOrderWithTheTeamsFactors) {
  test::TestProgram t;
  fs::path lahman = t.root() / "lahman", retro = t.root() / "retro";
  WriteSourceTables(lahman, retro);
  std::string problem;
  auto parks = ReadSourceParks(lahman, retro, &problem);
  ASSERT_EQ(parks.size(), 3u) << problem;
  EXPECT_EQ(parks[0].Key, "OLD01");
  EXPECT_EQ(parks[0].Aliases, (std::vector<std::string>{"The Yard", "Old Park"}));
  EXPECT_EQ(parks[2].LastYear, 0);  // still in use

  // Records 2 to 4 take the three parks in order of first season, between the neutral park in
  // record 1 and the unnamed ones from record 5.
  EXPECT_EQ(FillParkCatalogue(t.p(), parks, lahman), 3);
  const auto& table = t.p().catalog->BallparkTable;
  const BallparkRecord& old = table[2];
  EXPECT_EQ(Trim(old.ParkName), "Old Grounds");
  EXPECT_EQ(Trim(old.ParkCity), "Oldham");
  EXPECT_EQ(Trim(old.ParkSourceId), "OLD01");
  EXPECT_EQ(old.ParkFirstYear, 1880);
  EXPECT_EQ(old.ParkLastYear, 1911);
  // 1900: two teams (by rebuilt name and by alias), their mean; 1901 one team; else neutral.
  for (int kind = 0; kind < 4; ++kind) {
    // For 1900 the BPF mean is (110 + 104) / 2 = 107, where PPF would give 104. For 1901 it is 90,
    // matched although the team table writes the park in lower case. No team row covers 1902, so
    // it stays at 100 even though the park was open until 1911.
    for (int hand = 1; hand <= 2; ++hand) {
      EXPECT_EQ(old.ParkYearFactors[kind][ParkFactorIndex(hand, 1900)], 107);
      EXPECT_EQ(old.ParkYearFactors[kind][ParkFactorIndex(hand, 1901)], 90);
      EXPECT_EQ(old.ParkYearFactors[kind][ParkFactorIndex(hand, 1902)], 100);
    }
  }
  EXPECT_EQ(Trim(table[3].ParkName), "Middle \xC9tadium");  // stored as Windows-1252
  EXPECT_EQ(Trim(table[3].ParkCity), "Montr\xE9\x61l");
  // The source's 0 for a park still in use is stored as the last year the factors cover.
  EXPECT_EQ(table[4].ParkLastYear, kLastFactorYear);
  EXPECT_EQ(table[4].ParkYearFactors[3][ParkFactorIndex(2, 1995)], 97);
  EXPECT_EQ(Trim(table[5].ParkName), "No Name");
  EXPECT_EQ(Trim(table[1].ParkName), "Neutral Park");
}

TEST(ParkCatalogueBuild, MissingTablesBuildNothing) {
  test::TestProgram t;
  std::string problem;
  EXPECT_FALSE(BuildParkCatalogueFile(t.root() / "none", t.root() / "none", t.p().folders.ProgramFolder, &problem));
  EXPECT_NE(problem.find("Parks.csv"), std::string::npos) << problem;
  EXPECT_FALSE(FileExists(t.p().ProgramFile(kStandardParksFile)));
}

// The catalogue the build ships: real parks listed after the neutral park and
// before the unnamed ones, and a first start that rewrites nothing.
TEST(ParkCatalogueBuild, TheShippedCatalogueListsRealParksAndStartsUnchanged) {
  const fs::path shipped = bb::test::ProgramFolder() / kStandardParksFile;
  ASSERT_TRUE(FileExists(shipped)) << "the park catalogue is built with the program";
  test::TestProgram t;
  // A copied file may carry a fresh time, so both copies are set back a day; any rewrite during
  // loading would then show as a newer time.
  auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  std::vector<Bytes> before;
  for (const char* name : {kStandardParksFile, kUserParksFile}) {
    fs::copy_file(bb::test::ProgramFolder() / name, t.p().ProgramFile(name));
    before.push_back(ReadWholeFile(t.p().ProgramFile(name)));
    fs::last_write_time(t.p().ProgramFile(name), old);
  }
  LoadBallparksWith(t.p(), kDefaultParkPhoto);
  for (const char* name : {kStandardParksFile, kUserParksFile}) {
    EXPECT_EQ(fs::last_write_time(t.p().ProgramFile(name)), old) << name;
  }
  EXPECT_EQ(ReadWholeFile(t.p().ProgramFile(kStandardParksFile)), before[0]);

  const auto& table = t.p().catalog->BallparkTable;
  const auto& order = t.p().catalog->BallparkSortIndex;
  EXPECT_EQ(order[1], 1);
  int named = 0;
  bool unnamedSeen = false;
  for (int n = 1; n <= kParkCount; ++n) {
    std::string name = Trim(table[static_cast<std::size_t>(order[static_cast<std::size_t>(n)])].ParkName);
    // rfind with start 0 matches only at the beginning, so this tests for the prefix "No Name".
    bool unnamed = name.empty() || name.rfind("No Name", 0) == 0;
    if (unnamed) unnamedSeen = true;
    if (!unnamed) {
      ++named;
      EXPECT_FALSE(unnamedSeen) << name << " at " << n;  // every named park before the unnamed ones
    }
  }
  EXPECT_GT(named, 230);
  // The checks inside the loop run only for a matching record; without this flag a catalogue
  // lacking the park would pass unnoticed.
  bool fenway = false;
  for (const auto& park : table) {
    if (Trim(park.ParkSourceId) != "BOS07") continue;
    fenway = true;
    EXPECT_EQ(Trim(park.ParkName), "Fenway Park");
    EXPECT_EQ(Trim(park.ParkCity), "Boston");
    EXPECT_EQ(park.ParkFirstYear, 1912);
    EXPECT_EQ(park.ParkYearFactors[0][ParkFactorIndex(1, 2000)], 104);  // the Red Sox of 2000
  }
  EXPECT_TRUE(fenway);
}

}  // namespace
}  // namespace bb
