// An encyclopedia's files in the data root (shipped, or built by another user), fuzzed
// through what reads them: the player file through the player card's History tab
// (its name keys and each player's seasons), the team file through the roster
// window's Team History tab (every view, with and without the previous seasons and
// the playoffs, and each row's record read back), and the career file through the
// league's career table and its all-time leader lists.
//
// An encyclopedia is only read: a showing changes no file outside the league folder
// and the person's settings (what the team load writes back), and a second showing
// changes nothing.
#include <array>
#include <string>
#include <vector>

#include "league/setup/reset/encyclopedia_append.h"
#include "store/encyclopedia/encyclopedia.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/player_card/history_builder.h"
#include "roster/team/team_history.h"
#include "store/league/career_totals.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kEncyclopedia = "Fuzz Encyclopedia";
constexpr std::size_t kFiles = 3;  // players, teams, careers

void ChooseEncyclopedia(Program& p) {
  p.settings->record.Set(setting::EncyclopediaNames, 0, kEncyclopedia);
  p.settings->record.Set(setting::CurrentEncyclopedia, 1);
  p.rules->LeagueRules.DisplayCareerStats = 1;
}

fs::path FileOf(Program& p, std::size_t pick) {
  ChooseEncyclopedia(p);
  switch (pick) {
    case 0: return CurrentEncyclopedia(p)->PlayerFile();
    case 1: return EncyclopediaTeamFile(p);
    default: return CurrentCareerFile(p);
  }
}

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
}

// Over the league's tables, loaded once for the world (the encyclopedia's files are
// not among what they read).
void ShowAll(Program& p) {
  ChooseEncyclopedia(p);
  test::SelectTeam(p, 1, 1);
  LoadTeamSequence(p);
  LoadCareerTot(p, AllTimeLeaderLists::Build);
  for (int k = 1; k <= 6; ++k)
    for (HistoryStat stat : {HistoryStat::Real, HistoryStat::Replay, HistoryStat::Playoff})
      for (HistorySeasons seasons : {HistorySeasons::All, HistorySeasons::Previous}) {
        const PlayerHistory h = DisplayHistory(p, 1, k, 1, stat, seasons);
        if (h.recordsFound < 0) fuzz::Fail("a history of fewer than no records");
      }
  for (const char* view : {"General", "Batting", "Pitching", "Fielding"})
    for (bool previous : {false, true})
      for (bool playoffs : {false, true}) {
        TeamHistoryChoice choice;
        choice.view = view;
        choice.previousSeasonsOnly = previous;
        choice.playoffs = playoffs;
        const TeamHistory h = ShowTeamHistory(p, choice);
        for (int row = 0; row < h.grid.Rows(); ++row) {
          TeamRecord r;
          if (row >= 1 && HistoryRecordNumber(h.grid, row) < 1) fuzz::Fail("a history row without its record");
          (void)ReadHistoryRecord(p, h.grid, row, r);
        }
      }
}

// The season of the fixture league as the season's end adds it to the encyclopedia,
// the league's teams as the team file keeps their seasons (one a playoff season),
// and careers of its players.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  LoadLeagueRules(p);
  ChooseEncyclopedia(p);
  SaveLeagueRules(p);
  SaveSetupFile(p);
  LeagueTables(p);
  WriteWholeFile(CurrentEncyclopedia(p)->PlayerFile(), LeagueSeasonForEncyclopedia(p));
  Bytes teams;
  for (int season = 0; season < 3; ++season)
    for (int team : {1, 2}) {
      TeamRecord t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamSeasonYear = static_cast<std::int16_t>(1988 + season);
      t.ReplayWins = static_cast<std::int16_t>(80 + season + team);
      t.ReplayLosses = static_cast<std::int16_t>(82 - season - team);
      if (season == 2 && team == 1) t.EncyclopediaTeamMarker = 251;
      const Bytes record = EncodeTeamRecord(t);
      teams.insert(teams.end(), record.begin(), record.end());
    }
  WriteWholeFile(EncyclopediaTeamFile(p), teams);
  Bytes careers;
  for (std::int64_t n = 1; n <= 8; ++n) {
    const PlayerRecord r = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n);
    CareerRecord c;
    c.CareerFirstName = r.FirstName;
    c.CareerLastName = r.LastName;
    c.CareerShortName = r.ShortName;
    c.BirthYear = static_cast<std::int16_t>(r.StatYear - r.Age);
    c.CareerBats = r.Bats;
    c.CareerThrows = r.Throws;
    c.CareerGames = 400;
    c.CareerAtBats = 1500;
    c.CareerHits = 420;
    c.CareerHomeRuns = static_cast<std::int16_t>(20 + n);
    c.CareerLayoutMarker = 99;
    const Bytes record = EncodeCareerRecord(c);
    careers.insert(careers.end(), record.begin(), record.end());
  }
  WriteWholeFile(CurrentCareerFile(p), careers);
  for (int round = 0; round < 2; ++round) {
    LeagueTables(p);
    ShowAll(p);
  }
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("encyclopedias", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles);
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); },
                                  ShowAll,
                                  [](Program& p) -> std::vector<fs::path> {
                                    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
                                  },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  const std::array<const char*, kFiles> names = {"players", "teams", "careers"};
  for (std::size_t k = 0; k < kFiles; ++k)
    fuzz::WriteFile(folder / names[k], fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
