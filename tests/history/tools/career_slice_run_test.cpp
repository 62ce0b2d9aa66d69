/*
 * Checks the builder that turns each career into one player record filed in several collections,
 * and the resort that puts collections in year order. RunFixture lays out a history root, tool
 * folders and small Lahman tables, and the tests then run the tools through scripted prompts or
 * call them directly and read the written files back. The stop tests cut a save short at
 * successive steps, replay what it left and demand that the collections are together old or
 * together new. The last test recomputes membership from the public tables and compares it with
 * what a run wrote.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/tools/career_slices/career_slice_builder.h"
#include "history/tools/career_slices/career_slice_steps.h"
#include "history/tools/career_slices/history_resort.h"
#include "history/tools/career_slices/staged_collections.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/history_files/state_teams.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Header(3) gives "h1,h2,h3". The names carry no meaning, so the tables can only be read by column
// position.
std::string Header(int items) {
  std::string line;
  for (int c = 1; c <= items; ++c) line += (c > 1 ? ",h" : "h") + std::to_string(c);
  return line + "\n";
}

// Columns are numbered from 1 and those not given stay empty: Line(4, {{1, "a"}, {3, "b"}}) gives
// "a,,b,". A column number above the item count is dropped without notice.
std::string Line(int items, const std::map<int, std::string>& columns) {
  std::string line;
  for (int c = 1; c <= items; ++c) {
    if (c > 1) line += ',';
    if (auto it = columns.find(c); it != columns.end()) line += it->second;
  }
  return line + "\n";
}

// Games are derived from at-bats, with one added so that a season never has zero games: 600
// at-bats give 151 games, 2 at-bats give 1.
std::string Batting(const std::string& id, int year, int atBats, int hits, int walks = 0) {
  return Line(22, {{1, id}, {2, std::to_string(year)}, {4, "TM1"}, {5, "NL"}, {6, std::to_string(atBats / 4 + 1)},
                   {7, std::to_string(atBats)}, {9, std::to_string(hits)}, {16, std::to_string(walks)}});
}

// Records are numbered from 1, so the last one has the number of the count itself.
std::vector<PlayerRecord> ReadPlayers(const fs::path& file) {
  std::vector<PlayerRecord> out;
  for (std::int64_t n = 1, count = PlayerRecordCount(file); n <= count; ++n) out.push_back(ReadPlayerRecordFrom(file, n));
  return out;
}

// Names keep the order of the file, so comparing two lists checks the order of the records as well
// as who is in them.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const PlayerRecord& r : ReadPlayers(folder / "ZTPlayer")) out.push_back(Trim(r.LastName));
  return out;
}

// Stops `save` at every `stride`-th step counted over all its journals; after the
// replay every one of `folders` must be as before the save or every one as after it.
// Returns the last step stopped at.
template <class Save, class Replay>
int CheckEveryRunStop(const std::vector<fs::path>& folders, Save save, Replay replay, int stride) {
  // Holds the contents of every folder, in the order of the list; restore and the comparison below
  // pair images with folders by that order.
  auto snapshot = [&] {
    std::vector<test::Folder> out;
    for (const fs::path& folder : folders) out.push_back(test::Snapshot(folder));
    return out;
  };
  auto restore = [&](const std::vector<test::Folder>& image) {
    for (std::size_t i = 0; i < folders.size(); ++i) test::Restore(folders[i], image[i]);
  };
  const std::vector<test::Folder> before = snapshot();
  // No save gets as far as step 2^30, so this one runs to its end and leaves the finished state
  // that the stopped runs are measured against.
  EXPECT_TRUE(test::RunStoppedAtRunStep(1 << 30, save));
  const std::vector<test::Folder> after = snapshot();
  int last = 0;
  // The loop has no bound of its own: it ends when step k lies beyond the save's last step and the
  // save completes. With stride 2 it tries 1, 3, 5; a save of six steps completes at 7 and 5 is
  // returned.
  for (int k = 1;; k += stride) {
    // Each round starts again from the old state; otherwise a save would begin on what the
    // previous round's replay had left.
    restore(before);
    if (test::RunStoppedAtRunStep(k, save)) break;
    last = k;
    replay();
    const std::vector<test::Folder> opened = snapshot();
    // The folders are compared as one set. A mix of one new folder and one old would fail here,
    // although each of them is complete in itself.
    if (opened != before && opened != after) {
      std::string where;
      for (std::size_t i = 0; i < folders.size(); ++i)
        where += " [" + folders[i].filename().string() + "]" + test::FolderDifference(opened[i], before[i], after[i]);
      ADD_FAILURE() << "stopped at step " << k << ":" << where;
    }
  }
  // Zero means the very first try already ran through, so nothing was stopped; callers demand a
  // minimum to rule that out.
  return last;
}

// A history root with the folder tree, a catalog and the Lahman tables of six people.
struct RunFixture {
  // Members are initialised in the order they are declared, and p, root and lahman all take their
  // value from t, so t has to stay first.
  test::TestProgram t;
  Program& p = t.p();
  fs::path root = t.root() / "history";
  fs::path lahman = t.root() / "lahman";
  ToolFolders folders;

  // Without tables neither the Lahman folder nor the catalog is made, which is enough for the
  // resort tests, as they write their collections themselves. The checks are EXPECT because the
  // ASSERT macros return from the function, which a constructor does not allow.
  explicit RunFixture(bool withTables = true) {
    fs::create_directories(root);
    EXPECT_TRUE(MakeHistoryFolders(root, 2024).empty());
    EXPECT_TRUE(test::LoadFixtureEraTable(p, (test::ProgramFolder() / "Baseball-Era.dat").string()));
    for (const char* parks : {"PARKS", "Parks-User"})
      fs::copy_file(test::ProgramFolder() / parks, p.ProgramFile(parks), fs::copy_options::overwrite_existing);
    folders = LoadToolFolders(p);
    folders[ToolFolder::HistoryRoot] = root;
    folders[ToolFolder::Lahman] = lahman;
    // The edition year must be the one the folders were made with and the one Collection uses, or
    // the tools and the checks would look at different folder names.
    folders.EditionYear = 2024;
    EXPECT_TRUE(SaveToolFolders(p, folders));
    if (withTables) WriteTables();
  }

  // A suffix brings its own leading hyphen, as in "-Master".
  fs::path Collection(const std::string& suffix) const { return root / HistoryCollectionName(2024, suffix); }

  // May be called again on a root that already has the files, which one test uses to bring back a
  // catalog it removed.
  void WriteTables() {
    fs::create_directories(lahman);
    // Places each value in its People column: birth year 2, country 5, state 6, names 14 and 15,
    // weight 17, height in inches 18, debut 21.
    auto person = [](const std::string& id, const std::string& first, const std::string& last, const std::string& country,
                     const std::string& state, const std::string& debut, const std::string& born) {
      return Line(24, {{1, id}, {2, born}, {5, country}, {6, state}, {14, first}, {15, last}, {17, "190"}, {18, "72"},
                       {19, "R"}, {20, "R"}, {21, debut}});
    };
    // Each person stands for one outcome: a long career, a middle one, one too short, one still
    // active in 2023, a pitcher, and one with neither a debut date nor a known country. The debut
    // dates use both the year-first and the slashed form.
    const std::string people = person("long01", "Larry", "Long", "USA", "NY", "1950-04-18", "1928") +
                               person("mid01", "Manny", "Middle", "D.R.", "", "4/6/1899", "1875") +
                               person("short01", "Sam", "Short", "USA", "CA", "1960-05-01", "1938") +
                               person("act01", "Al", "Active", "USA", "TX", "2015-04-01", "1990") +
                               person("pit01", "Pete", "Pitcher", "Japan", "", "2029-04-01", "2005") +
                               person("none01", "Nemo", "Nowhere", "Atlantis", "", "", "1900");
    std::string batting;
    // Sixteen seasons of 600 at-bats and 60 walks make 10560, well over the 5000 of the long
    // collection.
    for (int y = 1950; y <= 1965; ++y) batting += Batting("long01", y, 600, 170, 60);
    // 300 and 300 at-bats make 600, enough for the middle collection and far from the long one.
    batting += Batting("mid01", 1899, 300, 80) + Batting("mid01", 1900, 300, 90);
    batting += Batting("short01", 1960, 2, 1);
    // The 2023 row makes him active, so he gets no slice in spite of 900 at-bats.
    batting += Batting("act01", 2022, 500, 130) + Batting("act01", 2023, 400, 100);
    batting += Batting("none01", 1925, 100, 25);
    test::WriteTextFile(lahman / "People.csv", Header(24) + people);
    test::WriteTextFile(lahman / "Batting.csv", Header(22) + batting);
    // 600 outs are exactly the middle limit, while 30 games stay below its 50, so he gets in by
    // his outs alone.
    test::WriteTextFile(lahman / "Pitching.csv",
                        Header(30) + Line(30, {{1, "pit01"}, {2, "2030"}, {5, "AL"}, {8, "30"}, {9, "30"}, {13, "600"},
                                               {14, "180"}, {15, "70"}, {17, "50"}, {18, "150"}}));
    // The fielding row says only OF for these 140 games; the appearances row below is what tells
    // the three outfield positions apart.
    test::WriteTextFile(lahman / "Fielding.csv",
                        Header(18) + Line(18, {{1, "long01"}, {2, "1955"}, {4, "TM1"}, {5, "NL"}, {6, "OF"}, {7, "140"},
                                               {10, "300"}, {11, "10"}}));
    // Columns 15 to 17 split the outfield into left, centre and right: 0, 140 and 0 put every game
    // in centre.
    test::WriteTextFile(lahman / "Appearances.csv",
                        Header(21) + Line(21, {{1, "1955"}, {2, "TM1"}, {4, "long01"}, {15, "0"}, {16, "140"}, {17, "0"}}));
    // The one catalog record shares name, hands and a season with the first person but has another
    // team, NYA instead of TM1, so a test can see that the catalog's team was taken.
    PlayerRecord catalog;
    catalog.FirstName = "Larry";
    catalog.LastName = "Long";
    catalog.Bats = 'R';
    catalog.Throws = 'R';
    catalog.StatYear = 1955;
    catalog.OriginalTeam = "NYA";
    WriteWholeFile(root / kCatalogFolder / kCatalogFile, EncodePlayerRecord(catalog));
  }

  bool Build(CareerSliceRun& run, std::string* problem) { return BuildCareerSlices(p, folders, nullptr, run, problem); }
};

TEST(CareerSliceRun, CollectionMembershipByThresholdDebutAndCountry) {
  EXPECT_EQ(DebutSuffix(1899), "-Debut-Pre-1900");
  EXPECT_EQ(DebutSuffix(1900), "-Debut-1900s");
  EXPECT_EQ(DebutSuffix(2029), "-Debut-2020s");
  // Decades have collections from the 1900s to the 2020s. A year beyond them, or no year at all,
  // goes the same way as one before 1900.
  EXPECT_EQ(DebutSuffix(2030), "-Debut-Pre-1900");
  EXPECT_EQ(DebutSuffix(0), "-Debut-Pre-1900");
  EXPECT_EQ(LahmanDateYear("2004-04-06"), 2004);
  EXPECT_EQ(LahmanDateYear("4/6/2004"), 2004);
  EXPECT_EQ(CountrySuffix("D.R."), "-Dominican Republic");
  EXPECT_EQ(CountrySuffix("CAN"), "-Canada");
  EXPECT_EQ(CountrySuffix("P.R."), "-Puerto Rico");
  EXPECT_EQ(CountrySuffix("United Kingdom"), "-United Kingdom");
  // A country without a collection gives an empty suffix, meaning the player joins no country
  // collection.
  EXPECT_EQ(CountrySuffix("Australia"), "");
  // The suffix becomes part of a folder name, so text that merely ends in a known country must
  // give nothing.
  EXPECT_EQ(CountrySuffix("../USA"), "");
  // Any one of the three totals is enough and each limit counts as reached: 5000 is long, 4999 is
  // not. The second case is one short of all three long limits and still only middle, so totals
  // are not added together. A long career is also a middle one.
  struct Case {
    long long abbb, outs, gp;
    bool inLong, inMiddle;
  } cases[] = {{5000, 0, 0, true, true},  {4999, 5999, 499, false, true}, {0, 6000, 0, true, true},
               {0, 0, 500, true, true},   {500, 0, 0, false, true},       {499, 599, 49, false, false},
               {0, 600, 0, false, true},  {0, 0, 50, false, true}};
  for (const Case& k : cases) {
    CareerSeasons c;
    // The collections named after PA go by at-bats plus walks.
    c.careerAtBatsWalks = k.abbb;
    c.careerOuts = k.outs;
    c.careerGamesPitched = k.gp;
    EXPECT_EQ(InLongCareers(c), k.inLong) << k.abbb << " " << k.outs << " " << k.gp;
    EXPECT_EQ(InMiddleCareers(c), k.inMiddle) << k.abbb << " " << k.outs << " " << k.gp;
  }
}

TEST(CareerSliceRun, EachSliceLandsInTheCollectionsItsCareerAndPeopleRowCallFor) {
  RunFixture f;
  // What an earlier run left: a second record file longer than its player file.
  WriteWholeFile(f.Collection("-Master") / "ZTPlayer2", Bytes(7 * kPlayerExtraRecordLength, 1));
  // Both messages are scripted before the run: the question, answered Yes, and the closing totals.
  f.t.prompts().ExpectMessage("Create Career Slices?", PromptAnswer::Yes);
  // Four of the six people get a slice; the one with 2 at-bats is too short and the one who played
  // in 2023 is active.
  f.t.prompts().ExpectMessage("All Players: 4  Pitchers: 1");
  RunCareerSlices(f.p);
  // front() is evaluated only when the check fails, because the message after an EXPECT is built
  // on failure alone; on an empty list it would be undefined.
  EXPECT_TRUE(f.t.prompts().Failures().empty()) << f.t.prompts().Failures().front();

  // The order is that of the people table, and every other collection keeps it.
  EXPECT_EQ(NamesIn(f.Collection("-Master")), (std::vector<std::string>{"Long", "Middle", "Pitcher", "Nowhere"}));
  EXPECT_EQ(NamesIn(f.Collection("-5000PA-2000IP-500GP")), (std::vector<std::string>{"Long"}));
  // The long career stands here again, while 100 at-bats keep the last man out.
  EXPECT_EQ(NamesIn(f.Collection("-500PA-200IP-50GP")), (std::vector<std::string>{"Long", "Middle", "Pitcher"}));
  EXPECT_EQ(NamesIn(f.Collection("-Debut-1950s")), (std::vector<std::string>{"Long"}));
  // He is here because an empty debut date counts as year 0.
  EXPECT_EQ(NamesIn(f.Collection("-Debut-Pre-1900")), (std::vector<std::string>{"Middle", "Nowhere"}));
  EXPECT_EQ(NamesIn(f.Collection("-Debut-2020s")), (std::vector<std::string>{"Pitcher"}));
  // The short career began in 1960 but was left out of the run, so the decade stays empty.
  EXPECT_TRUE(NamesIn(f.Collection("-Debut-1960s")).empty());
  // Three people were born in the USA, but the short and the active one have no slice.
  EXPECT_EQ(NamesIn(f.Collection("-USA")), (std::vector<std::string>{"Long"}));
  EXPECT_EQ(NamesIn(f.Collection("-Dominican Republic")), (std::vector<std::string>{"Middle"}));
  EXPECT_EQ(NamesIn(f.Collection("-Japan")), (std::vector<std::string>{"Pitcher"}));
  // Numbered in each collection on its own, the second record beside each player.
  for (const char* suffix : {"-Master", "-500PA-200IP-50GP", "-Debut-Pre-1900", "-USA"}) {
    const fs::path folder = f.Collection(suffix);
    const std::vector<PlayerRecord> players = ReadPlayers(folder / "ZTPlayer");
    // One second record for each player. In the master collection this also shows that the seven
    // records left there before were replaced, not just overwritten at the front.
    EXPECT_EQ(fs::file_size(folder / "ZTPlayer2"), players.size() * kPlayerExtraRecordLength) << suffix;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // The same player can have another number in each collection, so a number means something
      // only together with its folder.
      EXPECT_EQ(players[i].PlayerRecordNumber, static_cast<int>(i + 1)) << suffix;
      EXPECT_EQ(players[i].PlayerTeamNumber, 99);
      EXPECT_EQ(players[i].LayoutMarker, 251);
    }
  }
  const std::vector<PlayerRecord> usa = ReadPlayers(f.Collection("-USA") / "ZTPlayer");
  const Bytes extras = ReadWholeFile(f.Collection("-USA") / "ZTPlayer2");
  EXPECT_EQ(DecodePlayerExtraRecord(Bytes(extras.begin(), extras.begin() + kPlayerExtraRecordLength)).BirthState, "NY");
  // His outfield games came from the appearances: all in centre field, with a range.
  const FieldingLine& centre = usa[0].FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 8))];
  // Position 8 is centre field. The range array counts from zero, so its index 7 belongs to the
  // same position.
  EXPECT_GT(centre.GamesAtPosition, 0);
  EXPECT_GT(usa[0].FieldingRange[7], 0);
  // The team comes from the catalog record; the tables would have given TM1.
  EXPECT_EQ(Trim(usa[0].OriginalTeam), "NYA");
  // The season chosen must be one he played; which of the sixteen it is stays open here.
  EXPECT_GE(usa[0].StatYear, 1950);
  EXPECT_LE(usa[0].StatYear, 1965);

  // A second run gives the same files.
  std::map<std::string, Bytes> first;
  for (const std::string& suffix : CareerSliceSuffixes())
    for (const char* file : {"ZTPlayer", "ZTPlayer2"}) first[suffix + file] = ReadWholeFile(f.Collection(suffix) / file);
  // This run goes through the builder itself, so its counters can be read: 4 slices, 1 active and
  // 1 too short account for all six people.
  CareerSliceRun run;
  std::string problem;
  ASSERT_TRUE(f.Build(run, &problem)) << problem;
  EXPECT_EQ(run.all, 4);
  EXPECT_EQ(run.active, 1);
  EXPECT_EQ(run.tooShort, 1);
  for (const std::string& suffix : CareerSliceSuffixes())
    for (const char* file : {"ZTPlayer", "ZTPlayer2"})
      EXPECT_EQ(first[suffix + file], ReadWholeFile(f.Collection(suffix) / file)) << suffix << file;
}

TEST(CareerSliceRun, ANoOrAFailureLeavesTheOldCollections) {
  RunFixture f;
  // A default record serves as the old content; it differs from anything the run would write, so a
  // changed file shows at once.
  const Bytes old = EncodePlayerRecord(PlayerRecord{});
  WriteWholeFile(f.Collection("-Master") / "ZTPlayer", old);
  f.t.prompts().ExpectMessage("Create Career Slices?", PromptAnswer::No);
  RunCareerSlices(f.p);
  // Answering No must leave the file as it was, byte for byte.
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), old);
  // Without the catalog the run stops before it writes anything, and says so.
  fs::remove(f.root / kCatalogFolder / kCatalogFile);
  f.t.prompts().ExpectMessage("Create Career Slices?", PromptAnswer::Yes);
  f.t.prompts().ExpectMessage("collections are as they were");
  RunCareerSlices(f.p);
  EXPECT_TRUE(f.t.prompts().Failures().empty()) << f.t.prompts().Failures().front();
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), old);
  // A refused run must not leave half-made files under the staged suffix either.
  for (const auto& e : fs::directory_iterator(f.Collection("-Master")))
    EXPECT_EQ(e.path().filename().string().find(kStagedSuffix), std::string::npos) << e.path();
  // A missing decade folder is refused before anything is written.
  CareerSliceRun run;
  std::string problem;
  // Brings back the catalog removed above, so the missing folder is the only reason left to
  // refuse.
  f.WriteTables();
  fs::remove_all(f.Collection("-Debut-1970s"));
  EXPECT_FALSE(f.Build(run, &problem));
  // The message has to name the folder, so the user knows which one to make again.
  EXPECT_NE(problem.find("Debut-1970s"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), old);
}

TEST(CareerSliceRun, ARunKilledAtAnyStepLeavesTheOldCollectionsOrTheNew) {
  RunFixture f;
  std::vector<fs::path> folders;
  for (const std::string& suffix : CareerSliceSuffixes()) folders.push_back(f.Collection(suffix));
  // An earlier set of collections, one record each.
  for (const fs::path& folder : folders) {
    // The old files are valid but unlike those the build writes. If both were the same, old and
    // new could not be told apart and the check would prove nothing.
    WriteWholeFile(folder / "ZTPlayer", EncodePlayerRecord(PlayerRecord{}));
    WriteWholeFile(folder / "ZTPlayer2", Bytes(kPlayerExtraRecordLength, 0));
  }
  // With stride 2 the save is stopped at steps 1, 3, 5 and so on, each time from the old
  // collections.
  const int steps = CheckEveryRunStop(
      folders,
      [&] {
        CareerSliceRun run;
        std::string problem;
        // _exit ends the process on the spot without running destructors, so a build that refuses
        // does not return as if it had finished.
        if (!f.Build(run, &problem)) _exit(4);
      },
      [&] { ReplayStagedCollections(f.root); }, 2);
  // A commit of the list, one of each collection, and the list's removal.
  EXPECT_GT(steps, 31 * 2);
  // The commit list must be gone after a completed save; a list still there would give a later
  // replay something to carry out.
  EXPECT_FALSE(fs::exists(f.root / kCollectionCommitFile));
}

// A collection of players of the given years, each second record naming its player.
void WriteCollection(const fs::path& folder, const std::vector<int>& years) {
  // Record i gets the surname Pi and the nickname Xi, in two files with the same number of
  // records. After any reordering the numbers must still agree, which shows that a player kept his
  // own second record.
  Bytes players, extras;
  for (std::size_t i = 0; i < years.size(); ++i) {
    PlayerRecord r;
    r.LastName = "P" + std::to_string(i + 1);
    r.StatYear = static_cast<std::int16_t>(years[i]);
    r.PlayerRecordNumber = static_cast<std::int16_t>(i + 1);
    const Bytes b = EncodePlayerRecord(r);
    players.insert(players.end(), b.begin(), b.end());
    PlayerExtraRecord x;
    x.Nickname = "X" + std::to_string(i + 1);
    const Bytes e = EncodePlayerExtraRecord(x);
    extras.insert(extras.end(), e.begin(), e.end());
  }
  WriteWholeFile(folder / "ZTPlayer", players);
  WriteWholeFile(folder / "ZTPlayer2", extras);
}

// Reads whole records only; a shorter piece at the end of the file is not decoded.
std::vector<std::string> Nicknames(const fs::path& folder) {
  const Bytes bytes = ReadWholeFile(folder / "ZTPlayer2");
  std::vector<std::string> out;
  for (std::size_t at = 0; at + kPlayerExtraRecordLength <= bytes.size(); at += kPlayerExtraRecordLength)
    out.push_back(Trim(DecodePlayerExtraRecord(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                     bytes.begin() + static_cast<std::ptrdiff_t>(at + kPlayerExtraRecordLength)))
                           .Nickname));
  return out;
}

TEST(HistoryResort, PlayersStandByYearWithTheirSecondRecords) {
  // The result lists old record numbers, counted from 1, in their new order. 1920 is record 2 and
  // 1930 is record 4; the two of 1950 keep their old order, 1 before 3.
  EXPECT_EQ(ResortOrder({1950, 1920, 1950, 1930}), (std::vector<long long>{2, 4, 1, 3}));
  // Years outside the accepted range are dropped, not moved to an end: 1860 and 2051 vanish, while
  // 1870 and 2050 stay.
  EXPECT_EQ(ResortOrder({1860, 2051, 1870, 2050}), (std::vector<long long>{3, 4}));
  EXPECT_TRUE(ResortOrder({}).empty());
  EXPECT_EQ(ResortedSuffixes().size(), 15u);

  RunFixture f(false);
  WriteCollection(f.Collection("-Master"), {1950, 1920, 1950, 1930});
  WriteCollection(f.Collection("-USA"), {1990, 1880});
  WriteCollection(f.Collection("-Debut-1950s"), {1950, 1920});
  f.t.prompts().ExpectMessage("Resort?", PromptAnswer::Yes);
  f.t.prompts().ExpectMessage("DONE!");
  RunHistoryResort(f.p);
  EXPECT_TRUE(f.t.prompts().Failures().empty()) << f.t.prompts().Failures().front();
  EXPECT_EQ(NamesIn(f.Collection("-Master")), (std::vector<std::string>{"P2", "P4", "P1", "P3"}));
  // The second records have to move in the same order as the players, or each nickname would
  // belong to someone else.
  EXPECT_EQ(Nicknames(f.Collection("-Master")), (std::vector<std::string>{"X2", "X4", "X1", "X3"}));
  const std::vector<PlayerRecord> master = ReadPlayers(f.Collection("-Master") / "ZTPlayer");
  // Record numbers are given anew after the move, so they agree with the place in the file again.
  for (std::size_t i = 0; i < master.size(); ++i) EXPECT_EQ(master[i].PlayerRecordNumber, static_cast<int>(i + 1));
  EXPECT_EQ(Nicknames(f.Collection("-USA")), (std::vector<std::string>{"X2", "X1"}));
  // The debut collections keep the builder's order; a collection without players
  // stays empty, its files made.
  EXPECT_EQ(NamesIn(f.Collection("-Debut-1950s")), (std::vector<std::string>{"P1", "P2"}));
  // file_size throws when the file does not exist, so this line also shows that the file was made.
  EXPECT_EQ(fs::file_size(f.Collection("-Japan") / "ZTPlayer"), 0u);
  EXPECT_EQ(fs::file_size(f.Collection("-Japan") / "ZTPlayer2"), 0u);
  // Twice is once.
  const Bytes once = ReadWholeFile(f.Collection("-Master") / "ZTPlayer");
  const Bytes onceExtras = ReadWholeFile(f.Collection("-Master") / "ZTPlayer2");
  std::string problem;
  // Players of one year keep their order, so sorting a sorted collection changes nothing, neither
  // the records nor their numbers.
  ASSERT_TRUE(ResortHistoryCollections(f.folders, &problem)) << problem;
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), once);
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer2"), onceExtras);
  // No: nothing changes.
  WriteCollection(f.Collection("-Master"), {1950, 1920});
  // These two years are out of order, so a resort that ran in spite of the No would show.
  const Bytes before = ReadWholeFile(f.Collection("-Master") / "ZTPlayer");
  f.t.prompts().ExpectMessage("Resort?", PromptAnswer::No);
  RunHistoryResort(f.p);
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), before);
  // A missing folder is refused with every collection as it was.
  fs::remove_all(f.Collection("-Cuba"));
  // The folders must be checked before the first write; otherwise the master collection could
  // already be sorted when the missing one is found.
  EXPECT_FALSE(ResortHistoryCollections(f.folders, &problem));
  EXPECT_NE(problem.find("Cuba"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(f.Collection("-Master") / "ZTPlayer"), before);
}

TEST(HistoryResort, AResortKilledAtAnyStepLeavesTheOldCollectionsOrTheNew) {
  RunFixture f(false);
  std::vector<fs::path> folders;
  for (const std::string& suffix : ResortedSuffixes()) {
    folders.push_back(f.Collection(suffix));
    // The years are out of order in every collection, so the resort changes each of them and a mix
    // of old and new can be seen.
    WriteCollection(folders.back(), {1960, 1910, 1930});
  }
  // Stride 1 stops at each step in turn.
  const int steps = CheckEveryRunStop(
      folders,
      [&] {
        std::string problem;
        if (!ResortHistoryCollections(f.folders, &problem)) _exit(4);
      },
      [&] { ReplayStagedCollections(f.root); }, 1);
  // Seventeen is the 15 resorted collections plus the writing of the commit list and its removal,
  // with more than two steps expected for each.
  EXPECT_GT(steps, 17 * 2);
}

// ---- The whole public database.

std::vector<std::vector<std::string>> CsvRows(const fs::path& file, std::size_t items) {
  std::vector<std::vector<std::string>> rows;
  std::string problem;
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. On a
  // failed read the rows gathered so far are returned.
  EXPECT_TRUE(ReadLahmanRows(file, items, &problem, [&](std::vector<std::string>& r) { rows.push_back(r); })) << problem;
  return rows;
}

TEST(CareerSliceRun, TheWholePublicDatabase) {
  const fs::path lahman = test::SharedData() / "lahman";
  if (!fs::exists(lahman / "People.csv")) GTEST_SKIP() << "no public tables at " << lahman;
  RunFixture f(false);
  f.folders[ToolFolder::Lahman] = lahman;
  // The build is handed the folders directly, but the state teams at the end are given only the
  // program, so the folders are saved too.
  ASSERT_TRUE(SaveToolFolders(f.p, f.folders));
  // A catalog of one made-up newest-season player, whom the run adds to the people.
  PlayerRecord newcomer;
  // With a 2023 season he counts as active, so he is added to the people without appearing among
  // the slices.
  newcomer.FirstName = "Zed";
  newcomer.LastName = "Newcomer";
  newcomer.Bats = 'L';
  newcomer.Throws = 'L';
  newcomer.Age = 24;
  newcomer.StatYear = 2023;
  newcomer.CombinedBattingLine.AtBats = 50;
  WriteWholeFile(f.root / kCatalogFolder / kCatalogFile, EncodePlayerRecord(newcomer));

  CareerSliceRun run;
  std::string problem;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(f.Build(run, &problem)) << problem;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("whole run: %lld people, %lld slices (%lld pitchers), %lld long, %lld middle, %lld active, %lld short, "
              "%zu at a limit, %.1f s\n",
              run.people, run.all, run.pitchers, run.longCareers, run.middle, run.active, run.tooShort,
              run.limited.size(), seconds);

  // Career totals and membership recomputed from the tables themselves.
  struct Career {
    // Totals of one career: at-bats plus walks, outs, games pitched, and whether the newest season
    // was played.
    long long abbb = 0, outs = 0, gp = 0;
    bool newest = false;
  };
  std::map<std::string, Career> careers;
  std::set<std::string> newestBatting;
  for (const auto& r : CsvRows(lahman / "Batting.csv", 22)) {
    const int year = std::atoi(r[1].c_str());
    // Seasons before 1880 do not count towards a career.
    if (year < 1880) continue;
    Career& c = careers[r[0]];
    if (year == 2023) {
      // The newest season's later rows are passed over, and any at-bat makes him active.
      if (!newestBatting.insert(r[0]).second) continue;
      // This comes before the totals but does not skip them; an active player is left out later,
      // when the master records are matched.
      if (std::atoi(r[6].c_str()) > 0) c.newest = true;
    }
    // Fields count from zero here: 6 is at-bats and 15 is walks, columns 7 and 16 of the table.
    c.abbb += std::atoll(r[6].c_str()) + std::atoll(r[15].c_str());
  }
  // Unlike the batting rows, repeated rows of the newest season are added up here. A single out
  // recorded in 2023 makes a player active.
  for (const auto& r : CsvRows(lahman / "Pitching.csv", 30)) {
    if (std::atoi(r[1].c_str()) < 1880) continue;
    Career& c = careers[r[0]];
    if (std::atoi(r[1].c_str()) == 2023 && std::atoll(r[12].c_str()) > 0) c.newest = true;
    c.outs += std::atoll(r[12].c_str());
    c.gp += std::atoll(r[7].c_str());
  }
  const auto people = CsvRows(lahman / "People.csv", 24);
  const std::vector<PlayerRecord> master = ReadPlayers(f.Collection("-Master") / "ZTPlayer");
  ASSERT_EQ(static_cast<long long>(master.size()), run.all);
  ASSERT_GT(run.all, 15000);
  const Bytes masterExtras = ReadWholeFile(f.Collection("-Master") / "ZTPlayer2");
  ASSERT_EQ(masterExtras.size(), master.size() * kPlayerExtraRecordLength);
  // Master records follow the people table: each is the next person of its name,
  // build, birth year and birth state.
  std::map<std::string, std::vector<std::string>> expected;  // suffix -> last names in order
  // Index of the master record still looking for its person. It moves on only at a match, so
  // people without a slice are passed over and the order of both lists has to agree.
  std::size_t next = 0;
  long long outfielders = 0;
  for (const auto& row : people) {
    if (next >= master.size()) break;
    const PlayerRecord& r = master[next];
    // A player of the newest season has no slice.
    if (careers[row[0]].newest) continue;
    // Names compared without their blanks and points (the run joins initials).
    auto bare = [](const std::string& s) {
      // Strips blanks and points, so "J. D." and "J.D." both become "JD".
      std::string out;
      for (char ch : s)
        if (ch != ' ' && ch != '.') out += ch;
      return out;
    };
    // The table's name is converted to Windows-1252 first, so that cutting to 15 counts letters
    // and not UTF-8 bytes. First names need to agree only over the length the record has, at most
    // ten: a record with "Al" also fits "Albert", which is why build, birth year and state are
    // compared next.
    if (bare(r.LastName) != bare(Utf8ToCp1252(row[14]).substr(0, 15)) ||
        bare(r.FirstName).substr(0, 10) != bare(Utf8ToCp1252(row[13])).substr(0, std::min<std::size_t>(10, bare(r.FirstName).size())))
      continue;
    const auto at = static_cast<std::ptrdiff_t>(next * kPlayerExtraRecordLength);
    const PlayerExtraRecord x = DecodePlayerExtraRecord(
        Bytes(masterExtras.begin() + at, masterExtras.begin() + at + static_cast<std::ptrdiff_t>(kPlayerExtraRecordLength)));
    const int born = std::atoi(row[1].c_str());
    // Height is stored as feet and inches: 6 and 0 give 72. The birth year follows from season
    // minus age, and is compared only when an age is known and the season is 1881 or later. Anyone
    // born outside the USA has the state XX.
    if (x.Weight != std::atoi(row[16].c_str()) || x.HeightFeet * 12 + x.HeightInches != std::atoi(row[17].c_str()) ||
        (r.Age != 0 && r.StatYear - r.Age != born && r.StatYear >= 1880 + 1) ||
        Trim(x.BirthState) != (row[4] == "USA" ? Trim(row[5]) : "XX"))
      continue;
    ++next;
    const Career& c = careers[row[0]];
    EXPECT_FALSE(c.newest) << row[0] << " played in the newest season";
    const std::string last = Trim(r.LastName);
    // The limits are written out as numbers instead of calling the membership functions, so a
    // change in those would show as a difference.
    if (c.abbb >= 5000 || c.outs >= 6000 || c.gp >= 500) expected["-5000PA-2000IP-500GP"].push_back(last);
    if (c.abbb >= 500 || c.outs >= 600 || c.gp >= 50) expected["-500PA-200IP-50GP"].push_back(last);
    expected[DebutSuffix(LahmanDateYear(row[20]))].push_back(last);
    if (const std::string country = CountrySuffix(row[4]); !country.empty()) expected[country].push_back(last);
    // A player counts once, at the first outfield position with both games and a range. Positions
    // count from 1 and the range array from 0, hence the minus one.
    for (int pos = 7; pos <= 9; ++pos)
      if (r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition > 0 &&
          r.FieldingRange[static_cast<std::size_t>(pos - 1)] > 0) {
        ++outfielders;
        break;
      }
  }
  // A record that fits nobody stops next where it is, so the final value names the first one that
  // did not match.
  EXPECT_EQ(next, master.size()) << "master record " << next << " matches no person in order";
  for (const std::string& suffix : CareerSliceSuffixes()) {
    // The expected lists were drawn from the master records themselves, so comparing them with the
    // master collection would prove nothing.
    if (suffix == "-Master") continue;
    const std::vector<std::string> names = NamesIn(f.Collection(suffix));
    const std::vector<std::string>& want = expected[suffix];
    // Counts equal names from the start. The lists agree only when it reaches the end of both;
    // otherwise it is the place of the first difference, shown in the message.
    std::size_t same = 0;
    while (same < names.size() && same < want.size() && names[same] == want[same]) ++same;
    EXPECT_TRUE(same == names.size() && same == want.size())
        << suffix << ": " << names.size() << " written, " << want.size() << " expected, first difference at " << same
        << " (" << (same < names.size() ? names[same] : "-") << " / " << (same < want.size() ? want[same] : "-") << ")";
  }
  // Guards against empty lists that agree with each other: each decade from the 1900s to the 2010s
  // must have over a hundred players.
  for (int decade = 1900; decade <= 2010; decade += 10)
    EXPECT_GT(expected["-Debut-" + std::to_string(decade) + "s"].size(), 100u) << decade;
  EXPECT_GT(outfielders, 2000);

  // The state teams are filled from this run's USA collection.
  test::WriteFixtureLeague(f.p, 4);
  // The abbreviations are state codes, with which each of the four teams asks for players born in
  // its state.
  const char* codes[] = {"NY", "CA", "TX", "OH"};
  for (int team = 1; team <= 4; ++team) {
    TeamRecord t = ReadTeamRecord(f.p, team);
    t.TeamAbbreviation = codes[team - 1];
    // The record is changed in the file and in the directory's table in memory, so both give the
    // same abbreviation whichever is read.
    WriteTeamRecord(f.p, team, t);
    f.p.directory->TeamTable[static_cast<std::size_t>(team)] = t;
  }
  StateTeamRun teams;
  ASSERT_TRUE(CreateStateTeams(f.p, teams, &problem)) << problem;
  ASSERT_EQ(teams.teams.size(), 4u);
  // Each team must get its full 33 players; a smaller number would mean the USA collection did not
  // supply enough.
  for (const auto& picked : teams.picked) EXPECT_EQ(picked.size(), 33u);
}

}  // namespace
}  // namespace bb
