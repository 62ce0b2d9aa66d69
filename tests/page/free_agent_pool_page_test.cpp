#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "history/lahman/season_import.h"
#include "page/opening_page.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/public_seasons.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Every imported season is an old one never replayed: its first opening builds the
// pool (and says so in its rules), the second changes no byte.
TEST(FreeAgentPoolOnTheOpeningPage, EveryImportedSeasonGetsItsPoolOnceAndOnlyOnce) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  Program& p = t.p();
  ASSERT_TRUE(test::LoadFixtureEraTable(p, (test::ProgramFolder() / kEraFileName).string()));
  for (const char* name : {kStandardParksFile, kUserParksFile})
    fs::copy_file(test::ProgramFolder() / name, p.ProgramFile(name), fs::copy_options::overwrite_existing);
  LoadBallparksWith(p, kDefaultParkPhoto);
  const SeasonImportFolders folders{test::SharedData() / "lahman", test::SharedData() / "retrosheet" / "schedules"};
  const SeasonImportResult built = ImportLahmanSeasons(p, folders, ExistingSeasons::Refuse);
  ASSERT_TRUE(built.ok) << built.problem;
  ASSERT_EQ(built.seasons.size(), 14u);
  int pooled = 0;
  for (const BuiltSeason& season : built.seasons) {
    SCOPED_TRACE(season.folderName);
    p.folders.ActiveLeagueFolder = season.folder;
    // Opened as the program opens it: the recent list names it first.
    t.SaveSettingsForThisLeague();
    LoadLeagueRules(p);
    LoadTeamDirectory(p);
    ASSERT_NE(p.rules->LeagueRules.FreeAgentPoolMarker, 153);
    const std::int64_t imported = PlayerRecordCount(p);
    PrepareOpeningPage(p);
    const test::Folder first = test::Snapshot(season.folder);
    LoadLeagueRules(p);
    EXPECT_EQ(p.rules->LeagueRules.FreeAgentPoolMarker, 153);
    // The players who changed teams in the season are in the pool.
    int pool = 0;
    for (std::int64_t n = imported + 1; n <= PlayerRecordCount(p); ++n) {
      const PlayerRecord r = ReadPlayerRecord(p, n);
      EXPECT_EQ(r.PlayerTeamNumber, 99);
      EXPECT_EQ(r.PlayerRecordNumber, n);
      ++pool;
    }
    if (pool > 0) ++pooled;
    PrepareOpeningPage(p);
    EXPECT_TRUE(test::Snapshot(season.folder) == first)
        << test::FolderDifference(test::Snapshot(season.folder), first, first);
  }
  // Players moved between clubs in most of these seasons.
  EXPECT_GE(pooled, 10);
}

// A league of 10,000 player records or more never builds its pool on the opening
// page; one record fewer does, and so does an old season with a player on two teams.
TEST(FreeAgentPoolOnTheOpeningPage, ALargeLeagueIsSkipped) {
  for (const std::int64_t records : {9999, 10000}) {
    SCOPED_TRACE(records);
    test::TestProgram t;
    Program& p = t.p();
    test::WriteFixtureLeague(p, 4);
    t.SaveSettingsForThisLeague();
    // Record 30 (team 2) is the same person as record 5 (team 1).
    PlayerRecord mover = ReadPlayerRecord(p, 30);
    const PlayerRecord first = ReadPlayerRecord(p, 5);
    mover.FirstName = first.FirstName;
    mover.LastName = first.LastName;
    mover.Age = first.Age;
    mover.Bats = first.Bats;
    mover.Throws = first.Throws;
    WritePlayerRecord(p, mover);
    Bytes file = ReadWholeFile(p.LeagueFile(kPlayerFileName));
    file.resize(static_cast<std::size_t>(records) * kPlayerRecordLength, 0);
    WriteWholeFile(p.LeagueFile(kPlayerFileName), file);
    LoadLeagueRules(p);
    PrepareOpeningPage(p);
    LoadLeagueRules(p);
    const bool built = records < 10000;
    EXPECT_EQ(p.rules->LeagueRules.FreeAgentPoolMarker == 153, built);
    EXPECT_EQ(PlayerRecordCount(p) > records, built);
    if (built) {
      EXPECT_EQ(ReadPlayerRecord(p, PlayerRecordCount(p)).PlayerTeamNumber, 99);
    }
  }
}

}  // namespace
}  // namespace bb
