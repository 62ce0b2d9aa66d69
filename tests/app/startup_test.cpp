/*
 * Checks what happens between launching the program and the first usable main window: loading
 * settings and tables, taking the lock on the data root, writing the status file, activating the
 * window, choosing the splash pictures and laying out the command bar and panels. The tests that
 * need files work on a TestProgram, whose Program object carries the folders, session flags and
 * settings from one routine to the next. Order matters there: PrepareMainWindowData comes first,
 * then RunStartupLoaders, then BeginActivation and CompleteActivation. The splash tests also steer
 * the random generator by queueing draws, so they depend on how many draws the code takes. The
 * layout tests are plain arithmetic on sizes and colours.
 */
#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/command_bar.h"
#include "store/league/data_folders.h"
#include "app/instance_lock.h"
#include "app/main_layout.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "records/player/player_record.h"
#include "store/catalog/phrases.h"
#include "store/catalog/shipped_phrases.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "support/test_program.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Reads the file as raw bytes, so the comparisons below also see the exact "\r\n" line end.
std::string Text(const fs::path& file) {
  Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// Only the length counts for the pictures made here: the content is a run of 'x', so code that
// decoded the picture would not accept it.
void WriteBytes(const fs::path& file, std::size_t size) { WriteWholeFile(file, Bytes(size, 'x')); }

TEST(Startup, TheLoadersReadTheSettingsAndFillTheTables) {
  test::TestProgram t;
  PrepareMainWindowData(t.p());
  RunStartupLoaders(t.p());
  const auto& s = *t.p().settings;
  EXPECT_TRUE(FileExists(SettingsFilePath(t.p())));
  // The first start works in the starter folder; the Seasons folder is never a league.
  EXPECT_EQ(t.p().folders.ActiveLeagueFolder, StarterLeagueFolder(t.p()));
  EXPECT_EQ(TableText(s.tables.InjuryNames, 101), "bruised lung");
  EXPECT_EQ(TableText(s.tables.StatCategoryNames, 776), "Replay Pitching ERA");
  EXPECT_EQ(TableText(s.tables.OrdinalNames, 21), "21st");
  EXPECT_EQ(s.WindowsVersionText, "Unknown Windows Version");
  EXPECT_FALSE(t.p().catalog->PlayByPlayPhrase.empty());
  EXPECT_FALSE(t.p().catalog->BallparkTable.empty());
  EXPECT_TRUE(FileExists(t.p().ProgramFile("Baseball-Era.dat")));
}

// The folder is searched while BeginStartup runs and the result is kept in the Program, so a
// second Program is needed to notice the file added in between.
TEST(Startup, TheBackgroundPictureIsTheProgramFoldersTextureWhateverItsCase) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "program";
  fs::create_directories(folder);
  {
    Program p;
    BeginStartup(p, folder);
    // None there yet: the name it would have, which a window then fails to load.
    EXPECT_EQ(p.folders.BackgroundPictureFile, folder / "BaseballTexture.jpg");
    EXPECT_FALSE(FileExists(p.folders.BackgroundPictureFile));
  }
  WriteBytes(folder / "baseballtexture.JPG", 10);
  Program p;
  BeginStartup(p, folder);
  EXPECT_EQ(p.folders.BackgroundPictureFile, folder / "baseballtexture.JPG");
}

// The loaders run twice on one data folder: the first run has to create the phrase file, the
// second has to find it and leave its records as they are. The loaded table is indexed by variant
// and then by title, the shipped entries by title and then by variant.
TEST(Startup, TheFirstStartWritesTheShippedPhrasesAndLaterStartsKeepThem) {
  test::TestProgram t;
  Program& p = t.p();
  auto file = p.ProgramFile(kDefaultPhraseFileName);
  ASSERT_FALSE(FileExists(file));
  RunStartupLoaders(p);
  ASSERT_TRUE(FileExists(file));
  const auto& shipped = ShippedPhrases().entries;
  EXPECT_EQ(p.catalog->PlayByPlayPhrase[4][30], shipped[30].variants[4]);
  EXPECT_EQ(p.catalog->PlayByPlayPhrase[7][218], shipped[218].variants[7]);
  Bytes first = ReadWholeFile(file);
  RunStartupLoaders(p);
  Bytes second = ReadWholeFile(file);
  ASSERT_EQ(first.size(), second.size());
  // Compares record by record so that a mismatch names its title and variant. Variant 1 of each
  // title is not compared, since the inner loop starts at 2.
  for (int s = 1; s <= kPhraseTitleCount; ++s)
    for (int v = 2; v <= 10; ++v) {
      // Ten records per title, both numbers counted from 1: title 3, variant 4 is record (3 - 1) *
      // 10 + (4 - 1) = 23, counted from 0.
      std::size_t off = static_cast<std::size_t>((s - 1) * 10 + (v - 1)) * kPhraseRecordLength;
      ASSERT_EQ(GetText(second, off, kPhraseRecordLength), GetText(first, off, kPhraseRecordLength)) << s << " " << v;
    }
}

TEST(Startup, TheStatusFileSaysClosedBesideTheDataRoot) {
  test::TestProgram t;
  fs::path status = t.root() / "drive" / "quorvant-data" / "Baseball-status.txt";
  EXPECT_EQ(StatusFilePath(t.p()), status);
  // The folder has to be there before the status can be written; the next test covers the case
  // where it is not.
  CheckDataFoldersAndPackages(t.p());
  WriteWholeFile(status, Bytes{'o', 'l', 'd', ' ', 't', 'e', 'x', 't', '\r', '\n', 'x'});
  WriteStatusFile(t.p());
  EXPECT_EQ(Text(status), "\"Closed\"\r\n");
  // A second write has to replace the line; appending would show it twice.
  WriteStatusFile(t.p());
  EXPECT_EQ(Text(status), "\"Closed\"\r\n");
}

TEST(Startup, WritingTheStatusFileWhereNoFolderExistsFailsQuietly) {
  test::TestProgram t;
  fs::remove_all(t.root() / "drive");
  WriteStatusFile(t.p());
  EXPECT_FALSE(fs::exists(StatusFilePath(t.p())));
}

// Starts each test where the main window stands just before its first activation, with the tables
// loaded.
class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareMainWindowData(t.p());
    RunStartupLoaders(t.p());
  }
  test::TestProgram t;
};

TEST_F(ActivationTest, DuringAGameTheMenusStayOffAndNothingIsRebuilt) {
  t.p().session.GameInProgress = "Y";
  t.p().session.SecondMonitorShown = 1;
  // Emptied as a marker: an activation outside a game fills the data root in, so finding it still
  // empty shows that this step was skipped.
  t.p().folders.DataRootFolder.clear();
  Activation a = BeginActivation(t.p());
  EXPECT_FALSE(a.menusEnabled);
  EXPECT_FALSE(a.rebuildOpeningPage);
  EXPECT_FALSE(a.recolourBar);
  EXPECT_EQ(t.p().session.SecondMonitorShown, 1);
  EXPECT_FALSE(a.hideSecondMonitor);
  EXPECT_TRUE(t.p().folders.DataRootFolder.empty());
}

// The opening page is kept only when all three hold: a base coach decision is showing, the game is
// not over and this is not an internet client. Each later case changes one of the three and gets
// the rebuild back.
TEST_F(ActivationTest, APendingBaseCoachDecisionKeepsThePage) {
  struct Case {
    int baseCoach;
    std::string gameOver, client;
    bool rebuild;
  } cases[] = {{1, "N", "N", false}, {1, "Y", "N", true}, {1, "N", "Y", true}, {0, "N", "N", true}};
  for (const auto& c : cases) {
    t.p().session.BaseCoachShown = c.baseCoach;
    t.p().session.GameOver = c.gameOver;
    t.p().session.InternetClientFlag = c.client;
    Activation a = BeginActivation(t.p());
    EXPECT_TRUE(a.menusEnabled);
    EXPECT_EQ(a.internetConnected, c.client == "Y");
    EXPECT_EQ(a.rebuildOpeningPage, c.rebuild) << c.baseCoach << c.gameOver << c.client;
  }
}

TEST_F(ActivationTest, ActivationSetsTheDataRootAndReadsTheSettingsAgain) {
  t.p().session.SecondMonitorShown = 1;
  Activation a = BeginActivation(t.p());
  EXPECT_TRUE(a.menusEnabled && a.recolourBar && a.rebuildOpeningPage);
  EXPECT_TRUE(a.hideSecondMonitor);
  EXPECT_EQ(t.p().session.SecondMonitorShown, 0);
  // Once cleared, the next activation has no window to hide.
  EXPECT_FALSE(BeginActivation(t.p()).hideSecondMonitor);
  EXPECT_EQ(t.p().folders.DataRootFolder, t.root() / "drive" / "quorvant-data" / "baseball");
  // Removed so that its return can only come from CompleteActivation going through the settings
  // again.
  fs::remove(SettingsFilePath(t.p()));
  CompleteActivation(t.p());
  EXPECT_TRUE(FileExists(SettingsFilePath(t.p())));
  // No package in the program folder: nothing to unpack, and the edition counts as installed.
  EXPECT_EQ(t.p().settings->record.Get(setting::InstalledMediaEdition), 9);
}

// Runs without the startup loaders and starts with no player file; each test writes the players it
// needs.
class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override { PrepareMainWindowData(t.p()); }
  fs::path PlayerFile() { return InFolder(t.p().folders.ActiveLeagueFolder, kPlayerFileName); }
  void WritePlayers(int count) {
    for (int n = 1; n <= count; ++n) {
      PlayerRecord r;
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      r.PlayerTeamNumber = 5;
      WritePlayerRecordTo(PlayerFile(), r);
    }
  }
  // Rewrites an existing record, so WritePlayers comes first. With photoBytes 0 the record names a
  // photo but no picture file is written.
  void SetPhoto(int n, const std::string& photo, int team, std::size_t photoBytes) {
    PlayerRecord r = ReadPlayerRecordFrom(PlayerFile(), n);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PhotoFile = photo;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.FirstName = "Ann";
    r.LastName = "Lee" + std::to_string(n);
    WritePlayerRecordTo(PlayerFile(), r);
    if (photoBytes > 0) WriteBytes(t.p().settings->PlayerPhotoFolder / photo, photoBytes);
  }
  // RandomInt(n) gives floor(u * n + 1).
  void QueueRecord(int r, int count) { t.p().rng.Queue((r - 0.5) / count); }
  test::TestProgram t;
};

// Four queued draws serve three images: a player already shown is drawn again for the same image,
// while a player whose photo does not qualify ends that image empty.
TEST_F(SplashTest, PhotosOfEligiblePlayersLongerThan100BytesAreShown) {
  WritePlayers(100);
  SetPhoto(5, "Ann5.jpg", 5, 200);
  SetPhoto(7, "Ann7.JPG", 5, 100);  // exactly 100 bytes: not shown
  // Just inside several limits at once: a leading digit other than zero, the longer ".jpeg"
  // ending, team 99 and one byte more than 100.
  SetPhoto(8, "9Ann8.jpeg", 99, 101);
  // Queues (5 - 0.5) / 100 = 0.045, which RandomInt(100) turns into floor(4.5 + 1) = 5.
  QueueRecord(5, 100);  // image 0
  QueueRecord(5, 100);  // image 1: already shown, drawn again
  QueueRecord(7, 100);  // image 1 ends without a photo
  QueueRecord(8, 100);  // image 2
  SplashContent c = PickSplashContent(t.p());
  ASSERT_EQ(c.players.size(), 11u);
  ASSERT_TRUE(c.players[0].has_value());
  EXPECT_EQ(c.players[0]->record, 5);
  EXPECT_EQ(c.players[0]->toolTip, " Ann Lee5 ");
  EXPECT_FALSE(c.players[1].has_value());
  ASSERT_TRUE(c.players[2].has_value());
  EXPECT_EQ(c.players[2]->record, 8);
  // Only records 5 and 8 qualify and both are already shown, so these images stay empty whatever
  // the unqueued draws give.
  for (std::size_t i = 3; i < 11; ++i) EXPECT_FALSE(c.players[i].has_value()) << i;
  EXPECT_TRUE(c.playerShown[0]);
  EXPECT_FALSE(c.playerShown[2]);  // its left neighbour is empty
  EXPECT_FALSE(c.ballpark.has_value());
}

// None of the 100 records qualifies, so the outcome is the same for every draw and nothing has to
// be queued.
TEST_F(SplashTest, PlayersThatDoNotQualifyAreNeverShown) {
  WritePlayers(100);
  SetPhoto(1, "Ann1.txt", 5, 200);      // not a picture
  SetPhoto(2, "a.jpg", 5, 200);         // shorter than 6
  SetPhoto(3, "_Ann3.jpg", 5, 200);     // first character
  SetPhoto(4, "0Ann4.jpg", 5, 200);     // a leading zero
  SetPhoto(6, "Ann6.jpg", 150, 200);    // no league team
  SetPhoto(9, "Ann9.jpg", 5, 0);        // no file
  SetPhoto(10, "..\\x.jpg", 5, 0);      // not a bare name
  SplashContent c = PickSplashContent(t.p());
  for (const auto& player : c.players) EXPECT_FALSE(player.has_value());
}

TEST_F(SplashTest, AFileOfFewerThan100PlayersShowsNoneAndIsNotCreatedWhenMissing) {
  SplashContent none = PickSplashContent(t.p());
  EXPECT_FALSE(FileExists(PlayerFile()));
  for (const auto& player : none.players) EXPECT_FALSE(player.has_value());
  // One player short of the limit, with record 5 otherwise fit to be shown, so only the count can
  // keep the photo out.
  WritePlayers(99);
  SetPhoto(5, "Ann5.jpg", 5, 200);
  // The generator must not be touched either: a draw taken here would shift every later one.
  std::uint64_t draws = t.p().rng.DrawCount();
  SplashContent c = PickSplashContent(t.p());
  EXPECT_EQ(t.p().rng.DrawCount(), draws);
  for (const auto& player : c.players) EXPECT_FALSE(player.has_value());
}

TEST_F(SplashTest, TheBallparkIsTheFirstPickLongerThan1000Bytes) {
  fs::path parks = t.p().settings->BallparkPictureFolder;
  WriteBytes(parks / "a.jpg", 1000);
  WriteBytes(parks / "b.jpg", 1001);
  // With no player file the player images take no draws, so both queued values reach the ballpark
  // pick. Of two pictures, 0.1 gives floor(0.1 * 2 + 1) = 1 and 0.9 gives floor(2.8) = 2.
  t.p().rng.Queue(0.1);  // a.jpg: too short
  t.p().rng.Queue(0.9);  // b.jpg
  SplashContent c = PickSplashContent(t.p());
  ASSERT_TRUE(c.ballpark.has_value());
  EXPECT_EQ(c.ballpark->filename(), "b.jpg");
  // Leaves only the picture that is too short, so the search has to give up rather than draw until
  // one fits.
  fs::remove(parks / "b.jpg");
  SplashContent none = PickSplashContent(t.p());
  EXPECT_FALSE(none.ballpark.has_value());
}

TEST(Splash, AnImageIsHiddenWhenItsLeftNeighbourHoldsNoPhoto) {
  // Image 3 holds a photo but is hidden because image 2 is empty. Image 0 has no left neighbour
  // and depends on itself alone.
  std::vector<bool> holds = {true, true, false, true, false, false, false, false, false, false, false};
  std::vector<bool> shown = SplashVisibility(holds);
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false, false, false, false, false, false}));
}

TEST(InstanceLock, ASecondCopyOnTheSameDataRootIsRefused) {
  test::TestProgram first;
  DataRootLock held;
  ASSERT_TRUE(LockDataRoot(first.p(), held));
  EXPECT_TRUE(held.Held());
  test::TestProgram second;
  // Both the paths and the program folder are taken over, so that the second program resolves to
  // the same data root and competes for the same lock.
  second.p().paths = first.p().paths;
  second.p().folders.ProgramFolder = first.p().folders.ProgramFolder;
  second.prompts().ExpectMessage("Another copy of the program is already using");
  DataRootLock refused;
  EXPECT_FALSE(LockDataRoot(second.p(), refused));
  EXPECT_FALSE(refused.Held());
  // The lock has to be free again once released, without waiting for its holder to be destroyed.
  held.Release();
  DataRootLock later;
  EXPECT_TRUE(LockDataRoot(second.p(), later));
}

TEST(InstanceLock, ALockFileThatCannotBeOpenedRefusesToRun) {
  // Whatever stands in the lock file's place: nothing is locked through it, nothing
  // made where a link points, and the start-up never waits on it.
  struct Case {
    const char* what;
    // Plain function pointers suffice because the makers capture nothing. An ASSERT inside one
    // leaves only that maker, and the loop goes on.
    void (*make)(const fs::path& target, const fs::path& lock);
  } cases[] = {
      {"a folder", [](const fs::path&, const fs::path& l) { fs::create_directories(l); }},
      {"a symbolic link", [](const fs::path& t, const fs::path& l) { fs::create_symlink(t, l); }},
      {"a hard link",
       [](const fs::path& t, const fs::path& l) {
         WriteWholeFile(t, Bytes{'k', 'e', 'e', 'p'});
         fs::create_hard_link(t, l);
       }},
      {"a pipe", [](const fs::path&, const fs::path& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram t;
    fs::path root = t.p().DataRoot();
    fs::create_directories(root);
    fs::path target = t.root() / "elsewhere.txt";
    c.make(target, root / kInstanceLockFile);
    // Taken after the maker has run: the hard link case creates the target, while the symbolic
    // link is left pointing at nothing, so this is true for the hard link alone.
    const bool targetWas = fs::exists(target);
    t.prompts().ExpectMessage("cannot be opened");
    DataRootLock lock;
    EXPECT_FALSE(LockDataRoot(t.p(), lock));
    EXPECT_FALSE(lock.Held());
    EXPECT_TRUE(t.prompts().Failures().empty());
    // The link was not followed: nothing was made where it points, and the file a
    // hard link shares its name with keeps its bytes.
    EXPECT_EQ(fs::exists(target), targetWas);
    if (targetWas) {
      EXPECT_EQ(ReadWholeFile(target), (Bytes{'k', 'e', 'e', 'p'}));
    }
  }
}

TEST(CommandBar, LabelsFillTheWidthWithTheirAdjustments) {
  CommandBar bar = BuildCommandBar(1500, 4, 128);
  ASSERT_EQ(bar.labels.size(), 14u);
  EXPECT_EQ(bar.labels[0].caption, "Play");
  EXPECT_EQ(bar.labels[7].caption, "Team Reports");
  EXPECT_EQ(bar.labels[13].caption, "Exit");
  // W / 14 - gap = 104.14 pixels; "Team Reports" is 500 twips wider, "Exit" 350 narrower.
  EXPECT_EQ(bar.labels[0].width, 104);
  // At 15 twips to the pixel, 500 twips are 33.33 pixels: 104.14 + 33.33 = 137.47, rounded to 137.
  // "Exit" loses 23.33 and comes to 80.81, rounded to 81.
  EXPECT_EQ(bar.labels[7].width, 137);
  EXPECT_EQ(bar.labels[13].width, 81);
  EXPECT_EQ(bar.labels[0].left, 2);
  for (int i = 1; i < 14; ++i) {
    // Positions and widths are rounded to whole pixels, so the gap of 3 may be off by one between
    // neighbours.
    EXPECT_NEAR(bar.labels[i].left, bar.labels[i - 1].left + bar.labels[i - 1].width + 3, 1) << i;
  }
  EXPECT_NEAR(bar.labels[13].left + bar.labels[13].width, 1500 - 2, 2);
}

TEST(CommandBar, HoverAndRecolourFollowTheTheme) {
  CommandBar bar = BuildCommandBar(1400, 4, 0);
  // Hovering swaps the colours of the one label: white behind, the theme colour for the text.
  HoverCommandBar(bar, 3, 128);
  EXPECT_EQ(bar.labels[3].back, kWhite);
  EXPECT_EQ(bar.labels[3].fore, 128);
  EXPECT_EQ(bar.labels[13].back, 128);
  RecolourCommandBar(bar, 255);
  // Recolouring also takes the hover look off label 3.
  EXPECT_EQ(bar.labels[3].back, 255);
  EXPECT_EQ(bar.labels[12].fore, kWhite);
  EXPECT_EQ(bar.labels[13].back, 128);  // "Exit" keeps its colours
  // With a white theme the other captions stay readable.
  HoverCommandBar(bar, 0, kWhite);
  EXPECT_EQ(bar.labels[5].back, kWhite);
  EXPECT_EQ(bar.labels[5].fore, kWhite);
}

TEST(CommandBar, AClickDoesNothingDuringAGameAndExitEndsTheProgram) {
  test::TestProgram t;
  CommandBar bar = BuildCommandBar(1400, 4, 0);
  // A marker for side effects: a refused click leaves the 17 in place, an accepted one clears it
  // to 0.
  t.p().working->SlotTeamNumber[2] = 17;
  t.p().session.GameInProgress = "Y";
  EXPECT_EQ(ClickCommandBar(t.p(), bar, kExitLabel), std::nullopt);
  EXPECT_EQ(t.p().working->SlotTeamNumber[2], 17);
  t.p().session.GameInProgress = "N";
  // An accepted click also ends a running auto play, so the flag has to be back at "N" afterwards.
  t.p().session.AutoPlayRunning = "Y";
  EXPECT_EQ(ClickCommandBar(t.p(), bar, 0), MenuCommand::BarPlay);
  EXPECT_EQ(t.p().working->SlotTeamNumber[2], 0);
  EXPECT_EQ(t.p().session.AutoPlayRunning, "N");
  EXPECT_EQ(ClickCommandBar(t.p(), bar, 7), MenuCommand::BarTeamReports);
  EXPECT_EQ(ClickCommandBar(t.p(), bar, kExitLabel), MenuCommand::Exit);
}

TEST(MainLayout, PanelsAndSplashFollowTheirProportions) {
  MainLayout m = ComputeMainLayout(1000, 700, 40);
  EXPECT_EQ(m.newsPanel.x, 3);
  EXPECT_EQ(m.newsPanel.w, 495);
  EXPECT_EQ(m.leaderPanel.x + m.leaderPanel.w, 1000 - 3);
  EXPECT_EQ(m.recentLabel.x + m.recentLabel.w, m.leaderPanel.x + m.leaderPanel.w);
  EXPECT_EQ(m.recentList.x, m.recentLabel.x);
  SplashLayout s = ComputeSplashLayout({3, 100, 495, 500}, 1000, 200, 20);
  // The 500 pixels of the given area less a margin of 20 above and below.
  EXPECT_EQ(s.panel.h, 460);
  EXPECT_EQ(s.panel.w, 613);
  // Centred in the whole window width of 1000, not in the 495 wide area passed in; only the
  // vertical place follows that area.
  EXPECT_EQ(s.panel.x, (1000 - 613) / 2);
  EXPECT_EQ(s.panel.y, 120);
  // Image 5 is the middle one of eleven and sits on the panel's centre line. Its x counts from the
  // panel's left edge, not from the window's.
  EXPECT_EQ(s.players[5].x + s.players[5].w / 2, 613 / 2);
  EXPECT_EQ(s.logo.w, 276);
  EXPECT_EQ(s.logoFrame.w, 304);
}

}  // namespace
}  // namespace bb
