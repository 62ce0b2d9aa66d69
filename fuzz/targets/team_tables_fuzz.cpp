// The program folder's text tables that every team load reads, fuzzed through the
// load itself: the colour bands and the popular team nicknames, the players'
// nicknames and notes, and the pitchers' repertoire and hard-thrower tables. Both
// teams of a small league are loaded, then the pitcher tables are read again.
#include <array>
#include <cctype>

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/gameday/pitch_repertoire.h"
#include "store/league/league_data.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "store/team/name_tables.h"
#include "store/team/player_nicknames.h"
#include "store/team/player_notes.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 6> kFiles = {kTeamColorsFileName,      kTeamNicknamesFileName,
                                               kPlayerNicknamesFileName, kPlayerNotesFileName,
                                               kPitchRepertoireFileName, kHardThrowerFileName};

void FillLeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  for (int team : {1, 2}) p.directory->TeamTable[team] = ReadTeamRecord(p, team);
}

void LoadBoth(Program& p) {
  FillLeagueTables(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
  }
  LoadPitcherNameTables(p);
}

std::string Text(const std::string& s) { return Trim(s); }

// Tables that name the fixture league's own teams and players, so the seeds reach
// the rows that match.
void WriteTables(Program& p) {
  const PlayerRecord first = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1);
  const PlayerRecord second = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 2);
  const TeamRecord team = ReadTeamRecord(p, 1);
  const std::string f1 = Text(first.FirstName), l1 = Text(first.LastName);
  const std::string f2 = Text(second.FirstName), l2 = Text(second.LastName);
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  const std::array<std::string, 6> texts = {
      "# city key|band|home back|home text|road back|road text|third\n" + upper(Text(team.TeamCity)) +
          "|1|16777215|0|8421504|16777215|\n" + upper(Text(team.TeamCity)) + "|2|255|65535|0|255|128\n",
      "# id|nickname\n1|Amazing Ones\n2|Big Red\n",
      upper(f1 + l1) + "|Lefty|>=1980|Slim:3\n" + upper(f2 + l2) + "|Big Train|<1995|\n# comment\n",
      f1 + " - " + l1 + " - HOF - 1999\n\n" + f2 + " - " + l2 + " - MVP - 1990\n@before|1985|" + f1 + " - " + l1 + "\n",
      l1 + "," + f1 + "|SLIDER|1985\n" + l2 + "," + f2 + "|FORKBALL\n# none\n",
      upper(l1 + "," + f1) + "|97\n" + upper(l2 + "," + f2) + "|101\n",
  };
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    WriteWholeFile(p.ProgramFile(kFiles[k]), Bytes(texts[k].begin(), texts[k].end()));
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  WriteTables(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  LoadBoth(p);
  LoadBoth(p);
}

// A team load writes its league's files back and may note what it learns in the
// person's settings; the program folder's tables are only read.
std::vector<fs::path> LeagueFolderAndSettings(Program& p) {
  return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("team_tables", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(kFiles[input.pick]), input.bytes); },
                                  LoadBoth,
                                  LeagueFolderAndSettings,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k], fuzz::SeedOf(k, ReadWholeFile(p->ProgramFile(kFiles[k]))));
}

void FuzzPrepareWorld() { World(); }
