/*
 * Checks how the drive marker, the data folder tree, the recent-leagues list and the files of each
 * league behave, by planting files below a test program's root, calling the store functions and
 * comparing what is left behind. A list reaches the code either as a file that LoadRecentFolders
 * reads or as settings that SaveRecentFolders writes, and both paths end in ActiveLeagueFolder.
 * Expected paths go through the same normalising as the stored ones. Messages are queued before
 * the call that is to show them.
 */
#include "store/league/data_folders.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <gtest/gtest.h>

#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "store/league/league_rules.h"
#include "store/league/record_book.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

void WriteText(const fs::path& file, const std::string& text) { WriteWholeFile(file, Bytes(text.begin(), text.end())); }

// Expected folders need the code's own normalised form, or a comparison would fail on the trailing
// separator alone.
std::string Folder(const fs::path& p) { return NormaliseFolderText(p.string()); }

class DataFoldersTest : public ::testing::Test {
 protected:
  // The "drive" folder plays the part of C:, so the list entry
  // C:\quorvant-data\baseball\Seasons\ZT1985 must come back as the ZT1985 folder below this root.
  fs::path DataRoot() { return t.root() / "drive" / "quorvant-data" / "baseball"; }
  fs::path Marker() { return t.p().ProgramFile(kDriveMarkerFile); }
  // A league folder below the data root's Seasons folder, created.
  std::string League(const std::string& name) {
    fs::path f = DataRoot() / "Seasons" / name;
    fs::create_directories(f);
    // The text ends in a separator; tests rely on that when they cut the last character or append
    // a second "/" to get another spelling of the same league.
    return Folder(f);
  }
  // Reads the file rather than the settings, because the list in memory can hold entries that the
  // written one leaves out.
  std::vector<std::string> RecentFile() {
    std::vector<std::string> out;
    for (const auto& line : ReadLines(RecentLeaguesFilePath(t.p()))) out.push_back(UnquoteField(line));
    return out;
  }
  // GoogleTest builds a new fixture for each test, so program state is not carried between tests,
  // but it is carried between the passes of a loop inside one.
  test::TestProgram t;
};

TEST_F(DataFoldersTest, DriveMarkerIsReadAndMalformedOnesAreRepaired) {
  // A marker of nullopt means no file at all, while "" is a file without content. A drive letter
  // without its colon falls back to C: and the file is rewritten; a well-formed D: is used and its
  // file stays as it was.
  struct Case {
    std::optional<std::string> marker;
    std::string drive;
    std::string fileAfter;
  } cases[] = {
      {std::nullopt, "C:", "\"C:\"\r\n"},
      {"", "C:", "\"C:\"\r\n"},
      {"\"C:\\\"\r\n", "C:", "\"C:\"\r\n"},
      {"\"Z\"\r\n", "C:", "\"C:\"\r\n"},
      {"\"D:\"\r\n", "D:", "\"D:\"\r\n"},
  };
  for (const auto& c : cases) {
    // Without this the repaired marker of the previous case would still be there, and the case
    // without a file would not be tested. Removing a file that does not exist is no error.
    fs::remove(Marker());
    if (c.marker) WriteText(Marker(), *c.marker);
    ReadDataDrive(t.p());
    EXPECT_EQ(t.p().folders.DataDrive, c.drive);
    EXPECT_EQ(Text(Marker()), c.fileAfter);
  }
}

TEST_F(DataFoldersTest, AnUnavailableDriveIsToldOnceAndTheMarkerKeepsIt) {
  // E: is mapped to a folder that is never created, which makes it a well-formed drive that cannot
  // be reached.
  t.p().paths.MapDrive("E:", t.root() / "unplugged");
  WriteText(Marker(), "\"E:\"\r\n");
  t.prompts().ExpectMessage("The data drive E:");
  ReadDataDrive(t.p());
  EXPECT_EQ(t.p().folders.DataDrive, "C:");
  ReadDataDrive(t.p());
  // Unlike a malformed marker this one is not rewritten: the run works on C: while the file goes
  // on naming E:.
  EXPECT_EQ(Text(Marker()), "\"E:\"\r\n");
  EXPECT_FALSE(fs::exists(t.root() / "unplugged"));
}

TEST_F(DataFoldersTest, FolderTreeAndEditionMarkersAreMade) {
  fs::create_directories(DataRoot() / "Sounds");
  // One marker holds an earlier year, one holds junk and the sound marker is absent, so a single
  // call has to cover both replacing and creating.
  WriteText(DataRoot() / "Sounds" / "Baseball-Park-Edition", "2023\r\n");
  WriteText(DataRoot() / "Sounds" / "Baseball-Logos-Edition", "junk\r\n");
  CheckDataFoldersAndPackages(t.p());
  for (const char* sub : {"PlayerPhotos", "TeamLogos", "Ballparks", "Sounds", "Seasons", "Uniforms"}) {
    EXPECT_TRUE(FolderExists(DataRoot() / sub)) << sub;
  }
  for (const char* f : {"Baseball-Sound-Edition", "Baseball-Park-Edition", "Baseball-Logos-Edition"}) {
    EXPECT_EQ(Text(DataRoot() / "Sounds" / f), "2024\r\n") << f;
  }
  const auto& s = *t.p().settings;
  // A trailing separator counts as an empty last element when two fs::path values are compared, so
  // these checks also fail if the stored folder lacks it.
  EXPECT_EQ(s.PlayerPhotoFolder, fs::path(Folder(DataRoot() / "PlayerPhotos")));
  EXPECT_EQ(s.SoundsFolder, fs::path(Folder(DataRoot() / "Sounds")));
  EXPECT_EQ(s.UniformPictureFolder, fs::path(Folder(DataRoot() / "Uniforms")));
}

TEST_F(DataFoldersTest, SavingTheListDropsShortEntriesAndDuplicatesAndNormalises) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  std::string upperA = a;
  // toupper is undefined for a negative char, hence the step through unsigned char for path bytes
  // above 127.
  for (char& ch : upperA) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  CheckDataFoldersAndPackages(t.p());
  t.p().settings->PhotoListStale = 0;
  // Of the five entries the first gains its separator and is kept, "/tmp/x/" is dropped as too
  // short, the upper-case spelling and the last entry count as repeats of the first, and the
  // doubled separator after b shrinks to one. The file gets a and b.
  t.p().settings->RecentLeagueFolders = {a.substr(0, a.size() - 1), "/tmp/x/", upperA, b + "/", a};
  SaveRecentFolders(t.p());
  EXPECT_EQ(RecentFile(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(t.p().settings->RecentLeagueFolders[0], a);
  // Normalising works in place and the list in memory keeps its positions: b is still at index 3
  // here although it is second in the file.
  EXPECT_EQ(t.p().settings->RecentLeagueFolders[3], b);
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_EQ(t.p().settings->ViewPhotosAllowed, 1);
  // The team editor lists the photo folder afresh.
  EXPECT_EQ(t.p().settings->PhotoListStale, 1);
}

TEST_F(DataFoldersTest, AtMostFiftyEntriesAreWritten) {
  CheckDataFoldersAndPackages(t.p());
  auto& list = t.p().settings->RecentLeagueFolders;
  // 51 is one past the limit: League0 to League49 are written and League50 is left out. The
  // folders are never created, so saving must not depend on their existence.
  for (int i = 0; i < 51; ++i) list.push_back(Folder(DataRoot() / "Seasons" / ("League" + std::to_string(i))));
  SaveRecentFolders(t.p(), false);
  auto written = RecentFile();
  // Stops the test on a wrong count, since back() on an empty vector is undefined.
  ASSERT_EQ(written.size(), 50u);
  EXPECT_EQ(written.back(), list[49]);
}

TEST_F(DataFoldersTest, TheListIsReadAndOldStyleEntriesGoThroughThePathMap) {
  std::string a = League("ZT1985");
  CheckDataFoldersAndPackages(t.p());
  // Two spellings of one league. Loading turns both into the same folder and keeps both; repeats
  // are dropped on saving.
  WriteText(RecentLeaguesFilePath(t.p()), "\"C:\\quorvant-data\\baseball\\Seasons\\ZT1985\"\r\n\"" + a + "\"\r\n");
  LoadRecentFolders(t.p());
  EXPECT_EQ(t.p().settings->RecentLeagueFolders, (std::vector<std::string>{a, a}));
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_TRUE(FileExists(fs::path(a) / kLeagueProbeFile));
}

// The Seasons folder holds the leagues and is never one: without a league the run
// works in the starter folder beside it, and no recent list keeps either of them, an
// older list that named the Seasons folder included.
TEST_F(DataFoldersTest, AnEmptyListStartsInTheStarterFolderWhichNoListKeeps) {
  LoadRecentFolders(t.p());
  const std::string seasons = Folder(DataRoot() / "Seasons");
  const std::string starter = Folder(StarterLeagueFolder(t.p()));
  EXPECT_TRUE(t.p().settings->RecentLeagueFolders.empty());
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(starter));
  // rfind with position 0 can match only at the start, so a result of 0 would mean that the
  // starter path begins with the Seasons path.
  EXPECT_NE(starter.rfind(seasons, 0), 0u) << starter << " lies in the Seasons folder";
  EXPECT_TRUE(FileExists(fs::path(starter) / kLeagueProbeFile));
  EXPECT_FALSE(FileExists(fs::path(seasons) / kLeagueProbeFile));
  SaveRecentFolders(t.p(), false);
  EXPECT_TRUE(RecentFile().empty());

  const std::string a = League("LeagueA");
  // The real league stands between the two folders no list may keep, so each entry has to be
  // judged by itself and the league must move up to first place.
  WriteText(RecentLeaguesFilePath(t.p()), "\"" + seasons + "\"\r\n\"" + a + "\"\r\n\"" + starter + "\"\r\n");
  LoadRecentFolders(t.p());
  EXPECT_EQ(t.p().settings->RecentLeagueFolders, std::vector<std::string>{a});
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  // The load has already removed the Seasons folder, so it is put back by hand to show that saving
  // filters it as well.
  t.p().settings->RecentLeagueFolders.insert(t.p().settings->RecentLeagueFolders.begin(), seasons);
  SaveRecentFolders(t.p(), false);
  EXPECT_EQ(RecentFile(), std::vector<std::string>{a});
  EXPECT_FALSE(FileExists(fs::path(seasons) / kLeagueProbeFile));
}

TEST_F(DataFoldersTest, AMissingFirstLeagueFallsBackForThisRunAndTheListIsKept) {
  std::string gone = Folder(t.root() / "elsewhere" / "Gone");
  std::string b = League("LeagueB");
  CheckDataFoldersAndPackages(t.p());
  std::string content = "\"" + gone + "\"\r\n\"" + b + "\"\r\n";
  WriteText(RecentLeaguesFilePath(t.p()), content);
  t.prompts().ExpectMessage(gone + " is not available!");
  LoadRecentFolders(t.p());
  // This save happens while the run sits in the starter folder. It must neither write that folder
  // into the list nor drop the missing league, so the file is compared whole afterwards.
  SaveRecentFolders(t.p(), false);
  LoadRecentFolders(t.p());
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p()));
  EXPECT_EQ(Text(RecentLeaguesFilePath(t.p())), content);
  EXPECT_FALSE(fs::exists(t.root() / "elsewhere"));
}

// A first entry that is no full path (a relative name, or one a NUL byte cuts
// short) is not a league folder: the run falls back and nothing is made in the
// folder the program was started from.
TEST_F(DataFoldersTest, AFirstEntryThatIsNoFullPathFallsBackAndMakesNothing) {
  // The explicit lengths keep the bytes after the NUL; built from the bare literal, the string
  // would end there.
  const std::string entries[] = {"SomeLeagueFolder", "Leagues/Old League", std::string("Lg\0ue/", 7),
                                 Folder(t.root() / "elsewhere") + std::string("x\0y", 3)};
  fs::path started = t.root() / "started-here";
  fs::create_directories(started);
  // The current folder belongs to the whole process, so it is remembered here and put back at the
  // end for the tests that follow.
  fs::path before = fs::current_path();
  fs::current_path(started);
  for (const std::string& entry : entries) {
    CheckDataFoldersAndPackages(t.p());
    WriteText(RecentLeaguesFilePath(t.p()), "\"" + entry + "\"\r\n");
    t.prompts().ExpectMessage(" is not available!");
    LoadRecentFolders(t.p());
    // EXPECT and not ASSERT: a failed ASSERT would return at once and leave the process in the
    // changed folder.
    EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p())) << entry;
    SaveRecentFolders(t.p());
    EnsureLeagueFolder(t.p());
    EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p())) << entry;
    EXPECT_TRUE(fs::is_empty(started)) << entry;
  }
  EXPECT_FALSE(fs::exists(t.root() / "elsewhere"));
  fs::current_path(before);
}

TEST_F(DataFoldersTest, EnsureLeagueFolderNormalisesTheTrailingSeparator) {
  std::string a = League("LeagueA");
  CheckDataFoldersAndPackages(t.p());
  for (const std::string& given : {a.substr(0, a.size() - 1), a + "/", a}) {
    t.p().folders.ActiveLeagueFolder = given;
    EnsureLeagueFolder(t.p());
    // Compared as text, because fs::path equality takes a run of separators for a single one and
    // would accept the doubled form.
    EXPECT_EQ(t.p().folders.ActiveLeagueFolder.string(), a) << given;
  }
}

TEST_F(DataFoldersTest, ChoosingARecentLeagueMovesItToTheFront) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  std::string c = League("LeagueC");
  CheckDataFoldersAndPackages(t.p());
  t.p().settings->RecentLeagueFolders = {a, b, c};
  SaveRecentFolders(t.p());
  // Entries are counted from 1, so 3 is c. The others keep their order behind it: a, b, c becomes
  // c, a, b.
  ASSERT_TRUE(ChooseRecentLeague(t.p(), 3));
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(c));
  EXPECT_EQ(t.p().settings->ChosenLeagueFolder, c);
  EXPECT_EQ(RecentFile(), (std::vector<std::string>{c, a, b}));
  EXPECT_TRUE(FileExists(fs::path(c) / kLeagueProbeFile));
}

TEST_F(DataFoldersTest, TheRecordBookFollowsTheLeagueChosen) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  CheckDataFoldersAndPackages(t.p());
  t.p().settings->RecentLeagueFolders = {a, b};
  SaveRecentFolders(t.p());
  auto& book = t.p().rules->RecordBookTable;
  LoadRecordBook(t.p());
  book.At(kSeasonHalf, 7).RecordValues[0] = 61;
  SaveRecordBook(t.p());

  // Choosing a league reorders the list, so its place is looked up anew each time. After b is
  // chosen the list is b, a, and a is entry 2.
  auto entryOf = [&](const std::string& folder) {
    const auto& list = t.p().settings->RecentLeagueFolders;
    return static_cast<int>(std::find(list.begin(), list.end(), folder) - list.begin()) + 1;
  };
  // LoadRecordBook is not called again from here on: the choice itself has to replace the book in
  // memory, or the 61 of the first league would still show.
  ASSERT_TRUE(ChooseRecentLeague(t.p(), entryOf(b)));
  ASSERT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(b));
  EXPECT_EQ(book.At(kSeasonHalf, 7).RecordValues[0], 0);  // B's own (new, empty) book
  book.At(kSeasonHalf, 7).RecordValues[0] = 73;
  SaveRecordBook(t.p());
  ASSERT_TRUE(ChooseRecentLeague(t.p(), entryOf(a)));
  ASSERT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_EQ(book.At(kSeasonHalf, 7).RecordValues[0], 61);

  // Reads both files directly, so a save that went to the wrong league's folder shows even if the
  // table in memory looked right.
  for (const auto& [folder, value] : {std::pair{a, 61}, std::pair{b, 73}}) {
    Bytes record;
    ReadRecord(fs::path(folder) / kRecordBookFileName, RecordBookRecordNumber(7, kSeasonHalf),
               kRecordBookRecordLength, record);
    EXPECT_EQ(DecodeRecordBookRecord(record).RecordValues[0], value) << folder;
  }
}

TEST_F(DataFoldersTest, ChoosingALeagueWhoseFolderIsGoneChangesNothing) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  CheckDataFoldersAndPackages(t.p());
  t.p().settings->RecentLeagueFolders = {a, b};
  SaveRecentFolders(t.p());
  // Removed only after the save, so the list still names a folder that no longer exists.
  fs::remove_all(b);
  std::string before = Text(RecentLeaguesFilePath(t.p()));
  t.prompts().ExpectMessage(b + " is not available!");
  EXPECT_FALSE(ChooseRecentLeague(t.p(), 2));
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
  EXPECT_EQ(Text(RecentLeaguesFilePath(t.p())), before);
  EXPECT_EQ(t.p().settings->RecentLeagueFolders, (std::vector<std::string>{a, b}));
  EXPECT_FALSE(fs::exists(b));
  auto shown = t.prompts().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], b + " is not available!: " + b + " is not available!");
}

TEST_F(DataFoldersTest, ClearingTheListKeepsOnlyTheLeagueInUse) {
  std::string a = League("LeagueA");
  std::string b = League("LeagueB");
  CheckDataFoldersAndPackages(t.p());
  t.p().settings->RecentLeagueFolders = {a, b};
  SaveRecentFolders(t.p());

  // Refusing comes first because it must leave both entries in place for the accepted clearing
  // that follows.
  t.prompts().ExpectMessage("Clear list of recent seasons?", PromptAnswer::No);
  EXPECT_FALSE(ClearRecentSeasons(t.p()));
  EXPECT_EQ(RecentFile(), (std::vector<std::string>{a, b}));

  t.prompts().ExpectMessage("Clear list of recent seasons?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("List Cleared!");
  EXPECT_TRUE(ClearRecentSeasons(t.p()));
  EXPECT_EQ(RecentFile(), std::vector<std::string>{a});
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, fs::path(a));
}

TEST_F(DataFoldersTest, ALeagueWithPrivatePhotosKeepsThemInAFolderNamedLikeIt) {
  std::string league = League("ZT1985");
  CheckDataFoldersAndPackages(t.p());
  t.p().folders.ActiveLeagueFolder = league;
  EnsurePhotoFolders(t.p());
  EXPECT_EQ(t.p().settings->PlayerPhotoFolder, fs::path(Folder(DataRoot() / "PlayerPhotos")));
  // Same league, only the rule flag changes: the photo folder moves from PlayerPhotos to
  // PlayerPhotos/ZT1985, named by the last part of the league's path.
  t.p().rules->LeagueRules.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder] = 1;
  EnsurePhotoFolders(t.p());
  EXPECT_EQ(t.p().settings->PlayerPhotoFolder, fs::path(Folder(DataRoot() / "PlayerPhotos" / "ZT1985")));
  EXPECT_TRUE(FolderExists(DataRoot() / "PlayerPhotos" / "ZT1985"));
}

TEST_F(DataFoldersTest, TheVersionTextIsTheOneForModernSystems) {
  EXPECT_EQ(GetWindowsVersionName(t.p()), "Unknown Windows Version");
  EXPECT_EQ(t.p().settings->WindowsVersionText, "Unknown Windows Version");
}

// Normalised text ends in exactly one separator however many it had, so normalising
// it again changes nothing (a list written back at every start stays as it is).
TEST(FolderText, NormalisingEndsInOneSeparatorAndIsStable) {
  // The edge cases are the root, which must not lose its only separator, and the empty text, which
  // must stay empty and not turn into the root.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"/a/b//", "/a/b/"}, {"/a/b///////", "/a/b/"},
               {"/", "/"}, {"///", "/"}, {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseFolderText(c.in), c.out) << c.in;
    EXPECT_EQ(NormaliseFolderText(NormaliseFolderText(c.in)), c.out) << c.in;
  }
}

// The all-time records lie in the data root on the program's drive from the first
// moment, not in whatever folder the process started in: posting may run before the
// first activation has set the folder of its own.
TEST_F(DataFoldersTest, TheAllTimeRecordsFolderIsTheDataRootBeforeAnyActivation) {
  // Emptied by hand to bring about the state before activation; a folder set earlier would
  // otherwise supply the answer.
  t.p().folders.DataRootFolder.clear();
  EXPECT_EQ(AllTimeRecordsFolder(t.p()), DataRoot());
}

}  // namespace
}  // namespace bb
