// The first start on a new machine, headless: an empty data root and the program
// folder the build filled. The fourteen shipped season packages are offered from the
// game folder, one is installed through the engine (the person's answers scripted),
// becomes the active league at the head of the recent list, and a scheduled game of
// it is played, posted and shows as played.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "league/setup/season_install.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/schedule_record.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/schedule.h"
#include "store/team/team_io.h"
#include "support/empty_data_root.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

const char* const kShipped[] = {
    "ZT1882AmericanAssociation.zip", "ZT1883AmericanAssociation.zip", "ZT1884AmericanAssociation.zip",
    "ZT1884UnionAssociation.zip",    "ZT1885AmericanAssociation.zip", "ZT1886AmericanAssociation.zip",
    "ZT1887AmericanAssociation.zip", "ZT1888AmericanAssociation.zip", "ZT1889AmericanAssociation.zip",
    "ZT1890AmericanAssociation.zip", "ZT1890PlayersLeague.zip",       "ZT1891AmericanAssociation.zip",
    "ZT1914FederalLeague.zip",       "ZT1915FederalLeague.zip",
};

TEST(FirstStart, AShippedSeasonIsInstalledAndAScheduledGameOfItIsPlayed) {
  for (const char* package : kShipped) {
    if (!FileExists(test::ProgramFolder() / package))
      GTEST_SKIP() << "the season packages were not built (the public data sets are not beside the checkout)";
  }
  test::TempDir dir;

  Program p;
  p.rng.Seed(1884);
  ScriptedPrompter& prompts = test::StartOnEmptyDataRoot(p, dir.path());
  PrepareMainWindowData(p);
  RunStartupLoaders(p);
  // No league yet: the Seasons folder holds no league folder.
  ASSERT_TRUE(FolderExists(SeasonsFolder(p)));
  for (const auto& e : fs::directory_iterator(SeasonsFolder(p))) EXPECT_FALSE(e.is_directory()) << e.path();

  // The game folder offers the fourteen packages.
  const fs::path game = PackageFolderPath(p, PackageFolder::Game, "");
  EXPECT_EQ(SeasonPackageList(game, false), std::vector<std::string>(std::begin(kShipped), std::end(kShipped)));

  const std::string package = "ZT1884UnionAssociation.zip";
  const std::string folder = FolderNameOfPackage(package, p.settings->record.Get(setting::RemoveDateSuffixSetting) == 1);
  EXPECT_EQ(folder, "ZT1884UnionAssociation");
  prompts.ExpectMessage("Season Installed!\r\rZT1884UnionAssociation");
  SeasonInstallResult r = InstallSeason(p, SeasonInstallRequest{game, package, folder});
  ASSERT_TRUE(r.installed) << r.problem;
  const std::string league = NormaliseFolderText((SeasonsFolder(p) / folder).string());
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), league);
  ASSERT_FALSE(p.settings->RecentLeagueFolders.empty());
  EXPECT_EQ(p.settings->RecentLeagueFolders.front(), league);
  const auto lines = ReadLines(RecentLeaguesFilePath(p));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(UnquoteField(lines.front()), league);

  // The first scheduled game, played headless and posted.
  auto& c = *p.calendar;
  ASSERT_GT(c.ScheduledGameCount, 400);
  const ScheduleGameRecord entry = c.ScheduleTable[1];
  ASSERT_NE(entry.ScheduledGameStatus, 'P');
  WorkingSet& w = *p.working;
  // The teams are loaded for the game's day, as a scheduled game loads them: the
  // players come and go on their dates.
  p.game->ScheduleMonth = entry.ScheduledMonth;
  p.game->ScheduleDay = entry.ScheduledDay;
  for (int slot = 1; slot <= 2; ++slot) {
    w.TeamSlot = slot;
    w.CurrentTeam = entry.GameTeamNumbers[static_cast<std::size_t>(slot)];
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = w.CurrentTeam;
    LoadTeam(p);
  }
  const std::string dayNight(1, entry.DayNightFlag == 'N' ? 'N' : 'D');
  StartHeadlessGame(p, HeadlessGameSetup{entry.ScheduledMonth, entry.ScheduledDay, "L", dayNight, 1});
  HeadlessGameResult played = PlayHeadlessGame(p, 20000);
  ASSERT_TRUE(played.finished) << played.error;
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);

  // Read back from the league's files: the game is played.
  LoadSchedule(p);
  EXPECT_EQ(c.ScheduleTable[1].ScheduledGameStatus, 'P');
  LoadGameScores(p);
  EXPECT_EQ(c.GameResultCount, 1);
  for (const auto& f : prompts.Failures()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace bb
