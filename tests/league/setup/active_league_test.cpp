// The active league chooser's work: the switch (recent list, photo folder, the teams
// loaded and saved in one commit, a switch stopped dead in it), the Save and recent
// list choices and their refusals, the Opening Screen setting and the data drive.
#include "league/setup/active_league.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "league/setup/season_install.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/league_rules_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "support/other_copy.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "league/setup/stop_from_here.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

TEST(ActiveLeagueChoice, TheSeasonsFolderItselfIsRefusedInAnyCase) {
  struct Case {
    const char* folder;
    bool seasons;
  } cases[] = {
      {"/home/u/quorvant-data/baseball/Seasons", true}, {"/home/u/quorvant-data/baseball/seasons/", true},
      {"C:\\quorvant-data\\baseball\\SEASONS", true},   {"/x/SeAsOnS\\", true},
      {"/x/Seasons/ZT1884", false},                     {"/x/MySeasons", false},
      {"Seasons", false},                               {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSeasonsFolderChoice(c.folder), c.seasons) << c.folder;
}

class ActiveLeagueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    first = NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
    seasons = SeasonsFolder(p);
  }

  // A league of the given teams in its own folder of the Seasons folder; the active
  // league is not changed.
  fs::path MakeLeague(const std::string& name, const std::vector<int>& teams) {
    const fs::path was = p.folders.ActiveLeagueFolder;
    const fs::path folder = seasons / name;
    fs::create_directories(folder);
    p.folders.ActiveLeagueFolder = NormaliseFolderText(folder.string());
    test::WriteFixtureLeagueOf(p, teams);
    p.folders.ActiveLeagueFolder = was;
    return folder;
  }

  std::vector<std::string> RecentFile() {
    std::vector<std::string> out;
    for (const auto& line : ReadLines(RecentLeaguesFilePath(p))) out.push_back(UnquoteField(line));
    return out;
  }

  test::TestProgram t;
  Program& p = t.p();
  std::string first;
  fs::path seasons;
};

int journalsAfterFirstLoad = 0;
bool loadSeen = false;
void CountJournals(int step) {
  if (step == 1 && loadSeen) ++journalsAfterFirstLoad;
}

TEST_F(ActiveLeagueTest, ASwitchLoadsAndSavesExactlyTheTeamsInUseInOneCommit) {
  const fs::path league = MakeLeague("ZT1985", {1, 2, 11, 201, 240});
  std::vector<int> loaded, saved;
  journalsAfterFirstLoad = 0;
  loadSeen = false;
  TeamRefreshWatch watch{[&](int team) {
                           loaded.push_back(team);
                           loadSeen = true;
                         },
                         [&](int team) {
                           saved.push_back(team);
                           EXPECT_EQ(journalsAfterFirstLoad, 0) << "a commit in the middle of the refresh";
                         }};
  SetJournalStepHook(&CountJournals);
  const bool switched = SwitchActiveLeague(p, league, true, &watch);
  SetJournalStepHook(nullptr);
  ASSERT_TRUE(switched);
  EXPECT_EQ(loaded, (std::vector<int>{1, 2, 11, 201, 240}));
  EXPECT_EQ(saved, loaded);
  EXPECT_EQ(journalsAfterFirstLoad, 1);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(league.string()));
  EXPECT_EQ(RecentFile().front(), NormaliseFolderText(league.string()));
}

TEST_F(ActiveLeagueTest, TheRecentListPutsTheChoiceFirstOnceAndKeepsFifty) {
  // Entries 1..5 are leagues; entry 5 is chosen again.
  std::vector<std::string> folders;
  for (int k = 1; k <= 5; ++k) {
    const fs::path f = seasons / ("League" + std::to_string(k));
    fs::create_directories(f);
    folders.push_back(NormaliseFolderText(f.string()));
  }
  auto& recent = p.settings->RecentLeagueFolders;
  recent = folders;
  recent.insert(recent.begin() + 2, "/x/League/");  // ten characters: never written
  ASSERT_TRUE(SwitchActiveLeague(p, folders[4], false));
  EXPECT_EQ(RecentFile(), (std::vector<std::string>{folders[4], folders[0], folders[1], folders[2], folders[3]}));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), folders[4]);

  // A full list: the fiftieth entry drops out when a new folder comes first.
  recent.clear();
  for (int k = 1; k <= 50; ++k) recent.push_back(NormaliseFolderText((seasons / ("Full" + std::to_string(k))).string()));
  const std::string fiftieth = recent.back();
  ASSERT_TRUE(SwitchActiveLeague(p, seasons / "Newest", false));
  const auto written = RecentFile();
  ASSERT_EQ(written.size(), 50u);
  EXPECT_EQ(written.front(), NormaliseFolderText((seasons / "Newest").string()));
  EXPECT_EQ(written[1], NormaliseFolderText((seasons / "Full1").string()));
  EXPECT_EQ(std::count(written.begin(), written.end(), fiftieth), 0);
  // The chosen folder is made when it is missing.
  EXPECT_TRUE(FolderExists(seasons / "Newest"));
}

TEST_F(ActiveLeagueTest, ThePhotoFolderFollowsTheLeaguesRule) {
  const fs::path shared = p.DataRoot() / "PlayerPhotos";
  for (int rule : {0, 1}) {
    const std::string name = "ZT2023Rule" + std::to_string(rule);
    const fs::path league = MakeLeague(name, {1, 2});
    // The rule written into the league's own rules.
    const fs::path was = p.folders.ActiveLeagueFolder;
    p.folders.ActiveLeagueFolder = NormaliseFolderText(league.string());
    LoadLeagueRules(p);
    p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder] = static_cast<std::uint8_t>(rule);
    SaveLeagueRules(p);
    p.folders.ActiveLeagueFolder = was;
    ASSERT_TRUE(SwitchActiveLeague(p, league, true));
    const fs::path expected = rule == 1 ? shared / name : shared;
    EXPECT_EQ(p.settings->PlayerPhotoFolder, fs::path(NormaliseFolderText(expected.string()))) << rule;
    EXPECT_TRUE(FolderExists(expected)) << rule;
  }
}

TEST_F(ActiveLeagueTest, SaveAndTheRecentListRefuseWhatIsNoLeagueAndChangeNothing) {
  const auto recentBefore = RecentFile();
  // The Seasons folder itself.
  t.prompts().ExpectMessage("Please select a season or hit cancel.");
  EXPECT_FALSE(ChooseLeagueBySave(p, seasons.string()));
  // A folder without a team file: asked, No.
  fs::create_directories(seasons / "Empty");
  t.prompts().ExpectMessage("holds no team", PromptAnswer::No);
  EXPECT_FALSE(ChooseLeagueBySave(p, (seasons / "Empty").string()));
  // A recent folder that was deleted.
  const std::string gone = NormaliseFolderText((seasons / "Gone").string());
  t.prompts().ExpectMessage(gone + " is not available!");
  EXPECT_FALSE(ChooseLeagueFromRecent(p, gone));
  // The recent list asks the same of a folder without a team, and of one whose team
  // file names none (any folder the program once had open holds an empty one).
  fs::create_directories(seasons / "Blank");
  WriteWholeFile(seasons / "Blank" / "Teamdata", Bytes(3 * 1000, ' '));
  t.prompts().ExpectMessage("holds no team", PromptAnswer::No);
  EXPECT_FALSE(ChooseLeagueFromRecent(p, NormaliseFolderText((seasons / "Blank").string())));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), first);
  EXPECT_EQ(RecentFile(), recentBefore);

  // Yes makes the empty folder the league; a real league is taken without a question.
  t.prompts().ExpectMessage("holds no team", PromptAnswer::Yes);
  EXPECT_TRUE(ChooseLeagueBySave(p, (seasons / "Empty").string()));
  EXPECT_EQ(RecentFile().front(), NormaliseFolderText((seasons / "Empty").string()));
  const fs::path league = MakeLeague("ZT1985", {1, 2});
  EXPECT_TRUE(ChooseLeagueFromRecent(p, NormaliseFolderText(league.string())));
  EXPECT_EQ(RecentFile().front(), NormaliseFolderText(league.string()));
}

TEST_F(ActiveLeagueTest, TheOpeningScreenCheckSetsOrClearsOnlyTheChooser) {
  struct Case {
    int before;
    bool checked;
    int after;
  } cases[] = {{0, true, 7}, {7, false, 0}, {2, false, 2}, {2, true, 7}, {7, true, 7}, {0, false, 0}};
  for (const auto& c : cases) {
    p.settings->record.Set(setting::StartUpScreen, static_cast<std::uint8_t>(c.before));
    SaveSetupFile(p);
    SetOpeningScreen(p, c.checked);
    EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), c.after) << c.before << " " << c.checked;
    // Written at once: the file read again says the same.
    LoadSetupFile(p);
    EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), c.after) << c.before << " " << c.checked;
  }
}

TEST_F(ActiveLeagueTest, ANewDataDriveIsWrittenAtOnceAndADriveThatIsNotThereFallsBack) {
  const fs::path d = t.root() / "d-drive";
  fs::create_directories(d);
  p.paths.MapDrive("D:", d);
  EXPECT_EQ(NormaliseFolderText(ChangeDataDrive(p, "D:  [" + d.string() + "]").string()),
            NormaliseFolderText((d / "quorvant-data" / "baseball" / "Seasons").string()));
  EXPECT_EQ(p.folders.DataDrive, "D:");
  EXPECT_TRUE(FolderExists(d / "quorvant-data" / "baseball" / "Seasons"));
  auto marker = ReadLines(p.ProgramFile(kDriveMarkerFile));
  ASSERT_FALSE(marker.empty());
  EXPECT_EQ(UnquoteField(marker.front()), "D:");
  // A drive whose folder is missing: told once, and the program's own drive is used.
  p.paths.MapDrive("E:", t.root() / "no-such-drive");
  t.prompts().ExpectMessage("is not available");
  ChangeDataDrive(p, "E:");
  EXPECT_EQ(p.folders.DataDrive, p.paths.CurrentDrive());
}

// A switch stopped dead at each step of its refresh leaves the league's files as they
// were before the refresh or as the whole refresh leaves them.
TEST_F(ActiveLeagueTest, ASwitchStoppedDeadInItsRefreshLeavesTheOldLeagueOrTheNew) {
  const fs::path league = MakeLeague("ZT1985", {1, 2});
  bool inChild = false, stopping = false;
  test::StopsSeen seen;
  TeamRefreshWatch watch;
  // From the refresh's first load on (its repairs go into the refresh's commit).
  watch.loaded = [&](int) {
    if (inChild || stopping) return;
    stopping = true;
    inChild = test::StopFromHere(league, seen);
  };
  const bool switched = SwitchActiveLeague(p, league, false, &watch);
  if (inChild) _exit(test::kWorkDone);
  EXPECT_TRUE(switched);
  EXPECT_EQ(seen.mixed, 0);
  EXPECT_GT(seen.stops, 5);
}

using test::OtherCopy;

// One writer to a league: a second copy is refused the league another copy holds,
// is told which process holds it, and changes nothing (the league it had stays
// active, the recent list stays as it was); the moment the holder is killed the
// league opens.
TEST_F(ActiveLeagueTest, ALeagueAnotherCopyHoldsIsRefusedUntilThatCopyEnds) {
  const fs::path league = MakeLeague("ZT1990", {1, 2});
  ASSERT_TRUE(LockLeagueFolder(p, p.folders.ActiveLeagueFolder));
  SaveRecentFolders(p);
  const auto recentBefore = RecentFile();
  OtherCopy other(league);
  t.prompts().ExpectMessage("process " + std::to_string(other.pid()));
  EXPECT_FALSE(SwitchActiveLeague(p, league, true));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), first);
  EXPECT_EQ(RecentFile(), recentBefore);
  EXPECT_TRUE(t.prompts().Failures().empty());
  const std::string shown = t.prompts().Shown().back();
  EXPECT_NE(shown.find(NormaliseFolderText(league.string())), std::string::npos) << shown;
  EXPECT_NE(shown.find("/elsewhere/program"), std::string::npos) << shown;

  other.Kill();
  ASSERT_TRUE(SwitchActiveLeague(p, league, true));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(league.string()));
  // This copy now holds it: a copy started after it is the one refused.
  test::TestProgram later;
  later.prompts().ExpectMessage("is in use by another copy");
  EXPECT_FALSE(LockLeagueFolder(later.p(), league));
  EXPECT_TRUE(later.prompts().Failures().empty());
}

// At start-up a league another copy holds is not opened: the person is told, and the
// run goes on in the starter folder, which this copy then holds.
TEST_F(ActiveLeagueTest, AtStartUpAHeldLeagueGivesWayToTheStarterFolder) {
  const fs::path league = MakeLeague("ZT1991", {1, 2});
  OtherCopy other(league);
  p.folders.ActiveLeagueFolder = NormaliseFolderText(league.string());
  t.prompts().ExpectMessage("is in use by another copy");
  LockActiveLeagueOrFallBack(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  const fs::path starter = StarterLeagueFolder(p);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(starter.string()));
  test::TestProgram later;
  later.prompts().ExpectMessage("is in use by another copy");
  EXPECT_FALSE(LockLeagueFolder(later.p(), starter));
}

}  // namespace
}  // namespace bb
