/*
 * Tests the building of one player catalogue out of many season archives. CatalogFixture writes a
 * league of two teams, points the tool folders at temporary directories and packs the league into
 * archives. A run then goes through the package names in their fixed order, copies the players of
 * teams in use, and stamps each with its team's abbreviation and home park. The tests compare the
 * catalogue, the abbreviation list and the reported problems with counts taken from the raw files.
 * The last test does the same with real packages and is skipped when they are not there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/tools/catalog_corrections.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(PlayerCatalog, AbbreviationsOfTheOlderCities) {
  // Neighbouring rows often differ in a single input. NY1 turns from NYG to NYN with the year, ML1
  // changes between 1909 and 1910, BOS depends on the team number, and St Louis without its full
  // stop keeps SLN where St. Louis gives Stl.
  struct Case {
    int team;
    const char* abbr;
    const char* city;
    int year;
    const char* expected;
  } cases[] = {
      {3, "NY1", "New York", 1955, "NYG"},     {3, "NY1", "New York", 1962, "NYN"},
      {45, "NYA", "New York", 1955, "NYA"},    {7, "det", "Detroit", 1950, "Det"},
      {60, "HOU", "Houston", 2015, "Hou"},     {5, "SLN", "St Louis", 1950, "SLN"},
      {5, "SLN", "St. Louis", 1950, "Stl"},    {50, "SLA", "St. Louis", 1950, "SLB"},
      {2, "ML1", "Milwaukee", 1909, "ML1"},    {2, "ML1", "Milwaukee", 1910, "Mbr"},
      {2, "ML4", "Milwaukee", 1969, "Mil"},    {60, "ML4", "Milwaukee", 1970, "ML4"},
      {44, "WS1", "Washington", 1980, "WSS"},  {44, "WAS", "Washington", 1981, "Was"},
      {8, "WAS", "Washington", 1980, "WAS"},   {50, "CAL", "Anaheim", 1997, "LAA"},
      {50, "LAA", "Los Angeles", 1961, "LAA"}, {10, "LA", "Los Angeles", 1961, "LAN"},
      {10, " pHi ", "Philadelphia", 1950, "Phi"}, {45, "PHA", "Philadelphia", 1950, "PHA"},
      {12, "BRO", "Brooklyn", 1950, "Bro"},    {81, "BOS", "Boston", 1950, "BOS"},
      {45, "BOS", "Boston", 1950, "Bos"},      {20, "BSN", " Boston", 1950, "BSN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogAbbreviation(c.team, c.abbr, c.city, c.year), c.expected)
        << c.team << " " << c.abbr << " " << c.city << " " << c.year;
  }
  // The edition year itself is left out: 2024 ends the list at 2023. The seasons 1880 to 2023 make
  // the 144 in the size check below.
  const std::vector<std::string> names = CatalogPackageNames(2024);
  EXPECT_EQ(names.front(), "ZT1880.zip");
  EXPECT_EQ(names.back(), "ZT2023.zip");
  // The 2020 season is listed once, under its longer name only, so a package called ZT2020.zip
  // would not be looked for.
  EXPECT_EQ(std::count(names.begin(), names.end(), "ZT2020-162-GAMES.zip"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "ZT2020.zip"), 0);
  // The extra leagues of a season follow its main package directly. This order matters because
  // catalogue records are written in it.
  auto at = std::find(names.begin(), names.end(), "ZT1884.zip");
  ASSERT_NE(at, names.end());
  EXPECT_EQ(*(at + 1), "ZT1884AmericanAssociation.zip");
  EXPECT_EQ(*(at + 2), "ZT1884UnionAssociation.zip");
  EXPECT_EQ(*(at + 3), "ZT1885.zip");
  EXPECT_EQ(names.size(), 144u + 10u + 2u + 2u);
}

// A fixture league of two teams whose first team plays in New York, its second in Detroit.
struct CatalogFixture {
  test::TestProgram t;
  Program& p = t.p();
  fs::path packages = t.root() / "packages";
  fs::path history = t.root() / "history";
  fs::path out = t.root() / "out";
  // Raw bytes of the two league files, kept so that tests can build archives member by member
  // instead of packing the folder.
  Bytes teams, players;

  CatalogFixture() {
    // The league has to exist first, since the edits below read a team record, change it and write
    // it back.
    test::WriteFixtureLeague(p, 2);
    TeamRecord one = ReadTeamRecord(p, 1);
    one.TeamCity = "New York";
    one.TeamAbbreviation = "NY1";
    one.TeamSeasonYear = 1955;
    one.TeamHomeParkNumber = 7;
    WriteTeamRecord(p, 1, one);
    TeamRecord two = ReadTeamRecord(p, 2);
    two.TeamCity = "Detroit";
    two.TeamAbbreviation = "det";
    two.TeamSeasonYear = 1955;
    two.TeamHomeParkNumber = 9;
    WriteTeamRecord(p, 2, two);
    // Read after both teams are written, so the bytes already hold the new cities, years and park
    // numbers.
    teams = ReadWholeFile(p.LeagueFile(kTeamFileName));
    players = ReadWholeFile(p.LeagueFile(kPlayerFileName));
    fs::create_directories(packages);
    fs::create_directories(history);
    ToolFolders f = LoadToolFolders(p);
    f[ToolFolder::SeasonPackages] = packages;
    f[ToolFolder::HistoryRoot] = history;
    f[ToolFolder::ToolOutput] = out;
    // Fixes the range of names a run looks for; a package packed under a name outside
    // CatalogPackageNames(2024) would be ignored.
    f.EditionYear = 2024;
    // A constructor cannot use the ASSERT macros, so a failure here is recorded and the test goes
    // on.
    EXPECT_TRUE(SaveToolFolders(p, f));
  }
  // A package of the whole league folder, as the season packages hold it.
  void Pack(const std::string& name) {
    std::vector<ZipSource> files;
    // Takes the folder as it is at the moment of the call, so a team record changed between two
    // calls gives two different packages. Members are stored by file name alone, without a folder.
    for (const auto& e : fs::directory_iterator(t.league()))
      if (e.is_regular_file()) files.push_back({e.path(), e.path().filename().string()});
    // A failed ASSERT leaves only this method; the calling test still continues.
    ASSERT_TRUE(CreateArchive(packages / name, files).ok);
  }
  std::vector<PlayerRecord> Catalog() {
    std::vector<PlayerRecord> out;
    const fs::path file = history / kCatalogFolder / kCatalogFile;
    // Record numbers start at 1, so the loop includes the count itself.
    for (std::int64_t n = 1; n <= PlayerRecordCount(file); ++n) out.push_back(ReadPlayerRecordFrom(file, n));
    return out;
  }
};

std::int64_t TeamPlayers(const Bytes& players) {
  std::int64_t n = 0;
  // Stops before an incomplete record at the end, so decoding is always given a full record
  // length.
  for (std::size_t at = 0; at + kPlayerRecordLength <= players.size(); at += kPlayerRecordLength) {
    const PlayerRecord r = DecodePlayerRecord(Bytes(players.begin() + static_cast<std::ptrdiff_t>(at),
                                                    players.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    // Adds one for a player of team 1 or 2, the fixture's teams; players with another team number
    // are not expected in the catalogue.
    n += r.PlayerTeamNumber == 1 || r.PlayerTeamNumber == 2;
  }
  return n;
}

TEST(PlayerCatalog, FixturePackagesAreCataloguedInOrderWithTheirTeamsAndParks) {
  CatalogFixture c;
  c.Pack("ZT1955.zip");
  TeamRecord one = ReadTeamRecord(c.p, 1);
  // Only the year changes between the two packages, which is enough to move team 1 from NYG to
  // NYN.
  one.TeamSeasonYear = 1962;
  WriteTeamRecord(c.p, 1, one);
  c.Pack("ZT1962.zip");
  // The folder and the abbreviation are noted before the run so that the checks after it can show
  // the active league is back in place.
  const fs::path league = c.p.folders.ActiveLeagueFolder;
  const std::string activeAbbreviation = c.p.directory->TeamTable[1].TeamAbbreviation;
  const std::int64_t perPackage = TeamPlayers(c.players);
  ASSERT_GT(perPackage, 40);

  c.t.prompts().ExpectMessage(std::to_string(2 * perPackage) + " Player Records In The Catalog!");
  RunCreatePlayerCatalog(c.p);
  EXPECT_TRUE(c.t.prompts().Failures().empty());
  EXPECT_EQ(c.p.folders.ActiveLeagueFolder, league);
  EXPECT_EQ(c.p.directory->TeamTable[1].TeamAbbreviation, activeAbbreviation);  // the active league's own again

  const std::vector<PlayerRecord> catalog = c.Catalog();
  ASSERT_EQ(static_cast<std::int64_t>(catalog.size()), 2 * perPackage);
  int previous = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const PlayerRecord& r = catalog[i];
    SCOPED_TRACE(i);
    const bool first = static_cast<std::int64_t>(i) < perPackage;
    // Record numbers start over with the second package. With 50 players in each, index 49 ends
    // the first and index 50 begins the second, and without the reset the rising order check would
    // fail there.
    if (i == static_cast<std::size_t>(perPackage)) previous = 0;
    EXPECT_GT(r.PlayerRecordNumber, previous);  // the package's record order, its own numbers
    previous = r.PlayerRecordNumber;
    EXPECT_EQ(r.OriginalTeamMarker, 99);
    if (r.PlayerTeamNumber == 1) {
      EXPECT_EQ(Trim(r.OriginalTeam), first ? "NYG" : "NYN");
      EXPECT_EQ(r.StatParkNumber, 7);
    } else {
      EXPECT_EQ(r.PlayerTeamNumber, 2);
      EXPECT_EQ(Trim(r.OriginalTeam), "Det");
      EXPECT_EQ(r.StatParkNumber, 9);
    }
  }
  const std::vector<std::string> lines = ReadLines(c.out / kCatalogAbbreviationsFile);
  // One line for each team of each package, repeats included: two teams in two packages make four.
  // A line holds the abbreviation, a space and the city padded to fifteen characters.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "NYG New York       ");
  EXPECT_EQ(lines[1], "Det Detroit        ");
  EXPECT_EQ(lines[2], "NYN New York       ");
  EXPECT_TRUE(fs::exists(c.history / kCareerFolder / "ZTPlayer"));
  EXPECT_EQ(fs::file_size(c.history / kCareerFolder / "ZTPlayer"), 0u);
  EXPECT_FALSE(fs::exists(c.packages / kCatalogAbbreviationsFile));

  // A folder of the work folder's name that this tool did not make is left alone,
  // and nothing is written.
  fs::remove_all(c.history / kCatalogWorkFolder);
  fs::create_directories(c.history / kCatalogWorkFolder);
  WriteWholeFile(c.history / kCatalogWorkFolder / "someone's file", Bytes{1, 2, 3});
  // Removes the catalogue of the first run, so that its absence at the end proves the refused run
  // wrote none.
  fs::remove(c.history / kCatalogFolder / kCatalogFile);
  c.t.prompts().ExpectMessage("was not made by this tool");
  RunCreatePlayerCatalog(c.p);
  EXPECT_TRUE(c.t.prompts().Failures().empty());
  EXPECT_TRUE(fs::exists(c.history / kCatalogWorkFolder / "someone's file"));
  EXPECT_FALSE(fs::exists(c.history / kCatalogFolder / kCatalogFile));
}

// Every file below `folder`, by its path relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (!e.is_directory()) out.push_back(fs::relative(e.path(), folder).string());
  // Directory iteration has no fixed order, and set_difference needs both of its ranges sorted.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PlayerCatalog, HostileOrDamagedPackagesAreToldAndSkipped) {
  CatalogFixture c;
  const Bytes evil{'e', 'v', 'i', 'l'};
  WriteWholeFile(c.packages / "ZT1880.zip", Bytes(300, 'x'));  // not an archive
  // The third member's name climbs out of the target folder, and the whole package is refused
  // although its first two members are well formed.
  test::WriteArchiveAsGiven(c.packages / "ZT1881.zip",
               {{"Teamdata", c.teams}, {"ZTPLAYER", c.players}, {"../ZTPLAYER-escaped", evil}});
  test::WriteArchiveAsGiven(c.packages / "ZT1882.zip", {{"Teamdata", c.teams}, {"ZTPLAYER", Bytes{'/', 'e', 't', 'c'}, true}});
  // A member in a subfolder counts as a second ZTPLAYER because its file name is the same.
  // ZTPlayer2 in the next package is a different name and is merely left out.
  test::WriteArchiveAsGiven(c.packages / "ZT1883.zip", {{"Teamdata", c.teams}, {"ZTPLAYER", c.players}, {"old/ZTPLAYER", evil}});
  test::WriteArchiveAsGiven(c.packages / "ZT1884.zip", {{"Teamdata", c.teams}, {"ZTPLAYER", c.players}, {"ZTPlayer2", evil}});
  test::WriteArchiveAsGiven(c.packages / "ZT1885.zip", {{"teamdata", c.teams}, {"ZTPLAYER", c.players}});
  test::WriteArchiveAsGiven(c.packages / "ZT1886.zip", {{"Teamdata", c.teams}, {"ZTPLAYER", Bytes(2 * c.players.size(), 0)}});
  test::WriteArchiveAsGiven(c.packages / "ZT1887AmericanAssociation.zip", {{"Teamdata", c.teams}, {"ZTPLAYER", c.players}});
  // Taken after the archives are written, so that only files created by the run count as added.
  const std::vector<std::string> before = FilesBelow(c.t.root());

  CatalogRun run;
  std::string problem;
  ZipLimits limits;
  limits.entryBytes = c.players.size() + 10;  // the doubled player file of 1886 is too large
  ASSERT_TRUE(BuildPlayerCatalog(c.p, LoadToolFolders(c.p), run, &problem, limits)) << problem;
  // Only the well-formed packages are catalogued: 1884 (its other member is not
  // taken) and the American Association's of 1887.
  EXPECT_EQ(run.packages, (std::vector<std::string>{"ZT1884.zip", "ZT1887AmericanAssociation.zip"}));
  EXPECT_EQ(run.records, 2 * TeamPlayers(c.players));
  // Eight packages were written, two are good and six are told. The many listed names that have no
  // file on disk are passed over without a problem.
  ASSERT_EQ(run.problems.size(), 6u);
  const char* told[] = {"ZT1880.zip cannot be read",  "ZT1881.zip holds the unsafe member",
                        "ZT1882.zip cannot be unpacked", "ZT1883.zip holds a second member",
                        "ZT1885.zip holds a second member", "ZT1886.zip cannot be unpacked"};
  // Searching backwards from position 0 can only match at the start, so this is a test for a
  // prefix. The problems come in package order, which lets one index serve both lists.
  for (std::size_t i = 0; i < run.problems.size(); ++i) EXPECT_EQ(run.problems[i].rfind(told[i], 0), 0u) << run.problems[i];

  // Nothing was written outside the work folder but the catalog's own outputs.
  std::vector<std::string> after = FilesBelow(c.t.root());
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  for (const std::string& file : added) {
    const bool expected = file.rfind("history/TEMP-ZTPLAYER/", 0) == 0 ||
                          file == "history/ZTPlayer-Catalog/ZTPlayer-Catalog" ||
                          file == "history/ZTPlayer-Career/ZTPlayer" || file == "out/Catalog Abbreviations.txt";
    EXPECT_TRUE(expected) << file;
  }
  // The member left out of the 1884 package was never unpacked.
  const Bytes kept = ReadWholeFile(c.history / kCatalogWorkFolder / "ZTPlayer2");
  EXPECT_NE(kept, evil);
}

TEST(PlayerCatalog, TheShippedSeasonPackages) {
  const fs::path program = test::ProgramFolder();
  std::vector<std::string> shipped;
  // Keeps the order of the name list, which the run's own package list is compared with further
  // down.
  for (const std::string& name : CatalogPackageNames(2024))
    if (fs::exists(program / name)) shipped.push_back(name);
  // Anything but the full set of 14 skips the test, so a partly built set does not count as a
  // failure.
  if (shipped.size() != 14) GTEST_SKIP() << "the season packages are not built";
  test::TestProgram t;
  Program& p = t.p();
  ASSERT_TRUE(test::LoadFixtureEraTable(p, (program / "Baseball-Era.dat").string()));
  fs::create_directories(t.root() / "history");
  ToolFolders f = LoadToolFolders(p);
  // These settings are not saved; f is handed straight to BuildPlayerCatalog.
  f[ToolFolder::SeasonPackages] = program;
  f[ToolFolder::HistoryRoot] = t.root() / "history";
  f[ToolFolder::ToolOutput] = t.root() / "out";
  f.EditionYear = 2024;
  // Each package's players on teams in use, counted from its own two files.
  std::int64_t expected = 0;
  std::size_t teamLines = 0;
  for (const std::string& name : shipped) {
    const fs::path unpacked = t.root() / "count" / name;
    // Unpacks just the two needed members into a folder for each package, so the expected numbers
    // do not depend on the run's own work folder.
    ASSERT_TRUE(ExtractArchive(program / name, unpacked, {}, {true, {"Teamdata", "ZTPLAYER"}}).ok);
    const Bytes teams = ReadWholeFile(unpacked / "Teamdata");
    // Eighty-one entries let team numbers 1 to 80 index directly; entry 0 stays false.
    std::vector<bool> inUse(81, false);
    for (int team = 1; team <= 80; ++team) {
      // Teams are stored one after another from number 1, so team 3 begins two record lengths into
      // the file. A shorter file ends the loop at the next line and leaves the remaining teams not
      // in use.
      const std::size_t at = static_cast<std::size_t>(team - 1) * kTeamRecordLength;
      if (at + kTeamRecordLength > teams.size()) break;
      inUse[static_cast<std::size_t>(team)] =
          DecodeTeamRecord(Bytes(teams.begin() + static_cast<std::ptrdiff_t>(at),
                                 teams.begin() + static_cast<std::ptrdiff_t>(at + kTeamRecordLength)))
              .TeamInUse == 1;
      teamLines += inUse[static_cast<std::size_t>(team)];
    }
    const fs::path players = unpacked / "ZTPLAYER";
    for (std::int64_t n = 1; n <= PlayerRecordCount(players); ++n) {
      const int team = ReadPlayerRecordFrom(players, n).PlayerTeamNumber;
      // The range is tested first, so a player whose team number is 0 or above 80 never reaches
      // the vector.
      expected += team >= 1 && team <= 80 && inUse[static_cast<std::size_t>(team)];
    }
  }
  ASSERT_GT(expected, 0);
  CatalogRun run;
  std::string problem;
  ASSERT_TRUE(BuildPlayerCatalog(p, f, run, &problem)) << problem;
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(run.problems.empty()) << run.problems.front();
  EXPECT_EQ(run.packages, shipped);
  EXPECT_EQ(run.records, expected);
  EXPECT_EQ(PlayerRecordCount(t.root() / "history" / kCatalogFolder / kCatalogFile), expected);
  // A team adds a line for every package it is in use in, with no merging of repeats.
  EXPECT_EQ(ReadLines(t.root() / "out" / kCatalogAbbreviationsFile).size(), teamLines);
  const PlayerRecord first = ReadPlayerRecordFrom(t.root() / "history" / kCatalogFolder / kCatalogFile, 1);
  EXPECT_EQ(first.StatYear, 1882);
  EXPECT_EQ(first.OriginalTeamMarker, 99);
  EXPECT_FALSE(Trim(first.OriginalTeam).empty());
}

}  // namespace
}  // namespace bb
