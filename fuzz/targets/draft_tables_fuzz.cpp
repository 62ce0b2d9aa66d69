// The draft's tables of the program folder, fuzzed through the draft itself: the
// name-keyed corrections through the building of the free-agent pool, and the
// right fielders through the computer general manager's suggestion for each team.
// Both are only read; the pool's repairs write the league's own files, and a second
// draft changes nothing more.
#include <array>
#include <string>

#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "roster/draft/computer_draft.h"
#include "roster/draft/free_agent_pool.h"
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

constexpr std::array<const char*, 2> kFiles = {kDraftCorrectionsFileName, kDraftRightFieldersFileName};

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadLeagueRules(p);
  LoadTeamDirectory(p);
}

// The league's tables are loaded once for the world (no input changes them); the
// draft runs over them for every input.
void Draft(Program& p) {
  LoadAgents(p);
  for (int team : {1, 2}) {
    const DraftSuggestion s = ComputerSuggestPlayer(p, team);
    if (s.Player < 0) fuzz::Fail("a suggestion of a player before the first");
  }
}

std::string ReadText(const fs::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  std::string text(bytes.begin(), bytes.end());
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text;
}

// A league with a free agent or two, and tables that name its players.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  for (int n : {3, 7}) {
    PlayerRecord r = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n);
    r.PlayerTeamNumber = kFreeAgentTeam;
    r.LegacyTeamByte = kFreeAgentTeam;
    WritePlayerRecordTo(p.LeagueFile(kPlayerFileName), r);
  }
  // The tables as the program ships them (data/ of the source tree), with rows that
  // name the league's own players after them.
  const fs::path shipped = fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";
  const std::string corrections = ReadText(shipped / kDraftCorrectionsFileName) +
                                  "Cy PlayerCy|1990|||delete\n"
                                  "Gus PlayerGus|1990|Springfield|1990|catcher-arm-1\n"
                                  "Hal PlayerHal|1990|||clear-pitcher-range\n";
  const std::string rightFielders = ReadText(shipped / kDraftRightFieldersFileName) + "Cy PlayerCy|1985\nGus PlayerGus|1990\n\n";
  WriteWholeFile(p.ProgramFile(kDraftCorrectionsFileName), Bytes(corrections.begin(), corrections.end()));
  WriteWholeFile(p.ProgramFile(kDraftRightFieldersFileName), Bytes(rightFielders.begin(), rightFielders.end()));
  for (int round = 0; round < 2; ++round) {
    LeagueTables(p);
    Draft(p);
  }
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("draft_tables", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(kFiles[input.pick]), input.bytes); },
                                  Draft,
                                  [](Program& p) -> std::vector<fs::path> {
                                    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
                                  },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k], fuzz::SeedOf(k, ReadWholeFile(p->ProgramFile(kFiles[k]))));
}

void FuzzPrepareWorld() { World(); }
