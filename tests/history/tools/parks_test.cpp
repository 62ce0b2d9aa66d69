/*
 * Exercises the matching of catalogue parks to the ids of a park list, and the yearly update that
 * writes factors and capacities into the catalogue by those ids. The ParkIds tests work on tables
 * in memory: small text files are parsed into rules and list rows, and MatchSeamheadsParkIds fills
 * a vector of ids from them. The ParkFactors tests save a catalogue first, run UpdateParkFactors
 * on a season file and a configuration file, then load the catalogue again and compare. Park
 * numbers index the tables directly, so entry 2 is park 2.
 */
#include "history/tools/parks/park_factor_update.h"
#include "history/tools/parks/park_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "program/catalog_state.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before a caller reads it. Binary mode keeps each newline as one byte on every
  // platform.
  std::ofstream(file, std::ios::binary) << text;
}

// Thirteen columns, the number that the reader's refusal message names.
constexpr const char* kListHeader = "id,name,city,state,open,close,a,b,c,d,e,f,g\n";

std::string ListRow(const std::string& id, const std::string& name, const std::string& city,
                    const std::string& open) {
  // Six filled columns and seven empty ones make the thirteen of the header. The fixed closing
  // date is where a LastSeason of 2000 comes from.
  return id + "," + name + "," + city + ",XX," + open + ",2000-01-01,,,,,,,\n";
}

std::vector<BallparkRecord> Catalogue() {
  // One entry more than the slots, so that a park number can be used as the index without
  // subtracting one.
  std::vector<BallparkRecord> parks(kParkIdSlots + 1);
  for (auto& park : parks) {
    park.ParkName = "No Name";
    park.ParkCity = "Anycity";
    // No list row in these tests opens in 2020, so the filler parks cannot pick up an id through
    // their opening season.
    park.ParkFirstYear = 2020;
  }
  return parks;
}

void SetPark(std::vector<BallparkRecord>& parks, std::size_t n, const std::string& name, const std::string& city,
             int first, const std::string& code = "") {
  parks[n].ParkName = name;
  parks[n].ParkCity = city;
  parks[n].ParkFirstYear = static_cast<std::int16_t>(first);
  parks[n].ParkSourceId = code;
}

ParkIdRules Rules(const std::string& text, std::vector<std::string>* problems = nullptr) {
  test::TempDir dir;
  WriteText(dir.path() / "rules.txt", text);
  return LoadParkIdRules(dir.path() / "rules.txt", problems);
}

std::vector<SeamheadsPark> List(const std::string& rows, const ParkIdRules& rules) {
  test::TempDir dir;
  WriteText(dir.path() / kSeamheadsParksFile, kListHeader + rows);
  std::vector<SeamheadsPark> parks;
  std::string problem;
  // EXPECT is used because an ASSERT macro returns without a value and would not compile in a
  // function that returns a vector.
  EXPECT_TRUE(ReadSeamheadsParks(dir.path() / kSeamheadsParksFile, rules, parks, &problem)) << problem;
  return parks;
}

TEST(ParkIds, ListReaderRaisesEarlySeasonsAppliesRenamesAndRefusesShortRecords) {
  const ParkIdRules rules = Rules("rename|Angel Stadium of Anaheim|Anaheim Stadium\n");
  const auto list = List(ListRow("ANA01", "Angel Stadium of Anaheim", "Anaheim", "1966-04-19") +
                             ListRow("BOS01", "Old Grounds", "Boston", "") +
                             ListRow("BOS02", "Older Grounds", "Boston", "1871-05-01"),
                         rules);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Name, "Anaheim Stadium");
  EXPECT_EQ(list[0].FirstSeason, 1966);
  EXPECT_EQ(list[0].LastSeason, 2000);
  // An empty opening date and the year 1871 both end as 1876, the earliest season the reader
  // gives.
  EXPECT_EQ(list[1].FirstSeason, 1876);
  EXPECT_EQ(list[2].FirstSeason, 1876);

  test::TempDir dir;
  // Four fields instead of thirteen, which makes the whole read fail.
  WriteText(dir.path() / "short.csv", std::string(kListHeader) + "ANA01,Angel Stadium,Anaheim,CA\n");
  // Starts with one element so that the size check below can show that a failed read neither
  // clears the caller's list nor adds to it.
  std::vector<SeamheadsPark> parks{SeamheadsPark{}};
  std::string problem;
  EXPECT_FALSE(ReadSeamheadsParks(dir.path() / "short.csv", rules, parks, &problem));
  EXPECT_NE(problem.find("13 items"), std::string::npos);
  EXPECT_EQ(parks.size(), 1u);
  EXPECT_FALSE(ReadSeamheadsParks(dir.path() / "missing.csv", rules, parks, &problem));
}

TEST(ParkIds, RulesFileTellsRowsItCannotUse) {
  std::vector<std::string> problems;
  const ParkIdRules rules = Rules(
      "# comment\noverride|Oracle Park|SFO03\noverride|Bad|TOOLONG\nvariant|Shibe Park - A\nwhat|x\n", &problems);
  EXPECT_EQ(rules.overrides.size(), 1u);
  EXPECT_EQ(rules.variants.size(), 1u);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "line 3: override|Bad|TOOLONG");
}

// Each park of the table is matched by one pass, the override or nothing.
TEST(ParkIds, PassesOverridesAndVariants) {
  // One rule of each kind used by the parks below. A pair or prefix rule can join names whose
  // opening seasons differ: Jacobs Field of 1990 still takes the row of 1994.
  const ParkIdRules rules = Rules(
      "pair|Jacobs Field|Progressive Field\n"
      "prefix|Ebbets\n"
      "prefix-city|Comiske|Chicago|Chicago\n"
      "override|Yankee Stadium III|NYC21\n"
      "override|Closed Lot|XXXXX\n"
      "override-city|Wrigley Field|LOS02|Los\n"
      "variant|Sportsman's Park II - A\n");
  // Four Chicago rows compete. Lakefront Park shares the season 1914 with CHI11, CHI98 and CHI97
  // and must get the first of them, while CHI99 has the right name for Wrigley Field but the wrong
  // season.
  const auto list = List(ListRow("CHI11", "Wrigley Field", "Chicago", "1914-04-23") +    // 1
                             ListRow("CHI99", "Wrigley Field", "Chicago", "1915-05-01") +  // 2: other season
                             ListRow("CHI98", "Other Field", "Chicago", "1914-09-09") +    // 3
                             ListRow("CHI97", "Second Name", "Chicago", "1914-04-23") +    // 4: same season
                             ListRow("CLE08", "Progressive Field", "Cleveland", "1994-04-04") +
                             ListRow("NYC15", "Ebbets Field", "Brooklyn", "1913-04-09") +
                             ListRow("CHI10", "Comiskey Park I", "Chicago", "1910-07-01") +
                             ListRow("ALL01", "Anywhere Park", "", "1950-01-01") +
                             ListRow("STL06", "Sportsman's Park II", "St. Louis", "1902-04-23"),
                         rules);
  std::vector<BallparkRecord> parks = Catalogue();
  SetPark(parks, 2, "Wrigley Field", "Chicago, Illinois", 1914);       // name pass: the last qualifying record
  SetPark(parks, 3, "Lakefront Park", "Chicago", 1914);                // opening-season pass: the first record
  SetPark(parks, 4, "Jacobs Field", "Cleveland", 1990);                // pairing: an earlier name
  SetPark(parks, 5, "Ebbets Field II", "New York", 1913);              // pairing: the six-letter word
  SetPark(parks, 6, "Comiskey Park", "Chicago", 1991);                 // pairing: seven letters and Chicago
  SetPark(parks, 7, "Comiskey Park", "Milwaukee", 1991);               // the city rule fails
  SetPark(parks, 8, "Yankee Stadium III", "New York", 2009);           // override without a record
  SetPark(parks, 9, "Closed Lot", "Chicago", 1914);                    // override to the never-updated id
  // Los Angeles begins with the rule's city text Los, so LOS02 is used; the Chicago park of the
  // same name falls back to the ordinary passes.
  SetPark(parks, 10, "Wrigley Field", "Los Angeles", 1925);            // conditional override applies
  SetPark(parks, 11, "Wrigley Field", "Chicago", 1914);                // condition fails: the passes' id
  SetPark(parks, 12, "Any Ground", "Springfield", 1950);               // an empty list city matches all
  SetPark(parks, 13, "NEUTRAL PARK", "Chicago", 1914);                 // skipped in any capitals
  SetPark(parks, 14, "no name", "Chicago", 1914);
  SetPark(parks, 15, "Nowhere", "Boston", 1899);                       // nothing matches
  SetPark(parks, 230, "Sportsman's Park II", "St. Louis", 1902, "STL06");  // a user park with its code
  SetPark(parks, 231, "Sportsman's Park II - A", "St. Louis", 1902);     // variant of a user park
  SetPark(parks, 250, "Wrigley Field", "Chicago", 1914);                 // user parks are not matched

  // Ids go in already filled for some parks, because matching updates the vector in place. A
  // skipped or unmatched park must keep what it had, as KEEP1 to KEEP4 show.
  std::vector<std::string> ids(kParkIdSlots + 1);
  ids[13] = "KEEP1";
  ids[14] = "KEEP2";
  ids[15] = "KEEP3";
  ids[250] = "KEEP4";
  MatchSeamheadsParkIds(parks, list, rules, ids);
  // Closed Lot would get CHI11 through its city and season, so XXXXX also proves that an override
  // beats the passes. NYC21 is in no list row, so an override id is not looked up there.
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {2, "CHI11"}, {3, "CHI11"}, {4, "CLE08"},  {5, "NYC15"},  {6, "CHI10"},  {7, ""},       {8, "NYC21"},
      {9, "XXXXX"}, {10, "LOS02"}, {11, "CHI11"}, {12, "ALL01"}, {13, "KEEP1"}, {14, "KEEP2"}, {15, "KEEP3"},
      {231, "STL06"}, {250, "KEEP4"}};
  for (const auto& [n, id] : expected) EXPECT_EQ(ids[n], id) << "park " << n;
}

TEST(ParkIds, NamePassWinsOverOpeningSeasonAndLastRecordWins) {
  const ParkIdRules rules;
  // Both Field rows fit park 2 by name and season. The name pass keeps the last, A0003, where the
  // opening-season pass would have taken the first, A0001. Park 3 opens in 1921, and an equal name
  // alone does not match. The bare year in A0002 shows that the reader needs no month or day.
  const auto list = List(ListRow("A0001", "Field", "Town", "1920-01-01") + ListRow("A0002", "Other", "Town", "1920") +
                             ListRow("A0003", "Field", "Town", "1920-06-01"),
                         rules);
  std::vector<BallparkRecord> parks = Catalogue();
  SetPark(parks, 2, "Field", "Town", 1920);
  SetPark(parks, 3, "Field", "Town", 1921);
  std::vector<std::string> ids(kParkIdSlots + 1);
  MatchSeamheadsParkIds(parks, list, rules, ids);
  EXPECT_EQ(ids[2], "A0003");
  EXPECT_EQ(ids[3], "");
}

// A catalogue on file with a few named parks and the two update files.
class ParkFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = t.root() / "parkfiles";
    LoadBallparks(p);
    auto& table = p.catalog->BallparkTable;
    Name(2, "Fenway Park", "Boston", 1912);
    Name(3, "Sahlen Field", "Buffalo", 1988);
    Name(4, "Quiet Park", "Nowhere", 1950);
    // Same city and opening year as Fenway Park, so without its override this park would match the
    // BOS07 row.
    Name(5, "Closed Lot", "Boston", 1912);
    Name(210, "Fenway Park - A", "Boston", 1990);
    table[2].ParkSourceId = "BOS07";
    // Marker values for a season that the update should leave alone in this park: a factor of 111
    // and a last year of 2010 must both survive.
    table[4].ParkYearFactors[kParkHits][ParkFactorIndex(1, 2023)] = 111;
    table[4].ParkLastYear = 2010;
    // Error factors are indexed by season from 1876, so 2023 is entry 147. The update files carry
    // no error column, and the 77 must come through unchanged.
    table[2].ParkErrorFactors[2023 - 1876] = 77;
    // The edits above touch only the table in memory; saving puts them on file, where Reloaded()
    // picks them up.
    SaveBallparks(p);
    WriteText(p.ProgramFile(kParkIdRulesFile), "override|Closed Lot|XXXXX\nvariant|Fenway Park - A\n");
    WriteText(folder / kSeamheadsParksFile, std::string(kListHeader) + ListRow("BOS07", "Fenway Park", "Boston", "1912-04-20") +
                                                ListRow("NOW01", "Quiet Park", "Nowhere", "1950-01-01"));
  }
  void Name(std::size_t n, const std::string& name, const std::string& city, int first) {
    auto& park = p.catalog->BallparkTable[n];
    park.ParkName = name;
    park.ParkCity = city;
    park.ParkFirstYear = static_cast<std::int16_t>(first);
  }
  void Update(const std::string& rows) {
    // Twelve columns: season, id, team, count and eight factors. The factors come in pairs for
    // hits, doubles, triples and home runs. Each call replaces the earlier file.
    WriteText(folder / ParkUpdateFileName(2023), "season,id,team,count,a,b,c,d,e,f,g,h\n" + rows);
  }
  void Config(const std::string& rows) {
    std::string header;
    for (int i = 0; i < 26; ++i) header += (i ? ",c" : "c");
    WriteText(folder / kParkConfigFile, header + "\n" + rows);
  }
  static std::string ConfigRow(const std::string& id, const std::string& season, const std::string& seats) {
    // Four values and twenty-two commas give the twenty-six columns of the header that Config
    // writes.
    return id + ",x," + season + "," + seats + std::string(22, ',') + "\n";
  }
  std::vector<BallparkRecord> Reloaded() {
    // Loading again before copying makes the tests compare what was saved. The copy is returned by
    // value, so a snapshot taken before a run is not changed by it.
    LoadBallparks(p);
    return p.catalog->BallparkTable;
  }
  test::TestProgram t;
  // Declared after t because members are initialised in declaration order and this reference is
  // taken from t.
  Program& p = t.p();
  fs::path folder;
};

TEST_F(ParkFactors, FactorsBoundedCapacitiesLatestSeasonAndMessageBeforeTheWrite) {
  Update("2023,BOS07,BOS,20,1,1,1,1,1,1,1,1\n"           // count 20: ignored
         "2023,BOS07,BOS,81,10,300,99,101,102,103,104,105\n"
         "2022,NOW01,XXX,81,200,200,200,200,200,200,200,200\n"  // another season
         "2023,TOR02,TOR,81,90,91,92,93,94,95,96,97\n"
         "2023,XXXXX,XXX,81,50,50,50,50,50,50,50,50\n");
  // The 2019 row must win although the 2010 row comes after it, so the season decides and not the
  // position in the file.
  Config(ConfigRow("BOS07", "2019", "37731.5") + ConfigRow("BOS07", "2010", "30000") +
         ConfigRow("NOW01", "2001", "41922.5") + ConfigRow("TOR02", "2020", "41923.5") +
         ConfigRow("XXXXX", "2020", "9"));
  const auto before = Reloaded();
  t.prompts().ExpectMessage("Done! Need to manually enter ERROR rate!");
  ParkFactorRun run;
  std::string problem;
  // The prompt is answered before the files change: the script sees them unchanged.
  ASSERT_TRUE(UpdateParkFactors(p, folder, 2023, run, &problem)) << problem;
  EXPECT_TRUE(t.prompts().Failures().empty());
  // Three rows count: BOS07 with 81, TOR02 and XXXXX. The row with a count of 20 and the one of
  // 2022 do not, while XXXXX is counted even though no park takes its factors.
  EXPECT_EQ(run.factorRecords, 3);
  const auto after = Reloaded();
  const BallparkRecord& fenway = after[2];
  EXPECT_EQ(fenway.ParkLastYear, 2023);
  // Factors are held between 25 and 250: the 10 of the file becomes 25 here and the 300 becomes
  // 250 below.
  EXPECT_EQ(fenway.ParkYearFactors[kParkHits][ParkFactorIndex(1, 2023)], 25);
  EXPECT_EQ(fenway.ParkYearFactors[kParkHits][ParkFactorIndex(2, 2023)], 250);
  EXPECT_EQ(fenway.ParkYearFactors[kParkDoubles][ParkFactorIndex(1, 2023)], 99);
  EXPECT_EQ(fenway.ParkYearFactors[kParkHomeRuns][ParkFactorIndex(2, 2023)], 105);
  EXPECT_EQ(fenway.ParkErrorFactors[2023 - 1876], 77);
  // Halves round to the even number: 37731.5 gives 37732, 41923.5 gives 41924, but 41922.5 gives
  // 41922.
  EXPECT_EQ(fenway.ParkCapacity, 37732);
  EXPECT_EQ(fenway.ParkFirstYear, 1912);
  // "Sahlen Field" takes TOR02 from the tool's own names.
  EXPECT_EQ(after[3].ParkYearFactors[kParkTriples][ParkFactorIndex(2, 2023)], 95);
  EXPECT_EQ(after[3].ParkCapacity, 41924);
  // No factor record of the season: factors kept, capacity still set.
  EXPECT_EQ(after[4].ParkLastYear, 2010);
  EXPECT_EQ(after[4].ParkYearFactors[kParkHits][ParkFactorIndex(1, 2023)], 111);
  EXPECT_EQ(after[4].ParkCapacity, 41922);
  // The excluded park and the neutral park take nothing.
  EXPECT_EQ(after[5].ParkLastYear, before[5].ParkLastYear);
  EXPECT_EQ(after[5].ParkCapacity, before[5].ParkCapacity);
  EXPECT_EQ(after[1].ParkCapacity, before[1].ParkCapacity);
  // A user park takes a capacity but no factors.
  EXPECT_EQ(after[210].ParkCapacity, 37732);
  EXPECT_EQ(after[210].ParkLastYear, before[210].ParkLastYear);
}

TEST_F(ParkFactors, WithoutACountingRecordTheToolsNamesAreNotApplied) {
  Update("2023,TOR02,TOR,5,90,91,92,93,94,95,96,97\n");
  Config(ConfigRow("TOR02", "2020", "41923") + ConfigRow("NOW01", "2020", "500"));
  t.prompts().ExpectMessage("Done!");
  ParkFactorRun run;
  std::string problem;
  ASSERT_TRUE(UpdateParkFactors(p, folder, 2023, run, &problem)) << problem;
  const auto after = Reloaded();
  // The only factor row has a count of 5, so park 3 never gets TOR02 and misses the 41923 seats on
  // file. Park 4 has its id from the park list and still takes its 500.
  EXPECT_EQ(after[3].ParkCapacity, 0);
  EXPECT_EQ(after[4].ParkCapacity, 500);
}

TEST_F(ParkFactors, BadInputChangesNoFile) {
  const fs::path parks = p.ProgramFile(kStandardParksFile);
  std::ifstream in(parks, std::ios::binary);
  // The whole file is kept as bytes, so even a rewrite with one changed byte would be noticed.
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  struct Case {
    const char* what;
    std::string update;
    bool writeConfig;
  };
  std::string many;
  // Every one of the 4001 rows is well formed, so only their number can cause the refusal.
  for (int i = 0; i < 4001; ++i) many += "2023,BOS07,BOS,81,90,91,92,93,94,95,96,97\n";
  const std::vector<Case> cases = {
      {"cut short", "2023,BOS07,BOS,81,90\n", true},
      {"no configuration", "2023,BOS07,BOS,81,90,91,92,93,94,95,96,97\n", false},
      {"too many", many, true},
  };
  for (const Case& c : cases) {
    // Removes the configuration left by the previous case; otherwise the case without one would
    // find the old file and test nothing.
    fs::remove(folder / kParkConfigFile);
    Update(c.update);
    if (c.writeConfig) Config(ConfigRow("BOS07", "2020", "1"));
    ParkFactorRun run;
    std::string problem;
    EXPECT_FALSE(UpdateParkFactors(p, folder, 2023, run, &problem)) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
    std::ifstream again(parks, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before) << c.what;
  }
  ParkFactorRun run;
  std::string problem;
  // 1875 lies one season before the base of the error factor index, where it would give entry -1;
  // the call must return false.
  EXPECT_FALSE(UpdateParkFactors(p, folder, 1875, run, &problem));
}

}  // namespace
}  // namespace bb
