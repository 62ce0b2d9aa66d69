// Season installation: the folder name a package gives, the package list, and
// installs from packages made with libzip into a temporary data root: good ones (in
// folders, behind a program, over a league), refused ones (unsafe entries, an entry
// too large, a damaged archive, no league inside), and installs stopped dead at every
// step of their commits.
#include "league/setup/season_install.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/files/zip_archive.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"
#include "league/setup/stop_from_here.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

TEST(SeasonInstallNames, TheLeadingCharactersAndTheSuffixesAreCut) {
  struct Case {
    const char* text;
    bool removeDate;
    const char* settled;
  } cases[] = {
      {"ZT2023", true, "ZT2023"},
      {"zt2023 (1)", true, "zt2023"},
      {"ZT2023 12-01-2023", true, "ZT2023"},
      {"ZT2023 12-01-2023", false, "ZT2023 12-01-2023"},
      {"ZT2024-Opening-Day-03-28-2024", true, "ZT2024-Opening-Day-"},
      {"ZT2024 03-28-2024 (2)", true, "ZT2024"},
      {"ZT2024 03-28-2024 (2)", false, "ZT2024 03-28-2024 (2)"},
      {"ZT (1)", true, "ZT (1)"},                  // six characters: never shortened
      {"A 12-01-2023", true, "A"},                 // twelve: the date goes
      {"A12-01-2023", true, "A12-01-2023"},        // eleven: too short for a date
      {"ZT2023 (0)", true, "ZT2023 (0)"},          // no copy number 0
      {"ZT2023 (10)", true, "ZT2023 (10)"},
      {"--ZT2023", true, "ZT2023"},
      {"/\\*- =%#ZT2023", false, "ZT2023"},      // every leading character, with or without the cut
      {"  ZT2023  ", false, "ZT2023  "},           // only the cut trims the end
      {"  ZT2023  ", true, "ZT2023"},
      {"ZT2023-", true, "ZT2023-"},
      {"", true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SettleFolderName(c.text, c.removeDate), c.settled) << c.text << " / " << c.removeDate;

  // One pass of the cut alone, and the names the packages give.
  EXPECT_EQ(RemoveDate("ZT2024 03-28-2024 (2)"), "ZT2024 03-28-2024 ");
  EXPECT_EQ(RemoveDate(" ZT1 "), "ZT1");
  EXPECT_EQ(FolderNameOfPackage("ZT2023.zip", true), "ZT2023");
  EXPECT_EQ(FolderNameOfPackage("zt2023 (1).zip", true), "zt2023");
  EXPECT_EQ(FolderNameOfPackage("ZT2023 12-01-2023.zip", false), "ZT2023 12-01-2023");
  EXPECT_EQ(FolderNameOfPackage("ZT2024.exe", true), "ZT2024");
  EXPECT_EQ(FolderNameOfPackage(".zip", true), "");
  // The folder the install makes: trimmed and one closing hyphen dropped.
  EXPECT_EQ(InstallFolderName(" ZT2024-Opening-Day- "), "ZT2024-Opening-Day");
  EXPECT_EQ(InstallFolderName("ZT2023"), "ZT2023");
  EXPECT_EQ(InstallFolderName("  "), "");
}

TEST(SeasonInstallNames, ThePackageListShowsTheSeasonPackagesUnlessAllAreAsked) {
  struct Case {
    const char* name;
    bool listed;     // among the season packages
    bool listedAll;  // with "Display All Zip Files"
  } cases[] = {
      {"ZT1884UnionAssociation.zip", true, true}, {"zt2023 (1).ZIP", true, true}, {"ZT2024.exe", true, true},
      {"Season.zip", false, true},                {"ZTnotes.txt", false, false},  {"ZT2023.zip.part", true, true},
      {"Zebra.zip", false, true},                 {"readme", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSeasonPackageName(c.name, false), c.listed) << c.name;
    EXPECT_EQ(IsSeasonPackageName(c.name, true), c.listedAll) << c.name;
  }
  test::TempDir dir;
  for (const auto& c : cases) WriteWholeFile(dir.path() / c.name, Bytes{'x'});
  fs::create_directory(dir.path() / "ZTfolder.zip");  // a folder is no package
  EXPECT_EQ(SeasonPackageList(dir.path(), false),
            (std::vector<std::string>{"ZT1884UnionAssociation.zip", "zt2023 (1).ZIP", "ZT2023.zip.part", "ZT2024.exe"}));
  EXPECT_EQ(SeasonPackageList(dir.path(), true).size(), 6u);
  EXPECT_TRUE(SeasonPackageList(dir.path() / "missing", true).empty());
}

// The folders the install window and the exchange windows look in: with no drive
// chosen the game folder is the program folder and the Seasons folder the data root's
// on the current drive; another drive's game folder is that drive's root; the
// downloads folder is the one the application named, or the program folder headless.
TEST(SeasonInstallFolders, TheFoldersLookedInFollowTheDriveAndTheDownloadsFolder) {
  test::TestProgram t;
  Program& p = t.p();
  const fs::path d = t.root() / "d-drive";
  fs::create_directories(d);
  p.paths.MapDrive("D:", d);
  const fs::path drive = t.root() / "drive";
  auto same = [](const fs::path& a, const fs::path& b) {
    return NormaliseFolderText(a.string()) == NormaliseFolderText(b.string());
  };
  const fs::path program = p.folders.ProgramFolder;
  struct Case {
    PackageFolder which;
    const char* installFrom;
    fs::path expected;
  } cases[] = {
      {PackageFolder::Game, "", program},
      {PackageFolder::Game, "C:", program},
      {PackageFolder::Game, "D:", d},
      {PackageFolder::Seasons, "", drive / "quorvant-data" / "baseball" / "Seasons"},
      {PackageFolder::Seasons, "D:", d / "quorvant-data" / "baseball" / "Seasons"},
      {PackageFolder::Downloads, "", program},
      {PackageFolder::Downloads, "D:", program},
  };
  for (const auto& c : cases)
    EXPECT_PRED2(same, PackageFolderPath(p, c.which, c.installFrom), c.expected)
        << static_cast<int>(c.which) << " " << c.installFrom;

  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::DataRoot), drive / "quorvant-data" / "baseball");
  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::League), p.folders.ActiveLeagueFolder);
  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::Program), program);
  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::Downloads), program);
  // Once the application names the person's downloads folder, both offer it.
  p.folders.DownloadsFolder = t.root() / "Downloads";
  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::Downloads), t.root() / "Downloads");
  EXPECT_PRED2(same, PackageFolderPath(p, PackageFolder::Downloads, "D:"), t.root() / "Downloads");
  // The data root follows the data drive.
  p.folders.DataDrive = "D:";
  EXPECT_PRED2(same, ExchangeFolderPath(p, ExchangeFolder::DataRoot), d / "quorvant-data" / "baseball");
}

// A small league of three teams (1, 2 and 201) made into packages.
class SeasonInstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 201});
    // A first name with blanks in front, which the install trims.
    PlayerRecord first = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1);
    first.FirstName = "  Al";
    WritePlayerRecordTo(p.LeagueFile(kPlayerFileName), first);
    t.SaveSettingsForThisLeague();
    source = p.folders.ActiveLeagueFolder;
    packages = t.root() / "packages";
    fs::create_directories(packages);
    seasons = SeasonsFolder(p);
  }

  // The league's files packed under `folder` in the archive.
  fs::path Pack(const std::string& name, const std::string& folder = "") {
    std::vector<ZipSource> files;
    for (const auto& e : fs::directory_iterator(source)) {
      const std::string file = e.path().filename().string();
      if (e.is_regular_file() && FoldCase(file) != FoldCase(kScoresFileName)) files.push_back({e.path(), folder + file});
    }
    const fs::path archive = packages / name;
    EXPECT_TRUE(CreateArchive(archive, files).ok);
    return archive;
  }

  SeasonInstallResult Install(const std::string& package, const std::string& folder,
                              const TeamRefreshWatch* watch = nullptr) {
    SeasonInstallRequest r{packages, package, folder, watch};
    return InstallSeason(p, r);
  }

  // Nothing was installed: no league folder of that name, nothing left of the work,
  // the league and the recent list as they were.
  void ExpectNothingInstalled(const std::string& folder, const std::string& why) {
    EXPECT_FALSE(fs::exists(seasons / folder)) << why;
    for (const auto& e : fs::directory_iterator(seasons))
      EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();
    EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(source.string()));
    EXPECT_EQ(NormaliseFolderText(p.settings->RecentLeagueFolders.front()), NormaliseFolderText(source.string()));
  }

  void ExpectRefused(const std::string& package, const std::string& folder, const std::string& why) {
    t.prompts().ExpectMessage("The season was not installed");
    SeasonInstallResult r = Install(package, folder);
    EXPECT_FALSE(r.installed) << why;
    EXPECT_FALSE(r.problem.empty()) << why;
    ExpectNothingInstalled(folder, why);
  }

  test::TestProgram t;
  Program& p = t.p();
  fs::path source, packages, seasons;
};

TEST_F(SeasonInstallTest, APackageBecomesTheActiveLeagueWithItsTeamsRefreshedAndPhotosNamed) {
  Pack("ZT1985 Test League 03-28-2024 (2).zip", "ZT1985/Data/");
  const std::string folder = FolderNameOfPackage("ZT1985 Test League 03-28-2024 (2).zip", true);
  ASSERT_EQ(folder, "ZT1985 Test League");
  std::vector<int> loaded, saved;
  TeamRefreshWatch watch{[&](int team) { loaded.push_back(team); }, [&](int team) { saved.push_back(team); }};
  t.prompts().ExpectMessage("Season Installed!\r\rZT1985 Test League");
  SeasonInstallResult r = Install("ZT1985 Test League 03-28-2024 (2).zip", folder, &watch);
  ASSERT_TRUE(r.installed) << r.problem;

  const fs::path league = seasons / folder;
  EXPECT_EQ(NormaliseFolderText(r.league.string()), NormaliseFolderText(league.string()));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(league.string()));
  // First in the recent list, in memory and on disk; the league before comes next.
  ASSERT_GE(p.settings->RecentLeagueFolders.size(), 2u);
  EXPECT_EQ(p.settings->RecentLeagueFolders[0], NormaliseFolderText(league.string()));
  auto lines = ReadLines(RecentLeaguesFilePath(p));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(UnquoteField(lines[0]), NormaliseFolderText(league.string()));
  EXPECT_EQ(UnquoteField(lines[1]), NormaliseFolderText(source.string()));
  // The package's folders are not made; its files lie in the league folder.
  EXPECT_TRUE(FileExists(league / kTeamFileName));
  EXPECT_FALSE(fs::exists(league / "ZT1985"));
  // Exactly the teams in use were loaded and saved.
  EXPECT_EQ(loaded, (std::vector<int>{1, 2, 201}));
  EXPECT_EQ(saved, loaded);
  // Each player's names trimmed and his photo named after them.
  PlayerRecord first = ReadPlayerRecordFrom(league / kPlayerFileName, 1);
  EXPECT_EQ(Trim(first.FirstName), "Al");
  EXPECT_EQ(first.FirstName.substr(0, 2), "Al");
  EXPECT_EQ(Trim(first.PhotoFile), "Al_" + Trim(first.LastName) + ".jpg");
  EXPECT_EQ(p.rules->LeagueRules.LeagueFileWarningStamp, 0);
  for (const auto& e : fs::directory_iterator(seasons))
    EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();
}

TEST_F(SeasonInstallTest, ASelfExtractingPackageInstallsAsAnArchiveDoes) {
  const Bytes archive = ReadWholeFile(Pack("plain.zip"));
  Bytes package(40000, 0x90);
  package.insert(package.end(), archive.begin(), archive.end());
  WriteWholeFile(packages / "ZT1985.exe", package);
  t.prompts().ExpectMessage("Season Installed!");
  ASSERT_TRUE(Install("ZT1985.exe", FolderNameOfPackage("ZT1985.exe", true)).installed);
  EXPECT_TRUE(FileExists(seasons / "ZT1985" / kPlayerFileName));
}

struct RawEntry {
  std::string name;
  std::string content;
  bool link = false;
};

// An archive written as given, past the checks of CreateArchive, as one from outside may be.
void WriteRawArchive(const fs::path& file, const std::vector<RawEntry>& entries) {
  int code = 0;
  zip_t* z = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& e : entries) {
    zip_source_t* s = zip_source_buffer(z, e.content.data(), e.content.size(), 0);
    zip_int64_t index = zip_file_add(z, e.name.c_str(), s, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << e.name;
    if (e.link)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::vector<RawEntry> LeagueEntries(const fs::path& folder) {
  std::vector<RawEntry> entries;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    Bytes b = ReadWholeFile(e.path());
    entries.push_back({e.path().filename().string(), std::string(b.begin(), b.end())});
  }
  return entries;
}

TEST_F(SeasonInstallTest, RefusedPackagesChangeNothingAndSayWhy) {
  const auto league = LeagueEntries(source);
  auto with = [&](std::vector<RawEntry> extra) {
    std::vector<RawEntry> all = league;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };
  WriteRawArchive(packages / "ZTdots.zip", with({{"../Escaped.txt", "x"}}));
  WriteRawArchive(packages / "ZTabsolute.zip", with({{"/tmp/Escaped.txt", "x"}}));
  WriteRawArchive(packages / "ZTdrive.zip", with({{"C:\\Escaped.txt", "x"}}));
  WriteRawArchive(packages / "ZTlink.zip", with({{"Photos", "/etc", true}}));
  WriteRawArchive(packages / "ZTtwice.zip", with({{"Old/" + std::string(kTeamFileName), "x"}}));
  WriteRawArchive(packages / "ZTnoplayers.zip", {{kTeamFileName, std::string(1000, ' ')}});
  const ZipLimits limits = SeasonPackageLimits();
  WriteRawArchive(packages / "ZTbig.zip", with({{"Big.dat", std::string(limits.entryBytes + 1, '\0')}}));
  // A damaged archive: a byte of the player file's packed data changed.
  const fs::path damaged = Pack("ZTdamaged.zip");
  {
    Bytes bytes = ReadWholeFile(damaged);
    // The middle of the archive lies in the packed data of its largest entry, the player file.
    bytes[bytes.size() / 2] ^= 0x5a;
    WriteWholeFile(damaged, bytes);
  }
  for (const char* package : {"ZTdots.zip", "ZTabsolute.zip", "ZTdrive.zip", "ZTlink.zip", "ZTtwice.zip",
                              "ZTnoplayers.zip", "ZTbig.zip", "ZTdamaged.zip", "ZTmissing.zip"}) {
    ExpectRefused(package, "ZTRefused", package);
  }
  EXPECT_FALSE(fs::exists(t.root() / "Escaped.txt"));
  EXPECT_FALSE(fs::exists("/tmp/Escaped.txt"));
}

TEST_F(SeasonInstallTest, WithoutAPackageOrAUsableNameNothingIsCreated) {
  Pack("ZT1985.zip");
  // No package chosen, with a name typed: said, and no folder made.
  t.prompts().ExpectMessage("You must select a season to install!");
  EXPECT_FALSE(Install("", "ZTTyped").installed);
  ExpectNothingInstalled("ZTTyped", "no package");
  // No name.
  t.prompts().ExpectMessage("You must select a season to install!");
  EXPECT_FALSE(Install("ZT1985.zip", " - ").installed);
  // A name that is not one folder.
  for (const char* name : {"a/b", "x\\y", "C:ZT1985", "ZT1985."}) ExpectRefused("ZT1985.zip", name, name);
  EXPECT_FALSE(fs::exists(seasons / "a"));
  t.prompts().ExpectMessage("The season was not installed");
  EXPECT_FALSE(Install("ZT1985.zip", "..").installed);
  ExpectNothingInstalled("ZTTyped", "..");
}

TEST_F(SeasonInstallTest, OverALeagueWithFilesTheAnswerDecides) {
  Pack("ZT1985.zip");
  const fs::path league = seasons / "ZT1985";
  fs::create_directories(league);
  WriteWholeFile(league / "ztplayer", Bytes(1200, 'o'));   // the package's file in another letter case
  WriteWholeFile(league / kScoresFileName, Bytes(500, 'g'));  // played games
  WriteWholeFile(league / "Notes.txt", Bytes{'n'});          // a file the package does not bring
  const test::Folder before = test::Snapshot(league);

  // The busy pointer is asked for only once the question is answered Yes, and given
  // back before the outcome is said: each change notes how many prompts were shown.
  std::vector<std::string> busy;
  auto request = [&](const TeamRefreshWatch* watch) {
    SeasonInstallRequest r{packages, "ZT1985.zip", "ZT1985", watch};
    r.busy = [&](bool on) {
      busy.push_back((on ? "busy after " : "done after ") + std::to_string(t.prompts().Shown().size()));
    };
    return r;
  };
  t.prompts().ExpectMessage("Directory already exists, overwrite?", PromptAnswer::No);
  SeasonInstallResult no = InstallSeason(p, request(nullptr));
  EXPECT_FALSE(no.installed);
  EXPECT_TRUE(no.problem.empty());
  EXPECT_EQ(test::Snapshot(league), before);
  EXPECT_TRUE(busy.empty());

  std::vector<int> saved;
  TeamRefreshWatch watch{nullptr, [&](int team) { saved.push_back(team); }};
  t.prompts().ExpectMessage("Directory already exists, overwrite?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Season Installed!");
  const std::size_t shownBefore = t.prompts().Shown().size();
  ASSERT_TRUE(InstallSeason(p, request(&watch)).installed);
  const std::string question = std::to_string(shownBefore + 1);
  EXPECT_EQ(busy, (std::vector<std::string>{"busy after " + question, "done after " + question}));
  EXPECT_EQ(t.prompts().Shown().size(), shownBefore + 2);
  const test::Folder after = test::Snapshot(league);
  // The played games are emptied, the old file the package lacks stays, and the
  // player file is the package's, once.
  EXPECT_EQ(after.at(kScoresFileName).size(), 0u);
  EXPECT_EQ(after.at("Notes.txt"), Bytes{'n'});
  int playerFiles = 0;
  for (const auto& [name, bytes] : after) playerFiles += FoldCase(name) == FoldCase(kPlayerFileName);
  EXPECT_EQ(playerFiles, 1);
  EXPECT_EQ(Trim(ReadPlayerRecordFrom(InFolder(league, kPlayerFileName), 1).FirstName), "Al");
  EXPECT_EQ(saved, (std::vector<int>{1, 2, 201}));
  EXPECT_EQ(after.count(kJournalFileName), 0u);
}

// Steps of every journal of a run, and which of them began a journal after the
// refresh's first team load.
int journalsAfterFirstLoad = 0;
bool loadSeen = false;
void CountJournals(int step) {
  if (step == 1 && loadSeen) ++journalsAfterFirstLoad;
}

TEST_F(SeasonInstallTest, TheRefreshIsOneCommit) {
  Pack("ZT1985.zip");
  journalsAfterFirstLoad = 0;
  loadSeen = false;
  int saves = 0;
  TeamRefreshWatch watch{[&](int) { loadSeen = true; }, [&](int) {
                           // No load or save of a team commits on its own.
                           EXPECT_EQ(journalsAfterFirstLoad, 0);
                           ++saves;
                         }};
  SetJournalStepHook(&CountJournals);
  t.prompts().ExpectMessage("Season Installed!");
  SeasonInstallRequest r{packages, "ZT1985.zip", "ZT1985", &watch};
  // The refresh alone: the league files as the install leaves them before it.
  const bool installed = InstallSeason(p, r).installed;
  SetJournalStepHook(nullptr);
  ASSERT_TRUE(installed);
  EXPECT_EQ(saves, 3);
  EXPECT_GE(journalsAfterFirstLoad, 1);
}

// Stopped dead anywhere before its league is in place, an install into a new folder
// leaves no league there and the league before still active.
TEST_F(SeasonInstallTest, AnInstallStoppedDeadBeforeItsLeagueIsInPlaceLeavesNone) {
  Pack("ZT1985.zip");
  const fs::path league = seasons / "ZT1985";
  TeamRefreshWatch watch;
  watch.placed = [] { _exit(3); };
  auto install = [&] { InstallSeason(p, SeasonInstallRequest{packages, "ZT1985.zip", "ZT1985", &watch}); };
  const auto recent = ReadLines(RecentLeaguesFilePath(p));
  // Every step would take a whole install each; steps far apart show the same.
  int stops = 0;
  for (int k = 1;; k *= 3) {
    std::error_code ec;
    fs::remove_all(seasons / ".installing-ZT1985", ec);
    if (test::RunStoppedAtRunStep(k, install)) break;
    ++stops;
    EXPECT_FALSE(fs::exists(league)) << "stopped at step " << k;
    EXPECT_EQ(ReadLines(RecentLeaguesFilePath(p)), recent) << "stopped at step " << k;
  }
  EXPECT_GE(stops, 3);
  // Run to its end it leaves the league.
  ASSERT_TRUE(test::RunStoppedAtRunStep(1 << 30, install));
  EXPECT_TRUE(FileExists(league / kPlayerFileName));
}

// Over a league with files, stopped dead at each step of the commit that puts the new
// league in place: once opened, the folder holds the old league or the new one.
TEST_F(SeasonInstallTest, AnInstallOverALeagueStoppedDeadLeavesTheOldLeagueOrTheNew) {
  Pack("ZT1985.zip");
  // The season unpacked there as it came, by an edition that did not refresh it, and
  // played since.
  const fs::path league = seasons / "ZT1985";
  fs::create_directories(league);
  for (const auto& e : fs::directory_iterator(source))
    if (e.is_regular_file()) fs::copy_file(e.path(), league / e.path().filename());
  WriteWholeFile(league / kScoresFileName, Bytes(500, 'g'));
  WriteWholeFile(league / "Notes.txt", Bytes{'n'});
  const test::Folder old = test::Snapshot(league);
  bool inChild = false;
  test::StopsSeen seen;
  TeamRefreshWatch watch;
  watch.placing = [&] { inChild = test::StopFromHere(league, seen); };
  watch.placed = [&] {
    if (inChild) _exit(test::kWorkDone);
  };
  t.prompts().ExpectMessage("Directory already exists", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Season Installed!");
  ASSERT_TRUE(InstallSeason(p, SeasonInstallRequest{packages, "ZT1985.zip", "ZT1985", &watch}).installed);
  EXPECT_EQ(seen.mixed, 0);
  EXPECT_GT(seen.stops, 5);
  EXPECT_NE(test::Snapshot(league), old);
}

}  // namespace
}  // namespace bb
