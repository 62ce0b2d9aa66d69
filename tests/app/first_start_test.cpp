// The first start's offer: the shipped seasons' captions, the no-teams test that
// decides whether the offer is shown, and the one-step install of a shipped season.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/first_start.h"
#include "app/startup.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "support/empty_data_root.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Turns package names into the captions a user reads, then takes a program from an empty data root
// through startup to an installed season. The second test is one sequence: the startup loaders run
// before the no-teams question is asked, and the install switches the active league, so the same
// question then answers false. It skips when the season packages were not built. Prompts are
// scripted, so each message is expected before the install call that shows it.
TEST(FirstStartOffer, CaptionsGiveTheYearAndTheLeaguesWords) {
  const struct {
    const char* package;
    const char* caption;
  } cases[] = {
      {"ZT1884UnionAssociation.zip", "1884 Union Association"},
      {"ZT1890PlayersLeague.zip", "1890 Players League"},
      {"zt1914FederalLeague.ZIP", "1914 Federal League"},
      {"ZT1915federal.zip", "1915 federal"},
      {"ZT1882.zip", "1882"},
      {"ZTNoYear.zip", "ZTNoYear.zip"},
      {"", ""},
  };
  // Prefix and extension match in either letter case, and a capital starts a new word, while the
  // words keep their own case. A bare year gets no trailing space, and a name without a year comes
  // back whole, extension included.
  for (const auto& c : cases) EXPECT_EQ(ShippedSeasonCaption(c.package), c.caption) << c.package;
}

TEST(FirstStartOffer, AnEmptyDataRootIsOfferedTheShippedSeasonsAndOneInstallOpensIt) {
  if (!FileExists(test::ProgramFolder() / "ZT1884UnionAssociation.zip"))
    GTEST_SKIP() << "the season packages were not built (the public data sets are not beside the checkout)";
  test::TempDir dir;

  Program p;
  ScriptedPrompter& prompts = test::StartOnEmptyDataRoot(p, dir.path());
  PrepareMainWindowData(p);
  RunStartupLoaders(p);
  EXPECT_TRUE(ActiveLeagueHasNoTeams(p));

  const std::vector<ShippedSeason> seasons = ShippedSeasons(p);
  ASSERT_EQ(seasons.size(), 14u);
  EXPECT_EQ(seasons.front().package, "ZT1882AmericanAssociation.zip");
  EXPECT_EQ(seasons.front().caption, "1882 American Association");
  EXPECT_EQ(seasons.back().caption, "1915 Federal League");

  // The callback's argument is ignored, so only the number of calls is pinned: two for an install
  // that succeeds.
  int busyCalls = 0;
  prompts.ExpectMessage("Season Installed!\r\rZT1884UnionAssociation");
  const SeasonInstallResult r = InstallShippedSeason(p, "ZT1884UnionAssociation.zip", [&](bool) { ++busyCalls; });
  ASSERT_TRUE(r.installed) << r.problem;
  EXPECT_EQ(busyCalls, 2);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()),
            NormaliseFolderText((SeasonsFolder(p) / "ZT1884UnionAssociation").string()));
  EXPECT_FALSE(ActiveLeagueHasNoTeams(p));
  EXPECT_GT(p.calendar->ScheduledGameCount, 400);

  // A package that is not there installs nothing and leaves the league as it is.
  prompts.ExpectMessage("The season was not installed");
  const SeasonInstallResult missing = InstallShippedSeason(p, "ZT1999Nowhere.zip");
  EXPECT_FALSE(missing.installed);
  EXPECT_FALSE(FolderExists(SeasonsFolder(p) / "ZT1999Nowhere"));
  EXPECT_FALSE(ActiveLeagueHasNoTeams(p));
  for (const auto& f : prompts.Failures()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace bb
