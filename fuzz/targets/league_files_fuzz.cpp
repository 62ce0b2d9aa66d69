// The league files fuzzed through their loaders: rules, schedule, played games,
// playoffs, the team directory (team and manager records), address book, record
// book and draft log of a small two-team league.
#include <array>

#include "program/calendar_state.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "store/league/address_book.h"
#include "store/league/data_folders.h"
#include "store/league/draft_log.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "records/game/game_result_record.h"
#include "store/team_load_fixture.h"
#include "store/settings/settings.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

struct LeagueFile {
  const char* name;
  void (*load)(Program&);
};

const std::array<LeagueFile, 9> kFiles = {{
    {"ZTRULES", LoadLeagueRules},
    {"SKED.SKD", LoadSchedule},
    {"ZTSCORES", LoadGameScores},
    {"ZTPLAYOFFS", LoadPlayoffs},
    {"Teamdata", LoadTeamDirectory},
    {"ZTManager", LoadTeamDirectory},
    {"ZTADDRESSBOOK", LoadAddressBook},
    {"ZTRECORDS", LoadRecordBook},
    {"DRAFTLOG", LoadDraftLog},
}};

GameResultRecord PlayedGame(int visitors, int home, int day) {
  GameResultRecord g;
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitors), static_cast<std::uint8_t>(home)};
  g.ScheduledMonth = 4;
  g.ScheduledDay = static_cast<std::uint8_t>(day);
  g.ScheduledSeasonYear = 1990;
  g.WinningPitcherText = "PlayerDi";
  g.LosingPitcherText = "PlayerHal";
  g.FinalRuns = {0, 3, 5};
  g.FinalHits = {0, 7, 9};
  g.FinalErrors = {0, 1, 0};
  g.DatePlayed = "04-0" + std::to_string(day) + "-1990";
  g.ResultGameKind = 'L';
  g.GameNumberOfDay = 1;
  g.InningsPlayed = 9;
  return g;
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  SaveEraTable(p);
  SaveSchedule(p);
  AppendGameResult(p, PlayedGame(1, 2, 9));
  for (const auto& file : kFiles) file.load(p);
  // A second round, so the template holds what the loaders settle on.
  for (const auto& file : kFiles) file.load(p);
}

// A league's loaders write its own folder and may record what they learn in the
// person's settings; a league whose rules keep its player photos apart makes their
// folder, named like the league, in the data root's photo folder.
std::vector<fs::path> LeagueFolderAndSettings(Program& p) {
  const fs::path league = p.folders.ActiveLeagueFolder;
  const fs::path ownPhotos = p.DataRoot() / "PlayerPhotos" / fs::path(NormaliseFolderText(league.string())).parent_path().filename();
  return {league, SettingsFilePath(p), SoundSettingsFilePath(p), ownPhotos};
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("league_files", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  const LeagueFile& file = kFiles[input.pick];
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.LeagueFile(file.name), input.bytes); },
                                  [&](Program& p) {
                                    // The person's settings are read at start-up, before any league.
                                    const fs::path league = p.folders.ActiveLeagueFolder;
                                    LoadSetupFile(p);
                                    p.folders.ActiveLeagueFolder = league;
                                    file.load(p);
                                  },
                                  LeagueFolderAndSettings,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k].name, fuzz::SeedOf(k, ReadWholeFile(p->LeagueFile(kFiles[k].name))));
}

void FuzzPrepareWorld() { World(); }
