/*
 * Builds small baseball careers by hand and checks the stages that turn them into one averaged
 * player record: reading and cleaning rows, adding up seasons, choosing playing time, averaging,
 * completing and rating. SliceWorld holds program state and inputs in memory, while InputFiles
 * writes real files for the loading tests. The stages hand on the same inputs, season table,
 * choice and slice, so their order matters: index, build, choose and average, complete, rate. Stat
 * columns go by their one-based file numbers, and many expected values are written as the
 * arithmetic that yields them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ratings/rating_generation.h"
#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A stat row of a person: the given columns (numbered as the files number them).
LahmanStatRow Row(const std::string& id, int year, const std::string& league,
                  std::initializer_list<std::pair<int, int>> columns, const std::string& position = "") {
  LahmanStatRow r;
  r.playerId = id;
  r.year = year;
  r.league = league;
  r.position = position;
  r.teamId = "TM1";
  // The year is held twice, in its own field and as column 2. The given columns are copied
  // afterwards, so a pair for column 2 would replace it here but not in the field.
  r.n[2] = year;
  for (const auto& [c, v] : columns) r.n[static_cast<std::size_t>(c)] = v;
  return r;
}

// The birth year is text and may be blank, which the record test uses to get an age of 0. The
// fixed height of 73 inches comes out there as 6 feet 1, and the state OH is replaced when the
// country is not the USA.
SlicePerson Person(const std::string& id, const std::string& first, const std::string& last, const std::string& bats,
                   const std::string& throws, const std::string& born) {
  SlicePerson q;
  q.id = id;
  q.firstName = first;
  q.lastName = last;
  q.bats = bats;
  q.throws = throws;
  q.birthYear = born;
  q.country = "USA";
  q.state = "OH";
  q.weight = "180";
  q.height = "73";
  return q;
}

// A program whose era rows and parks the tests set by hand: every league season from
// 1876 on has the same rates, park 1 is neutral.
struct SliceWorld {
  // Must stay above p: members are initialised in the order they are declared, and p is bound to
  // the program this object owns.
  test::TestProgram t;
  Program& p = t.p();
  std::unique_ptr<CareerSliceInputs> in = std::make_unique<CareerSliceInputs>();
  std::unique_ptr<CareerSeasons> c = std::make_unique<CareerSeasons>();

  SliceWorld() {
    // Equal rates in all four leagues mean that moving a line from one year or league to another
    // does not change it. A test that needs a shift overwrites single rows afterwards. The rates
    // also feed the estimates: 1000 - 250 hits leaves the 750 outs by which strikeouts are shared.
    for (int league = 1; league <= 4; ++league)
      for (int y = 1876; y <= 2050; ++y) {
        EraRecord& e = p.era->EraTable(league, y);
        e.EraHits = 250;
        e.EraDoubles = 50;
        e.EraTriples = 10;
        e.EraHomeRuns = 20;
        e.EraWalks = 80;
        e.EraStrikeouts = 150;
      }
    BallparkRecord neutral;
    // A factor of 100 means neutral, so dividing hits by it leaves them as the row gives them.
    for (auto& kind : neutral.ParkYearFactors) kind.fill(100);
    // Entries 0 to 2, so a test can alter park 2 and leave park 1 neutral.
    p.catalog->BallparkTable.assign(3, neutral);
    in->newestSeason = 2023;
  }
  // Has to run again after the people, rows or catalog entries change, before a stage looks them
  // up. The special cases are read without it: tests below add one and call the next stage
  // directly.
  void Index() { IndexCareerSliceInputs(*in); }
  // Returns the world's own season table, not a new one. A second call refills the same object, so
  // references from an earlier call then show the new career.
  CareerSeasons& Build(std::size_t person = 0) {
    Index();
    BuildCareerSeasons(p, *in, person, *c);
    return *c;
  }
};

// B for both hands becomes S; a blank or unknown batting hand becomes R. Throwing knows no S, so
// that becomes R too. Two initials parted by one blank are joined and what follows is cut, as "A.
// B. Charles" gives "A.B.", while "Jo. Smith" and initials with two blanks between them stay as
// they are.
TEST(CareerSliceInputs, PeopleRowsAreCleanedAsTheyAreRead) {
  struct Case {
    std::string bats, throws, first;
    std::string wantBats, wantThrows, wantFirst;
  } cases[] = {
      {"B", "L", "J. D.", "S", "L", "J.D."},
      {"", "", "J.D.", "R", "R", "J.D."},
      {"L", "S", "Jo. Smith", "L", "R", "Jo. Smith"},
      {"X", "R", "A. B. Charles", "R", "R", "A.B."},
      {"S", "R", "J  D.", "S", "R", "J  D."},
  };
  for (const Case& c : cases) {
    SlicePerson q = Person("x", c.first, "Last", c.bats, c.throws, "1900");
    CleanPersonRow(q);
    EXPECT_EQ(q.bats, c.wantBats) << c.bats;
    EXPECT_EQ(q.throws, c.wantThrows) << c.throws;
    EXPECT_EQ(q.firstName, c.wantFirst) << c.first;
  }
}

TEST(CareerSliceInputs, SpecialCasesOfEveryKindAndAnUnknownRowRefused) {
  CareerSliceSpecialCases s;
  std::string problem;
  // Each kind of row appears once, after a comment line. The last row ends in a carriage return
  // and newline, so the 9 before it must still parse as a number.
  ASSERT_TRUE(ParseCareerSliceSpecialCases("# comment\n"
                                           "catalog-first|Doe|Jon|John\n"
                                           "catalog-last|John Dough|Doe\n"
                                           "people-last|Ann Other|Another\n"
                                           "two-way|Ruthless\n"
                                           "workload|Iron Arm|1.2\n"
                                           "team|Lost Guy|NYA\n"
                                           "batting|Big Bat|-7|3|0|-1|2\n"
                                           "pitching-factor|Soft Toss|0.95\n"
                                           "pitching-line|Fix Me|10|9|8|7|6|300|40|45|3|90|8|30|2|60\n"
                                           "shortstop-range|Good Glove|9\r\n",
                                           s, &problem))
      << problem;
  // The key is last name, then first name, the order of the fields in the row; the value is the
  // corrected first name.
  EXPECT_EQ((s.catalogFirstName[{"Doe", "Jon"}]), "John");
  EXPECT_EQ(s.catalogLastName["John Dough"], "Doe");
  EXPECT_EQ(s.peopleLastName["Ann Other"], "Another");
  EXPECT_EQ(s.twoWaySurnames.count("Ruthless"), 1u);
  EXPECT_DOUBLE_EQ(s.workloadBoost["Iron Arm"], 1.2);
  EXPECT_EQ(s.teamFallback["Lost Guy"], "NYA");
  EXPECT_EQ(s.battingAdjustment["Big Bat"], (std::array<int, 5>{-7, 3, 0, -1, 2}));
  EXPECT_DOUBLE_EQ(s.pitchingMultiplier["Soft Toss"], 0.95);
  // Index 5 is the sixth number after the name. The splits test below shows that it holds the outs
  // pitched.
  EXPECT_EQ(s.fixedPitchingLine["Fix Me"][5], 300);
  EXPECT_EQ(s.shortstopRange["Good Glove"], 9);
  EXPECT_FALSE(ParseCareerSliceSpecialCases("team|Only Two\n", s, &problem));
  EXPECT_NE(problem.find("line 1"), std::string::npos);
  EXPECT_FALSE(ParseCareerSliceSpecialCases("# ok\nsomething|else|x\n", s, &problem));
  EXPECT_NE(problem.find("line 2"), std::string::npos);
}

// The files of one run: people, the stat tables, appearances and a catalog.
struct InputFiles {
  // Declared first because the three paths below are built from it. The special cases path is only
  // named here: neither the constructor nor Write creates that file, and the outfield test loads
  // without it.
  test::TempDir dir;
  fs::path lahman = dir.path() / "lahman";
  fs::path catalog = dir.path() / "ZTPlayer-Catalog" / "ZTPlayer-Catalog";
  fs::path special = dir.path() / "cases.txt";

  // The heading names carry no meaning, since columns are found by number. Header(3) gives
  // "h1,h2,h3".
  static std::string Header(int items) {
    std::string line;
    for (int c = 1; c <= items; ++c) line += (c > 1 ? ",h" : "h") + std::to_string(c);
    return line + "\n";
  }
  // Columns missing from the map become empty fields, so the comma count stays items - 1 and later
  // columns keep their numbers. Line(4, {{2, "x"}}) gives ",x,," and a newline.
  static std::string Line(int items, const std::map<int, std::string>& columns) {
    std::string line;
    for (int c = 1; c <= items; ++c) {
      if (c > 1) line += ',';
      if (auto it = columns.find(c); it != columns.end()) line += it->second;
    }
    return line + "\n";
  }
  InputFiles() {
    fs::create_directories(lahman);
    fs::create_directories(catalog.parent_path());
  }
  // The pitching table gets a heading and no rows, so these loads also cover an empty table.
  void Write(const std::string& people, const std::string& batting, const std::string& fielding,
             const std::string& appearances, const std::vector<PlayerRecord>& records) {
    test::WriteTextFile(lahman / "People.csv", Header(24) + people);
    test::WriteTextFile(lahman / "Batting.csv", Header(22) + batting);
    test::WriteTextFile(lahman / "Pitching.csv", Header(30));
    test::WriteTextFile(lahman / "Fielding.csv", Header(18) + fielding);
    test::WriteTextFile(lahman / "Appearances.csv", Header(21) + appearances);
    // Records are joined end to end with nothing between them. Their place in the vector therefore
    // fixes their number in the file, counted from 1 when they are read back.
    Bytes all;
    for (const PlayerRecord& r : records) {
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(catalog, all);
  }
  CareerSliceSources Sources() const { return {lahman, catalog, special}; }
};

// The 300 at-bats, 90 hits and 100 games are the same for each record. They come back as columns
// 7, 9 and 6 of the batting rows that the load makes for newest-season players.
PlayerRecord CatalogRecord(const std::string& first, const std::string& last, char bats, char throws, int age,
                           int year) {
  PlayerRecord r;
  r.FirstName = first;
  r.LastName = last;
  r.Bats = bats;
  r.Throws = throws;
  r.Age = static_cast<std::uint8_t>(age);
  r.StatYear = static_cast<std::int16_t>(year);
  r.OriginalTeam = "BOS";
  r.CombinedBattingLine.AtBats = 300;
  r.CombinedBattingLine.BaseHits = 90;
  r.BattingExtrasByKind[0].GamesPlayed = 100;
  return r;
}

TEST(CareerSliceInputs, NewestSeasonPlayersAreMatchedOrAddedAndCatalogNamesCorrected) {
  InputFiles f;
  const std::string people =
      InputFiles::Line(24, {{1, "smithjo01"}, {2, "1990"}, {5, "USA"}, {14, "John"}, {15, "Smith"}, {19, "R"}, {20, "R"}}) +
      InputFiles::Line(24, {{1, "olderpl01"}, {2, "1950"}, {14, "Old"}, {15, "Timer"}, {19, "L"}, {20, "L"}});
  // Two records are of 2023, the season before the 2024 given to the load, and become batting
  // rows. The two of 1980 must not, but the last of them still has its first name corrected, as
  // corrections do not depend on the season.
  std::vector<PlayerRecord> records{CatalogRecord("John", "Smith Jr.", 'R', 'R', 33, 2023),
                                    CatalogRecord("Newt", "Comer", 'L', 'L', 22, 2023),
                                    CatalogRecord("Old", "Timer", 'L', 'L', 30, 1980),
                                    CatalogRecord("Jon", "Doe", 'R', 'R', 30, 1980)};
  f.Write(people, "", "", "", records);
  test::WriteTextFile(f.special, "catalog-first|Doe|Jon|John\n");
  CareerSliceInputs in;
  std::string problem;
  ASSERT_TRUE(LoadCareerSliceInputs(f.Sources(), 2024, in, &problem)) << problem;
  ASSERT_EQ(in.people.size(), 3u);
  // The suffix is cut and the person found; the newcomer is added with an id of his
  // padded names, age and hands.
  ASSERT_EQ(in.batting.size(), 2u);
  EXPECT_EQ(in.batting[0].playerId, "smithjo01");
  EXPECT_EQ(in.batting[0].year, 2023);
  EXPECT_EQ(in.batting[0][7], 300);
  EXPECT_EQ(in.batting[0][9], 90);
  EXPECT_EQ(in.batting[0][6], 100);
  const SlicePerson& added = in.people[2];
  // Last and first name are each padded to 15 characters, then come the age with a leading blank
  // and the two hands. The 5 letters of the last name take 10 blanks and the 4 of the first take
  // 11.
  EXPECT_EQ(added.id, std::string("Comer") + std::string(10, ' ') + "Newt" + std::string(11, ' ') + " 22LL");
  // The season less the age, 2023 - 22, written with a leading blank. Code that reads the birth
  // year has to accept that blank.
  EXPECT_EQ(added.birthYear, " 2001");
  EXPECT_EQ(added.firstName, "Newt");
  EXPECT_EQ(added.givenName, "Comer");
  EXPECT_EQ(in.batting[1].playerId, added.id);
  // The catalog season brings no league name. SliceLeagueNumber turns such empty text into league
  // 4, as a later test shows.
  EXPECT_TRUE(in.batting[1].league.empty());
  // Only the corrected record is written back; the rest of it is unchanged.
  const PlayerRecord corrected = ReadPlayerRecordFrom(f.catalog, 4);
  EXPECT_EQ(Trim(corrected.FirstName), "John");
  EXPECT_EQ(corrected.StatYear, 1980);
  // The suffix is dropped for matching alone; the name in the file keeps it.
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(f.catalog, 1).LastName), "Smith Jr.");
  // A season with one catalog record is found by its year.
  EXPECT_EQ(in.CatalogOfYearName(1980, "TIMER").size(), 1u);
  EXPECT_TRUE(in.CatalogOfYear(1979).empty());
}

TEST(CareerSliceInputs, OutfieldRowsAreSpreadByTheAppearancesWhenTheSplitFilesAreAbsent) {
  InputFiles f;
  const std::string people = InputFiles::Line(24, {{1, "fly01"}, {14, "Fly"}, {15, "Catcher"}});
  const std::string fielding =
      InputFiles::Line(18, {{1, "fly01"}, {2, "1930"}, {4, "TM1"}, {5, "NL"}, {6, "OF"}, {7, "30"}, {10, "60"}, {11, "3"}, {12, "2"}, {13, "1"}}) +
      InputFiles::Line(18, {{1, "fly01"}, {2, "1931"}, {4, "TM2"}, {5, "NL"}, {6, "OF"}, {7, "10"}, {10, "20"}});
  // 1930 with TM1: 10 in left, 20 in centre; 1931 has no appearance row of that team.
  const std::string appearances =
      InputFiles::Line(21, {{1, "1930"}, {2, "TM1"}, {4, "fly01"}, {15, "10"}, {16, "20"}, {17, "0"}}) +
      InputFiles::Line(21, {{1, "1931"}, {2, "TM9"}, {4, "fly01"}, {15, "5"}});
  f.Write(people, "", fielding, appearances, {});
  CareerSliceInputs in;
  std::string problem;
  ASSERT_TRUE(LoadCareerSliceInputs(f.Sources(), 2024, in, &problem)) << problem;
  EXPECT_TRUE(in.outfieldFromAppearances);
  // The 30 outfield games of 1930 split 10 to 20, so left field gets a third of each count and
  // centre two thirds: putouts 60 give 20 and 40, assists 3 give 1 and 2. Right field has 0 games
  // and gets no row. The 1931 row gets none either, because its team differs from that of the
  // appearances.
  ASSERT_EQ(in.ofSplit.size(), 2u);
  EXPECT_EQ(in.ofSplit[0].position, "LF");
  EXPECT_EQ(in.ofSplit[0][7], 10);
  EXPECT_EQ(in.ofSplit[0][10], 20);
  EXPECT_EQ(in.ofSplit[0][11], 1);
  EXPECT_EQ(in.ofSplit[1].position, "CF");
  EXPECT_EQ(in.ofSplit[1][7], 20);
  EXPECT_EQ(in.ofSplit[1][10], 40);
  EXPECT_EQ(in.ofSplit[1][11], 2);
  EXPECT_EQ(in.ofSplit[1].league, "NL");
  // A catalog that is not there stops the load.
  fs::remove(f.catalog);
  // The same inputs object is passed again, so success has to be judged by the return value and
  // not by what the object still holds.
  EXPECT_FALSE(LoadCareerSliceInputs(f.Sources(), 2024, in, &problem));
  EXPECT_NE(problem.find("catalog"), std::string::npos);
}

// Batters get the mean of neutral 100 and the factor of their side: 120 gives (100 + 120) / 200 =
// 1.1. A switch hitter counts a third left and two thirds right: 40 + 53.33 = 93.33, hence 0.9667.
// For pitchers the weights in 700 are 350 neutral plus, for a left-hander, 1 x left and 2.5 x
// right; for a right-hander, 1.5 x left and 2 x right.
TEST(CareerSliceSeasons, ParkFactorsByHand) {
  struct Case {
    bool pitcher;
    char hand;
    int left, right;
    double want;
  } cases[] = {
      {false, 'L', 120, 80, 1.1},
      {false, 'R', 120, 80, 0.9},
      {false, 'S', 120, 80, 0.9667},
      {true, 'L', 120, 80, (350 + 120 + 200) / 700.0},
      {true, 'R', 120, 80, (350 + 180 + 160) / 700.0},
      {false, 'S', 100, 100, 1.0},
  };
  for (const Case& c : cases) {
    const double f = c.pitcher ? PitcherParkFactor(c.hand, c.left, c.right) : BatterParkFactor(c.hand, c.left, c.right);
    EXPECT_NEAR(f, c.want, 0.0001) << c.hand << c.pitcher;
  }
  // Leagues may come as a name or as a digit. Blank or unlisted names such as NA fall into league
  // 4, which keeps the number within the era table's 1 to 4.
  EXPECT_EQ(SliceLeagueNumber("NL"), 1);
  EXPECT_EQ(SliceLeagueNumber("2"), 2);
  EXPECT_EQ(SliceLeagueNumber("FL"), 3);
  EXPECT_EQ(SliceLeagueNumber(""), 4);
  EXPECT_EQ(SliceLeagueNumber("NA"), 4);
  EXPECT_EQ(SlicePositionNumber("1B"), 3);
  // The text "3" means third base and so gives position 5, not position 3, which is first base. An
  // outfielder without a known field gets 10, and a designated hitter gets 0 because he has no
  // fielding position.
  EXPECT_EQ(SlicePositionNumber("3"), 5);
  EXPECT_EQ(SlicePositionNumber("OF"), 10);
  EXPECT_EQ(SlicePositionNumber("DH"), 0);
}

TEST(CareerSliceSeasons, RowsOfASeasonAddUpParkNeutralWithTheEraEstimates) {
  SliceWorld w;
  w.in->people.push_back(Person("bat01", "Al", "Bat", "S", "R", "1880"));
  // Park 2 gives switch hitters a hits factor of 0.9667 in 1905.
  BallparkRecord& park = w.p.catalog->BallparkTable[2];
  // Index 1 is the factor for left-handed batters and index 2 for right-handed ones. Swapping them
  // would give a switch hitter 1.0333 in place of 0.9667.
  park.ParkYearFactors[kParkHits][ParkFactorIndex(1, 1905)] = 120;
  park.ParkYearFactors[kParkHits][ParkFactorIndex(2, 1905)] = 80;
  SliceCatalogEntry e;
  e.lastName = "Bat";
  e.firstName = "Al";
  e.year = 1905;
  // This entry, found by name and year, is what ties the 1905 season to park 2. Both 1905 rows use
  // it, although they are of different leagues.
  e.park = 2;
  w.in->catalog.push_back(e);
  w.in->batting = {
      Row("bat01", 1879, "NL", {{6, 50}, {7, 200}, {9, 60}}),
      // A traded season: two rows, the second in another league.
      Row("bat01", 1905, "NL", {{6, 60}, {7, 200}, {9, 58}, {16, 20}}),
      Row("bat01", 1905, "AL", {{6, 40}, {7, 100}, {9, 29}, {12, 2}}),
      Row("bat01", 1910, "NL", {{6, 5}, {7, 9}, {9, 1}}),
      Row("bat01", 1911, "NL", {{6, 5}, {7, 10}, {9, 2}}),
      Row("bat01", 1912, "NL", {{6, 1}, {7, 1}}),
  };
  w.in->fielding = {Row("bat01", 1879, "NL", {{7, 40}, {10, 80}}, "SS"),
                    Row("bat01", 1905, "AL", {{7, 90}, {10, 150}, {11, 250}, {12, 20}, {13, 30}}, "SS"),
                    Row("bat01", 1905, "AL", {{7, 5}, {14, 3}}, "C")};
  CareerSeasons& c = w.Build();
  EXPECT_EQ(c.At(1879).atBats, 0);
  EXPECT_EQ(c.At(1879).posGames[6], 40);  // fielding of any year still adds
  const SeasonLine& s = c.At(1905);
  EXPECT_EQ(s.games, 100);
  EXPECT_EQ(s.atBats, 300);
  // 58 / 0.9667 = 60.0 and 29 / 0.9667 = 30.0, each rounded in its row.
  EXPECT_EQ(s.hits, 90);
  EXPECT_EQ(s.homeRuns, 2);
  // The season takes the league of the later row, AL, even though the NL row has twice the
  // at-bats.
  EXPECT_EQ(c.LeagueOf(1905), 2);
  // Strikeouts estimated before 1920: 150 / 750 x (AB - H) for 10 at-bats, not for 9.
  EXPECT_EQ(c.At(1910).strikeouts, 0);
  // Ten at-bats less 2 hits leave 8 outs: 150 / 750 x 8 = 1.6, and adding 0.5 before rounding down
  // gives 2.
  EXPECT_EQ(c.At(1911).strikeouts, 2);
  // The estimate is made once, after the first row of the season.
  EXPECT_EQ(s.strikeouts, IntFloor(150.0 / 750 * (200 - 60) + 0.5));
  EXPECT_EQ(s.posGames[6], 90);
  EXPECT_EQ(s.passedBalls, 3);
  // One at-bat and nothing else is worth the least a batting season is worth.
  EXPECT_DOUBLE_EQ(c.ValueOf(1912), 0.015);
  // At-bats plus walks by season. The 200 at-bats of 1879 are not among them, in line with its
  // at-bats of 0 above.
  EXPECT_EQ(c.careerAtBatsWalks, 300 + 20 + 9 + 10 + 1);
  EXPECT_FALSE(c.active);
  // Times on base, total bases and plate appearances: 90 + 20 = 110, 90 + 3 x 2 = 96 and 300 + 20
  // = 320. The value is then 110 x (96 + 5.2) / 320, about 34.79.
  const double a = 90 + 20, tb = 90 + 0 + 0 + 6, pa = 320;
  EXPECT_NEAR(c.ValueOf(1905), a * (tb + 0.26 * 20) / pa, 1e-9);
}

TEST(CareerSliceSeasons, PitchingSeasonsTheNewestSeasonAndTheTwoWayExclusion) {
  SliceWorld w;
  w.in->special.twoWaySurnames.insert("Arm");
  w.in->people.push_back(Person("arm01", "Big", "Arm", "L", "L", "1900"));
  // All three seasons have the same 600 outs, 200 hits and 60 runs, so the differing values come
  // from the year and from the batting rows, not from the pitching.
  w.in->pitching = {
      Row("arm01", 1922, "AL", {{8, 30}, {13, 600}, {14, 200}, {15, 60}}),
      Row("arm01", 1930, "AL", {{8, 30}, {13, 600}, {14, 200}, {15, 60}, {16, 10}}),
      Row("arm01", 1931, "AL", {{8, 30}, {13, 600}, {14, 200}, {15, 60}}),
  };
  w.in->batting = {Row("arm01", 1931, "AL", {{7, 80}, {12, 10}}), Row("arm01", 2023, "AL", {{6, 3}, {7, 5}, {9, 2}}),
                   Row("arm01", 2023, "AL", {{6, 9}, {7, 50}, {9, 20}})};
  CareerSeasons& c = w.Build();
  const SeasonLine& s = c.At(1930);
  EXPECT_EQ(s.hitsAllowed, 200);
  EXPECT_EQ(s.doublesAllowed, 40);  // 200 x 50 / 250
  EXPECT_EQ(s.triplesAllowed, 8);
  // Runs per nine innings with one out added to the 600. The added out keeps the divisor above
  // zero when a season has no outs.
  const double e = 60.0 * 9 / (601.0 / 3);
  EXPECT_NEAR(c.ValueOf(1930), (11 - e) * 600 / 3 / 30, 1e-9);
  EXPECT_EQ(c.ValueOf(1922), 0);  // the two-way exclusion before 1925
  EXPECT_EQ(c.ValueOf(1931), 0);  // ten batting home runs
  // The second newest-season row is skipped once the first gave games; the season
  // still makes him active.
  EXPECT_EQ(c.At(2023).atBats, 5);
  EXPECT_TRUE(c.active);
}

TEST(CareerSliceSeasons, OutfieldGamesFromTheGamesTableAndTheOutfieldTotals) {
  SliceWorld w;
  w.in->people.push_back(Person("of01", "Out", "Fielder", "R", "R", "1900"));
  w.in->fielding = {Row("of01", 1925, "NL", {{7, 100}, {10, 200}, {11, 10}, {12, 4}, {13, 2}}, "OF")};
  // Columns 4, 5 and 6 are games in left, centre and right. The 1925 shares are 25 and 75 of 100,
  // so 200 putouts become 50 and 150, and 4 errors give centre 3. The 1926 row is all zeros, the
  // case in which a share would have no total to divide by.
  w.in->ofGames = {Row("of01", 1925, "", {{4, 25}, {5, 75}, {6, 0}}), Row("of01", 1926, "", {{4, 0}, {5, 0}, {6, 0}})};
  CareerSeasons& c = w.Build();
  const SeasonLine& s = c.At(1925);
  EXPECT_EQ(s.posGames[7], 25);
  EXPECT_EQ(s.posGames[8], 75);
  EXPECT_EQ(s.putouts[7], 50);
  EXPECT_EQ(s.putouts[8], 150);
  EXPECT_EQ(s.errors[8], 3);
  EXPECT_EQ(s.putouts[9], 0);
}

// A career x is measured against a ceiling Y, and the target is x times 0.75 + 0.25 x (Y - x) / Y.
// Short careers thus use nearly all their playing time, and from Y upwards the target stays at
// 0.75 x Y. Batters have Y = 6275 at-bats plus walks. Pitchers count innings, a third of their
// outs, with 2625 for starters and 840 for the reliever cases: 3600 outs are 1200 innings, past
// the ceiling, so the target is 630.
TEST(CareerSliceSelection, TargetsOfBattersAndPitchers) {
  struct Case {
    long long abbb, outs, gp;
    int best;
    double want;
  } cases[] = {
      {7000, 0, 0, 1950, 4706.25},
      {6275, 0, 0, 1950, 4706.25},
      {3000, 0, 0, 1950, 3000 * (0.75 + 0.25 * 3275 / 6275.0)},
      // A reliever of 1.2 innings a game whose best season is 1995: Y = 840.
      {10, 3600, 999, 1995, 840 * 0.75},
      {0, 900, 250, 1995, 300 * (0.75 + 0.25 * (840 - 300) / 840.0)},
      // Equal at-bats plus walks and outs: the pitcher's target.
      {600, 600, 10, 1990, 200 * (0.75 + 0.25 * (2625 - 200) / 2625.0)},
  };
  for (const Case& k : cases) {
    CareerSeasons c;
    c.careerAtBatsWalks = k.abbb;
    c.careerOuts = k.outs;
    c.careerGamesPitched = k.gp;
    EXPECT_NEAR(SliceTarget(c, k.best), k.want, 1e-9) << k.abbb << " " << k.outs;
  }
  // Before 1980 and before 1900 the pitcher's target grows and then shrinks.
  CareerSeasons c;
  // 30000 outs are 10000 innings, well past the ceiling, so the base is 0.75 x 2625 = 1968.75. The
  // 90 years before 1980 raise it by 9%, and the factor 0.88 for years before 1900 then brings it
  // to about 1888.4.
  c.careerOuts = 30000;
  c.careerGamesPitched = 300;
  EXPECT_NEAR(SliceTarget(c, 1890), 0.75 * 2625 * (1 + 0.001 * 90) * 0.88, 1e-9);
}

TEST(CareerSliceSelection, RoleFilterOfMixedPitchers) {
  auto career = [](long long saves, long long starts, long long games, long long complete) {
    auto c = std::make_unique<CareerSeasons>();
    c->careerOuts = 9000;
    c->careerSaves = saves;
    c->careerGamesStarted = starts;
    c->careerGamesPitched = games;
    c->careerCompleteGames = complete;
    // Values and lines are set directly, without BuildCareerSeasons, because the filter needs just
    // the career totals and the season lines. 1960 to 1964 are seasons of many starts with 30 in
    // 60 games, and 1965 to 1969 have 2.
    for (int y = 1960; y <= 1969; ++y) {
      c->ValueOf(y) = 1;
      c->At(y).gamesPitched = 60;
      c->At(y).gamesStarted = y < 1965 ? 30 : 2;
    }
    return c;
  };
  // A season that the filter drops no longer has a value above 0, so counting positive values
  // counts the seasons kept.
  auto kept = [](const CareerSeasons& c) {
    int n = 0;
    for (int y = 1960; y <= 1969; ++y) n += c.ValueOf(y) > 0;
    return n;
  };
  auto reliever = career(250, 80, 600, 5);  // a reliever only: seasons with starts go
  ApplyPitcherRoleFilter(*reliever);
  EXPECT_EQ(kept(*reliever), 5);
  auto starter = career(60, 400, 450, 80);  // a starter only: seasons of few starts go
  ApplyPitcherRoleFilter(*starter);
  EXPECT_EQ(kept(*starter), 5);
  auto both = career(250, 400, 450, 80);  // reliever (200 saves) and starter: all kept
  ApplyPitcherRoleFilter(*both);
  EXPECT_EQ(kept(*both), 10);
  auto few = career(40, 400, 450, 80);  // under 50 saves: no filter
  ApplyPitcherRoleFilter(*few);
  EXPECT_EQ(kept(*few), 10);
}

TEST(CareerSliceSelection, BestSeasonsChosenWeightedAndAveraged) {
  SliceWorld w;
  w.in->people.push_back(Person("avg01", "Ave", "Rage", "R", "R", "1960"));
  // Five seasons of 600 at-bats: the target 3000 x (0.75 + 0.25 x 3275/6275) = 2641
  // takes four whole seasons and a share of a fifth; the ties go to the earliest year.
  for (int y = 1985; y <= 1989; ++y)
    w.in->batting.push_back(Row("avg01", y, y < 1987 ? "NL" : "AL",
                                {{6, 150}, {7, 600}, {9, 180}, {12, y == 1985 ? 30 : 20}, {20, 3}, {14, 12}}));
  w.in->fielding.push_back(Row("avg01", 1985, "NL", {{7, 150}, {10, 300}, {11, 400}}, "2B"));
  CareerSeasons& c = w.Build();
  SliceChoice choice;
  PlayerRecord slice;
  SliceLimits limits;
  // The choice, the slice and the limits are all filled by this one call, and CompleteSliceRecord
  // and RateSlice work on from them. It needs the season table that Build has just made.
  ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
  const double t = 3000 * (0.75 + 0.25 * 3275 / 6275.0);
  EXPECT_NEAR(choice.target, t, 1e-9);
  EXPECT_EQ(choice.bestYear, 1985);
  // Each season is smaller than the target, so each weighs 1 and the fifth, which
  // takes the playing time past the target, is the last chosen.
  int chosen = 0;
  for (int y = 1985; y <= 1989; ++y) {
    chosen += choice.ChosenYear(y);
    if (choice.ChosenYear(y)) {
      EXPECT_DOUBLE_EQ(choice.WeightOf(y), 1.0) << y;
    }
  }
  EXPECT_EQ(chosen, 5);
  // Four seasons give 2400 at-bats, short of the target of about 2641, and the fifth brings 3000.
  // All five count in full, so each average below divides by 5.
  EXPECT_DOUBLE_EQ(choice.totalWeight, 5);
  EXPECT_EQ(slice.StatYear, 1987);
  // Two seasons in league 1 and three in league 2 give 8 / 5 = 1.6, which rounds to 2.
  EXPECT_EQ(slice.StatLeague, 2);  // league mean 1.6
  EXPECT_EQ(slice.CombinedBattingLine.AtBats, 600);
  // One season of 30 and four of 20 make 110 home runs, and 110 / 5 = 22.
  EXPECT_EQ(slice.CombinedBattingLine.HomeRuns, 22);
  EXPECT_EQ(slice.CombinedBattingLine.SacrificeHits, 3);
  EXPECT_EQ(choice.speedClass, 6);
  // Fielding of a season with a share 1/5: Int(150/5 + 0.9) games.
  const FieldingLine& second = slice.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 4))];
  // Only 1985 has a fielding row, yet it is still divided by the five chosen seasons: 150 / 5 +
  // 0.9 = 30.9, cut to 30, and putouts 300 / 5 = 60.
  EXPECT_EQ(second.GamesAtPosition, 30);
  EXPECT_EQ(second.Putouts, 60);
  EXPECT_EQ(Trim(slice.LastName), "Rage");
  EXPECT_EQ(slice.Bats, 'R');
  EXPECT_FALSE(limits.hit);
}

// Both careers have 3 sacrifice hits in the data. At 35 home runs the slice keeps 1 and at 40
// none, while the 22 home runs of the test above leave all 3.
TEST(CareerSliceSelection, SacrificesFollowHomeRuns) {
  for (int homers : {35, 40}) {
    SliceWorld w;
    w.in->people.push_back(Person("hr01", "Home", "Run", "L", "L", "1900"));
    w.in->batting.push_back(Row("hr01", 1905, "NL", {{6, 150}, {7, 500}, {9, 150}, {12, homers}, {20, 3}}));
    CareerSeasons& c = w.Build();
    SliceChoice choice;
    PlayerRecord slice;
    SliceLimits limits;
    ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
    EXPECT_EQ(slice.CombinedBattingLine.HomeRuns, homers);
    EXPECT_EQ(slice.CombinedBattingLine.SacrificeHits, homers == 35 ? 1 : 0);
    EXPECT_EQ(slice.StatYear, 1905);
  }
}

TEST(CareerSliceSelection, TheYearMovesAwayFromAJumpInTheLeagueRates) {
  SliceWorld w;
  // Written before Build, so that the seasons and the slice see the same rates. League 1 alone
  // changes, and 1892 itself keeps the old 250.
  for (int y = 1893; y <= 2050; ++y) w.p.era->EraTable(1, y).EraHits = 280;  // a jump after 1892
  w.in->people.push_back(Person("yr01", "Year", "Shift", "R", "R", "1860"));
  w.in->batting.push_back(Row("yr01", 1891, "NL", {{6, 100}, {7, 300}, {9, 80}}));
  w.in->batting.push_back(Row("yr01", 1893, "NL", {{6, 100}, {7, 300}, {9, 90}}));
  CareerSeasons& c = w.Build();
  SliceChoice choice;
  PlayerRecord slice;
  SliceLimits limits;
  ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
  // The mean year 1892 sits beside the jump: it moves to the better neighbour, 1893.
  EXPECT_EQ(slice.StatYear, 1893);
  // The league context: rates 250/280 of the seasons against 280 of 1893.
  // Both seasons of the 1890s count 96% of their hits.
  const double wh = (250 + 280) / 2.0;
  // Half of each season at 96% gives 0.48 x 170 = 81.6 hits. The seasons' mean rate of 265 against
  // 280 scales this up to 86.2, which becomes 86.
  EXPECT_EQ(slice.CombinedBattingLine.BaseHits, IntFloor((0.5 * 0.96 * 80 + 0.5 * 0.96 * 90) / (wh / 280) + 0.5));
}

TEST(CareerSliceRecord, TeamAgePhotoSecondRecordAndCaughtStealing) {
  SliceWorld w;
  SlicePerson q = Person("rec01", "Robert Christopher", "Montgomery-Smith", "R", "R", "");
  q.country = "D.R.";
  w.in->people.push_back(q);
  auto entry = [](const std::string& last, const std::string& first, const std::string& team, int year) {
    SliceCatalogEntry e;
    e.lastName = last;
    e.firstName = first;
    e.bats = 'R';
    e.throws = 'R';
    e.year = year;
    e.team = team;
    return e;
  };
  // A traded season (two records found by the first pass), and another season.
  w.in->catalog = {entry("Montgomery-Smith", "Robert Christopher", "phi", 1940),
                   entry("Montgomery-Smith", "Robert Christopher", "NYA", 1940),
                   entry("Montgomery-Smith", "Robert Christopher", "NYA", 1941)};
  w.in->batting = {Row("rec01", 1940, "NL", {{6, 100}, {7, 400}, {9, 120}, {14, 30}}),
                   Row("rec01", 1941, "NL", {{6, 100}, {7, 300}, {9, 90}, {14, 30}})};
  CareerSeasons& c = w.Build();
  SliceChoice choice;
  PlayerRecord slice;
  PlayerExtraRecord extra;
  SliceLimits limits;
  ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  // NYA gains 400 + 300, phi 400: the larger weight wins.
  EXPECT_EQ(slice.OriginalTeam, "NYA");
  EXPECT_EQ(slice.OriginalTeamMarker, 99);
  EXPECT_EQ(slice.PlayerTeamNumber, 99);
  EXPECT_EQ(slice.Age, 0);  // no birth year
  // The name before the extension is cut to 26 characters: 18 of first name, the underscore and 7
  // of last name. With ".jpg" that makes 30.
  EXPECT_EQ(slice.PhotoFile, "Robert Christopher_Montgom.jpg");
  // The person still has OH as his state, but a birthplace outside the USA puts XX in its place.
  EXPECT_EQ(extra.BirthState, "XX");
  EXPECT_EQ(extra.BirthStateMarker, 99);
  EXPECT_EQ(extra.Weight, 180);
  EXPECT_EQ(extra.HeightFeet, 6);
  EXPECT_EQ(extra.HeightInches, 1);
  EXPECT_EQ(slice.BattingExtrasByKind[0].StolenBases, 30);
  // The rows give no caught stealing, so it is estimated from a success rate of 71%: 30 / 0.71 =
  // 42.25 attempts, less 30, gives 12.
  EXPECT_EQ(slice.BattingExtrasByKind[0].CaughtStealing, 12);  // 30 / 0.71 - 30
  EXPECT_EQ(slice.ListWithBatters, 1);
  EXPECT_EQ(slice.AvailableToMonth, 12);
  EXPECT_EQ(slice.AvailableToDay, 31);

  // The team of the season alone: lower-case phi is written "Phi".
  w.in->catalog.pop_back();
  w.in->catalog.pop_back();
  // The two NYA entries are gone, so the index must be rebuilt before the teams are looked up
  // again. The averaged slice and the choice are kept; completing the record again overwrites the
  // team.
  w.Index();
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  EXPECT_EQ(slice.OriginalTeam, "Phi");
  // No catalog record and no fallback: blank.
  w.in->catalog.clear();
  w.Index();
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  EXPECT_EQ(slice.OriginalTeam, "");
  EXPECT_EQ(slice.OriginalTeamMarker, 99);
  // The fallback row of his name.
  w.in->special.teamFallback["Robert Christopher Montgomery-Smith"] = "BRO";
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  EXPECT_EQ(slice.OriginalTeam, "BRO");
}

// Slashes, backslashes and colons are removed from both names, and so are leading dots, while a
// dot after an initial stays. No name can then lead out of the photo folder, and names made up of
// nothing but such characters must still yield a bare file name.
TEST(CareerSliceRecord, PhotoNamesLoseTheirSeparators) {
  EXPECT_EQ(SlicePhotoFile("Al", "Smith"), "Al_Smith.jpg");
  EXPECT_EQ(SlicePhotoFile("../Al", "Sm/it\\h"), "Al_Smith.jpg");
  EXPECT_EQ(SlicePhotoFile("A.", "..B"), "A._B.jpg");
  EXPECT_EQ(SlicePhotoFile("C:", "D"), "C_D.jpg");
  for (const char* name : {"..", "/", "\\..\\", "....", ". ."})
    EXPECT_TRUE(IsBareName(SlicePhotoFile(name, name))) << name;
}

TEST(CareerSliceRecord, SplitsAgainstLeftAndRightHandersAndThePitchingSpecialCases) {
  SliceWorld w;
  w.in->people.push_back(Person("spl01", "Split", "Guy", "R", "R", "1960"));
  w.in->special.pitchingMultiplier["Split Guy"] = 0.95;
  w.in->batting = {Row("spl01", 1990, "AL", {{6, 125}, {7, 400}, {9, 120}, {12, 10}, {16, 40}, {18, 4}})};
  w.in->pitching = {Row("spl01", 1990, "AL", {{8, 10}, {13, 60}, {14, 20}, {15, 8}, {17, 10}, {27, 10}})};
  CareerSeasons& c = w.Build();
  SliceChoice choice;
  PlayerRecord slice;
  PlayerExtraRecord extra;
  SliceLimits limits;
  ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  // The slice year less the birth year, 1990 - 1960.
  EXPECT_EQ(slice.Age, 30);
  // A right-handed batter of 1990 with 3.2 at-bats a game: a = 0.3905, h = 0.4035.
  const StatLine& left = BlockLine(slice.SplitBattingLines, 1, kRealKind);
  const StatLine& right = BlockLine(slice.SplitBattingLines, 2, kRealKind);
  // The share against left-handers is rounded down and right-handers get the remainder, so the two
  // always add up to the total: 156.2 gives 156 and leaves 244. Hits and walks use the larger
  // share h: 48.42 gives 48 and 16.14 gives 16.
  EXPECT_EQ(left.AtBats, IntFloor(400 * 0.3905));
  EXPECT_EQ(right.AtBats, 400 - left.AtBats);
  EXPECT_EQ(left.BaseHits, IntFloor(120 * 0.4035));
  EXPECT_EQ(left.BasesOnBalls, IntFloor(40 * 0.4035));
  // Intentional walks are not split: both sides stay at 0 although the batting row has 4 in column
  // 18.
  EXPECT_EQ(left.IntentionalWalks + right.IntentionalWalks, 0);
  // Pitching: hits, walks and runs times 0.95; batters faced estimated; the share of
  // a right-hander of 1990 is p = 0.3465 for at-bats and q = 0.3565 for hits.
  const StatLine& pl = slice.CombinedPitchingLine;
  EXPECT_EQ(pl.BaseHits, 19);
  EXPECT_EQ(pl.BasesOnBalls, 10);  // 9.5 to the even 10
  EXPECT_EQ(slice.PitchingTotals[0].PitcherRunsAllowed, 10);
  // 60 outs are 20 innings at 2.7 batters each, plus 19 hits and 10 walks, which makes 83. Taking
  // off the walks leaves 73 at-bats, and the left-handers' share is 25 of them and 6 of the 19
  // hits.
  EXPECT_EQ(slice.PitchingTotals[0].BattersFaced, RoundHalfEven(20 * 2.7 + 19 + 10));
  EXPECT_EQ(pl.AtBats, slice.PitchingTotals[0].BattersFaced - 10);
  EXPECT_EQ(BlockLine(slice.SplitPitchingLines, 1, kRealKind).AtBats, IntFloor(pl.AtBats * 0.3465));
  EXPECT_EQ(BlockLine(slice.SplitPitchingLines, 1, kRealKind).BaseHits, IntFloor(19 * 0.3565));

  // The fixed line replaces his pitching.
  w.in->special.pitchingMultiplier.clear();
  w.in->special.fixedPitchingLine["Split Guy"] = {10, 9, 8, 7, 6, 300, 40, 45, 3, 90, 8, 30, 2, 60};
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  EXPECT_EQ(slice.PitchingTotals[0].OutsPitched, 300);
  EXPECT_EQ(slice.CombinedPitchingLine.BaseHits, 90);
  // With the fixed line each out counts as one batter, so 300 + 90 hits + 30 walks + 2 makes 422,
  // in place of the estimate of 2.7 an inning used above.
  EXPECT_EQ(slice.PitchingTotals[0].BattersFaced, 300 + 90 + 30 + 2);
}

TEST(CareerSliceRecord, CountsStopAtTheirFieldsAndAreListed) {
  SliceLimits limits;
  // Too large a count stops at the largest value of its field, 255 for a byte and 32767 for a
  // short, instead of wrapping round, and the field's name is noted. A negative count becomes 0.
  // Exactly 255 still fits and sets no flag.
  EXPECT_EQ(SliceByte(300, "games pitched", limits), 255);
  EXPECT_EQ(SliceShort(40000, "at-bats", limits), 32767);
  EXPECT_EQ(SliceByte(-1, "x", limits), 0);
  EXPECT_TRUE(limits.hit);
  EXPECT_EQ(limits.fields.front(), "games pitched");
  SliceLimits none;
  EXPECT_EQ(SliceByte(255, "y", none), 255);
  EXPECT_FALSE(none.hit);
}

// A rating of 2 marks a main role, 1 an occasional one and 0 none. With 4 starts and 4 saves in 60
// games a pitcher is a full reliever and an occasional starter and closer, while 20 starts in 40
// games make him both starter and reliever. The row of zeros covers a player who never pitched.
TEST(CareerSliceRatings, PitchingRolesAndRarePositions) {
  struct Case {
    int g, gs, s;
    int starter, relief, closer;
  } cases[] = {
      {30, 30, 0, 2, 0, 0},
      {60, 0, 20, 0, 2, 2},
      {60, 4, 4, 1, 2, 1},
      {40, 20, 0, 2, 2, 0},
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.g);
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(c.gs);
    r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(c.s);
    SetPitchingRoles(r);
    EXPECT_EQ(r.StarterRating, c.starter) << c.g << "/" << c.gs << "/" << c.s;
    EXPECT_EQ(r.ReliefRating, c.relief) << c.g << "/" << c.gs << "/" << c.s;
    EXPECT_EQ(r.CloserRating, c.closer) << c.g << "/" << c.gs << "/" << c.s;
  }
  for (int games : {3, 5}) {
    PlayerRecord r;
    r.BattingExtrasByKind[0].GamesPlayed = 150;
    // A reference into the record, so the checks after the trim see what it changed. FieldingIndex
    // takes the position number, 5 for third base, while FieldingRange counts from 0 and holds the
    // same position at 4.
    FieldingLine& third = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 5))];
    third.GamesAtPosition = static_cast<std::uint8_t>(games);
    third.Putouts = 4;
    r.FieldingRange[4] = 6;
    TrimRarePositions(r);
    // Of 150 games, 3 at a position are too few to keep and 5 are enough. The range goes together
    // with the games, so no rating is left for a position he no longer has.
    EXPECT_EQ(third.GamesAtPosition, games == 3 ? 0 : 5);
    EXPECT_EQ(r.FieldingRange[4], games == 3 ? 0 : 6);
  }
}

TEST(CareerSliceRatings, RatedBlendedWithTheCatalogCappedAndLimited) {
  SliceWorld w;
  w.in->people.push_back(Person("rat01", "Rate", "Me", "R", "R", "1940"));
  w.in->batting = {Row("rat01", 1970, "NL", {{6, 150}, {7, 300}, {9, 80}})};
  w.in->fielding = {Row("rat01", 1970, "NL", {{7, 100}, {10, 100}, {11, 300}}, "SS"),
                    Row("rat01", 1970, "NL", {{7, 140}, {10, 1200}, {11, 80}}, "1B")};
  SliceCatalogEntry e;
  e.lastName = "Me";
  e.firstName = "Rate";
  e.year = 1970;
  // The catalog arrays count from 0, so 5 is shortstop and 2 is first base. The season table
  // numbers the same positions 6 and 3.
  e.games[5] = 12;
  e.range[5] = 9;
  e.games[2] = 140;
  e.range[2] = 4;
  w.in->catalog.push_back(e);
  CareerSeasons& c = w.Build();
  SliceChoice choice;
  PlayerRecord slice;
  PlayerExtraRecord extra;
  SliceLimits limits;
  ChooseAndAverageSeasons(w.p, *w.in, 0, c, choice, slice, limits);
  CompleteSliceRecord(*w.in, 0, c, choice, slice, extra, limits);
  RatingInputs inputs;
  inputs.PositionChanceAverage.fill(3);
  // Comes last because it rates the completed slice. It also places the player in the working set,
  // where his last name is checked below.
  RateSlice(w.p, *w.in, 0, choice, inputs, slice, limits);
  EXPECT_EQ(slice.UsageLimitAtBats, 300);
  // First base, his most-played position, has range 4 from the catalog: nothing is
  // rated above it, though the shortstop blend (12 games at 9) alone would give 6.
  EXPECT_EQ(slice.FieldingRange[2], 4);
  EXPECT_LE(slice.FieldingRange[5], 4);
  for (std::uint8_t r : slice.FieldingRange) EXPECT_LE(r, 4);
  // No double plays grounded into in the data: estimated from the base running rating.
  EXPECT_EQ(slice.BattingExtrasByKind[0].GroundedIntoDoublePlays,
            RoundHalfEven(0.03 * 8 / (slice.BaseRunningRating + 3) * (300 - 80)));
  EXPECT_EQ(w.p.working->PlayerTable[1][1].LastName, slice.LastName);

  // Without first base the shortstop blend stands: at least 9 - 3.
  w.in->fielding.pop_back();
  w.in->catalog[0].games[2] = 0;
  CareerSeasons& again = w.Build();
  PlayerRecord alone;
  ChooseAndAverageSeasons(w.p, *w.in, 0, again, choice, alone, limits);
  CompleteSliceRecord(*w.in, 0, again, choice, alone, extra, limits);
  RateSlice(w.p, *w.in, 0, choice, inputs, alone, limits);
  EXPECT_GE(alone.FieldingRange[5], 6);
  // The override row of his name sets the shortstop range.
  w.in->special.shortstopRange["Rate Me"] = 2;
  // Rates the same slice a second time. The row for his name replaces the blend outright, so a
  // range of at least 6 becomes 2 and is not averaged with it.
  RateSlice(w.p, *w.in, 0, choice, inputs, alone, limits);
  EXPECT_EQ(alone.FieldingRange[5], 2);
}

}  // namespace
}  // namespace bb
