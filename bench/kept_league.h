// A league folder that a season left (season_bench keep DIR), copied into a bench
// program as its active league and opened, with the era table and the parks the
// build made. The kept folder itself is never changed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "bench_program.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/data_folders.h"
#include "store/league/league_switch.h"
#include "store/settings/settings.h"

namespace bench {

// The copy's folder, or an empty path when the kept folder could not be copied.
inline fs::path OpenKeptLeague(BenchProgram& b, const fs::path& kept) {
  bb::Program& p = b.p;
  const fs::path built = fs::path(BuiltEraTable()).parent_path();
  std::error_code ec;
  for (const char* name : {bb::kEraFileName, bb::kStandardParksFile, bb::kUserParksFile})
    fs::copy_file(built / name, p.ProgramFile(name), fs::copy_options::overwrite_existing, ec);
  bb::LoadSetupFile(p);
  bb::LoadEraTable(p);
  bb::LoadBallparks(p);
  // The settings name no league yet: the copy of the kept one is made the active league.
  const fs::path league = bb::SeasonsFolder(p) / "BenchLeague";
  p.folders.ActiveLeagueFolder = league;
  fs::remove_all(league, ec);
  ec.clear();
  fs::copy(kept, league, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "cannot copy %s: %s\n", kept.c_str(), ec.message().c_str());
    return {};
  }
  bb::ReloadLeague(p);
  return league;
}

}  // namespace bench
