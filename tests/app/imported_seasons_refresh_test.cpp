// The fourteen seasons imported from the public tables, each opened as the program
// opens a league (the main window's opening page and its league-wide passes over the
// player files), then the scheduled games' opener (every team in use loaded and
// saved) and the page again. The first run repairs what the historical data lacks,
// for good; a second run changes no byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/game_start.h"
#include "page/opening_page.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/league_switch.h"
#include "support/public_seasons.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

// What the first load and save of a season's teams leaves in its player files.
struct PlayerFigures {
  int players = 0;             // on a team
  int stamped = 0;             // with the corrections stamp
  int intentionalWalks = 0;    // with real intentional walks drawn
  int nonPitcherOuts = 0;      // without games pitched but with outs
  int splitsOffCombined = 0;   // real split batting lines far from the combined line
};

PlayerFigures FiguresOf(Program& p) {
  PlayerFigures f;
  const std::int64_t count = PlayerRecordCount(p.LeagueFile(kPlayerFileName));
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord r = ReadPlayerRecord(p, n);
    if (r.PlayerTeamNumber < 1 || r.PlayerTeamNumber > 240) continue;
    ++f.players;
    if (ReadPlayerExtraRecord(p, n).CorrectionsStamp == 99) ++f.stamped;
    if (r.CombinedBattingLine.IntentionalWalks > 0) ++f.intentionalWalks;
    if (r.PitchingTotals[0].GamesPitched == 0 && r.PitchingTotals[0].OutsPitched != 0) ++f.nonPitcherOuts;
    const int sum = BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats;
    // The rescale rounds each half: they may miss the combined line by one.
    if (sum > 0 && std::abs(sum - r.CombinedBattingLine.AtBats) > 1) ++f.splitsOffCombined;
  }
  return f;
}

// After a first opening each once-only step has its mark and each step that runs again
// on a new record count holds the count it ran at. The 2022 salaries belong to that
// season alone and stay unmarked.
void ExpectEveryGuardStored(Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const auto count = static_cast<std::int32_t>(PlayerRecordCount(p.LeagueFile(kPlayerFileName)));
  ASSERT_LT(count, 5000);
  EXPECT_EQ(rules.RoleRatingsMarker, 145);
  EXPECT_EQ(rules.CombinedLinesMarker, 123);
  EXPECT_EQ(rules.LeagueRuleOptions[8], 99);
  EXPECT_EQ(rules.FreeAgentParksMarker, 99);
  EXPECT_EQ(rules.Salaries2022Marker, 0);
  EXPECT_EQ(rules.DoublePlayEstimateCount, count >= 1001 ? count : 0);
  EXPECT_EQ(rules.DuplicateScanCount, count + 1);
  EXPECT_EQ(rules.Rating2020Count, count);
  EXPECT_EQ(rules.FreeAgentFieldingCount, count);
}

TEST(ImportedSeasons, TheOpenersLoadAndSaveOfEveryTeamAndThePagesPassesRepairOnceAndASecondRunChangesNoByte) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  Program& p = t.p();
  const SeasonImportResult built = test::ImportAllPublicSeasons(p);
  ASSERT_TRUE(built.ok) << built.problem;
  ASSERT_EQ(built.seasons.size(), 14u);
  int walksDrawn = 0;
  for (const BuiltSeason& season : built.seasons) {
    SCOPED_TRACE(season.folderName);
    test::OpenImportedSeason(p, season);
    const PlayerFigures imported = FiguresOf(p);
    ASSERT_GT(imported.players, 0);
    // The import's own load and save of each team ran the chain over its players.
    EXPECT_EQ(imported.stamped, imported.players);

    // The league opened: the page's passes estimate the pitchers' missing splits and
    // earned runs, which the teams' loads then derive their ratings from.
    PrepareOpeningPage(p);
    const PlayerFigures opened = FiguresOf(p);
    ExpectEveryGuardStored(p);
    EXPECT_EQ(RefreshTeamsOncePerSeason(p), season.teams);
    PrepareOpeningPage(p);
    const test::Folder first = test::Snapshot(season.folder);
    const PlayerFigures repaired = FiguresOf(p);
    EXPECT_EQ(repaired.players, opened.players);
    // Every season is before 1921: each team's players had their splits estimated
    // once, and the mark the save kept says so.
    for (int team = 1; team <= 80; ++team) {
      if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
      EXPECT_EQ(p.directory->ManagerTable[static_cast<std::size_t>(team)].EarlySeasonCorrectionMarker, 22) << team;
    }
    EXPECT_EQ(repaired.stamped, repaired.players);
    EXPECT_EQ(repaired.nonPitcherOuts, 0);
    EXPECT_EQ(repaired.splitsOffCombined, 0);
    // The public tables hold no intentional walks for these seasons: the repair draws
    // them for the batters whose lines earn them.
    EXPECT_GT(repaired.intentionalWalks, 0);
    walksDrawn += repaired.intentionalWalks;

    // The opener and the page once more, as a later season's first opening runs them.
    p.rules->LeagueRules.SeasonTeamsRefreshed = 0;
    EXPECT_EQ(RefreshTeamsOncePerSeason(p), season.teams);
    PrepareOpeningPage(p);
    const test::Folder second = test::Snapshot(season.folder);
    EXPECT_TRUE(second == first) << test::FolderDifference(second, first, first);
  }
  EXPECT_GT(walksDrawn, 100);
}

}  // namespace
}  // namespace bb
