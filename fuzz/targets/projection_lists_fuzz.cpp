// The outside inputs of the projection tools: the spring-training lists of batters
// and pitchers through the spring-training adjustment, and the installed seasons'
// player files (over a stretch of one, from an offset the input gives) and the
// program folder's table of one-off cases through the build of a projected season.
// The first byte picks the file.
//
// Both tools write the active league (the adjustment its report too, in the output
// folder). A tool that stopped left the league as it was. After an adjustment every
// roster place of a team names a player of that team; after a build the rules are a
// season of the projection's length without daily lineups or transaction dates.
#include <array>
#include <string>
#include <vector>

#include "history/tools/projections/spring_training_adjust.h"
#include "history/tools/projections/whatif_projection_builder.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/tool_inputs.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World();

enum Pick : std::size_t { kBatters, kPitchers, kCases, kSource, kPickCount };

constexpr int kYear = 1990;           // the fixture league's season
constexpr int kEditionYear = 2024;    // the projection's edition: sources 2020..2023
constexpr int kProjectionGames = 162;  // what the build promises its rules

fs::path Root(const Program& p) { return p.folders.ProgramFolder.parent_path(); }
fs::path Lists(const Program& p) { return Root(p) / "lists"; }
fs::path Output(const Program& p) { return Root(p) / "output"; }
fs::path Source(const Program& p, int k) { return Root(p) / "sources" / ("ZT" + std::to_string(kEditionYear - 4 + k)); }

std::array<fs::path, 4> Sources(const Program& p) {
  return {Source(p, 0), Source(p, 1), Source(p, 2), Source(p, 3)};
}

fs::path FileOf(const Program& p, std::size_t pick) {
  switch (pick) {
    case kBatters: return Lists(p) / SpringBattersFile(kYear);
    case kPitchers: return Lists(p) / SpringPitchersFile(kYear);
    case kCases: return p.ProgramFile(kProjectionSeasonCasesFile);
    default: return Source(p, 3) / kPlayerFileName;
  }
}

void RequireRostersFollowTeams(Program& p) {
  LoadTeamDirectory(p);
  const std::int64_t players = PlayerRecordCount(p);
  for (int team : {1, 2}) {
    for (std::int16_t n : p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers) {
      if (n <= 0) continue;
      if (n > players) fuzz::Fail("team " + std::to_string(team) + " lists player " + std::to_string(n) + " of none");
      if (ReadPlayerRecord(p, n).PlayerTeamNumber != team)
        fuzz::Fail("team " + std::to_string(team) + " lists player " + std::to_string(n) + " of another team");
    }
  }
}

void Adjust(Program& p) {
  const fuzz::FolderStamps before(World(), fuzz::LeagueFolder(p));
  if (!AdjustForSpringTraining(p, Lists(p), Output(p)).done) {
    fuzz::RequireUnchanged(before, "the spring-training adjustment");
    return;
  }
  RequireRostersFollowTeams(p);
}

void Build(Program& p) {
  const fuzz::FolderStamps before(World(), fuzz::LeagueFolder(p));
  const ProjectionSeasonCases cases = LoadProjectionSeasonCases(p);
  if (!BuildWhatIfOrProjection(p, Sources(p), kEditionYear, cases).built) {
    fuzz::RequireUnchanged(before, "the projection build");
    return;
  }
  LoadLeagueRules(p);
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (rules.SeasonLength != kProjectionGames || rules.UseDailyLineups != 0 || rules.UseTransactionDates != 0)
    fuzz::Fail("the projection build left the rules of another season");
}

void Run(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  if (pick <= kPitchers) Adjust(p);
  else Build(p);
}

void Settle(Program& p) {
  fuzz::SettleToolLeague(p);
}

// One list row of `fields` items, the named ones set and the rest 0.
std::string Row(int fields, const std::vector<std::pair<int, std::string>>& set) {
  std::vector<std::string> items(static_cast<std::size_t>(fields), "0");
  for (const auto& [n, text] : set) items[static_cast<std::size_t>(n - 1)] = text;
  std::string row;
  for (const std::string& item : items) row += (row.empty() ? "" : ",") + item;
  return row + "\r\n";
}

// The fixture league of 1990 (Springfield "Spr" with Al, Bo, Cy, Di; Shelbyville
// "She" with Ed, Fay, Gus, Hal), four installed seasons of its players, and lists
// that move one player, make two and name a third twice.
void Prepare(Program& p) {
  fuzz::WriteToolLeague(p);
  fs::create_directories(Output(p));
  for (int k = 0; k < 4; ++k) {
    fs::create_directories(Source(p, k));
    for (std::int64_t n = 1; n <= 8; ++n) {
      if (k < 3 && n % (k + 2) == 0) continue;  // not every player in every season
      PlayerRecord r = ReadPlayerRecord(p, n);
      r.StatYear = static_cast<std::int16_t>(kEditionYear - 4 + k);
      r.Durability = static_cast<std::uint8_t>(40 + 10 * k);
      WritePlayerRecordTo(Source(p, k) / kPlayerFileName, r);
    }
  }
  const auto age = [&](std::int64_t n) { return std::to_string(ReadPlayerRecord(p, n).Age); };
  fuzz::WriteText(FileOf(p, kBatters),
                  "Rk,Name,Age,Tm,G,PA,R,AB\r\n" + Row(31, {{2, "\"Al PlayerAl\\id01\""}, {3, age(1)}, {4, "SHE"}, {8, "40"}}) +
                      Row(31, {{2, "Bo PlayerBo#"}, {3, age(2)}, {4, "SPR"}, {8, "30"}}) +
                      Row(31, {{2, "New Comer\\id09"}, {3, "23"}, {4, "SHE"}, {8, "45"}}) +
                      Row(31, {{2, "Too Few"}, {3, "23"}, {4, "SPR"}, {8, "2"}}));
  fuzz::WriteText(FileOf(p, kPitchers),
                  "Rk,Name,Age,Tm,W,L,ERA,G,GS,GF,IP\r\n" +
                      Row(35, {{2, "Di PlayerDi*\\id02"}, {3, age(4)}, {4, "SPR"}, {11, "5"}, {17, "9"}}) +
                      Row(35, {{2, "Hal PlayerHal"}, {3, age(8)}, {4, "SPR"}, {11, "1"}, {17, "1"}}) +
                      Row(35, {{2, "Hal PlayerHal"}, {3, age(8)}, {4, "SHE"}, {11, "1"}, {17, "1"}}) +
                      Row(35, {{2, "Arm New*"}, {3, "26"}, {4, "SHE"}, {11, "3"}, {17, "5"}}));
  fuzz::WriteText(FileOf(p, kCases), "# one-off cases\nShortSeason,2022,60,-WHAT-IF\nReducedProjectionYear,2024,0.75\n"
                                     "NameCorrection,Al PlayerAl,PlayerAll\nReducedWeight,Bo PlayerBo\n"
                                     "InningsFill,PlayerCy\n");
  Settle(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("projection_lists", Prepare, Settle);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    if (input.pick == kSource) fuzz::Overlay(FileOf(p, kSource), input.bytes);
    else fuzz::WriteFile(FileOf(p, input.pick), input.bytes);
  };
  check.load = [&](Program& p) { Run(p, input.pick); };
  check.allowed = [](Program& p) -> std::vector<fs::path> { return {p.folders.ActiveLeagueFolder, Output(p)}; };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kSource; ++k)
    fuzz::WriteFile(folder / ("projection-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
  // The latest season's first two player records, each whole as written.
  fuzz::WriteOverlaySeeds(folder, "projection-source-", kSource, ReadWholeFile(FileOf(*p, kSource)), kPlayerRecordLength,
                          {1, 2}, kPlayerRecordLength);
}

void FuzzPrepareWorld() { World(); }
