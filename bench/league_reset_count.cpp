// The league reset with every option over a played league, and beside it one load
// and save of every team in use of the same league, each in a function of its own so
// that callgrind counts them apart (bench/league_reset_count.sh):
//   bb_league_reset_count DIR
// DIR is a league folder a season left (season_bench keep DIR); the run works on a
// copy of it.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench_program.h"
#include "league/setup/reset/league_reset.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/data_folders.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"

namespace bench {

// Every team in use loaded into slot 1 and saved, once.
__attribute__((noinline)) int LoadAndSaveEveryTeam(bb::Program& p) {
  int teams = 0;
  bb::WorkingSet& w = *p.working;
  for (int team : bb::AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    bb::LoadTeam(p);
    bb::SaveTeam(p);
    ++teams;
  }
  return teams;
}

__attribute__((noinline)) bool ResetWithEveryOption(bb::Program& p) {
  bb::LeagueResetOptions o;
  o.OriginalActiveStatus = o.ZeroStatistics = o.AddToEncyclopedia = o.DeleteInjuries = true;
  o.ClearPreviousTeams = o.LeagueRecords = o.AllTimeRecords = o.ActivateAll = true;
  o.PreSeasonInjuries = o.OpeningDayRosters = true;
  o.PitcherRestDays = 3;
  const bb::LeagueResetResult r = bb::ResetLeague(p, o);
  if (!r.reset) std::fprintf(stderr, "not reset: %s\n", r.problem.c_str());
  return r.reset;
}

}  // namespace bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bb_league_reset_count DIR (a league folder of season_bench keep DIR)\n");
    return 2;
  }
  bench::BenchProgram b("league-reset");
  bb::Program& p = b.p;
  std::error_code ec;
  const fs::path catalogues = fs::path(bench::BuiltEraTable()).parent_path();
  for (const char* name : {bb::kEraFileName, bb::kStandardParksFile, bb::kUserParksFile})
    fs::copy_file(catalogues / name, p.ProgramFile(name), fs::copy_options::overwrite_existing, ec);
  bb::LoadSetupFile(p);
  bb::LoadEraTable(p);
  bb::LoadBallparks(p);
  const fs::path league = bb::SeasonsFolder(p) / "BenchLeague";
  fs::remove_all(league, ec);
  fs::copy(argv[1], league, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "cannot copy %s: %s\n", argv[1], ec.message().c_str());
    return 2;
  }
  p.folders.ActiveLeagueFolder = league;
  bb::ReloadLeague(p);
  p.settings->record.Set(bb::setting::EncyclopediaNames, 0, "BenchHistory");
  p.settings->record.Set(bb::setting::CurrentEncyclopedia, 1);
  auto prompts = std::make_unique<bb::ScriptedPrompter>();
  prompts->ExpectMessage("Reset League?", bb::PromptAnswer::Yes);
  prompts->ExpectMessage("Reset All-Time Records?", bb::PromptAnswer::Yes);
  prompts->ExpectMessage("Reset Complete!");
  bb::ScriptedPrompter& answered = *prompts;
  p.SetPrompter(std::move(prompts));

  const int teams = bench::LoadAndSaveEveryTeam(p);
  const bool reset = bench::ResetWithEveryOption(p);
  const std::int64_t players = bb::RecordCount(league / bb::kPlayerFileName, bb::kPlayerRecordLength, 0.5);
  std::printf("teams %d, players %lld, reset %d\n", teams, static_cast<long long>(players), reset ? 1 : 0);
  for (const std::string& f : answered.Failures()) std::fprintf(stderr, "prompt: %s\n", f.c_str());
  return reset && answered.Failures().empty() ? 0 : 1;
}
