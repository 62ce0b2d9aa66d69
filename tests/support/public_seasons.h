// A historical season imported from the public data sets for a test, with the era
// table and the park catalogues the build made.
#pragma once

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "history/lahman/season_import.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb::test {

// False when the public data sets are not beside the checkout (the test is skipped).
inline bool PublicDataSetsPresent() {
  return FolderExists(SharedData() / "lahman") && FolderExists(SharedData() / "retrosheet" / "schedules");
}

// The built era table and parks loaded, and `seasons` imported; the last becomes the
// active league.
inline SeasonImportResult ImportPublicSeasons(Program& p, const std::vector<LahmanSeason>& seasons) {
  SeasonImportResult failed;
  if (!LoadFixtureEraTable(p, (ProgramFolder() / kEraFileName).string())) {
    failed.problem = "no built era table";
    return failed;
  }
  for (const char* name : {kStandardParksFile, kUserParksFile})
    std::filesystem::copy_file(ProgramFolder() / name, p.ProgramFile(name));
  LoadBallparksWith(p, kDefaultParkPhoto);
  const SeasonImportFolders folders{SharedData() / "lahman", SharedData() / "retrosheet" / "schedules"};
  return ImportLahmanSeasons(p, folders, seasons, ExistingSeasons::Refuse);
}

// The same for one season.
inline SeasonImportResult ImportPublicSeason(Program& p, const LahmanSeason& season) {
  return ImportPublicSeasons(p, {season});
}

// The fourteen seasons of the public tables.
inline SeasonImportResult ImportAllPublicSeasons(Program& p) {
  return ImportPublicSeasons(p, std::vector<LahmanSeason>(kLahmanSeasons.begin(), kLahmanSeasons.end()));
}

// An imported season opened as the program opens a league: it heads the recent list
// (the page reads the active league from the settings), its files are read again and
// its game scores loaded.
inline void OpenImportedSeason(Program& p, const BuiltSeason& season) {
  p.folders.ActiveLeagueFolder = season.folder;
  p.settings->RecentLeagueFolders.insert(p.settings->RecentLeagueFolders.begin(), season.folder.string());
  SaveRecentFolders(p);
  ReloadLeague(p);
  LoadGameScores(p);
}

}  // namespace bb::test
