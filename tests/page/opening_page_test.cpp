#include "page/opening_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/session/game_state.h"
#include "platform/disk/write_hook.h"
#include "support/public_seasons.h"
#include "support/stop_points.h"
#include "game/text/league_report_texts.h"
#include "page/page_grids.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/leader_lists.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

class OpeningPage : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    t.SaveSettingsForThisLeague();
  }
  PageState& s() { return *p.page; }
  Bytes PlayerFile() { return ReadWholeFile(p.LeagueFile(kPlayerFileName)); }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(OpeningPage, APreparationFillsTheGridsListsAndLeagueValues) {
  const std::int64_t players = PlayerRecordCount(p);
  ASSERT_GT(players, 0);
  PrepareOpeningPage(p, 1000);
  EXPECT_EQ(s().Preparations, 1);
  // A season of 1985 never replayed: its first opening builds the free-agent pool,
  // a record for each of the fixture's namesakes (same name, age and hands) on two
  // clubs, after the league's own records.
  const std::int64_t pooled = PlayerRecordCount(p) - players;
  EXPECT_GT(pooled, 0);
  EXPECT_EQ(ReadPlayerRecord(p, players + pooled).PlayerTeamNumber, 99);
  EXPECT_EQ(s().FilePlayerCount, players + pooled);
  EXPECT_EQ(p.working->LeaguePlayerCount, players + pooled);
  EXPECT_DOUBLE_EQ(s().PageTopMargin, 1000 * kPageTopMarginShare);
  // The next game's session is set up by its own start: nothing is left held.
  EXPECT_EQ(p.game->LineupPreviewMode, 0);
  EXPECT_EQ(s().PageStatSet, 1);
  EXPECT_GT(s().BatterGrid.Rows(), 1);
  EXPECT_GT(s().PitcherGrid.Rows(), 1);
  EXPECT_EQ(s().TeamGrid.Rows(), 1 + 4);
  EXPECT_EQ(s().OpeningPlayerGrid.Rows(), 1 + players + pooled);
  EXPECT_EQ(s().Lists.OpeningTeamNumbers.size(), 4u);
  EXPECT_EQ(s().Lists.PanelEntries.size(), 13u + 4u);
  EXPECT_EQ(s().ShownLeagueFlags, (std::array<int, 2>{1, 1}));
  EXPECT_EQ(s().LeagueListText, "Both Leagues");
  // The grids feed the leader lists and the tables the game's screens rank from.
  const auto& homeRuns = LeaderListOf(p, LeaderListKind::HomeRuns);
  ASSERT_EQ(homeRuns.size(), kLeaderListPlaces);
  EXPECT_GT(homeRuns[0], 0);
  s().BatterGrid.SortGeneric(page_col::kHomeRuns, false);
  EXPECT_EQ(s().BatterGrid.Cell(1, page_col::kPlayerId), std::to_string(homeRuns[0]));
  const LeaderTables& tables = OpeningPageLeaderTables(p);
  EXPECT_EQ(tables.batters.size(), static_cast<std::size_t>(s().BatterGrid.Rows() - 1));
  EXPECT_EQ(tables.pitchers.size(), static_cast<std::size_t>(s().PitcherGrid.Rows() - 1));
  // The facts the engine reads are those of the league's file.
  EXPECT_EQ(p.directory->ShortSeasonScale, 1.0);
}

TEST_F(OpeningPage, EarlyReturnsLeaveEverythingAsItWasAndTheSkipFlagHoldsBackOnce) {
  PrepareOpeningPage(p);
  const auto rows = s().BatterGrid.Rows();
  s().BatterGrid.Cell(1, page_col::kPlayerName) = "kept";
  struct Case {
    const char* what;
    void (*set)(Program&);
    void (*clear)(Program&);
  } cases[] = {
      {"game", [](Program& q) { q.session.GameInProgress = "Y"; }, [](Program& q) { q.session.GameInProgress = "N"; }},
      {"host", [](Program& q) { q.session.InternetHostFlag = "Y"; }, [](Program& q) { q.session.InternetHostFlag = "N"; }},
      {"client", [](Program& q) { q.session.InternetClientFlag = "Y"; },
       [](Program& q) { q.session.InternetClientFlag = "N"; }},
      {"busy", [](Program& q) { q.session.BusyFlag = 1; }, [](Program& q) { q.session.BusyFlag = 0; }},
  };
  for (const Case& c : cases) {
    c.set(p);
    PrepareOpeningPage(p);
    EXPECT_EQ(s().Preparations, 1) << c.what;
    EXPECT_EQ(s().BatterGrid.Cell(1, page_col::kPlayerName), "kept") << c.what;
    c.clear(p);
  }
  s().Guards.SkipNextPageRefresh = 1;
  PrepareOpeningPage(p);
  EXPECT_EQ(s().Preparations, 1);
  EXPECT_EQ(s().Guards.SkipNextPageRefresh, 0);
  PrepareOpeningPage(p);
  EXPECT_EQ(s().Preparations, 2);
  EXPECT_EQ(s().BatterGrid.Rows(), rows);
  EXPECT_NE(s().BatterGrid.Cell(1, page_col::kPlayerName), "kept");
}

TEST_F(OpeningPage, APreparationClearsTheTeamLoadsSkipOfTheSecondRecords) {
  // Held back, the preparation leaves it as it is.
  p.session.PartialTeamLoad = 1;
  p.session.BusyFlag = 1;
  PrepareOpeningPage(p);
  EXPECT_EQ(s().Preparations, 0);
  EXPECT_EQ(p.session.PartialTeamLoad, 1);
  p.session.BusyFlag = 0;
  PrepareOpeningPage(p);
  EXPECT_EQ(s().Preparations, 1);
  EXPECT_EQ(p.session.PartialTeamLoad, 0);
}

TEST_F(OpeningPage, ASecondPreparationChangesNoByteAndAnOldLayoutIsUpgradedOnce) {
  // A record of the older layout keeps its team in the legacy byte.
  PlayerRecord r = ReadPlayerRecord(p, 3);
  const int team = r.PlayerTeamNumber;
  r.LayoutMarker = 0;
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.PlayerTeamNumber = 0;
  WritePlayerRecord(p, r);
  PrepareOpeningPage(p);
  const PlayerRecord upgraded = ReadPlayerRecord(p, 3);
  EXPECT_EQ(upgraded.LayoutMarker, 251);
  EXPECT_EQ(upgraded.PlayerTeamNumber, team);
  const Bytes once = PlayerFile();
  const Bytes extrasOnce = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  PrepareOpeningPage(p);
  EXPECT_EQ(PlayerFile(), once);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerExtraFileName)), extrasOnce);
}

TEST(OpeningPageOfAnEmptyFolder, RunsNoRepairAndStoresNoGuard) {
  test::TestProgram t;
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  PrepareOpeningPage(p);
  EXPECT_EQ(p.page->Preparations, 1);
  EXPECT_EQ(p.page->BatterGrid.Rows(), 1);
  // The loaders make the league's empty files as they always have; the repairs add no
  // player file and leave every guard unset.
  EXPECT_FALSE(std::filesystem::exists(p.LeagueFile(kPlayerFileName)));
  LoadLeagueRules(p);
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  EXPECT_EQ(rules.RoleRatingsMarker, 0);
  EXPECT_EQ(rules.FreeAgentParksMarker, 0);
  EXPECT_EQ(rules.DuplicateScanCount, 0);
  EXPECT_EQ(rules.LeagueRuleOptions[8], 0);
}

TEST_F(OpeningPage, ALeagueWithoutTeamsKeepsHeadingsAndTeamYearsFollowTheOption) {
  LoadTeamDirectory(p);
  for (int team = 1; team <= 4; ++team) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 0;
  SaveTeamDirectory(p);
  PrepareOpeningPage(p);
  EXPECT_EQ(s().Preparations, 1);
  for (const TextGrid* g : {&s().BatterGrid, &s().PitcherGrid, &s().TeamGrid, &s().OpeningPlayerGrid})
    EXPECT_EQ(g->Rows(), 1);
  EXPECT_TRUE(s().Lists.OpeningTeamNumbers.empty());

  // Teams of two seasons show their years only when the league shows team years.
  for (int team = 1; team <= 4; ++team) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
  p.directory->TeamTable[2].TeamSeasonYear = 1986;
  SaveTeamDirectory(p);
  for (int shown : {0, 1}) {
    p.rules->LeagueRules.DisplayTeamYearOnStandings = static_cast<std::uint8_t>(shown);
    SaveLeagueRules(p);
    PrepareOpeningPage(p);
    EXPECT_EQ(s().ShowTeamYears, shown);
  }
}

// Writes counted in the child process; the k-th is never made.
int writesMade = 0;
int stopAtWrite = 0;
void StopAtWrite() {
  if (++writesMade == stopAtWrite) _exit(0);
}

TEST_F(OpeningPage, APreparationKilledAtAnyWriteIsFinishedByTheNext) {
  // Repairs to make: an old season without its guards, and a record of the older layout.
  LoadTeamDirectory(p);
  p.directory->TeamTable[1].TeamSeasonYear = 1955;
  SaveTeamDirectory(p);
  PlayerRecord r = ReadPlayerRecord(p, 2);
  r.LegacyTeamByte = static_cast<std::uint8_t>(r.PlayerTeamNumber);
  r.LayoutMarker = 0;
  r.CombinedBattingLine = StatLine{};
  WritePlayerRecord(p, r);
  LoadLeagueRules(p);
  const std::filesystem::path folder = p.folders.ActiveLeagueFolder;
  const test::Folder before = test::Snapshot(folder);
  ASSERT_TRUE(test::RunInChild([] {}, [&] { PrepareOpeningPage(p); }));
  const test::Folder after = test::Snapshot(folder);
  ASSERT_NE(before, after);
  int stops = 0;
  for (int k = 1;; ++k) {
    test::Restore(folder, before);
    const bool finished = test::RunInChild(
        [k] {
          writesMade = 0;
          stopAtWrite = k;
          SetFileWriteHook(&StopAtWrite);
        },
        [&] { PrepareOpeningPage(p); });
    if (finished) break;
    ++stops;
    // The next run opens the league afresh and prepares the page once.
    LoadLeagueRules(p);
    PrepareOpeningPage(p);
    const test::Folder next = test::Snapshot(folder);
    EXPECT_TRUE(next == after) << "stopped at write " << k << ":" << test::FolderDifference(next, before, after);
  }
  EXPECT_GE(stops, 3);
}

TEST(OpeningPageOfAnImportedSeason, TheFirstPreparationRepairsAndTheSecondChangesNothing) {
  namespace fs = std::filesystem;
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  Program& p = t.p();
  const SeasonImportResult built =
      test::ImportPublicSeason(p, {"AmericanAssociation", "American Association", "AA", 3, 1883});
  ASSERT_TRUE(built.ok) << built.problem;
  LoadLeagueRules(p);
  const fs::path folder = p.folders.ActiveLeagueFolder;
  const test::Folder imported = test::Snapshot(folder);
  PrepareOpeningPage(p);
  const test::Folder first = test::Snapshot(folder);
  EXPECT_GT(p.page->BatterGrid.Rows(), 100);
  EXPECT_EQ(p.page->TeamGrid.Rows(), 1 + built.seasons[0].teams);
  // The repairs of a season before 1960 have run and say so.
  LoadLeagueRules(p);
  EXPECT_EQ(p.rules->LeagueRules.RoleRatingsMarker, 145);
  EXPECT_EQ(p.rules->LeagueRules.CombinedLinesMarker, 123);
  EXPECT_EQ(p.rules->LeagueRules.FreeAgentParksMarker, 99);
  EXPECT_NE(first, imported);
  PrepareOpeningPage(p);
  EXPECT_TRUE(test::Snapshot(folder) == first) << test::FolderDifference(test::Snapshot(folder), first, first);
}

}  // namespace
}  // namespace bb
