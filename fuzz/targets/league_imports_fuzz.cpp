// Teams and players imported from another league folder (another member's league,
// an older season), fuzzed through the imports: the source league's team file,
// player file or manager file is replaced by the input or has the input laid over
// its start, and then its teams are imported into open numbers, or its players are
// listed and imported onto a team of the active league or into its free agents.
//
// The source folder is only read. The active league is written only in its own
// folder, and what an import says it placed is there: every imported team is in use
// at a number that was open, its roster names players of its own at their own
// record numbers, and the team loads; every imported player is on the team or a
// free agent at a record of his own.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "league/setup/teams/team_import.h"
#include "league/setup/teams/team_numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/player_import.h"
#include "store/catalog/era_table.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 3> kSourceFiles = {kTeamFileName, kPlayerFileName, kManagerFileName};
enum class Import { Teams, PlayersToTeam, FreeAgents };
constexpr std::size_t kImports = 3;

fs::path Source(const Program& p) { return p.folders.DataRootFolder / "Seasons" / "Other"; }

// What the league's loaders read from memory (the fixture's era and parks), and the
// team directory as the league keeps it.
void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
}

// Both leagues: two teams each, loaded and saved once so their files have settled.
void WriteLeague(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
}

void Prepare(Program& p) {
  const fs::path active = p.folders.ActiveLeagueFolder;
  p.folders.ActiveLeagueFolder = Source(p);
  fs::create_directories(Source(p));
  WriteLeague(p);
  p.folders.ActiveLeagueFolder = active;
  WriteLeague(p);
  // The program folder's era table as the league's loads leave it.
  SettleEraTable(p);
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("league_imports", Prepare, LeagueTables);
  return world;
}

struct Choice {
  std::size_t file = 0;
  bool overlay = false;
  Import import = Import::Teams;
};

Choice ChoiceOf(std::size_t pick) {
  Choice c;
  c.file = pick % kSourceFiles.size();
  c.overlay = (pick / kSourceFiles.size()) % 2 == 1;
  c.import = static_cast<Import>((pick / (2 * kSourceFiles.size())) % kImports);
  return c;
}

std::size_t PickOf(const Choice& c) {
  return c.file + (c.overlay ? kSourceFiles.size() : 0) + 2 * kSourceFiles.size() * static_cast<std::size_t>(c.import);
}

PlayerRecord RecordAt(Program& p, std::int64_t n) { return ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n); }

void ImportTeamsAndCheck(Program& p) {
  std::vector<bool> inUse(kTeamNumberCapacity + 1, false);
  for (int t : LayoutTeamNumbers()) inUse[static_cast<std::size_t>(t)] = p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1;
  std::vector<int> chosen;
  for (const ImportListRow& row : ImportListRows(Source(p))) {
    if (!IsLayoutTeamNumber(row.team)) fuzz::Fail("the import list offers team " + std::to_string(row.team));
    if (chosen.size() < 3) chosen.push_back(row.team);
  }
  const std::vector<int> placed = ImportTeams(p, Source(p), chosen, 0);
  if (!placed.empty() && placed.size() != chosen.size()) fuzz::Fail("an import placed some of its teams");
  for (int team : placed) {
    if (!IsLayoutTeamNumber(team) || inUse[static_cast<std::size_t>(team)])
      fuzz::Fail("a team imported to number " + std::to_string(team) + ", which was not open");
    inUse[static_cast<std::size_t>(team)] = true;
    const TeamRecord t = ReadTeamRecord(p, team);
    if (t.TeamInUse != 1) fuzz::Fail("an imported team is not in use");
    for (std::size_t k = 1; k < t.RosterPlayerNumbers.size(); ++k) {
      const int n = t.RosterPlayerNumbers[k];
      if (n == 0) continue;
      const PlayerRecord r = RecordAt(p, n);
      if (r.PlayerTeamNumber != team || r.PlayerRecordNumber != n)
        fuzz::Fail("an imported roster names record " + std::to_string(n) + ", not a player of its own there");
    }
  }
  if (!placed.empty()) {
    test::SelectTeam(p, placed.front(), 1);
    LoadTeamSequence(p);
  }
}

void ImportPlayersAndCheck(Program& p, bool toTeam) {
  const ImportSource s = ReadImportSource(p, Source(p));
  if (s.recordCount < 0) fuzz::Fail("a source with a negative record count");
  // Every filter the window offers, each listing only candidates of the source.
  std::vector<ImportFilters> filters = {{ImportWhose::All, 0, "", "", "", 0},
                                        {ImportWhose::FreeAgents, 0, "", "", "", 0},
                                        {ImportWhose::All, 0, "SPR", "1980", "1995", 4}};
  for (int team : s.teamList) filters.push_back({ImportWhose::Team, team, "", "", "", 0});
  for (const ImportFilters& f : filters) {
    const ImportListing l = ListImportCandidates(s, f);
    for (int i : l.batters)
      if (i < 0 || static_cast<std::size_t>(i) >= s.batters.size()) fuzz::Fail("a listing past the batters");
    for (int i : l.pitchers)
      if (i < 0 || static_cast<std::size_t>(i) >= s.pitchers.size()) fuzz::Fail("a listing past the pitchers");
  }
  std::vector<std::int64_t> pitchers, batters;
  for (std::size_t i = 0; i < s.pitchers.size() && i < 3; ++i) pitchers.push_back(s.pitchers[i].record);
  for (std::size_t i = 0; i < s.batters.size() && i < 3; ++i) batters.push_back(s.batters[i].record);
  for (std::int64_t n : pitchers)
    if (!ImportableRecord(SourcePlayer(s, n))) fuzz::Fail("a listed pitcher fails the import's own checks");
  for (std::int64_t n : batters)
    if (!ImportableRecord(SourcePlayer(s, n))) fuzz::Fail("a listed batter fails the import's own checks");

  ImportRequest r;
  r.ImportTargetTeam = toTeam ? 1 : kFreeAgentPool;
  r.ChosenLeagueFolder = p.folders.ActiveLeagueFolder;
  if (toTeam) {
    test::SelectTeam(p, 1, 1);
    LoadTeamSequence(p);
    r.ImportRosterSpots = CountFreeImportPlaces(p, 1);
  }
  const std::int64_t before = PlayerRecordCount(p.LeagueFile(kPlayerFileName));
  const PlayerImportOutcome out = ImportChosenPlayers(p, r, s, pitchers, batters);
  if (!out.saved) return;
  const std::int64_t after = PlayerRecordCount(p.LeagueFile(kPlayerFileName));
  const std::int64_t added = static_cast<std::int64_t>(out.placed) + static_cast<std::int64_t>(out.freeAgentNames.size());
  if (after - before != added) fuzz::Fail("an import added other records than the players it placed");
  for (std::int64_t n = before + 1; n <= after; ++n) {
    const PlayerRecord rec = RecordAt(p, n);
    if (rec.PlayerRecordNumber != n) fuzz::Fail("an imported player at another record number");
    if (rec.PlayerTeamNumber != r.ImportTargetTeam && rec.PlayerTeamNumber != kFreeAgentPool)
      fuzz::Fail("an imported player on another team");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, 2 * kSourceFiles.size() * kImports);
  const Choice choice = ChoiceOf(input.pick);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    const fs::path file = Source(p) / kSourceFiles[choice.file];
    Bytes bytes = input.bytes;
    if (choice.overlay) {
      bytes = ReadWholeFile(file);
      if (input.bytes.size() > bytes.size()) bytes.resize(input.bytes.size(), 0);
      std::copy(input.bytes.begin(), input.bytes.end(), bytes.begin());
    }
    fuzz::WriteFile(file, bytes);
  };
  check.load = [&](Program& p) {
    // The active league's tables are loaded once for the world: the source league's
    // files are not among what they read.
    p.SetPrompter(std::make_unique<test::YesPrompter>());
    if (choice.import == Import::Teams) ImportTeamsAndCheck(p);
    else ImportPlayersAndCheck(p, choice.import == Import::PlayersToTeam);
  };
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
  };
  // An import adds to the league every time: a second one is no repetition.
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

// Each source file as the program wrote it, whole and as an overlay's start, for each
// of the imports.
void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  const char* names[] = {"teams", "players_to_team", "free_agents"};
  for (std::size_t import = 0; import < kImports; ++import)
    for (std::size_t k = 0; k < kSourceFiles.size(); ++k)
      for (bool overlay : {false, true}) {
        const Choice c{k, overlay, static_cast<Import>(import)};
        const Bytes file = ReadWholeFile(Source(*p) / kSourceFiles[k]);
        fuzz::WriteFile(folder / (std::string(names[import]) + "_" + kSourceFiles[k] + (overlay ? "_start" : "")),
                        fuzz::SeedOf(PickOf(c), file));
      }
}

void FuzzPrepareWorld() { World(); }
